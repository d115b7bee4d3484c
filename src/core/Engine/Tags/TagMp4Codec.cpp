/*
 * Reads and writes MP4 atoms through a TagLib tag that the codec holds by pointer, turning each
 * atom into Qt text or pictures and back. Track and disc numbers take their own path as number
 * pairs, with pairText for reading and parsePair for writing; other text atoms pass as string
 * lists. Setters replace the atom in the tag object only, so saving the file is left to the
 * caller. With a null tag, getters return empty results and setters do nothing.
 */
#include "core/Engine/Tags/TagMp4Codec.h"

#include "core/Engine/Tags/TagConvert.h"

#include <taglib/mp4tag.h>

using namespace TagLib;
using TagConvert::toQt;
using TagConvert::toTag;

namespace
{

const QLatin1String kTrack("trkn");
const QLatin1String kDisc("disk");
const QLatin1String kCover("covr");

// A total of zero or less is dropped: {3, 12} gives "3/12", {3, 0} gives "3", and {0, 12} gives an
// empty string, which callers take as no value.
QString pairText(const MP4::Item::IntPair &pair)
{
    if (pair.first <= 0)
        return {};
    return pair.second > 0 ? QStringLiteral("%1/%2").arg(pair.first).arg(pair.second)
                           : QString::number(pair.first);
}

/// "3", "3/12": a number pair, or {0, 0} when the text does not start with a number.
MP4::Item::IntPair parsePair(const QString &value)
{
    const QStringList parts = value.trimmed().split(QLatin1Char('/'));
    bool ok = false;
    const int first = parts.value(0).trimmed().toInt(&ok);
    if (!ok || first <= 0)
        return {0, 0};
    // A missing or unreadable total does not spoil the number: "3/x" gives {3, 0}, while "/12" and
    // "0/12" have already ended as {0, 0}.
    const int second = parts.size() > 1 ? parts.at(1).trimmed().toInt(&ok) : 0;
    return {first, ok && second > 0 ? second : 0};
}

MP4::CoverArt::Format formatOf(const QString &mime)
{
    if (mime == QLatin1String("image/png"))
        return MP4::CoverArt::PNG;
    if (mime == QLatin1String("image/jpeg") || mime == QLatin1String("image/jpg"))
        return MP4::CoverArt::JPEG;
    if (mime == QLatin1String("image/gif"))
        return MP4::CoverArt::GIF;
    if (mime == QLatin1String("image/bmp"))
        return MP4::CoverArt::BMP;
    return MP4::CoverArt::Unknown;
}

QString mimeOf(MP4::CoverArt::Format format)
{
    switch (format) {
    case MP4::CoverArt::PNG:
        return QStringLiteral("image/png");
    case MP4::CoverArt::JPEG:
        return QStringLiteral("image/jpeg");
    case MP4::CoverArt::GIF:
        return QStringLiteral("image/gif");
    case MP4::CoverArt::BMP:
        return QStringLiteral("image/bmp");
    default:
        return {};
    }
}

} // namespace

QStringList TagMp4Codec::values(const QString &key) const
{
    // contains() comes first so that an absent atom gives an empty list without asking for its
    // item.
    if (!tag || key.isEmpty() || !tag->contains(toTag(key)))
        return {};
    const MP4::Item item = tag->item(toTag(key));
    if (key == kTrack || key == kDisc) {
        const QString pair = pairText(item.toIntPair());
        return pair.isEmpty() ? QStringList() : QStringList{pair};
    }
    QStringList list;
    for (const String &value : item.toStringList()) {
        if (!value.isEmpty())
            list << toQt(value);
    }
    return list;
}

void TagMp4Codec::setText(const QString &key, const QString &value)
{
    // Text for the cover key is ignored, as removing that atom here would drop the pictures that
    // setPictures stored.
    if (!tag || key.isEmpty() || key == kCover)
        return;
    const String name = toTag(key);
    // The old atom goes before the new value is looked at, so an empty value, or "abc" for a track
    // number, leaves the tag without that atom.
    tag->removeItem(name);
    if (value.isEmpty())
        return;
    if (key == kTrack || key == kDisc) {
        const MP4::Item::IntPair pair = parsePair(value);
        if (pair.first > 0)
            tag->setItem(name, MP4::Item(pair.first, pair.second));
        return;
    }
    tag->setItem(name, MP4::Item(StringList(toTag(value))));
}

QMap<QString, QString> TagMp4Codec::allText() const
{
    QMap<QString, QString> all;
    if (!tag)
        return all;
    for (const auto &[name, item] : tag->itemMap()) {
        const QString key = toQt(name);
        // Several strings of one atom are joined here with the separator, as in "A; B", whereas
        // values() returns them apart.
        const QString value = key == kTrack || key == kDisc
                                  ? pairText(item.toIntPair())
                                  : toQt(item.toStringList().toString(toTag(TagValues::kSeparator)));
        if (!value.isEmpty())
            all.insert(key, value);
    }
    return all;
}

VLMPictureList TagMp4Codec::pictures() const
{
    VLMPictureList list;
    if (!tag || !tag->contains("covr"))
        return list;
    for (const MP4::CoverArt &art : tag->item("covr").toCoverArtList()) {
        const QByteArray data = TagConvert::toBytes(art.data());
        if (!data.isEmpty())
            list.append({data, TagConvert::mimeOf(data, mimeOf(art.format()))});
    }
    TagConvert::coverLast(list, 0); // players take the first atom as the cover
    return list;
}

void TagMp4Codec::setPictures(const VLMPictureList &pictures)
{
    if (!tag)
        return;
    tag->removeItem("covr");
    MP4::CoverArtList arts;
    auto art = [](const VLMPicture &pic) {
        return MP4::CoverArt(formatOf(TagConvert::mimeOf(pic.data, pic.mime)),
                             TagConvert::toVector(pic.data));
    };
    // The in-memory list keeps the cover last but the atom needs it first, so pictures A, B, C are
    // stored as C, A, B.
    if (!pictures.isEmpty())
        arts.append(art(pictures.last()));
    // Writing the bound as i + 1 < size leaves out the last picture, already added, and also holds
    // for an empty list.
    for (qsizetype i = 0; i + 1 < pictures.size(); ++i)
        arts.append(art(pictures.at(i)));
    if (!arts.isEmpty())
        tag->setItem("covr", MP4::Item(arts));
}
