<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AppGotoCell</name>
    <message>
        <source>View in Appstore</source>
        <translation>App Store で見る</translation>
    </message>
</context>
<context>
    <name>AppRecommandWndCtl</name>
    <message>
        <source>More Products</source>
        <translation>その他の製品</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>製品</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Store page</source>
        <translation>ストアページ</translation>
    </message>
    <message>
        <source>Loading products</source>
        <translation>製品を読み込み中</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>Failed to load products!</source>
        <translation>製品を読み込めませんでした。</translation>
    </message>
    <message>
        <source>View in Appstore</source>
        <translation>App Store で見る</translation>
    </message>
    <message>
        <source>View %1 in Appstore</source>
        <translation>%1 を App Store で見る</translation>
    </message>
</context>
<context>
    <name>CliText</name>
    <message>
        <source>One compact JSON object per line, in argument order.</source>
        <translation>1 行に 1 つのコンパクトな JSON オブジェクトを、引数の順に出力します。</translation>
    </message>
    <message>
        <source>Show this help; after a command, its help.</source>
        <translation>このヘルプを表示します。コマンドの後に指定するとそのコマンドのヘルプを表示します。</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>End of options: later arguments are paths.</source>
        <translation>オプションの終わり: 以降の引数はパスとして扱います。</translation>
    </message>
    <message>
        <source>Exit status: 0 every path succeeded, 1 any failed, 2 usage error, 128 + N after signal N (130 SIGINT, 143 SIGTERM).</source>
        <translation>終了ステータス: 0 すべてのパスが成功、1 いずれかが失敗、2 使い方の誤り、128 + N シグナル N による終了 (130 SIGINT、143 SIGTERM)。</translation>
    </message>
    <message>
        <source>The manual has the details: man %1
</source>
        <translation>詳しくはマニュアルを参照してください: man %1
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>コマンドが指定されていません</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; before the command</source>
        <translation>コマンドの前に不明なオプション「%1」があります</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>不明なコマンド「%1」</translation>
    </message>
    <message>
        <source> Put -- before paths that start with &apos;-&apos;.</source>
        <translation> 「-」で始まるパスの前には -- を付けてください。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no paths</source>
        <translation>「%1」はパスを受け付けません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs at least one path</source>
        <translation>「%1」には少なくとも 1 つのパスが必要です</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [OPTIONS] [--] [PATH...]

Commands:
</source>
        <translation>使い方: %1 コマンド [オプション] [--] [パス...]

コマンド:
</translation>
    </message>
    <message>
        <source>
Options (before or after the paths):
</source>
        <translation>
オプション (パスの前後どちらにも指定可):
</translation>
    </message>
    <message>
        <source>
A folder is searched for media files; each file found gives its own result.
</source>
        <translation>
フォルダーを指定するとその中のメディアファイルを検索し、見つかったファイルごとに結果を出力します。
</translation>
    </message>
    <message>
        <source>&apos;%1 COMMAND --help&apos; describes a command and its output.
</source>
        <translation>「%1 コマンド --help」でコマンドとその出力の説明を表示します。
</translation>
    </message>
    <message>
        <source>Usage: %1 %2 %3

</source>
        <translation>使い方: %1 %2 %3

</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
オプション:
</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%3&apos;.
</source>
        <translation>%1: %2
「%3」を試してください。
</translation>
    </message>
    <message>
        <source>Convert media files to one output format.</source>
        <translation>メディアファイルを 1 つの出力形式に変換します。</translation>
    </message>
    <message>
        <source>Names, skipping, verification, the trash and JSON lines: man tonquil-cli</source>
        <translation>名前、スキップ、検証、ゴミ箱、JSON 行について: man tonquil-cli</translation>
    </message>
    <message>
        <source>Add the outputs to the library playlist.</source>
        <translation>出力をライブラリのプレイリストに追加します。</translation>
    </message>
    <message>
        <source>Output folder (default: the last one used).</source>
        <translation>出力フォルダー (既定: 前回使用したフォルダー)。</translation>
    </message>
    <message>
        <source>One subfolder per format.</source>
        <translation>形式ごとにサブフォルダーを作ります。</translation>
    </message>
    <message>
        <source>Write each output beside its source.</source>
        <translation>各出力を元のファイルと同じ場所に書き出します。</translation>
    </message>
    <message>
        <source>Keep the folder tree below each given folder.</source>
        <translation>指定した各フォルダー以下のフォルダー構成を保ちます。</translation>
    </message>
    <message>
        <source>Skip sources whose output is up to date.</source>
        <translation>出力が最新のソースをスキップします。</translation>
    </message>
    <message>
        <source>Move verified sources to the trash.</source>
        <translation>検証済みのソースをゴミ箱に移動します。</translation>
    </message>
    <message>
        <source>Encode each long source in one process.</source>
        <translation>長いソースをそれぞれ1つのプロセスでエンコードします。</translation>
    </message>
    <message>
        <source>note: %1
  %2
</source>
        <translation>注意: %1
  %2
</translation>
    </message>
    <message>
        <source>%1% %2/%3 files</source>
        <translation>%1% %2/%3 ファイル</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>、残り %1</translation>
    </message>
    <message>
        <source>Output format, as &apos;formats&apos; lists it (required).</source>
        <translation>出力形式。「formats」が一覧表示する名前 (必須)。</translation>
    </message>
    <message>
        <source>Sample rate, one of the format&apos;s choices.</source>
        <translation>サンプルレート。形式の選択肢のいずれか。</translation>
    </message>
    <message>
        <source>Bit rate, one of the format&apos;s choices.</source>
        <translation>ビットレート。形式の選択肢のいずれか。</translation>
    </message>
    <message>
        <source>Channels, one of the format&apos;s choices.</source>
        <translation>チャンネル。形式の選択肢のいずれか。</translation>
    </message>
    <message>
        <source>Output names from tags: &quot;{artist}/{title}&quot;.</source>
        <translation>タグから出力名を作ります: &quot;{artist}/{title}&quot;。</translation>
    </message>
    <message>
        <source>Keep every character of the tags in names.</source>
        <translation>名前にタグのすべての文字を残します。</translation>
    </message>
    <message>
        <source>Conversions at once, or auto (one per core).</source>
        <translation>同時に行う変換の数、または auto (コアごとに 1 つ)。</translation>
    </message>
    <message>
        <source>Write ReplayGain track and album tags.</source>
        <translation>ReplayGain のトラックタグとアルバムタグを書き込みます。</translation>
    </message>
    <message>
        <source>Copy audio that needs no re-encoding.</source>
        <translation>再エンコードが不要なオーディオはそのままコピーします。</translation>
    </message>
    <message>
        <source>Decode every output to prove it complete.</source>
        <translation>すべての出力をデコードして完全であることを確かめます。</translation>
    </message>
    <message>
        <source>Fit covers to PX x PX pixels, as JPEG.</source>
        <translation>カバーを PX × PX ピクセルに収め、JPEG にします。</translation>
    </message>
    <message>
        <source>Copy lossy sources in the format&apos;s codec at or below its bit rate.</source>
        <translation>形式のコーデックで、ビットレートがその設定以下の非可逆ソースはそのままコピーします。</translation>
    </message>
    <message>
        <source>List the output formats of the catalogue, in order.</source>
        <translation>カタログの出力形式を順に一覧表示します。</translation>
    </message>
    <message>
        <source>JSON keys, in this order: name, description, extension, encoder, sampleRates,
bitRates, channels (the choices, as text), sampleRate, bitRate, channelLayout
(the defaults), addToLibrary (-1 cannot be added to the library, 0 no, 1 yes).
&quot;Use Source&quot; among the choices keeps the source file&apos;s own value.</source>
        <translation>JSON キー (この順): name、description、extension、encoder、sampleRates、
bitRates、channels (選択肢、テキスト)、sampleRate、bitRate、channelLayout
(既定値)、addToLibrary (-1 ライブラリに追加できない、0 いいえ、1 はい)。
選択肢の &quot;Use Source&quot; はソースファイル自身の値を保ちます。</translation>
    </message>
    <message>
        <source>%1: cannot write the output: %2
</source>
        <translation>%1: 出力を書き込めません: %2
</translation>
    </message>
    <message>
        <source>Show the technical data of media files.</source>
        <translation>メディアファイルの技術情報を表示します。</translation>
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
        <translation>フォルダーを指定するとその中のメディアファイルを検索し、見つかったファイルごとに結果を出力します。
JSON キー: path、ok (true)、duration (秒)、audioBitrate (ビット毎秒)、
audioSamplerate (Hz)、audioChannels、codec (FFmpeg での名前)、mediaType
(1 オーディオファイル、それ以外の値はビデオファイル)、fileSize (バイト)、lastModified
(ローカルの時差付き ISO 8601、例: &quot;2026-03-05T21:05:00+01:00&quot;)。
調べられないパスは {&quot;path&quot;, &quot;ok&quot;: false, &quot;error&quot;} を返します。メディアファイルの
ないフォルダーも同様です。
有効な UTF-8 でないファイル名は開けません。そのパスには U+FFFD が表示されます。</translation>
    </message>
    <message>
        <source>Keep a converted copy of folders in step.</source>
        <translation>フォルダーの変換済みコピーを最新の状態に保ちます。</translation>
    </message>
    <message>
        <source>State in DEST/.tonquil-sync.db; actions and safety: man tonquil-cli</source>
        <translation>状態は DEST/.tonquil-sync.db に保存。動作と安全性について: man tonquil-cli</translation>
    </message>
    <message>
        <source>trash (default) or keep outputs of removed sources.</source>
        <translation>削除されたソースの出力を trash (ゴミ箱へ、既定) または keep (残す)。</translation>
    </message>
    <message>
        <source>Remove orphans even when over a quarter.</source>
        <translation>4 分の 1 を超える場合でも、孤立した出力を削除します。</translation>
    </message>
    <message>
        <source>Make outputs changed at DEST again.</source>
        <translation>DEST で変更された出力を作り直します。</translation>
    </message>
    <message>
        <source>Print the plan and change nothing.</source>
        <translation>計画を表示し、何も変更しません。</translation>
    </message>
    <message>
        <source>List unchanged sources too.</source>
        <translation>変更のないソースも一覧表示します。</translation>
    </message>
    <message>
        <source>Plan: </source>
        <translation>計画: </translation>
    </message>
    <message>
        <source>Sync: </source>
        <translation>同期: </translation>
    </message>
    <message>
        <source>Show the tags and artwork of audio files.</source>
        <translation>オーディオファイルのタグとアートワークを表示します。</translation>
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
        <translation>フォルダーを指定するとその中のメディアファイルを検索し、見つかったファイルごとに結果を出力します。
JSON キー: path、ok (true)、fileType (0 MP3、1 MP4、2 FLAC、3 Ogg Vorbis、
4 タグを持てない、5 Opus、6 APE、7 WavPack、8 ASF、9 WAV、10 AIFF)、tagVersion、
title、artist、albumArtist、album、composer、genre、date、track、copyright、
publisher、comment、lyric (テキスト。複数の値は &quot;; &quot; で連結。ない場合は
null)、writable (タグの編集を保存できるか)、readOnly (上記の名前のうち、
FFmpeg が値を読み TagLib が読めなかったもの。表示のみで書き込まない)、
artwork {count: 画像の数、mime と bytes: 最後の画像 (カバー) のもの。
ない場合は null と 0}。
処理できないパスは {&quot;path&quot;, &quot;ok&quot;: false, &quot;error&quot;} を返します。</translation>
    </message>
</context>
<context>
    <name>MyListViewCell</name>
    <message>
        <source>Cancel the conversion of this file</source>
        <translation>このファイルの変換をキャンセル</translation>
    </message>
    <message>
        <source>Edit the tags</source>
        <translation>タグを編集</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
</context>
<context>
    <name>TQAppDelegate</name>
    <message>
        <source>About Tonquil</source>
        <translation>Tonquil について</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tonquil&lt;/b&gt; %1&lt;br&gt;Converts audio and the audio of videos, keeping every tag.&lt;br&gt;Licensed under the GNU GPL version 3 or later.</source>
        <translation>&lt;b&gt;Tonquil&lt;/b&gt; %1&lt;br&gt;オーディオとビデオの音声を、すべてのタグを保ったまま変換します。&lt;br&gt;GNU GPL バージョン 3 以降の下でライセンスされています。</translation>
    </message>
</context>
<context>
    <name>TQArtworkTab</name>
    <message>
        <source>&amp;Add…</source>
        <translation>追加(&amp;A)…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Artwork size</source>
        <translation>アートワークのサイズ</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>サイズ(&amp;S):</translation>
    </message>
    <message>
        <source>Choose Artwork</source>
        <translation>アートワークを選択</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>画像 (%1)</translation>
    </message>
    <message>
        <source>This file is not a picture that can be used, or it is too large.</source>
        <translation>このファイルは使用できる画像ではないか、大きすぎます。</translation>
    </message>
</context>
<context>
    <name>TQConvertStates</name>
    <message>
        <source>pending</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>変換中</translation>
    </message>
    <message>
        <source>sending</source>
        <translation>送信中</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>スキップ</translation>
    </message>
</context>
<context>
    <name>TQCountBadge</name>
    <message>
        <source>%1 item</source>
        <translation>%1 項目</translation>
    </message>
    <message numerus="yes">
        <source>%1 items</source>
        <translation>
            <numerusform>%1 項目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQDesktopNotification</name>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>変換が完了しました</translation>
    </message>
</context>
<context>
    <name>TQDraggingImageView</name>
    <message>
        <source>Artwork</source>
        <translation>アートワーク</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>画像なし</translation>
    </message>
    <message>
        <source>Drop a picture here, or paste one</source>
        <translation>ここに画像をドロップするか、貼り付けてください</translation>
    </message>
    <message>
        <source>Picture, %1 by %2 pixels</source>
        <translation>画像、%1 × %2 ピクセル</translation>
    </message>
    <message>
        <source>Drop a picture here</source>
        <translation>ここに画像をドロップしてください</translation>
    </message>
</context>
<context>
    <name>TQElidedLabel</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>TQFileInfoFields</name>
    <message>
        <source>audio file</source>
        <translation>オーディオファイル</translation>
    </message>
    <message>
        <source>video file</source>
        <translation>ビデオファイル</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n チャンネル</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQFileInfoViewController</name>
    <message>
        <source>File Info</source>
        <translation>ファイル情報</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>アーティスト</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>アルバム</translation>
    </message>
    <message>
        <source>Tag Format</source>
        <translation>タグ形式</translation>
    </message>
    <message>
        <source>Tag Version</source>
        <translation>タグのバージョン</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Encoded With</source>
        <translation>エンコーダー</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>チャンネル数</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>ビットレート</translation>
    </message>
    <message>
        <source>Bit Rate Mode</source>
        <translation>ビットレートモード</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>サンプルレート</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>変更日時</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Show the source file selected in the file manager</source>
        <translation>ソースファイルを選択した状態でファイルマネージャーに表示</translation>
    </message>
    <message>
        <source>No Artwork</source>
        <translation>アートワークなし</translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation>アートワーク</translation>
    </message>
</context>
<context>
    <name>TQFileListPiece</name>
    <message>
        <source>Cancel Conversion</source>
        <translation>変換をキャンセル</translation>
    </message>
    <message>
        <source>Edit Tags…</source>
        <translation>タグを編集…</translation>
    </message>
    <message>
        <source>File Info</source>
        <translation>ファイル情報</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>リストから削除</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>リストを消去</translation>
    </message>
</context>
<context>
    <name>TQFileListView</name>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Drag Files Here To Converter To %1</source>
        <translation>ここにファイルをドラッグして %1 に変換</translation>
    </message>
</context>
<context>
    <name>TQFmtsChooseWndCtlr</name>
    <message>
        <source>New Format</source>
        <translation>新しい形式</translation>
    </message>
    <message>
        <source>New format</source>
        <translation>新しい形式</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Format description</source>
        <translation>形式の説明</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>ビットレート</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>サンプルレート</translation>
    </message>
    <message>
        <source>Add to library playlist</source>
        <translation>ライブラリのプレイリストに追加</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>形式(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>ビットレート(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Channels:</source>
        <translation>チャンネル(&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Sample rate:</source>
        <translation>サンプルレート(&amp;S):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TQInfoDrawer</name>
    <message>
        <source>File Info</source>
        <translation>ファイル情報</translation>
    </message>
</context>
<context>
    <name>TQItemStateView</name>
    <message>
        <source>Conversion progress</source>
        <translation>変換の進行状況</translation>
    </message>
    <message>
        <source>Playing position</source>
        <translation>再生位置</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>変換中…</translation>
    </message>
    <message>
        <source>Converting... %1%</source>
        <translation>変換中… %1%</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>%1 を再生中</translation>
    </message>
</context>
<context>
    <name>TQLoadingSheet</name>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Loading media files</source>
        <translation>メディアファイルを読み込み中</translation>
    </message>
    <message>
        <source>Loading progress</source>
        <translation>読み込みの進行状況</translation>
    </message>
    <message>
        <source>Cancel loading</source>
        <translation>読み込みをキャンセル</translation>
    </message>
    <message>
        <source>Loading Media Files...</source>
        <translation>メディアファイルを読み込み中…</translation>
    </message>
</context>
<context>
    <name>TQLyricsTab</name>
    <message>
        <source>Lyrics</source>
        <translation>歌詞</translation>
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
        <translation>情報を保存せずにすべてのウインドウを閉じますか?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>ツールバー</translation>
    </message>
</context>
<context>
    <name>TQMenuHandleCltr</name>
    <message>
        <source>New Container</source>
        <translation>新しいコンテナ</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;About Tonquil</source>
        <translation>Tonquil について(&amp;A)</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>フィードバックを送信…</translation>
    </message>
    <message>
        <source>Rate Tonquil…</source>
        <translation>Tonquil を評価…</translation>
    </message>
    <message>
        <source>Tonquil Website</source>
        <translation>Tonquil のウェブサイト</translation>
    </message>
    <message>
        <source>More Products…</source>
        <translation>その他の製品…</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>変換(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
</context>
<context>
    <name>TQMetadataEditWndCtlr</name>
    <message>
        <source>Metadata</source>
        <translation>メタデータ</translation>
    </message>
    <message>
        <source>Metadata editor</source>
        <translation>メタデータエディター</translation>
    </message>
    <message>
        <source>Tag groups</source>
        <translation>タグのグループ</translation>
    </message>
    <message>
        <source>&amp;Metadata</source>
        <translation>メタデータ(&amp;M)</translation>
    </message>
    <message>
        <source>Art&amp;work</source>
        <translation>アートワーク(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Lyrics</source>
        <translation>歌詞(&amp;L)</translation>
    </message>
    <message>
        <source>Being converted: the tags are read-only until the run ends</source>
        <translation>変換中: 変換が終わるまでタグは読み取り専用です</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>前へ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Sorry, this kind format CAN NOT support for editing for metadata</source>
        <translation>申し訳ありませんが、この形式ではメタデータを編集できません</translation>
    </message>
</context>
<context>
    <name>TQMusicListModel</name>
    <message>
        <source>%1 (copied)</source>
        <translation>%1 (コピー)</translation>
    </message>
    <message>
        <source>%1
kept: %2</source>
        <translation>%1
保持: %2</translation>
    </message>
</context>
<context>
    <name>TQOutputDestinations</name>
    <message>
        <source>Where the outputs go</source>
        <translation>出力先</translation>
    </message>
    <message>
        <source>Where the outputs go:</source>
        <translation>出力先:</translation>
    </message>
    <message>
        <source>beside each source</source>
        <translation>各ソースと同じ場所</translation>
    </message>
    <message>
        <source>%1 (the format&apos;s folder)</source>
        <translation>%1 (形式のフォルダー)</translation>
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
        <translation>出力フォルダーを選択</translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation>出力フォルダーを選択</translation>
    </message>
    <message>
        <source>Please choose output folder:</source>
        <translation>出力フォルダーを選択してください:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>Organize output files by format</source>
        <translation>出力ファイルを形式ごとに整理</translation>
    </message>
    <message>
        <source>Open the output folder when done</source>
        <translation>完了したら出力フォルダーを開く</translation>
    </message>
    <message>
        <source>Keep the folder structure</source>
        <translation>フォルダー構成を保持</translation>
    </message>
    <message>
        <source>Files found in a folder keep their folders below it in the output folder</source>
        <translation>フォルダー内で見つかったファイルは、その下のフォルダー構成を出力フォルダー内でも保ちます</translation>
    </message>
    <message>
        <source>Skip files already converted</source>
        <translation>変換済みのファイルをスキップ</translation>
    </message>
    <message>
        <source>Leave out files whose output is newer; convert again those changed since</source>
        <translation>出力の方が新しいファイルは除外し、その後変更されたファイルは再変換します</translation>
    </message>
    <message>
        <source>Move converted sources to the trash</source>
        <translation>変換したソースをゴミ箱に移動</translation>
    </message>
    <message>
        <source>Each output is checked by decoding it first; a source whose output fails or is shorter stays where it is</source>
        <translation>各出力はまずデコードして確認します。出力が失敗したか短くなったソースはそのまま残ります</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Empty: the source&apos;s name. Fields: {title} {artist} {album} {albumartist} {track} {disc} {year} {genre} {filename}, {track:02} pads; text in [ ] only when its fields have values</source>
        <translation>空欄: ソースの名前。フィールド: {title} {artist} {album} {albumartist} {track} {disc} {year} {genre} {filename}、{track:02} はゼロ埋め。[ ] 内のテキストはそのフィールドに値がある場合のみ</translation>
    </message>
    <message>
        <source>File name preview</source>
        <translation>ファイル名のプレビュー</translation>
    </message>
    <message>
        <source>File name template error</source>
        <translation>ファイル名テンプレートのエラー</translation>
    </message>
    <message>
        <source>&amp;File names:</source>
        <translation>ファイル名(&amp;F):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Not a usable template: %1</source>
        <translation>使用できないテンプレート: %1</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>プレビュー: %1</translation>
    </message>
</context>
<context>
    <name>TQPreferenceCtlr</name>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>自動 (%1)</translation>
    </message>
    <message>
        <source>Conversions at once</source>
        <translation>同時変換数</translation>
    </message>
    <message>
        <source>Library format</source>
        <translation>ライブラリの形式</translation>
    </message>
    <message>
        <source>Library playlist name</source>
        <translation>ライブラリのプレイリスト名</translation>
    </message>
    <message>
        <source>&amp;Conversions at once:</source>
        <translation>同時変換数(&amp;C):</translation>
    </message>
    <message>
        <source>Library &amp;format:</source>
        <translation>ライブラリの形式(&amp;F):</translation>
    </message>
    <message>
        <source>Library &amp;playlist name:</source>
        <translation>ライブラリのプレイリスト名(&amp;P):</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Write ReplayGain tags</source>
        <translation>ReplayGain タグを書き込む</translation>
    </message>
    <message>
        <source>Measure loudness while converting and tag each track and album</source>
        <translation>変換中にラウドネスを測定し、各トラックとアルバムにタグを付けます</translation>
    </message>
    <message>
        <source>Copy the audio when it already fits the format</source>
        <translation>オーディオが形式に合っている場合はそのままコピー</translation>
    </message>
    <message>
        <source>Sources already in the format&apos;s codec with the source&apos;s settings are copied, not encoded again</source>
        <translation>すでに形式のコーデックでソースの設定のままのソースは、再エンコードせずにコピーします</translation>
    </message>
    <message>
        <source>Use only characters every device accepts</source>
        <translation>どの機器でも使える文字だけを使う</translation>
    </message>
    <message>
        <source>Output names from tags leave out characters that phones, cars and other systems refuse</source>
        <translation>タグから作る出力名では、電話や車載機器などのシステムが受け付けない文字を省きます</translation>
    </message>
    <message>
        <source>Check every output by decoding it</source>
        <translation>すべての出力をデコードして確認</translation>
    </message>
    <message>
        <source>An output that does not decode to its end counts as failed and is removed</source>
        <translation>最後までデコードできない出力は失敗とみなし、削除します</translation>
    </message>
    <message>
        <source>Split long files across cores</source>
        <translation>長いファイルを複数のコアに分割</translation>
    </message>
    <message>
        <source>Cuts a file of two minutes or more into parts that are encoded at once on idle cores, then joins them into one output.</source>
        <translation>2 分以上のファイルを複数の部分に分け、空いているコアで同時にエンコードしてから、1 つの出力に結合します。</translation>
    </message>
</context>
<context>
    <name>TQRecentSyncsMenu</name>
    <message>
        <source>Recent S&amp;yncs</source>
        <translation>最近の同期(&amp;Y)</translation>
    </message>
    <message>
        <source>No Recent Syncs</source>
        <translation>最近の同期はありません</translation>
    </message>
</context>
<context>
    <name>TQRunPiece</name>
    <message>
        <source>Conversion Finished</source>
        <translation>変換が完了しました</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Media files (%1)</source>
        <translation>メディアファイル (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>フォルダーを追加</translation>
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
        <translation>サービスのエンドポイント</translation>
    </message>
    <message>
        <source>None: nothing is sent</source>
        <translation>なし: 何も送信しません</translation>
    </message>
    <message>
        <source>Send an anonymous start-up report</source>
        <translation>匿名の起動レポートを送信</translation>
    </message>
    <message>
        <source>Service &amp;endpoint:</source>
        <translation>サービスのエンドポイント(&amp;E):</translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <translation>未使用: %1。</translation>
    </message>
</context>
<context>
    <name>TQSettingsPanel</name>
    <message>
        <source>Sample &amp;rate:</source>
        <translation>サンプルレート(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>ビットレート(&amp;B):</translation>
    </message>
    <message>
        <source>C&amp;hannels:</source>
        <translation>チャンネル(&amp;H):</translation>
    </message>
    <message>
        <source>Add to &amp;library playlist</source>
        <translation>ライブラリのプレイリストに追加(&amp;L)</translation>
    </message>
    <message>
        <source>Add the converted files to the library playlist</source>
        <translation>変換したファイルをライブラリのプレイリストに追加します</translation>
    </message>
    <message>
        <source>Save as &amp;original</source>
        <translation>元の場所に保存(&amp;O)</translation>
    </message>
    <message>
        <source>Keep this format&apos;s outputs beside their source files</source>
        <translation>この形式の出力をソースファイルと同じ場所に置きます</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>追加(&amp;A)…</translation>
    </message>
    <message>
        <source>Add files or folders</source>
        <translation>ファイルまたはフォルダーを追加</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation>選択したファイルをリストから削除</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>消去(&amp;L)</translation>
    </message>
    <message>
        <source>Remove all files from the list</source>
        <translation>すべてのファイルをリストから削除</translation>
    </message>
    <message>
        <source>Format folder</source>
        <translation>形式のフォルダー</translation>
    </message>
    <message>
        <source>&amp;Format Folder…</source>
        <translation>形式のフォルダー(&amp;F)…</translation>
    </message>
    <message>
        <source>&amp;Choose Folder…</source>
        <translation>フォルダーを選択(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Use the Folder Chosen at Start</source>
        <translation>開始時に選んだフォルダーを使用(&amp;U)</translation>
    </message>
    <message>
        <source>Show the output folder</source>
        <translation>出力フォルダーを表示</translation>
    </message>
    <message>
        <source>&amp;Show Output</source>
        <translation>出力を表示(&amp;S)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Save as original is on: this format&apos;s outputs go beside their sources</source>
        <translation>「元の場所に保存」がオン: この形式の出力はソースと同じ場所に置かれます</translation>
    </message>
    <message>
        <source>This format&apos;s outputs go to %1</source>
        <translation>この形式の出力先: %1</translation>
    </message>
    <message>
        <source>This format&apos;s outputs go to the folder chosen at Start; choose one of its own</source>
        <translation>この形式の出力は開始時に選んだフォルダーに置かれます。専用のフォルダーを選択できます</translation>
    </message>
    <message>
        <source>Output folder for %1</source>
        <translation>%1 の出力フォルダー</translation>
    </message>
</context>
<context>
    <name>TQSyncSheet</name>
    <message>
        <source>Sync Library</source>
        <translation>ライブラリを同期</translation>
    </message>
    <message>
        <source>Source folders</source>
        <translation>ソースフォルダー</translation>
    </message>
    <message>
        <source>&amp;Add Folder…</source>
        <translation>フォルダーを追加(&amp;A)…</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>削除(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Sources:</source>
        <translation>ソース(&amp;S):</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>同期先</translation>
    </message>
    <message>
        <source>Folder that holds the converted copy</source>
        <translation>変換済みコピーを置くフォルダー</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>選択(&amp;C)…</translation>
    </message>
    <message>
        <source>Choose destination</source>
        <translation>同期先を選択</translation>
    </message>
    <message>
        <source>&amp;Destination:</source>
        <translation>同期先(&amp;D):</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>形式(&amp;F):</translation>
    </message>
    <message>
        <source>Sample &amp;rate:</source>
        <translation>サンプルレート(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>ビットレート(&amp;B):</translation>
    </message>
    <message>
        <source>C&amp;hannels:</source>
        <translation>チャンネル(&amp;H):</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Keep the source folders, or a template: {artist}/{album}/{title}</source>
        <translation>ソースのフォルダー構成を保つか、テンプレートを指定: {artist}/{album}/{title}</translation>
    </message>
    <message>
        <source>File &amp;names:</source>
        <translation>ファイル名(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Keep every character of the tags</source>
        <translation>タグのすべての文字を残す(&amp;K)</translation>
    </message>
    <message>
        <source>Names from the template keep characters other systems refuse</source>
        <translation>テンプレートから作る名前に、他のシステムが受け付けない文字も残します</translation>
    </message>
    <message>
        <source>Outputs of removed sources</source>
        <translation>削除されたソースの出力</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>残す</translation>
    </message>
    <message>
        <source>Outputs of removed s&amp;ources:</source>
        <translation>削除されたソースの出力(&amp;O):</translation>
    </message>
    <message>
        <source>Remove them even when over a &amp;quarter</source>
        <translation>4 分の 1 を超えても削除する(&amp;Q)</translation>
    </message>
    <message>
        <source>Otherwise nothing is removed when more than a quarter would go</source>
        <translation>オフの場合、4 分の 1 を超えて削除されることになるときは何も削除しません</translation>
    </message>
    <message>
        <source>Make outputs changed at the destination a&amp;gain</source>
        <translation>同期先で変更された出力を作り直す(&amp;G)</translation>
    </message>
    <message>
        <source>Otherwise they are left as they are and reported</source>
        <translation>オフの場合、そのまま残して報告します</translation>
    </message>
    <message>
        <source>&amp;Write ReplayGain tags</source>
        <translation>ReplayGain タグを書き込む(&amp;W)</translation>
    </message>
    <message>
        <source>Write ReplayGain track and album tags</source>
        <translation>ReplayGain のトラックタグとアルバムタグを書き込みます</translation>
    </message>
    <message>
        <source>Copy a&amp;udio that needs no re-encoding</source>
        <translation>再エンコード不要のオーディオはコピーする(&amp;U)</translation>
    </message>
    <message>
        <source>Copy the audio as it is where the format allows it</source>
        <translation>形式が許す場合はオーディオをそのままコピーします</translation>
    </message>
    <message>
        <source>&amp;Verify every output</source>
        <translation>すべての出力を検証する(&amp;V)</translation>
    </message>
    <message>
        <source>Decode every output to prove it complete</source>
        <translation>すべての出力をデコードして完全であることを確かめます</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>計画</translation>
    </message>
    <message>
        <source>Action and source</source>
        <translation>操作とソース</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Sync progress</source>
        <translation>同期の進行状況</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>プレビュー(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;ync</source>
        <translation>同期(&amp;Y)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>閉じる(&amp;L)</translation>
    </message>
    <message>
        <source>Add Source Folder</source>
        <translation>ソースフォルダーを追加</translation>
    </message>
    <message>
        <source>Choose Destination</source>
        <translation>同期先を選択</translation>
    </message>
    <message>
        <source>Add at least one source folder.</source>
        <translation>ソースフォルダーを少なくとも 1 つ追加してください。</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>同期先のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Choose a format.</source>
        <translation>形式を選択してください。</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 はフォルダーではありません。</translation>
    </message>
    <message>
        <source>The destination %1 and the source %2 overlap.</source>
        <translation>同期先 %1 とソース %2 が重なっています。</translation>
    </message>
    <message>
        <source>File names: %1</source>
        <translation>ファイル名: %1</translation>
    </message>
    <message>
        <source>Planning…</source>
        <translation>計画を作成中…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>同期中…</translation>
    </message>
    <message>
        <source>%1 of %2 files converted</source>
        <translation>%2 ファイル中 %1 ファイルを変換しました</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>停止中…</translation>
    </message>
    <message>
        <source>Preview stopped.</source>
        <translation>プレビューを停止しました。</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation>計画: %1</translation>
    </message>
    <message>
        <source>The sync was stopped.</source>
        <translation>同期を停止しました。</translation>
    </message>
    <message>
        <source>The destination is in step.</source>
        <translation>同期先は最新の状態です。</translation>
    </message>
    <message>
        <source>The sync ended with things to look at.</source>
        <translation>同期は終了しましたが、確認が必要な項目があります。</translation>
    </message>
    <message>
        <source>Sync: %1</source>
        <translation>同期: %1</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>変換済み</translation>
    </message>
    <message>
        <source>Retagged</source>
        <translation>タグを更新</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>移動済み</translation>
    </message>
    <message>
        <source>Made again</source>
        <translation>再作成</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>Moved to the trash</source>
        <translation>ゴミ箱に移動済み</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Changed at destination</source>
        <translation>同期先で変更あり</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Copy lossy sources &amp;in the format&apos;s codec as they are</source>
        <translation>形式のコーデックと同じ非可逆ソースをそのままコピー(&amp;I)</translation>
    </message>
    <message>
        <source>At or below the format&apos;s bit rate, instead of encoding them again</source>
        <translation>形式のビットレート以下なら、再エンコードせずにコピーします</translation>
    </message>
    <message>
        <source>Largest cover size</source>
        <translation>カバーの最大サイズ</translation>
    </message>
    <message>
        <source>Fit covers to at &amp;most:</source>
        <translation>カバーの最大サイズ(&amp;M):</translation>
    </message>
</context>
<context>
    <name>TQTabBar</name>
    <message>
        <source>Formats</source>
        <translation>形式</translation>
    </message>
</context>
<context>
    <name>TQTabBarView</name>
    <message>
        <source>Format tabs</source>
        <translation>形式のタブ</translation>
    </message>
    <message>
        <source>Add a format</source>
        <translation>形式を追加</translation>
    </message>
    <message>
        <source>All formats</source>
        <translation>すべての形式</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>%1 を閉じる</translation>
    </message>
</context>
<context>
    <name>TQTabCloseButton</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TQTabStrip</name>
    <message>
        <source>All formats are opened, you can set the paramas in the setting window.</source>
        <translation>すべての形式が開かれています。パラメーターは設定ウインドウで設定できます。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Converter to %1</source>
        <translation>%1 に変換</translation>
    </message>
</context>
<context>
    <name>TQTagsTab</name>
    <message>
        <source>&amp;Title:</source>
        <translation>タイトル(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Artist:</source>
        <translation>アーティスト(&amp;A):</translation>
    </message>
    <message>
        <source>Album a&amp;rtist:</source>
        <translation>アルバムアーティスト(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Composer:</source>
        <translation>作曲者(&amp;C):</translation>
    </message>
    <message>
        <source>Al&amp;bum:</source>
        <translation>アルバム(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>年(&amp;Y):</translation>
    </message>
    <message>
        <source>&amp;Grouping:</source>
        <translation>グループ(&amp;G):</translation>
    </message>
    <message>
        <source>G&amp;enre:</source>
        <translation>ジャンル(&amp;E):</translation>
    </message>
    <message>
        <source>Trac&amp;k number:</source>
        <translation>トラック番号(&amp;K):</translation>
    </message>
    <message>
        <source>C&amp;opyright:</source>
        <translation>著作権(&amp;O):</translation>
    </message>
    <message>
        <source>P&amp;ublisher:</source>
        <translation>発行元(&amp;U):</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Comment&amp;s:</source>
        <translation>コメント(&amp;S):</translation>
    </message>
</context>
<context>
    <name>TQWindowActions</name>
    <message>
        <source>Open…</source>
        <translation>開く…</translation>
    </message>
    <message>
        <source>Add &amp;Folder…</source>
        <translation>フォルダーを追加(&amp;F)…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>S&amp;ync Library…</source>
        <translation>ライブラリを同期(&amp;Y)…</translation>
    </message>
    <message>
        <source>New Format</source>
        <translation>新しい形式</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>タブを閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>C&amp;lear List</source>
        <translation>リストを消去(&amp;L)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Backspace</source>
        <translation>Ctrl+Shift+Backspace</translation>
    </message>
    <message>
        <source>Edit &amp;Tags…</source>
        <translation>タグを編集(&amp;T)…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>File &amp;Info</source>
        <translation>ファイル情報(&amp;I)</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>環境設定(&amp;P)…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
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
        <translation>次のファイル(&amp;N)</translation>
    </message>
    <message>
        <source>Alt+Down</source>
        <translation>Alt+Down</translation>
    </message>
    <message>
        <source>&amp;Previous File</source>
        <translation>前のファイル(&amp;P)</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Next &amp;Tab</source>
        <translation>次のタブ(&amp;T)</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>Previous T&amp;ab</source>
        <translation>前のタブ(&amp;A)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Tab</source>
        <translation>Ctrl+Shift+Tab</translation>
    </message>
    <message>
        <source>Tonquil &amp;Help</source>
        <translation>Tonquil ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Start convert all files</source>
        <translation>すべてのファイルの変換を開始</translation>
    </message>
    <message>
        <source>Stop convert all files</source>
        <translation>すべてのファイルの変換を停止</translation>
    </message>
    <message>
        <source>Add Format</source>
        <translation>形式を追加</translation>
    </message>
    <message>
        <source>Open another output format in a new tab</source>
        <translation>別の出力形式を新しいタブで開く</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>メタデータ</translation>
    </message>
    <message>
        <source>Edit the tags of the selected file</source>
        <translation>選択したファイルのタグを編集</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Show or hide the file information</source>
        <translation>ファイル情報の表示/非表示を切り替え</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
</context>
<context>
    <name>TQWorkspace</name>
    <message numerus="yes">
        <source>%1 files, %2 hours, %3 MB in %4 containers</source>
        <translation>
            <numerusform>%1 ファイル、%2 時間、%3 MB (%4 コンテナ)</numerusform>
        </translation>
    </message>
</context>
</TS>
