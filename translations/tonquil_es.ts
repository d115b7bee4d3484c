<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AppGotoCell</name>
    <message>
        <source>View in Appstore</source>
        <translation>Ver en la App Store</translation>
    </message>
</context>
<context>
    <name>AppRecommandWndCtl</name>
    <message>
        <source>More Products</source>
        <translation>Más productos</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Store page</source>
        <translation>Página de la tienda</translation>
    </message>
    <message>
        <source>Loading products</source>
        <translation>Cargando productos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Failed to load products!</source>
        <translation>¡No se pudieron cargar los productos!</translation>
    </message>
    <message>
        <source>View in Appstore</source>
        <translation>Ver en la App Store</translation>
    </message>
    <message>
        <source>View %1 in Appstore</source>
        <translation>Ver %1 en la App Store</translation>
    </message>
</context>
<context>
    <name>CliText</name>
    <message>
        <source>One compact JSON object per line, in argument order.</source>
        <translation>Un objeto JSON compacto por línea, en el orden de los argumentos.</translation>
    </message>
    <message>
        <source>Show this help; after a command, its help.</source>
        <translation>Mostrar esta ayuda; tras un comando, la ayuda de ese comando.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostrar esta ayuda.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostrar la versión.</translation>
    </message>
    <message>
        <source>End of options: later arguments are paths.</source>
        <translation>Fin de las opciones: los argumentos siguientes son rutas.</translation>
    </message>
    <message>
        <source>Exit status: 0 every path succeeded, 1 any failed, 2 usage error, 128 + N after signal N (130 SIGINT, 143 SIGTERM).</source>
        <translation>Estado de salida: 0 todas las rutas correctas, 1 alguna falló, 2 error de uso, 128 + N tras la señal N (130 SIGINT, 143 SIGTERM).</translation>
    </message>
    <message>
        <source>The manual has the details: man %1
</source>
        <translation>Los detalles están en el manual: man %1
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se indicó ningún comando</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; before the command</source>
        <translation>opción desconocida «%1» antes del comando</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconocido «%1»</translation>
    </message>
    <message>
        <source> Put -- before paths that start with &apos;-&apos;.</source>
        <translation> Ponga -- antes de las rutas que empiezan por «-».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no paths</source>
        <translation>«%1» no admite rutas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs at least one path</source>
        <translation>«%1» necesita al menos una ruta</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [OPTIONS] [--] [PATH...]

Commands:
</source>
        <translation>Uso: %1 COMANDO [OPCIONES] [--] [RUTA...]

Comandos:
</translation>
    </message>
    <message>
        <source>
Options (before or after the paths):
</source>
        <translation>
Opciones (antes o después de las rutas):
</translation>
    </message>
    <message>
        <source>
A folder is searched for media files; each file found gives its own result.
</source>
        <translation>
En una carpeta se buscan archivos multimedia; cada archivo encontrado da su propio resultado.
</translation>
    </message>
    <message>
        <source>&apos;%1 COMMAND --help&apos; describes a command and its output.
</source>
        <translation>«%1 COMANDO --help» describe un comando y su salida.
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
Opciones:
</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%3&apos;.
</source>
        <translation>%1: %2
Pruebe «%3».
</translation>
    </message>
    <message>
        <source>Convert media files to one output format.</source>
        <translation>Convertir archivos multimedia a un formato de salida.</translation>
    </message>
    <message>
        <source>Names, skipping, verification, the trash and JSON lines: man tonquil-cli</source>
        <translation>Nombres, omisiones, verificación, papelera y líneas JSON: man tonquil-cli</translation>
    </message>
    <message>
        <source>Add the outputs to the library playlist.</source>
        <translation>Añadir las salidas a la lista de reproducción de la biblioteca.</translation>
    </message>
    <message>
        <source>Output folder (default: the last one used).</source>
        <translation>Carpeta de salida (predeterminada: la última usada).</translation>
    </message>
    <message>
        <source>One subfolder per format.</source>
        <translation>Una subcarpeta por formato.</translation>
    </message>
    <message>
        <source>Write each output beside its source.</source>
        <translation>Escribir cada salida junto a su origen.</translation>
    </message>
    <message>
        <source>Keep the folder tree below each given folder.</source>
        <translation>Conservar el árbol de carpetas bajo cada carpeta indicada.</translation>
    </message>
    <message>
        <source>Skip sources whose output is up to date.</source>
        <translation>Omitir los orígenes cuya salida está al día.</translation>
    </message>
    <message>
        <source>Move verified sources to the trash.</source>
        <translation>Mover a la papelera los orígenes verificados.</translation>
    </message>
    <message>
        <source>Encode each long source in one process.</source>
        <translation>Codificar cada fuente larga en un solo proceso.</translation>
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
        <translation>%1 % %2/%3 archivos</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, quedan %1</translation>
    </message>
    <message>
        <source>Output format, as &apos;formats&apos; lists it (required).</source>
        <translation>Formato de salida, tal como lo lista «formats» (obligatorio).</translation>
    </message>
    <message>
        <source>Sample rate, one of the format&apos;s choices.</source>
        <translation>Frecuencia de muestreo, una de las opciones del formato.</translation>
    </message>
    <message>
        <source>Bit rate, one of the format&apos;s choices.</source>
        <translation>Tasa de bits, una de las opciones del formato.</translation>
    </message>
    <message>
        <source>Channels, one of the format&apos;s choices.</source>
        <translation>Canales, una de las opciones del formato.</translation>
    </message>
    <message>
        <source>Output names from tags: &quot;{artist}/{title}&quot;.</source>
        <translation>Nombres de salida a partir de las etiquetas: &quot;{artist}/{title}&quot;.</translation>
    </message>
    <message>
        <source>Keep every character of the tags in names.</source>
        <translation>Conservar en los nombres todos los caracteres de las etiquetas.</translation>
    </message>
    <message>
        <source>Conversions at once, or auto (one per core).</source>
        <translation>Conversiones simultáneas, o auto (una por núcleo).</translation>
    </message>
    <message>
        <source>Write ReplayGain track and album tags.</source>
        <translation>Escribir etiquetas ReplayGain de pista y de álbum.</translation>
    </message>
    <message>
        <source>Copy audio that needs no re-encoding.</source>
        <translation>Copiar el audio que no necesita recodificarse.</translation>
    </message>
    <message>
        <source>Decode every output to prove it complete.</source>
        <translation>Decodificar cada salida para comprobar que está completa.</translation>
    </message>
    <message>
        <source>Fit covers to PX x PX pixels, as JPEG.</source>
        <translation>Ajustar las portadas a PX x PX píxeles, en JPEG.</translation>
    </message>
    <message>
        <source>Copy lossy sources in the format&apos;s codec at or below its bit rate.</source>
        <translation>Copiar los orígenes con pérdida que usan el códec del formato a su tasa de bits o menos.</translation>
    </message>
    <message>
        <source>List the output formats of the catalogue, in order.</source>
        <translation>Listar en orden los formatos de salida del catálogo.</translation>
    </message>
    <message>
        <source>JSON keys, in this order: name, description, extension, encoder, sampleRates,
bitRates, channels (the choices, as text), sampleRate, bitRate, channelLayout
(the defaults), addToLibrary (-1 cannot be added to the library, 0 no, 1 yes).
&quot;Use Source&quot; among the choices keeps the source file&apos;s own value.</source>
        <translation>Claves JSON, en este orden: name, description, extension, encoder, sampleRates,
bitRates, channels (las opciones, como texto), sampleRate, bitRate, channelLayout
(los valores predeterminados), addToLibrary (-1 no se puede añadir a la biblioteca,
0 no, 1 sí).
&quot;Use Source&quot; entre las opciones conserva el valor propio del archivo de origen.</translation>
    </message>
    <message>
        <source>%1: cannot write the output: %2
</source>
        <translation>%1: no se puede escribir la salida: %2
</translation>
    </message>
    <message>
        <source>Show the technical data of media files.</source>
        <translation>Mostrar los datos técnicos de archivos multimedia.</translation>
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
        <translation>En una carpeta se buscan archivos multimedia; cada archivo encontrado da su
propio resultado.
Claves JSON: path, ok (true), duration (segundos), audioBitrate (bits por segundo),
audioSamplerate (Hz), audioChannels, codec (como lo llama FFmpeg), mediaType
(1 archivo de audio, cualquier otro valor archivo de vídeo), fileSize (bytes),
lastModified (ISO 8601 con el desfase local, p. ej. &quot;2026-03-05T21:05:00+01:00&quot;).
Una ruta que no se puede analizar da {&quot;path&quot;, &quot;ok&quot;: false, &quot;error&quot;}; lo mismo
una carpeta sin archivos multimedia.
Los nombres de archivo que no son UTF-8 válido no se pueden abrir; su ruta
muestra U+FFFD.</translation>
    </message>
    <message>
        <source>Keep a converted copy of folders in step.</source>
        <translation>Mantener al día una copia convertida de carpetas.</translation>
    </message>
    <message>
        <source>State in DEST/.tonquil-sync.db; actions and safety: man tonquil-cli</source>
        <translation>Estado en DEST/.tonquil-sync.db; acciones y seguridad: man tonquil-cli</translation>
    </message>
    <message>
        <source>trash (default) or keep outputs of removed sources.</source>
        <translation>Salidas de orígenes eliminados: trash (a la papelera, predeterminado) o keep (conservarlas).</translation>
    </message>
    <message>
        <source>Remove orphans even when over a quarter.</source>
        <translation>Eliminar las salidas huérfanas aunque superen una cuarta parte.</translation>
    </message>
    <message>
        <source>Make outputs changed at DEST again.</source>
        <translation>Volver a crear las salidas modificadas en DEST.</translation>
    </message>
    <message>
        <source>Print the plan and change nothing.</source>
        <translation>Mostrar el plan sin cambiar nada.</translation>
    </message>
    <message>
        <source>List unchanged sources too.</source>
        <translation>Listar también los orígenes sin cambios.</translation>
    </message>
    <message>
        <source>Plan: </source>
        <translation>Plan: </translation>
    </message>
    <message>
        <source>Sync: </source>
        <translation>Sincronización: </translation>
    </message>
    <message>
        <source>Show the tags and artwork of audio files.</source>
        <translation>Mostrar las etiquetas y las imágenes de archivos de audio.</translation>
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
        <translation>En una carpeta se buscan archivos multimedia; cada archivo encontrado da su
propio resultado.
Claves JSON: path, ok (true), fileType (0 MP3, 1 MP4, 2 FLAC, 3 Ogg Vorbis,
4 no admite etiquetas, 5 Opus, 6 APE, 7 WavPack, 8 ASF, 9 WAV, 10 AIFF),
tagVersion, title, artist, albumArtist, album, composer, genre, date, track,
copyright, publisher, comment, lyric (texto, varios valores unidos con &quot;; &quot;;
null si no existe), writable (si se pueden guardar los cambios en las etiquetas),
readOnly (los nombres anteriores cuyo valor leyó FFmpeg donde TagLib no leyó
ninguno; se muestran, nunca se escriben), artwork {count: número de imágenes,
mime y bytes de la última imagen, la portada; null y 0 si no hay ninguna}.
Una ruta que no se puede procesar da {&quot;path&quot;, &quot;ok&quot;: false, &quot;error&quot;}.</translation>
    </message>
</context>
<context>
    <name>MyListViewCell</name>
    <message>
        <source>Cancel the conversion of this file</source>
        <translation>Cancelar la conversión de este archivo</translation>
    </message>
    <message>
        <source>Edit the tags</source>
        <translation>Editar las etiquetas</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
</context>
<context>
    <name>TQAppDelegate</name>
    <message>
        <source>About Tonquil</source>
        <translation>Acerca de Tonquil</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tonquil&lt;/b&gt; %1&lt;br&gt;Converts audio and the audio of videos, keeping every tag.&lt;br&gt;Licensed under the GNU GPL version 3 or later.</source>
        <translation>&lt;b&gt;Tonquil&lt;/b&gt; %1&lt;br&gt;Convierte audio y el audio de vídeos, conservando todas las etiquetas.&lt;br&gt;Con licencia GNU GPL versión 3 o posterior.</translation>
    </message>
</context>
<context>
    <name>TQArtworkTab</name>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Añadir…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Artwork size</source>
        <translation>Tamaño de la imagen</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>Choose Artwork</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>This file is not a picture that can be used, or it is too large.</source>
        <translation>Este archivo no es una imagen utilizable o es demasiado grande.</translation>
    </message>
</context>
<context>
    <name>TQConvertStates</name>
    <message>
        <source>pending</source>
        <translation>pendiente</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>convirtiendo</translation>
    </message>
    <message>
        <source>sending</source>
        <translation>enviando</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>finish</source>
        <translation>terminado</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>omitido</translation>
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
            <numerusform>%1 elementos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQDesktopNotification</name>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>Conversión terminada</translation>
    </message>
</context>
<context>
    <name>TQDraggingImageView</name>
    <message>
        <source>Artwork</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>Drop a picture here, or paste one</source>
        <translation>Suelte una imagen aquí o péguela</translation>
    </message>
    <message>
        <source>Picture, %1 by %2 pixels</source>
        <translation>Imagen, %1 por %2 píxeles</translation>
    </message>
    <message>
        <source>Drop a picture here</source>
        <translation>Suelte una imagen aquí</translation>
    </message>
</context>
<context>
    <name>TQElidedLabel</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>TQFileInfoFields</name>
    <message>
        <source>audio file</source>
        <translation>archivo de audio</translation>
    </message>
    <message>
        <source>video file</source>
        <translation>archivo de vídeo</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canales</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQFileInfoViewController</name>
    <message>
        <source>File Info</source>
        <translation>Información del archivo</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>Tag Format</source>
        <translation>Formato de etiquetas</translation>
    </message>
    <message>
        <source>Tag Version</source>
        <translation>Versión de etiquetas</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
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
        <translation>Codificado con</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Número de canales</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>Bit Rate Mode</source>
        <translation>Modo de tasa de bits</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dónde</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Show the source file selected in the file manager</source>
        <translation>Mostrar el archivo de origen seleccionado en el gestor de archivos</translation>
    </message>
    <message>
        <source>No Artwork</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation>Imagen</translation>
    </message>
</context>
<context>
    <name>TQFileListPiece</name>
    <message>
        <source>Cancel Conversion</source>
        <translation>Cancelar conversión</translation>
    </message>
    <message>
        <source>Edit Tags…</source>
        <translation>Editar etiquetas…</translation>
    </message>
    <message>
        <source>File Info</source>
        <translation>Información del archivo</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar la lista</translation>
    </message>
</context>
<context>
    <name>TQFileListView</name>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Drag Files Here To Converter To %1</source>
        <translation>Arrastre archivos aquí para convertirlos a %1</translation>
    </message>
</context>
<context>
    <name>TQFmtsChooseWndCtlr</name>
    <message>
        <source>New Format</source>
        <translation>Nuevo formato</translation>
    </message>
    <message>
        <source>New format</source>
        <translation>Nuevo formato</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Format description</source>
        <translation>Descripción del formato</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Add to library playlist</source>
        <translation>Añadir a la lista de reproducción de la biblioteca</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>Tasa de &amp;bits:</translation>
    </message>
    <message>
        <source>&amp;Channels:</source>
        <translation>&amp;Canales:</translation>
    </message>
    <message>
        <source>&amp;Sample rate:</source>
        <translation>Frecuencia de &amp;muestreo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TQInfoDrawer</name>
    <message>
        <source>File Info</source>
        <translation>Información del archivo</translation>
    </message>
</context>
<context>
    <name>TQItemStateView</name>
    <message>
        <source>Conversion progress</source>
        <translation>Progreso de la conversión</translation>
    </message>
    <message>
        <source>Playing position</source>
        <translation>Posición de reproducción</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Convirtiendo...</translation>
    </message>
    <message>
        <source>Converting... %1%</source>
        <translation>Convirtiendo... %1 %</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Reproduciendo %1</translation>
    </message>
</context>
<context>
    <name>TQLoadingSheet</name>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Loading media files</source>
        <translation>Cargando archivos multimedia</translation>
    </message>
    <message>
        <source>Loading progress</source>
        <translation>Progreso de la carga</translation>
    </message>
    <message>
        <source>Cancel loading</source>
        <translation>Cancelar la carga</translation>
    </message>
    <message>
        <source>Loading Media Files...</source>
        <translation>Cargando archivos multimedia...</translation>
    </message>
</context>
<context>
    <name>TQLyricsTab</name>
    <message>
        <source>Lyrics</source>
        <translation>Letra</translation>
    </message>
</context>
<context>
    <name>TQMainAppController</name>
    <message>
        <source>Warnning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Do you want to close all window without save information?</source>
        <translation>¿Quiere cerrar todas las ventanas sin guardar la información?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TQMainToolBar</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
</context>
<context>
    <name>TQMenuHandleCltr</name>
    <message>
        <source>New Container</source>
        <translation>Nuevo contenedor</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;About Tonquil</source>
        <translation>&amp;Acerca de Tonquil</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Enviar comentarios…</translation>
    </message>
    <message>
        <source>Rate Tonquil…</source>
        <translation>Valorar Tonquil…</translation>
    </message>
    <message>
        <source>Tonquil Website</source>
        <translation>Sitio web de Tonquil</translation>
    </message>
    <message>
        <source>More Products…</source>
        <translation>Más productos…</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Convertir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>TQMetadataEditWndCtlr</name>
    <message>
        <source>Metadata</source>
        <translation>Metadatos</translation>
    </message>
    <message>
        <source>Metadata editor</source>
        <translation>Editor de metadatos</translation>
    </message>
    <message>
        <source>Tag groups</source>
        <translation>Grupos de etiquetas</translation>
    </message>
    <message>
        <source>&amp;Metadata</source>
        <translation>&amp;Metadatos</translation>
    </message>
    <message>
        <source>Art&amp;work</source>
        <translation>&amp;Imagen</translation>
    </message>
    <message>
        <source>&amp;Lyrics</source>
        <translation>&amp;Letra</translation>
    </message>
    <message>
        <source>Being converted: the tags are read-only until the run ends</source>
        <translation>En conversión: las etiquetas son de solo lectura hasta que termine el proceso</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sorry, this kind format CAN NOT support for editing for metadata</source>
        <translation>Lo sentimos, este formato NO admite la edición de metadatos</translation>
    </message>
</context>
<context>
    <name>TQMusicListModel</name>
    <message>
        <source>%1 (copied)</source>
        <translation>%1 (copiado)</translation>
    </message>
    <message>
        <source>%1
kept: %2</source>
        <translation>%1
conservado: %2</translation>
    </message>
</context>
<context>
    <name>TQOutputDestinations</name>
    <message>
        <source>Where the outputs go</source>
        <translation>Destino de las salidas</translation>
    </message>
    <message>
        <source>Where the outputs go:</source>
        <translation>Destino de las salidas:</translation>
    </message>
    <message>
        <source>beside each source</source>
        <translation>junto a cada origen</translation>
    </message>
    <message>
        <source>%1 (the format&apos;s folder)</source>
        <translation>%1 (la carpeta del formato)</translation>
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
        <translation>Elegir carpeta de salida</translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation>Elegir la carpeta de salida</translation>
    </message>
    <message>
        <source>Please choose output folder:</source>
        <translation>Elija la carpeta de salida:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Organize output files by format</source>
        <translation>Organizar los archivos de salida por formato</translation>
    </message>
    <message>
        <source>Open the output folder when done</source>
        <translation>Abrir la carpeta de salida al terminar</translation>
    </message>
    <message>
        <source>Keep the folder structure</source>
        <translation>Conservar la estructura de carpetas</translation>
    </message>
    <message>
        <source>Files found in a folder keep their folders below it in the output folder</source>
        <translation>Los archivos encontrados en una carpeta conservan sus subcarpetas en la carpeta de salida</translation>
    </message>
    <message>
        <source>Skip files already converted</source>
        <translation>Omitir los archivos ya convertidos</translation>
    </message>
    <message>
        <source>Leave out files whose output is newer; convert again those changed since</source>
        <translation>Omitir los archivos cuya salida es más reciente; volver a convertir los modificados desde entonces</translation>
    </message>
    <message>
        <source>Move converted sources to the trash</source>
        <translation>Mover a la papelera los orígenes convertidos</translation>
    </message>
    <message>
        <source>Each output is checked by decoding it first; a source whose output fails or is shorter stays where it is</source>
        <translation>Cada salida se comprueba antes decodificándola; un origen cuya salida falla o es más corta se queda donde está</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Nombres de archivo</translation>
    </message>
    <message>
        <source>Empty: the source&apos;s name. Fields: {title} {artist} {album} {albumartist} {track} {disc} {year} {genre} {filename}, {track:02} pads; text in [ ] only when its fields have values</source>
        <translation>Vacío: el nombre del origen. Campos: {title} {artist} {album} {albumartist} {track} {disc} {year} {genre} {filename}; {track:02} rellena con ceros; el texto entre [ ] solo aparece si sus campos tienen valor</translation>
    </message>
    <message>
        <source>File name preview</source>
        <translation>Vista previa del nombre de archivo</translation>
    </message>
    <message>
        <source>File name template error</source>
        <translation>Error en la plantilla de nombres de archivo</translation>
    </message>
    <message>
        <source>&amp;File names:</source>
        <translation>&amp;Nombres de archivo:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Not a usable template: %1</source>
        <translation>Plantilla no utilizable: %1</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Vista previa: %1</translation>
    </message>
</context>
<context>
    <name>TQPreferenceCtlr</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automático (%1)</translation>
    </message>
    <message>
        <source>Conversions at once</source>
        <translation>Conversiones simultáneas</translation>
    </message>
    <message>
        <source>Library format</source>
        <translation>Formato de la biblioteca</translation>
    </message>
    <message>
        <source>Library playlist name</source>
        <translation>Nombre de la lista de reproducción de la biblioteca</translation>
    </message>
    <message>
        <source>&amp;Conversions at once:</source>
        <translation>&amp;Conversiones simultáneas:</translation>
    </message>
    <message>
        <source>Library &amp;format:</source>
        <translation>&amp;Formato de la biblioteca:</translation>
    </message>
    <message>
        <source>Library &amp;playlist name:</source>
        <translation>Nombre de la &amp;lista de reproducción:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Write ReplayGain tags</source>
        <translation>Escribir etiquetas ReplayGain</translation>
    </message>
    <message>
        <source>Measure loudness while converting and tag each track and album</source>
        <translation>Medir la sonoridad durante la conversión y etiquetar cada pista y cada álbum</translation>
    </message>
    <message>
        <source>Copy the audio when it already fits the format</source>
        <translation>Copiar el audio cuando ya se ajusta al formato</translation>
    </message>
    <message>
        <source>Sources already in the format&apos;s codec with the source&apos;s settings are copied, not encoded again</source>
        <translation>Los orígenes que ya están en el códec del formato con los ajustes del origen se copian sin volver a codificarse</translation>
    </message>
    <message>
        <source>Use only characters every device accepts</source>
        <translation>Usar solo caracteres que acepta cualquier dispositivo</translation>
    </message>
    <message>
        <source>Output names from tags leave out characters that phones, cars and other systems refuse</source>
        <translation>Los nombres de salida a partir de etiquetas omiten los caracteres que rechazan teléfonos, coches y otros sistemas</translation>
    </message>
    <message>
        <source>Check every output by decoding it</source>
        <translation>Comprobar cada salida decodificándola</translation>
    </message>
    <message>
        <source>An output that does not decode to its end counts as failed and is removed</source>
        <translation>Una salida que no se decodifica hasta el final cuenta como fallida y se elimina</translation>
    </message>
    <message>
        <source>Split long files across cores</source>
        <translation>Dividir los archivos largos entre varios núcleos</translation>
    </message>
    <message>
        <source>Cuts a file of two minutes or more into parts that are encoded at once on idle cores, then joins them into one output.</source>
        <translation>Corta un archivo de dos minutos o más en partes que se codifican a la vez en núcleos libres y luego las une en una sola salida.</translation>
    </message>
</context>
<context>
    <name>TQRecentSyncsMenu</name>
    <message>
        <source>Recent S&amp;yncs</source>
        <translation>Sincronizaciones &amp;recientes</translation>
    </message>
    <message>
        <source>No Recent Syncs</source>
        <translation>No hay sincronizaciones recientes</translation>
    </message>
</context>
<context>
    <name>TQRunPiece</name>
    <message>
        <source>Conversion Finished</source>
        <translation>Conversión terminada</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Media files (%1)</source>
        <translation>Archivos multimedia (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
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
        <translation>Punto de acceso del servicio</translation>
    </message>
    <message>
        <source>None: nothing is sent</source>
        <translation>Ninguno: no se envía nada</translation>
    </message>
    <message>
        <source>Send an anonymous start-up report</source>
        <translation>Enviar un informe de inicio anónimo</translation>
    </message>
    <message>
        <source>Service &amp;endpoint:</source>
        <translation>&amp;Punto de acceso del servicio:</translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <translation>No se usa: %1.</translation>
    </message>
</context>
<context>
    <name>TQSettingsPanel</name>
    <message>
        <source>Sample &amp;rate:</source>
        <translation>Frecuencia de &amp;muestreo:</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>Tasa de &amp;bits:</translation>
    </message>
    <message>
        <source>C&amp;hannels:</source>
        <translation>&amp;Canales:</translation>
    </message>
    <message>
        <source>Add to &amp;library playlist</source>
        <translation>Añadir a la &amp;lista de reproducción de la biblioteca</translation>
    </message>
    <message>
        <source>Add the converted files to the library playlist</source>
        <translation>Añadir los archivos convertidos a la lista de reproducción de la biblioteca</translation>
    </message>
    <message>
        <source>Save as &amp;original</source>
        <translation>Guardar como el &amp;original</translation>
    </message>
    <message>
        <source>Keep this format&apos;s outputs beside their source files</source>
        <translation>Dejar las salidas de este formato junto a sus archivos de origen</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Añadir…</translation>
    </message>
    <message>
        <source>Add files or folders</source>
        <translation>Añadir archivos o carpetas</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation>Quitar de la lista los archivos seleccionados</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>Remove all files from the list</source>
        <translation>Quitar todos los archivos de la lista</translation>
    </message>
    <message>
        <source>Format folder</source>
        <translation>Carpeta del formato</translation>
    </message>
    <message>
        <source>&amp;Format Folder…</source>
        <translation>Carpeta del &amp;formato…</translation>
    </message>
    <message>
        <source>&amp;Choose Folder…</source>
        <translation>Ele&amp;gir carpeta…</translation>
    </message>
    <message>
        <source>&amp;Use the Folder Chosen at Start</source>
        <translation>&amp;Usar la carpeta elegida al inicio</translation>
    </message>
    <message>
        <source>Show the output folder</source>
        <translation>Mostrar la carpeta de salida</translation>
    </message>
    <message>
        <source>&amp;Show Output</source>
        <translation>Mostrar &amp;salida</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Save as original is on: this format&apos;s outputs go beside their sources</source>
        <translation>«Guardar como el original» está activado: las salidas de este formato van junto a sus orígenes</translation>
    </message>
    <message>
        <source>This format&apos;s outputs go to %1</source>
        <translation>Las salidas de este formato van a %1</translation>
    </message>
    <message>
        <source>This format&apos;s outputs go to the folder chosen at Start; choose one of its own</source>
        <translation>Las salidas de este formato van a la carpeta elegida al inicio; elija una propia</translation>
    </message>
    <message>
        <source>Output folder for %1</source>
        <translation>Carpeta de salida para %1</translation>
    </message>
</context>
<context>
    <name>TQSyncSheet</name>
    <message>
        <source>Sync Library</source>
        <translation>Sincronizar biblioteca</translation>
    </message>
    <message>
        <source>Source folders</source>
        <translation>Carpetas de origen</translation>
    </message>
    <message>
        <source>&amp;Add Folder…</source>
        <translation>&amp;Añadir carpeta…</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Sources:</source>
        <translation>&amp;Orígenes:</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Folder that holds the converted copy</source>
        <translation>Carpeta que contiene la copia convertida</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>Ele&amp;gir…</translation>
    </message>
    <message>
        <source>Choose destination</source>
        <translation>Elegir el destino</translation>
    </message>
    <message>
        <source>&amp;Destination:</source>
        <translation>&amp;Destino:</translation>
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
        <translation>Frecuencia de &amp;muestreo:</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>Tasa de &amp;bits:</translation>
    </message>
    <message>
        <source>C&amp;hannels:</source>
        <translation>&amp;Canales:</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Nombres de archivo</translation>
    </message>
    <message>
        <source>Keep the source folders, or a template: {artist}/{album}/{title}</source>
        <translation>Conservar las carpetas de origen, o una plantilla: {artist}/{album}/{title}</translation>
    </message>
    <message>
        <source>File &amp;names:</source>
        <translation>&amp;Nombres de archivo:</translation>
    </message>
    <message>
        <source>&amp;Keep every character of the tags</source>
        <translation>Conservar &amp;todos los caracteres de las etiquetas</translation>
    </message>
    <message>
        <source>Names from the template keep characters other systems refuse</source>
        <translation>Los nombres de la plantilla conservan caracteres que otros sistemas rechazan</translation>
    </message>
    <message>
        <source>Outputs of removed sources</source>
        <translation>Salidas de orígenes eliminados</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Outputs of removed s&amp;ources:</source>
        <translation>Salidas de orígenes e&amp;liminados:</translation>
    </message>
    <message>
        <source>Remove them even when over a &amp;quarter</source>
        <translation>Eliminarlas aunque superen una c&amp;uarta parte</translation>
    </message>
    <message>
        <source>Otherwise nothing is removed when more than a quarter would go</source>
        <translation>Si no, no se elimina nada cuando se eliminaría más de una cuarta parte</translation>
    </message>
    <message>
        <source>Make outputs changed at the destination a&amp;gain</source>
        <translation>Re&amp;hacer las salidas modificadas en el destino</translation>
    </message>
    <message>
        <source>Otherwise they are left as they are and reported</source>
        <translation>Si no, se dejan como están y se informa de ellas</translation>
    </message>
    <message>
        <source>&amp;Write ReplayGain tags</source>
        <translation>E&amp;scribir etiquetas ReplayGain</translation>
    </message>
    <message>
        <source>Write ReplayGain track and album tags</source>
        <translation>Escribir etiquetas ReplayGain de pista y de álbum</translation>
    </message>
    <message>
        <source>Copy a&amp;udio that needs no re-encoding</source>
        <translation>Co&amp;piar el audio que no necesita recodificarse</translation>
    </message>
    <message>
        <source>Copy the audio as it is where the format allows it</source>
        <translation>Copiar el audio tal cual donde el formato lo permita</translation>
    </message>
    <message>
        <source>&amp;Verify every output</source>
        <translation>Ver&amp;ificar cada salida</translation>
    </message>
    <message>
        <source>Decode every output to prove it complete</source>
        <translation>Decodificar cada salida para comprobar que está completa</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Action and source</source>
        <translation>Acción y origen</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Sync progress</source>
        <translation>Progreso de la sincronización</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>S&amp;ync</source>
        <translation>Sincroni&amp;zar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Detene&amp;r</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Add Source Folder</source>
        <translation>Añadir carpeta de origen</translation>
    </message>
    <message>
        <source>Choose Destination</source>
        <translation>Elegir destino</translation>
    </message>
    <message>
        <source>Add at least one source folder.</source>
        <translation>Añada al menos una carpeta de origen.</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>Elija una carpeta de destino.</translation>
    </message>
    <message>
        <source>Choose a format.</source>
        <translation>Elija un formato.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <source>The destination %1 and the source %2 overlap.</source>
        <translation>El destino %1 y el origen %2 se solapan.</translation>
    </message>
    <message>
        <source>File names: %1</source>
        <translation>Nombres de archivo: %1</translation>
    </message>
    <message>
        <source>Planning…</source>
        <translation>Planificando…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizando…</translation>
    </message>
    <message>
        <source>%1 of %2 files converted</source>
        <translation>%1 de %2 archivos convertidos</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Deteniendo…</translation>
    </message>
    <message>
        <source>Preview stopped.</source>
        <translation>Vista previa detenida.</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation>Plan: %1</translation>
    </message>
    <message>
        <source>The sync was stopped.</source>
        <translation>Se detuvo la sincronización.</translation>
    </message>
    <message>
        <source>The destination is in step.</source>
        <translation>El destino está al día.</translation>
    </message>
    <message>
        <source>The sync ended with things to look at.</source>
        <translation>La sincronización terminó con aspectos que conviene revisar.</translation>
    </message>
    <message>
        <source>Sync: %1</source>
        <translation>Sincronización: %1</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Convertido</translation>
    </message>
    <message>
        <source>Retagged</source>
        <translation>Reetiquetado</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Movido</translation>
    </message>
    <message>
        <source>Made again</source>
        <translation>Rehecho</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>Moved to the trash</source>
        <translation>Movido a la papelera</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Conservado</translation>
    </message>
    <message>
        <source>Changed at destination</source>
        <translation>Modificado en el destino</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>Copy lossy sources &amp;in the format&apos;s codec as they are</source>
        <translation>Copiar tal cual las fuentes con pérdida que ya están en el códec del formato </translation>
    </message>
    <message>
        <source>At or below the format&apos;s bit rate, instead of encoding them again</source>
        <translation>Con la tasa de bits del formato o menos, en lugar de codificarlas de nuevo</translation>
    </message>
    <message>
        <source>Largest cover size</source>
        <translation>Tamaño máximo de la portada</translation>
    </message>
    <message>
        <source>Fit covers to at &amp;most:</source>
        <translation>Ajustar las portadas a un &amp;máximo de:</translation>
    </message>
</context>
<context>
    <name>TQTabBar</name>
    <message>
        <source>Formats</source>
        <translation>Formatos</translation>
    </message>
</context>
<context>
    <name>TQTabBarView</name>
    <message>
        <source>Format tabs</source>
        <translation>Pestañas de formato</translation>
    </message>
    <message>
        <source>Add a format</source>
        <translation>Añadir un formato</translation>
    </message>
    <message>
        <source>All formats</source>
        <translation>Todos los formatos</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>Cerrar %1</translation>
    </message>
</context>
<context>
    <name>TQTabCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TQTabStrip</name>
    <message>
        <source>All formats are opened, you can set the paramas in the setting window.</source>
        <translation>Todos los formatos están abiertos; puede ajustar los parámetros en la ventana de ajustes.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Converter to %1</source>
        <translation>Convertir a %1</translation>
    </message>
</context>
<context>
    <name>TQTagsTab</name>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Artist:</source>
        <translation>&amp;Artista:</translation>
    </message>
    <message>
        <source>Album a&amp;rtist:</source>
        <translation>A&amp;rtista del álbum:</translation>
    </message>
    <message>
        <source>&amp;Composer:</source>
        <translation>&amp;Compositor:</translation>
    </message>
    <message>
        <source>Al&amp;bum:</source>
        <translation>Ál&amp;bum:</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>A&amp;ño:</translation>
    </message>
    <message>
        <source>&amp;Grouping:</source>
        <translation>A&amp;grupación:</translation>
    </message>
    <message>
        <source>G&amp;enre:</source>
        <translation>G&amp;énero:</translation>
    </message>
    <message>
        <source>Trac&amp;k number:</source>
        <translation>&amp;Número de pista:</translation>
    </message>
    <message>
        <source>C&amp;opyright:</source>
        <translation>C&amp;opyright:</translation>
    </message>
    <message>
        <source>P&amp;ublisher:</source>
        <translation>&amp;Editorial:</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Comment&amp;s:</source>
        <translation>Comentario&amp;s:</translation>
    </message>
</context>
<context>
    <name>TQWindowActions</name>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Add &amp;Folder…</source>
        <translation>Añadir &amp;carpeta…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>S&amp;ync Library…</source>
        <translation>&amp;Sincronizar biblioteca…</translation>
    </message>
    <message>
        <source>New Format</source>
        <translation>Nuevo formato</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>Ce&amp;rrar pestaña</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>C&amp;lear List</source>
        <translation>&amp;Vaciar la lista</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Backspace</source>
        <translation>Ctrl+Shift+Backspace</translation>
    </message>
    <message>
        <source>Edit &amp;Tags…</source>
        <translation>Editar e&amp;tiquetas…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>File &amp;Info</source>
        <translation>&amp;Información del archivo</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Preferencias…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Ctrl+.</source>
        <translation>Ctrl+.</translation>
    </message>
    <message>
        <source>&amp;Next File</source>
        <translation>Archivo si&amp;guiente</translation>
    </message>
    <message>
        <source>Alt+Down</source>
        <translation>Alt+Down</translation>
    </message>
    <message>
        <source>&amp;Previous File</source>
        <translation>Archivo &amp;anterior</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Next &amp;Tab</source>
        <translation>Pestaña sig&amp;uiente</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>Previous T&amp;ab</source>
        <translation>Pestaña a&amp;nterior</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Tab</source>
        <translation>Ctrl+Shift+Tab</translation>
    </message>
    <message>
        <source>Tonquil &amp;Help</source>
        <translation>A&amp;yuda de Tonquil</translation>
    </message>
    <message>
        <source>Start convert all files</source>
        <translation>Empezar a convertir todos los archivos</translation>
    </message>
    <message>
        <source>Stop convert all files</source>
        <translation>Detener la conversión de todos los archivos</translation>
    </message>
    <message>
        <source>Add Format</source>
        <translation>Añadir formato</translation>
    </message>
    <message>
        <source>Open another output format in a new tab</source>
        <translation>Abrir otro formato de salida en una pestaña nueva</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadatos</translation>
    </message>
    <message>
        <source>Edit the tags of the selected file</source>
        <translation>Editar las etiquetas del archivo seleccionado</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Show or hide the file information</source>
        <translation>Mostrar u ocultar la información del archivo</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
</context>
<context>
    <name>TQWorkspace</name>
    <message numerus="yes">
        <source>%1 files, %2 hours, %3 MB in %4 containers</source>
        <translation>
            <numerusform>%1 archivo, %2 horas, %3 MB en %4 contenedores</numerusform>
            <numerusform>%1 archivos, %2 horas, %3 MB en %4 contenedores</numerusform>
        </translation>
    </message>
</context>
</TS>
