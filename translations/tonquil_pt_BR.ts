<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AppGotoCell</name>
    <message>
        <source>View in Appstore</source>
        <translation>Ver na App Store</translation>
    </message>
</context>
<context>
    <name>AppRecommandWndCtl</name>
    <message>
        <source>More Products</source>
        <translation>Mais produtos</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produtos</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Store page</source>
        <translation>Página na loja</translation>
    </message>
    <message>
        <source>Loading products</source>
        <translation>Carregando produtos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Failed to load products!</source>
        <translation>Não foi possível carregar os produtos!</translation>
    </message>
    <message>
        <source>View in Appstore</source>
        <translation>Ver na App Store</translation>
    </message>
    <message>
        <source>View %1 in Appstore</source>
        <translation>Ver %1 na App Store</translation>
    </message>
</context>
<context>
    <name>CliText</name>
    <message>
        <source>One compact JSON object per line, in argument order.</source>
        <translation>Um objeto JSON compacto por linha, na ordem dos argumentos.</translation>
    </message>
    <message>
        <source>Show this help; after a command, its help.</source>
        <translation>Mostra esta ajuda; após um comando, a ajuda dele.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostra a versão.</translation>
    </message>
    <message>
        <source>End of options: later arguments are paths.</source>
        <translation>Fim das opções: os argumentos seguintes são caminhos.</translation>
    </message>
    <message>
        <source>Exit status: 0 every path succeeded, 1 any failed, 2 usage error, 128 + N after signal N (130 SIGINT, 143 SIGTERM).</source>
        <translation>Código de saída: 0 todos os caminhos tiveram êxito, 1 algum falhou, 2 erro de uso, 128 + N após o sinal N (130 SIGINT, 143 SIGTERM).</translation>
    </message>
    <message>
        <source>The manual has the details: man %1
</source>
        <translation>Os detalhes estão no manual: man %1
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nenhum comando informado</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; before the command</source>
        <translation>opção desconhecida “%1” antes do comando</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconhecido “%1”</translation>
    </message>
    <message>
        <source> Put -- before paths that start with &apos;-&apos;.</source>
        <translation> Coloque -- antes de caminhos que começam com “-”.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no paths</source>
        <translation>“%1” não aceita caminhos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs at least one path</source>
        <translation>“%1” precisa de pelo menos um caminho</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [OPTIONS] [--] [PATH...]

Commands:
</source>
        <translation>Uso: %1 COMANDO [OPÇÕES] [--] [CAMINHO...]

Comandos:
</translation>
    </message>
    <message>
        <source>
Options (before or after the paths):
</source>
        <translation>
Opções (antes ou depois dos caminhos):
</translation>
    </message>
    <message>
        <source>
A folder is searched for media files; each file found gives its own result.
</source>
        <translation>
Uma pasta é vasculhada em busca de arquivos de mídia; cada arquivo encontrado gera seu próprio resultado.
</translation>
    </message>
    <message>
        <source>&apos;%1 COMMAND --help&apos; describes a command and its output.
</source>
        <translation>“%1 COMANDO --help” descreve um comando e sua saída.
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
Opções:
</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%3&apos;.
</source>
        <translation>%1: %2
Tente “%3”.
</translation>
    </message>
    <message>
        <source>Convert media files to one output format.</source>
        <translation>Converte arquivos de mídia para um formato de saída.</translation>
    </message>
    <message>
        <source>Names, skipping, verification, the trash and JSON lines: man tonquil-cli</source>
        <translation>Nomes, ignorar, verificação, lixeira e linhas JSON: man tonquil-cli</translation>
    </message>
    <message>
        <source>Add the outputs to the library playlist.</source>
        <translation>Adiciona as saídas à lista de reprodução da biblioteca.</translation>
    </message>
    <message>
        <source>Output folder (default: the last one used).</source>
        <translation>Pasta de saída (padrão: a última usada).</translation>
    </message>
    <message>
        <source>One subfolder per format.</source>
        <translation>Uma subpasta por formato.</translation>
    </message>
    <message>
        <source>Write each output beside its source.</source>
        <translation>Grava cada saída ao lado da sua origem.</translation>
    </message>
    <message>
        <source>Keep the folder tree below each given folder.</source>
        <translation>Mantém a árvore de pastas abaixo de cada pasta informada.</translation>
    </message>
    <message>
        <source>Skip sources whose output is up to date.</source>
        <translation>Ignora as origens cuja saída está atualizada.</translation>
    </message>
    <message>
        <source>Move verified sources to the trash.</source>
        <translation>Move as origens verificadas para a lixeira.</translation>
    </message>
    <message>
        <source>Encode each long source in one process.</source>
        <translation>Codificar cada fonte longa em um único processo.</translation>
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
        <translation>%1% %2/%3 arquivos</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, faltam %1</translation>
    </message>
    <message>
        <source>Output format, as &apos;formats&apos; lists it (required).</source>
        <translation>Formato de saída, como “formats” o lista (obrigatório).</translation>
    </message>
    <message>
        <source>Sample rate, one of the format&apos;s choices.</source>
        <translation>Taxa de amostragem, uma das opções do formato.</translation>
    </message>
    <message>
        <source>Bit rate, one of the format&apos;s choices.</source>
        <translation>Taxa de bits, uma das opções do formato.</translation>
    </message>
    <message>
        <source>Channels, one of the format&apos;s choices.</source>
        <translation>Canais, uma das opções do formato.</translation>
    </message>
    <message>
        <source>Output names from tags: &quot;{artist}/{title}&quot;.</source>
        <translation>Nomes de saída a partir das tags: &quot;{artist}/{title}&quot;.</translation>
    </message>
    <message>
        <source>Keep every character of the tags in names.</source>
        <translation>Mantém todos os caracteres das tags nos nomes.</translation>
    </message>
    <message>
        <source>Conversions at once, or auto (one per core).</source>
        <translation>Conversões simultâneas, ou auto (uma por núcleo).</translation>
    </message>
    <message>
        <source>Write ReplayGain track and album tags.</source>
        <translation>Grava tags ReplayGain de faixa e de álbum.</translation>
    </message>
    <message>
        <source>Copy audio that needs no re-encoding.</source>
        <translation>Copia o áudio que não precisa ser recodificado.</translation>
    </message>
    <message>
        <source>Decode every output to prove it complete.</source>
        <translation>Decodifica cada saída para comprovar que está completa.</translation>
    </message>
    <message>
        <source>Fit covers to PX x PX pixels, as JPEG.</source>
        <translation>Ajusta as capas a PX × PX pixels, em JPEG.</translation>
    </message>
    <message>
        <source>Copy lossy sources in the format&apos;s codec at or below its bit rate.</source>
        <translation>Copia origens com perdas no codec do formato com taxa de bits igual ou inferior à dele.</translation>
    </message>
    <message>
        <source>List the output formats of the catalogue, in order.</source>
        <translation>Lista os formatos de saída do catálogo, em ordem.</translation>
    </message>
    <message>
        <source>JSON keys, in this order: name, description, extension, encoder, sampleRates,
bitRates, channels (the choices, as text), sampleRate, bitRate, channelLayout
(the defaults), addToLibrary (-1 cannot be added to the library, 0 no, 1 yes).
&quot;Use Source&quot; among the choices keeps the source file&apos;s own value.</source>
        <translation>Chaves JSON, nesta ordem: name, description, extension, encoder, sampleRates,
bitRates, channels (as opções, como texto), sampleRate, bitRate, channelLayout
(os padrões), addToLibrary (-1 não pode ser adicionado à biblioteca, 0 não, 1 sim).
&quot;Use Source&quot; entre as opções mantém o valor do próprio arquivo de origem.</translation>
    </message>
    <message>
        <source>%1: cannot write the output: %2
</source>
        <translation>%1: não foi possível gravar a saída: %2
</translation>
    </message>
    <message>
        <source>Show the technical data of media files.</source>
        <translation>Mostra os dados técnicos de arquivos de mídia.</translation>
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
        <translation>Uma pasta é vasculhada em busca de arquivos de mídia; cada arquivo encontrado gera
seu próprio resultado.
Chaves JSON: path, ok (true), duration (segundos), audioBitrate (bits por segundo),
audioSamplerate (Hz), audioChannels, codec (como o FFmpeg o chama), mediaType
(1 arquivo de áudio, qualquer outro valor arquivo de vídeo), fileSize (bytes),
lastModified (ISO 8601 com o fuso local, p. ex. &quot;2026-03-05T21:05:00+01:00&quot;).
Um caminho que não pode ser analisado gera {&quot;path&quot;, &quot;ok&quot;: false, &quot;error&quot;}; o mesmo
vale para uma pasta sem arquivos de mídia.
Nomes de arquivo que não são UTF-8 válido não podem ser abertos; o caminho deles
mostra U+FFFD.</translation>
    </message>
    <message>
        <source>Keep a converted copy of folders in step.</source>
        <translation>Mantém uma cópia convertida de pastas em dia.</translation>
    </message>
    <message>
        <source>State in DEST/.tonquil-sync.db; actions and safety: man tonquil-cli</source>
        <translation>Estado em DEST/.tonquil-sync.db; ações e segurança: man tonquil-cli</translation>
    </message>
    <message>
        <source>trash (default) or keep outputs of removed sources.</source>
        <translation>Saídas de origens removidas: para a lixeira (trash, padrão) ou mantidas (keep).</translation>
    </message>
    <message>
        <source>Remove orphans even when over a quarter.</source>
        <translation>Remove as saídas órfãs mesmo quando passam de um quarto.</translation>
    </message>
    <message>
        <source>Make outputs changed at DEST again.</source>
        <translation>Gera de novo as saídas alteradas em DEST.</translation>
    </message>
    <message>
        <source>Print the plan and change nothing.</source>
        <translation>Mostra o plano e não altera nada.</translation>
    </message>
    <message>
        <source>List unchanged sources too.</source>
        <translation>Lista também as origens não alteradas.</translation>
    </message>
    <message>
        <source>Plan: </source>
        <translation>Plano: </translation>
    </message>
    <message>
        <source>Sync: </source>
        <translation>Sincronização: </translation>
    </message>
    <message>
        <source>Show the tags and artwork of audio files.</source>
        <translation>Mostra as tags e as imagens de arquivos de áudio.</translation>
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
        <translation>Uma pasta é vasculhada em busca de arquivos de mídia; cada arquivo encontrado gera
seu próprio resultado.
Chaves JSON: path, ok (true), fileType (0 MP3, 1 MP4, 2 FLAC, 3 Ogg Vorbis,
4 não aceita tags, 5 Opus, 6 APE, 7 WavPack, 8 ASF, 9 WAV, 10 AIFF), tagVersion,
title, artist, albumArtist, album, composer, genre, date, track, copyright,
publisher, comment, lyric (texto, vários valores unidos com &quot;; &quot;; null quando
ausente), writable (se as alterações nas tags podem ser salvas), readOnly (os
nomes acima cujo valor o FFmpeg leu onde o TagLib não leu nenhum; mostrados,
nunca gravados), artwork {count: número de imagens, mime e bytes da última
imagem, a capa; null e 0 quando não há nenhuma}.
Um caminho que não pode ser processado gera {&quot;path&quot;, &quot;ok&quot;: false, &quot;error&quot;}.</translation>
    </message>
</context>
<context>
    <name>MyListViewCell</name>
    <message>
        <source>Cancel the conversion of this file</source>
        <translation>Cancelar a conversão deste arquivo</translation>
    </message>
    <message>
        <source>Edit the tags</source>
        <translation>Editar as tags</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
</context>
<context>
    <name>TQAppDelegate</name>
    <message>
        <source>About Tonquil</source>
        <translation>Sobre o Tonquil</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tonquil&lt;/b&gt; %1&lt;br&gt;Converts audio and the audio of videos, keeping every tag.&lt;br&gt;Licensed under the GNU GPL version 3 or later.</source>
        <translation>&lt;b&gt;Tonquil&lt;/b&gt; %1&lt;br&gt;Converte áudio e o áudio de vídeos, mantendo todas as tags.&lt;br&gt;Licenciado sob a GNU GPL versão 3 ou posterior.</translation>
    </message>
</context>
<context>
    <name>TQArtworkTab</name>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Adicionar…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Artwork size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamanho:</translation>
    </message>
    <message>
        <source>Choose Artwork</source>
        <translation>Escolher imagem</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Imagens (%1)</translation>
    </message>
    <message>
        <source>This file is not a picture that can be used, or it is too large.</source>
        <translation>Este arquivo não é uma imagem utilizável ou é grande demais.</translation>
    </message>
</context>
<context>
    <name>TQConvertStates</name>
    <message>
        <source>pending</source>
        <translation>pendente</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>convertendo</translation>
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
        <translation>concluído</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erro</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ignorado</translation>
    </message>
</context>
<context>
    <name>TQCountBadge</name>
    <message>
        <source>%1 item</source>
        <translation>%1 item</translation>
    </message>
    <message numerus="yes">
        <source>%1 items</source>
        <translation>
            <numerusform>%1 item</numerusform>
            <numerusform>%1 itens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQDesktopNotification</name>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>Conversão concluída</translation>
    </message>
</context>
<context>
    <name>TQDraggingImageView</name>
    <message>
        <source>Artwork</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Sem imagem</translation>
    </message>
    <message>
        <source>Drop a picture here, or paste one</source>
        <translation>Solte uma imagem aqui ou cole uma</translation>
    </message>
    <message>
        <source>Picture, %1 by %2 pixels</source>
        <translation>Imagem, %1 × %2 pixels</translation>
    </message>
    <message>
        <source>Drop a picture here</source>
        <translation>Solte uma imagem aqui</translation>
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
        <translation>arquivo de áudio</translation>
    </message>
    <message>
        <source>video file</source>
        <translation>arquivo de vídeo</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Desconhecido</translation>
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
            <numerusform>%n canais</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQFileInfoViewController</name>
    <message>
        <source>File Info</source>
        <translation>Informações do arquivo</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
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
        <translation>Formato das tags</translation>
    </message>
    <message>
        <source>Tag Version</source>
        <translation>Versão das tags</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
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
        <translation>Codificado com</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Número de canais</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>Bit Rate Mode</source>
        <translation>Modo da taxa de bits</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Onde</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Show the source file selected in the file manager</source>
        <translation>Mostrar o arquivo de origem selecionado no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>No Artwork</source>
        <translation>Sem imagem</translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation>Imagem</translation>
    </message>
</context>
<context>
    <name>TQFileListPiece</name>
    <message>
        <source>Cancel Conversion</source>
        <translation>Cancelar conversão</translation>
    </message>
    <message>
        <source>Edit Tags…</source>
        <translation>Editar tags…</translation>
    </message>
    <message>
        <source>File Info</source>
        <translation>Informações do arquivo</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Remover da lista</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
</context>
<context>
    <name>TQFileListView</name>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Drag Files Here To Converter To %1</source>
        <translation>Arraste arquivos para cá para convertê-los em %1</translation>
    </message>
</context>
<context>
    <name>TQFmtsChooseWndCtlr</name>
    <message>
        <source>New Format</source>
        <translation>Novo formato</translation>
    </message>
    <message>
        <source>New format</source>
        <translation>Novo formato</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Format description</source>
        <translation>Descrição do formato</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message>
        <source>Add to library playlist</source>
        <translation>Adicionar à lista de reprodução da biblioteca</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>Taxa de &amp;bits:</translation>
    </message>
    <message>
        <source>&amp;Channels:</source>
        <translation>&amp;Canais:</translation>
    </message>
    <message>
        <source>&amp;Sample rate:</source>
        <translation>Taxa de &amp;amostragem:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Informações do arquivo</translation>
    </message>
</context>
<context>
    <name>TQItemStateView</name>
    <message>
        <source>Conversion progress</source>
        <translation>Progresso da conversão</translation>
    </message>
    <message>
        <source>Playing position</source>
        <translation>Posição da reprodução</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Convertendo...</translation>
    </message>
    <message>
        <source>Converting... %1%</source>
        <translation>Convertendo... %1%</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Reproduzindo %1</translation>
    </message>
</context>
<context>
    <name>TQLoadingSheet</name>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Loading media files</source>
        <translation>Carregando arquivos de mídia</translation>
    </message>
    <message>
        <source>Loading progress</source>
        <translation>Progresso do carregamento</translation>
    </message>
    <message>
        <source>Cancel loading</source>
        <translation>Cancelar carregamento</translation>
    </message>
    <message>
        <source>Loading Media Files...</source>
        <translation>Carregando arquivos de mídia...</translation>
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
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Do you want to close all window without save information?</source>
        <translation>Deseja fechar todas as janelas sem salvar as informações?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Barra de ferramentas</translation>
    </message>
</context>
<context>
    <name>TQMenuHandleCltr</name>
    <message>
        <source>New Container</source>
        <translation>Novo contêiner</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;About Tonquil</source>
        <translation>S&amp;obre o Tonquil</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Enviar comentários…</translation>
    </message>
    <message>
        <source>Rate Tonquil…</source>
        <translation>Avaliar o Tonquil…</translation>
    </message>
    <message>
        <source>Tonquil Website</source>
        <translation>Site do Tonquil</translation>
    </message>
    <message>
        <source>More Products…</source>
        <translation>Mais produtos…</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Converter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
</context>
<context>
    <name>TQMetadataEditWndCtlr</name>
    <message>
        <source>Metadata</source>
        <translation>Metadados</translation>
    </message>
    <message>
        <source>Metadata editor</source>
        <translation>Editor de metadados</translation>
    </message>
    <message>
        <source>Tag groups</source>
        <translation>Grupos de tags</translation>
    </message>
    <message>
        <source>&amp;Metadata</source>
        <translation>&amp;Metadados</translation>
    </message>
    <message>
        <source>Art&amp;work</source>
        <translation>&amp;Imagem</translation>
    </message>
    <message>
        <source>&amp;Lyrics</source>
        <translation>&amp;Letra</translation>
    </message>
    <message>
        <source>Being converted: the tags are read-only until the run ends</source>
        <translation>Em conversão: as tags ficam somente leitura até o fim da execução</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Próximo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sorry, this kind format CAN NOT support for editing for metadata</source>
        <translation>Este formato infelizmente NÃO permite editar os metadados</translation>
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
mantido: %2</translation>
    </message>
</context>
<context>
    <name>TQOutputDestinations</name>
    <message>
        <source>Where the outputs go</source>
        <translation>Para onde vão as saídas</translation>
    </message>
    <message>
        <source>Where the outputs go:</source>
        <translation>Para onde vão as saídas:</translation>
    </message>
    <message>
        <source>beside each source</source>
        <translation>ao lado de cada origem</translation>
    </message>
    <message>
        <source>%1 (the format&apos;s folder)</source>
        <translation>%1 (a pasta do formato)</translation>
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
        <translation>Escolher pasta de saída</translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation>Escolher pasta de saída</translation>
    </message>
    <message>
        <source>Please choose output folder:</source>
        <translation>Escolha a pasta de saída:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Organize output files by format</source>
        <translation>Organizar os arquivos de saída por formato</translation>
    </message>
    <message>
        <source>Open the output folder when done</source>
        <translation>Abrir a pasta de saída ao terminar</translation>
    </message>
    <message>
        <source>Keep the folder structure</source>
        <translation>Manter a estrutura de pastas</translation>
    </message>
    <message>
        <source>Files found in a folder keep their folders below it in the output folder</source>
        <translation>Os arquivos encontrados em uma pasta mantêm suas subpastas na pasta de saída</translation>
    </message>
    <message>
        <source>Skip files already converted</source>
        <translation>Ignorar arquivos já convertidos</translation>
    </message>
    <message>
        <source>Leave out files whose output is newer; convert again those changed since</source>
        <translation>Deixa de fora os arquivos cuja saída é mais recente; converte de novo os alterados desde então</translation>
    </message>
    <message>
        <source>Move converted sources to the trash</source>
        <translation>Mover as origens convertidas para a lixeira</translation>
    </message>
    <message>
        <source>Each output is checked by decoding it first; a source whose output fails or is shorter stays where it is</source>
        <translation>Cada saída é verificada antes, decodificando-a; uma origem cuja saída falha ou é mais curta fica onde está</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Nomes de arquivo</translation>
    </message>
    <message>
        <source>Empty: the source&apos;s name. Fields: {title} {artist} {album} {albumartist} {track} {disc} {year} {genre} {filename}, {track:02} pads; text in [ ] only when its fields have values</source>
        <translation>Vazio: o nome da origem. Campos: {title} {artist} {album} {albumartist} {track} {disc} {year} {genre} {filename}, {track:02} completa com zeros; texto entre [ ] só quando seus campos têm valores</translation>
    </message>
    <message>
        <source>File name preview</source>
        <translation>Prévia do nome de arquivo</translation>
    </message>
    <message>
        <source>File name template error</source>
        <translation>Erro no modelo de nome de arquivo</translation>
    </message>
    <message>
        <source>&amp;File names:</source>
        <translation>&amp;Nomes de arquivo:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Not a usable template: %1</source>
        <translation>Modelo inutilizável: %1</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Prévia: %1</translation>
    </message>
</context>
<context>
    <name>TQPreferenceCtlr</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automático (%1)</translation>
    </message>
    <message>
        <source>Conversions at once</source>
        <translation>Conversões simultâneas</translation>
    </message>
    <message>
        <source>Library format</source>
        <translation>Formato da biblioteca</translation>
    </message>
    <message>
        <source>Library playlist name</source>
        <translation>Nome da lista de reprodução da biblioteca</translation>
    </message>
    <message>
        <source>&amp;Conversions at once:</source>
        <translation>&amp;Conversões simultâneas:</translation>
    </message>
    <message>
        <source>Library &amp;format:</source>
        <translation>&amp;Formato da biblioteca:</translation>
    </message>
    <message>
        <source>Library &amp;playlist name:</source>
        <translation>Nome da &amp;lista de reprodução da biblioteca:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Write ReplayGain tags</source>
        <translation>Gravar tags ReplayGain</translation>
    </message>
    <message>
        <source>Measure loudness while converting and tag each track and album</source>
        <translation>Medir a sonoridade durante a conversão e marcar cada faixa e álbum</translation>
    </message>
    <message>
        <source>Copy the audio when it already fits the format</source>
        <translation>Copiar o áudio quando ele já se encaixa no formato</translation>
    </message>
    <message>
        <source>Sources already in the format&apos;s codec with the source&apos;s settings are copied, not encoded again</source>
        <translation>Origens que já estão no codec do formato com as configurações da origem são copiadas, sem nova codificação</translation>
    </message>
    <message>
        <source>Use only characters every device accepts</source>
        <translation>Usar apenas caracteres que todo dispositivo aceita</translation>
    </message>
    <message>
        <source>Output names from tags leave out characters that phones, cars and other systems refuse</source>
        <translation>Os nomes de saída a partir das tags omitem caracteres que celulares, carros e outros sistemas recusam</translation>
    </message>
    <message>
        <source>Check every output by decoding it</source>
        <translation>Verificar cada saída decodificando-a</translation>
    </message>
    <message>
        <source>An output that does not decode to its end counts as failed and is removed</source>
        <translation>Uma saída que não é decodificada até o fim conta como falha e é removida</translation>
    </message>
    <message>
        <source>Split long files across cores</source>
        <translation>Dividir arquivos longos entre vários núcleos</translation>
    </message>
    <message>
        <source>Cuts a file of two minutes or more into parts that are encoded at once on idle cores, then joins them into one output.</source>
        <translation>Corta um arquivo de dois minutos ou mais em partes codificadas ao mesmo tempo em núcleos ociosos e depois as une em uma única saída.</translation>
    </message>
</context>
<context>
    <name>TQRecentSyncsMenu</name>
    <message>
        <source>Recent S&amp;yncs</source>
        <translation>Sincronizações &amp;recentes</translation>
    </message>
    <message>
        <source>No Recent Syncs</source>
        <translation>Nenhuma sincronização recente</translation>
    </message>
</context>
<context>
    <name>TQRunPiece</name>
    <message>
        <source>Conversion Finished</source>
        <translation>Conversão concluída</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Media files (%1)</source>
        <translation>Arquivos de mídia (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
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
        <translation>Endereço do serviço</translation>
    </message>
    <message>
        <source>None: nothing is sent</source>
        <translation>Nenhum: nada é enviado</translation>
    </message>
    <message>
        <source>Send an anonymous start-up report</source>
        <translation>Enviar um relatório anônimo de inicialização</translation>
    </message>
    <message>
        <source>Service &amp;endpoint:</source>
        <translation>&amp;Endereço do serviço:</translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <translation>Não usado: %1.</translation>
    </message>
</context>
<context>
    <name>TQSettingsPanel</name>
    <message>
        <source>Sample &amp;rate:</source>
        <translation>Taxa de a&amp;mostragem:</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>Taxa de &amp;bits:</translation>
    </message>
    <message>
        <source>C&amp;hannels:</source>
        <translation>Ca&amp;nais:</translation>
    </message>
    <message>
        <source>Add to &amp;library playlist</source>
        <translation>Adicionar à lista de reprodução da &amp;biblioteca</translation>
    </message>
    <message>
        <source>Add the converted files to the library playlist</source>
        <translation>Adicionar os arquivos convertidos à lista de reprodução da biblioteca</translation>
    </message>
    <message>
        <source>Save as &amp;original</source>
        <translation>Salvar como o &amp;original</translation>
    </message>
    <message>
        <source>Keep this format&apos;s outputs beside their source files</source>
        <translation>Manter as saídas deste formato ao lado dos arquivos de origem</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Adicionar…</translation>
    </message>
    <message>
        <source>Add files or folders</source>
        <translation>Adicionar arquivos ou pastas</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation>Remover os arquivos selecionados da lista</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Remove all files from the list</source>
        <translation>Remover todos os arquivos da lista</translation>
    </message>
    <message>
        <source>Format folder</source>
        <translation>Pasta do formato</translation>
    </message>
    <message>
        <source>&amp;Format Folder…</source>
        <translation>Pasta do &amp;formato…</translation>
    </message>
    <message>
        <source>&amp;Choose Folder…</source>
        <translation>&amp;Escolher pasta…</translation>
    </message>
    <message>
        <source>&amp;Use the Folder Chosen at Start</source>
        <translation>&amp;Usar a pasta escolhida ao iniciar</translation>
    </message>
    <message>
        <source>Show the output folder</source>
        <translation>Mostrar a pasta de saída</translation>
    </message>
    <message>
        <source>&amp;Show Output</source>
        <translation>&amp;Mostrar saída</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Save as original is on: this format&apos;s outputs go beside their sources</source>
        <translation>“Salvar como o original” está ativado: as saídas deste formato vão para o lado das origens</translation>
    </message>
    <message>
        <source>This format&apos;s outputs go to %1</source>
        <translation>As saídas deste formato vão para %1</translation>
    </message>
    <message>
        <source>This format&apos;s outputs go to the folder chosen at Start; choose one of its own</source>
        <translation>As saídas deste formato vão para a pasta escolhida ao iniciar; escolha uma própria</translation>
    </message>
    <message>
        <source>Output folder for %1</source>
        <translation>Pasta de saída de %1</translation>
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
        <translation>Pastas de origem</translation>
    </message>
    <message>
        <source>&amp;Add Folder…</source>
        <translation>&amp;Adicionar pasta…</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>R&amp;emover</translation>
    </message>
    <message>
        <source>&amp;Sources:</source>
        <translation>&amp;Origens:</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Folder that holds the converted copy</source>
        <translation>Pasta que contém a cópia convertida</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>Es&amp;colher…</translation>
    </message>
    <message>
        <source>Choose destination</source>
        <translation>Escolher destino</translation>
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
        <translation>Taxa de a&amp;mostragem:</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>Taxa de &amp;bits:</translation>
    </message>
    <message>
        <source>C&amp;hannels:</source>
        <translation>Ca&amp;nais:</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Nomes de arquivo</translation>
    </message>
    <message>
        <source>Keep the source folders, or a template: {artist}/{album}/{title}</source>
        <translation>Manter as pastas de origem ou um modelo: {artist}/{album}/{title}</translation>
    </message>
    <message>
        <source>File &amp;names:</source>
        <translation>&amp;Nomes de arquivo:</translation>
    </message>
    <message>
        <source>&amp;Keep every character of the tags</source>
        <translation>&amp;Manter todos os caracteres das tags</translation>
    </message>
    <message>
        <source>Names from the template keep characters other systems refuse</source>
        <translation>Os nomes do modelo mantêm caracteres que outros sistemas recusam</translation>
    </message>
    <message>
        <source>Outputs of removed sources</source>
        <translation>Saídas de origens removidas</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Mover para a lixeira</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Outputs of removed s&amp;ources:</source>
        <translation>Saídas de origens remo&amp;vidas:</translation>
    </message>
    <message>
        <source>Remove them even when over a &amp;quarter</source>
        <translation>Remover mesmo quando passarem de um &amp;quarto</translation>
    </message>
    <message>
        <source>Otherwise nothing is removed when more than a quarter would go</source>
        <translation>Caso contrário, nada é removido quando mais de um quarto sairia</translation>
    </message>
    <message>
        <source>Make outputs changed at the destination a&amp;gain</source>
        <translation>&amp;Gerar de novo as saídas alteradas no destino</translation>
    </message>
    <message>
        <source>Otherwise they are left as they are and reported</source>
        <translation>Caso contrário, elas ficam como estão e são relatadas</translation>
    </message>
    <message>
        <source>&amp;Write ReplayGain tags</source>
        <translation>Gravar &amp;tags ReplayGain</translation>
    </message>
    <message>
        <source>Write ReplayGain track and album tags</source>
        <translation>Gravar tags ReplayGain de faixa e de álbum</translation>
    </message>
    <message>
        <source>Copy a&amp;udio that needs no re-encoding</source>
        <translation>Copiar o á&amp;udio que não precisa ser recodificado</translation>
    </message>
    <message>
        <source>Copy the audio as it is where the format allows it</source>
        <translation>Copiar o áudio como está onde o formato permitir</translation>
    </message>
    <message>
        <source>&amp;Verify every output</source>
        <translation>&amp;Verificar cada saída</translation>
    </message>
    <message>
        <source>Decode every output to prove it complete</source>
        <translation>Decodificar cada saída para comprovar que está completa</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Action and source</source>
        <translation>Ação e origem</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sync progress</source>
        <translation>Progresso da sincronização</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Prévia</translation>
    </message>
    <message>
        <source>S&amp;ync</source>
        <translation>&amp;Sincronizar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Pa&amp;rar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Add Source Folder</source>
        <translation>Adicionar pasta de origem</translation>
    </message>
    <message>
        <source>Choose Destination</source>
        <translation>Escolher destino</translation>
    </message>
    <message>
        <source>Add at least one source folder.</source>
        <translation>Adicione pelo menos uma pasta de origem.</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>Escolha uma pasta de destino.</translation>
    </message>
    <message>
        <source>Choose a format.</source>
        <translation>Escolha um formato.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 não é uma pasta.</translation>
    </message>
    <message>
        <source>The destination %1 and the source %2 overlap.</source>
        <translation>O destino %1 e a origem %2 se sobrepõem.</translation>
    </message>
    <message>
        <source>File names: %1</source>
        <translation>Nomes de arquivo: %1</translation>
    </message>
    <message>
        <source>Planning…</source>
        <translation>Planejando…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizando…</translation>
    </message>
    <message>
        <source>%1 of %2 files converted</source>
        <translation>%1 de %2 arquivos convertidos</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Parando…</translation>
    </message>
    <message>
        <source>Preview stopped.</source>
        <translation>Prévia interrompida.</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation>Plano: %1</translation>
    </message>
    <message>
        <source>The sync was stopped.</source>
        <translation>A sincronização foi interrompida.</translation>
    </message>
    <message>
        <source>The destination is in step.</source>
        <translation>O destino está em dia.</translation>
    </message>
    <message>
        <source>The sync ended with things to look at.</source>
        <translation>A sincronização terminou com itens a verificar.</translation>
    </message>
    <message>
        <source>Sync: %1</source>
        <translation>Sincronização: %1</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Convertido</translation>
    </message>
    <message>
        <source>Retagged</source>
        <translation>Tags regravadas</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Movido</translation>
    </message>
    <message>
        <source>Made again</source>
        <translation>Gerado de novo</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Inalterado</translation>
    </message>
    <message>
        <source>Moved to the trash</source>
        <translation>Movido para a lixeira</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Mantido</translation>
    </message>
    <message>
        <source>Changed at destination</source>
        <translation>Alterado no destino</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Copy lossy sources &amp;in the format&apos;s codec as they are</source>
        <translation>Copiar &amp;intactas as fontes com perda que já estão no codec do formato</translation>
    </message>
    <message>
        <source>At or below the format&apos;s bit rate, instead of encoding them again</source>
        <translation>Na taxa de bits do formato ou abaixo dela, em vez de codificá-las de novo</translation>
    </message>
    <message>
        <source>Largest cover size</source>
        <translation>Tamanho máximo da capa</translation>
    </message>
    <message>
        <source>Fit covers to at &amp;most:</source>
        <translation>Ajustar as capas a no &amp;máximo:</translation>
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
        <translation>Abas de formato</translation>
    </message>
    <message>
        <source>Add a format</source>
        <translation>Adicionar um formato</translation>
    </message>
    <message>
        <source>All formats</source>
        <translation>Todos os formatos</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>Fechar %1</translation>
    </message>
</context>
<context>
    <name>TQTabCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TQTabStrip</name>
    <message>
        <source>All formats are opened, you can set the paramas in the setting window.</source>
        <translation>Todos os formatos estão abertos; você pode definir os parâmetros na janela de configurações.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Converter to %1</source>
        <translation>Converter para %1</translation>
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
        <translation>A&amp;rtista do álbum:</translation>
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
        <translation>A&amp;no:</translation>
    </message>
    <message>
        <source>&amp;Grouping:</source>
        <translation>&amp;Agrupamento:</translation>
    </message>
    <message>
        <source>G&amp;enre:</source>
        <translation>G&amp;ênero:</translation>
    </message>
    <message>
        <source>Trac&amp;k number:</source>
        <translation>&amp;Número da faixa:</translation>
    </message>
    <message>
        <source>C&amp;opyright:</source>
        <translation>C&amp;opyright:</translation>
    </message>
    <message>
        <source>P&amp;ublisher:</source>
        <translation>&amp;Editora:</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Comment&amp;s:</source>
        <translation>Comentário&amp;s:</translation>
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
        <translation>Adicionar &amp;pasta…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>S&amp;ync Library…</source>
        <translation>Sincroni&amp;zar biblioteca…</translation>
    </message>
    <message>
        <source>New Format</source>
        <translation>Novo formato</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Fechar aba</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>C&amp;lear List</source>
        <translation>&amp;Limpar lista</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Backspace</source>
        <translation>Ctrl+Shift+Backspace</translation>
    </message>
    <message>
        <source>Edit &amp;Tags…</source>
        <translation>Editar &amp;tags…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>File &amp;Info</source>
        <translation>&amp;Informações do arquivo</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Preferências…</translation>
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
        <translation>Parar</translation>
    </message>
    <message>
        <source>Ctrl+.</source>
        <translation>Ctrl+.</translation>
    </message>
    <message>
        <source>&amp;Next File</source>
        <translation>Próximo &amp;arquivo</translation>
    </message>
    <message>
        <source>Alt+Down</source>
        <translation>Alt+Down</translation>
    </message>
    <message>
        <source>&amp;Previous File</source>
        <translation>Arquivo a&amp;nterior</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Next &amp;Tab</source>
        <translation>Próxima a&amp;ba</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>Previous T&amp;ab</source>
        <translation>Aba ante&amp;rior</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Tab</source>
        <translation>Ctrl+Shift+Tab</translation>
    </message>
    <message>
        <source>Tonquil &amp;Help</source>
        <translation>&amp;Ajuda do Tonquil</translation>
    </message>
    <message>
        <source>Start convert all files</source>
        <translation>Iniciar a conversão de todos os arquivos</translation>
    </message>
    <message>
        <source>Stop convert all files</source>
        <translation>Parar a conversão de todos os arquivos</translation>
    </message>
    <message>
        <source>Add Format</source>
        <translation>Adicionar formato</translation>
    </message>
    <message>
        <source>Open another output format in a new tab</source>
        <translation>Abrir outro formato de saída em uma nova aba</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadados</translation>
    </message>
    <message>
        <source>Edit the tags of the selected file</source>
        <translation>Editar as tags do arquivo selecionado</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Show or hide the file information</source>
        <translation>Mostrar ou ocultar as informações do arquivo</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
</context>
<context>
    <name>TQWorkspace</name>
    <message numerus="yes">
        <source>%1 files, %2 hours, %3 MB in %4 containers</source>
        <translation>
            <numerusform>%1 arquivo, %2 horas, %3 MB em %4 contêineres</numerusform>
            <numerusform>%1 arquivos, %2 horas, %3 MB em %4 contêineres</numerusform>
        </translation>
    </message>
</context>
</TS>
