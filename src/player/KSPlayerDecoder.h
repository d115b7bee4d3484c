#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class KSAudioRing;

/// Decodes one file on a thread of its own into the ring, in the format the ring is
/// given by the sink. The input keeps the probe's bounds while the header is read
/// and stops at once when the decoder goes. Signals arrive queued on the owner's thread.
class KSPlayerDecoder : public QObject
{
    Q_OBJECT

public:
    KSPlayerDecoder(std::shared_ptr<KSAudioRing> ring, QObject *parent = nullptr);
    /// Stops the thread: every wait and read it may be in returns promptly.
    ~KSPlayerDecoder() override;

    /// Starts decoding path; once only.
    void start(const QString &path);
    /// Moves to seconds from the file's start; audio of generation gen follows,
    /// beginning exactly there.
    void seek(double seconds, quint64 gen);
    /// The stream's length in seconds once the file is open, else 0.
    double streamDuration() const { return m_duration.load(); }

signals:
    /// The file cannot be opened or decoded; one reason for the user.
    void failed(const QString &reason);

private:
    class Session;
    void run(QString path);
    /// Waits for a seek or the end; true with the seek taken, false to quit.
    bool takeSeek(double *seconds, quint64 *gen, bool wait);

    std::shared_ptr<KSAudioRing> m_ring;
    std::atomic<bool> m_abort{false};
    std::atomic<double> m_duration{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_seekPending = false;
    double m_seekTarget = 0;
    quint64 m_seekGen = 0;
    std::thread m_thread;
};
