#include "core/Engine/Probe/KSMediaInfo.h"

#include "core/Engine/Probe/KSMediaInfoItem.h"
#include "core/Engine/Probe/KSProbeInput.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/log.h>
}

#include <algorithm>
#include <cmath>
#include <malloc.h>
#include <mutex>

namespace
{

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
    if (index < 0 || (ctx->ctx_flags & AVFMTCTX_NOHEADER))
        return false;
    const AVStream *st = ctx->streams[index];
    const AVCodecParameters *par = st->codecpar;
    return par->codec_id != AV_CODEC_ID_NONE && par->sample_rate > 0 && par->ch_layout.nb_channels > 0 &&
           durationOf(ctx, st) > 0;
}

/// A size over duration that no audio has: more than the audio in the file.
constexpr double kImplausible = -1;

/// The highest rate audio of these parameters can have: 32-bit PCM.
double pcmCeiling(const AVCodecParameters *par)
{
    return 32.0 * par->sample_rate * par->ch_layout.nb_channels;
}

/// A rate the file states or that follows exactly from the stream: the stream's own,
/// PCM's from its sample format, or, when the audio is the file's only stream, the
/// whole file less its cover pictures over the duration, when that is a rate audio can
/// have (else kImplausible). 0 when none applies.
double statedBitrate(const AVFormatContext *ctx, const AVStream *st, qint64 fileSize, double duration)
{
    const AVCodecParameters *par = st->codecpar;
    if (par->bit_rate > 0)
        return double(par->bit_rate);
    if (av_get_exact_bits_per_sample(par->codec_id) > 0)
        return double(av_get_bits_per_sample(par->codec_id)) * par->sample_rate * par->ch_layout.nb_channels;
    if (duration <= 0)
        return 0;
    qint64 pictureBytes = 0;
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        const AVStream *other = ctx->streams[i];
        if (isPicture(other))
            pictureBytes += other->attached_pic.size;
        else if (other != st && other->codecpar->codec_type != AVMEDIA_TYPE_ATTACHMENT)
            return 0;
    }
    const double rate = fileSize > pictureBytes ? double(fileSize - pictureBytes) * 8.0 / duration : 0;
    return rate <= pcmCeiling(par) ? rate : kImplausible;
}

/// The audio packets' bytes over their first seconds, for files whose other streams
/// hide the audio's share of the file size.
double measuredBitrate(AVFormatContext *ctx, int index)
{
    constexpr int64_t kMaxPacketBytes = 16LL * 1024 * 1024;
    constexpr int kMaxPackets = 20000;
    const AVStream *st = ctx->streams[index];
    const double ceiling = pcmCeiling(st->codecpar);
    const int64_t span = av_rescale_q(5 * AV_TIME_BASE, AV_TIME_BASE_Q, st->time_base);
    AVPacket *pkt = av_packet_alloc();
    if (!pkt)
        return 0;
    int64_t audioBytes = 0, allBytes = 0, first = AV_NOPTS_VALUE, end = AV_NOPTS_VALUE;
    for (int n = 0; n < kMaxPackets && allBytes < kMaxPacketBytes && av_read_frame(ctx, pkt) >= 0; ++n) {
        allBytes += pkt->size;
        if (pkt->stream_index == index && pkt->pts != AV_NOPTS_VALUE) {
            if (first == AV_NOPTS_VALUE)
                first = pkt->pts;
            // A parser can hand junk after the last frame over as part of it.
            const double most = pkt->duration > 0 ? double(pkt->duration) * av_q2d(st->time_base) * ceiling / 8.0
                                                  : double(pkt->size);
            audioBytes += std::min<int64_t>(pkt->size, int64_t(std::ceil(most)));
            end = std::max(end, pkt->pts + std::max<int64_t>(pkt->duration, 0));
        }
        av_packet_unref(pkt);
        if (first != AV_NOPTS_VALUE && end - first >= span)
            break;
    }
    av_packet_free(&pkt);
    if (first == AV_NOPTS_VALUE || end <= first)
        return 0;
    return double(audioBytes) * 8.0 / (double(end - first) * av_q2d(st->time_base));
}


} // namespace

bool FFMpegInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        av_log_set_level(AV_LOG_QUIET);
        // A probe's large scratch buffers come from mmap and go back whole. From the
        // heap they would leave the long-lived entries made between them scattered
        // over pages that can never be returned (about half of a loaded entry's cost).
        mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    });
    return true;
}

bool KSMediaInfo::dumpMediaInfoError(KSMediaInfoItem &item, QString *error)
{
    QString ignored;
    QString &err = error ? *error : ignored;
    err.clear();
    FFMpegInit();

    const QString path = item.filePath();
    KSProbeInput input(KSProbeInput::kHeaderBytes, KSProbeInput::kHeaderDeadlineMs);
    if (!input.open(path, &err))
        return false;

    int ret = 0;
    AVFormatContext *ctx = input.openFormat(path, KSProbeInput::kFormatProbeSize, KSProbeInput::kProbeSize, KSProbeInput::kAnalyzeDuration, &ret);
    if (!ctx) {
        err = input.failureText(ret);
        return false;
    }

    int index = av_find_best_stream(ctx, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    bool streamInfo = false;
    auto findStreamInfo = [&] {
        streamInfo = true;
        ret = avformat_find_stream_info(ctx, nullptr);
        index = av_find_best_stream(ctx, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    };
    if (!headerSuffices(ctx, index))
        findStreamInfo();
    // A bound that ends the reading after the stream is known (a short file padded with
    // junk that the parser reads on through) leaves a file that can still be converted.
    if (input.limitHit() != KSProbeInput::Limit::None && !headerSuffices(ctx, index)) {
        err = input.failureText(ret);
        return false;
    }
    if (index < 0) {
        err = ctx->nb_streams > 0 ? QStringLiteral("The file has no audio stream.")
                                  : QStringLiteral("The file is not a media file, or it is damaged.");
        return false;
    }
    const AVCodecParameters *par = ctx->streams[index]->codecpar;
    if (par->codec_id == AV_CODEC_ID_NONE || par->sample_rate <= 0 || par->ch_layout.nb_channels <= 0) {
        err = QStringLiteral("The file's audio stream cannot be read; it is damaged or of an unknown kind.");
        return false;
    }

    double duration = durationOf(ctx, ctx->streams[index]);
    double bitrate = statedBitrate(ctx, ctx->streams[index], input.fileSize(), duration);
    // Past a rate audio can have, the size holds more than the audio (a file padded with
    // zeros): reading on for stream information would only read the padding.
    if (bitrate == 0 && !streamInfo) {
        // Decoders state some rates that headers leave out (Vorbis in Matroska).
        findStreamInfo();
        if (index < 0 || input.limitHit() != KSProbeInput::Limit::None) {
            err = input.failureText(ret);
            return false;
        }
        duration = durationOf(ctx, ctx->streams[index]);
        bitrate = statedBitrate(ctx, ctx->streams[index], input.fileSize(), duration);
    }
    if (bitrate <= 0)
        bitrate =
            measuredBitrate(ctx, index); // may end at a read bound; a partial measure is still a measure
    par = ctx->streams[index]->codecpar;

    item.setDuration(duration);
    item.setAudioBitrate(bitrate);
    item.setAudioSamplerate(par->sample_rate);
    item.setAudioChannels(par->ch_layout.nb_channels);
    item.setStrAudioCodecName(QString::fromUtf8(avcodec_get_name(par->codec_id)));
    item.setEumMediaType(hasVideo(ctx) ? TQMediaType::Video : TQMediaType::Audio);
    return true;
}

bool KSMediaInfo::holdsAudioPacket(const QString &path)
{
    constexpr int kMaxPackets = 1000; // other streams' packets before the audio starts
    // Stops the codec probe that some demuxers run over their first packets (DTS in a PCM
    // WAV) after one packet: the check needs the packets, not the codec's name.
    constexpr int64_t kCheckProbeSize = 4096;
    FFMpegInit();
    KSProbeInput input(KSProbeInput::kHeaderBytes, KSProbeInput::kHeaderDeadlineMs);
    QString error;
    int ret = 0;
    AVFormatContext *ctx =
        input.open(path, &error)
            ? input.openFormat(path, KSProbeInput::kFormatProbeSize, kCheckProbeSize, KSProbeInput::kAnalyzeDuration, &ret)
            : nullptr;
    AVPacket *pkt = ctx ? av_packet_alloc() : nullptr;
    if (!pkt)
        return false;
    bool audio = false;
    for (int n = 0; !audio && n < kMaxPackets && av_read_frame(ctx, pkt) >= 0; ++n) {
        const AVStream *st = ctx->streams[pkt->stream_index];
        audio = st->codecpar->codec_type == AVMEDIA_TYPE_AUDIO && pkt->size > 0;
        av_packet_unref(pkt);
    }
    av_packet_free(&pkt);
    return audio;
}
