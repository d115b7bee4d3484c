#pragma once

#include <QIODevice>

#include <memory>

class KSAudioRing;

/// The sink's pull source: reads one generation of the ring, never waiting, and
/// counts what it hands out. When the ring runs dry it says readyRead again as soon
/// as audio arrives, so the sink resumes pulling.
class KSPlayerStream : public QIODevice
{
    Q_OBJECT

public:
    KSPlayerStream(std::shared_ptr<KSAudioRing> ring, QObject *parent = nullptr);
    ~KSPlayerStream() override;

    bool isSequential() const override { return true; }
    /// The decoder has finished and all of its audio was read.
    bool atEnd() const override;
    qint64 bytesAvailable() const override;

    /// Reads generation gen from now on and counts from zero.
    void restart(quint64 gen);
    /// Bytes handed to the sink since the last restart.
    qint64 delivered() const { return m_delivered; }
    quint64 generation() const { return m_gen; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    std::shared_ptr<KSAudioRing> m_ring;
    quint64 m_gen = 0;
    qint64 m_delivered = 0;
};
