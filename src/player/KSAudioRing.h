#pragma once

#include <QAudioFormat>
#include <QByteArray>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

/// The bounded hand-over of decoded audio from the player's decoder thread to the
/// audio thread's sink. Audio is tagged with a generation: a seek starts a new one,
/// dropping what is queued and refusing what the decoder still holds from before.
/// The device's format travels the same way, from the sink to the decoder.
class KSAudioRing
{
public:
    KSAudioRing() = default;
    KSAudioRing(const KSAudioRing &) = delete;
    KSAudioRing &operator=(const KSAudioRing &) = delete;

    /// Sets the device's format and a capacity of about seconds of it; wakes the decoder.
    void setFormat(const QAudioFormat &format, double seconds);
    /// Waits for the format; false when aborted first.
    bool waitFormat(QAudioFormat *format);

    /// Queues whole frames of generation gen, waiting while the ring is full. False
    /// when the generation changed meanwhile or the ring was aborted: the rest is dropped.
    bool write(const char *data, qint64 size, quint64 gen);
    /// Takes up to size bytes (whole frames) of generation gen without waiting; none
    /// while the ring holds another generation. An empty read that is not the end arms
    /// the wake-up, which the next write calls.
    qint64 read(char *data, qint64 size, quint64 gen);
    /// The decoder has written all of generation gen.
    void finish(quint64 gen);
    /// All of generation gen was written and read.
    bool atEnd(quint64 gen) const;
    qint64 bytesQueued() const;

    /// Drops everything queued and starts generation gen.
    void clear(quint64 gen);
    /// Wakes and refuses every waiter for good.
    void abort();
    /// Called, under the ring's lock, when audio arrives after a read found none.
    void setWakeReader(std::function<void()> wake);

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QAudioFormat m_format;
    QByteArray m_data;
    qint64 m_head = 0; // next byte to read
    qint64 m_size = 0; // bytes queued
    qint64 m_frameBytes = 1;
    quint64 m_gen = 0;
    bool m_finished = false;
    bool m_aborted = false;
    bool m_starving = false;
    std::function<void()> m_wake;
};
