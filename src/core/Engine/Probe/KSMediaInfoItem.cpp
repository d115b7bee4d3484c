/*
 * Copies a set of probe results and moves it to and from a keyed CBOR map. The encoder and decoder
 * share one set of key constants, so a value written under a name is looked up under the same
 * name. The media type is left out of the map, though a copy carries it.
 */
#include "core/Engine/Probe/KSMediaInfoItem.h"

#include "core/Engine/Probe/KSKeyedCoder.h"

namespace
{
const QLatin1String kFilePath("filePath");
const QLatin1String kDuration("duration");
const QLatin1String kAudioBitrate("audioBitrate");
const QLatin1String kAudioSamplerate("audioSamplerate");
const QLatin1String kAudioChannels("audioChannels");
const QLatin1String kAudioCodecName("strAudioCodecName");
} // namespace

// Written out because std::atomic members have no copy constructor; each value is loaded
// separately, so a copy taken during writes can mix old and new fields.
KSMediaInfoItem::KSMediaInfoItem(const KSMediaInfoItem &other)
    : m_filePath(other.m_filePath), m_duration(other.duration()), m_audioBitrate(other.audioBitrate()),
      m_audioSamplerate(other.audioSamplerate()), m_audioChannels(other.audioChannels()),
      m_strAudioCodecName(other.m_strAudioCodecName), m_eumMediaType(other.eumMediaType())
{
}

void KSMediaInfoItem::encodeWithCoder(QCborMap &coder) const
{
    coder.insert(kFilePath, filePath());
    coder.insert(kDuration, duration());
    coder.insert(kAudioBitrate, audioBitrate());
    coder.insert(kAudioSamplerate, audioSamplerate());
    coder.insert(kAudioChannels, audioChannels());
    coder.insert(kAudioCodecName, strAudioCodecName());
}

bool KSMediaInfoItem::initWithCoder(const QCborMap &coder)
{
    using namespace KSKeyedCoder;
    // Stops at the first failed step, so the fields after it keep their values.
    return hasTextKeys(coder) &&
           decodeString(coder, kFilePath, [this](const QString &v) { setFilePath(v); }) &&
           decodeDouble(coder, kDuration, [this](double v) { setDuration(v); }) &&
           decodeDouble(coder, kAudioBitrate, [this](double v) { setAudioBitrate(v); }) &&
           decodeDouble(coder, kAudioSamplerate, [this](double v) { setAudioSamplerate(v); }) &&
           decodeInt(coder, kAudioChannels, [this](qint32 v) { setAudioChannels(v); }) &&
           decodeString(coder, kAudioCodecName, [this](const QString &v) { setStrAudioCodecName(v); });
}
