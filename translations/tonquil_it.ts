<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AppGotoCell</name>
    <message>
        <source>View in Appstore</source>
        <translation>Vedi nell&apos;App Store</translation>
    </message>
</context>
<context>
    <name>AppRecommandWndCtl</name>
    <message>
        <source>More Products</source>
        <translation>Altri prodotti</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Prodotti</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Store page</source>
        <translation>Pagina dello store</translation>
    </message>
    <message>
        <source>Loading products</source>
        <translation>Caricamento dei prodotti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Failed to load products!</source>
        <translation>Impossibile caricare i prodotti!</translation>
    </message>
    <message>
        <source>View in Appstore</source>
        <translation>Vedi nell&apos;App Store</translation>
    </message>
    <message>
        <source>View %1 in Appstore</source>
        <translation>Vedi %1 nell&apos;App Store</translation>
    </message>
</context>
<context>
    <name>CliText</name>
    <message>
        <source>One compact JSON object per line, in argument order.</source>
        <translation>Un oggetto JSON compatto per riga, nell&apos;ordine degli argomenti.</translation>
    </message>
    <message>
        <source>Show this help; after a command, its help.</source>
        <translation>Mostra questo aiuto; dopo un comando, l&apos;aiuto del comando.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostra la versione.</translation>
    </message>
    <message>
        <source>End of options: later arguments are paths.</source>
        <translation>Fine delle opzioni: gli argomenti successivi sono percorsi.</translation>
    </message>
    <message>
        <source>Exit status: 0 every path succeeded, 1 any failed, 2 usage error, 128 + N after signal N (130 SIGINT, 143 SIGTERM).</source>
        <translation>Stato di uscita: 0 tutti i percorsi riusciti, 1 almeno uno non riuscito, 2 errore d&apos;uso, 128 + N dopo il segnale N (130 SIGINT, 143 SIGTERM).</translation>
    </message>
    <message>
        <source>The manual has the details: man %1
</source>
        <translation>I dettagli sono nel manuale: man %1
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nessun comando indicato</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; before the command</source>
        <translation>opzione sconosciuta «%1» prima del comando</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando sconosciuto «%1»</translation>
    </message>
    <message>
        <source> Put -- before paths that start with &apos;-&apos;.</source>
        <translation> Mettere -- prima dei percorsi che iniziano con «-».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no paths</source>
        <translation>«%1» non accetta percorsi</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs at least one path</source>
        <translation>«%1» richiede almeno un percorso</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [OPTIONS] [--] [PATH...]

Commands:
</source>
        <translation>Uso: %1 COMANDO [OPZIONI] [--] [PERCORSO...]

Comandi:
</translation>
    </message>
    <message>
        <source>
Options (before or after the paths):
</source>
        <translation>
Opzioni (prima o dopo i percorsi):
</translation>
    </message>
    <message>
        <source>
A folder is searched for media files; each file found gives its own result.
</source>
        <translation>
In una cartella si cercano i file multimediali; ogni file trovato dà un proprio risultato.
</translation>
    </message>
    <message>
        <source>&apos;%1 COMMAND --help&apos; describes a command and its output.
</source>
        <translation>«%1 COMANDO --help» descrive un comando e il suo output.
</translation>
    </message>
    <message>
        <source>Usage: %1 %2 %3

</source>
        <translation>Uso: %1 %2 %3

</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Opzioni:
</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%3&apos;.
</source>
        <translation>%1: %2
Provare «%3».
</translation>
    </message>
    <message>
        <source>Convert media files to one output format.</source>
        <translation>Converte file multimediali in un formato di output.</translation>
    </message>
    <message>
        <source>Names, skipping, verification, the trash and JSON lines: man tonquil-cli</source>
        <translation>Nomi, esclusioni, verifica, cestino e righe JSON: man tonquil-cli</translation>
    </message>
    <message>
        <source>Add the outputs to the library playlist.</source>
        <translation>Aggiunge gli output alla playlist della libreria.</translation>
    </message>
    <message>
        <source>Output folder (default: the last one used).</source>
        <translation>Cartella di output (predefinita: l&apos;ultima usata).</translation>
    </message>
    <message>
        <source>One subfolder per format.</source>
        <translation>Una sottocartella per formato.</translation>
    </message>
    <message>
        <source>Write each output beside its source.</source>
        <translation>Scrive ogni output accanto alla sua sorgente.</translation>
    </message>
    <message>
        <source>Keep the folder tree below each given folder.</source>
        <translation>Mantiene l&apos;albero delle cartelle sotto ogni cartella indicata.</translation>
    </message>
    <message>
        <source>Skip sources whose output is up to date.</source>
        <translation>Salta le sorgenti il cui output è aggiornato.</translation>
    </message>
    <message>
        <source>Move verified sources to the trash.</source>
        <translation>Sposta nel cestino le sorgenti verificate.</translation>
    </message>
    <message>
        <source>Encode each long source in one process.</source>
        <translation>Codifica ogni sorgente lunga in un solo processo.</translation>
    </message>
    <message>
        <source>note: %1
  %2
</source>
        <translation>nota: %1
  %2
</translation>
    </message>
    <message>
        <source>%1% %2/%3 files</source>
        <translation>%1% %2/%3 file</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, %1 rimanenti</translation>
    </message>
    <message>
        <source>Output format, as &apos;formats&apos; lists it (required).</source>
        <translation>Formato di output, come elencato da «formats» (obbligatorio).</translation>
    </message>
    <message>
        <source>Sample rate, one of the format&apos;s choices.</source>
        <translation>Frequenza di campionamento, una delle scelte del formato.</translation>
    </message>
    <message>
        <source>Bit rate, one of the format&apos;s choices.</source>
        <translation>Bitrate, una delle scelte del formato.</translation>
    </message>
    <message>
        <source>Channels, one of the format&apos;s choices.</source>
        <translation>Canali, una delle scelte del formato.</translation>
    </message>
    <message>
        <source>Output names from tags: &quot;{artist}/{title}&quot;.</source>
        <translation>Nomi di output dai tag: &quot;{artist}/{title}&quot;.</translation>
    </message>
    <message>
        <source>Keep every character of the tags in names.</source>
        <translation>Mantiene nei nomi ogni carattere dei tag.</translation>
    </message>
    <message>
        <source>Conversions at once, or auto (one per core).</source>
        <translation>Conversioni simultanee, o auto (una per core).</translation>
    </message>
    <message>
        <source>Write ReplayGain track and album tags.</source>
        <translation>Scrive i tag ReplayGain di traccia e di album.</translation>
    </message>
    <message>
        <source>Copy audio that needs no re-encoding.</source>
        <translation>Copia l&apos;audio che non richiede ricodifica.</translation>
    </message>
    <message>
        <source>Decode every output to prove it complete.</source>
        <translation>Decodifica ogni output per verificare che sia completo.</translation>
    </message>
    <message>
        <source>Fit covers to PX x PX pixels, as JPEG.</source>
        <translation>Adatta le copertine a PX x PX pixel, in JPEG.</translation>
    </message>
    <message>
        <source>Copy lossy sources in the format&apos;s codec at or below its bit rate.</source>
        <translation>Copia le sorgenti lossy già nel codec del formato con bitrate pari o inferiore al suo.</translation>
    </message>
    <message>
        <source>List the output formats of the catalogue, in order.</source>
        <translation>Elenca in ordine i formati di output del catalogo.</translation>
    </message>
    <message>
        <source>JSON keys, in this order: name, description, extension, encoder, sampleRates,
bitRates, channels (the choices, as text), sampleRate, bitRate, channelLayout
(the defaults), addToLibrary (-1 cannot be added to the library, 0 no, 1 yes).
&quot;Use Source&quot; among the choices keeps the source file&apos;s own value.</source>
        <translation>Chiavi JSON, in questo ordine: name, description, extension, encoder, sampleRates,
bitRates, channels (le scelte, come testo), sampleRate, bitRate, channelLayout
(i valori predefiniti), addToLibrary (-1 non può essere aggiunto alla libreria,
0 no, 1 sì).
&quot;Use Source&quot; tra le scelte mantiene il valore proprio del file sorgente.</translation>
    </message>
    <message>
        <source>%1: cannot write the output: %2
</source>
        <translation>%1: impossibile scrivere l&apos;output: %2
</translation>
    </message>
    <message>
        <source>Show the technical data of media files.</source>
        <translation>Mostra i dati tecnici dei file multimediali.</translation>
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
        <translation>In una cartella si cercano i file multimediali; ogni file trovato dà un proprio
risultato.
Chiavi JSON: path, ok (true), duration (secondi), audioBitrate (bit al secondo),
audioSamplerate (Hz), audioChannels, codec (come lo chiama FFmpeg), mediaType
(1 file audio, qualsiasi altro valore file video), fileSize (byte), lastModified
(ISO 8601 con la differenza locale, ad es. &quot;2026-03-05T21:05:00+01:00&quot;).
Un percorso che non si può analizzare dà {&quot;path&quot;, &quot;ok&quot;: false, &quot;error&quot;}; così
anche una cartella senza file multimediali.
I nomi di file non in UTF-8 valido non si possono aprire; il loro percorso
mostra U+FFFD.</translation>
    </message>
    <message>
        <source>Keep a converted copy of folders in step.</source>
        <translation>Mantiene aggiornata una copia convertita di cartelle.</translation>
    </message>
    <message>
        <source>State in DEST/.tonquil-sync.db; actions and safety: man tonquil-cli</source>
        <translation>Stato in DEST/.tonquil-sync.db; azioni e sicurezza: man tonquil-cli</translation>
    </message>
    <message>
        <source>trash (default) or keep outputs of removed sources.</source>
        <translation>Output di sorgenti rimosse: trash (nel cestino, predefinito) o keep (mantenerli).</translation>
    </message>
    <message>
        <source>Remove orphans even when over a quarter.</source>
        <translation>Rimuove gli output orfani anche se superano un quarto.</translation>
    </message>
    <message>
        <source>Make outputs changed at DEST again.</source>
        <translation>Ricrea gli output modificati in DEST.</translation>
    </message>
    <message>
        <source>Print the plan and change nothing.</source>
        <translation>Stampa il piano senza modificare nulla.</translation>
    </message>
    <message>
        <source>List unchanged sources too.</source>
        <translation>Elenca anche le sorgenti invariate.</translation>
    </message>
    <message>
        <source>Plan: </source>
        <translation>Piano: </translation>
    </message>
    <message>
        <source>Sync: </source>
        <translation>Sincronizzazione: </translation>
    </message>
    <message>
        <source>Show the tags and artwork of audio files.</source>
        <translation>Mostra i tag e le immagini dei file audio.</translation>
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
        <translation>In una cartella si cercano i file multimediali; ogni file trovato dà un proprio
risultato.
Chiavi JSON: path, ok (true), fileType (0 MP3, 1 MP4, 2 FLAC, 3 Ogg Vorbis,
4 non accetta tag, 5 Opus, 6 APE, 7 WavPack, 8 ASF, 9 WAV, 10 AIFF), tagVersion,
title, artist, albumArtist, album, composer, genre, date, track, copyright,
publisher, comment, lyric (testo, più valori uniti con &quot;; &quot;; null se assente),
writable (se le modifiche ai tag si possono salvare), readOnly (i nomi sopra il
cui valore è stato letto da FFmpeg dove TagLib non ne ha letto nessuno; mostrati,
mai scritti), artwork {count: numero di immagini, mime e bytes dell&apos;ultima
immagine, la copertina; null e 0 se non ce n&apos;è nessuna}.
Un percorso che non si può gestire dà {&quot;path&quot;, &quot;ok&quot;: false, &quot;error&quot;}.</translation>
    </message>
</context>
<context>
    <name>MyListViewCell</name>
    <message>
        <source>Cancel the conversion of this file</source>
        <translation>Annulla la conversione di questo file</translation>
    </message>
    <message>
        <source>Edit the tags</source>
        <translation>Modifica i tag</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
</context>
<context>
    <name>TQAppDelegate</name>
    <message>
        <source>About Tonquil</source>
        <translation>Informazioni su Tonquil</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tonquil&lt;/b&gt; %1&lt;br&gt;Converts audio and the audio of videos, keeping every tag.&lt;br&gt;Licensed under the GNU GPL version 3 or later.</source>
        <translation>&lt;b&gt;Tonquil&lt;/b&gt; %1&lt;br&gt;Converte l&apos;audio e l&apos;audio dei video, mantenendo ogni tag.&lt;br&gt;Distribuito con licenza GNU GPL versione 3 o successiva.</translation>
    </message>
</context>
<context>
    <name>TQArtworkTab</name>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Aggiungi…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Artwork size</source>
        <translation>Dimensione dell&apos;immagine</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Dimensione:</translation>
    </message>
    <message>
        <source>Choose Artwork</source>
        <translation>Scegli immagine</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Immagini (%1)</translation>
    </message>
    <message>
        <source>This file is not a picture that can be used, or it is too large.</source>
        <translation>Questo file non è un&apos;immagine utilizzabile, oppure è troppo grande.</translation>
    </message>
</context>
<context>
    <name>TQConvertStates</name>
    <message>
        <source>pending</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>in conversione</translation>
    </message>
    <message>
        <source>sending</source>
        <translation>in invio</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>annullato</translation>
    </message>
    <message>
        <source>finish</source>
        <translation>completato</translation>
    </message>
    <message>
        <source>error</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>saltato</translation>
    </message>
</context>
<context>
    <name>TQCountBadge</name>
    <message>
        <source>%1 item</source>
        <translation>%1 elemento</translation>
    </message>
    <message numerus="yes">
        <source>%1 items</source>
        <translation>
            <numerusform>%1 elemento</numerusform>
            <numerusform>%1 elementi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQDesktopNotification</name>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>Conversione completata</translation>
    </message>
</context>
<context>
    <name>TQDraggingImageView</name>
    <message>
        <source>Artwork</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Nessuna immagine</translation>
    </message>
    <message>
        <source>Drop a picture here, or paste one</source>
        <translation>Trascina qui un&apos;immagine oppure incollala</translation>
    </message>
    <message>
        <source>Picture, %1 by %2 pixels</source>
        <translation>Immagine, %1 per %2 pixel</translation>
    </message>
    <message>
        <source>Drop a picture here</source>
        <translation>Trascina qui un&apos;immagine</translation>
    </message>
</context>
<context>
    <name>TQElidedLabel</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>TQFileInfoFields</name>
    <message>
        <source>audio file</source>
        <translation>file audio</translation>
    </message>
    <message>
        <source>video file</source>
        <translation>file video</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n canale</numerusform>
            <numerusform>%n canali</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQFileInfoViewController</name>
    <message>
        <source>File Info</source>
        <translation>Informazioni sul file</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Tag Format</source>
        <translation>Formato dei tag</translation>
    </message>
    <message>
        <source>Tag Version</source>
        <translation>Versione dei tag</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Encoded With</source>
        <translation>Codificato con</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Numero di canali</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Bit Rate Mode</source>
        <translation>Modalità bitrate</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dove</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostra nel file manager</translation>
    </message>
    <message>
        <source>Show the source file selected in the file manager</source>
        <translation>Mostra il file sorgente selezionato nel file manager</translation>
    </message>
    <message>
        <source>No Artwork</source>
        <translation>Nessuna immagine</translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation>Immagine</translation>
    </message>
</context>
<context>
    <name>TQFileListPiece</name>
    <message>
        <source>Cancel Conversion</source>
        <translation>Annulla conversione</translation>
    </message>
    <message>
        <source>Edit Tags…</source>
        <translation>Modifica tag…</translation>
    </message>
    <message>
        <source>File Info</source>
        <translation>Informazioni sul file</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Rimuovi dall&apos;elenco</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Svuota l&apos;elenco</translation>
    </message>
</context>
<context>
    <name>TQFileListView</name>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Drag Files Here To Converter To %1</source>
        <translation>Trascina qui i file per convertirli in %1</translation>
    </message>
</context>
<context>
    <name>TQFmtsChooseWndCtlr</name>
    <message>
        <source>New Format</source>
        <translation>Nuovo formato</translation>
    </message>
    <message>
        <source>New format</source>
        <translation>Nuovo formato</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Format description</source>
        <translation>Descrizione del formato</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Add to library playlist</source>
        <translation>Aggiungi alla playlist della libreria</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>&amp;Bitrate:</translation>
    </message>
    <message>
        <source>&amp;Channels:</source>
        <translation>&amp;Canali:</translation>
    </message>
    <message>
        <source>&amp;Sample rate:</source>
        <translation>Frequenza di ca&amp;mpionamento:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TQInfoDrawer</name>
    <message>
        <source>File Info</source>
        <translation>Informazioni sul file</translation>
    </message>
</context>
<context>
    <name>TQItemStateView</name>
    <message>
        <source>Conversion progress</source>
        <translation>Avanzamento della conversione</translation>
    </message>
    <message>
        <source>Playing position</source>
        <translation>Posizione di riproduzione</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Conversione...</translation>
    </message>
    <message>
        <source>Converting... %1%</source>
        <translation>Conversione... %1%</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Riproduzione di %1</translation>
    </message>
</context>
<context>
    <name>TQLoadingSheet</name>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Loading media files</source>
        <translation>Caricamento dei file multimediali</translation>
    </message>
    <message>
        <source>Loading progress</source>
        <translation>Avanzamento del caricamento</translation>
    </message>
    <message>
        <source>Cancel loading</source>
        <translation>Annulla il caricamento</translation>
    </message>
    <message>
        <source>Loading Media Files...</source>
        <translation>Caricamento dei file multimediali...</translation>
    </message>
</context>
<context>
    <name>TQLyricsTab</name>
    <message>
        <source>Lyrics</source>
        <translation>Testo</translation>
    </message>
</context>
<context>
    <name>TQMainAppController</name>
    <message>
        <source>Warnning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Do you want to close all window without save information?</source>
        <translation>Chiudere tutte le finestre senza salvare le informazioni?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Barra degli strumenti</translation>
    </message>
</context>
<context>
    <name>TQMenuHandleCltr</name>
    <message>
        <source>New Container</source>
        <translation>Nuovo contenitore</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;About Tonquil</source>
        <translation>&amp;Informazioni su Tonquil</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Invia commenti…</translation>
    </message>
    <message>
        <source>Rate Tonquil…</source>
        <translation>Valuta Tonquil…</translation>
    </message>
    <message>
        <source>Tonquil Website</source>
        <translation>Sito web di Tonquil</translation>
    </message>
    <message>
        <source>More Products…</source>
        <translation>Altri prodotti…</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Converti</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
</context>
<context>
    <name>TQMetadataEditWndCtlr</name>
    <message>
        <source>Metadata</source>
        <translation>Metadati</translation>
    </message>
    <message>
        <source>Metadata editor</source>
        <translation>Editor dei metadati</translation>
    </message>
    <message>
        <source>Tag groups</source>
        <translation>Gruppi di tag</translation>
    </message>
    <message>
        <source>&amp;Metadata</source>
        <translation>&amp;Metadati</translation>
    </message>
    <message>
        <source>Art&amp;work</source>
        <translation>&amp;Immagine</translation>
    </message>
    <message>
        <source>&amp;Lyrics</source>
        <translation>&amp;Testo</translation>
    </message>
    <message>
        <source>Being converted: the tags are read-only until the run ends</source>
        <translation>In conversione: i tag sono di sola lettura fino al termine dell&apos;operazione</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Precedente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Successivo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Sorry, this kind format CAN NOT support for editing for metadata</source>
        <translation>Spiacenti, questo formato NON supporta la modifica dei metadati</translation>
    </message>
</context>
<context>
    <name>TQMusicListModel</name>
    <message>
        <source>%1 (copied)</source>
        <translation>%1 (copiato)</translation>
    </message>
    <message>
        <source>%1
kept: %2</source>
        <translation>%1
mantenuto: %2</translation>
    </message>
</context>
<context>
    <name>TQOutputDestinations</name>
    <message>
        <source>Where the outputs go</source>
        <translation>Destinazione degli output</translation>
    </message>
    <message>
        <source>Where the outputs go:</source>
        <translation>Destinazione degli output:</translation>
    </message>
    <message>
        <source>beside each source</source>
        <translation>accanto a ogni sorgente</translation>
    </message>
    <message>
        <source>%1 (the format&apos;s folder)</source>
        <translation>%1 (la cartella del formato)</translation>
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
        <translation>Scegli cartella di output</translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation>Scegli la cartella di output</translation>
    </message>
    <message>
        <source>Please choose output folder:</source>
        <translation>Scegli la cartella di output:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Cartella di output</translation>
    </message>
    <message>
        <source>Organize output files by format</source>
        <translation>Organizza i file di output per formato</translation>
    </message>
    <message>
        <source>Open the output folder when done</source>
        <translation>Apri la cartella di output al termine</translation>
    </message>
    <message>
        <source>Keep the folder structure</source>
        <translation>Mantieni la struttura delle cartelle</translation>
    </message>
    <message>
        <source>Files found in a folder keep their folders below it in the output folder</source>
        <translation>I file trovati in una cartella mantengono le loro sottocartelle nella cartella di output</translation>
    </message>
    <message>
        <source>Skip files already converted</source>
        <translation>Salta i file già convertiti</translation>
    </message>
    <message>
        <source>Leave out files whose output is newer; convert again those changed since</source>
        <translation>Esclude i file il cui output è più recente; riconverte quelli modificati nel frattempo</translation>
    </message>
    <message>
        <source>Move converted sources to the trash</source>
        <translation>Sposta nel cestino le sorgenti convertite</translation>
    </message>
    <message>
        <source>Each output is checked by decoding it first; a source whose output fails or is shorter stays where it is</source>
        <translation>Ogni output viene prima verificato decodificandolo; una sorgente il cui output non riesce o è più corto resta dov&apos;è</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Nomi dei file</translation>
    </message>
    <message>
        <source>Empty: the source&apos;s name. Fields: {title} {artist} {album} {albumartist} {track} {disc} {year} {genre} {filename}, {track:02} pads; text in [ ] only when its fields have values</source>
        <translation>Vuoto: il nome della sorgente. Campi: {title} {artist} {album} {albumartist} {track} {disc} {year} {genre} {filename}; {track:02} aggiunge zeri iniziali; il testo tra [ ] compare solo se i suoi campi hanno valori</translation>
    </message>
    <message>
        <source>File name preview</source>
        <translation>Anteprima del nome del file</translation>
    </message>
    <message>
        <source>File name template error</source>
        <translation>Errore nel modello dei nomi dei file</translation>
    </message>
    <message>
        <source>&amp;File names:</source>
        <translation>&amp;Nomi dei file:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Not a usable template: %1</source>
        <translation>Modello non utilizzabile: %1</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Anteprima: %1</translation>
    </message>
</context>
<context>
    <name>TQPreferenceCtlr</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatico (%1)</translation>
    </message>
    <message>
        <source>Conversions at once</source>
        <translation>Conversioni simultanee</translation>
    </message>
    <message>
        <source>Library format</source>
        <translation>Formato della libreria</translation>
    </message>
    <message>
        <source>Library playlist name</source>
        <translation>Nome della playlist della libreria</translation>
    </message>
    <message>
        <source>&amp;Conversions at once:</source>
        <translation>&amp;Conversioni simultanee:</translation>
    </message>
    <message>
        <source>Library &amp;format:</source>
        <translation>&amp;Formato della libreria:</translation>
    </message>
    <message>
        <source>Library &amp;playlist name:</source>
        <translation>Nome della &amp;playlist della libreria:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Write ReplayGain tags</source>
        <translation>Scrivi i tag ReplayGain</translation>
    </message>
    <message>
        <source>Measure loudness while converting and tag each track and album</source>
        <translation>Misura il volume percepito durante la conversione e aggiunge i tag a ogni traccia e album</translation>
    </message>
    <message>
        <source>Copy the audio when it already fits the format</source>
        <translation>Copia l&apos;audio quando è già adatto al formato</translation>
    </message>
    <message>
        <source>Sources already in the format&apos;s codec with the source&apos;s settings are copied, not encoded again</source>
        <translation>Le sorgenti già nel codec del formato con le impostazioni della sorgente vengono copiate, senza ricodificarle</translation>
    </message>
    <message>
        <source>Use only characters every device accepts</source>
        <translation>Usa solo caratteri accettati da ogni dispositivo</translation>
    </message>
    <message>
        <source>Output names from tags leave out characters that phones, cars and other systems refuse</source>
        <translation>I nomi di output ricavati dai tag escludono i caratteri rifiutati da telefoni, auto e altri sistemi</translation>
    </message>
    <message>
        <source>Check every output by decoding it</source>
        <translation>Verifica ogni output decodificandolo</translation>
    </message>
    <message>
        <source>An output that does not decode to its end counts as failed and is removed</source>
        <translation>Un output che non si decodifica fino alla fine è considerato non riuscito e viene rimosso</translation>
    </message>
    <message>
        <source>Split long files across cores</source>
        <translation>Dividi i file lunghi tra più core</translation>
    </message>
    <message>
        <source>Cuts a file of two minutes or more into parts that are encoded at once on idle cores, then joins them into one output.</source>
        <translation>Taglia un file di due minuti o più in parti codificate contemporaneamente sui core liberi, poi le unisce in un unico output.</translation>
    </message>
</context>
<context>
    <name>TQRecentSyncsMenu</name>
    <message>
        <source>Recent S&amp;yncs</source>
        <translation>Sincronizzazioni &amp;recenti</translation>
    </message>
    <message>
        <source>No Recent Syncs</source>
        <translation>Nessuna sincronizzazione recente</translation>
    </message>
</context>
<context>
    <name>TQRunPiece</name>
    <message>
        <source>Conversion Finished</source>
        <translation>Conversione completata</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Media files (%1)</source>
        <translation>File multimediali (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Aggiungi cartella</translation>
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
        <translation>Endpoint del servizio</translation>
    </message>
    <message>
        <source>None: nothing is sent</source>
        <translation>Nessuno: non viene inviato nulla</translation>
    </message>
    <message>
        <source>Send an anonymous start-up report</source>
        <translation>Invia un rapporto di avvio anonimo</translation>
    </message>
    <message>
        <source>Service &amp;endpoint:</source>
        <translation>&amp;Endpoint del servizio:</translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <translation>Non usato: %1.</translation>
    </message>
</context>
<context>
    <name>TQSettingsPanel</name>
    <message>
        <source>Sample &amp;rate:</source>
        <translation>Frequenza di ca&amp;mpionamento:</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>&amp;Bitrate:</translation>
    </message>
    <message>
        <source>C&amp;hannels:</source>
        <translation>&amp;Canali:</translation>
    </message>
    <message>
        <source>Add to &amp;library playlist</source>
        <translation>Aggiungi alla playlist della &amp;libreria</translation>
    </message>
    <message>
        <source>Add the converted files to the library playlist</source>
        <translation>Aggiunge i file convertiti alla playlist della libreria</translation>
    </message>
    <message>
        <source>Save as &amp;original</source>
        <translation>Salva come l&apos;&amp;originale</translation>
    </message>
    <message>
        <source>Keep this format&apos;s outputs beside their source files</source>
        <translation>Mette gli output di questo formato accanto ai loro file sorgente</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Aggiungi…</translation>
    </message>
    <message>
        <source>Add files or folders</source>
        <translation>Aggiungi file o cartelle</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation>Rimuove i file selezionati dall&apos;elenco</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Svuota</translation>
    </message>
    <message>
        <source>Remove all files from the list</source>
        <translation>Rimuove tutti i file dall&apos;elenco</translation>
    </message>
    <message>
        <source>Format folder</source>
        <translation>Cartella del formato</translation>
    </message>
    <message>
        <source>&amp;Format Folder…</source>
        <translation>Cartella del &amp;formato…</translation>
    </message>
    <message>
        <source>&amp;Choose Folder…</source>
        <translation>Sce&amp;gli cartella…</translation>
    </message>
    <message>
        <source>&amp;Use the Folder Chosen at Start</source>
        <translation>&amp;Usa la cartella scelta all&apos;avvio</translation>
    </message>
    <message>
        <source>Show the output folder</source>
        <translation>Mostra la cartella di output</translation>
    </message>
    <message>
        <source>&amp;Show Output</source>
        <translation>Mostra &amp;output</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Save as original is on: this format&apos;s outputs go beside their sources</source>
        <translation>«Salva come l&apos;originale» è attivo: gli output di questo formato vanno accanto alle loro sorgenti</translation>
    </message>
    <message>
        <source>This format&apos;s outputs go to %1</source>
        <translation>Gli output di questo formato vanno in %1</translation>
    </message>
    <message>
        <source>This format&apos;s outputs go to the folder chosen at Start; choose one of its own</source>
        <translation>Gli output di questo formato vanno nella cartella scelta all&apos;avvio; scegline una propria</translation>
    </message>
    <message>
        <source>Output folder for %1</source>
        <translation>Cartella di output per %1</translation>
    </message>
</context>
<context>
    <name>TQSyncSheet</name>
    <message>
        <source>Sync Library</source>
        <translation>Sincronizza libreria</translation>
    </message>
    <message>
        <source>Source folders</source>
        <translation>Cartelle sorgente</translation>
    </message>
    <message>
        <source>&amp;Add Folder…</source>
        <translation>&amp;Aggiungi cartella…</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Sources:</source>
        <translation>&amp;Sorgenti:</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Folder that holds the converted copy</source>
        <translation>Cartella che contiene la copia convertita</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>Sce&amp;gli…</translation>
    </message>
    <message>
        <source>Choose destination</source>
        <translation>Scegli la destinazione</translation>
    </message>
    <message>
        <source>&amp;Destination:</source>
        <translation>&amp;Destinazione:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>Sample &amp;rate:</source>
        <translation>Frequenza di ca&amp;mpionamento:</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>&amp;Bitrate:</translation>
    </message>
    <message>
        <source>C&amp;hannels:</source>
        <translation>&amp;Canali:</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Nomi dei file</translation>
    </message>
    <message>
        <source>Keep the source folders, or a template: {artist}/{album}/{title}</source>
        <translation>Mantieni le cartelle sorgente, oppure un modello: {artist}/{album}/{title}</translation>
    </message>
    <message>
        <source>File &amp;names:</source>
        <translation>&amp;Nomi dei file:</translation>
    </message>
    <message>
        <source>&amp;Keep every character of the tags</source>
        <translation>Mantieni &amp;tutti i caratteri dei tag</translation>
    </message>
    <message>
        <source>Names from the template keep characters other systems refuse</source>
        <translation>I nomi ricavati dal modello mantengono caratteri rifiutati da altri sistemi</translation>
    </message>
    <message>
        <source>Outputs of removed sources</source>
        <translation>Output di sorgenti rimosse</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Mantieni</translation>
    </message>
    <message>
        <source>Outputs of removed s&amp;ources:</source>
        <translation>Output di s&amp;orgenti rimosse:</translation>
    </message>
    <message>
        <source>Remove them even when over a &amp;quarter</source>
        <translation>Rimuovili anche se superano un &amp;quarto</translation>
    </message>
    <message>
        <source>Otherwise nothing is removed when more than a quarter would go</source>
        <translation>Altrimenti non viene rimosso nulla se sparirebbe più di un quarto</translation>
    </message>
    <message>
        <source>Make outputs changed at the destination a&amp;gain</source>
        <translation>Ricrea g&amp;li output modificati nella destinazione</translation>
    </message>
    <message>
        <source>Otherwise they are left as they are and reported</source>
        <translation>Altrimenti restano come sono e vengono segnalati</translation>
    </message>
    <message>
        <source>&amp;Write ReplayGain tags</source>
        <translation>Scrivi i tag R&amp;eplayGain</translation>
    </message>
    <message>
        <source>Write ReplayGain track and album tags</source>
        <translation>Scrive i tag ReplayGain di traccia e di album</translation>
    </message>
    <message>
        <source>Copy a&amp;udio that needs no re-encoding</source>
        <translation>Copia l&apos;a&amp;udio che non richiede ricodifica</translation>
    </message>
    <message>
        <source>Copy the audio as it is where the format allows it</source>
        <translation>Copia l&apos;audio così com&apos;è dove il formato lo consente</translation>
    </message>
    <message>
        <source>&amp;Verify every output</source>
        <translation>&amp;Verifica ogni output</translation>
    </message>
    <message>
        <source>Decode every output to prove it complete</source>
        <translation>Decodifica ogni output per verificare che sia completo</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Action and source</source>
        <translation>Azione e sorgente</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Sync progress</source>
        <translation>Avanzamento della sincronizzazione</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>Ante&amp;prima</translation>
    </message>
    <message>
        <source>S&amp;ync</source>
        <translation>Sincroni&amp;zza</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Interrompi</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>Add Source Folder</source>
        <translation>Aggiungi cartella sorgente</translation>
    </message>
    <message>
        <source>Choose Destination</source>
        <translation>Scegli destinazione</translation>
    </message>
    <message>
        <source>Add at least one source folder.</source>
        <translation>Aggiungi almeno una cartella sorgente.</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>Scegli una cartella di destinazione.</translation>
    </message>
    <message>
        <source>Choose a format.</source>
        <translation>Scegli un formato.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 non è una cartella.</translation>
    </message>
    <message>
        <source>The destination %1 and the source %2 overlap.</source>
        <translation>La destinazione %1 e la sorgente %2 si sovrappongono.</translation>
    </message>
    <message>
        <source>File names: %1</source>
        <translation>Nomi dei file: %1</translation>
    </message>
    <message>
        <source>Planning…</source>
        <translation>Pianificazione…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizzazione…</translation>
    </message>
    <message>
        <source>%1 of %2 files converted</source>
        <translation>%1 di %2 file convertiti</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Arresto…</translation>
    </message>
    <message>
        <source>Preview stopped.</source>
        <translation>Anteprima interrotta.</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation>Piano: %1</translation>
    </message>
    <message>
        <source>The sync was stopped.</source>
        <translation>La sincronizzazione è stata interrotta.</translation>
    </message>
    <message>
        <source>The destination is in step.</source>
        <translation>La destinazione è aggiornata.</translation>
    </message>
    <message>
        <source>The sync ended with things to look at.</source>
        <translation>La sincronizzazione è terminata con elementi da controllare.</translation>
    </message>
    <message>
        <source>Sync: %1</source>
        <translation>Sincronizzazione: %1</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Convertito</translation>
    </message>
    <message>
        <source>Retagged</source>
        <translation>Tag aggiornati</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Spostato</translation>
    </message>
    <message>
        <source>Made again</source>
        <translation>Ricreato</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Invariato</translation>
    </message>
    <message>
        <source>Moved to the trash</source>
        <translation>Spostato nel cestino</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Mantenuto</translation>
    </message>
    <message>
        <source>Changed at destination</source>
        <translation>Modificato nella destinazione</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Copy lossy sources &amp;in the format&apos;s codec as they are</source>
        <translation>Copia &amp;intatte le sorgenti con perdita già nel codec del formato</translation>
    </message>
    <message>
        <source>At or below the format&apos;s bit rate, instead of encoding them again</source>
        <translation>Al bitrate del formato o inferiore, invece di codificarle di nuovo</translation>
    </message>
    <message>
        <source>Largest cover size</source>
        <translation>Dimensione massima della copertina</translation>
    </message>
    <message>
        <source>Fit covers to at &amp;most:</source>
        <translation>Adatta le copertine a un &amp;massimo di:</translation>
    </message>
</context>
<context>
    <name>TQTabBar</name>
    <message>
        <source>Formats</source>
        <translation>Formati</translation>
    </message>
</context>
<context>
    <name>TQTabBarView</name>
    <message>
        <source>Format tabs</source>
        <translation>Schede dei formati</translation>
    </message>
    <message>
        <source>Add a format</source>
        <translation>Aggiungi un formato</translation>
    </message>
    <message>
        <source>All formats</source>
        <translation>Tutti i formati</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>Chiudi %1</translation>
    </message>
</context>
<context>
    <name>TQTabCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TQTabStrip</name>
    <message>
        <source>All formats are opened, you can set the paramas in the setting window.</source>
        <translation>Tutti i formati sono aperti; puoi impostare i parametri nella finestra delle impostazioni.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Converter to %1</source>
        <translation>Converti in %1</translation>
    </message>
</context>
<context>
    <name>TQTagsTab</name>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titolo:</translation>
    </message>
    <message>
        <source>&amp;Artist:</source>
        <translation>&amp;Artista:</translation>
    </message>
    <message>
        <source>Album a&amp;rtist:</source>
        <translation>A&amp;rtista album:</translation>
    </message>
    <message>
        <source>&amp;Composer:</source>
        <translation>&amp;Compositore:</translation>
    </message>
    <message>
        <source>Al&amp;bum:</source>
        <translation>Al&amp;bum:</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>A&amp;nno:</translation>
    </message>
    <message>
        <source>&amp;Grouping:</source>
        <translation>Ra&amp;ggruppamento:</translation>
    </message>
    <message>
        <source>G&amp;enre:</source>
        <translation>G&amp;enere:</translation>
    </message>
    <message>
        <source>Trac&amp;k number:</source>
        <translation>N&amp;umero traccia:</translation>
    </message>
    <message>
        <source>C&amp;opyright:</source>
        <translation>C&amp;opyright:</translation>
    </message>
    <message>
        <source>P&amp;ublisher:</source>
        <translation>E&amp;ditore:</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>Comment&amp;s:</source>
        <translation>Comment&amp;i:</translation>
    </message>
</context>
<context>
    <name>TQWindowActions</name>
    <message>
        <source>Open…</source>
        <translation>Apri…</translation>
    </message>
    <message>
        <source>Add &amp;Folder…</source>
        <translation>Aggiungi &amp;cartella…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>S&amp;ync Library…</source>
        <translation>&amp;Sincronizza libreria…</translation>
    </message>
    <message>
        <source>New Format</source>
        <translation>Nuovo formato</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>C&amp;hiudi scheda</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>C&amp;lear List</source>
        <translation>Svuota l&apos;e&amp;lenco</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Backspace</source>
        <translation>Ctrl+Shift+Backspace</translation>
    </message>
    <message>
        <source>Edit &amp;Tags…</source>
        <translation>Modifica &amp;tag…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>File &amp;Info</source>
        <translation>&amp;Informazioni sul file</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Preferenze…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Ctrl+.</source>
        <translation>Ctrl+.</translation>
    </message>
    <message>
        <source>&amp;Next File</source>
        <translation>File s&amp;uccessivo</translation>
    </message>
    <message>
        <source>Alt+Down</source>
        <translation>Alt+Down</translation>
    </message>
    <message>
        <source>&amp;Previous File</source>
        <translation>File p&amp;recedente</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Next &amp;Tab</source>
        <translation>Scheda successi&amp;va</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>Previous T&amp;ab</source>
        <translation>Scheda prece&amp;dente</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Tab</source>
        <translation>Ctrl+Shift+Tab</translation>
    </message>
    <message>
        <source>Tonquil &amp;Help</source>
        <translation>&amp;Guida di Tonquil</translation>
    </message>
    <message>
        <source>Start convert all files</source>
        <translation>Avvia la conversione di tutti i file</translation>
    </message>
    <message>
        <source>Stop convert all files</source>
        <translation>Ferma la conversione di tutti i file</translation>
    </message>
    <message>
        <source>Add Format</source>
        <translation>Aggiungi formato</translation>
    </message>
    <message>
        <source>Open another output format in a new tab</source>
        <translation>Apri un altro formato di output in una nuova scheda</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadati</translation>
    </message>
    <message>
        <source>Edit the tags of the selected file</source>
        <translation>Modifica i tag del file selezionato</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Show or hide the file information</source>
        <translation>Mostra o nascondi le informazioni sul file</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
</context>
<context>
    <name>TQWorkspace</name>
    <message numerus="yes">
        <source>%1 files, %2 hours, %3 MB in %4 containers</source>
        <translation>
            <numerusform>%1 file, %2 ore, %3 MB in %4 contenitori</numerusform>
            <numerusform>%1 file, %2 ore, %3 MB in %4 contenitori</numerusform>
        </translation>
    </message>
</context>
</TS>
