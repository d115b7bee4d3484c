#pragma once

#include "core/Engine/Probe/KSMediaInfoItem.h"
#include "core/Model/TQConvertState.h"

#include <QMap>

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
    TQConvertState eumCvtState() const { return TQConvertState(m_eumCvtState.load()); }
    void setEumCvtState(TQConvertState v) { m_eumCvtState = qint32(v); }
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

    /// The track of a CUE sheet this item is, or empty for a whole file.
    QString strCueSheet() const { return m_strCueSheet.get(); }
    void setStrCueSheet(const QString &v) { m_strCueSheet.set(v); }
    qint32 iCueTrack() const { return m_iCueTrack; }
    void setICueTrack(qint32 v) { m_iCueTrack = v; }
    bool isCueTrack() const { return !strCueSheet().isEmpty(); }
    /// The input range in CD frames (1/75 s) from the start of the file; an end of -1
    /// runs to the end of the file.
    qint32 iStartFrame() const { return m_iStartFrame; }
    void setIStartFrame(qint32 v) { m_iStartFrame = v; }
    qint32 iEndFrame() const { return m_iEndFrame; }
    void setIEndFrame(qint32 v) { m_iEndFrame = v; }
    bool hasRange() const { return iStartFrame() > 0 || iEndFrame() >= 0; }
    /// The sample a frame position falls on at rate; the same rounding on both sides of a
    /// boundary, so that neighbouring tracks neither lose nor share a sample.
    static qint64 sampleOfFrame(qint64 frame, double rate);
    /// Seconds of the range's start and end at the probed sample rate; the end is -1 to the end.
    double startSeconds() const;
    double endSeconds() const;
    /// The row's name ("03 - Title") of a track; empty for a whole file.
    QString strTrackName() const { return m_strTrackName.get(); }
    void setStrTrackName(const QString &v) { m_strTrackName.set(v); }
    /// Tags the sheet gives the track (generic names), laid over the file's own tags on loading.
    QMap<QString, QString> dicCueTags() const { return m_dicCueTags.get(); }
    void setDicCueTags(const QMap<QString, QString> &v) { m_dicCueTags.set(v); }
    /// Why the item cannot be loaded (a bad sheet), found before probing; empty when it can.
    QString strLoadError() const { return m_strLoadError.get(); }
    void setStrLoadError(const QString &v) { m_strLoadError.set(v); }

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
    Locked<QString> m_strCueSheet;
    std::atomic<qint32> m_iCueTrack{0};
    std::atomic<qint32> m_iStartFrame{0};
    std::atomic<qint32> m_iEndFrame{-1};
    Locked<QString> m_strTrackName;
    Locked<QMap<QString, QString>> m_dicCueTags;
    Locked<QString> m_strLoadError;
    Locked<QString> m_strFailReason;
};
