/*
 * Copies, archives and restores one media item and turns its CD-frame range into seconds. An item
 * is written by encodeWithCoder and comes back through decode, which fills a bare object with
 * initWithCoder and hands it out only if the whole archive was accepted. Both directions run the
 * base class first and share the key names below.
 */
#include "core/Model/LSMedia.h"

#include "core/Engine/Probe/KSKeyedCoder.h"

#include <cmath>

namespace
{
// These strings are the archive format: renaming one would leave the value in existing archives
// unread.
const QLatin1String kLastModified("strLastModified");
const QLatin1String kFileSize("dFileSize");
const QLatin1String kCvtState("eumCvtState");
const QLatin1String kMediaType("eumMediaType");
const QLatin1String kAOBitrate("dAOBitrate");
const QLatin1String kAOSamplerate("dAOSamplerate");
const QLatin1String kAOChannels("iAOChannels");
const QLatin1String kOACodecName("vOACodecName");
const QLatin1String kOutFileExt("strOutFileExt");
const QLatin1String kOutFileName("strOutFileName");
const QLatin1String kCueSheet("strCueSheet");
const QLatin1String kCueTrack("iCueTrack");
const QLatin1String kStartFrame("iStartFrame");
const QLatin1String kEndFrame("iEndFrame");
const QLatin1String kTrackName("strTrackName");
constexpr double kFramesPerSecond = 75.0;
} // namespace

LSMedia::LSMedia()
{
    // The field's own default is off and the flag is not archived, so a decoded item has it off
    // where a newly created one has it on.
    m_bSampeQuality = true;
}

LSMedia::LSMedia(Decoded) {}

// Atomic members cannot be copied, so the fields are listed by hand; a new field must be added
// here too, or copy() resets it to its default.
LSMedia::LSMedia(const LSMedia &other)
    : KSMediaInfoItem(other), m_bSampeQuality(other.bSampeQuality()), m_iAOChanels(other.iAOChanels()),
      m_eumCvtState(other.m_eumCvtState.load()), m_strLastModified(other.m_strLastModified),
      m_dFileSize(other.dFileSize()), m_dAOBitrate(other.dAOBitrate()),
      m_dAOSamplerate(other.dAOSamplerate()), m_vOACodecName(other.m_vOACodecName),
      m_dProgress(other.dProgress()), m_dLeftTime(other.dLeftTime()),
      m_strDescription(other.m_strDescription), m_strOutFileName(other.m_strOutFileName),
      m_strOutFileExt(other.m_strOutFileExt), m_bAudioCopied(other.bAudioCopied()),
      m_dTrackGain(other.dTrackGain()), m_dTrackPeak(other.dTrackPeak()), m_strCueSheet(other.m_strCueSheet),
      m_iCueTrack(other.iCueTrack()), m_iStartFrame(other.iStartFrame()), m_iEndFrame(other.iEndFrame()),
      m_strTrackName(other.m_strTrackName), m_dicCueTags(other.m_dicCueTags),
      m_strLoadError(other.m_strLoadError), m_strFailReason(other.m_strFailReason)
{
}

std::shared_ptr<LSMedia> LSMedia::copy() const
{
    return std::make_shared<LSMedia>(*this);
}

void LSMedia::encodeWithCoder(QCborMap &coder) const
{
    KSMediaInfoItem::encodeWithCoder(coder);
    coder.insert(kLastModified, strLastModified());
    coder.insert(kFileSize, dFileSize());
    // The raw number is stored and read back as it is; TQConvertStates::look shows a number it has
    // no row for as not started.
    coder.insert(kCvtState, m_eumCvtState.load());
    coder.insert(kMediaType, storedNumber(eumMediaType()));
    coder.insert(kAOBitrate, dAOBitrate());
    coder.insert(kAOSamplerate, dAOSamplerate());
    coder.insert(kAOChannels, iAOChanels());
    coder.insert(kOACodecName, vOACodecName());
    coder.insert(kOutFileExt, strOutFileExt());
    coder.insert(kOutFileName, strOutFileName());
    // Only a track carries the range keys, so a whole file's archive stays as it was.
    if (isCueTrack() || hasRange()) {
        coder.insert(kCueSheet, strCueSheet());
        coder.insert(kCueTrack, iCueTrack());
        coder.insert(kStartFrame, iStartFrame());
        coder.insert(kEndFrame, iEndFrame());
        coder.insert(kTrackName, strTrackName());
    }
}

bool LSMedia::initWithCoder(const QCborMap &coder)
{
    using namespace KSKeyedCoder;
    // The chain stops at the first field that fails, with earlier setters already applied, so
    // after false the object is half filled and must be dropped. The closing test checks the
    // range: start 0 with end 0 is refused as empty, while a negative end passes as open.
    return KSMediaInfoItem::initWithCoder(coder) &&
           decodeString(coder, kLastModified, [this](const QString &v) { setStrLastModified(v); }) &&
           decodeDouble(coder, kFileSize, [this](double v) { setDFileSize(v); }) &&
           decodeInt(coder, kCvtState, [this](qint32 v) { m_eumCvtState = v; }) &&
           decodeInt(coder, kMediaType, [this](qint32 v) { setEumMediaType(mediaTypeFromStored(v)); }) &&
           decodeDouble(coder, kAOBitrate, [this](double v) { setDAOBitrate(v); }) &&
           decodeDouble(coder, kAOSamplerate, [this](double v) { setDAOSamplerate(v); }) &&
           decodeInt(coder, kAOChannels, [this](qint32 v) { setIAOChanels(v); }) &&
           decodeString(coder, kOACodecName, [this](const QString &v) { setVOACodecName(v); }) &&
           decodeString(coder, kOutFileExt, [this](const QString &v) { setStrOutFileExt(v); }) &&
           decodeString(coder, kOutFileName, [this](const QString &v) { setStrOutFileName(v); }) &&
           decodeString(coder, kCueSheet, [this](const QString &v) { setStrCueSheet(v); }) &&
           decodeInt(coder, kCueTrack, [this](qint32 v) { setICueTrack(v); }) &&
           decodeInt(coder, kStartFrame, [this](qint32 v) { setIStartFrame(v); }) &&
           decodeInt(coder, kEndFrame, [this](qint32 v) { setIEndFrame(v); }) &&
           decodeString(coder, kTrackName, [this](const QString &v) { setStrTrackName(v); }) &&
           iStartFrame() >= 0 && (iEndFrame() < 0 || iEndFrame() > iStartFrame());
}

qint64 LSMedia::sampleOfFrame(qint64 frame, double rate)
{
    // At 44100 Hz a frame is exactly 588 samples; at 8000 Hz it is 106.67, so frame 1 falls on
    // sample 107 and frame 2 on 213.
    return qint64(std::llround(double(frame) * rate / kFramesPerSecond));
}

double LSMedia::startSeconds() const
{
    const double rate = audioSamplerate();
    // Without a probed rate there is no sample grid to round to, so the plain frame time is
    // returned.
    if (rate <= 0)
        return iStartFrame() / kFramesPerSecond;
    return double(sampleOfFrame(iStartFrame(), rate)) / rate;
}

double LSMedia::endSeconds() const
{
    // The open end has to be caught before the conversion, which would turn it into a small
    // negative time.
    if (iEndFrame() < 0)
        return -1;
    const double rate = audioSamplerate();
    if (rate <= 0)
        return iEndFrame() / kFramesPerSecond;
    return double(sampleOfFrame(iEndFrame(), rate)) / rate;
}

std::shared_ptr<LSMedia> LSMedia::decode(const QCborMap &coder)
{
    // make_shared cannot reach the private constructor, hence the plain new.
    std::shared_ptr<LSMedia> media(new LSMedia(Decoded{}));
    if (!media->initWithCoder(coder))
        return nullptr;
    return media;
}

QString LSMedia::description() const
{
    return QStringLiteral("id:0x%1, filePath = %2").arg(quintptr(this), 0, 16).arg(filePath());
}
