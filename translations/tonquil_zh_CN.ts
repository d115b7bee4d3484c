<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppGotoCell</name>
    <message>
        <source>View in Appstore</source>
        <translation>在 App Store 中查看</translation>
    </message>
</context>
<context>
    <name>AppRecommandWndCtl</name>
    <message>
        <source>More Products</source>
        <translation>更多产品</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Store page</source>
        <translation>商店页面</translation>
    </message>
    <message>
        <source>Loading products</source>
        <translation>正在加载产品</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>Failed to load products!</source>
        <translation>无法加载产品！</translation>
    </message>
    <message>
        <source>View in Appstore</source>
        <translation>在 App Store 中查看</translation>
    </message>
    <message>
        <source>View %1 in Appstore</source>
        <translation>在 App Store 中查看 %1</translation>
    </message>
</context>
<context>
    <name>CliText</name>
    <message>
        <source>One compact JSON object per line, in argument order.</source>
        <translation>每行一个紧凑的 JSON 对象，按参数顺序排列。</translation>
    </message>
    <message>
        <source>Show this help; after a command, its help.</source>
        <translation>显示此帮助；放在命令之后则显示该命令的帮助。</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>显示此帮助。</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>显示版本。</translation>
    </message>
    <message>
        <source>End of options: later arguments are paths.</source>
        <translation>选项结束：其后的参数均为路径。</translation>
    </message>
    <message>
        <source>Exit status: 0 every path succeeded, 1 any failed, 2 usage error, 128 + N after signal N (130 SIGINT, 143 SIGTERM).</source>
        <translation>退出状态：0 所有路径均成功，1 有路径失败，2 用法错误，128 + N 因信号 N 结束（130 SIGINT，143 SIGTERM）。</translation>
    </message>
    <message>
        <source>The manual has the details: man %1
</source>
        <translation>详细信息请参阅手册：man %1
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>未指定命令</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; before the command</source>
        <translation>命令前有未知选项“%1”</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>未知命令“%1”</translation>
    </message>
    <message>
        <source> Put -- before paths that start with &apos;-&apos;.</source>
        <translation> 以“-”开头的路径前请加上 --。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no paths</source>
        <translation>“%1”不接受路径</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs at least one path</source>
        <translation>“%1”至少需要一个路径</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [OPTIONS] [--] [PATH...]

Commands:
</source>
        <translation>用法：%1 命令 [选项] [--] [路径...]

命令：
</translation>
    </message>
    <message>
        <source>
Options (before or after the paths):
</source>
        <translation>
选项（可放在路径之前或之后）：
</translation>
    </message>
    <message>
        <source>
A folder is searched for media files; each file found gives its own result.
</source>
        <translation>
会在文件夹中查找媒体文件；找到的每个文件各自给出一个结果。
</translation>
    </message>
    <message>
        <source>&apos;%1 COMMAND --help&apos; describes a command and its output.
</source>
        <translation>“%1 命令 --help”会说明该命令及其输出。
</translation>
    </message>
    <message>
        <source>Usage: %1 %2 %3

</source>
        <translation>用法：%1 %2 %3

</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
选项：
</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%3&apos;.
</source>
        <translation>%1：%2
请尝试“%3”。
</translation>
    </message>
    <message>
        <source>Convert media files to one output format.</source>
        <translation>将媒体文件转换为一种输出格式。</translation>
    </message>
    <message>
        <source>Names, skipping, verification, the trash and JSON lines: man tonquil-cli</source>
        <translation>文件名、跳过、校验、回收站和 JSON 行：man tonquil-cli</translation>
    </message>
    <message>
        <source>Add the outputs to the library playlist.</source>
        <translation>将输出文件添加到资料库播放列表。</translation>
    </message>
    <message>
        <source>Output folder (default: the last one used).</source>
        <translation>输出文件夹（默认：上次使用的文件夹）。</translation>
    </message>
    <message>
        <source>One subfolder per format.</source>
        <translation>每种格式一个子文件夹。</translation>
    </message>
    <message>
        <source>Write each output beside its source.</source>
        <translation>将每个输出文件写在其源文件旁边。</translation>
    </message>
    <message>
        <source>Keep the folder tree below each given folder.</source>
        <translation>保留每个指定文件夹下的目录结构。</translation>
    </message>
    <message>
        <source>Skip sources whose output is up to date.</source>
        <translation>跳过输出已是最新的源文件。</translation>
    </message>
    <message>
        <source>Move verified sources to the trash.</source>
        <translation>将已校验的源文件移到回收站。</translation>
    </message>
    <message>
        <source>Encode each long source in one process.</source>
        <translation>每个长源文件只用一个进程编码。</translation>
    </message>
    <message>
        <source>note: %1
  %2
</source>
        <translation>注意：%1
  %2
</translation>
    </message>
    <message>
        <source>%1% %2/%3 files</source>
        <translation>%1% %2/%3 个文件</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>，剩余 %1</translation>
    </message>
    <message>
        <source>Output format, as &apos;formats&apos; lists it (required).</source>
        <translation>输出格式，取“formats”列出的名称（必需）。</translation>
    </message>
    <message>
        <source>Sample rate, one of the format&apos;s choices.</source>
        <translation>采样率，须为该格式的可选值之一。</translation>
    </message>
    <message>
        <source>Bit rate, one of the format&apos;s choices.</source>
        <translation>比特率，须为该格式的可选值之一。</translation>
    </message>
    <message>
        <source>Channels, one of the format&apos;s choices.</source>
        <translation>声道，须为该格式的可选值之一。</translation>
    </message>
    <message>
        <source>Output names from tags: &quot;{artist}/{title}&quot;.</source>
        <translation>根据标签生成输出文件名：&quot;{artist}/{title}&quot;。</translation>
    </message>
    <message>
        <source>Keep every character of the tags in names.</source>
        <translation>在文件名中保留标签的所有字符。</translation>
    </message>
    <message>
        <source>Conversions at once, or auto (one per core).</source>
        <translation>同时进行的转换数，或 auto（每个核心一个）。</translation>
    </message>
    <message>
        <source>Write ReplayGain track and album tags.</source>
        <translation>写入 ReplayGain 曲目和专辑标签。</translation>
    </message>
    <message>
        <source>Copy audio that needs no re-encoding.</source>
        <translation>直接复制无需重新编码的音频。</translation>
    </message>
    <message>
        <source>Decode every output to prove it complete.</source>
        <translation>解码每个输出文件以确认其完整。</translation>
    </message>
    <message>
        <source>Fit covers to PX x PX pixels, as JPEG.</source>
        <translation>将封面缩放到 PX × PX 像素以内，存为 JPEG。</translation>
    </message>
    <message>
        <source>Copy lossy sources in the format&apos;s codec at or below its bit rate.</source>
        <translation>对已采用该格式编解码器且比特率不高于设定值的有损源文件直接复制。</translation>
    </message>
    <message>
        <source>List the output formats of the catalogue, in order.</source>
        <translation>按顺序列出目录中的输出格式。</translation>
    </message>
    <message>
        <source>JSON keys, in this order: name, description, extension, encoder, sampleRates,
bitRates, channels (the choices, as text), sampleRate, bitRate, channelLayout
(the defaults), addToLibrary (-1 cannot be added to the library, 0 no, 1 yes).
&quot;Use Source&quot; among the choices keeps the source file&apos;s own value.</source>
        <translation>JSON 键，依次为：name、description、extension、encoder、sampleRates、
bitRates、channels（可选值，文本形式）、sampleRate、bitRate、channelLayout
（默认值）、addToLibrary（-1 不能添加到资料库，0 否，1 是）。
可选值中的 &quot;Use Source&quot; 表示保留源文件自身的值。</translation>
    </message>
    <message>
        <source>%1: cannot write the output: %2
</source>
        <translation>%1：无法写入输出：%2
</translation>
    </message>
    <message>
        <source>Show the technical data of media files.</source>
        <translation>显示媒体文件的技术数据。</translation>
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
        <translation>会在文件夹中查找媒体文件；找到的每个文件各自给出一个结果。
JSON 键：path、ok（true）、duration（秒）、audioBitrate（比特每秒）、
audioSamplerate（Hz）、audioChannels、codec（采用 FFmpeg 的名称）、mediaType
（1 为音频文件，其他值为视频文件）、fileSize（字节）、lastModified
（带本地时差的 ISO 8601，例如 &quot;2026-03-05T21:05:00+01:00&quot;）。
无法探测的路径给出 {&quot;path&quot;, &quot;ok&quot;: false, &quot;error&quot;}；不含媒体文件的
文件夹也是如此。
不是有效 UTF-8 的文件名无法打开；其路径中显示为 U+FFFD。</translation>
    </message>
    <message>
        <source>Keep a converted copy of folders in step.</source>
        <translation>使文件夹的转换副本保持同步。</translation>
    </message>
    <message>
        <source>State in DEST/.tonquil-sync.db; actions and safety: man tonquil-cli</source>
        <translation>状态保存在 DEST/.tonquil-sync.db；操作与安全：man tonquil-cli</translation>
    </message>
    <message>
        <source>trash (default) or keep outputs of removed sources.</source>
        <translation>已删除源文件的输出：trash（移到回收站，默认）或 keep（保留）。</translation>
    </message>
    <message>
        <source>Remove orphans even when over a quarter.</source>
        <translation>即使超过四分之一，也删除孤立的输出文件。</translation>
    </message>
    <message>
        <source>Make outputs changed at DEST again.</source>
        <translation>重新生成在 DEST 中被更改的输出文件。</translation>
    </message>
    <message>
        <source>Print the plan and change nothing.</source>
        <translation>打印计划，不做任何更改。</translation>
    </message>
    <message>
        <source>List unchanged sources too.</source>
        <translation>同时列出未更改的源文件。</translation>
    </message>
    <message>
        <source>Plan: </source>
        <translation>计划：</translation>
    </message>
    <message>
        <source>Sync: </source>
        <translation>同步：</translation>
    </message>
    <message>
        <source>Show the tags and artwork of audio files.</source>
        <translation>显示音频文件的标签和插图。</translation>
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
        <translation>会在文件夹中查找媒体文件；找到的每个文件各自给出一个结果。
JSON 键：path、ok（true）、fileType（0 MP3，1 MP4，2 FLAC，3 Ogg Vorbis，
4 不能带标签，5 Opus，6 APE，7 WavPack，8 ASF，9 WAV，10 AIFF）、tagVersion、
title、artist、albumArtist、album、composer、genre、date、track、copyright、
publisher、comment、lyric（文本，多个值以 &quot;; &quot; 连接；不存在时为
null）、writable（对标签的修改能否保存）、readOnly（上述名称中由 FFmpeg
读到值而 TagLib 未读到的那些；只显示，从不写入）、
artwork {count：图片数量，mime 和 bytes：最后一张图片即封面的信息；
没有图片时为 null 和 0}。
无法处理的路径给出 {&quot;path&quot;, &quot;ok&quot;: false, &quot;error&quot;}。</translation>
    </message>
</context>
<context>
    <name>MyListViewCell</name>
    <message>
        <source>Cancel the conversion of this file</source>
        <translation>取消此文件的转换</translation>
    </message>
    <message>
        <source>Edit the tags</source>
        <translation>编辑标签</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
</context>
<context>
    <name>TQAppDelegate</name>
    <message>
        <source>About Tonquil</source>
        <translation>关于 Tonquil</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tonquil&lt;/b&gt; %1&lt;br&gt;Converts audio and the audio of videos, keeping every tag.&lt;br&gt;Licensed under the GNU GPL version 3 or later.</source>
        <translation>&lt;b&gt;Tonquil&lt;/b&gt; %1&lt;br&gt;转换音频及视频中的音频，并保留所有标签。&lt;br&gt;依据 GNU GPL 第 3 版或更高版本授权。</translation>
    </message>
</context>
<context>
    <name>TQArtworkTab</name>
    <message>
        <source>&amp;Add…</source>
        <translation>添加(&amp;A)…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Artwork size</source>
        <translation>插图尺寸</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>尺寸(&amp;S)：</translation>
    </message>
    <message>
        <source>Choose Artwork</source>
        <translation>选择插图</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>图片 (%1)</translation>
    </message>
    <message>
        <source>This file is not a picture that can be used, or it is too large.</source>
        <translation>此文件不是可用的图片，或者文件太大。</translation>
    </message>
</context>
<context>
    <name>TQConvertStates</name>
    <message>
        <source>pending</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>正在转换</translation>
    </message>
    <message>
        <source>sending</source>
        <translation>正在发送</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>finish</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>error</source>
        <translation>出错</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>已跳过</translation>
    </message>
</context>
<context>
    <name>TQCountBadge</name>
    <message>
        <source>%1 item</source>
        <translation>%1 项</translation>
    </message>
    <message numerus="yes">
        <source>%1 items</source>
        <translation>
            <numerusform>%1 项</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQDesktopNotification</name>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>转换完成</translation>
    </message>
</context>
<context>
    <name>TQDraggingImageView</name>
    <message>
        <source>Artwork</source>
        <translation>插图</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>无图片</translation>
    </message>
    <message>
        <source>Drop a picture here, or paste one</source>
        <translation>将图片拖放到此处，或粘贴图片</translation>
    </message>
    <message>
        <source>Picture, %1 by %2 pixels</source>
        <translation>图片，%1 × %2 像素</translation>
    </message>
    <message>
        <source>Drop a picture here</source>
        <translation>将图片拖放到此处</translation>
    </message>
</context>
<context>
    <name>TQElidedLabel</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>TQFileInfoFields</name>
    <message>
        <source>audio file</source>
        <translation>音频文件</translation>
    </message>
    <message>
        <source>video file</source>
        <translation>视频文件</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>单声道</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立体声</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n 声道</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQFileInfoViewController</name>
    <message>
        <source>File Info</source>
        <translation>文件信息</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>艺人</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>专辑</translation>
    </message>
    <message>
        <source>Tag Format</source>
        <translation>标签格式</translation>
    </message>
    <message>
        <source>Tag Version</source>
        <translation>标签版本</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>种类</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Encoded With</source>
        <translation>编码器</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>声道</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>声道数</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>比特率</translation>
    </message>
    <message>
        <source>Bit Rate Mode</source>
        <translation>比特率模式</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>采样率</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Show the source file selected in the file manager</source>
        <translation>在文件管理器中显示并选中源文件</translation>
    </message>
    <message>
        <source>No Artwork</source>
        <translation>无插图</translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation>插图</translation>
    </message>
</context>
<context>
    <name>TQFileListPiece</name>
    <message>
        <source>Cancel Conversion</source>
        <translation>取消转换</translation>
    </message>
    <message>
        <source>Edit Tags…</source>
        <translation>编辑标签…</translation>
    </message>
    <message>
        <source>File Info</source>
        <translation>文件信息</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>从列表中移除</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清空列表</translation>
    </message>
</context>
<context>
    <name>TQFileListView</name>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Drag Files Here To Converter To %1</source>
        <translation>将文件拖到此处以转换为 %1</translation>
    </message>
</context>
<context>
    <name>TQFmtsChooseWndCtlr</name>
    <message>
        <source>New Format</source>
        <translation>新建格式</translation>
    </message>
    <message>
        <source>New format</source>
        <translation>新建格式</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Format description</source>
        <translation>格式说明</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>比特率</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>声道</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>采样率</translation>
    </message>
    <message>
        <source>Add to library playlist</source>
        <translation>添加到资料库播放列表</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>格式(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>比特率(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Channels:</source>
        <translation>声道(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Sample rate:</source>
        <translation>采样率(&amp;S)：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TQInfoDrawer</name>
    <message>
        <source>File Info</source>
        <translation>文件信息</translation>
    </message>
</context>
<context>
    <name>TQItemStateView</name>
    <message>
        <source>Conversion progress</source>
        <translation>转换进度</translation>
    </message>
    <message>
        <source>Playing position</source>
        <translation>播放位置</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>正在转换…</translation>
    </message>
    <message>
        <source>Converting... %1%</source>
        <translation>正在转换… %1%</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>正在播放 %1</translation>
    </message>
</context>
<context>
    <name>TQLoadingSheet</name>
    <message>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <source>Loading media files</source>
        <translation>正在加载媒体文件</translation>
    </message>
    <message>
        <source>Loading progress</source>
        <translation>加载进度</translation>
    </message>
    <message>
        <source>Cancel loading</source>
        <translation>取消加载</translation>
    </message>
    <message>
        <source>Loading Media Files...</source>
        <translation>正在加载媒体文件…</translation>
    </message>
</context>
<context>
    <name>TQLyricsTab</name>
    <message>
        <source>Lyrics</source>
        <translation>歌词</translation>
    </message>
</context>
<context>
    <name>TQMainAppController</name>
    <message>
        <source>Warnning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Do you want to close all window without save information?</source>
        <translation>要关闭所有窗口而不保存信息吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TQMainToolBar</name>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
</context>
<context>
    <name>TQMenuHandleCltr</name>
    <message>
        <source>New Container</source>
        <translation>新建容器</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;About Tonquil</source>
        <translation>关于 Tonquil(&amp;A)</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>发送反馈…</translation>
    </message>
    <message>
        <source>Rate Tonquil…</source>
        <translation>为 Tonquil 评分…</translation>
    </message>
    <message>
        <source>Tonquil Website</source>
        <translation>Tonquil 网站</translation>
    </message>
    <message>
        <source>More Products…</source>
        <translation>更多产品…</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>转换(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
</context>
<context>
    <name>TQMetadataEditWndCtlr</name>
    <message>
        <source>Metadata</source>
        <translation>元数据</translation>
    </message>
    <message>
        <source>Metadata editor</source>
        <translation>元数据编辑器</translation>
    </message>
    <message>
        <source>Tag groups</source>
        <translation>标签分组</translation>
    </message>
    <message>
        <source>&amp;Metadata</source>
        <translation>元数据(&amp;M)</translation>
    </message>
    <message>
        <source>Art&amp;work</source>
        <translation>插图(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Lyrics</source>
        <translation>歌词(&amp;L)</translation>
    </message>
    <message>
        <source>Being converted: the tags are read-only until the run ends</source>
        <translation>正在转换：转换结束前标签为只读</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>上一个(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一个(&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Sorry, this kind format CAN NOT support for editing for metadata</source>
        <translation>抱歉，此格式不支持编辑元数据</translation>
    </message>
</context>
<context>
    <name>TQMusicListModel</name>
    <message>
        <source>%1 (copied)</source>
        <translation>%1（已复制）</translation>
    </message>
    <message>
        <source>%1
kept: %2</source>
        <translation>%1
保留：%2</translation>
    </message>
</context>
<context>
    <name>TQOutputDestinations</name>
    <message>
        <source>Where the outputs go</source>
        <translation>输出位置</translation>
    </message>
    <message>
        <source>Where the outputs go:</source>
        <translation>输出位置：</translation>
    </message>
    <message>
        <source>beside each source</source>
        <translation>各源文件旁边</translation>
    </message>
    <message>
        <source>%1 (the format&apos;s folder)</source>
        <translation>%1（该格式的文件夹）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1：</translation>
    </message>
</context>
<context>
    <name>TQOutputFolderChooser</name>
    <message>
        <source>Choose Output Folder</source>
        <translation>选择输出文件夹</translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation>选择输出文件夹</translation>
    </message>
    <message>
        <source>Please choose output folder:</source>
        <translation>请选择输出文件夹：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>Organize output files by format</source>
        <translation>按格式整理输出文件</translation>
    </message>
    <message>
        <source>Open the output folder when done</source>
        <translation>完成后打开输出文件夹</translation>
    </message>
    <message>
        <source>Keep the folder structure</source>
        <translation>保留文件夹结构</translation>
    </message>
    <message>
        <source>Files found in a folder keep their folders below it in the output folder</source>
        <translation>在文件夹中找到的文件会在输出文件夹中保留其下级文件夹结构</translation>
    </message>
    <message>
        <source>Skip files already converted</source>
        <translation>跳过已转换的文件</translation>
    </message>
    <message>
        <source>Leave out files whose output is newer; convert again those changed since</source>
        <translation>跳过输出文件较新的文件；此后有改动的文件重新转换</translation>
    </message>
    <message>
        <source>Move converted sources to the trash</source>
        <translation>将已转换的源文件移到回收站</translation>
    </message>
    <message>
        <source>Each output is checked by decoding it first; a source whose output fails or is shorter stays where it is</source>
        <translation>每个输出文件都会先解码检查；输出失败或时长变短的源文件保留在原处</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Empty: the source&apos;s name. Fields: {title} {artist} {album} {albumartist} {track} {disc} {year} {genre} {filename}, {track:02} pads; text in [ ] only when its fields have values</source>
        <translation>留空：使用源文件名。字段：{title} {artist} {album} {albumartist} {track} {disc} {year} {genre} {filename}，{track:02} 补零；[ ] 中的文本仅在其字段有值时出现</translation>
    </message>
    <message>
        <source>File name preview</source>
        <translation>文件名预览</translation>
    </message>
    <message>
        <source>File name template error</source>
        <translation>文件名模板错误</translation>
    </message>
    <message>
        <source>&amp;File names:</source>
        <translation>文件名(&amp;F)：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Not a usable template: %1</source>
        <translation>模板不可用：%1</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>预览：%1</translation>
    </message>
</context>
<context>
    <name>TQPreferenceCtlr</name>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>自动 (%1)</translation>
    </message>
    <message>
        <source>Conversions at once</source>
        <translation>同时转换数</translation>
    </message>
    <message>
        <source>Library format</source>
        <translation>资料库格式</translation>
    </message>
    <message>
        <source>Library playlist name</source>
        <translation>资料库播放列表名称</translation>
    </message>
    <message>
        <source>&amp;Conversions at once:</source>
        <translation>同时转换数(&amp;C)：</translation>
    </message>
    <message>
        <source>Library &amp;format:</source>
        <translation>资料库格式(&amp;F)：</translation>
    </message>
    <message>
        <source>Library &amp;playlist name:</source>
        <translation>资料库播放列表名称(&amp;P)：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Write ReplayGain tags</source>
        <translation>写入 ReplayGain 标签</translation>
    </message>
    <message>
        <source>Measure loudness while converting and tag each track and album</source>
        <translation>转换时测量响度，并为每个曲目和专辑写入标签</translation>
    </message>
    <message>
        <source>Copy the audio when it already fits the format</source>
        <translation>音频已符合格式时直接复制</translation>
    </message>
    <message>
        <source>Sources already in the format&apos;s codec with the source&apos;s settings are copied, not encoded again</source>
        <translation>已采用该格式编解码器且设置与源文件相同的源文件将直接复制，不再重新编码</translation>
    </message>
    <message>
        <source>Use only characters every device accepts</source>
        <translation>仅使用所有设备都接受的字符</translation>
    </message>
    <message>
        <source>Output names from tags leave out characters that phones, cars and other systems refuse</source>
        <translation>根据标签生成的输出文件名会省略手机、车载系统及其他系统不接受的字符</translation>
    </message>
    <message>
        <source>Check every output by decoding it</source>
        <translation>通过解码检查每个输出文件</translation>
    </message>
    <message>
        <source>An output that does not decode to its end counts as failed and is removed</source>
        <translation>无法完整解码到结尾的输出文件视为失败并被删除</translation>
    </message>
    <message>
        <source>Split long files across cores</source>
        <translation>将长文件分配到多个核心</translation>
    </message>
    <message>
        <source>Cuts a file of two minutes or more into parts that are encoded at once on idle cores, then joins them into one output.</source>
        <translation>将两分钟或更长的文件切分为多个部分，在空闲核心上同时编码，然后合并为一个输出文件。</translation>
    </message>
</context>
<context>
    <name>TQRecentSyncsMenu</name>
    <message>
        <source>Recent S&amp;yncs</source>
        <translation>最近的同步(&amp;Y)</translation>
    </message>
    <message>
        <source>No Recent Syncs</source>
        <translation>没有最近的同步</translation>
    </message>
</context>
<context>
    <name>TQRunPiece</name>
    <message>
        <source>Conversion Finished</source>
        <translation>转换完成</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Media files (%1)</source>
        <translation>媒体文件 (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>添加文件夹</translation>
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
        <translation>服务端点</translation>
    </message>
    <message>
        <source>None: nothing is sent</source>
        <translation>无：不发送任何内容</translation>
    </message>
    <message>
        <source>Send an anonymous start-up report</source>
        <translation>发送匿名启动报告</translation>
    </message>
    <message>
        <source>Service &amp;endpoint:</source>
        <translation>服务端点(&amp;E)：</translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <translation>未使用：%1。</translation>
    </message>
</context>
<context>
    <name>TQSettingsPanel</name>
    <message>
        <source>Sample &amp;rate:</source>
        <translation>采样率(&amp;R)：</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>比特率(&amp;B)：</translation>
    </message>
    <message>
        <source>C&amp;hannels:</source>
        <translation>声道(&amp;H)：</translation>
    </message>
    <message>
        <source>Add to &amp;library playlist</source>
        <translation>添加到资料库播放列表(&amp;L)</translation>
    </message>
    <message>
        <source>Add the converted files to the library playlist</source>
        <translation>将转换后的文件添加到资料库播放列表</translation>
    </message>
    <message>
        <source>Save as &amp;original</source>
        <translation>保存在原位置(&amp;O)</translation>
    </message>
    <message>
        <source>Keep this format&apos;s outputs beside their source files</source>
        <translation>将此格式的输出文件放在其源文件旁边</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>添加(&amp;A)…</translation>
    </message>
    <message>
        <source>Add files or folders</source>
        <translation>添加文件或文件夹</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation>从列表中移除所选文件</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>清空(&amp;L)</translation>
    </message>
    <message>
        <source>Remove all files from the list</source>
        <translation>从列表中移除所有文件</translation>
    </message>
    <message>
        <source>Format folder</source>
        <translation>格式文件夹</translation>
    </message>
    <message>
        <source>&amp;Format Folder…</source>
        <translation>格式文件夹(&amp;F)…</translation>
    </message>
    <message>
        <source>&amp;Choose Folder…</source>
        <translation>选择文件夹(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Use the Folder Chosen at Start</source>
        <translation>使用开始时选择的文件夹(&amp;U)</translation>
    </message>
    <message>
        <source>Show the output folder</source>
        <translation>显示输出文件夹</translation>
    </message>
    <message>
        <source>&amp;Show Output</source>
        <translation>显示输出(&amp;S)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Save as original is on: this format&apos;s outputs go beside their sources</source>
        <translation>已开启“保存在原位置”：此格式的输出文件将放在其源文件旁边</translation>
    </message>
    <message>
        <source>This format&apos;s outputs go to %1</source>
        <translation>此格式的输出文件将保存到 %1</translation>
    </message>
    <message>
        <source>This format&apos;s outputs go to the folder chosen at Start; choose one of its own</source>
        <translation>此格式的输出文件将保存到开始时选择的文件夹；可为其单独选择一个</translation>
    </message>
    <message>
        <source>Output folder for %1</source>
        <translation>%1 的输出文件夹</translation>
    </message>
</context>
<context>
    <name>TQSyncSheet</name>
    <message>
        <source>Sync Library</source>
        <translation>同步资料库</translation>
    </message>
    <message>
        <source>Source folders</source>
        <translation>源文件夹</translation>
    </message>
    <message>
        <source>&amp;Add Folder…</source>
        <translation>添加文件夹(&amp;A)…</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>移除(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Sources:</source>
        <translation>源(&amp;S)：</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Folder that holds the converted copy</source>
        <translation>存放转换副本的文件夹</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>选择(&amp;C)…</translation>
    </message>
    <message>
        <source>Choose destination</source>
        <translation>选择目标</translation>
    </message>
    <message>
        <source>&amp;Destination:</source>
        <translation>目标(&amp;D)：</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>格式(&amp;F)：</translation>
    </message>
    <message>
        <source>Sample &amp;rate:</source>
        <translation>采样率(&amp;R)：</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>比特率(&amp;B)：</translation>
    </message>
    <message>
        <source>C&amp;hannels:</source>
        <translation>声道(&amp;H)：</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Keep the source folders, or a template: {artist}/{album}/{title}</source>
        <translation>保留源文件夹结构，或使用模板：{artist}/{album}/{title}</translation>
    </message>
    <message>
        <source>File &amp;names:</source>
        <translation>文件名(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;Keep every character of the tags</source>
        <translation>保留标签的所有字符(&amp;K)</translation>
    </message>
    <message>
        <source>Names from the template keep characters other systems refuse</source>
        <translation>由模板生成的文件名会保留其他系统不接受的字符</translation>
    </message>
    <message>
        <source>Outputs of removed sources</source>
        <translation>已删除源文件的输出</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Outputs of removed s&amp;ources:</source>
        <translation>已删除源文件的输出(&amp;O)：</translation>
    </message>
    <message>
        <source>Remove them even when over a &amp;quarter</source>
        <translation>即使超过四分之一也删除(&amp;Q)</translation>
    </message>
    <message>
        <source>Otherwise nothing is removed when more than a quarter would go</source>
        <translation>否则，当要删除的超过四分之一时不删除任何文件</translation>
    </message>
    <message>
        <source>Make outputs changed at the destination a&amp;gain</source>
        <translation>重新生成在目标中被更改的输出(&amp;G)</translation>
    </message>
    <message>
        <source>Otherwise they are left as they are and reported</source>
        <translation>否则保持原样并报告</translation>
    </message>
    <message>
        <source>&amp;Write ReplayGain tags</source>
        <translation>写入 ReplayGain 标签(&amp;W)</translation>
    </message>
    <message>
        <source>Write ReplayGain track and album tags</source>
        <translation>写入 ReplayGain 曲目和专辑标签</translation>
    </message>
    <message>
        <source>Copy a&amp;udio that needs no re-encoding</source>
        <translation>直接复制无需重新编码的音频(&amp;U)</translation>
    </message>
    <message>
        <source>Copy the audio as it is where the format allows it</source>
        <translation>在格式允许时按原样复制音频</translation>
    </message>
    <message>
        <source>&amp;Verify every output</source>
        <translation>校验每个输出(&amp;V)</translation>
    </message>
    <message>
        <source>Decode every output to prove it complete</source>
        <translation>解码每个输出文件以确认其完整</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Action and source</source>
        <translation>操作和源文件</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Sync progress</source>
        <translation>同步进度</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>预览(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;ync</source>
        <translation>同步(&amp;Y)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>关闭(&amp;L)</translation>
    </message>
    <message>
        <source>Add Source Folder</source>
        <translation>添加源文件夹</translation>
    </message>
    <message>
        <source>Choose Destination</source>
        <translation>选择目标</translation>
    </message>
    <message>
        <source>Add at least one source folder.</source>
        <translation>请至少添加一个源文件夹。</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>请选择目标文件夹。</translation>
    </message>
    <message>
        <source>Choose a format.</source>
        <translation>请选择格式。</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 不是文件夹。</translation>
    </message>
    <message>
        <source>The destination %1 and the source %2 overlap.</source>
        <translation>目标 %1 与源 %2 相互重叠。</translation>
    </message>
    <message>
        <source>File names: %1</source>
        <translation>文件名：%1</translation>
    </message>
    <message>
        <source>Planning…</source>
        <translation>正在规划…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>正在同步…</translation>
    </message>
    <message>
        <source>%1 of %2 files converted</source>
        <translation>已转换 %1/%2 个文件</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>正在停止…</translation>
    </message>
    <message>
        <source>Preview stopped.</source>
        <translation>预览已停止。</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation>计划：%1</translation>
    </message>
    <message>
        <source>The sync was stopped.</source>
        <translation>同步已停止。</translation>
    </message>
    <message>
        <source>The destination is in step.</source>
        <translation>目标已是最新。</translation>
    </message>
    <message>
        <source>The sync ended with things to look at.</source>
        <translation>同步已结束，但有需要查看的项目。</translation>
    </message>
    <message>
        <source>Sync: %1</source>
        <translation>同步：%1</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>已转换</translation>
    </message>
    <message>
        <source>Retagged</source>
        <translation>已重写标签</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>已移动</translation>
    </message>
    <message>
        <source>Made again</source>
        <translation>已重新生成</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>未更改</translation>
    </message>
    <message>
        <source>Moved to the trash</source>
        <translation>已移到回收站</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>已保留</translation>
    </message>
    <message>
        <source>Changed at destination</source>
        <translation>在目标中已更改</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Copy lossy sources &amp;in the format&apos;s codec as they are</source>
        <translation>原样复制已是该格式编码的有损源文件(&amp;I)</translation>
    </message>
    <message>
        <source>At or below the format&apos;s bit rate, instead of encoding them again</source>
        <translation>码率不高于该格式的码率时，直接复制而不重新编码</translation>
    </message>
    <message>
        <source>Largest cover size</source>
        <translation>封面最大尺寸</translation>
    </message>
    <message>
        <source>Fit covers to at &amp;most:</source>
        <translation>封面缩放至最多(&amp;M)：</translation>
    </message>
</context>
<context>
    <name>TQTabBar</name>
    <message>
        <source>Formats</source>
        <translation>格式</translation>
    </message>
</context>
<context>
    <name>TQTabBarView</name>
    <message>
        <source>Format tabs</source>
        <translation>格式标签页</translation>
    </message>
    <message>
        <source>Add a format</source>
        <translation>添加格式</translation>
    </message>
    <message>
        <source>All formats</source>
        <translation>所有格式</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>关闭 %1</translation>
    </message>
</context>
<context>
    <name>TQTabCloseButton</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>TQTabStrip</name>
    <message>
        <source>All formats are opened, you can set the paramas in the setting window.</source>
        <translation>所有格式均已打开，可在设置窗口中设置参数。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Converter to %1</source>
        <translation>转换为 %1</translation>
    </message>
</context>
<context>
    <name>TQTagsTab</name>
    <message>
        <source>&amp;Title:</source>
        <translation>标题(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Artist:</source>
        <translation>艺人(&amp;A)：</translation>
    </message>
    <message>
        <source>Album a&amp;rtist:</source>
        <translation>专辑艺人(&amp;R)：</translation>
    </message>
    <message>
        <source>&amp;Composer:</source>
        <translation>作曲者(&amp;C)：</translation>
    </message>
    <message>
        <source>Al&amp;bum:</source>
        <translation>专辑(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>年份(&amp;Y)：</translation>
    </message>
    <message>
        <source>&amp;Grouping:</source>
        <translation>分组(&amp;G)：</translation>
    </message>
    <message>
        <source>G&amp;enre:</source>
        <translation>类型(&amp;E)：</translation>
    </message>
    <message>
        <source>Trac&amp;k number:</source>
        <translation>音轨编号(&amp;K)：</translation>
    </message>
    <message>
        <source>C&amp;opyright:</source>
        <translation>版权(&amp;O)：</translation>
    </message>
    <message>
        <source>P&amp;ublisher:</source>
        <translation>发行商(&amp;U)：</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Comment&amp;s:</source>
        <translation>注释(&amp;S)：</translation>
    </message>
</context>
<context>
    <name>TQWindowActions</name>
    <message>
        <source>Open…</source>
        <translation>打开…</translation>
    </message>
    <message>
        <source>Add &amp;Folder…</source>
        <translation>添加文件夹(&amp;F)…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>S&amp;ync Library…</source>
        <translation>同步资料库(&amp;Y)…</translation>
    </message>
    <message>
        <source>New Format</source>
        <translation>新建格式</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>关闭标签页(&amp;C)</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>C&amp;lear List</source>
        <translation>清空列表(&amp;L)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Backspace</source>
        <translation>Ctrl+Shift+Backspace</translation>
    </message>
    <message>
        <source>Edit &amp;Tags…</source>
        <translation>编辑标签(&amp;T)…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>File &amp;Info</source>
        <translation>文件信息(&amp;I)</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>偏好设置(&amp;P)…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Ctrl+.</source>
        <translation>Ctrl+.</translation>
    </message>
    <message>
        <source>&amp;Next File</source>
        <translation>下一个文件(&amp;N)</translation>
    </message>
    <message>
        <source>Alt+Down</source>
        <translation>Alt+Down</translation>
    </message>
    <message>
        <source>&amp;Previous File</source>
        <translation>上一个文件(&amp;P)</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Next &amp;Tab</source>
        <translation>下一个标签页(&amp;T)</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>Previous T&amp;ab</source>
        <translation>上一个标签页(&amp;A)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Tab</source>
        <translation>Ctrl+Shift+Tab</translation>
    </message>
    <message>
        <source>Tonquil &amp;Help</source>
        <translation>Tonquil 帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Start convert all files</source>
        <translation>开始转换所有文件</translation>
    </message>
    <message>
        <source>Stop convert all files</source>
        <translation>停止转换所有文件</translation>
    </message>
    <message>
        <source>Add Format</source>
        <translation>添加格式</translation>
    </message>
    <message>
        <source>Open another output format in a new tab</source>
        <translation>在新标签页中打开另一种输出格式</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>元数据</translation>
    </message>
    <message>
        <source>Edit the tags of the selected file</source>
        <translation>编辑所选文件的标签</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Show or hide the file information</source>
        <translation>显示或隐藏文件信息</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
</context>
<context>
    <name>TQWorkspace</name>
    <message numerus="yes">
        <source>%1 files, %2 hours, %3 MB in %4 containers</source>
        <translation>
            <numerusform>%1 个文件，%2 小时，%3 MB，共 %4 个容器</numerusform>
        </translation>
    </message>
</context>
</TS>
