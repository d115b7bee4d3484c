/*
 * Probes a media file in-process with libavformat and copies its duration, audio format, bitrate
 * and media kind into an item. Control runs from opening a bounded byte source, through the
 * container header, to a packet scan that happens only when the header leaves something open. The
 * helpers are pure readers of the opened context, while the byte source remembers whether a limit
 * was hit and so decides which error text is given. The item is written only after the last check
 * has passed.
 */
#include "KSMediaInfo.h"

#include "KSMediaInfoItem.h"
#include "KSProbeInput.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/log.h>
}

#include <mutex>

namespace {

// Bounds of one probe. A sound header needs far less; a hostile one stops here.
constexpr qint64 kReadBudget = 64LL * 1024 * 1024;
constexpr int kDeadlineMs = 10000;
constexpr int kFormatProbeSize = 1 << 20;
constexpr int64_t kProbeSize = 5'000'000;
constexpr int64_t kAnalyzeDuration = 5LL * AV_TIME_BASE;

constexpr qint32 kMediaTypeAudio = 1;
constexpr qint32 kMediaTypeVideo = 2;

// Owns the demuxer context on every return path. A failed avformat_open_input frees the context
// and nulls the pointer, and closing null does nothing, so there is no double free.
struct FormatContext
{
    AVFormatContext *ctx = nullptr;
    ~FormatContext() { avformat_close_input(&ctx); }
};

// Cover art appears as a video stream with this flag; without the test, a song with a cover would
// count as video.
bool isPicture(const AVStream *st)
{
    return st->disposition & AV_DISPOSITION_ATTACHED_PIC;
}

bool hasVideo(const AVFormatContext *ctx)
{
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        const AVStream *st = ctx->streams[i];
        if (st->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !isPicture(st))
            return true;
    }
    return false;
}

// Seconds, or 0 when unknown. The stream's own length comes first: 441000 ticks at a time base of
// 1/44100 give 10 s. The container's length is in AV_TIME_BASE units, so 10000000 also gives 10 s.
double durationOf(const AVFormatContext *ctx, const AVStream *st)
{
    if (st->duration != AV_NOPTS_VALUE && st->duration > 0)
        return double(st->duration) * av_q2d(st->time_base);
    if (ctx->duration != AV_NOPTS_VALUE && ctx->duration > 0)
        return double(ctx->duration) / AV_TIME_BASE;
    return 0;
}

/// Everything the item needs is known without reading packets.
bool headerSuffices(const AVFormatContext *ctx, int index)
{
    // Without a full header, streams may still turn up while packets are read, so the list cannot
    // be relied on yet.
    if (index < 0 || (ctx->ctx_flags & AVFMTCTX_NOHEADER))
        return false;
    const AVStream *st = ctx->streams[index];
    const AVCodecParameters *par = st->codecpar;
    return par->codec_id != AV_CODEC_ID_NONE && par->sample_rate > 0 && par->ch_layout.nb_channels > 0
        && durationOf(ctx, st) > 0;
}

/// The stream's own rate; for PCM the exact rate from its sample format; otherwise
/// what the file's size and duration tell: the whole file (less cover pictures) when
/// this is its only stream, or the container's rate less the other streams' known
/// rates. 0 when none of these can tell.
double bitrateOf(const AVFormatContext *ctx, const AVStream *st, qint64 fileSize, double duration)
{
    const AVCodecParameters *par = st->codecpar;
    if (par->bit_rate > 0)
        return double(par->bit_rate);
    const int bitsPerSample = av_get_bits_per_sample(par->codec_id);
    // The exact variant returns 0 for codecs whose blocks carry extra bytes, such as most ADPCM,
    // so they fall through. 16-bit stereo at 44100 Hz gives 16 * 44100 * 2 = 1411200 bit/s.
    if (bitsPerSample > 0 && av_get_exact_bits_per_sample(par->codec_id) > 0)
        return double(bitsPerSample) * par->sample_rate * par->ch_layout.nb_channels;
    if (duration <= 0)
        return 0;

    qint64 pictureBytes = 0;
    int64_t otherRates = 0;
    bool others = false, othersKnown = true;
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        const AVStream *other = ctx->streams[i];
        if (other == st)
            continue;
        if (isPicture(other)) {
            pictureBytes += other->attached_pic.size;
            continue;
        }
        if (other->codecpar->codec_type == AVMEDIA_TYPE_ATTACHMENT)
            continue;
        // One stream without a known rate is enough to rule out the subtraction below.
        others = true;
        if (other->codecpar->bit_rate > 0)
            otherRates += other->codecpar->bit_rate;
        else
            othersKnown = false;
    }
    // A file of 4100000 bytes with a 100000-byte cover and 200 s of audio gives 4000000 * 8 / 200
    // = 160000 bit/s.
    if (!others && fileSize > pictureBytes)
        return double(fileSize - pictureBytes) * 8.0 / duration;
    const double total = ctx->bit_rate > 0 ? double(ctx->bit_rate) : double(fileSize) * 8.0 / duration;
    // A total of 1500000 with 1300000 for the video leaves 200000 bit/s, container overhead
    // included. A remainder of zero or less means the figures disagree, so the rate stays unknown.
    if (othersKnown && total > double(otherRates))
        return total - double(otherRates);
    return 0;
}

// The limit is asked first: once it cuts the reading short, ret shows only a side effect, or even
// success.
QString failure(const KSProbeInput &input, int ret)
{
    switch (input.limitHit()) {
    case KSProbeInput::Limit::Time:
        return QStringLiteral("Reading the file took too long; it is damaged or not a media file.");
    case KSProbeInput::Limit::Bytes:
        return QStringLiteral("The file's header is too large to read; it is damaged or not a media file.");
    case KSProbeInput::Limit::None:
        break;
    }
    if (ret == AVERROR_INVALIDDATA)
        return QStringLiteral("The file is not a media file, or it is damaged.");
    if (ret == AVERROR_EOF)
        return QStringLiteral("The file ends too early; it is truncated or damaged.");
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(ret, text, sizeof text);
    return QStringLiteral("The file cannot be read: %1.").arg(QString::fromUtf8(text));
}

} // namespace

bool FFMpegInit()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
    return true;
}

bool KSMediaInfo::dumpMediaInfoError(KSMediaInfoItem &item, QString *error)
{
    QString ignored;
    QString &err = error ? *error : ignored;
    err.clear();
    FFMpegInit();

    const QString path = item.filePath();
    KSProbeInput input(kReadBudget, kDeadlineMs);
    if (!input.open(path, &err))
        return false;

    // Declared after input, so it is destroyed first: the demuxer closes while its AVIOContext
    // still exists.
    FormatContext format;
    format.ctx = avformat_alloc_context();
    if (!format.ctx) {
        err = QStringLiteral("Out of memory.");
        return false;
    }
    AVFormatContext *ctx = format.ctx;
    ctx->pb = input.context();
    ctx->interrupt_callback.callback = &KSProbeInput::interrupted;
    ctx->interrupt_callback.opaque = &input;
    ctx->format_probesize = kFormatProbeSize;
    ctx->probesize = kProbeSize;
    ctx->max_analyze_duration = kAnalyzeDuration;

    // Playlists and concat scripts may name other files or URLs; open none of them.
    AVDictionary *options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "none", 0);
    // With pb already set, the bytes come from input; the path only gives the demuxer a name,
    // whose extension can help to recognise the format.
    int ret = avformat_open_input(&format.ctx, QFile::encodeName(path).constData(), nullptr, &options);
    // The call leaves unconsumed entries in the dictionary, so it is freed on success and failure
    // alike.
    av_dict_free(&options);
    if (ret < 0) {
        err = failure(input, ret);
        return false;
    }
    ctx = format.ctx;

    int index = av_find_best_stream(ctx, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (!headerSuffices(ctx, index)) {
        // Reading packets can add streams or fill in their parameters, so the best stream is
        // picked again. A negative result alone does not fail the probe; the checks below judge
        // what was found.
        ret = avformat_find_stream_info(ctx, nullptr);
        index = av_find_best_stream(ctx, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    }
    if (input.limitHit() != KSProbeInput::Limit::None) {
        err = failure(input, ret);
        return false;
    }
    if (index < 0) {
        err = ctx->nb_streams > 0 ? QStringLiteral("The file has no audio stream.")
                                  : QStringLiteral("The file is not a media file, or it is damaged.");
        return false;
    }

    const AVStream *st = ctx->streams[index];
    const AVCodecParameters *par = st->codecpar;
    if (par->codec_id == AV_CODEC_ID_NONE || par->sample_rate <= 0 || par->ch_layout.nb_channels <= 0) {
        err = QStringLiteral("The file's audio stream cannot be read; it is damaged or of an unknown kind.");
        return false;
    }

    // Nothing fails from here on. Duration and bitrate may both be 0, meaning unknown.
    const double duration = durationOf(ctx, st);
    item.setDuration(duration);
    item.setAudioBitrate(bitrateOf(ctx, st, input.fileSize(), duration));
    item.setAudioSamplerate(par->sample_rate);
    item.setAudioChannels(par->ch_layout.nb_channels);
    item.setStrAudioCodecName(QString::fromUtf8(avcodec_get_name(par->codec_id)));
    item.setEumMediaType(hasVideo(ctx) ? kMediaTypeVideo : kMediaTypeAudio);
    return true;
}
