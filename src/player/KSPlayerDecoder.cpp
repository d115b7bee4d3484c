/*
 * Turns one file into interleaved audio in the device's format on its own thread. The thread opens
 * the file, publishes its length, waits until the ring has the device's format, and then loops:
 * take a pending seek, read a packet, decode and convert it, write the result to the ring under
 * the current generation. The session holds the FFmpeg state and is touched by that thread only;
 * the owner reaches the thread through the seek fields under a mutex and the abort flag. After the
 * end the thread sleeps until a seek or the destructor wakes it.
 */
#include "player/KSPlayerDecoder.h"

#include "player/KSAudioRing.h"
#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Engine/Probe/KSProbeInput.h"

#include <QAudioFormat>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <cmath>

namespace
{

// A damaged stream gets this many undecodable packets in a row before it counts as failed.
constexpr int kMaxBadPackets = 200;

AVSampleFormat sampleFormatOf(QAudioFormat::SampleFormat format)
{
    switch (format) {
    case QAudioFormat::UInt8:
        return AV_SAMPLE_FMT_U8;
    case QAudioFormat::Int16:
        return AV_SAMPLE_FMT_S16;
    case QAudioFormat::Int32:
        return AV_SAMPLE_FMT_S32;
    case QAudioFormat::Float:
        return AV_SAMPLE_FMT_FLT;
    default:
        return AV_SAMPLE_FMT_NONE;
    }
}

} // namespace

/// The FFmpeg state of one decoding thread.
class KSPlayerDecoder::Session
{
public:
    // Audio may come with an empty out, for a packet of another stream or one that completes no
    // frame; End may still carry the last samples.
    enum class Step { Audio, End, Failed };

    explicit Session(const std::atomic<bool> *abort)
        : input(KSProbeInput::kHeaderBytes, KSProbeInput::kHeaderDeadlineMs)
    {
        input.setAbortFlag(abort);
    }
    ~Session()
    {
        swr_free(&swr);
        avcodec_free_context(&codec);
        av_frame_free(&frame);
        av_packet_free(&packet);
        av_channel_layout_uninit(&outLayout);
    }

    /// Empty on success, else the reason.
    QString open(const QString &path);
    bool setOutput(const QAudioFormat &format);
    double duration() const;
    void seek(double seconds);
    /// Reads one packet; its audio, converted, is in out.
    Step next();

    QByteArray out;
    QString error;
    // Never reset, not even by a seek: it decides whether a read error counts as the end or as a
    // failure.
    bool anyAudio = false;

private:
    bool configure(const AVFrame *in);
    void receive();
    void convert(const AVFrame *in);

    KSProbeInput input;
    /// The demuxer; it belongs to the input.
    struct {
        AVFormatContext *ctx = nullptr;
    } format;
    AVCodecContext *codec = nullptr;
    SwrContext *swr = nullptr;
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    AVStream *stream = nullptr;
    // Time stamp of the stream's start. With 1.5 here, a frame stamped 5.5 s plays at 4.0 s;
    // seek() adds it back.
    double startSeconds = 0;
    AVChannelLayout outLayout{};
    AVSampleFormat outFormat = AV_SAMPLE_FMT_NONE;
    int outRate = 0;
    int outFrameBytes = 0;
    int inFormat = -1, inRate = 0;
    AVChannelLayout inLayout{};
    // Seek target in seconds up to which decoded audio is dropped; negative when nothing is to be
    // dropped.
    double discardUntil = -1;
    int badPackets = 0;
};

QString KSPlayerDecoder::Session::open(const QString &path)
{
    if (!packet || !frame)
        return QStringLiteral("Out of memory.");
    QString err;
    if (!input.open(path, &err))
        return err;
    int ret = 0;
    format.ctx = input.openFormat(path, KSProbeInput::kFormatProbeSize, KSProbeInput::kProbeSize,
                                   KSProbeInput::kAnalyzeDuration, &ret);
    if (!format.ctx)
        return input.failureText(ret);
    AVFormatContext *ctx = format.ctx;
    int index = av_find_best_stream(ctx, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    const auto incomplete = [&] {
        const AVCodecParameters *par = index >= 0 ? ctx->streams[index]->codecpar : nullptr;
        return !par || par->codec_id == AV_CODEC_ID_NONE || par->sample_rate <= 0 ||
               par->ch_layout.nb_channels <= 0;
    };
    // Formats without a header add their streams while reading, and others may leave out the rate
    // or the channels; only these need the longer analysis, which may read and decode packets.
    if ((ctx->ctx_flags & AVFMTCTX_NOHEADER) || incomplete()) {
        ret = avformat_find_stream_info(ctx, nullptr);
        index = av_find_best_stream(ctx, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    }
    // Asked before incomplete(), so that a limit hit while analysing is given as the reason and
    // not a missing stream.
    if (input.limitHit() != KSProbeInput::Limit::None)
        return input.failureText(ret);
    if (incomplete())
        return QStringLiteral("The file has no audio stream that can be played.");
    stream = ctx->streams[index];
    for (unsigned i = 0; i < ctx->nb_streams; ++i)
        ctx->streams[i]->discard = int(i) == index ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    if (stream->start_time != AV_NOPTS_VALUE)
        startSeconds = double(stream->start_time) * av_q2d(stream->time_base);

    const AVCodec *decoder = avcodec_find_decoder(stream->codecpar->codec_id);
    codec = decoder ? avcodec_alloc_context3(decoder) : nullptr;
    if (!codec || avcodec_parameters_to_context(codec, stream->codecpar) < 0 ||
        avcodec_open2(codec, decoder, nullptr) < 0)
        return QStringLiteral("The file's audio cannot be decoded (%1).")
            .arg(QString::fromUtf8(avcodec_get_name(stream->codecpar->codec_id)));
    // The header is read: playing goes on through the whole file.
    input.liftBounds();
    return {};
}

bool KSPlayerDecoder::Session::setOutput(const QAudioFormat &device)
{
    outFormat = sampleFormatOf(device.sampleFormat());
    outRate = device.sampleRate();
    if (outFormat == AV_SAMPLE_FMT_NONE || outRate <= 0 || device.channelCount() <= 0)
        return false;
    av_channel_layout_default(&outLayout, device.channelCount());
    outFrameBytes = device.bytesPerFrame();
    return true;
}

// The stream's length in its own time base comes first, 441,000 ticks of 1/44100 s being 10 s,
// then the container's in microseconds; 0 means unknown. Needs a successful open().
double KSPlayerDecoder::Session::duration() const
{
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        return double(stream->duration) * av_q2d(stream->time_base);
    if (format.ctx->duration != AV_NOPTS_VALUE && format.ctx->duration > 0)
        return double(format.ctx->duration) / AV_TIME_BASE;
    return 0;
}

void KSPlayerDecoder::Session::seek(double seconds)
{
    AVFormatContext *ctx = format.ctx;
    const int index = stream->index;
    // A target of 30 s with a start of 0.5 s and a time base of 1/1000 s gives 30500.
    const int64_t ts = std::llround((seconds + startSeconds) / av_q2d(stream->time_base));
    // Land at or before the target; the frames up to it are decoded and dropped.
    if (avformat_seek_file(ctx, index, INT64_MIN, ts, ts, 0) < 0 &&
        av_seek_frame(ctx, index, ts, AVSEEK_FLAG_BACKWARD) < 0)
        av_seek_frame(ctx, -1, 0, AVSEEK_FLAG_BYTE); // not seekable: from the start
    // Frames of the old position must go; the flush also ends the draining that End began, without
    // which the decoder would take no more packets.
    avcodec_flush_buffers(codec);
    if (swr)
        swr_init(swr); // drops the resampler's delay
    discardUntil = seconds;
    badPackets = 0;
}

KSPlayerDecoder::Session::Step KSPlayerDecoder::Session::next()
{
    out.clear();
    const int ret = av_read_frame(format.ctx, packet);
    // A damaged tail ends the stream where it breaks; a file with no audio before it fails.
    if (ret < 0 && ret != AVERROR_EXIT && !anyAudio) {
        error = QStringLiteral("The file's audio cannot be decoded; it is damaged.");
        return Step::Failed;
    }
    if (ret < 0 && ret != AVERROR_EXIT) {
        // A null packet makes the decoder hand out the frames it still holds; after them the
        // resampler's remaining samples are fetched by converting no input.
        avcodec_send_packet(codec, nullptr);
        receive();
        if (swr) {
            const qint64 have = out.size();
            const int room = swr_get_out_samples(swr, 0);
            if (room > 0) {
                out.resize(have + qint64(room) * outFrameBytes);
                auto *dst = reinterpret_cast<uint8_t *>(out.data() + have);
                const int got = swr_convert(swr, &dst, room, nullptr, 0);
                out.resize(have + qint64(std::max(got, 0)) * outFrameBytes);
            }
        }
        return Step::End;
    }
    if (ret < 0) {
        error = QStringLiteral("Playback was stopped.");
        return Step::Failed;
    }
    if (packet->stream_index != stream->index) {
        av_packet_unref(packet);
        return Step::Audio;
    }
    const int sent = avcodec_send_packet(codec, packet);
    av_packet_unref(packet);
    // Counted in a row, since receive() resets the count with each decoded frame: the 201st
    // failure ends playback.
    if (sent < 0 && sent != AVERROR(EAGAIN) && ++badPackets > kMaxBadPackets) {
        error = QStringLiteral("The file's audio cannot be decoded; it is damaged.");
        return Step::Failed;
    }
    receive();
    return Step::Audio;
}

void KSPlayerDecoder::Session::receive()
{
    while (avcodec_receive_frame(codec, frame) >= 0) {
        badPackets = 0;
        convert(frame);
        av_frame_unref(frame);
    }
}

// Keeps the resampler while format, rate and layout match, else builds a new one. A layout that is
// only a channel count becomes the default layout of that count.
bool KSPlayerDecoder::Session::configure(const AVFrame *in)
{
    if (swr && in->format == inFormat && in->sample_rate == inRate &&
        !av_channel_layout_compare(&in->ch_layout, &inLayout))
        return true;
    swr_free(&swr);
    av_channel_layout_uninit(&inLayout);
    if (in->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&inLayout, in->ch_layout.nb_channels);
    else if (av_channel_layout_copy(&inLayout, &in->ch_layout) < 0)
        return false;
    inFormat = in->format;
    inRate = in->sample_rate;
    return swr_alloc_set_opts2(&swr, &outLayout, outFormat, outRate, &inLayout, AVSampleFormat(inFormat),
                               inRate, 0, nullptr) >= 0 &&
           swr_init(swr) >= 0;
}

// Appends one frame to out in the device's format. After a seek, frames that end at or before the
// target are skipped and the first one reaching past it is trimmed. With a target of 10 s, a frame
// of 1024 samples at 48 kHz starting at 9.99 s ends near 10.011 s, so at a 48 kHz output 480
// samples are dropped and the rest kept. A frame without a time stamp is kept whole and ends the
// dropping.
void KSPlayerDecoder::Session::convert(const AVFrame *in)
{
    if (in->sample_rate <= 0 || in->nb_samples <= 0)
        return;
    const int64_t pts = in->best_effort_timestamp;
    const double start = pts == AV_NOPTS_VALUE ? -1 : double(pts) * av_q2d(stream->time_base) - startSeconds;
    if (discardUntil >= 0 && start >= 0 && start + double(in->nb_samples) / in->sample_rate <= discardUntil)
        return;
    if (!configure(in)) {
        // configure() has already stored the new input values, so a half-built resampler left here
        // would pass as ready for the next frame.
        swr_free(&swr);
        return;
    }
    const int room = swr_get_out_samples(swr, in->nb_samples);
    if (room <= 0)
        return;
    const qint64 have = out.size();
    out.resize(have + qint64(room) * outFrameBytes);
    auto *dst = reinterpret_cast<uint8_t *>(out.data() + have);
    int got = swr_convert(swr, &dst, room, const_cast<const uint8_t **>(in->extended_data), in->nb_samples);
    got = std::max(got, 0);
    qint64 drop = 0;
    if (discardUntil >= 0 && start >= 0 && start < discardUntil)
        drop = std::min<qint64>(got, std::llround((discardUntil - start) * outRate));
    discardUntil = -1;
    if (drop > 0)
        std::memmove(dst, dst + drop * outFrameBytes, size_t(got - drop) * outFrameBytes);
    out.resize(have + (got - drop) * outFrameBytes);
    anyAudio = anyAudio || got > 0;
}

KSPlayerDecoder::KSPlayerDecoder(std::shared_ptr<KSAudioRing> ring, QObject *parent)
    : QObject(parent), m_ring(std::move(ring))
{
}

// Ends each wait of the thread: the flag stops the input's reads and the loop, m_wake a wait for a
// seek, the ring's abort() a wait for the format or for room. Setting the flag under the mutex
// keeps takeSeek() from missing the wake-up between its test and its sleep.
KSPlayerDecoder::~KSPlayerDecoder()
{
    {
        std::lock_guard lock(m_mutex);
        m_abort = true;
    }
    m_wake.notify_all();
    m_ring->abort();
    if (m_thread.joinable())
        m_thread.join();
}

void KSPlayerDecoder::start(const QString &path)
{
    if (!m_thread.joinable())
        m_thread = std::thread(&KSPlayerDecoder::run, this, path);
}

// Leaves a single request: a seek to 20 s made before the one to 10 s was taken replaces it.
void KSPlayerDecoder::seek(double seconds, quint64 gen)
{
    {
        std::lock_guard lock(m_mutex);
        m_seekPending = true;
        m_seekTarget = seconds;
        m_seekGen = gen;
    }
    m_wake.notify_all();
}

bool KSPlayerDecoder::takeSeek(double *seconds, quint64 *gen, bool wait)
{
    std::unique_lock lock(m_mutex);
    if (wait)
        m_wake.wait(lock, [this] { return m_abort || m_seekPending; });
    if (m_abort || !m_seekPending)
        return false;
    m_seekPending = false;
    *seconds = m_seekTarget;
    *gen = m_seekGen;
    return true;
}

void KSPlayerDecoder::run(QString path)
{
    FFMpegInit();
    Session session(&m_abort);
    const QString openError = session.open(path);
    // Checked before the error: an abort can make open() fail too, and that is not reported.
    if (m_abort)
        return;
    if (!openError.isEmpty()) {
        emit failed(openError);
        return;
    }
    // Set before the wait for the format, so the length can be read before an output exists.
    m_duration = session.duration();
    QAudioFormat device;
    if (!m_ring->waitFormat(&device))
        return;
    if (!session.setOutput(device)) {
        emit failed(QStringLiteral("The audio device's sample format is not supported."));
        return;
    }
    // Generation 0 is what the player starts each load with.
    quint64 gen = 0;
    bool ended = false;
    while (!m_abort) {
        double target = 0;
        if (takeSeek(&target, &gen, ended)) {
            session.seek(target);
            ended = false;
        } else if (ended) {
            return; // woken to quit
        }
        const Session::Step step = session.next();
        if (m_abort)
            return;
        if (step == Session::Step::Failed) {
            emit failed(session.error);
            return;
        }
        if (!session.out.isEmpty())
            m_ring->write(session.out.constData(), session.out.size(), gen); // refused after a seek: dropped
        if (step == Session::Step::End) {
            if (!session.anyAudio) {
                emit failed(QStringLiteral("The file's audio cannot be decoded; it is damaged."));
                return;
            }
            m_ring->finish(gen);
            ended = true;
        }
    }
}
