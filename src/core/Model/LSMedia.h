#pragma once

#include "Engine/Probe/KSMediaInfoItem.h"

#include <limits>
#include <memory>

/// The media item of one entry: probe results plus the conversion's output
/// parameters, state, progress and time left. Accessors are atomic.
class LSMedia : public KSMediaInfoItem
{
public:
    LSMedia();
    LSMedia(const LSMedia &other);

    bool bSampeQuality() const { return m_bSampeQuality; }
    void setBSampeQuality(bool v) { m_bSampeQuality = v; }
    qint32 iAOChanels() const { return m_iAOChanels; }
    void setIAOChanels(qint32 v) { m_iAOChanels = v; }
    /// 0 not started, 1 converting, 2 sending to library, 3 paused, 4 canceled, 5 converted, 6 failed,
    /// 7 skipped (its output was already there and newer).
    qint32 eumCvtState() const { return m_eumCvtState; }
    void setEumCvtState(qint32 v) { m_eumCvtState = v; }
    QString strLastModified() const { return m_strLastModified.get(); }
    void setStrLastModified(const QString &v) { m_strLastModified.set(v); }
    double dFileSize() const { return m_dFileSize; }
    void setDFileSize(double v) { m_dFileSize = v; }
    /// kbps.
    double dAOBitrate() const { return m_dAOBitrate; }
    void setDAOBitrate(double v) { m_dAOBitrate = v; }
    double dAOSamplerate() const { return m_dAOSamplerate; }
    void setDAOSamplerate(double v) { m_dAOSamplerate = v; }
    QString vOACodecName() const { return m_vOACodecName.get(); }
    void setVOACodecName(const QString &v) { m_vOACodecName.set(v); }
    double dProgress() const { return m_dProgress; }
    void setDProgress(double v) { m_dProgress = v; }
    double dLeftTime() const { return m_dLeftTime; }
    void setDLeftTime(double v) { m_dLeftTime = v; }
    QString strDescription() const { return m_strDescription.get(); }
    void setStrDescription(const QString &v) { m_strDescription.set(v); }
    QString strOutFileName() const { return m_strOutFileName.get(); }
    void setStrOutFileName(const QString &v) { m_strOutFileName.set(v); }
    QString strOutFileExt() const { return m_strOutFileExt.get(); }
    void setStrOutFileExt(const QString &v) { m_strOutFileExt.set(v); }

    /// The last conversion copied the audio stream instead of encoding it.
    bool bAudioCopied() const { return m_bAudioCopied; }
    void setBAudioCopied(bool v) { m_bAudioCopied = v; }
    /// Why the last conversion failed, when something more than its state says it
    /// ("File name too long"); empty otherwise.
    QString strFailReason() const { return m_strFailReason.get(); }
    void setStrFailReason(const QString &v) { m_strFailReason.set(v); }
    /// ReplayGain of the last conversion's source, dB and linear peak; NaN when not measured.
    double dTrackGain() const { return m_dTrackGain; }
    void setDTrackGain(double v) { m_dTrackGain = v; }
    double dTrackPeak() const { return m_dTrackPeak; }
    void setDTrackPeak(double v) { m_dTrackPeak = v; }

    std::shared_ptr<LSMedia> copy() const;
    void encodeWithCoder(QCborMap &coder) const override;
    bool initWithCoder(const QCborMap &coder) override;
    /// nullptr when the archive is malformed.
    static std::shared_ptr<LSMedia> decode(const QCborMap &coder);
    QString description() const;

private:
    struct Decoded {};
    explicit LSMedia(Decoded); ///< decoding does not run the creation defaults

    std::atomic<bool> m_bSampeQuality{false};
    std::atomic<qint32> m_iAOChanels{0};
    std::atomic<qint32> m_eumCvtState{0};
    Locked<QString> m_strLastModified;
    std::atomic<double> m_dFileSize{0};
    std::atomic<double> m_dAOBitrate{0};
    std::atomic<double> m_dAOSamplerate{0};
    Locked<QString> m_vOACodecName;
    std::atomic<double> m_dProgress{0};
    std::atomic<double> m_dLeftTime{0};
    Locked<QString> m_strDescription;
    Locked<QString> m_strOutFileName;
    Locked<QString> m_strOutFileExt;
    std::atomic<bool> m_bAudioCopied{false};
    std::atomic<double> m_dTrackGain{std::numeric_limits<double>::quiet_NaN()};
    std::atomic<double> m_dTrackPeak{std::numeric_limits<double>::quiet_NaN()};
    Locked<QString> m_strFailReason;
};
