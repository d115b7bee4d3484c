<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AppGotoCell</name>
    <message>
        <source>View in Appstore</source>
        <translation>Voir dans l’App Store</translation>
    </message>
</context>
<context>
    <name>AppRecommandWndCtl</name>
    <message>
        <source>More Products</source>
        <translation>Autres produits</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Store page</source>
        <translation>Page du Store</translation>
    </message>
    <message>
        <source>Loading products</source>
        <translation>Chargement des produits</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Failed to load products!</source>
        <translation>Impossible de charger les produits !</translation>
    </message>
    <message>
        <source>View in Appstore</source>
        <translation>Voir dans l’App Store</translation>
    </message>
    <message>
        <source>View %1 in Appstore</source>
        <translation>Voir %1 dans l’App Store</translation>
    </message>
</context>
<context>
    <name>CliText</name>
    <message>
        <source>One compact JSON object per line, in argument order.</source>
        <translation>Un objet JSON compact par ligne, dans l’ordre des arguments.</translation>
    </message>
    <message>
        <source>Show this help; after a command, its help.</source>
        <translation>Afficher cette aide ; après une commande, son aide.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <source>End of options: later arguments are paths.</source>
        <translation>Fin des options : les arguments suivants sont des chemins.</translation>
    </message>
    <message>
        <source>Exit status: 0 every path succeeded, 1 any failed, 2 usage error, 128 + N after signal N (130 SIGINT, 143 SIGTERM).</source>
        <translation>Code de sortie : 0 tous les chemins ont réussi, 1 au moins un a échoué, 2 erreur d’utilisation, 128 + N après le signal N (130 SIGINT, 143 SIGTERM).</translation>
    </message>
    <message>
        <source>The manual has the details: man %1
</source>
        <translation>Le manuel donne les détails : man %1
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande indiquée</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; before the command</source>
        <translation>option « %1 » inconnue avant la commande</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande « %1 » inconnue</translation>
    </message>
    <message>
        <source> Put -- before paths that start with &apos;-&apos;.</source>
        <translation> Mettez -- avant les chemins qui commencent par « - ».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no paths</source>
        <translation>« %1 » ne prend aucun chemin</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs at least one path</source>
        <translation>« %1 » demande au moins un chemin</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [OPTIONS] [--] [PATH...]

Commands:
</source>
        <translation>Utilisation : %1 COMMANDE [OPTIONS] [--] [CHEMIN...]

Commandes :
</translation>
    </message>
    <message>
        <source>
Options (before or after the paths):
</source>
        <translation>
Options (avant ou après les chemins) :
</translation>
    </message>
    <message>
        <source>
A folder is searched for media files; each file found gives its own result.
</source>
        <translation>
Un dossier est parcouru à la recherche de fichiers multimédias ; chaque fichier trouvé donne son propre résultat.
</translation>
    </message>
    <message>
        <source>&apos;%1 COMMAND --help&apos; describes a command and its output.
</source>
        <translation>« %1 COMMANDE --help » décrit une commande et sa sortie.
</translation>
    </message>
    <message>
        <source>Usage: %1 %2 %3

</source>
        <translation>Utilisation : %1 %2 %3

</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Options :
</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%3&apos;.
</source>
        <translation>%1 : %2
Essayez « %3 ».
</translation>
    </message>
    <message>
        <source>Convert media files to one output format.</source>
        <translation>Convertir des fichiers multimédias vers un format de sortie.</translation>
    </message>
    <message>
        <source>Names, skipping, verification, the trash and JSON lines: man tonquil-cli</source>
        <translation>Noms, omission, vérification, corbeille et lignes JSON : man tonquil-cli</translation>
    </message>
    <message>
        <source>Output format, as &apos;formats&apos; lists it (required).</source>
        <translation>Format de sortie, tel que « formats » le liste (obligatoire).</translation>
    </message>
    <message>
        <source>Sample rate, one of the format&apos;s choices.</source>
        <translation>Fréquence d’échantillonnage, l’un des choix du format.</translation>
    </message>
    <message>
        <source>Bit rate, one of the format&apos;s choices.</source>
        <translation>Débit, l’un des choix du format.</translation>
    </message>
    <message>
        <source>Channels, one of the format&apos;s choices.</source>
        <translation>Canaux, l’un des choix du format.</translation>
    </message>
    <message>
        <source>Add the outputs to the library playlist.</source>
        <translation>Ajouter les fichiers produits à la liste de lecture de la bibliothèque.</translation>
    </message>
    <message>
        <source>Conversions at once, or auto (one per core).</source>
        <translation>Conversions simultanées, ou auto (une par cœur).</translation>
    </message>
    <message>
        <source>Output folder (default: the last one used).</source>
        <translation>Dossier de sortie (par défaut : le dernier utilisé).</translation>
    </message>
    <message>
        <source>One subfolder per format.</source>
        <translation>Un sous-dossier par format.</translation>
    </message>
    <message>
        <source>Write each output beside its source.</source>
        <translation>Écrire chaque fichier produit à côté de sa source.</translation>
    </message>
    <message>
        <source>Keep the folder tree below each given folder.</source>
        <translation>Conserver l’arborescence sous chaque dossier indiqué.</translation>
    </message>
    <message>
        <source>Skip sources whose output is up to date.</source>
        <translation>Ignorer les sources dont la sortie est à jour.</translation>
    </message>
    <message>
        <source>Write ReplayGain track and album tags.</source>
        <translation>Écrire les étiquettes ReplayGain de piste et d’album.</translation>
    </message>
    <message>
        <source>Copy audio that needs no re-encoding.</source>
        <translation>Copier l’audio qui n’a pas besoin d’être réencodé.</translation>
    </message>
    <message>
        <source>Output names from tags: &quot;{artist}/{title}&quot;.</source>
        <translation>Noms de sortie d’après les étiquettes : « {artist}/{title} ».</translation>
    </message>
    <message>
        <source>Keep every character of the tags in names.</source>
        <translation>Garder tous les caractères des étiquettes dans les noms.</translation>
    </message>
    <message>
        <source>Decode every output to prove it complete.</source>
        <translation>Décoder chaque fichier produit pour prouver qu’il est complet.</translation>
    </message>
    <message>
        <source>Move verified sources to the trash.</source>
        <translation>Mettre les sources vérifiées à la corbeille.</translation>
    </message>
    <message>
        <source>Encode each long source in one process.</source>
        <translation>Encoder chaque source longue en un seul processus.</translation>
    </message>
    <message>
        <source>note: %1
  %2
</source>
        <translation>remarque : %1
  %2
</translation>
    </message>
    <message>
        <source>%1% %2/%3 files</source>
        <translation>%1 % %2/%3 fichiers</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, %1 restant</translation>
    </message>
    <message>
        <source>List the output formats of the catalogue, in order.</source>
        <translation>Lister dans l’ordre les formats de sortie du catalogue.</translation>
    </message>
    <message>
        <source>JSON keys, in this order: name, description, extension, encoder, sampleRates,
bitRates, channels (the choices, as text), sampleRate, bitRate, channelLayout
(the defaults), addToLibrary (-1 cannot be added to the library, 0 no, 1 yes).
&quot;Use Source&quot; among the choices keeps the source file&apos;s own value.</source>
        <translation>Clés JSON, dans cet ordre : name, description, extension, encoder, sampleRates,
bitRates, channels (les choix, en texte), sampleRate, bitRate, channelLayout
(les valeurs par défaut), addToLibrary (-1 ne peut pas être ajouté à la
bibliothèque, 0 non, 1 oui).
« Use Source » parmi les choix garde la valeur propre du fichier source.</translation>
    </message>
    <message>
        <source>%1: cannot write the output: %2
</source>
        <translation>%1 : impossible d’écrire la sortie : %2
</translation>
    </message>
    <message>
        <source>Show the technical data of media files.</source>
        <translation>Afficher les données techniques de fichiers multimédias.</translation>
    </message>
    <message>
        <source>A folder is searched for media files; each file found gives its own result.
JSON keys: path, ok (true), duration (seconds), audioBitrate (bits per second),
audioSamplerate (Hz), audioChannels, codec (as FFmpeg names it), mediaType
(1 audio file, any other value video file), fileSize (bytes), lastModified
(ISO 8601 with the local offset, e.g. &quot;2026-03-05T21:05:00+01:00&quot;).
A path that cannot be probed gives {&quot;path&quot;, &quot;ok&quot;: false, &quot;error&quot;}; so does a
folder without media files.
File names that are not valid UTF-8 cannot be opened; their path shows U+FFFD.</source>
        <translation>Un dossier est parcouru à la recherche de fichiers multimédias ; chaque fichier
trouvé donne son propre résultat.
Clés JSON : path, ok (true), duration (secondes), audioBitrate (bits par seconde),
audioSamplerate (Hz), audioChannels, codec (tel que FFmpeg le nomme), mediaType
(1 fichier audio, toute autre valeur fichier vidéo), fileSize (octets),
lastModified (ISO 8601 avec le décalage local, p. ex. &quot;2026-03-05T21:05:00+01:00&quot;).
Un chemin qui ne peut pas être analysé donne {&quot;path&quot;, &quot;ok&quot;: false, &quot;error&quot;} ;
de même un dossier sans fichiers multimédias.
Les noms de fichier qui ne sont pas en UTF-8 valide ne peuvent pas être ouverts ;
leur chemin affiche U+FFFD.</translation>
    </message>
    <message>
        <source>Keep a converted copy of folders in step.</source>
        <translation>Tenir à jour une copie convertie de dossiers.</translation>
    </message>
    <message>
        <source>State in DEST/.tonquil-sync.db; actions and safety: man tonquil-cli</source>
        <translation>État dans DEST/.tonquil-sync.db ; actions et sécurité : man tonquil-cli</translation>
    </message>
    <message>
        <source>trash (default) or keep outputs of removed sources.</source>
        <translation>trash (par défaut, corbeille) ou keep (garder) pour les sorties des sources supprimées.</translation>
    </message>
    <message>
        <source>Remove orphans even when over a quarter.</source>
        <translation>Supprimer les orphelins même s’ils dépassent un quart.</translation>
    </message>
    <message>
        <source>Make outputs changed at DEST again.</source>
        <translation>Refaire les sorties modifiées dans DEST.</translation>
    </message>
    <message>
        <source>Print the plan and change nothing.</source>
        <translation>Afficher le plan sans rien modifier.</translation>
    </message>
    <message>
        <source>List unchanged sources too.</source>
        <translation>Lister aussi les sources inchangées.</translation>
    </message>
    <message>
        <source>Plan: </source>
        <translation>Plan : </translation>
    </message>
    <message>
        <source>Sync: </source>
        <translation>Synchronisation : </translation>
    </message>
    <message>
        <source>Show the tags and artwork of audio files.</source>
        <translation>Afficher les étiquettes et les pochettes de fichiers audio.</translation>
    </message>
    <message>
        <source>A folder is searched for media files; each file found gives its own result.
JSON keys: path, ok (true), fileType (0 MP3, 1 MP4, 2 FLAC, 3 Ogg Vorbis, 4
cannot take tags, 5 Opus, 6 APE, 7 WavPack, 8 ASF, 9 WAV, 10 AIFF), tagVersion,
title, artist, albumArtist, album, composer, genre, date, track, copyright,
publisher, comment, lyric (text, several values joined with &quot;; &quot;; null when
absent), writable (whether edits to the tags can be saved), readOnly (the names
above whose value FFmpeg read where TagLib read none; shown, never written),
artwork {count: number of pictures, mime and bytes of the last picture, the
cover; null and 0 when there is none}.
A path that cannot be handled gives {&quot;path&quot;, &quot;ok&quot;: false, &quot;error&quot;}.</source>
        <translation>Un dossier est parcouru à la recherche de fichiers multimédias ; chaque fichier
trouvé donne son propre résultat.
Clés JSON : path, ok (true), fileType (0 MP3, 1 MP4, 2 FLAC, 3 Ogg Vorbis,
4 ne prend pas d’étiquettes, 5 Opus, 6 APE, 7 WavPack, 8 ASF, 9 WAV, 10 AIFF),
tagVersion, title, artist, albumArtist, album, composer, genre, date, track,
copyright, publisher, comment, lyric (texte, plusieurs valeurs jointes par &quot;; &quot; ;
null si absent), writable (si les modifications des étiquettes peuvent être
enregistrées), readOnly (les noms ci-dessus dont FFmpeg a lu la valeur là où
TagLib n’en a lu aucune ; affichés, jamais écrits), artwork {count : nombre
d’images, mime et bytes de la dernière image, la pochette ; null et 0 s’il n’y
en a pas}.
Un chemin qui ne peut pas être traité donne {&quot;path&quot;, &quot;ok&quot;: false, &quot;error&quot;}.</translation>
    </message>
    <message>
        <source>Fit covers to PX x PX pixels, as JPEG.</source>
        <translation>Ajuster les pochettes à PX × PX pixels, en JPEG.</translation>
    </message>
    <message>
        <source>Copy lossy sources in the format&apos;s codec at or below its bit rate.</source>
        <translation>Copier les sources avec perte déjà dans le codec du format, à son débit ou moins.</translation>
    </message>
</context>
<context>
    <name>MyListViewCell</name>
    <message>
        <source>Cancel the conversion of this file</source>
        <translation>Annuler la conversion de ce fichier</translation>
    </message>
    <message>
        <source>Edit the tags</source>
        <translation>Modifier les étiquettes</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
</context>
<context>
    <name>TQAppDelegate</name>
    <message>
        <source>About Tonquil</source>
        <translation>À propos de Tonquil</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tonquil&lt;/b&gt; %1&lt;br&gt;Converts audio and the audio of videos, keeping every tag.&lt;br&gt;Licensed under the GNU GPL version 3 or later.</source>
        <translation>&lt;b&gt;Tonquil&lt;/b&gt; %1&lt;br&gt;Convertit l’audio et le son des vidéos en gardant toutes les étiquettes.&lt;br&gt;Distribué sous la licence GNU GPL version 3 ou ultérieure.</translation>
    </message>
</context>
<context>
    <name>TQArtworkTab</name>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Ajouter…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Artwork size</source>
        <translation>Taille de la pochette</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille :</translation>
    </message>
    <message>
        <source>Choose Artwork</source>
        <translation>Choisir une pochette</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>This file is not a picture that can be used, or it is too large.</source>
        <translation>Ce fichier n’est pas une image utilisable, ou il est trop volumineux.</translation>
    </message>
</context>
<context>
    <name>TQConvertStates</name>
    <message>
        <source>pending</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>conversion en cours</translation>
    </message>
    <message>
        <source>sending</source>
        <translation>envoi en cours</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>finish</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ignoré</translation>
    </message>
</context>
<context>
    <name>TQCountBadge</name>
    <message>
        <source>%1 item</source>
        <translation>%1 élément</translation>
    </message>
    <message numerus="yes">
        <source>%1 items</source>
        <translation>
            <numerusform>%1 élément</numerusform>
            <numerusform>%1 éléments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQDesktopNotification</name>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>Conversion terminée</translation>
    </message>
</context>
<context>
    <name>TQDraggingImageView</name>
    <message>
        <source>Artwork</source>
        <translation>Pochette</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <source>Drop a picture here, or paste one</source>
        <translation>Déposez une image ici, ou collez-en une</translation>
    </message>
    <message>
        <source>Picture, %1 by %2 pixels</source>
        <translation>Image, %1 × %2 pixels</translation>
    </message>
    <message>
        <source>Drop a picture here</source>
        <translation>Déposez une image ici</translation>
    </message>
</context>
<context>
    <name>TQElidedLabel</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>TQFileInfoFields</name>
    <message>
        <source>audio file</source>
        <translation>fichier audio</translation>
    </message>
    <message>
        <source>video file</source>
        <translation>fichier vidéo</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canaux</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQFileInfoViewController</name>
    <message>
        <source>File Info</source>
        <translation>Informations sur le fichier</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Tag Format</source>
        <translation>Format des étiquettes</translation>
    </message>
    <message>
        <source>Tag Version</source>
        <translation>Version des étiquettes</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Encoded With</source>
        <translation>Encodé avec</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Nombre de canaux</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Bit Rate Mode</source>
        <translation>Mode de débit</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Fréquence d’échantillonnage</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Show the source file selected in the file manager</source>
        <translation>Afficher le fichier source sélectionné dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>No Artwork</source>
        <translation>Aucune pochette</translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation>Pochette</translation>
    </message>
</context>
<context>
    <name>TQFileListPiece</name>
    <message>
        <source>Cancel Conversion</source>
        <translation>Annuler la conversion</translation>
    </message>
    <message>
        <source>Edit Tags…</source>
        <translation>Modifier les étiquettes…</translation>
    </message>
    <message>
        <source>File Info</source>
        <translation>Informations sur le fichier</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
</context>
<context>
    <name>TQFileListView</name>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Drag Files Here To Converter To %1</source>
        <translation>Glissez des fichiers ici pour les convertir en %1</translation>
    </message>
</context>
<context>
    <name>TQFmtsChooseWndCtlr</name>
    <message>
        <source>New Format</source>
        <translation>Nouveau format</translation>
    </message>
    <message>
        <source>New format</source>
        <translation>Nouveau format</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Format description</source>
        <translation>Description du format</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Fréquence d’échantillonnage</translation>
    </message>
    <message>
        <source>Add to library playlist</source>
        <translation>Ajouter à la liste de lecture de la bibliothèque</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format :</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>&amp;Débit :</translation>
    </message>
    <message>
        <source>&amp;Channels:</source>
        <translation>&amp;Canaux :</translation>
    </message>
    <message>
        <source>&amp;Sample rate:</source>
        <translation>Fréquence d’é&amp;chantillonnage :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TQInfoDrawer</name>
    <message>
        <source>File Info</source>
        <translation>Informations sur le fichier</translation>
    </message>
</context>
<context>
    <name>TQItemStateView</name>
    <message>
        <source>Conversion progress</source>
        <translation>Progression de la conversion</translation>
    </message>
    <message>
        <source>Playing position</source>
        <translation>Position de lecture</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Conversion…</translation>
    </message>
    <message>
        <source>Converting... %1%</source>
        <translation>Conversion… %1 %</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Lecture de %1</translation>
    </message>
</context>
<context>
    <name>TQLoadingSheet</name>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Loading media files</source>
        <translation>Chargement des fichiers multimédias</translation>
    </message>
    <message>
        <source>Loading progress</source>
        <translation>Progression du chargement</translation>
    </message>
    <message>
        <source>Cancel loading</source>
        <translation>Annuler le chargement</translation>
    </message>
    <message>
        <source>Loading Media Files...</source>
        <translation>Chargement des fichiers multimédias…</translation>
    </message>
</context>
<context>
    <name>TQLyricsTab</name>
    <message>
        <source>Lyrics</source>
        <translation>Paroles</translation>
    </message>
</context>
<context>
    <name>TQMainAppController</name>
    <message>
        <source>Warnning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Do you want to close all window without save information?</source>
        <translation>Voulez-vous fermer toutes les fenêtres sans enregistrer les informations ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TQMainToolBar</name>
    <message>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
</context>
<context>
    <name>TQMenuHandleCltr</name>
    <message>
        <source>New Container</source>
        <translation>Nouveau conteneur</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;About Tonquil</source>
        <translation>À &amp;propos de Tonquil</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Envoyer un avis…</translation>
    </message>
    <message>
        <source>Rate Tonquil…</source>
        <translation>Noter Tonquil…</translation>
    </message>
    <message>
        <source>Tonquil Website</source>
        <translation>Site web de Tonquil</translation>
    </message>
    <message>
        <source>More Products…</source>
        <translation>Autres produits…</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Convertir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
</context>
<context>
    <name>TQMetadataEditWndCtlr</name>
    <message>
        <source>Metadata</source>
        <translation>Métadonnées</translation>
    </message>
    <message>
        <source>Metadata editor</source>
        <translation>Éditeur de métadonnées</translation>
    </message>
    <message>
        <source>Tag groups</source>
        <translation>Groupes d’étiquettes</translation>
    </message>
    <message>
        <source>&amp;Metadata</source>
        <translation>&amp;Métadonnées</translation>
    </message>
    <message>
        <source>Art&amp;work</source>
        <translation>&amp;Pochette</translation>
    </message>
    <message>
        <source>&amp;Lyrics</source>
        <translation>Pa&amp;roles</translation>
    </message>
    <message>
        <source>Being converted: the tags are read-only until the run ends</source>
        <translation>Conversion en cours : les étiquettes sont en lecture seule jusqu’à la fin</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sorry, this kind format CAN NOT support for editing for metadata</source>
        <translation>Désolé, ce format NE permet PAS de modifier les métadonnées</translation>
    </message>
</context>
<context>
    <name>TQMusicListModel</name>
    <message>
        <source>%1 (copied)</source>
        <translation>%1 (copié)</translation>
    </message>
    <message>
        <source>%1
kept: %2</source>
        <translation>%1
conservé : %2</translation>
    </message>
</context>
<context>
    <name>TQOutputDestinations</name>
    <message>
        <source>Where the outputs go</source>
        <translation>Destination des fichiers produits</translation>
    </message>
    <message>
        <source>Where the outputs go:</source>
        <translation>Destination des fichiers produits :</translation>
    </message>
    <message>
        <source>beside each source</source>
        <translation>à côté de chaque source</translation>
    </message>
    <message>
        <source>%1 (the format&apos;s folder)</source>
        <translation>%1 (le dossier du format)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>TQOutputFolderChooser</name>
    <message>
        <source>Choose Output Folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Please choose output folder:</source>
        <translation>Veuillez choisir le dossier de sortie :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Organize output files by format</source>
        <translation>Classer les fichiers produits par format</translation>
    </message>
    <message>
        <source>Open the output folder when done</source>
        <translation>Ouvrir le dossier de sortie à la fin</translation>
    </message>
    <message>
        <source>Keep the folder structure</source>
        <translation>Conserver l’arborescence des dossiers</translation>
    </message>
    <message>
        <source>Files found in a folder keep their folders below it in the output folder</source>
        <translation>Les fichiers trouvés dans un dossier gardent leurs sous-dossiers dans le dossier de sortie</translation>
    </message>
    <message>
        <source>Skip files already converted</source>
        <translation>Ignorer les fichiers déjà convertis</translation>
    </message>
    <message>
        <source>Leave out files whose output is newer; convert again those changed since</source>
        <translation>Omettre les fichiers dont la sortie est plus récente ; reconvertir ceux modifiés depuis</translation>
    </message>
    <message>
        <source>Move converted sources to the trash</source>
        <translation>Mettre les sources converties à la corbeille</translation>
    </message>
    <message>
        <source>Each output is checked by decoding it first; a source whose output fails or is shorter stays where it is</source>
        <translation>Chaque fichier produit est d’abord vérifié en le décodant ; une source dont la sortie échoue ou est plus courte reste à sa place</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Noms de fichier</translation>
    </message>
    <message>
        <source>Empty: the source&apos;s name. Fields: {title} {artist} {album} {albumartist} {track} {disc} {year} {genre} {filename}, {track:02} pads; text in [ ] only when its fields have values</source>
        <translation>Vide : le nom de la source. Champs : {title} {artist} {album} {albumartist} {track} {disc} {year} {genre} {filename}, {track:02} complète avec des zéros ; le texte entre [ ] seulement si ses champs ont des valeurs</translation>
    </message>
    <message>
        <source>File name preview</source>
        <translation>Aperçu du nom de fichier</translation>
    </message>
    <message>
        <source>File name template error</source>
        <translation>Erreur dans le modèle de nom de fichier</translation>
    </message>
    <message>
        <source>&amp;File names:</source>
        <translation>&amp;Noms de fichier :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Not a usable template: %1</source>
        <translation>Modèle inutilisable : %1</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Aperçu : %1</translation>
    </message>
</context>
<context>
    <name>TQPreferenceCtlr</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatique (%1)</translation>
    </message>
    <message>
        <source>Conversions at once</source>
        <translation>Conversions simultanées</translation>
    </message>
    <message>
        <source>Library format</source>
        <translation>Format de la bibliothèque</translation>
    </message>
    <message>
        <source>Library playlist name</source>
        <translation>Nom de la liste de lecture de la bibliothèque</translation>
    </message>
    <message>
        <source>&amp;Conversions at once:</source>
        <translation>&amp;Conversions simultanées :</translation>
    </message>
    <message>
        <source>Library &amp;format:</source>
        <translation>&amp;Format de la bibliothèque :</translation>
    </message>
    <message>
        <source>Library &amp;playlist name:</source>
        <translation>Nom de la &amp;liste de lecture de la bibliothèque :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Write ReplayGain tags</source>
        <translation>Écrire les étiquettes ReplayGain</translation>
    </message>
    <message>
        <source>Measure loudness while converting and tag each track and album</source>
        <translation>Mesurer le volume sonore pendant la conversion et étiqueter chaque piste et chaque album</translation>
    </message>
    <message>
        <source>Copy the audio when it already fits the format</source>
        <translation>Copier l’audio quand il correspond déjà au format</translation>
    </message>
    <message>
        <source>Sources already in the format&apos;s codec with the source&apos;s settings are copied, not encoded again</source>
        <translation>Les sources déjà dans le codec du format avec leurs propres réglages sont copiées, sans réencodage</translation>
    </message>
    <message>
        <source>Use only characters every device accepts</source>
        <translation>N’utiliser que des caractères acceptés par tous les appareils</translation>
    </message>
    <message>
        <source>Output names from tags leave out characters that phones, cars and other systems refuse</source>
        <translation>Les noms de sortie issus des étiquettes omettent les caractères que refusent téléphones, voitures et autres systèmes</translation>
    </message>
    <message>
        <source>Check every output by decoding it</source>
        <translation>Vérifier chaque fichier produit en le décodant</translation>
    </message>
    <message>
        <source>An output that does not decode to its end counts as failed and is removed</source>
        <translation>Un fichier produit qui ne se décode pas jusqu’au bout est compté comme échoué et supprimé</translation>
    </message>
    <message>
        <source>Split long files across cores</source>
        <translation>Répartir les longs fichiers sur plusieurs cœurs</translation>
    </message>
    <message>
        <source>Cuts a file of two minutes or more into parts that are encoded at once on idle cores, then joins them into one output.</source>
        <translation>Découpe un fichier de deux minutes ou plus en parties encodées en même temps sur les cœurs libres, puis les réunit en un seul fichier produit.</translation>
    </message>
</context>
<context>
    <name>TQRecentSyncsMenu</name>
    <message>
        <source>Recent S&amp;yncs</source>
        <translation>S&amp;ynchronisations récentes</translation>
    </message>
    <message>
        <source>No Recent Syncs</source>
        <translation>Aucune synchronisation récente</translation>
    </message>
</context>
<context>
    <name>TQRunPiece</name>
    <message>
        <source>Conversion Finished</source>
        <translation>Conversion terminée</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Media files (%1)</source>
        <translation>Fichiers multimédias (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Tonquil</source>
        <translation>Tonquil</translation>
    </message>
</context>
<context>
    <name>TQServicePreferences</name>
    <message>
        <source>Service endpoint</source>
        <translation>Point d’accès du service</translation>
    </message>
    <message>
        <source>None: nothing is sent</source>
        <translation>Aucun : rien n’est envoyé</translation>
    </message>
    <message>
        <source>Send an anonymous start-up report</source>
        <translation>Envoyer un rapport de démarrage anonyme</translation>
    </message>
    <message>
        <source>Service &amp;endpoint:</source>
        <translation>&amp;Point d’accès du service :</translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <translation>Non utilisé : %1.</translation>
    </message>
</context>
<context>
    <name>TQSettingsPanel</name>
    <message>
        <source>Sample &amp;rate:</source>
        <translation>Fréquence d’é&amp;chantillonnage :</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>&amp;Débit :</translation>
    </message>
    <message>
        <source>C&amp;hannels:</source>
        <translation>Ca&amp;naux :</translation>
    </message>
    <message>
        <source>Add to &amp;library playlist</source>
        <translation>Ajouter à la liste de lecture de la &amp;bibliothèque</translation>
    </message>
    <message>
        <source>Add the converted files to the library playlist</source>
        <translation>Ajouter les fichiers convertis à la liste de lecture de la bibliothèque</translation>
    </message>
    <message>
        <source>Save as &amp;original</source>
        <translation>Enregistrer comme l’&amp;original</translation>
    </message>
    <message>
        <source>Keep this format&apos;s outputs beside their source files</source>
        <translation>Placer les fichiers produits de ce format à côté de leurs fichiers source</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Ajouter…</translation>
    </message>
    <message>
        <source>Add files or folders</source>
        <translation>Ajouter des fichiers ou des dossiers</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation>Retirer de la liste les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Remove all files from the list</source>
        <translation>Retirer tous les fichiers de la liste</translation>
    </message>
    <message>
        <source>Format folder</source>
        <translation>Dossier du format</translation>
    </message>
    <message>
        <source>&amp;Format Folder…</source>
        <translation>Dossier du &amp;format…</translation>
    </message>
    <message>
        <source>&amp;Choose Folder…</source>
        <translation>&amp;Choisir un dossier…</translation>
    </message>
    <message>
        <source>&amp;Use the Folder Chosen at Start</source>
        <translation>&amp;Utiliser le dossier choisi au démarrage</translation>
    </message>
    <message>
        <source>Show the output folder</source>
        <translation>Afficher le dossier de sortie</translation>
    </message>
    <message>
        <source>&amp;Show Output</source>
        <translation>&amp;Afficher la sortie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Save as original is on: this format&apos;s outputs go beside their sources</source>
        <translation>« Enregistrer comme l’original » est activé : les fichiers produits de ce format vont à côté de leurs sources</translation>
    </message>
    <message>
        <source>This format&apos;s outputs go to %1</source>
        <translation>Les fichiers produits de ce format vont dans %1</translation>
    </message>
    <message>
        <source>This format&apos;s outputs go to the folder chosen at Start; choose one of its own</source>
        <translation>Les fichiers produits de ce format vont dans le dossier choisi au démarrage ; choisissez-en un qui lui soit propre</translation>
    </message>
    <message>
        <source>Output folder for %1</source>
        <translation>Dossier de sortie pour %1</translation>
    </message>
</context>
<context>
    <name>TQSyncSheet</name>
    <message>
        <source>Sync Library</source>
        <translation>Synchroniser la bibliothèque</translation>
    </message>
    <message>
        <source>Source folders</source>
        <translation>Dossiers sources</translation>
    </message>
    <message>
        <source>&amp;Add Folder…</source>
        <translation>&amp;Ajouter un dossier…</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>R&amp;etirer</translation>
    </message>
    <message>
        <source>&amp;Sources:</source>
        <translation>&amp;Sources :</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Folder that holds the converted copy</source>
        <translation>Dossier qui contient la copie convertie</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Choisir…</translation>
    </message>
    <message>
        <source>Choose destination</source>
        <translation>Choisir la destination</translation>
    </message>
    <message>
        <source>&amp;Destination:</source>
        <translation>&amp;Destination :</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format :</translation>
    </message>
    <message>
        <source>Sample &amp;rate:</source>
        <translation>Fréquence d&apos;éc&amp;hantillonnage :</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>Dé&amp;bit :</translation>
    </message>
    <message>
        <source>C&amp;hannels:</source>
        <translation>Ca&amp;naux :</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Noms de fichier</translation>
    </message>
    <message>
        <source>Keep the source folders, or a template: {artist}/{album}/{title}</source>
        <translation>Garder les dossiers sources, ou un modèle : {artist}/{album}/{title}</translation>
    </message>
    <message>
        <source>File &amp;names:</source>
        <translation>&amp;Noms de fichier :</translation>
    </message>
    <message>
        <source>&amp;Keep every character of the tags</source>
        <translation>&amp;Garder tous les caractères des étiquettes</translation>
    </message>
    <message>
        <source>Names from the template keep characters other systems refuse</source>
        <translation>Les noms issus du modèle gardent des caractères que d&apos;autres systèmes refusent</translation>
    </message>
    <message>
        <source>Outputs of removed sources</source>
        <translation>Sorties des sources supprimées</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Outputs of removed s&amp;ources:</source>
        <translation>Sorties des s&amp;ources supprimées :</translation>
    </message>
    <message>
        <source>Remove them even when over a &amp;quarter</source>
        <translation>Les supprimer même au-delà d&apos;un &amp;quart</translation>
    </message>
    <message>
        <source>Otherwise nothing is removed when more than a quarter would go</source>
        <translation>Sinon rien n&apos;est supprimé quand plus d&apos;un quart partirait</translation>
    </message>
    <message>
        <source>Make outputs changed at the destination a&amp;gain</source>
        <translation>Refaire les sorties modifiées à la destinati&amp;on</translation>
    </message>
    <message>
        <source>Otherwise they are left as they are and reported</source>
        <translation>Sinon elles restent telles quelles et sont signalées</translation>
    </message>
    <message>
        <source>&amp;Write ReplayGain tags</source>
        <translation>É&amp;crire les étiquettes ReplayGain</translation>
    </message>
    <message>
        <source>Write ReplayGain track and album tags</source>
        <translation>Écrire les étiquettes ReplayGain de piste et d&apos;album</translation>
    </message>
    <message>
        <source>Copy a&amp;udio that needs no re-encoding</source>
        <translation>Copier l&apos;a&amp;udio qui n&apos;a pas besoin d&apos;être réencodé</translation>
    </message>
    <message>
        <source>Copy the audio as it is where the format allows it</source>
        <translation>Copier l&apos;audio tel quel là où le format le permet</translation>
    </message>
    <message>
        <source>&amp;Verify every output</source>
        <translation>&amp;Vérifier chaque sortie</translation>
    </message>
    <message>
        <source>Decode every output to prove it complete</source>
        <translation>Décoder chaque sortie pour prouver qu&apos;elle est complète</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Action and source</source>
        <translation>Action et source</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Sync progress</source>
        <translation>Progression de la synchronisation</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>A&amp;perçu</translation>
    </message>
    <message>
        <source>S&amp;ync</source>
        <translation>S&amp;ynchroniser</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Add Source Folder</source>
        <translation>Ajouter un dossier source</translation>
    </message>
    <message>
        <source>Choose Destination</source>
        <translation>Choisir la destination</translation>
    </message>
    <message>
        <source>Add at least one source folder.</source>
        <translation>Ajoutez au moins un dossier source.</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>Choisissez un dossier de destination.</translation>
    </message>
    <message>
        <source>Choose a format.</source>
        <translation>Choisissez un format.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>The destination %1 and the source %2 overlap.</source>
        <translation>La destination %1 et la source %2 se chevauchent.</translation>
    </message>
    <message>
        <source>File names: %1</source>
        <translation>Noms de fichier : %1</translation>
    </message>
    <message>
        <source>Planning…</source>
        <translation>Planification…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Synchronisation…</translation>
    </message>
    <message>
        <source>%1 of %2 files converted</source>
        <translation>%1 fichiers convertis sur %2</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Arrêt…</translation>
    </message>
    <message>
        <source>Preview stopped.</source>
        <translation>Aperçu arrêté.</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation>Plan : %1</translation>
    </message>
    <message>
        <source>The sync was stopped.</source>
        <translation>La synchronisation a été arrêtée.</translation>
    </message>
    <message>
        <source>The destination is in step.</source>
        <translation>La destination est à jour.</translation>
    </message>
    <message>
        <source>The sync ended with things to look at.</source>
        <translation>La synchronisation s&apos;est terminée avec des points à examiner.</translation>
    </message>
    <message>
        <source>Sync: %1</source>
        <translation>Synchronisation : %1</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Retagged</source>
        <translation>Réétiqueté</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Déplacé</translation>
    </message>
    <message>
        <source>Made again</source>
        <translation>Refait</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Inchangé</translation>
    </message>
    <message>
        <source>Moved to the trash</source>
        <translation>Mis à la corbeille</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Gardé</translation>
    </message>
    <message>
        <source>Changed at destination</source>
        <translation>Modifié à la destination</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Copy lossy sources &amp;in the format&apos;s codec as they are</source>
        <translation>Copier &amp;intactes les sources avec perte dans le codec du format</translation>
    </message>
    <message>
        <source>At or below the format&apos;s bit rate, instead of encoding them again</source>
        <translation>À son débit ou moins, au lieu de les réencoder</translation>
    </message>
    <message>
        <source>Largest cover size</source>
        <translation>Taille maximale des pochettes</translation>
    </message>
    <message>
        <source>Fit covers to at &amp;most:</source>
        <translation>Ajuster les pochettes au &amp;maximum à :</translation>
    </message>
</context>
<context>
    <name>TQTabBar</name>
    <message>
        <source>Formats</source>
        <translation>Formats</translation>
    </message>
</context>
<context>
    <name>TQTabBarView</name>
    <message>
        <source>Format tabs</source>
        <translation>Onglets des formats</translation>
    </message>
    <message>
        <source>Add a format</source>
        <translation>Ajouter un format</translation>
    </message>
    <message>
        <source>All formats</source>
        <translation>Tous les formats</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>Fermer %1</translation>
    </message>
</context>
<context>
    <name>TQTabCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TQTabStrip</name>
    <message>
        <source>All formats are opened, you can set the paramas in the setting window.</source>
        <translation>Tous les formats sont ouverts ; vous pouvez régler les paramètres dans la fenêtre des réglages.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Converter to %1</source>
        <translation>Conversion en %1</translation>
    </message>
</context>
<context>
    <name>TQTagsTab</name>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre :</translation>
    </message>
    <message>
        <source>&amp;Artist:</source>
        <translation>&amp;Artiste :</translation>
    </message>
    <message>
        <source>Album a&amp;rtist:</source>
        <translation>A&amp;rtiste de l’album :</translation>
    </message>
    <message>
        <source>&amp;Composer:</source>
        <translation>&amp;Compositeur :</translation>
    </message>
    <message>
        <source>Al&amp;bum:</source>
        <translation>Al&amp;bum :</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>An&amp;née :</translation>
    </message>
    <message>
        <source>&amp;Grouping:</source>
        <translation>&amp;Regroupement :</translation>
    </message>
    <message>
        <source>G&amp;enre:</source>
        <translation>G&amp;enre :</translation>
    </message>
    <message>
        <source>Trac&amp;k number:</source>
        <translation>Numéro de &amp;piste :</translation>
    </message>
    <message>
        <source>C&amp;opyright:</source>
        <translation>C&amp;opyright :</translation>
    </message>
    <message>
        <source>P&amp;ublisher:</source>
        <translation>É&amp;diteur :</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Comment&amp;s:</source>
        <translation>Co&amp;mmentaires :</translation>
    </message>
</context>
<context>
    <name>TQWindowActions</name>
    <message>
        <source>Open…</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Add &amp;Folder…</source>
        <translation>Ajouter un &amp;dossier…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>New Format</source>
        <translation>Nouveau format</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Fermer l’onglet</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>C&amp;lear List</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Backspace</source>
        <translation>Ctrl+Shift+Backspace</translation>
    </message>
    <message>
        <source>Edit &amp;Tags…</source>
        <translation>Modifier les é&amp;tiquettes…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>File &amp;Info</source>
        <translation>&amp;Informations sur le fichier</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Préférences…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Ctrl+.</source>
        <translation>Ctrl+.</translation>
    </message>
    <message>
        <source>&amp;Next File</source>
        <translation>Fichier &amp;suivant</translation>
    </message>
    <message>
        <source>Alt+Down</source>
        <translation>Alt+Down</translation>
    </message>
    <message>
        <source>&amp;Previous File</source>
        <translation>Fichier &amp;précédent</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Next &amp;Tab</source>
        <translation>Onglet s&amp;uivant</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>Previous T&amp;ab</source>
        <translation>Onglet pré&amp;cédent</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Tab</source>
        <translation>Ctrl+Shift+Tab</translation>
    </message>
    <message>
        <source>Tonquil &amp;Help</source>
        <translation>&amp;Aide de Tonquil</translation>
    </message>
    <message>
        <source>Start convert all files</source>
        <translation>Démarrer la conversion de tous les fichiers</translation>
    </message>
    <message>
        <source>Stop convert all files</source>
        <translation>Arrêter la conversion de tous les fichiers</translation>
    </message>
    <message>
        <source>Add Format</source>
        <translation>Ajouter un format</translation>
    </message>
    <message>
        <source>Open another output format in a new tab</source>
        <translation>Ouvrir un autre format de sortie dans un nouvel onglet</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Métadonnées</translation>
    </message>
    <message>
        <source>Edit the tags of the selected file</source>
        <translation>Modifier les étiquettes du fichier sélectionné</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Show or hide the file information</source>
        <translation>Afficher ou masquer les informations sur le fichier</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>S&amp;ync Library…</source>
        <translation>S&amp;ynchroniser la bibliothèque…</translation>
    </message>
</context>
<context>
    <name>TQWorkspace</name>
    <message numerus="yes">
        <source>%1 files, %2 hours, %3 MB in %4 containers</source>
        <translation>
            <numerusform>%1 fichier, %2 heures, %3 Mo dans %4 conteneurs</numerusform>
            <numerusform>%1 fichiers, %2 heures, %3 Mo dans %4 conteneurs</numerusform>
        </translation>
    </message>
</context>
</TS>
