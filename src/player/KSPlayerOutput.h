#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>
#include <mutex>

class KSAudioRing;
class QAudioSink;
class QIODevice;
class QThread;

/// What the device has played, published by the audio thread for the player's thread.
struct KSPlayerClock {
    std::mutex mutex;
    quint64 gen = 0;
    qint64 playedUs = 0;    ///< played by the device since the sink (re)started
    qint64 deliveredUs = 0; ///< handed to the device since then
    bool running = false;   ///< the device is playing, so playedUs grows with the wall clock
    std::chrono::steady_clock::time_point at;
    std::chrono::steady_clock::time_point firstDelivery; ///< zero until the device took audio
};

/// The QAudioSink of one player, living on the process's one audio thread: a device
/// that blocks or goes away never holds up the caller. Push mode: every 50 ms, and at
/// once when audio arrives in an empty ring, it writes exactly what the device asks
/// for. (Qt 6.4's pull mode only pulls whole 20 ms periods, and stalls for good when the
/// server asks for less at a stream's start, as it does after some seeks.) It also
/// publishes the device's position into the clock and reports the end and device failures.
class KSPlayerOutput : public QObject
{
    Q_OBJECT

public:
    KSPlayerOutput(std::shared_ptr<KSAudioRing> ring, std::shared_ptr<KSPlayerClock> clock);
    ~KSPlayerOutput() override;

    /// The thread every output lives on, started on first use and ended with the
    /// application. One thread, so that Qt's audio server connection (which is made on
    /// first use and reconnects after the server restarts) keeps a live event loop.
    static QThread *audioThread();

    // Called on the audio thread (queued by the player).
    /// Opens the default output in its preferred format, hands the format to the ring
    /// and starts pulling.
    void play(double volume);
    /// Drops what the device holds and starts over with generation gen (a seek).
    void restart(quint64 gen);
    void setPaused(bool paused);
    void setVolume(double volume);
    void stop();
    /// No more position updates or reports; the device goes on being fed.
    void stopPolling();

signals:
    /// The device is missing or failed; one reason for the user.
    void failed(const QString &reason);
    /// Generation gen has been played out to its end.
    void playedToEnd(quint64 gen);

private:
    void startSink();
    void tick();
    void feed();
    void publish();
    void onStateChanged();
    void fail(const QString &reason);

    std::shared_ptr<KSAudioRing> m_ring;
    std::shared_ptr<KSPlayerClock> m_clock;
    QAudioSink *m_sink = nullptr;
    QIODevice *m_device = nullptr; ///< the sink's, valid while it plays
    QByteArray m_chunk;
    QTimer m_poll;
    qint64 m_delivered = 0; ///< bytes written since the sink (re)started
    std::chrono::steady_clock::time_point m_firstDelivery;
    quint64 m_gen = 0;
    double m_volume = 1.0;
    bool m_paused = false;
    bool m_stopping = false;
    bool m_done = false;
    bool m_quiet = false;
    qint64 m_lastPlayedUs = -1;
    int m_idlePolls = 0;
};
