/*
 * Turns one entry into display texts, drawing on its tag reader and its probed media info, either
 * of which may be missing. textsForEntry fetches both once and hands them to small formatters that
 * prefer the tag's value, fall back to the probe and end at unknownText(). The keys of the result
 * are the object names of the widgets that show them, so a key and its widget must be renamed
 * together. The artwork is fetched separately, as an image.
 */
#include "gui/FileInfo/TQFileInfoFields.h"

#include "core/Engine/Tags/VLMAudioFile.h"
#include "core/Model/LSMedia.h"
#include "core/Shared/GlobalFun.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>

namespace
{

/// A probe leaves 0 where it found nothing; NaN or infinity is no value either.
bool isKnown(double value)
{
    return std::isfinite(value) && value > 0;
}

QString orUnknown(const QString &text)
{
    return text.isEmpty() ? TQFileInfoFields::unknownText() : text;
}

QString titleText(const VLMAudioFile *tag, const LSMedia *media)
{
    // The tag's title wins; otherwise the file name without its last extension is used, so
    // "a.b.mp3" gives "a.b".
    if (tag && !tag->title().isEmpty())
        return tag->title();
    if (!media || media->filePath().isEmpty())
        return TQFileInfoFields::unknownText();
    const QFileInfo file(media->filePath());
    // A name that is all extension (".mp3") keeps its dot, as a path does.
    const QString base = file.completeBaseName();
    return base.isEmpty() ? orUnknown(file.fileName()) : base;
}

QString kindText(const QString &path, const LSMedia *media)
{
    if (!media)
        return TQFileInfoFields::unknownText();
    // Every media type other than Audio is worded as video.
    const QString kind = media->eumMediaType() == TQMediaType::Audio ? QCoreApplication::translate("TQFileInfoFields", "audio file")
                                                                     : QCoreApplication::translate("TQFileInfoFields", "video file");
    // Only the last extension counts: "live.set.flac" gives "FLAC audio file". Without an
    // extension the kind stands alone.
    const QString extension = QFileInfo(path).suffix().toUpper();
    return extension.isEmpty() ? kind : extension + QLatin1Char(' ') + kind;
}

} // namespace

QString TQFileInfoFields::unknownText()
{
    return QCoreApplication::translate("TQFileInfoFields", "Unknow");
}

QString TQFileInfoFields::channelsText(int channels)
{
    if (channels == 1)
        return QCoreApplication::translate("TQFileInfoFields", "Mono");
    if (channels == 2)
        return QCoreApplication::translate("TQFileInfoFields", "Stereo");
    // Six channels give "6 channels"; passing the count lets a translation choose its plural form.
    // Zero and negative counts fall through to the unknown text.
    if (channels > 2)
        return QCoreApplication::translate("TQFileInfoFields", "%n channels", nullptr, channels);
    return unknownText();
}

QString TQFileInfoFields::bitRateText(int tagKbps, double mediaBitsPerSecond)
{
    // The two sources differ in unit: the tag has kbit/s, the probe bit/s. A tag value of 320
    // gives "320kbps"; with a tag value of 0, a probed 127999 becomes 127.999 and is rounded to
    // "128kbps".
    const double kbps = tagKbps > 0 ? double(tagKbps) : mediaBitsPerSecond / 1000.0;
    return isKnown(kbps) ? QString::asprintf("%.0fkbps", kbps) : unknownText();
}

QString TQFileInfoFields::sampleRateText(int tagHz, double mediaHz)
{
    // Both sources are in Hz here, so only the output is scaled: 44100 gives "44.1kHz".
    const double hz = tagHz > 0 ? double(tagHz) : mediaHz;
    return isKnown(hz) ? QString::asprintf("%.1fkHz", hz / 1000.0) : unknownText();
}

QString TQFileInfoFields::fileSizeText(double bytes)
{
    // 5242880 bytes give "5.0M". A known size below about 0.05M still shows as "0.0M", not as
    // unknown.
    return isKnown(bytes) ? QString::asprintf("%.1fM", bytes / 1048576.0) : unknownText();
}

QHash<QString, QString> TQFileInfoFields::textsForEntry(const TQMusicInfo *entry)
{
    // These are borrowed pointers: the entry keeps ownership and must outlive the call. Every use
    // below allows for null.
    const VLMAudioFile *tag = entry ? entry->metHandler.get() : nullptr;
    const LSMedia *media = entry ? entry->mediaInfo.get() : nullptr;
    const QString unknown = unknownText();

    QHash<QString, QString> texts;
    texts.insert(QStringLiteral("_tfInfoTitle"), titleText(tag, media));
    texts.insert(QStringLiteral("_tfInfoArtist"), orUnknown(tag ? tag->artist() : QString()));
    texts.insert(QStringLiteral("_tfInfoAlbum"), orUnknown(tag ? tag->album() : QString()));
    texts.insert(QStringLiteral("_tfInfoKind"), entry ? kindText(entry->strFilePath, media) : unknown);

    // Format and encoder show the same codec name, so it is worked out once.
    const QString codec = orUnknown(media ? media->strAudioCodecName().toUpper() : QString());
    texts.insert(QStringLiteral("_tfInfoFormat"), codec);
    texts.insert(QStringLiteral("_tfInfoEncodeWith"), codec);

    texts.insert(QStringLiteral("_tfInfoChannels"), channelsText(media ? media->audioChannels() : 0));
    // This is the bare number, so a probe that found no channels shows "0" here while the field
    // above shows the unknown text.
    texts.insert(QStringLiteral("_tfInfoChannelsMod"),
                 media ? QString::asprintf("%d", int(media->audioChannels())) : unknown);
    // A missing source is passed as 0, which the formatter treats as not found.
    texts.insert(QStringLiteral("_tfInfoBitRate"),
                 bitRateText(tag ? tag->bitrate() : 0, media ? media->audioBitrate() : 0));
    // A fixed text, set for a null entry too.
    texts.insert(QStringLiteral("_tfInfoBitRateMode"), QStringLiteral("mod"));
    texts.insert(QStringLiteral("_tfInfoSampleRate"),
                 sampleRateText(tag ? tag->sampleRate() : 0, media ? media->audioSamplerate() : 0));
    texts.insert(QStringLiteral("_tfInfoLength"), media && isKnown(media->duration())
                                                      ? GlobalFun::getTimeStringBySecond(media->duration())
                                                      : unknown);
    texts.insert(QStringLiteral("_tfInfoFileSize"), fileSizeText(media ? media->dFileSize() : 0));

    // The version text is split at spaces: "id3 2.3" would fill the two fields with "ID3" and
    // "2.3". A single word leaves the second one unknown, and an empty text leaves both.
    const QStringList version =
        tag ? tag->strTagVersion().split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList();
    texts.insert(QStringLiteral("_tfInfoTagFmt"), version.isEmpty() ? unknown : version.first().toUpper());
    texts.insert(QStringLiteral("_tfInfoId3Tag"), version.size() >= 2 ? version.at(1) : unknown);

    texts.insert(QStringLiteral("_tfInfoDateMdf"), orUnknown(media ? media->strLastModified() : QString()));
    texts.insert(QStringLiteral("_tfInfoWhere"), orUnknown(media ? media->filePath() : QString()));
    return texts;
}

QImage TQFileInfoFields::artworkForEntry(const TQMusicInfo *entry)
{
    if (!entry || !entry->metHandler)
        return {};
    const VLMPictureList pictures = entry->metHandler->albumImg();
    QImage image;
    // Only the last picture is tried: if it does not decode, the result is a null image even when
    // earlier pictures exist.
    if (!pictures.isEmpty() && !image.loadFromData(pictures.last().data))
        return {};
    return image;
}
