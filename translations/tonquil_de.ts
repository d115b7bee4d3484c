<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppGotoCell</name>
    <message>
        <source>View in Appstore</source>
        <translation>Im App Store ansehen</translation>
    </message>
</context>
<context>
    <name>AppRecommandWndCtl</name>
    <message>
        <source>More Products</source>
        <translation>Weitere Produkte</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Store page</source>
        <translation>Store-Seite</translation>
    </message>
    <message>
        <source>Loading products</source>
        <translation>Produkte werden geladen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Failed to load products!</source>
        <translation>Die Produkte konnten nicht geladen werden!</translation>
    </message>
    <message>
        <source>View in Appstore</source>
        <translation>Im App Store ansehen</translation>
    </message>
    <message>
        <source>View %1 in Appstore</source>
        <translation>%1 im App Store ansehen</translation>
    </message>
</context>
<context>
    <name>CliText</name>
    <message>
        <source>One compact JSON object per line, in argument order.</source>
        <translation>Ein kompaktes JSON-Objekt pro Zeile, in der Reihenfolge der Argumente.</translation>
    </message>
    <message>
        <source>Show this help; after a command, its help.</source>
        <translation>Diese Hilfe zeigen; nach einem Befehl dessen Hilfe.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe zeigen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Die Version zeigen.</translation>
    </message>
    <message>
        <source>End of options: later arguments are paths.</source>
        <translation>Ende der Optionen: spätere Argumente sind Pfade.</translation>
    </message>
    <message>
        <source>Exit status: 0 every path succeeded, 1 any failed, 2 usage error, 128 + N after signal N (130 SIGINT, 143 SIGTERM).</source>
        <translation>Exit-Status: 0 alle Pfade erfolgreich, 1 mindestens einer fehlgeschlagen, 2 Aufruffehler, 128 + N nach Signal N (130 SIGINT, 143 SIGTERM).</translation>
    </message>
    <message>
        <source>The manual has the details: man %1
</source>
        <translation>Einzelheiten im Handbuch: man %1
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; before the command</source>
        <translation>unbekannte Option „%1“ vor dem Befehl</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source> Put -- before paths that start with &apos;-&apos;.</source>
        <translation> Setzen Sie -- vor Pfade, die mit „-“ beginnen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no paths</source>
        <translation>„%1“ nimmt keine Pfade</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs at least one path</source>
        <translation>„%1“ braucht mindestens einen Pfad</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [OPTIONS] [--] [PATH...]

Commands:
</source>
        <translation>Aufruf: %1 BEFEHL [OPTIONEN] [--] [PFAD...]

Befehle:
</translation>
    </message>
    <message>
        <source>
Options (before or after the paths):
</source>
        <translation>
Optionen (vor oder nach den Pfaden):
</translation>
    </message>
    <message>
        <source>
A folder is searched for media files; each file found gives its own result.
</source>
        <translation>
Ein Ordner wird nach Mediendateien durchsucht; jede gefundene Datei ergibt ein eigenes Ergebnis.
</translation>
    </message>
    <message>
        <source>&apos;%1 COMMAND --help&apos; describes a command and its output.
</source>
        <translation>„%1 BEFEHL --help“ beschreibt einen Befehl und seine Ausgabe.
</translation>
    </message>
    <message>
        <source>Usage: %1 %2 %3

</source>
        <translation>Aufruf: %1 %2 %3

</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Optionen:
</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%3&apos;.
</source>
        <translation>%1: %2
Versuchen Sie „%3“.
</translation>
    </message>
    <message>
        <source>Convert media files to one output format.</source>
        <translation>Mediendateien in ein Ausgabeformat umwandeln.</translation>
    </message>
    <message>
        <source>Names, skipping, verification, the trash and JSON lines: man tonquil-cli</source>
        <translation>Namen, Überspringen, Prüfung, Papierkorb und JSON-Zeilen: man tonquil-cli</translation>
    </message>
    <message>
        <source>Output format, as &apos;formats&apos; lists it (required).</source>
        <translation>Ausgabeformat, wie „formats“ es auflistet (erforderlich).</translation>
    </message>
    <message>
        <source>Sample rate, one of the format&apos;s choices.</source>
        <translation>Abtastrate, eine der Auswahlmöglichkeiten des Formats.</translation>
    </message>
    <message>
        <source>Bit rate, one of the format&apos;s choices.</source>
        <translation>Bitrate, eine der Auswahlmöglichkeiten des Formats.</translation>
    </message>
    <message>
        <source>Channels, one of the format&apos;s choices.</source>
        <translation>Kanäle, eine der Auswahlmöglichkeiten des Formats.</translation>
    </message>
    <message>
        <source>Add the outputs to the library playlist.</source>
        <translation>Die Ausgaben zur Wiedergabeliste der Mediathek hinzufügen.</translation>
    </message>
    <message>
        <source>Conversions at once, or auto (one per core).</source>
        <translation>Gleichzeitige Umwandlungen, oder auto (eine pro Kern).</translation>
    </message>
    <message>
        <source>Output folder (default: the last one used).</source>
        <translation>Ausgabeordner (Vorgabe: der zuletzt verwendete).</translation>
    </message>
    <message>
        <source>One subfolder per format.</source>
        <translation>Ein Unterordner pro Format.</translation>
    </message>
    <message>
        <source>Write each output beside its source.</source>
        <translation>Jede Ausgabe neben ihre Quelle schreiben.</translation>
    </message>
    <message>
        <source>Keep the folder tree below each given folder.</source>
        <translation>Den Ordnerbaum unter jedem angegebenen Ordner beibehalten.</translation>
    </message>
    <message>
        <source>Skip sources whose output is up to date.</source>
        <translation>Quellen überspringen, deren Ausgabe aktuell ist.</translation>
    </message>
    <message>
        <source>Write ReplayGain track and album tags.</source>
        <translation>ReplayGain-Tags für Titel und Album schreiben.</translation>
    </message>
    <message>
        <source>Copy audio that needs no re-encoding.</source>
        <translation>Audio kopieren, das keine Neukodierung braucht.</translation>
    </message>
    <message>
        <source>Output names from tags: &quot;{artist}/{title}&quot;.</source>
        <translation>Ausgabenamen aus den Tags: „{artist}/{title}“.</translation>
    </message>
    <message>
        <source>Keep every character of the tags in names.</source>
        <translation>Jedes Zeichen der Tags in den Namen beibehalten.</translation>
    </message>
    <message>
        <source>Decode every output to prove it complete.</source>
        <translation>Jede Ausgabe dekodieren, um ihre Vollständigkeit zu prüfen.</translation>
    </message>
    <message>
        <source>Move verified sources to the trash.</source>
        <translation>Geprüfte Quellen in den Papierkorb verschieben.</translation>
    </message>
    <message>
        <source>Encode each long source in one process.</source>
        <translation>Jede lange Quelle in einem Prozess kodieren.</translation>
    </message>
    <message>
        <source>note: %1
  %2
</source>
        <translation>Hinweis: %1
  %2
</translation>
    </message>
    <message>
        <source>%1% %2/%3 files</source>
        <translation>%1 % %2/%3 Dateien</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, noch %1</translation>
    </message>
    <message>
        <source>List the output formats of the catalogue, in order.</source>
        <translation>Die Ausgabeformate des Katalogs der Reihe nach auflisten.</translation>
    </message>
    <message>
        <source>JSON keys, in this order: name, description, extension, encoder, sampleRates,
bitRates, channels (the choices, as text), sampleRate, bitRate, channelLayout
(the defaults), addToLibrary (-1 cannot be added to the library, 0 no, 1 yes).
&quot;Use Source&quot; among the choices keeps the source file&apos;s own value.</source>
        <translation>JSON-Schlüssel, in dieser Reihenfolge: name, description, extension, encoder,
sampleRates, bitRates, channels (die Auswahlmöglichkeiten, als Text), sampleRate,
bitRate, channelLayout (die Vorgaben), addToLibrary (-1 kann nicht zur Mediathek
hinzugefügt werden, 0 nein, 1 ja).
„Use Source“ unter den Auswahlmöglichkeiten behält den Wert der Quelldatei bei.</translation>
    </message>
    <message>
        <source>%1: cannot write the output: %2
</source>
        <translation>%1: die Ausgabe kann nicht geschrieben werden: %2
</translation>
    </message>
    <message>
        <source>Show the technical data of media files.</source>
        <translation>Die technischen Daten von Mediendateien zeigen.</translation>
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
        <translation>Ein Ordner wird nach Mediendateien durchsucht; jede gefundene Datei ergibt ein
eigenes Ergebnis.
JSON-Schlüssel: path, ok (true), duration (Sekunden), audioBitrate (Bit pro
Sekunde), audioSamplerate (Hz), audioChannels, codec (wie FFmpeg ihn nennt),
mediaType (1 Audiodatei, jeder andere Wert Videodatei), fileSize (Byte),
lastModified (ISO 8601 mit dem lokalen Versatz, z. B. &quot;2026-03-05T21:05:00+01:00&quot;).
Ein Pfad, der nicht untersucht werden kann, ergibt {&quot;path&quot;, &quot;ok&quot;: false, &quot;error&quot;};
ebenso ein Ordner ohne Mediendateien.
Dateinamen, die kein gültiges UTF-8 sind, können nicht geöffnet werden; ihr Pfad
zeigt U+FFFD.</translation>
    </message>
    <message>
        <source>Keep a converted copy of folders in step.</source>
        <translation>Eine umgewandelte Kopie von Ordnern auf dem aktuellen Stand halten.</translation>
    </message>
    <message>
        <source>State in DEST/.tonquil-sync.db; actions and safety: man tonquil-cli</source>
        <translation>Zustand in DEST/.tonquil-sync.db; Aktionen und Sicherheit: man tonquil-cli</translation>
    </message>
    <message>
        <source>trash (default) or keep outputs of removed sources.</source>
        <translation>Ausgaben entfernter Quellen in den Papierkorb (trash, Vorgabe) oder behalten (keep).</translation>
    </message>
    <message>
        <source>Remove orphans even when over a quarter.</source>
        <translation>Verwaiste Ausgaben auch entfernen, wenn es mehr als ein Viertel sind.</translation>
    </message>
    <message>
        <source>Make outputs changed at DEST again.</source>
        <translation>In DEST geänderte Ausgaben neu erzeugen.</translation>
    </message>
    <message>
        <source>Print the plan and change nothing.</source>
        <translation>Den Plan ausgeben und nichts ändern.</translation>
    </message>
    <message>
        <source>List unchanged sources too.</source>
        <translation>Auch unveränderte Quellen auflisten.</translation>
    </message>
    <message>
        <source>Plan: </source>
        <translation>Plan: </translation>
    </message>
    <message>
        <source>Sync: </source>
        <translation>Abgleich: </translation>
    </message>
    <message>
        <source>Show the tags and artwork of audio files.</source>
        <translation>Die Tags und Bilder von Audiodateien zeigen.</translation>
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
        <translation>Ein Ordner wird nach Mediendateien durchsucht; jede gefundene Datei ergibt ein
eigenes Ergebnis.
JSON-Schlüssel: path, ok (true), fileType (0 MP3, 1 MP4, 2 FLAC, 3 Ogg Vorbis,
4 nimmt keine Tags, 5 Opus, 6 APE, 7 WavPack, 8 ASF, 9 WAV, 10 AIFF), tagVersion,
title, artist, albumArtist, album, composer, genre, date, track, copyright,
publisher, comment, lyric (Text, mehrere Werte mit &quot;; &quot; verbunden; null, wenn
nicht vorhanden), writable (ob Änderungen an den Tags gespeichert werden können),
readOnly (die obigen Namen, deren Wert FFmpeg las, wo TagLib keinen las; gezeigt,
nie geschrieben), artwork {count: Anzahl der Bilder, mime und bytes des letzten
Bildes, des Covers; null und 0, wenn es keines gibt}.
Ein Pfad, der nicht verarbeitet werden kann, ergibt {&quot;path&quot;, &quot;ok&quot;: false, &quot;error&quot;}.</translation>
    </message>
    <message>
        <source>Fit covers to PX x PX pixels, as JPEG.</source>
        <translation>Cover auf PX × PX Pixel einpassen, als JPEG.</translation>
    </message>
    <message>
        <source>Copy lossy sources in the format&apos;s codec at or below its bit rate.</source>
        <translation>Verlustbehaftete Quellen im Codec des Formats bis zu seiner Bitrate kopieren.</translation>
    </message>
</context>
<context>
    <name>MyListViewCell</name>
    <message>
        <source>Cancel the conversion of this file</source>
        <translation>Die Umwandlung dieser Datei abbrechen</translation>
    </message>
    <message>
        <source>Edit the tags</source>
        <translation>Die Tags bearbeiten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
</context>
<context>
    <name>TQAppDelegate</name>
    <message>
        <source>About Tonquil</source>
        <translation>Über Tonquil</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tonquil&lt;/b&gt; %1&lt;br&gt;Converts audio and the audio of videos, keeping every tag.&lt;br&gt;Licensed under the GNU GPL version 3 or later.</source>
        <translation>&lt;b&gt;Tonquil&lt;/b&gt; %1&lt;br&gt;Wandelt Audio und den Ton von Videos um und behält dabei jedes Tag.&lt;br&gt;Lizenziert unter der GNU GPL Version 3 oder später.</translation>
    </message>
</context>
<context>
    <name>TQArtworkTab</name>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Hinzufügen …</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Artwork size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Choose Artwork</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>This file is not a picture that can be used, or it is too large.</source>
        <translation>Diese Datei ist kein verwendbares Bild, oder sie ist zu groß.</translation>
    </message>
</context>
<context>
    <name>TQConvertStates</name>
    <message>
        <source>pending</source>
        <translation>wartend</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>wird umgewandelt</translation>
    </message>
    <message>
        <source>sending</source>
        <translation>wird gesendet</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>finish</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>übersprungen</translation>
    </message>
</context>
<context>
    <name>TQCountBadge</name>
    <message>
        <source>%1 item</source>
        <translation>%1 Element</translation>
    </message>
    <message numerus="yes">
        <source>%1 items</source>
        <translation>
            <numerusform>%1 Element</numerusform>
            <numerusform>%1 Elemente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQDesktopNotification</name>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>Umwandlung abgeschlossen</translation>
    </message>
</context>
<context>
    <name>TQDraggingImageView</name>
    <message>
        <source>Artwork</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Drop a picture here, or paste one</source>
        <translation>Ein Bild hierher ziehen oder einfügen</translation>
    </message>
    <message>
        <source>Picture, %1 by %2 pixels</source>
        <translation>Bild, %1 × %2 Pixel</translation>
    </message>
    <message>
        <source>Drop a picture here</source>
        <translation>Ein Bild hierher ziehen</translation>
    </message>
</context>
<context>
    <name>TQElidedLabel</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>TQFileInfoFields</name>
    <message>
        <source>audio file</source>
        <translation>Audiodatei</translation>
    </message>
    <message>
        <source>video file</source>
        <translation>Videodatei</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unbekannt</translation>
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
            <numerusform>%n Kanal</numerusform>
            <numerusform>%n Kanäle</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQFileInfoViewController</name>
    <message>
        <source>File Info</source>
        <translation>Dateiinformationen</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Tag Format</source>
        <translation>Tag-Format</translation>
    </message>
    <message>
        <source>Tag Version</source>
        <translation>Tag-Version</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Encoded With</source>
        <translation>Kodiert mit</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Kanalanzahl</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Bit Rate Mode</source>
        <translation>Bitratenmodus</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>In der Dateiverwaltung zeigen</translation>
    </message>
    <message>
        <source>Show the source file selected in the file manager</source>
        <translation>Die Quelldatei in der Dateiverwaltung ausgewählt zeigen</translation>
    </message>
    <message>
        <source>No Artwork</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>TQFileListPiece</name>
    <message>
        <source>Cancel Conversion</source>
        <translation>Umwandlung abbrechen</translation>
    </message>
    <message>
        <source>Edit Tags…</source>
        <translation>Tags bearbeiten …</translation>
    </message>
    <message>
        <source>File Info</source>
        <translation>Dateiinformationen</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
</context>
<context>
    <name>TQFileListView</name>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Drag Files Here To Converter To %1</source>
        <translation>Dateien hierher ziehen, um sie in %1 umzuwandeln</translation>
    </message>
</context>
<context>
    <name>TQFmtsChooseWndCtlr</name>
    <message>
        <source>New Format</source>
        <translation>Neues Format</translation>
    </message>
    <message>
        <source>New format</source>
        <translation>Neues Format</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Format description</source>
        <translation>Formatbeschreibung</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Add to library playlist</source>
        <translation>Zur Wiedergabeliste der Mediathek hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>&amp;Bitrate:</translation>
    </message>
    <message>
        <source>&amp;Channels:</source>
        <translation>&amp;Kanäle:</translation>
    </message>
    <message>
        <source>&amp;Sample rate:</source>
        <translation>&amp;Abtastrate:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TQInfoDrawer</name>
    <message>
        <source>File Info</source>
        <translation>Dateiinformationen</translation>
    </message>
</context>
<context>
    <name>TQItemStateView</name>
    <message>
        <source>Conversion progress</source>
        <translation>Fortschritt der Umwandlung</translation>
    </message>
    <message>
        <source>Playing position</source>
        <translation>Wiedergabeposition</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Wird umgewandelt …</translation>
    </message>
    <message>
        <source>Converting... %1%</source>
        <translation>Wird umgewandelt … %1 %</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>%1 wird abgespielt</translation>
    </message>
</context>
<context>
    <name>TQLoadingSheet</name>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Loading media files</source>
        <translation>Mediendateien werden geladen</translation>
    </message>
    <message>
        <source>Loading progress</source>
        <translation>Ladefortschritt</translation>
    </message>
    <message>
        <source>Cancel loading</source>
        <translation>Laden abbrechen</translation>
    </message>
    <message>
        <source>Loading Media Files...</source>
        <translation>Mediendateien werden geladen …</translation>
    </message>
</context>
<context>
    <name>TQLyricsTab</name>
    <message>
        <source>Lyrics</source>
        <translation>Liedtext</translation>
    </message>
</context>
<context>
    <name>TQMainAppController</name>
    <message>
        <source>Warnning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Do you want to close all window without save information?</source>
        <translation>Möchten Sie alle Fenster schließen, ohne die Angaben zu speichern?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Werkzeugleiste</translation>
    </message>
</context>
<context>
    <name>TQMenuHandleCltr</name>
    <message>
        <source>New Container</source>
        <translation>Neuer Container</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;About Tonquil</source>
        <translation>Ü&amp;ber Tonquil</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Rückmeldung senden …</translation>
    </message>
    <message>
        <source>Rate Tonquil…</source>
        <translation>Tonquil bewerten …</translation>
    </message>
    <message>
        <source>Tonquil Website</source>
        <translation>Tonquil-Website</translation>
    </message>
    <message>
        <source>More Products…</source>
        <translation>Weitere Produkte …</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Umwandeln</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>TQMetadataEditWndCtlr</name>
    <message>
        <source>Metadata</source>
        <translation>Metadaten</translation>
    </message>
    <message>
        <source>Metadata editor</source>
        <translation>Metadaten-Editor</translation>
    </message>
    <message>
        <source>Tag groups</source>
        <translation>Tag-Gruppen</translation>
    </message>
    <message>
        <source>&amp;Metadata</source>
        <translation>&amp;Metadaten</translation>
    </message>
    <message>
        <source>Art&amp;work</source>
        <translation>&amp;Bild</translation>
    </message>
    <message>
        <source>&amp;Lyrics</source>
        <translation>&amp;Liedtext</translation>
    </message>
    <message>
        <source>Being converted: the tags are read-only until the run ends</source>
        <translation>Wird umgewandelt: Die Tags sind bis zum Ende des Laufs schreibgeschützt</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorherige</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächste</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sorry, this kind format CAN NOT support for editing for metadata</source>
        <translation>Dieses Format unterstützt leider KEINE Bearbeitung der Metadaten</translation>
    </message>
</context>
<context>
    <name>TQMusicListModel</name>
    <message>
        <source>%1 (copied)</source>
        <translation>%1 (kopiert)</translation>
    </message>
    <message>
        <source>%1
kept: %2</source>
        <translation>%1
behalten: %2</translation>
    </message>
</context>
<context>
    <name>TQOutputDestinations</name>
    <message>
        <source>Where the outputs go</source>
        <translation>Wohin die Ausgaben gehen</translation>
    </message>
    <message>
        <source>Where the outputs go:</source>
        <translation>Wohin die Ausgaben gehen:</translation>
    </message>
    <message>
        <source>beside each source</source>
        <translation>neben jede Quelle</translation>
    </message>
    <message>
        <source>%1 (the format&apos;s folder)</source>
        <translation>%1 (der Ordner des Formats)</translation>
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
        <translation>Ausgabeordner auswählen</translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation>Ausgabeordner auswählen</translation>
    </message>
    <message>
        <source>Please choose output folder:</source>
        <translation>Bitte wählen Sie den Ausgabeordner:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Organize output files by format</source>
        <translation>Ausgabedateien nach Format ordnen</translation>
    </message>
    <message>
        <source>Open the output folder when done</source>
        <translation>Den Ausgabeordner nach Abschluss öffnen</translation>
    </message>
    <message>
        <source>Keep the folder structure</source>
        <translation>Die Ordnerstruktur beibehalten</translation>
    </message>
    <message>
        <source>Files found in a folder keep their folders below it in the output folder</source>
        <translation>In einem Ordner gefundene Dateien behalten ihre Unterordner im Ausgabeordner</translation>
    </message>
    <message>
        <source>Skip files already converted</source>
        <translation>Bereits umgewandelte Dateien überspringen</translation>
    </message>
    <message>
        <source>Leave out files whose output is newer; convert again those changed since</source>
        <translation>Dateien auslassen, deren Ausgabe neuer ist; seither geänderte erneut umwandeln</translation>
    </message>
    <message>
        <source>Move converted sources to the trash</source>
        <translation>Umgewandelte Quellen in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Each output is checked by decoding it first; a source whose output fails or is shorter stays where it is</source>
        <translation>Jede Ausgabe wird zuerst durch Dekodieren geprüft; eine Quelle, deren Ausgabe fehlschlägt oder kürzer ist, bleibt, wo sie ist</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Dateinamen</translation>
    </message>
    <message>
        <source>Empty: the source&apos;s name. Fields: {title} {artist} {album} {albumartist} {track} {disc} {year} {genre} {filename}, {track:02} pads; text in [ ] only when its fields have values</source>
        <translation>Leer: der Name der Quelle. Felder: {title} {artist} {album} {albumartist} {track} {disc} {year} {genre} {filename}, {track:02} füllt mit Nullen auf; Text in [ ] nur, wenn seine Felder Werte haben</translation>
    </message>
    <message>
        <source>File name preview</source>
        <translation>Vorschau des Dateinamens</translation>
    </message>
    <message>
        <source>File name template error</source>
        <translation>Fehler in der Dateinamenvorlage</translation>
    </message>
    <message>
        <source>&amp;File names:</source>
        <translation>&amp;Dateinamen:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Not a usable template: %1</source>
        <translation>Keine verwendbare Vorlage: %1</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Vorschau: %1</translation>
    </message>
</context>
<context>
    <name>TQPreferenceCtlr</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatisch (%1)</translation>
    </message>
    <message>
        <source>Conversions at once</source>
        <translation>Gleichzeitige Umwandlungen</translation>
    </message>
    <message>
        <source>Library format</source>
        <translation>Mediathek-Format</translation>
    </message>
    <message>
        <source>Library playlist name</source>
        <translation>Name der Mediathek-Wiedergabeliste</translation>
    </message>
    <message>
        <source>&amp;Conversions at once:</source>
        <translation>&amp;Gleichzeitige Umwandlungen:</translation>
    </message>
    <message>
        <source>Library &amp;format:</source>
        <translation>Mediathek-&amp;Format:</translation>
    </message>
    <message>
        <source>Library &amp;playlist name:</source>
        <translation>Name der Mediathek-&amp;Wiedergabeliste:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Write ReplayGain tags</source>
        <translation>ReplayGain-Tags schreiben</translation>
    </message>
    <message>
        <source>Measure loudness while converting and tag each track and album</source>
        <translation>Beim Umwandeln die Lautheit messen und jeden Titel und jedes Album taggen</translation>
    </message>
    <message>
        <source>Copy the audio when it already fits the format</source>
        <translation>Das Audio kopieren, wenn es bereits zum Format passt</translation>
    </message>
    <message>
        <source>Sources already in the format&apos;s codec with the source&apos;s settings are copied, not encoded again</source>
        <translation>Quellen, die bereits im Codec des Formats mit den Einstellungen der Quelle vorliegen, werden kopiert, nicht neu kodiert</translation>
    </message>
    <message>
        <source>Use only characters every device accepts</source>
        <translation>Nur Zeichen verwenden, die jedes Gerät akzeptiert</translation>
    </message>
    <message>
        <source>Output names from tags leave out characters that phones, cars and other systems refuse</source>
        <translation>Ausgabenamen aus Tags lassen Zeichen aus, die Telefone, Autos und andere Systeme ablehnen</translation>
    </message>
    <message>
        <source>Check every output by decoding it</source>
        <translation>Jede Ausgabe durch Dekodieren prüfen</translation>
    </message>
    <message>
        <source>An output that does not decode to its end counts as failed and is removed</source>
        <translation>Eine Ausgabe, die sich nicht bis zum Ende dekodieren lässt, gilt als fehlgeschlagen und wird entfernt</translation>
    </message>
    <message>
        <source>Split long files across cores</source>
        <translation>Lange Dateien auf mehrere Kerne aufteilen</translation>
    </message>
    <message>
        <source>Cuts a file of two minutes or more into parts that are encoded at once on idle cores, then joins them into one output.</source>
        <translation>Schneidet eine Datei ab zwei Minuten Länge in Teile, die gleichzeitig auf freien Kernen kodiert werden, und fügt sie dann zu einer Ausgabe zusammen.</translation>
    </message>
</context>
<context>
    <name>TQRecentSyncsMenu</name>
    <message>
        <source>Recent S&amp;yncs</source>
        <translation>Letzte S&amp;ynchronisierungen</translation>
    </message>
    <message>
        <source>No Recent Syncs</source>
        <translation>Keine letzten Synchronisierungen</translation>
    </message>
</context>
<context>
    <name>TQRunPiece</name>
    <message>
        <source>Conversion Finished</source>
        <translation>Umwandlung abgeschlossen</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Media files (%1)</source>
        <translation>Mediendateien (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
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
        <translation>Dienst-Endpunkt</translation>
    </message>
    <message>
        <source>None: nothing is sent</source>
        <translation>Keiner: Es wird nichts gesendet</translation>
    </message>
    <message>
        <source>Send an anonymous start-up report</source>
        <translation>Einen anonymen Startbericht senden</translation>
    </message>
    <message>
        <source>Service &amp;endpoint:</source>
        <translation>Dienst-&amp;Endpunkt:</translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <translation>Nicht verwendet: %1.</translation>
    </message>
</context>
<context>
    <name>TQSettingsPanel</name>
    <message>
        <source>Sample &amp;rate:</source>
        <translation>&amp;Abtastrate:</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>&amp;Bitrate:</translation>
    </message>
    <message>
        <source>C&amp;hannels:</source>
        <translation>&amp;Kanäle:</translation>
    </message>
    <message>
        <source>Add to &amp;library playlist</source>
        <translation>Zur &amp;Wiedergabeliste der Mediathek hinzufügen</translation>
    </message>
    <message>
        <source>Add the converted files to the library playlist</source>
        <translation>Die umgewandelten Dateien zur Wiedergabeliste der Mediathek hinzufügen</translation>
    </message>
    <message>
        <source>Save as &amp;original</source>
        <translation>Wie das &amp;Original speichern</translation>
    </message>
    <message>
        <source>Keep this format&apos;s outputs beside their source files</source>
        <translation>Die Ausgaben dieses Formats neben ihren Quelldateien ablegen</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Hinzufügen …</translation>
    </message>
    <message>
        <source>Add files or folders</source>
        <translation>Dateien oder Ordner hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation>Die ausgewählten Dateien aus der Liste entfernen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Remove all files from the list</source>
        <translation>Alle Dateien aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Format folder</source>
        <translation>Ordner des Formats</translation>
    </message>
    <message>
        <source>&amp;Format Folder…</source>
        <translation>Ordner des &amp;Formats …</translation>
    </message>
    <message>
        <source>&amp;Choose Folder…</source>
        <translation>Ordner &amp;auswählen …</translation>
    </message>
    <message>
        <source>&amp;Use the Folder Chosen at Start</source>
        <translation>Den beim Start gewählten Ordner &amp;verwenden</translation>
    </message>
    <message>
        <source>Show the output folder</source>
        <translation>Den Ausgabeordner zeigen</translation>
    </message>
    <message>
        <source>&amp;Show Output</source>
        <translation>Ausgabe &amp;zeigen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Save as original is on: this format&apos;s outputs go beside their sources</source>
        <translation>„Wie das Original speichern“ ist an: Die Ausgaben dieses Formats kommen neben ihre Quellen</translation>
    </message>
    <message>
        <source>This format&apos;s outputs go to %1</source>
        <translation>Die Ausgaben dieses Formats kommen nach %1</translation>
    </message>
    <message>
        <source>This format&apos;s outputs go to the folder chosen at Start; choose one of its own</source>
        <translation>Die Ausgaben dieses Formats kommen in den beim Start gewählten Ordner; wählen Sie einen eigenen</translation>
    </message>
    <message>
        <source>Output folder for %1</source>
        <translation>Ausgabeordner für %1</translation>
    </message>
</context>
<context>
    <name>TQSyncSheet</name>
    <message>
        <source>Sync Library</source>
        <translation>Mediathek synchronisieren</translation>
    </message>
    <message>
        <source>Source folders</source>
        <translation>Quellordner</translation>
    </message>
    <message>
        <source>&amp;Add Folder…</source>
        <translation>Ordner &amp;hinzufügen …</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Sources:</source>
        <translation>&amp;Quellen:</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Folder that holds the converted copy</source>
        <translation>Ordner mit der umgewandelten Kopie</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Wählen …</translation>
    </message>
    <message>
        <source>Choose destination</source>
        <translation>Ziel wählen</translation>
    </message>
    <message>
        <source>&amp;Destination:</source>
        <translation>&amp;Ziel:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>Sample &amp;rate:</source>
        <translation>Abtast&amp;rate:</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>&amp;Bitrate:</translation>
    </message>
    <message>
        <source>C&amp;hannels:</source>
        <translation>&amp;Kanäle:</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Dateinamen</translation>
    </message>
    <message>
        <source>Keep the source folders, or a template: {artist}/{album}/{title}</source>
        <translation>Die Quellordner beibehalten oder eine Vorlage: {artist}/{album}/{title}</translation>
    </message>
    <message>
        <source>File &amp;names:</source>
        <translation>Datei&amp;namen:</translation>
    </message>
    <message>
        <source>&amp;Keep every character of the tags</source>
        <translation>&amp;Jedes Zeichen der Tags beibehalten</translation>
    </message>
    <message>
        <source>Names from the template keep characters other systems refuse</source>
        <translation>Namen aus der Vorlage behalten Zeichen, die andere Systeme ablehnen</translation>
    </message>
    <message>
        <source>Outputs of removed sources</source>
        <translation>Ausgaben entfernter Quellen</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Outputs of removed s&amp;ources:</source>
        <translation>Ausgaben entfernter Q&amp;uellen:</translation>
    </message>
    <message>
        <source>Remove them even when over a &amp;quarter</source>
        <translation>Auch entfernen, wenn es mehr als ein &amp;Viertel sind</translation>
    </message>
    <message>
        <source>Otherwise nothing is removed when more than a quarter would go</source>
        <translation>Sonst wird nichts entfernt, wenn mehr als ein Viertel wegfiele</translation>
    </message>
    <message>
        <source>Make outputs changed at the destination a&amp;gain</source>
        <translation>Am Ziel geänderte Ausgaben neu e&amp;rstellen</translation>
    </message>
    <message>
        <source>Otherwise they are left as they are and reported</source>
        <translation>Sonst bleiben sie, wie sie sind, und werden gemeldet</translation>
    </message>
    <message>
        <source>&amp;Write ReplayGain tags</source>
        <translation>ReplayGain-Tags &amp;schreiben</translation>
    </message>
    <message>
        <source>Write ReplayGain track and album tags</source>
        <translation>ReplayGain-Tags für Titel und Album schreiben</translation>
    </message>
    <message>
        <source>Copy a&amp;udio that needs no re-encoding</source>
        <translation>A&amp;udio kopieren, das keine Neukodierung braucht</translation>
    </message>
    <message>
        <source>Copy the audio as it is where the format allows it</source>
        <translation>Das Audio unverändert kopieren, wo das Format es erlaubt</translation>
    </message>
    <message>
        <source>&amp;Verify every output</source>
        <translation>Jede Ausgabe &amp;prüfen</translation>
    </message>
    <message>
        <source>Decode every output to prove it complete</source>
        <translation>Jede Ausgabe dekodieren, um ihre Vollständigkeit zu belegen</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Action and source</source>
        <translation>Aktion und Quelle</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sync progress</source>
        <translation>Fortschritt der Synchronisierung</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>S&amp;ync</source>
        <translation>S&amp;ynchronisieren</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;toppen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>Add Source Folder</source>
        <translation>Quellordner hinzufügen</translation>
    </message>
    <message>
        <source>Choose Destination</source>
        <translation>Ziel wählen</translation>
    </message>
    <message>
        <source>Add at least one source folder.</source>
        <translation>Fügen Sie mindestens einen Quellordner hinzu.</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>Wählen Sie einen Zielordner.</translation>
    </message>
    <message>
        <source>Choose a format.</source>
        <translation>Wählen Sie ein Format.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>The destination %1 and the source %2 overlap.</source>
        <translation>Das Ziel %1 und die Quelle %2 überschneiden sich.</translation>
    </message>
    <message>
        <source>File names: %1</source>
        <translation>Dateinamen: %1</translation>
    </message>
    <message>
        <source>Planning…</source>
        <translation>Planung …</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Synchronisierung …</translation>
    </message>
    <message>
        <source>%1 of %2 files converted</source>
        <translation>%1 von %2 Dateien umgewandelt</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Wird gestoppt …</translation>
    </message>
    <message>
        <source>Preview stopped.</source>
        <translation>Vorschau gestoppt.</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation>Plan: %1</translation>
    </message>
    <message>
        <source>The sync was stopped.</source>
        <translation>Die Synchronisierung wurde gestoppt.</translation>
    </message>
    <message>
        <source>The destination is in step.</source>
        <translation>Das Ziel ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>The sync ended with things to look at.</source>
        <translation>Die Synchronisierung endete mit Punkten, die Sie prüfen sollten.</translation>
    </message>
    <message>
        <source>Sync: %1</source>
        <translation>Synchronisierung: %1</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Umgewandelt</translation>
    </message>
    <message>
        <source>Retagged</source>
        <translation>Neu getaggt</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Verschoben</translation>
    </message>
    <message>
        <source>Made again</source>
        <translation>Neu erstellt</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>Moved to the trash</source>
        <translation>In den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Changed at destination</source>
        <translation>Am Ziel geändert</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Copy lossy sources &amp;in the format&apos;s codec as they are</source>
        <translation>Verlustbehaftete Quellen &amp;im Codec des Formats unverändert kopieren</translation>
    </message>
    <message>
        <source>At or below the format&apos;s bit rate, instead of encoding them again</source>
        <translation>Bis zur Bitrate des Formats, statt sie neu zu kodieren</translation>
    </message>
    <message>
        <source>Largest cover size</source>
        <translation>Größte Covergröße</translation>
    </message>
    <message>
        <source>Fit covers to at &amp;most:</source>
        <translation>Cover einpassen auf &amp;höchstens:</translation>
    </message>
</context>
<context>
    <name>TQTabBar</name>
    <message>
        <source>Formats</source>
        <translation>Formate</translation>
    </message>
</context>
<context>
    <name>TQTabBarView</name>
    <message>
        <source>Format tabs</source>
        <translation>Format-Tabs</translation>
    </message>
    <message>
        <source>Add a format</source>
        <translation>Ein Format hinzufügen</translation>
    </message>
    <message>
        <source>All formats</source>
        <translation>Alle Formate</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>%1 schließen</translation>
    </message>
</context>
<context>
    <name>TQTabCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TQTabStrip</name>
    <message>
        <source>All formats are opened, you can set the paramas in the setting window.</source>
        <translation>Alle Formate sind geöffnet; die Parameter lassen sich im Einstellungsfenster festlegen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Converter to %1</source>
        <translation>Umwandlung in %1</translation>
    </message>
</context>
<context>
    <name>TQTagsTab</name>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Artist:</source>
        <translation>&amp;Interpret:</translation>
    </message>
    <message>
        <source>Album a&amp;rtist:</source>
        <translation>Album-I&amp;nterpret:</translation>
    </message>
    <message>
        <source>&amp;Composer:</source>
        <translation>&amp;Komponist:</translation>
    </message>
    <message>
        <source>Al&amp;bum:</source>
        <translation>Al&amp;bum:</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Jahr:</translation>
    </message>
    <message>
        <source>&amp;Grouping:</source>
        <translation>&amp;Gruppierung:</translation>
    </message>
    <message>
        <source>G&amp;enre:</source>
        <translation>G&amp;enre:</translation>
    </message>
    <message>
        <source>Trac&amp;k number:</source>
        <translation>Titel&amp;nummer:</translation>
    </message>
    <message>
        <source>C&amp;opyright:</source>
        <translation>C&amp;opyright:</translation>
    </message>
    <message>
        <source>P&amp;ublisher:</source>
        <translation>&amp;Verlag:</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Comment&amp;s:</source>
        <translation>Ko&amp;mmentare:</translation>
    </message>
</context>
<context>
    <name>TQWindowActions</name>
    <message>
        <source>Open…</source>
        <translation>Öffnen …</translation>
    </message>
    <message>
        <source>Add &amp;Folder…</source>
        <translation>&amp;Ordner hinzufügen …</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>New Format</source>
        <translation>Neues Format</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>Tab &amp;schließen</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>C&amp;lear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Backspace</source>
        <translation>Ctrl+Shift+Backspace</translation>
    </message>
    <message>
        <source>Edit &amp;Tags…</source>
        <translation>&amp;Tags bearbeiten …</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>File &amp;Info</source>
        <translation>Datei&amp;informationen</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Einstellungen …</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Ctrl+.</source>
        <translation>Ctrl+.</translation>
    </message>
    <message>
        <source>&amp;Next File</source>
        <translation>&amp;Nächste Datei</translation>
    </message>
    <message>
        <source>Alt+Down</source>
        <translation>Alt+Down</translation>
    </message>
    <message>
        <source>&amp;Previous File</source>
        <translation>&amp;Vorherige Datei</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Next &amp;Tab</source>
        <translation>Nächster &amp;Tab</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>Previous T&amp;ab</source>
        <translation>Vorheriger T&amp;ab</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Tab</source>
        <translation>Ctrl+Shift+Tab</translation>
    </message>
    <message>
        <source>Tonquil &amp;Help</source>
        <translation>Tonquil-&amp;Hilfe</translation>
    </message>
    <message>
        <source>Start convert all files</source>
        <translation>Umwandlung aller Dateien starten</translation>
    </message>
    <message>
        <source>Stop convert all files</source>
        <translation>Umwandlung aller Dateien stoppen</translation>
    </message>
    <message>
        <source>Add Format</source>
        <translation>Format hinzufügen</translation>
    </message>
    <message>
        <source>Open another output format in a new tab</source>
        <translation>Ein weiteres Ausgabeformat in einem neuen Tab öffnen</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadaten</translation>
    </message>
    <message>
        <source>Edit the tags of the selected file</source>
        <translation>Die Tags der ausgewählten Datei bearbeiten</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Show or hide the file information</source>
        <translation>Die Dateiinformationen zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>S&amp;ync Library…</source>
        <translation>Mediathek s&amp;ynchronisieren …</translation>
    </message>
</context>
<context>
    <name>TQWorkspace</name>
    <message numerus="yes">
        <source>%1 files, %2 hours, %3 MB in %4 containers</source>
        <translation>
            <numerusform>%1 Datei, %2 Stunden, %3 MB in %4 Containern</numerusform>
            <numerusform>%1 Dateien, %2 Stunden, %3 MB in %4 Containern</numerusform>
        </translation>
    </message>
</context>
</TS>
