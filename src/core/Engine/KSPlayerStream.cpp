#include "KSPlayerStream.h"

#include "KSAudioRing.h"

KSPlayerStream::KSPlayerStream(std::shared_ptr<KSAudioRing> ring, QObject *parent)
    : QIODevice(parent), m_ring(std::move(ring))
{
    // The ring calls this from the decoder thread under its lock; the destructor clears
    // it under the same lock, so the object is alive whenever the event is posted.
    m_ring->setWakeReader([this] { QMetaObject::invokeMethod(this, &QIODevice::readyRead, Qt::QueuedConnection); });
}

KSPlayerStream::~KSPlayerStream()
{
    m_ring->setWakeReader(nullptr);
}

bool KSPlayerStream::atEnd() const
{
    return m_ring->atEnd(m_gen);
}

qint64 KSPlayerStream::bytesAvailable() const
{
    return m_ring->bytesQueued() + QIODevice::bytesAvailable();
}

void KSPlayerStream::restart(quint64 gen)
{
    m_gen = gen;
    m_delivered = 0;
}

qint64 KSPlayerStream::readData(char *data, qint64 maxSize)
{
    const qint64 got = m_ring->read(data, maxSize, m_gen);
    m_delivered += got;
    return got;
}

qint64 KSPlayerStream::writeData(const char *, qint64)
{
    return -1;
}
