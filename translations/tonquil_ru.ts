<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AppGotoCell</name>
    <message>
        <source>View in Appstore</source>
        <translation>Открыть в App Store</translation>
    </message>
</context>
<context>
    <name>AppRecommandWndCtl</name>
    <message>
        <source>More Products</source>
        <translation>Другие продукты</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Продукты</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Store page</source>
        <translation>Страница в магазине</translation>
    </message>
    <message>
        <source>Loading products</source>
        <translation>Загрузка продуктов</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Failed to load products!</source>
        <translation>Не удалось загрузить продукты!</translation>
    </message>
    <message>
        <source>View in Appstore</source>
        <translation>Открыть в App Store</translation>
    </message>
    <message>
        <source>View %1 in Appstore</source>
        <translation>Открыть %1 в App Store</translation>
    </message>
</context>
<context>
    <name>CliText</name>
    <message>
        <source>One compact JSON object per line, in argument order.</source>
        <translation>Один компактный объект JSON на строку, в порядке аргументов.</translation>
    </message>
    <message>
        <source>Show this help; after a command, its help.</source>
        <translation>Показать эту справку; после команды — справку по ней.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Показать эту справку.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Показать версию.</translation>
    </message>
    <message>
        <source>End of options: later arguments are paths.</source>
        <translation>Конец параметров: следующие аргументы — пути.</translation>
    </message>
    <message>
        <source>Exit status: 0 every path succeeded, 1 any failed, 2 usage error, 128 + N after signal N (130 SIGINT, 143 SIGTERM).</source>
        <translation>Код возврата: 0 — все пути обработаны успешно, 1 — есть ошибки, 2 — ошибка вызова, 128 + N — после сигнала N (130 SIGINT, 143 SIGTERM).</translation>
    </message>
    <message>
        <source>The manual has the details: man %1
</source>
        <translation>Подробности в руководстве: man %1
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>команда не указана</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; before the command</source>
        <translation>неизвестный параметр «%1» перед командой</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>неизвестная команда «%1»</translation>
    </message>
    <message>
        <source> Put -- before paths that start with &apos;-&apos;.</source>
        <translation> Поставьте -- перед путями, которые начинаются с «-».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no paths</source>
        <translation>«%1» не принимает пути</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs at least one path</source>
        <translation>«%1» требует хотя бы один путь</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [OPTIONS] [--] [PATH...]

Commands:
</source>
        <translation>Использование: %1 КОМАНДА [ПАРАМЕТРЫ] [--] [ПУТЬ...]

Команды:
</translation>
    </message>
    <message>
        <source>
Options (before or after the paths):
</source>
        <translation>
Параметры (до или после путей):
</translation>
    </message>
    <message>
        <source>
A folder is searched for media files; each file found gives its own result.
</source>
        <translation>
В папке ищутся медиафайлы; каждый найденный файл даёт отдельный результат.
</translation>
    </message>
    <message>
        <source>&apos;%1 COMMAND --help&apos; describes a command and its output.
</source>
        <translation>«%1 КОМАНДА --help» описывает команду и её вывод.
</translation>
    </message>
    <message>
        <source>Usage: %1 %2 %3

</source>
        <translation>Использование: %1 %2 %3

</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Параметры:
</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%3&apos;.
</source>
        <translation>%1: %2
Попробуйте «%3».
</translation>
    </message>
    <message>
        <source>Convert media files to one output format.</source>
        <translation>Конвертировать медиафайлы в один выходной формат.</translation>
    </message>
    <message>
        <source>Names, skipping, verification, the trash and JSON lines: man tonquil-cli</source>
        <translation>Имена, пропуск, проверка, корзина и строки JSON: man tonquil-cli</translation>
    </message>
    <message>
        <source>Add the outputs to the library playlist.</source>
        <translation>Добавить результаты в плейлист медиатеки.</translation>
    </message>
    <message>
        <source>Output folder (default: the last one used).</source>
        <translation>Папка назначения (по умолчанию — последняя использованная).</translation>
    </message>
    <message>
        <source>One subfolder per format.</source>
        <translation>Отдельная подпапка для каждого формата.</translation>
    </message>
    <message>
        <source>Write each output beside its source.</source>
        <translation>Сохранять каждый результат рядом с исходным файлом.</translation>
    </message>
    <message>
        <source>Keep the folder tree below each given folder.</source>
        <translation>Сохранять дерево папок внутри каждой указанной папки.</translation>
    </message>
    <message>
        <source>Skip sources whose output is up to date.</source>
        <translation>Пропускать исходные файлы с актуальным результатом.</translation>
    </message>
    <message>
        <source>Move verified sources to the trash.</source>
        <translation>Перемещать проверенные исходные файлы в корзину.</translation>
    </message>
    <message>
        <source>Encode each long source in one process.</source>
        <translation>Кодировать каждый длинный исходник в одном процессе.</translation>
    </message>
    <message>
        <source>note: %1
  %2
</source>
        <translation>примечание: %1
  %2
</translation>
    </message>
    <message>
        <source>%1% %2/%3 files</source>
        <translation>%1% файлов: %2/%3</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, осталось %1</translation>
    </message>
    <message>
        <source>Output format, as &apos;formats&apos; lists it (required).</source>
        <translation>Выходной формат, как его перечисляет «formats» (обязательно).</translation>
    </message>
    <message>
        <source>Sample rate, one of the format&apos;s choices.</source>
        <translation>Частота дискретизации, одно из значений формата.</translation>
    </message>
    <message>
        <source>Bit rate, one of the format&apos;s choices.</source>
        <translation>Битрейт, одно из значений формата.</translation>
    </message>
    <message>
        <source>Channels, one of the format&apos;s choices.</source>
        <translation>Каналы, одно из значений формата.</translation>
    </message>
    <message>
        <source>Output names from tags: &quot;{artist}/{title}&quot;.</source>
        <translation>Имена результатов по тегам: &quot;{artist}/{title}&quot;.</translation>
    </message>
    <message>
        <source>Keep every character of the tags in names.</source>
        <translation>Сохранять в именах все символы тегов.</translation>
    </message>
    <message>
        <source>Conversions at once, or auto (one per core).</source>
        <translation>Число одновременных конвертаций или auto (по одной на ядро).</translation>
    </message>
    <message>
        <source>Write ReplayGain track and album tags.</source>
        <translation>Записывать теги ReplayGain для трека и альбома.</translation>
    </message>
    <message>
        <source>Copy audio that needs no re-encoding.</source>
        <translation>Копировать аудио, которое не нужно перекодировать.</translation>
    </message>
    <message>
        <source>Decode every output to prove it complete.</source>
        <translation>Декодировать каждый результат, чтобы убедиться в его целостности.</translation>
    </message>
    <message>
        <source>Fit covers to PX x PX pixels, as JPEG.</source>
        <translation>Вписывать обложки в PX × PX пикселей, в формате JPEG.</translation>
    </message>
    <message>
        <source>Copy lossy sources in the format&apos;s codec at or below its bit rate.</source>
        <translation>Копировать исходные файлы с потерями в кодеке формата, если их битрейт не выше битрейта формата.</translation>
    </message>
    <message>
        <source>List the output formats of the catalogue, in order.</source>
        <translation>Перечислить выходные форматы каталога по порядку.</translation>
    </message>
    <message>
        <source>JSON keys, in this order: name, description, extension, encoder, sampleRates,
bitRates, channels (the choices, as text), sampleRate, bitRate, channelLayout
(the defaults), addToLibrary (-1 cannot be added to the library, 0 no, 1 yes).
&quot;Use Source&quot; among the choices keeps the source file&apos;s own value.</source>
        <translation>Ключи JSON в таком порядке: name, description, extension, encoder, sampleRates,
bitRates, channels (возможные значения, текстом), sampleRate, bitRate,
channelLayout (значения по умолчанию), addToLibrary (-1 — нельзя добавить
в медиатеку, 0 — нет, 1 — да).
&quot;Use Source&quot; среди значений сохраняет собственное значение исходного файла.</translation>
    </message>
    <message>
        <source>%1: cannot write the output: %2
</source>
        <translation>%1: не удаётся записать вывод: %2
</translation>
    </message>
    <message>
        <source>Show the technical data of media files.</source>
        <translation>Показать технические данные медиафайлов.</translation>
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
        <translation>В папке ищутся медиафайлы; каждый найденный файл даёт отдельный результат.
Ключи JSON: path, ok (true), duration (секунды), audioBitrate (бит в секунду),
audioSamplerate (Гц), audioChannels, codec (как его называет FFmpeg), mediaType
(1 — аудиофайл, любое другое значение — видеофайл), fileSize (байты),
lastModified (ISO 8601 с локальным смещением, напр. &quot;2026-03-05T21:05:00+01:00&quot;).
Путь, который не удаётся проанализировать, даёт {&quot;path&quot;, &quot;ok&quot;: false, &quot;error&quot;};
так же и папка без медиафайлов.
Файлы с именами не в корректной UTF-8 открыть нельзя; в их пути виден U+FFFD.</translation>
    </message>
    <message>
        <source>Keep a converted copy of folders in step.</source>
        <translation>Поддерживать конвертированную копию папок в актуальном состоянии.</translation>
    </message>
    <message>
        <source>State in DEST/.tonquil-sync.db; actions and safety: man tonquil-cli</source>
        <translation>Состояние в DEST/.tonquil-sync.db; действия и безопасность: man tonquil-cli</translation>
    </message>
    <message>
        <source>trash (default) or keep outputs of removed sources.</source>
        <translation>Результаты удалённых исходных файлов: в корзину (trash, по умолчанию) или оставить (keep).</translation>
    </message>
    <message>
        <source>Remove orphans even when over a quarter.</source>
        <translation>Удалять осиротевшие результаты, даже если их больше четверти.</translation>
    </message>
    <message>
        <source>Make outputs changed at DEST again.</source>
        <translation>Заново создавать результаты, изменённые в DEST.</translation>
    </message>
    <message>
        <source>Print the plan and change nothing.</source>
        <translation>Вывести план, ничего не изменяя.</translation>
    </message>
    <message>
        <source>List unchanged sources too.</source>
        <translation>Перечислять и неизменённые исходные файлы.</translation>
    </message>
    <message>
        <source>Plan: </source>
        <translation>План: </translation>
    </message>
    <message>
        <source>Sync: </source>
        <translation>Синхронизация: </translation>
    </message>
    <message>
        <source>Show the tags and artwork of audio files.</source>
        <translation>Показать теги и обложки аудиофайлов.</translation>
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
        <translation>В папке ищутся медиафайлы; каждый найденный файл даёт отдельный результат.
Ключи JSON: path, ok (true), fileType (0 MP3, 1 MP4, 2 FLAC, 3 Ogg Vorbis,
4 не поддерживает теги, 5 Opus, 6 APE, 7 WavPack, 8 ASF, 9 WAV, 10 AIFF),
tagVersion, title, artist, albumArtist, album, composer, genre, date, track,
copyright, publisher, comment, lyric (текст, несколько значений через &quot;; &quot;;
null, если отсутствует), writable (можно ли сохранить изменения тегов),
readOnly (имена из списка выше, значение которых прочитал FFmpeg, а TagLib —
нет; показываются, но не записываются), artwork {count: число изображений,
mime и bytes последнего изображения, обложки; null и 0, если их нет}.
Путь, который не удаётся обработать, даёт {&quot;path&quot;, &quot;ok&quot;: false, &quot;error&quot;}.</translation>
    </message>
</context>
<context>
    <name>MyListViewCell</name>
    <message>
        <source>Cancel the conversion of this file</source>
        <translation>Отменить конвертацию этого файла</translation>
    </message>
    <message>
        <source>Edit the tags</source>
        <translation>Изменить теги</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
</context>
<context>
    <name>TQAppDelegate</name>
    <message>
        <source>About Tonquil</source>
        <translation>О программе Tonquil</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tonquil&lt;/b&gt; %1&lt;br&gt;Converts audio and the audio of videos, keeping every tag.&lt;br&gt;Licensed under the GNU GPL version 3 or later.</source>
        <translation>&lt;b&gt;Tonquil&lt;/b&gt; %1&lt;br&gt;Конвертирует аудио и звуковые дорожки видео, сохраняя все теги.&lt;br&gt;Распространяется по лицензии GNU GPL версии 3 или более поздней.</translation>
    </message>
</context>
<context>
    <name>TQArtworkTab</name>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Добавить…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Artwork size</source>
        <translation>Размер обложки</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Размер:</translation>
    </message>
    <message>
        <source>Choose Artwork</source>
        <translation>Выбор обложки</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Изображения (%1)</translation>
    </message>
    <message>
        <source>This file is not a picture that can be used, or it is too large.</source>
        <translation>Этот файл не является подходящим изображением или слишком велик.</translation>
    </message>
</context>
<context>
    <name>TQConvertStates</name>
    <message>
        <source>pending</source>
        <translation>в очереди</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>конвертируется</translation>
    </message>
    <message>
        <source>sending</source>
        <translation>отправляется</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>отменено</translation>
    </message>
    <message>
        <source>finish</source>
        <translation>готово</translation>
    </message>
    <message>
        <source>error</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>пропущено</translation>
    </message>
</context>
<context>
    <name>TQCountBadge</name>
    <message>
        <source>%1 item</source>
        <translation>%1 элемент</translation>
    </message>
    <message numerus="yes">
        <source>%1 items</source>
        <translation>
            <numerusform>%1 элемент</numerusform>
            <numerusform>%1 элемента</numerusform>
            <numerusform>%1 элементов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQDesktopNotification</name>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>Конвертация завершена</translation>
    </message>
</context>
<context>
    <name>TQDraggingImageView</name>
    <message>
        <source>Artwork</source>
        <translation>Обложка</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Нет изображения</translation>
    </message>
    <message>
        <source>Drop a picture here, or paste one</source>
        <translation>Перетащите сюда изображение или вставьте его</translation>
    </message>
    <message>
        <source>Picture, %1 by %2 pixels</source>
        <translation>Изображение, %1 × %2 пикселей</translation>
    </message>
    <message>
        <source>Drop a picture here</source>
        <translation>Перетащите сюда изображение</translation>
    </message>
</context>
<context>
    <name>TQElidedLabel</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>TQFileInfoFields</name>
    <message>
        <source>audio file</source>
        <translation>аудиофайл</translation>
    </message>
    <message>
        <source>video file</source>
        <translation>видеофайл</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Моно</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Стерео</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n канал</numerusform>
            <numerusform>%n канала</numerusform>
            <numerusform>%n каналов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQFileInfoViewController</name>
    <message>
        <source>File Info</source>
        <translation>Сведения о файле</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Теги</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Исполнитель</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Альбом</translation>
    </message>
    <message>
        <source>Tag Format</source>
        <translation>Формат тегов</translation>
    </message>
    <message>
        <source>Tag Version</source>
        <translation>Версия тегов</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Encoded With</source>
        <translation>Кодировщик</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Число каналов</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Битрейт</translation>
    </message>
    <message>
        <source>Bit Rate Mode</source>
        <translation>Режим битрейта</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Частота дискретизации</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Где</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>Show the source file selected in the file manager</source>
        <translation>Показать исходный файл, выделенный в файловом менеджере</translation>
    </message>
    <message>
        <source>No Artwork</source>
        <translation>Нет обложки</translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation>Обложка</translation>
    </message>
</context>
<context>
    <name>TQFileListPiece</name>
    <message>
        <source>Cancel Conversion</source>
        <translation>Отменить конвертацию</translation>
    </message>
    <message>
        <source>Edit Tags…</source>
        <translation>Изменить теги…</translation>
    </message>
    <message>
        <source>File Info</source>
        <translation>Сведения о файле</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Убрать из списка</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Очистить список</translation>
    </message>
</context>
<context>
    <name>TQFileListView</name>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Drag Files Here To Converter To %1</source>
        <translation>Перетащите сюда файлы, чтобы конвертировать их в %1</translation>
    </message>
</context>
<context>
    <name>TQFmtsChooseWndCtlr</name>
    <message>
        <source>New Format</source>
        <translation>Новый формат</translation>
    </message>
    <message>
        <source>New format</source>
        <translation>Новый формат</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Format description</source>
        <translation>Описание формата</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Битрейт</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Частота дискретизации</translation>
    </message>
    <message>
        <source>Add to library playlist</source>
        <translation>Добавить в плейлист медиатеки</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Формат:</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>&amp;Битрейт:</translation>
    </message>
    <message>
        <source>&amp;Channels:</source>
        <translation>&amp;Каналы:</translation>
    </message>
    <message>
        <source>&amp;Sample rate:</source>
        <translation>&amp;Частота дискретизации:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TQInfoDrawer</name>
    <message>
        <source>File Info</source>
        <translation>Сведения о файле</translation>
    </message>
</context>
<context>
    <name>TQItemStateView</name>
    <message>
        <source>Conversion progress</source>
        <translation>Ход конвертации</translation>
    </message>
    <message>
        <source>Playing position</source>
        <translation>Позиция воспроизведения</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Конвертация...</translation>
    </message>
    <message>
        <source>Converting... %1%</source>
        <translation>Конвертация... %1%</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Воспроизводится %1</translation>
    </message>
</context>
<context>
    <name>TQLoadingSheet</name>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Loading media files</source>
        <translation>Загрузка медиафайлов</translation>
    </message>
    <message>
        <source>Loading progress</source>
        <translation>Ход загрузки</translation>
    </message>
    <message>
        <source>Cancel loading</source>
        <translation>Отменить загрузку</translation>
    </message>
    <message>
        <source>Loading Media Files...</source>
        <translation>Загрузка медиафайлов...</translation>
    </message>
</context>
<context>
    <name>TQLyricsTab</name>
    <message>
        <source>Lyrics</source>
        <translation>Текст песни</translation>
    </message>
</context>
<context>
    <name>TQMainAppController</name>
    <message>
        <source>Warnning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Do you want to close all window without save information?</source>
        <translation>Закрыть все окна, не сохраняя данные?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Панель инструментов</translation>
    </message>
</context>
<context>
    <name>TQMenuHandleCltr</name>
    <message>
        <source>New Container</source>
        <translation>Новый контейнер</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;About Tonquil</source>
        <translation>&amp;О программе Tonquil</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Отправить отзыв…</translation>
    </message>
    <message>
        <source>Rate Tonquil…</source>
        <translation>Оценить Tonquil…</translation>
    </message>
    <message>
        <source>Tonquil Website</source>
        <translation>Сайт Tonquil</translation>
    </message>
    <message>
        <source>More Products…</source>
        <translation>Другие продукты…</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Конвертация</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
</context>
<context>
    <name>TQMetadataEditWndCtlr</name>
    <message>
        <source>Metadata</source>
        <translation>Метаданные</translation>
    </message>
    <message>
        <source>Metadata editor</source>
        <translation>Редактор метаданных</translation>
    </message>
    <message>
        <source>Tag groups</source>
        <translation>Группы тегов</translation>
    </message>
    <message>
        <source>&amp;Metadata</source>
        <translation>&amp;Метаданные</translation>
    </message>
    <message>
        <source>Art&amp;work</source>
        <translation>&amp;Обложка</translation>
    </message>
    <message>
        <source>&amp;Lyrics</source>
        <translation>&amp;Текст песни</translation>
    </message>
    <message>
        <source>Being converted: the tags are read-only until the run ends</source>
        <translation>Идёт конвертация: теги доступны только для чтения до её окончания</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Sorry, this kind format CAN NOT support for editing for metadata</source>
        <translation>К сожалению, этот формат НЕ поддерживает редактирование метаданных</translation>
    </message>
</context>
<context>
    <name>TQMusicListModel</name>
    <message>
        <source>%1 (copied)</source>
        <translation>%1 (скопировано)</translation>
    </message>
    <message>
        <source>%1
kept: %2</source>
        <translation>%1
сохранено: %2</translation>
    </message>
</context>
<context>
    <name>TQOutputDestinations</name>
    <message>
        <source>Where the outputs go</source>
        <translation>Куда сохраняются результаты</translation>
    </message>
    <message>
        <source>Where the outputs go:</source>
        <translation>Куда сохраняются результаты:</translation>
    </message>
    <message>
        <source>beside each source</source>
        <translation>рядом с каждым исходным файлом</translation>
    </message>
    <message>
        <source>%1 (the format&apos;s folder)</source>
        <translation>%1 (папка формата)</translation>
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
        <translation>Выбор папки назначения</translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation>Выбрать папку назначения</translation>
    </message>
    <message>
        <source>Please choose output folder:</source>
        <translation>Выберите папку назначения:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Папка назначения</translation>
    </message>
    <message>
        <source>Organize output files by format</source>
        <translation>Раскладывать файлы по папкам форматов</translation>
    </message>
    <message>
        <source>Open the output folder when done</source>
        <translation>Открыть папку назначения по завершении</translation>
    </message>
    <message>
        <source>Keep the folder structure</source>
        <translation>Сохранять структуру папок</translation>
    </message>
    <message>
        <source>Files found in a folder keep their folders below it in the output folder</source>
        <translation>Файлы, найденные в папке, сохраняют свои подпапки в папке назначения</translation>
    </message>
    <message>
        <source>Skip files already converted</source>
        <translation>Пропускать уже конвертированные файлы</translation>
    </message>
    <message>
        <source>Leave out files whose output is newer; convert again those changed since</source>
        <translation>Пропускать файлы, результат которых новее; заново конвертировать изменённые с тех пор</translation>
    </message>
    <message>
        <source>Move converted sources to the trash</source>
        <translation>Перемещать конвертированные исходные файлы в корзину</translation>
    </message>
    <message>
        <source>Each output is checked by decoding it first; a source whose output fails or is shorter stays where it is</source>
        <translation>Каждый результат сначала проверяется декодированием; исходный файл, результат которого не прошёл проверку или короче, остаётся на месте</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Имена файлов</translation>
    </message>
    <message>
        <source>Empty: the source&apos;s name. Fields: {title} {artist} {album} {albumartist} {track} {disc} {year} {genre} {filename}, {track:02} pads; text in [ ] only when its fields have values</source>
        <translation>Пусто — имя исходного файла. Поля: {title} {artist} {album} {albumartist} {track} {disc} {year} {genre} {filename}, {track:02} дополняет нулями; текст в [ ] — только если у его полей есть значения</translation>
    </message>
    <message>
        <source>File name preview</source>
        <translation>Предпросмотр имени файла</translation>
    </message>
    <message>
        <source>File name template error</source>
        <translation>Ошибка в шаблоне имени файла</translation>
    </message>
    <message>
        <source>&amp;File names:</source>
        <translation>&amp;Имена файлов:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Not a usable template: %1</source>
        <translation>Непригодный шаблон: %1</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Предпросмотр: %1</translation>
    </message>
</context>
<context>
    <name>TQPreferenceCtlr</name>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Автоматически (%1)</translation>
    </message>
    <message>
        <source>Conversions at once</source>
        <translation>Одновременных конвертаций</translation>
    </message>
    <message>
        <source>Library format</source>
        <translation>Формат медиатеки</translation>
    </message>
    <message>
        <source>Library playlist name</source>
        <translation>Имя плейлиста медиатеки</translation>
    </message>
    <message>
        <source>&amp;Conversions at once:</source>
        <translation>&amp;Одновременных конвертаций:</translation>
    </message>
    <message>
        <source>Library &amp;format:</source>
        <translation>&amp;Формат медиатеки:</translation>
    </message>
    <message>
        <source>Library &amp;playlist name:</source>
        <translation>Имя &amp;плейлиста медиатеки:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Write ReplayGain tags</source>
        <translation>Записывать теги ReplayGain</translation>
    </message>
    <message>
        <source>Measure loudness while converting and tag each track and album</source>
        <translation>Измерять громкость при конвертации и записывать теги для каждого трека и альбома</translation>
    </message>
    <message>
        <source>Copy the audio when it already fits the format</source>
        <translation>Копировать аудио, если оно уже подходит под формат</translation>
    </message>
    <message>
        <source>Sources already in the format&apos;s codec with the source&apos;s settings are copied, not encoded again</source>
        <translation>Исходные файлы, уже закодированные кодеком формата с параметрами исходника, копируются без повторного кодирования</translation>
    </message>
    <message>
        <source>Use only characters every device accepts</source>
        <translation>Использовать только символы, допустимые на любом устройстве</translation>
    </message>
    <message>
        <source>Output names from tags leave out characters that phones, cars and other systems refuse</source>
        <translation>Из имён, составленных по тегам, убираются символы, которые не принимают телефоны, автомагнитолы и другие системы</translation>
    </message>
    <message>
        <source>Check every output by decoding it</source>
        <translation>Проверять каждый результат декодированием</translation>
    </message>
    <message>
        <source>An output that does not decode to its end counts as failed and is removed</source>
        <translation>Результат, который не декодируется до конца, считается ошибочным и удаляется</translation>
    </message>
    <message>
        <source>Split long files across cores</source>
        <translation>Делить длинные файлы между ядрами</translation>
    </message>
    <message>
        <source>Cuts a file of two minutes or more into parts that are encoded at once on idle cores, then joins them into one output.</source>
        <translation>Разрезает файл длиной от двух минут на части, которые кодируются одновременно на свободных ядрах, а затем объединяет их в один результат.</translation>
    </message>
</context>
<context>
    <name>TQRecentSyncsMenu</name>
    <message>
        <source>Recent S&amp;yncs</source>
        <translation>&amp;Недавние синхронизации</translation>
    </message>
    <message>
        <source>No Recent Syncs</source>
        <translation>Нет недавних синхронизаций</translation>
    </message>
</context>
<context>
    <name>TQRunPiece</name>
    <message>
        <source>Conversion Finished</source>
        <translation>Конвертация завершена</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Media files (%1)</source>
        <translation>Медиафайлы (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Добавить папку</translation>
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
        <translation>Адрес сервиса</translation>
    </message>
    <message>
        <source>None: nothing is sent</source>
        <translation>Нет: ничего не отправляется</translation>
    </message>
    <message>
        <source>Send an anonymous start-up report</source>
        <translation>Отправлять анонимный отчёт о запуске</translation>
    </message>
    <message>
        <source>Service &amp;endpoint:</source>
        <translation>&amp;Адрес сервиса:</translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <translation>Не используется: %1.</translation>
    </message>
</context>
<context>
    <name>TQSettingsPanel</name>
    <message>
        <source>Sample &amp;rate:</source>
        <translation>&amp;Частота дискретизации:</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>&amp;Битрейт:</translation>
    </message>
    <message>
        <source>C&amp;hannels:</source>
        <translation>&amp;Каналы:</translation>
    </message>
    <message>
        <source>Add to &amp;library playlist</source>
        <translation>Добавить в плейлист &amp;медиатеки</translation>
    </message>
    <message>
        <source>Add the converted files to the library playlist</source>
        <translation>Добавить конвертированные файлы в плейлист медиатеки</translation>
    </message>
    <message>
        <source>Save as &amp;original</source>
        <translation>Сохранять рядом с &amp;оригиналом</translation>
    </message>
    <message>
        <source>Keep this format&apos;s outputs beside their source files</source>
        <translation>Сохранять результаты этого формата рядом с исходными файлами</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Добавить…</translation>
    </message>
    <message>
        <source>Add files or folders</source>
        <translation>Добавить файлы или папки</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation>Убрать выбранные файлы из списка</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Очистить</translation>
    </message>
    <message>
        <source>Remove all files from the list</source>
        <translation>Убрать все файлы из списка</translation>
    </message>
    <message>
        <source>Format folder</source>
        <translation>Папка формата</translation>
    </message>
    <message>
        <source>&amp;Format Folder…</source>
        <translation>Папка &amp;формата…</translation>
    </message>
    <message>
        <source>&amp;Choose Folder…</source>
        <translation>&amp;Выбрать папку…</translation>
    </message>
    <message>
        <source>&amp;Use the Folder Chosen at Start</source>
        <translation>&amp;Использовать папку, выбранную при запуске</translation>
    </message>
    <message>
        <source>Show the output folder</source>
        <translation>Показать папку назначения</translation>
    </message>
    <message>
        <source>&amp;Show Output</source>
        <translation>&amp;Показать результат</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Save as original is on: this format&apos;s outputs go beside their sources</source>
        <translation>Включено «Сохранять рядом с оригиналом»: результаты этого формата сохраняются рядом с исходными файлами</translation>
    </message>
    <message>
        <source>This format&apos;s outputs go to %1</source>
        <translation>Результаты этого формата сохраняются в %1</translation>
    </message>
    <message>
        <source>This format&apos;s outputs go to the folder chosen at Start; choose one of its own</source>
        <translation>Результаты этого формата сохраняются в папку, выбранную при запуске; выберите для него отдельную</translation>
    </message>
    <message>
        <source>Output folder for %1</source>
        <translation>Папка назначения для %1</translation>
    </message>
</context>
<context>
    <name>TQSyncSheet</name>
    <message>
        <source>Sync Library</source>
        <translation>Синхронизация медиатеки</translation>
    </message>
    <message>
        <source>Source folders</source>
        <translation>Исходные папки</translation>
    </message>
    <message>
        <source>&amp;Add Folder…</source>
        <translation>&amp;Добавить папку…</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>&amp;Убрать</translation>
    </message>
    <message>
        <source>&amp;Sources:</source>
        <translation>&amp;Источники:</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Folder that holds the converted copy</source>
        <translation>Папка с конвертированной копией</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Выбрать…</translation>
    </message>
    <message>
        <source>Choose destination</source>
        <translation>Выбрать папку назначения</translation>
    </message>
    <message>
        <source>&amp;Destination:</source>
        <translation>&amp;Назначение:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Формат:</translation>
    </message>
    <message>
        <source>Sample &amp;rate:</source>
        <translation>&amp;Частота дискретизации:</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>&amp;Битрейт:</translation>
    </message>
    <message>
        <source>C&amp;hannels:</source>
        <translation>&amp;Каналы:</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Имена файлов</translation>
    </message>
    <message>
        <source>Keep the source folders, or a template: {artist}/{album}/{title}</source>
        <translation>Сохранять исходные папки или шаблон: {artist}/{album}/{title}</translation>
    </message>
    <message>
        <source>File &amp;names:</source>
        <translation>&amp;Имена файлов:</translation>
    </message>
    <message>
        <source>&amp;Keep every character of the tags</source>
        <translation>&amp;Сохранять все символы тегов</translation>
    </message>
    <message>
        <source>Names from the template keep characters other systems refuse</source>
        <translation>Имена по шаблону сохраняют символы, которые не принимают другие системы</translation>
    </message>
    <message>
        <source>Outputs of removed sources</source>
        <translation>Результаты удалённых источников</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Переместить в корзину</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>Outputs of removed s&amp;ources:</source>
        <translation>Результаты удалённых и&amp;сточников:</translation>
    </message>
    <message>
        <source>Remove them even when over a &amp;quarter</source>
        <translation>Удалять, даже если их больше &amp;четверти</translation>
    </message>
    <message>
        <source>Otherwise nothing is removed when more than a quarter would go</source>
        <translation>Иначе ничего не удаляется, если удалить пришлось бы больше четверти</translation>
    </message>
    <message>
        <source>Make outputs changed at the destination a&amp;gain</source>
        <translation>Заново &amp;создавать результаты, изменённые в назначении</translation>
    </message>
    <message>
        <source>Otherwise they are left as they are and reported</source>
        <translation>Иначе они остаются как есть и попадают в отчёт</translation>
    </message>
    <message>
        <source>&amp;Write ReplayGain tags</source>
        <translation>&amp;Записывать теги ReplayGain</translation>
    </message>
    <message>
        <source>Write ReplayGain track and album tags</source>
        <translation>Записывать теги ReplayGain для трека и альбома</translation>
    </message>
    <message>
        <source>Copy a&amp;udio that needs no re-encoding</source>
        <translation>Копировать &amp;аудио, которое не нужно перекодировать</translation>
    </message>
    <message>
        <source>Copy the audio as it is where the format allows it</source>
        <translation>Копировать аудио без изменений, где формат это позволяет</translation>
    </message>
    <message>
        <source>&amp;Verify every output</source>
        <translation>&amp;Проверять каждый результат</translation>
    </message>
    <message>
        <source>Decode every output to prove it complete</source>
        <translation>Декодировать каждый результат, чтобы убедиться в его целостности</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>План</translation>
    </message>
    <message>
        <source>Action and source</source>
        <translation>Действие и источник</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Sync progress</source>
        <translation>Ход синхронизации</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Предпросмотр</translation>
    </message>
    <message>
        <source>S&amp;ync</source>
        <translation>&amp;Синхронизировать</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Ос&amp;тановить</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Add Source Folder</source>
        <translation>Добавить исходную папку</translation>
    </message>
    <message>
        <source>Choose Destination</source>
        <translation>Выбор папки назначения</translation>
    </message>
    <message>
        <source>Add at least one source folder.</source>
        <translation>Добавьте хотя бы одну исходную папку.</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>Выберите папку назначения.</translation>
    </message>
    <message>
        <source>Choose a format.</source>
        <translation>Выберите формат.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 не является папкой.</translation>
    </message>
    <message>
        <source>The destination %1 and the source %2 overlap.</source>
        <translation>Папка назначения %1 и источник %2 пересекаются.</translation>
    </message>
    <message>
        <source>File names: %1</source>
        <translation>Имена файлов: %1</translation>
    </message>
    <message>
        <source>Planning…</source>
        <translation>Составление плана…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Синхронизация…</translation>
    </message>
    <message>
        <source>%1 of %2 files converted</source>
        <translation>Конвертировано файлов: %1 из %2</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Остановка…</translation>
    </message>
    <message>
        <source>Preview stopped.</source>
        <translation>Предпросмотр остановлен.</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation>План: %1</translation>
    </message>
    <message>
        <source>The sync was stopped.</source>
        <translation>Синхронизация остановлена.</translation>
    </message>
    <message>
        <source>The destination is in step.</source>
        <translation>Папка назначения в актуальном состоянии.</translation>
    </message>
    <message>
        <source>The sync ended with things to look at.</source>
        <translation>Синхронизация завершена, но есть что проверить.</translation>
    </message>
    <message>
        <source>Sync: %1</source>
        <translation>Синхронизация: %1</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Конвертировано</translation>
    </message>
    <message>
        <source>Retagged</source>
        <translation>Теги обновлены</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Перемещено</translation>
    </message>
    <message>
        <source>Made again</source>
        <translation>Создано заново</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Без изменений</translation>
    </message>
    <message>
        <source>Moved to the trash</source>
        <translation>Перемещено в корзину</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Оставлено</translation>
    </message>
    <message>
        <source>Changed at destination</source>
        <translation>Изменено в назначении</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Copy lossy sources &amp;in the format&apos;s codec as they are</source>
        <translation>Копировать &amp;исходники с потерями в кодеке формата без перекодирования</translation>
    </message>
    <message>
        <source>At or below the format&apos;s bit rate, instead of encoding them again</source>
        <translation>При битрейте формата или ниже — вместо повторного кодирования</translation>
    </message>
    <message>
        <source>Largest cover size</source>
        <translation>Наибольший размер обложки</translation>
    </message>
    <message>
        <source>Fit covers to at &amp;most:</source>
        <translation>Уменьшать обложки &amp;максимум до:</translation>
    </message>
</context>
<context>
    <name>TQTabBar</name>
    <message>
        <source>Formats</source>
        <translation>Форматы</translation>
    </message>
</context>
<context>
    <name>TQTabBarView</name>
    <message>
        <source>Format tabs</source>
        <translation>Вкладки форматов</translation>
    </message>
    <message>
        <source>Add a format</source>
        <translation>Добавить формат</translation>
    </message>
    <message>
        <source>All formats</source>
        <translation>Все форматы</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>Закрыть %1</translation>
    </message>
</context>
<context>
    <name>TQTabCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TQTabStrip</name>
    <message>
        <source>All formats are opened, you can set the paramas in the setting window.</source>
        <translation>Открыты все форматы; параметры можно задать в окне настроек.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Converter to %1</source>
        <translation>Конвертация в %1</translation>
    </message>
</context>
<context>
    <name>TQTagsTab</name>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Название:</translation>
    </message>
    <message>
        <source>&amp;Artist:</source>
        <translation>&amp;Исполнитель:</translation>
    </message>
    <message>
        <source>Album a&amp;rtist:</source>
        <translation>Исполнитель &amp;альбома:</translation>
    </message>
    <message>
        <source>&amp;Composer:</source>
        <translation>&amp;Композитор:</translation>
    </message>
    <message>
        <source>Al&amp;bum:</source>
        <translation>Аль&amp;бом:</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Год:</translation>
    </message>
    <message>
        <source>&amp;Grouping:</source>
        <translation>Гру&amp;ппировка:</translation>
    </message>
    <message>
        <source>G&amp;enre:</source>
        <translation>&amp;Жанр:</translation>
    </message>
    <message>
        <source>Trac&amp;k number:</source>
        <translation>Номер &amp;трека:</translation>
    </message>
    <message>
        <source>C&amp;opyright:</source>
        <translation>&amp;Авторские права:</translation>
    </message>
    <message>
        <source>P&amp;ublisher:</source>
        <translation>&amp;Издатель:</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Comment&amp;s:</source>
        <translation>Ко&amp;мментарии:</translation>
    </message>
</context>
<context>
    <name>TQWindowActions</name>
    <message>
        <source>Open…</source>
        <translation>Открыть…</translation>
    </message>
    <message>
        <source>Add &amp;Folder…</source>
        <translation>Добавить &amp;папку…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>S&amp;ync Library…</source>
        <translation>&amp;Синхронизировать медиатеку…</translation>
    </message>
    <message>
        <source>New Format</source>
        <translation>Новый формат</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Закрыть вкладку</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>C&amp;lear List</source>
        <translation>&amp;Очистить список</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Backspace</source>
        <translation>Ctrl+Shift+Backspace</translation>
    </message>
    <message>
        <source>Edit &amp;Tags…</source>
        <translation>Изменить &amp;теги…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>File &amp;Info</source>
        <translation>Сведения о &amp;файле</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Настройки…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Ctrl+.</source>
        <translation>Ctrl+.</translation>
    </message>
    <message>
        <source>&amp;Next File</source>
        <translation>&amp;Следующий файл</translation>
    </message>
    <message>
        <source>Alt+Down</source>
        <translation>Alt+Down</translation>
    </message>
    <message>
        <source>&amp;Previous File</source>
        <translation>&amp;Предыдущий файл</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Next &amp;Tab</source>
        <translation>Следующая &amp;вкладка</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>Previous T&amp;ab</source>
        <translation>Пред&amp;ыдущая вкладка</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Tab</source>
        <translation>Ctrl+Shift+Tab</translation>
    </message>
    <message>
        <source>Tonquil &amp;Help</source>
        <translation>&amp;Справка Tonquil</translation>
    </message>
    <message>
        <source>Start convert all files</source>
        <translation>Начать конвертацию всех файлов</translation>
    </message>
    <message>
        <source>Stop convert all files</source>
        <translation>Остановить конвертацию всех файлов</translation>
    </message>
    <message>
        <source>Add Format</source>
        <translation>Добавить формат</translation>
    </message>
    <message>
        <source>Open another output format in a new tab</source>
        <translation>Открыть ещё один выходной формат в новой вкладке</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Метаданные</translation>
    </message>
    <message>
        <source>Edit the tags of the selected file</source>
        <translation>Изменить теги выбранного файла</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Show or hide the file information</source>
        <translation>Показать или скрыть сведения о файле</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>TQWorkspace</name>
    <message numerus="yes">
        <source>%1 files, %2 hours, %3 MB in %4 containers</source>
        <translation>
            <numerusform>%1 файл, %2 ч, %3 МБ, контейнеров: %4</numerusform>
            <numerusform>%1 файла, %2 ч, %3 МБ, контейнеров: %4</numerusform>
            <numerusform>%1 файлов, %2 ч, %3 МБ, контейнеров: %4</numerusform>
        </translation>
    </message>
</context>
</TS>
