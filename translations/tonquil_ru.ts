<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AppGotoCell</name>
    <message>
        <source>View in Appstore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppRecommandWndCtl</name>
    <message>
        <source>More Products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load products!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View in Appstore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View %1 in Appstore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliText</name>
    <message>
        <source>One compact JSON object per line, in argument order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help; after a command, its help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of options: later arguments are paths.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 every path succeeded, 1 any failed, 2 usage error, 128 + N after signal N (130 SIGINT, 143 SIGTERM).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manual has the details: man %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; before the command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Put -- before paths that start with &apos;-&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs at least one path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [OPTIONS] [--] [PATH...]

Commands:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Options (before or after the paths):
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
A folder is searched for media files; each file found gives its own result.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1 COMMAND --help&apos; describes a command and its output.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 %2 %3

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%3&apos;.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert media files to one output format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names, skipping, verification, the trash and JSON lines: man tonquil-cli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the outputs to the library playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output folder (default: the last one used).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One subfolder per format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write each output beside its source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the folder tree below each given folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip sources whose output is up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move verified sources to the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode each long source in one process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note: %1
  %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% %2/%3 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output format, as &apos;formats&apos; lists it (required).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample rate, one of the format&apos;s choices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit rate, one of the format&apos;s choices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels, one of the format&apos;s choices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output names from tags: &quot;{artist}/{title}&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep every character of the tags in names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversions at once, or auto (one per core).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write ReplayGain track and album tags.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy audio that needs no re-encoding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decode every output to prove it complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit covers to PX x PX pixels, as JPEG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy lossy sources in the format&apos;s codec at or below its bit rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the output formats of the catalogue, in order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON keys, in this order: name, description, extension, encoder, sampleRates,
bitRates, channels (the choices, as text), sampleRate, bitRate, channelLayout
(the defaults), addToLibrary (-1 cannot be added to the library, 0 no, 1 yes).
&quot;Use Source&quot; among the choices keeps the source file&apos;s own value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot write the output: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the technical data of media files.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep a converted copy of folders in step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State in DEST/.tonquil-sync.db; actions and safety: man tonquil-cli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trash (default) or keep outputs of removed sources.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove orphans even when over a quarter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make outputs changed at DEST again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the plan and change nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List unchanged sources too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the tags and artwork of audio files.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyListViewCell</name>
    <message>
        <source>Cancel the conversion of this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQAppDelegate</name>
    <message>
        <source>About Tonquil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Tonquil&lt;/b&gt; %1&lt;br&gt;Converts audio and the audio of videos, keeping every tag.&lt;br&gt;Licensed under the GNU GPL version 3 or later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQArtworkTab</name>
    <message>
        <source>&amp;Add…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artwork size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Artwork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not a picture that can be used, or it is too large.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQConvertStates</name>
    <message>
        <source>pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>converting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQCountBadge</name>
    <message>
        <source>%1 item</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 items</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQDesktopNotification</name>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQDraggingImageView</name>
    <message>
        <source>Artwork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop a picture here, or paste one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture, %1 by %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop a picture here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQElidedLabel</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQFileInfoFields</name>
    <message>
        <source>audio file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQFileInfoViewController</name>
    <message>
        <source>File Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoded With</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit Rate Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the source file selected in the file manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Artwork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQFileListPiece</name>
    <message>
        <source>Cancel Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Tags…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQFileListView</name>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag Files Here To Converter To %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQFmtsChooseWndCtlr</name>
    <message>
        <source>New Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to library playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Channels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sample rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQInfoDrawer</name>
    <message>
        <source>File Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQItemStateView</name>
    <message>
        <source>Conversion progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting... %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQLoadingSheet</name>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading media files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Media Files...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQLyricsTab</name>
    <message>
        <source>Lyrics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQMainAppController</name>
    <message>
        <source>Warnning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to close all window without save information?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQMainToolBar</name>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQMenuHandleCltr</name>
    <message>
        <source>New Container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tonquil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate Tonquil…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonquil Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Products…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQMetadataEditWndCtlr</name>
    <message>
        <source>Metadata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metadata editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Metadata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art&amp;work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lyrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Being converted: the tags are read-only until the run ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, this kind format CAN NOT support for editing for metadata</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQMusicListModel</name>
    <message>
        <source>%1 (copied)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
kept: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQOutputDestinations</name>
    <message>
        <source>Where the outputs go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the outputs go:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beside each source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (the format&apos;s folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQOutputFolderChooser</name>
    <message>
        <source>Choose Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose output folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organize output files by format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the output folder when done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the folder structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files found in a folder keep their folders below it in the output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip files already converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave out files whose output is newer; convert again those changed since</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move converted sources to the trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each output is checked by decoding it first; a source whose output fails or is shorter stays where it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty: the source&apos;s name. Fields: {title} {artist} {album} {albumartist} {track} {disc} {year} {genre} {filename}, {track:02} pads; text in [ ] only when its fields have values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name template error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File names:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a usable template: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQPreferenceCtlr</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversions at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library playlist name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Conversions at once:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library &amp;format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library &amp;playlist name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write ReplayGain tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure loudness while converting and tag each track and album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the audio when it already fits the format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sources already in the format&apos;s codec with the source&apos;s settings are copied, not encoded again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use only characters every device accepts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output names from tags leave out characters that phones, cars and other systems refuse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check every output by decoding it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An output that does not decode to its end counts as failed and is removed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQRecentSyncsMenu</name>
    <message>
        <source>Recent S&amp;yncs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Recent Syncs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQRunPiece</name>
    <message>
        <source>Conversion Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonquil</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQServicePreferences</name>
    <message>
        <source>Service endpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None: nothing is sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send an anonymous start-up report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service &amp;endpoint:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQSettingsPanel</name>
    <message>
        <source>Sample &amp;rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hannels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to &amp;library playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the converted files to the library playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as &amp;original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep this format&apos;s outputs beside their source files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add files or folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all files from the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Format Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use the Folder Chosen at Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as original is on: this format&apos;s outputs go beside their sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This format&apos;s outputs go to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This format&apos;s outputs go to the folder chosen at Start; choose one of its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output folder for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQSyncSheet</name>
    <message>
        <source>Sync Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sources:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder that holds the converted copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Destination:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample &amp;rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hannels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the source folders, or a template: {artist}/{album}/{title}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &amp;names:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep every character of the tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names from the template keep characters other systems refuse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs of removed sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs of removed s&amp;ources:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove them even when over a &amp;quarter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otherwise nothing is removed when more than a quarter would go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make outputs changed at the destination a&amp;gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otherwise they are left as they are and reported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Write ReplayGain tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write ReplayGain track and album tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy a&amp;udio that needs no re-encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the audio as it is where the format allows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verify every output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decode every output to prove it complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action and source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Source Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add at least one source folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination %1 and the source %2 overlap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File names: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planning…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 files converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sync was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination is in step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sync ended with things to look at.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retagged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved to the trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed at destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQTabBar</name>
    <message>
        <source>Formats</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQTabBarView</name>
    <message>
        <source>Format tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All formats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQTabCloseButton</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQTabStrip</name>
    <message>
        <source>All formats are opened, you can set the paramas in the setting window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converter to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQTagsTab</name>
    <message>
        <source>&amp;Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Artist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album a&amp;rtist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Composer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Al&amp;bum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grouping:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G&amp;enre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trac&amp;k number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;opyright:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;ublisher:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment&amp;s:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQWindowActions</name>
    <message>
        <source>Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ync Library…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &amp;Tags…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &amp;Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next &amp;Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous T&amp;ab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonquil &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start convert all files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop convert all files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open another output format in a new tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the tags of the selected file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the file information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQWorkspace</name>
    <message numerus="yes">
        <source>%1 files, %2 hours, %3 MB in %4 containers</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
