#pragma once

#include "core/Engine/Probe/TQMediaType.h"
#include "core/Shared/Locked.h"

#include <QCborMap>
#include <QString>
#include <atomic>

/// Probe results of one media file. Filled on the loader thread, read by the
/// main thread and by conversion workers, so every accessor is atomic.
class KSMediaInfoItem
{
public:
    KSMediaInfoItem() = default;
    KSMediaInfoItem(const KSMediaInfoItem &other);
    KSMediaInfoItem &operator=(const KSMediaInfoItem &) = delete;
    virtual ~KSMediaInfoItem() = default;

    QString filePath() const { return m_filePath.get(); }
    void setFilePath(const QString &v) { m_filePath.set(v); }
    /// Seconds.
    double duration() const { return m_duration; }
    void setDuration(double v) { m_duration = v; }
    /// Bits per second.
    double audioBitrate() const { return m_audioBitrate; }
    void setAudioBitrate(double v) { m_audioBitrate = v; }
    /// Hz.
    double audioSamplerate() const { return m_audioSamplerate; }
    void setAudioSamplerate(double v) { m_audioSamplerate = v; }
    qint32 audioChannels() const { return m_audioChannels; }
    void setAudioChannels(qint32 v) { m_audioChannels = v; }
    /// The codec name as FFmpeg names it.
    QString strAudioCodecName() const { return m_strAudioCodecName.get(); }
    void setStrAudioCodecName(const QString &v) { m_strAudioCodecName.set(v); }
    TQMediaType eumMediaType() const { return m_eumMediaType; }
    void setEumMediaType(TQMediaType v) { m_eumMediaType = v; }

    /// Writes the probe fields into a keyed archive.
    virtual void encodeWithCoder(QCborMap &coder) const;
    /// Reads them back; false when a present key holds the wrong type.
    virtual bool initWithCoder(const QCborMap &coder);

private:
    Locked<QString> m_filePath;
    std::atomic<double> m_duration{0};
    std::atomic<double> m_audioBitrate{0};
    std::atomic<double> m_audioSamplerate{0};
    std::atomic<qint32> m_audioChannels{0};
    Locked<QString> m_strAudioCodecName;
    std::atomic<TQMediaType> m_eumMediaType{TQMediaType::Unknown};
};
