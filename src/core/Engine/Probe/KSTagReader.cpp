/*
 * Collects the tags of a file's container and of its first audio stream. A bounded KSProbeInput
 * opens the file, and the entries are copied out before it goes and frees the format context with
 * it; a failed open gives empty lists.
 */
#include "core/Engine/Probe/KSTagReader.h"

#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Engine/Probe/KSProbeInput.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

namespace
{

void append(const AVDictionary *dict, QList<KSTagReader::Entry> &entries)
{
    const AVDictionaryEntry *e = nullptr;
    // The empty key with AV_DICT_IGNORE_SUFFIX matches every entry, and passing e back continues
    // after it.
    while ((e = av_dict_get(dict, "", e, AV_DICT_IGNORE_SUFFIX)))
        entries.append({QString::fromUtf8(e->key), QString::fromUtf8(e->value)});
}

} // namespace

KSTagReader::Tags KSTagReader::read(const QString &path)
{
    Tags entries;
    FFMpegInit();
    KSProbeInput input(KSProbeInput::kHeaderBytes, KSProbeInput::kHeaderDeadlineMs);
    QString error;
    if (!input.open(path, &error))
        return entries;
    int ret = 0;
    // Tags come with the header; no packets are needed, so no stream probing.
    const AVFormatContext *ctx = input.openFormat(path, KSProbeInput::kFormatProbeSize, 4096, 0, &ret);
    // An open can succeed although a bound cut it short; its tags may be incomplete, so none are
    // returned.
    if (!ctx || input.limitHit() != KSProbeInput::Limit::None)
        return entries;
    append(ctx->metadata, entries.container);
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        if (ctx->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
            append(ctx->streams[i]->metadata, entries.audioStream);
            break;
        }
    }
    return entries;
}
