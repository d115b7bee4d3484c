/*
 * Plays the ring's audio through a sink on the shared audio thread and reports how far it got.
 * Audio is pushed into the sink when the ring signals new data or the poll timer fires; a poll
 * also publishes progress in the clock for the player to read. A seek restarts the sink under the
 * new generation with its counts at zero. m_stopping marks stops made here, so their state changes
 * are not taken for device failures, and m_done ends the object's work for good.
 */
#include "player/KSPlayerOutput.h"

#include "player/KSAudioRing.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QThread>

#include <algorithm>

namespace
{

// The device holds about this much; a seek drops it, and it is the end's lag.
constexpr qint64 kDeviceBufferUs = 400'000;
constexpr double kRingSeconds = 0.5;
constexpr int kPollMs = 100;
// Polls without progress after the last audio before the device counts as played out.
constexpr int kSettlePolls = 4;

QThread *s_thread = nullptr;

// Runs when the application object goes. The thread has to end before the delete, as Qt aborts on
// destroying a running QThread.
void endAudioThread()
{
    s_thread->quit();
    s_thread->wait();
    delete s_thread;
    s_thread = nullptr;
}

QString deviceError(QAudio::Error error)
{
    switch (error) {
    case QAudio::OpenError:
        return QStringLiteral("The audio device cannot be opened.");
    case QAudio::IOError:
        return QStringLiteral("The audio device stopped taking audio.");
    default:
        return QStringLiteral("The audio device went away.");
    }
}

/// The device's own format when the decoder can write it, else 32-bit float.
QAudioFormat outputFormat(const QAudioDevice &device)
{
    QAudioFormat format = device.preferredFormat();
    if (format.sampleFormat() == QAudioFormat::Unknown)
        format.setSampleFormat(QAudioFormat::Float);
    return format;
}

} // namespace

// The timer is a child, so moveToThread() takes it along. The ring's wake call is posted, not run
// directly: feed() reads the ring, whose lock the caller holds, and the sink belongs to the audio
// thread.
KSPlayerOutput::KSPlayerOutput(std::shared_ptr<KSAudioRing> ring, std::shared_ptr<KSPlayerClock> clock)
    : m_ring(std::move(ring)), m_clock(std::move(clock)), m_poll(this)
{
    m_poll.setInterval(kPollMs);
    m_poll.setTimerType(Qt::PreciseTimer);
    connect(&m_poll, &QTimer::timeout, this, &KSPlayerOutput::tick);
    // Called from the decoder thread under the ring's lock; the destructor clears it under
    // the same lock, so this object is alive whenever the call is posted.
    m_ring->setWakeReader(
        [this] { QMetaObject::invokeMethod(this, &KSPlayerOutput::feed, Qt::QueuedConnection); });
}

KSPlayerOutput::~KSPlayerOutput()
{
    m_ring->setWakeReader(nullptr);
    m_stopping = true;
    delete m_sink;
}

QThread *KSPlayerOutput::audioThread()
{
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    if (!s_thread) {
        s_thread = new QThread;
        s_thread->setObjectName(QStringLiteral("tonquil-audio"));
        s_thread->start();
        qAddPostRoutine(endAudioThread);
    }
    return s_thread;
}

void KSPlayerOutput::play(double volume)
{
    if (m_sink || m_done)
        return;
    m_volume = volume;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        fail(QStringLiteral("No audio output device was found."));
        return;
    }
    const QAudioFormat format = outputFormat(device);
    if (!format.isValid()) {
        fail(QStringLiteral("The audio device reports no usable format."));
        return;
    }
    m_ring->setFormat(format, kRingSeconds);
    // At 48 kHz, stereo and 32-bit float, 400 ms are 153,600 bytes.
    m_chunk.resize(format.bytesForDuration(kDeviceBufferUs));
    m_sink = new QAudioSink(device, format);
    m_sink->setBufferSize(format.bytesForDuration(kDeviceBufferUs));
    m_sink->setVolume(m_volume);
    connect(m_sink, &QAudioSink::stateChanged, this, &KSPlayerOutput::onStateChanged);
    startSink();
    if (!m_done)
        m_poll.start();
}

// Starts the counts over, as the sink's processed time begins at zero with each start. A pause in
// force survives the restart: the sink is suspended again and feed() does nothing until
// setPaused() lifts it.
void KSPlayerOutput::startSink()
{
    m_stopping = false;
    m_delivered = 0;
    m_firstDelivery = {};
    m_lastPlayedUs = -1;
    m_idlePolls = 0;
    m_device = m_sink->start();
    if (!m_device || (m_sink->error() != QAudio::NoError && m_sink->state() == QAudio::StoppedState)) {
        m_device = nullptr;
        fail(deviceError(m_sink->error()));
        return;
    }
    if (m_paused)
        m_sink->suspend();
    feed();
}

void KSPlayerOutput::restart(quint64 gen)
{
    m_gen = gen;
    {
        std::lock_guard lock(m_clock->mutex);
        // Zero progress under the new generation goes out first: the player then reads the seek
        // target while the sink is being restarted.
        m_clock->gen = gen;
        m_clock->playedUs = m_clock->deliveredUs = 0;
        m_clock->running = false;
        m_clock->firstDelivery = {};
    }
    if (!m_sink || m_done)
        return;
    m_stopping = true;
    m_device = nullptr;
    m_sink->stop(); // drops what the device still holds
    startSink();
}

void KSPlayerOutput::setPaused(bool paused)
{
    m_paused = paused;
    if (!m_sink || m_done)
        return;
    if (paused) {
        m_sink->suspend();
    } else {
        m_sink->resume();
        // Wake-ups that came during the pause were ignored by feed(), and the ring signals only
        // after a read found nothing.
        feed();
    }
}

void KSPlayerOutput::setVolume(double volume)
{
    m_volume = volume;
    if (m_sink)
        m_sink->setVolume(volume);
}

void KSPlayerOutput::stop()
{
    m_done = true;
    m_poll.stop();
    if (m_sink) {
        m_stopping = true;
        m_device = nullptr;
        m_sink->stop();
    }
}

void KSPlayerOutput::stopPolling()
{
    // The timer keeps running because tick() still has to feed the sink; only publish(), and with
    // it the clock and the end report, is left out.
    m_quiet = true;
}

void KSPlayerOutput::feed()
{
    if (!m_device || m_done || m_paused)
        return;
    const int frameBytes = std::max(1, m_sink->format().bytesPerFrame());
    qint64 room = m_sink->bytesFree();
    while (room >= frameBytes && m_device) {
        const qint64 got = m_ring->read(m_chunk.data(), std::min<qint64>(room, m_chunk.size()), m_gen);
        if (got <= 0)
            break; // the ring calls feed() again when audio arrives
        const qint64 written = m_device->write(m_chunk.constData(), got);
        if (written <= 0)
            break;
        if (m_delivered == 0)
            m_firstDelivery = std::chrono::steady_clock::now();
        m_delivered += written;
        room -= written;
    }
}

void KSPlayerOutput::tick()
{
    feed();
    if (!m_sink || m_done || m_quiet)
        return;
    publish();
}

void KSPlayerOutput::publish()
{
    const QAudioFormat format = m_sink->format();
    // Bytes to microseconds: 192,000 bytes at 384,000 bytes a second are 500,000.
    const qint64 delivered = qint64(double(m_delivered) / format.bytesForDuration(1'000'000) * 1e6);
    const qint64 played = std::min(m_sink->processedUSecs(), delivered);
    {
        std::lock_guard lock(m_clock->mutex);
        m_clock->gen = m_gen;
        m_clock->playedUs = played;
        m_clock->deliveredUs = delivered;
        // Only an active sink moves on: while it is idle or suspended, the player must not carry
        // the position forward.
        m_clock->running = m_sink->state() == QAudio::ActiveState;
        m_clock->at = std::chrono::steady_clock::now();
        m_clock->firstDelivery = m_firstDelivery;
    }
    if (m_paused || !m_ring->atEnd(m_gen))
        return;
    // The decoder is done and everything is written: the end once the device played it.
    m_idlePolls = played == m_lastPlayedUs ? m_idlePolls + 1 : 0;
    m_lastPlayedUs = played;
    // The end comes when all delivered audio is played, or when the played time has stood still
    // for four polls, about 400 ms, so a device that never reports the last of it still ends. With
    // 2,000,000 us delivered and 1,990,000 first seen at one poll, the fourth poll after it with
    // the same value ends playback.
    if (played < delivered && m_idlePolls < kSettlePolls)
        return;
    m_done = true;
    m_poll.stop();
    m_stopping = true;
    m_device = nullptr;
    m_sink->stop();
    emit playedToEnd(m_gen);
}

void KSPlayerOutput::onStateChanged()
{
    if (m_stopping || m_done || !m_sink)
        return;
    if (m_sink->state() == QAudio::StoppedState && m_sink->error() != QAudio::NoError)
        fail(deviceError(m_sink->error()));
}

void KSPlayerOutput::fail(const QString &reason)
{
    if (m_done)
        return;
    // Set before the sink is stopped, so neither that state change nor a later failure is reported
    // again.
    m_done = true;
    m_poll.stop();
    m_device = nullptr;
    if (m_sink) {
        m_stopping = true;
        m_sink->stop();
    }
    emit failed(reason);
}
