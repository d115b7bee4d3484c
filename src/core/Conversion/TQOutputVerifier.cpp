/*
 * Judges an audio file by decoding one of its audio streams to the end and counting the samples.
 * decode() opens the file through a probe input with limits on bytes and time, picks the stream,
 * feeds its packets to a decoder and turns the sample count into a length. verify() builds on
 * decode() and, when it is given an expected length, holds the decoded one to it. reportedLength()
 * takes a length out of the transcoder's text, which a caller can hand to verify() as the expected
 * one.
 */
#include "core/Conversion/TQOutputVerifier.h"

#include "core/Conversion/TQLengthRule.h"
#include "core/Engine/Probe/KSAVHandles.h"
#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Engine/Probe/KSProbeInput.h"
#include "core/Shared/TQLog.h"

#include <QFileInfo>
#include <QRegularExpression>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{

/// Decoding reads the whole file once, with room for the demuxer's seeks back to the
/// start; the deadline grows with the file, as slow as a busy machine decodes.
constexpr qint64 kMsPerMegabyte = 1000;

QString avText(int ret)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(ret, text, sizeof text);
    return QString::fromUtf8(text);
}

} // namespace

TQOutputVerifier::Result TQOutputVerifier::decode(const QString &path)
{
    Result result;
    FFMpegInit();
    const qint64 size = QFileInfo(path).size();
    // The time allowed grows by 1000 ms for each whole MiB, so a 50 MiB file gets 50 s on top of
    // the header's deadline and one below 1 MiB gets nothing extra. The cap of 1 << 20 MiB keeps
    // the product at 1,048,576,000, which still fits an int.
    KSProbeInput input(size * 2 + KSProbeInput::kHeaderBytes,
                       KSProbeInput::kHeaderDeadlineMs +
                           int(std::min<qint64>(size >> 20, 1 << 20) * kMsPerMegabyte));
    int ret = 0;
    AVFormatContext *format =
        input.open(path, &result.reason)
            ? input.openFormat(path, KSProbeInput::kFormatProbeSize, KSProbeInput::kProbeSize,
                               KSProbeInput::kAnalyzeDuration, &ret)
            : nullptr;
    if (!format) {
        // A reason that open() has already given is kept; ret is only filled once openFormat() is
        // reached.
        if (result.reason.isEmpty())
            result.reason = input.failureText(ret);
        return result;
    }
    // Our outputs name their codec in the header; the stream analysis, which decodes the
    // first frames once more, is only needed when one does not.
    int stream = -1;
    // The first audio stream with a known codec id wins. Cover pictures are video streams to
    // libavformat, so one that comes before the audio is passed over.
    for (unsigned i = 0; stream < 0 && i < format->nb_streams; ++i) {
        const AVCodecParameters *par = format->streams[i]->codecpar;
        if (par->codec_type == AVMEDIA_TYPE_AUDIO && par->codec_id != AV_CODEC_ID_NONE)
            stream = int(i);
    }
    if (stream < 0) {
        if ((ret = avformat_find_stream_info(format, nullptr)) < 0) {
            result.reason = input.failureText(ret);
            return result;
        }
        // This returns a negative error code when there is no audio stream; the decoder lookup
        // below turns that into a null codec.
        stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    }
    const AVCodec *codec =
        stream >= 0 ? avcodec_find_decoder(format->streams[stream]->codecpar->codec_id) : nullptr;
    KSAVHandles::CodecContext ctx(codec ? avcodec_alloc_context3(codec) : nullptr);
    // A null ctx stands for no stream, no decoder or no memory. It must be tested first, because
    // stream may be negative here and cannot index the streams.
    if (!ctx || avcodec_parameters_to_context(ctx.get(), format->streams[stream]->codecpar) < 0) {
        result.reason = QStringLiteral("no audio stream that can be decoded");
        return result;
    }
    ctx->thread_count = 1; // the run already keeps every core busy
    if ((ret = avcodec_open2(ctx.get(), codec, nullptr)) < 0) {
        result.reason = avText(ret);
        return result;
    }
    KSAVHandles::Packet pkt(av_packet_alloc());
    KSAVHandles::Frame frame(av_frame_alloc());
    qint64 samples = 0;
    int longest = 0;
    // The header's rate is only the starting value; a rate stated by a decoded frame replaces it.
    int rate = ctx->sample_rate;
    // Takes out every frame the decoder has ready. EAGAIN (it wants more packets) and EOF (it is
    // flushed) are the normal ends; anything else fails the whole decode.
    auto drain = [&]() -> bool {
        for (;;) {
            const int got = avcodec_receive_frame(ctx.get(), frame.get());
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
                return true;
            // libavcodec can hand out a frame it has patched up and report success, so the frame's
            // error flags are checked as well as the return code.
            if (got < 0 || frame->decode_error_flags != 0) {
                result.reason = got < 0 ? avText(got) : QStringLiteral("a damaged frame");
                return false;
            }
            samples += frame->nb_samples;
            longest = std::max(longest, frame->nb_samples);
            if (frame->sample_rate > 0)
                rate = frame->sample_rate;
            av_frame_unref(frame.get());
        }
    };
    bool ok = true;
    while (ok && (ret = av_read_frame(format, pkt.get())) >= 0) {
        if (pkt->stream_index == stream) {
            const int sent = avcodec_send_packet(ctx.get(), pkt.get());
            if (sent < 0 && sent != AVERROR(EAGAIN)) {
                result.reason = avText(sent);
                ok = false;
            }
            ok = ok && drain();
        }
        av_packet_unref(pkt.get());
    }
    // The read loop also ends on errors, and only end of file means that everything was read. When
    // the input's own limit stopped the reading, its text names the cause better than the error
    // code does.
    if (ok && ret != AVERROR_EOF) {
        result.reason = input.limitHit() != KSProbeInput::Limit::None ? input.failureText(ret) : avText(ret);
        ok = false;
    }
    if (ok) {
        // The null packet puts the decoder into draining mode. Without it, frames the decoder
        // still holds back would be missing from the count and the output would seem too short.
        avcodec_send_packet(ctx.get(), nullptr);
        ok = drain();
    }
    // Filled in after a failed decode too, as the length reached until then: 441000 samples at
    // 44100 Hz give 10 s.
    result.seconds = rate > 0 ? double(samples) / rate : 0.0;
    result.frameSeconds = rate > 0 ? double(longest) / rate : 0.0;
    result.decoded = ok && samples > 0;
    if (ok && samples == 0)
        result.reason = QStringLiteral("no audio decoded");
    return result;
}

bool TQOutputVerifier::verify(const QString &path, std::optional<double> expectedSeconds, double allowance,
                              double *decodedSeconds, QString *lengthFault)
{
    const Result result = decode(path);
    // Set before the result is tested, so the caller also learns the length of an output that
    // failed.
    if (decodedSeconds)
        *decodedSeconds = result.seconds;
    if (!result.decoded) {
        TQLog("%s (%s)", qUtf8Printable(failureText(path)), qUtf8Printable(result.reason));
        return false;
    }
    if (expectedSeconds) {
        // The longest frame widens the allowance because codecs fill up whole frames: 4096 samples
        // at 44100 Hz add about 0.093 s. *lengthFault is written only here, so a caller that
        // passes it empty can tell a wrong length from a failed decode.
        const QString fault =
            TQLengthRule::mismatch(*expectedSeconds, result.seconds, allowance + result.frameSeconds);
        if (!fault.isEmpty()) {
            TQLog("%s: %s (%.3f s decoded, %.3f s expected)", qUtf8Printable(path), qUtf8Printable(fault),
                  result.seconds, *expectedSeconds);
            if (lengthFault)
                *lengthFault = fault;
            return false;
        }
    }
    return true;
}

std::optional<double> TQOutputVerifier::reportedLength(const QString &transcoderText)
{
    static const QRegularExpression time(QStringLiteral("time=\\s*(\\d+):(\\d{2}):(\\d{2}(?:\\.\\d+)?)"));
    std::optional<double> seconds;
    // Each match overwrites the one before, so the last time in the text counts:
    // "time=01:02:03.50" gives 3600 + 120 + 3.5 = 3723.5 s. A text without a match gives no value
    // rather than 0.
    for (auto match = time.globalMatch(transcoderText); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        seconds =
            m.captured(1).toDouble() * 3600.0 + m.captured(2).toDouble() * 60.0 + m.captured(3).toDouble();
    }
    return seconds;
}

QString TQOutputVerifier::failureText(const QString &path)
{
    return QStringLiteral("The output did not decode completely: %1").arg(path);
}
