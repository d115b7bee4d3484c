#include "core/Conversion/TQPacketJoin.h"

#include "core/Engine/Probe/KSAVHandles.h"

#include <QFile>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/intreadwrite.h>
}

#include <memory>
#include <vector>

namespace
{
struct InputClose {
    void operator()(AVFormatContext *ctx) const { avformat_close_input(&ctx); }
};
using Input = std::unique_ptr<AVFormatContext, InputClose>;

struct OutputClose {
    void operator()(AVFormatContext *ctx) const
    {
        if (ctx->pb)
            avio_closep(&ctx->pb);
        avformat_free_context(ctx);
    }
};
using Output = std::unique_ptr<AVFormatContext, OutputClose>;

QString reasonOf(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return QString::fromUtf8(text);
}

/// A part's one audio stream, opened.
struct OpenPart {
    Input input;
    int stream = -1;

    bool open(const QString &path, QString *failure)
    {
        AVFormatContext *raw = nullptr;
        if (avformat_open_input(&raw, QFile::encodeName(path).constData(), nullptr, nullptr) < 0) {
            *failure = QStringLiteral("A segment could not be read: %1").arg(path);
            return false;
        }
        input.reset(raw);
        if (avformat_find_stream_info(raw, nullptr) < 0 ||
            (stream = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0)) < 0) {
            *failure = QStringLiteral("A segment holds no audio stream: %1").arg(path);
            return false;
        }
        return true;
    }
    AVStream *audio() const { return input->streams[stream]; }
};

/// The time stamp of the first audio packet of a part, in samples at rate.
qint64 firstPts(const QString &path, int rate)
{
    OpenPart part;
    QString ignored;
    if (!part.open(path, &ignored))
        return -1;
    KSAVHandles::Packet packet(av_packet_alloc());
    while (av_read_frame(part.input.get(), packet.get()) >= 0) {
        const bool audio = packet->stream_index == part.stream && packet->pts != AV_NOPTS_VALUE;
        const qint64 pts = av_rescale_q(packet->pts, part.audio()->time_base, AVRational{1, rate});
        av_packet_unref(packet.get());
        if (audio)
            return pts;
    }
    return -1;
}

/// Marks samples of a packet to be dropped by the decoder, as the encoders do at the ends.
bool markSkip(AVPacket *packet, qint64 start, qint64 end)
{
    uint8_t *data = av_packet_new_side_data(packet, AV_PKT_DATA_SKIP_SAMPLES, 10);
    if (!data)
        return false;
    AV_WL32(data, quint32(start));
    AV_WL32(data + 4, quint32(end));
    return true;
}
} // namespace

QStringList TQPacketJoin::segmentMuxerOptions(int rate)
{
    return {QStringLiteral("-movie_timescale"), QString::number(rate)};
}

bool TQPacketJoin::join(const QList<Part> &parts, const QString &output, const QString &muxer, qint64 frame,
                        qint64 samples, Result *result, QString *failure)
{
    if (parts.isEmpty() || frame <= 0) {
        *failure = QStringLiteral("There is nothing to join");
        return false;
    }
    std::vector<OpenPart> opened(size_t(parts.size()));
    for (qsizetype i = 0; i < parts.size(); ++i)
        if (!opened[size_t(i)].open(parts.at(i).path, failure))
            return false;
    const AVCodecParameters *first = opened.front().audio()->codecpar;
    const int rate = first->sample_rate;
    if (rate <= 0) {
        *failure = QStringLiteral("A segment states no sample rate");
        return false;
    }
    for (const OpenPart &part : opened) {
        const AVCodecParameters *par = part.audio()->codecpar;
        if (par->codec_id != first->codec_id || par->sample_rate != rate ||
            par->ch_layout.nb_channels != first->ch_layout.nb_channels) {
            *failure = QStringLiteral("The segments differ in their audio format");
            return false;
        }
    }

    AVFormatContext *rawOut = nullptr;
    const QByteArray path = QFile::encodeName(output);
    if (avformat_alloc_output_context2(&rawOut, nullptr, muxer.toLatin1().constData(), path.constData()) < 0) {
        *failure = QStringLiteral("The output's format is unknown: %1").arg(muxer);
        return false;
    }
    Output out(rawOut);
    AVStream *stream = avformat_new_stream(rawOut, nullptr);
    if (!stream || avcodec_parameters_copy(stream->codecpar, first) < 0) {
        *failure = QStringLiteral("The output could not be set up");
        return false;
    }
    stream->codecpar->codec_tag = 0;
    stream->time_base = AVRational{1, rate};
    // The priming is how far the first packet's time stamp stands before the stream's
    // start; the muxer writes it in the header.
    const qint64 priming = -firstPts(parts.first().path, rate);
    if (priming < 0 || priming >= rate) {
        *failure = QStringLiteral("A segment states no encoder delay");
        return false;
    }
    stream->codecpar->initial_padding = int(priming);
    int error = avio_open(&rawOut->pb, path.constData(), AVIO_FLAG_WRITE);
    if (error < 0 || (error = avformat_write_header(rawOut, nullptr)) < 0) {
        *failure = QStringLiteral("The output could not be written: %1").arg(reasonOf(error));
        return false;
    }

    qint64 nextSlot = 0;
    KSAVHandles::Packet packet(av_packet_alloc());
    KSAVHandles::Packet held; // written once the next one shows it is not the last
    Result joined;
    const auto writeHeld = [&](bool last) {
        if (last) {
            // The last encoder's last packet ends where the stream does, unless it pads.
            if (samples > held->pts && held->pts + held->duration > samples)
                held->duration = samples - held->pts;
            joined.samples = held->pts + held->duration;
            joined.padding = frame - held->duration;
            if (joined.padding > 0 && !markSkip(held.get(), 0, joined.padding))
                return AVERROR(ENOMEM);
        } else {
            held->duration = frame;
        }
        held->stream_index = 0;
        av_packet_rescale_ts(held.get(), AVRational{1, rate}, stream->time_base);
        ++joined.packets;
        const int status = av_interleaved_write_frame(rawOut, held.get());
        held.reset();
        return status;
    };
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const Part &part = parts.at(i);
        OpenPart &source = opened[size_t(i)];
        const AVRational base = source.audio()->time_base;
        qint64 firstPts = AV_NOPTS_VALUE;
        while ((error = av_read_frame(source.input.get(), packet.get())) >= 0) {
            if (packet->stream_index != source.stream || packet->pts == AV_NOPTS_VALUE) {
                av_packet_unref(packet.get());
                continue;
            }
            const qint64 pts = av_rescale_q(packet->pts, base, AVRational{1, rate});
            if (firstPts == AV_NOPTS_VALUE) {
                firstPts = pts;
                if (-pts != priming) {
                    *failure = QStringLiteral("The segments' encoders differ in their delay");
                    return false;
                }
            }
            if ((pts - firstPts) % frame != 0 || firstPts != -priming) {
                *failure = QStringLiteral("A segment's packets are off the frame grid");
                return false;
            }
            const qint64 slot = part.firstSlot + (pts - firstPts) / frame;
            const qint64 start = slot * frame - priming;
            if (slot < part.keepFrom || (part.keepTo >= 0 && slot >= part.keepTo) ||
                (samples > 0 && start >= samples)) {
                av_packet_unref(packet.get());
                continue;
            }
            if (slot != nextSlot) {
                *failure = QStringLiteral("The segments leave a gap at frame %1").arg(nextSlot);
                return false;
            }
            ++nextSlot;
            if (held && (error = writeHeld(false)) < 0)
                break;
            held.reset(av_packet_alloc());
            av_packet_move_ref(held.get(), packet.get());
            held->pts = held->dts = start;
            held->duration = av_rescale_q(held->duration, base, AVRational{1, rate});
            held->pos = -1;
            av_packet_free_side_data(held.get());
            // The first packet states the priming to be dropped, as the encoders mark it.
            if (slot == 0 && priming > 0 && !markSkip(held.get(), priming, 0)) {
                error = AVERROR(ENOMEM);
                break;
            }
        }
        if (error < 0 && error != AVERROR_EOF) {
            *failure = QStringLiteral("A segment could not be read: %1").arg(reasonOf(error));
            return false;
        }
    }
    if (!held || held->duration <= 0 || held->duration > frame) {
        *failure = QStringLiteral("The segments hold no audio");
        return false;
    }
    if ((error = writeHeld(true)) < 0 || (error = av_write_trailer(rawOut)) < 0) {
        *failure = QStringLiteral("The output could not be written: %1").arg(reasonOf(error));
        return false;
    }
    joined.priming = priming;
    if (result)
        *result = joined;
    return true;
}
