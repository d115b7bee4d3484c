#include "core/Conversion/TQPacketJoin.h"

#include "core/Conversion/TQMp3Frame.h"
#include "core/Engine/Probe/KSAVHandles.h"
#include "core/Shared/TQLog.h"

#include <QFile>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/intreadwrite.h>
}

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace
{
/// Slots either side of a planned MP3 cut where the hand-over may fall instead: the frames
/// ahead of a segment's first kept one and past its last (16) cover them, and ten more.
constexpr int kMp3SwitchFrames = 6;
/// Frames kept before the earliest hand-over for the reservoir data it may reach back into:
/// 511 bytes span under two frames at 128 kbit/s and eight at 32 kbit/s; at lower rates a
/// hand-over takes a frame that reaches less far. With the 6 above, the 16 frames each
/// segment's encoder runs ahead and past cover them.
constexpr int kMp3ReservoirFrames = 10;

using KSAVHandles::Input;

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

    /// The next audio packet with a time stamp; an FFmpeg error or AVERROR_EOF at the end.
    int read(AVPacket *packet)
    {
        if (ahead) {
            av_packet_move_ref(packet, ahead.get());
            ahead.reset();
            return 0;
        }
        int error = 0;
        while ((error = av_read_frame(input.get(), packet)) >= 0) {
            if (packet->stream_index == stream && packet->pts != AV_NOPTS_VALUE)
                return 0;
            av_packet_unref(packet);
        }
        return error;
    }
    /// The first packet's time stamp in samples at rate, read ahead of the packets; -1 without one.
    qint64 firstPts(int rate)
    {
        KSAVHandles::Packet packet(av_packet_alloc());
        if (read(packet.get()) < 0)
            return -1;
        const qint64 pts = av_rescale_q(packet->pts, audio()->time_base, AVRational{1, rate});
        ahead = std::move(packet);
        return pts;
    }

private:
    KSAVHandles::Packet ahead;
};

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

/// Writes the joined packets in order: each part's packets from the slot where the part
/// before hands over, which is its planned first slot unless the codec lets it move.
class Joiner
{
public:
    Joiner(AVFormatContext *out, AVStream *stream, int rate, qint64 frame, qint64 priming, qint64 samples,
           int window)
        : out(out), stream(stream), rate(rate), frame(frame), priming(priming), samples(samples), window(window)
    {
    }

    bool addPart(const TQPacketJoin::Part &part, OpenPart &source, bool first, QString *failure);
    bool finish(QString *failure);

    TQPacketJoin::Result result;

private:
    struct Slot {
        KSAVHandles::Packet packet;
        qint64 slot = 0;
    };
    using Slots = std::deque<Slot>;

    /// Picks the slot where head takes over from tail and writes tail up to it.
    bool handOver(Slots &head, qint64 planned, QString *failure);
    /// An MP3 hand-over at slot: the taking part's reservoir data fits where the giving
    /// part's last frame leaves room, and is moved there.
    bool mp3HandOver(Slots &head, qint64 slot);
    /// Writes a packet, or keeps it for the next part's hand-over.
    bool pass(Slot &&slot, qint64 keepTo, QString *failure);
    bool write(Slot &&slot, QString *failure);
    bool writePending(bool last, QString *failure);

    AVFormatContext *out;
    AVStream *stream;
    int rate;
    qint64 frame;
    qint64 priming;
    qint64 samples;
    int window; ///< slots either side of a planned hand-over it may move by
    /// Slots kept ahead of the earliest hand-over on both sides: the frames the taking
    /// frame's reservoir data may reach back into.
    int reach() const { return window > 0 ? kMp3ReservoirFrames : 0; }
    Slots tail; ///< the last part's packets around its planned end, not yet written
    std::optional<Slot> pending; ///< written once the next one shows it is not the last
    qint64 nextSlot = 0;

    bool wholeInstead(const QString &why, QString *failure)
    {
        *failure = why;
        result.encodeWhole = true;
        return false;
    }
};

bool Joiner::addPart(const TQPacketJoin::Part &part, OpenPart &source, bool first, QString *failure)
{
    const AVRational base = source.audio()->time_base;
    KSAVHandles::Packet packet(av_packet_alloc());
    Slots head;
    bool handedOver = first;
    bool inputEnded = false;
    qint64 firstPts = AV_NOPTS_VALUE;
    int error = 0;
    while ((error = source.read(packet.get())) >= 0) {
        const qint64 pts = av_rescale_q(packet->pts, base, AVRational{1, rate});
        if (firstPts == AV_NOPTS_VALUE)
            firstPts = pts;
        if (firstPts != -priming) {
            *failure = QStringLiteral("The segments' encoders differ in their delay");
            return false;
        }
        Slot slot{KSAVHandles::Packet(av_packet_alloc()), part.firstSlot + (pts - firstPts) / frame};
        av_packet_move_ref(slot.packet.get(), packet.get());
        const qint64 start = slot.slot * frame - priming;
        const bool early = slot.slot < (first ? 0 : part.keepFrom - window - reach());
        const bool late = part.keepTo >= 0 && slot.slot >= part.keepTo + window;
        if (early || late || (samples > 0 && start >= samples))
            continue;
        if (inputEnded)
            return wholeInstead(QStringLiteral("A segment's encoder left its grid at its input's end"), failure);
        if ((pts - firstPts) % frame != 0) {
            *failure = QStringLiteral("A segment's packets are off the frame grid");
            return false;
        }
        slot.packet->pts = slot.packet->dts = start;
        slot.packet->duration = av_rescale_q(slot.packet->duration, base, AVRational{1, rate});
        // A short packet is where the encoder's input ended: the stream's end, unless more
        // follows. Then the encoder's flush carries the last samples, but MP4 keeps no
        // length for them: only one encode of the whole stream ends it right.
        inputEnded = slot.packet->duration < frame;
        slot.packet->pos = -1;
        av_packet_free_side_data(slot.packet.get());
        if (!handedOver) {
            head.push_back(std::move(slot));
            if (head.back().slot < part.keepFrom + window)
                continue;
            if (!handOver(head, part.keepFrom, failure))
                return false;
            handedOver = true;
            while (!head.empty()) {
                Slot next = std::move(head.front());
                head.pop_front();
                if (!pass(std::move(next), part.keepTo, failure))
                    return false;
            }
            continue;
        }
        if (!pass(std::move(slot), part.keepTo, failure))
            return false;
    }
    if (error < 0 && error != AVERROR_EOF) {
        *failure = QStringLiteral("A segment could not be read: %1").arg(reasonOf(error));
        return false;
    }
    if (!handedOver) {
        if (head.empty() || head.back().slot < part.keepFrom)
            return wholeInstead(QStringLiteral("The source ends before its stated length"), failure);
        if (!handOver(head, part.keepFrom, failure))
            return false;
        for (Slot &next : head)
            if (!pass(std::move(next), part.keepTo, failure))
                return false;
    }
    return true;
}

bool Joiner::handOver(Slots &head, qint64 planned, QString *failure)
{
    qint64 slot = planned;
    if (window > 0) {
        // The planned slot first, then the nearest ones after and before it.
        bool found = false;
        for (int step = 0; step < 2 * window && !found; ++step) {
            const qint64 candidate = planned + (step % 2 ? -(step + 1) / 2 : step / 2);
            found = mp3HandOver(head, candidate);
            if (found)
                slot = candidate;
        }
        if (!found) {
            *failure = QStringLiteral("No frame near the cut at frame %1 lets the bit reservoir join").arg(planned);
            result.encodeWhole = true;
            return false;
        }
        if (slot != planned)
            TQLog("hand-over at frame %lld, for the cut at %lld", static_cast<long long>(slot),
                  static_cast<long long>(planned));
    }
    while (!tail.empty() && tail.front().slot < slot) {
        Slot next = std::move(tail.front());
        tail.pop_front();
        if (!write(std::move(next), failure))
            return false;
    }
    tail.clear();
    while (!head.empty() && head.front().slot < slot)
        head.pop_front();
    return true;
}

bool Joiner::mp3HandOver(Slots &head, qint64 slot)
{
    // The frames before the hand-over on both sides, and the taking frame.
    QList<TQMp3Reservoir::Span> giving;
    QList<TQMp3Reservoir::Span> taking;
    const TQMp3Reservoir::Span *takingFrame = nullptr;
    for (Slot &entry : tail)
        if (entry.slot < slot)
            giving.append({entry.packet->data, entry.packet->size});
    TQMp3Reservoir::Span first;
    for (Slot &entry : head) {
        if (entry.slot < slot)
            taking.append({entry.packet->data, entry.packet->size});
        else if (entry.slot == slot)
            first = {entry.packet->data, entry.packet->size};
    }
    takingFrame = first.data ? &first : nullptr;
    // Both parts must hold the frames before the slot, up to it without a gap.
    if (!takingFrame || giving.isEmpty() || taking.isEmpty() || tail.empty() ||
        tail.front().slot > slot - giving.size() || head.front().slot > slot - taking.size())
        return false;
    const int reach = TQMp3Reservoir::reachOf(*takingFrame);
    if (reach < 0 || reach > TQMp3Reservoir::unusedAfter(giving.last()))
        return false;
    for (Slot &entry : tail)
        if (entry.slot < slot && av_packet_make_writable(entry.packet.get()) < 0)
            return false;
    giving.clear();
    for (Slot &entry : tail)
        if (entry.slot < slot)
            giving.append({entry.packet->data, entry.packet->size});
    return TQMp3Reservoir::carry(taking, giving, reach);
}

bool Joiner::pass(Slot &&slot, qint64 keepTo, QString *failure)
{
    if (keepTo >= 0 && slot.slot >= keepTo - window - reach()) {
        tail.push_back(std::move(slot));
        return true;
    }
    return write(std::move(slot), failure);
}

bool Joiner::write(Slot &&slot, QString *failure)
{
    if (slot.slot != nextSlot) {
        *failure = QStringLiteral("The segments leave a gap at frame %1").arg(nextSlot);
        return false;
    }
    ++nextSlot;
    if (pending && !writePending(false, failure))
        return false;
    pending = std::move(slot);
    return true;
}

bool Joiner::writePending(bool last, QString *failure)
{
    AVPacket *packet = pending->packet.get();
    int status = 0;
    if (last) {
        // The last encoder's last packet ends where the stream does, unless it pads.
        if (samples > packet->pts && packet->pts + packet->duration > samples)
            packet->duration = samples - packet->pts;
        result.samples = packet->pts + packet->duration;
        result.padding = frame - packet->duration;
        if (result.padding > 0 && !markSkip(packet, 0, result.padding))
            status = AVERROR(ENOMEM);
    } else {
        packet->duration = frame;
    }
    // The first packet states the priming to be dropped, as the encoders mark it.
    if (pending->slot == 0 && priming > 0 && !markSkip(packet, priming, 0))
        status = AVERROR(ENOMEM);
    packet->stream_index = 0;
    av_packet_rescale_ts(packet, AVRational{1, rate}, stream->time_base);
    ++result.packets;
    if (status >= 0)
        status = av_interleaved_write_frame(out, packet);
    pending.reset();
    if (status < 0) {
        *failure = QStringLiteral("The output could not be written: %1").arg(reasonOf(status));
        return false;
    }
    return true;
}

bool Joiner::finish(QString *failure)
{
    for (Slot &slot : tail)
        if (!write(std::move(slot), failure))
            return false;
    tail.clear();
    if (!pending || pending->packet->duration <= 0 || pending->packet->duration > frame) {
        *failure = QStringLiteral("The segments hold no audio");
        return false;
    }
    return writePending(true, failure);
}
} // namespace

bool TQPacketJoin::join(const QList<Part> &parts, const QString &output, const QString &muxer, qint64 frame,
                        qint64 samples, bool mp3Reservoir, Result *result, QString *failure)
{
    if (parts.isEmpty() || frame <= 0) {
        *failure = QStringLiteral("There is nothing to join");
        return false;
    }
    std::vector<OpenPart> opened(size_t(parts.size()));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (!opened[size_t(i)].open(parts.at(i).path, failure)) {
            // A source that ends before its stated length (a cut file) leaves the last
            // segments without audio; its very end is only where one encode puts it.
            if (result)
                result->encodeWhole = i > 0;
            return false;
        }
    }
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
    const qint64 priming = -opened.front().firstPts(rate);
    if (priming < 0 || priming >= rate) {
        *failure = QStringLiteral("A segment states no encoder delay");
        return false;
    }
    stream->codecpar->initial_padding = int(priming);
    // An MPEG-4 muxer states the edit list in its movie time scale: at the rate, to the sample.
    AVDictionary *options = nullptr;
    av_dict_set_int(&options, "movie_timescale", rate, 0);
    int error = avio_open(&rawOut->pb, path.constData(), AVIO_FLAG_WRITE);
    if (error >= 0)
        error = avformat_write_header(rawOut, &options);
    av_dict_free(&options);
    if (error < 0) {
        *failure = QStringLiteral("The output could not be written: %1").arg(reasonOf(error));
        return false;
    }

    Joiner joiner{rawOut, stream, rate, frame, priming, samples,
                  mp3Reservoir ? kMp3SwitchFrames : 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (!joiner.addPart(parts.at(i), opened[size_t(i)], i == 0, failure)) {
            if (result)
                result->encodeWhole = joiner.result.encodeWhole;
            return false;
        }
    }
    if (!joiner.finish(failure))
        return false;
    if ((error = av_write_trailer(rawOut)) < 0) {
        *failure = QStringLiteral("The output could not be written: %1").arg(reasonOf(error));
        return false;
    }
    Result joined = joiner.result;
    joined.priming = priming;
    if (result)
        *result = joined;
    return true;
}
