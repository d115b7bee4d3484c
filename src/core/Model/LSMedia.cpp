#include "LSMedia.h"

#include "Engine/Probe/KSKeyedCoder.h"

namespace
{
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
} // namespace

LSMedia::LSMedia()
{
    m_bSampeQuality = true;
}

LSMedia::LSMedia(Decoded) {}

LSMedia::LSMedia(const LSMedia &other)
    : KSMediaInfoItem(other), m_bSampeQuality(other.bSampeQuality()), m_iAOChanels(other.iAOChanels()),
      m_eumCvtState(other.eumCvtState()), m_strLastModified(other.m_strLastModified),
      m_dFileSize(other.dFileSize()), m_dAOBitrate(other.dAOBitrate()),
      m_dAOSamplerate(other.dAOSamplerate()), m_vOACodecName(other.m_vOACodecName),
      m_dProgress(other.dProgress()), m_dLeftTime(other.dLeftTime()),
      m_strDescription(other.m_strDescription), m_strOutFileName(other.m_strOutFileName),
      m_strOutFileExt(other.m_strOutFileExt), m_bAudioCopied(other.bAudioCopied()),
      m_dTrackGain(other.dTrackGain()), m_dTrackPeak(other.dTrackPeak()),
      m_strFailReason(other.m_strFailReason)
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
    coder.insert(kCvtState, eumCvtState());
    coder.insert(kMediaType, eumMediaType());
    coder.insert(kAOBitrate, dAOBitrate());
    coder.insert(kAOSamplerate, dAOSamplerate());
    coder.insert(kAOChannels, iAOChanels());
    coder.insert(kOACodecName, vOACodecName());
    coder.insert(kOutFileExt, strOutFileExt());
    coder.insert(kOutFileName, strOutFileName());
}

bool LSMedia::initWithCoder(const QCborMap &coder)
{
    using namespace KSKeyedCoder;
    return KSMediaInfoItem::initWithCoder(coder) &&
           decodeString(coder, kLastModified, [this](const QString &v) { setStrLastModified(v); }) &&
           decodeDouble(coder, kFileSize, [this](double v) { setDFileSize(v); }) &&
           decodeInt(coder, kCvtState, [this](qint32 v) { setEumCvtState(v); }) &&
           decodeInt(coder, kMediaType, [this](qint32 v) { setEumMediaType(v); }) &&
           decodeDouble(coder, kAOBitrate, [this](double v) { setDAOBitrate(v); }) &&
           decodeDouble(coder, kAOSamplerate, [this](double v) { setDAOSamplerate(v); }) &&
           decodeInt(coder, kAOChannels, [this](qint32 v) { setIAOChanels(v); }) &&
           decodeString(coder, kOACodecName, [this](const QString &v) { setVOACodecName(v); }) &&
           decodeString(coder, kOutFileExt, [this](const QString &v) { setStrOutFileExt(v); }) &&
           decodeString(coder, kOutFileName, [this](const QString &v) { setStrOutFileName(v); });
}

std::shared_ptr<LSMedia> LSMedia::decode(const QCborMap &coder)
{
    std::shared_ptr<LSMedia> media(new LSMedia(Decoded{}));
    if (!media->initWithCoder(coder))
        return nullptr;
    return media;
}

QString LSMedia::description() const
{
    return QStringLiteral("id:0x%1, filePath = %2").arg(quintptr(this), 0, 16).arg(filePath());
}
