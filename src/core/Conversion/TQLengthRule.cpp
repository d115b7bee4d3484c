/*
 * Works out how far the length of a converted file may stray from its source, and words any
 * difference beyond that. The source's share comes from its audio header and the encoder's share
 * from briefly opening that encoder, both in seconds. The final comparison takes its allowance
 * from the caller, and no state is kept between calls.
 */
#include "core/Conversion/TQLengthRule.h"

#include "core/Engine/Probe/KSAVHandles.h"
#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Engine/Probe/KSProbeInput.h"
#include "core/Model/LSMedia.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>

TQLengthRule::Source TQLengthRule::source(const LSMedia &media)
{
    // Each early return below hands back the media's own duration with zero slack and estimated
    // false, so an unreadable header leaves no tolerance from the source's side.
    Source result;
    result.seconds = media.duration();
    FFMpegInit();
    KSProbeInput input(KSProbeInput::kHeaderBytes, KSProbeInput::kHeaderDeadlineMs);
    int ret = 0;
    AVFormatContext *format =
        input.open(media.filePath(), nullptr)
            ? input.openFormat(media.filePath(), KSProbeInput::kFormatProbeSize, KSProbeInput::kProbeSize,
                               KSProbeInput::kAnalyzeDuration, &ret)
            : nullptr;
    if (!format || avformat_find_stream_info(format, nullptr) < 0)
        return result;
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0)
        return result;
    const AVStream *st = format->streams[index];
    const AVCodecParameters *par = st->codecpar;
    if (par->sample_rate <= 0)
        return result;
    // An MP3's frame count includes the encoder's delay, which its start time states.
    const int frame = par->frame_size > 0 ? par->frame_size : av_get_audio_frame_duration2(
                                                                   const_cast<AVCodecParameters *>(par), 0);
    const double start = st->start_time != AV_NOPTS_VALUE && st->start_time > 0
                             ? double(st->start_time) * av_q2d(st->time_base)
                             : 0.0;
    // A 1152-sample frame at 44100 Hz with no padding and a start of 0.025 s gives 0.026 + 0.025,
    // about 0.051 s. Negative counts are taken as 0 so that they can't shrink the slack.
    result.slack = double(std::max(frame, 0) + std::max(par->initial_padding, 0)) / par->sample_rate + start;
    // A range that ends before the end of the file has its length from the sheet.
    result.estimated = format->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE && media.iEndFrame() < 0;
    return result;
}

double TQLengthRule::encoderSlack(const QString &encoder, int sampleRate, int channels)
{
    const AVCodec *codec = avcodec_find_encoder_by_name(encoder.toUtf8().constData());
    KSAVHandles::CodecContext ctx(codec ? avcodec_alloc_context3(codec) : nullptr);
    if (!ctx || sampleRate <= 0 || channels <= 0)
        return 0;
    // The encoder sets its frame size and padding only while it opens, so the context needs a full
    // set of valid parameters although nothing is encoded.
    ctx->sample_rate = sampleRate;
    av_channel_layout_default(&ctx->ch_layout, channels);
    ctx->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
    ctx->time_base = AVRational{1, sampleRate};
    ctx->thread_count = 1;
    if (avcodec_open2(ctx.get(), codec, nullptr) < 0)
        return 0;
    // 1024 samples of frame and 1024 of padding at 44100 Hz give about 0.046 s; an encoder without
    // a fixed frame size reports 0 there.
    return double(std::max(ctx->frame_size, 0) + std::max(ctx->initial_padding, 0)) / sampleRate;
}

QString TQLengthRule::mismatch(double sourceSeconds, double outputSeconds, double allowance)
{
    // Without a usable length on both sides there is nothing to compare, and the empty result
    // reads the same as a match.
    if (!std::isfinite(sourceSeconds) || sourceSeconds <= 0 || !std::isfinite(outputSeconds))
        return {};
    const double off = outputSeconds - sourceSeconds;
    if (std::fabs(off) <= allowance)
        return {};
    return QStringLiteral("the output is %1 s %2 than the source")
        .arg(QString::number(std::fabs(off), 'f', 2), off < 0 ? QStringLiteral("shorter") : QStringLiteral("longer"));
}
