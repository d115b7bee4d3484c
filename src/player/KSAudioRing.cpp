/*
 * Carries audio bytes from a writing thread to a reader through a circular buffer under one mutex.
 * write() blocks while the buffer is full; read() never waits for data but returns 0 and marks the
 * reader as starving, and the next write() or finish() calls the wake callback. A generation
 * number ties the calls together: after clear() sets a new one, calls with the old one have no
 * effect.
 */
#include "player/KSAudioRing.h"

#include <algorithm>
#include <cstring>

void KSAudioRing::setFormat(const QAudioFormat &format, double seconds)
{
    std::lock_guard lock(m_mutex);
    m_format = format;
    m_frameBytes = std::max(1, format.bytesPerFrame());
    // Half a second at 48000 Hz is 24000 frames, or 96000 bytes at 4 bytes a frame; 1024 frames is
    // the least.
    const qint64 frames = std::max<qint64>(1024, qint64(format.sampleRate() * seconds));
    m_data = QByteArray(frames * m_frameBytes, Qt::Uninitialized);
    m_head = m_size = 0;
    m_changed.notify_all();
}

bool KSAudioRing::waitFormat(QAudioFormat *format)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_aborted || m_format.isValid(); });
    if (m_aborted)
        return false;
    *format = m_format;
    return true;
}

bool KSAudioRing::write(const char *data, qint64 size, quint64 gen)
{
    std::unique_lock lock(m_mutex);
    while (size > 0) {
        m_changed.wait(lock, [&] { return m_aborted || gen != m_gen || m_size < m_data.size(); });
        if (m_aborted || gen != m_gen)
            return false;
        const qint64 capacity = m_data.size();
        const qint64 tail = (m_head + m_size) % capacity;
        // A chunk stops at the buffer's end. With capacity 10, head 7 and 2 bytes queued, tail is
        // 9, so one byte goes there and the next round starts at 0.
        const qint64 chunk = std::min({size, capacity - m_size, capacity - tail});
        std::memcpy(m_data.data() + tail, data, size_t(chunk));
        m_size += chunk;
        data += chunk;
        size -= chunk;
        // Less than a frame would wake the reader for nothing, since read() hands out whole
        // frames. The callback runs under the lock, so it must not call back into the ring.
        if (m_starving && m_size >= m_frameBytes) {
            m_starving = false;
            if (m_wake)
                m_wake();
        }
    }
    return true;
}

qint64 KSAudioRing::read(char *data, qint64 size, quint64 gen)
{
    std::lock_guard lock(m_mutex);
    // Rounds down to whole frames: 10 bytes at 4 a frame give 8.
    const qint64 want = gen == m_gen ? std::min(size, m_size) / m_frameBytes * m_frameBytes : 0;
    if (want <= 0) {
        m_starving = !m_finished;
        return 0;
    }
    const qint64 capacity = m_data.size();
    const qint64 first = std::min(want, capacity - m_head);
    std::memcpy(data, m_data.constData() + m_head, size_t(first));
    std::memcpy(data + first, m_data.constData(), size_t(want - first));
    m_head = (m_head + want) % capacity;
    m_size -= want;
    m_changed.notify_all();
    return want;
}

void KSAudioRing::finish(quint64 gen)
{
    std::lock_guard lock(m_mutex);
    if (gen != m_gen)
        return;
    m_finished = true;
    // A reader that found nothing waits for a wake-up to see the end.
    if (m_starving) {
        m_starving = false;
        if (m_wake)
            m_wake();
    }
}

bool KSAudioRing::atEnd(quint64 gen) const
{
    std::lock_guard lock(m_mutex);
    // A leftover shorter than a frame can never be read, so it counts as the end.
    return gen == m_gen && m_finished && m_size < m_frameBytes;
}

qint64 KSAudioRing::bytesQueued() const
{
    std::lock_guard lock(m_mutex);
    return m_size;
}

void KSAudioRing::clear(quint64 gen)
{
    std::lock_guard lock(m_mutex);
    // m_starving is kept, so a waiting reader is woken by the new generation's first frame.
    m_gen = gen;
    m_head = m_size = 0;
    m_finished = false;
    m_changed.notify_all();
}

void KSAudioRing::abort()
{
    std::lock_guard lock(m_mutex);
    m_aborted = true;
    m_changed.notify_all();
}

void KSAudioRing::setWakeReader(std::function<void()> wake)
{
    std::lock_guard lock(m_mutex);
    m_wake = std::move(wake);
}
