/*
 * Text items and the cover share one APE item map, and the item's type tells them apart: text
 * reads skip binary items and the cover read skips text. Single-value writes go through setValues,
 * which drops empty values and refuses the cover key, so the cover changes only through
 * setPictures. Lookups use upper-case keys because TagLib indexes the map that way.
 */
#include "core/Engine/Tags/TagApeCodec.h"

#include "core/Engine/Tags/TagConvert.h"

#include <taglib/apeitem.h>
#include <taglib/apetag.h>

using namespace TagLib;
using TagConvert::toQt;
using TagConvert::toTag;

namespace
{

// Any type not listed, an empty one included, gets "jpg"; the name is only a label, since
// pictures() works out the type from the bytes.
QString extensionFor(const QString &mime)
{
    if (mime == QLatin1String("image/png"))
        return QStringLiteral("png");
    if (mime == QLatin1String("image/gif"))
        return QStringLiteral("gif");
    if (mime == QLatin1String("image/bmp"))
        return QStringLiteral("bmp");
    return QStringLiteral("jpg");
}

} // namespace

QStringList TagApeCodec::values(const QString &key) const
{
    QStringList list;
    if (!tag || key.isEmpty())
        return list;
    const APE::ItemListMap &items = tag->itemListMap();
    const auto it = items.find(toTag(key.toUpper()));
    if (it == items.end() || it->second.type() != APE::Item::Text)
        return list;
    for (const String &value : it->second.values()) {
        if (!value.isEmpty())
            list << toQt(value);
    }
    return list;
}

void TagApeCodec::setText(const QString &key, const QString &value)
{
    setValues(key, value.isEmpty() ? QStringList() : QStringList{value});
}

// Replaces all values under key. When nothing but empty strings is given, the item is removed and
// not set again.
void TagApeCodec::setValues(const QString &key, const QStringList &values)
{
    if (!tag || key.isEmpty() || key.compare(coverKey, Qt::CaseInsensitive) == 0)
        return;
    const String name = toTag(key);
    // The check comes before the removal, so an invalid key leaves the tag as it was.
    if (!APE::Tag::checkKey(name))
        return;
    tag->removeItem(name);
    StringList list;
    for (const QString &value : values) {
        if (!value.isEmpty())
            list.append(toTag(value));
    }
    if (!list.isEmpty())
        tag->setItem(name, APE::Item(name, list));
}

QMap<QString, QString> TagApeCodec::allText() const
{
    QMap<QString, QString> all;
    if (!tag)
        return all;
    for (const auto &[name, item] : tag->itemListMap()) {
        // item.key() gives the key as spelled in the file, while the map's own name is upper-case.
        if (item.type() == APE::Item::Text && !item.values().isEmpty())
            all.insert(toQt(item.key()), toQt(item.values().toString(toTag(TagValues::kSeparator))));
    }
    return all;
}

VLMPictureList TagApeCodec::pictures() const
{
    if (!tag)
        return {};
    const APE::ItemListMap &items = tag->itemListMap();
    const auto it = items.find(toTag(coverKey.toUpper()));
    if (it == items.end() || it->second.type() != APE::Item::Binary)
        return {};
    const QByteArray raw = TagConvert::toBytes(it->second.binaryData());
    // The picture starts after the first zero byte. For "cover.png" that byte is at index 9, so
    // the data begins at 10; without a zero byte the whole value is taken as the picture.
    const qsizetype end = raw.indexOf('\0');
    const QByteArray data = end < 0 ? raw : raw.mid(end + 1);
    if (data.isEmpty())
        return {};
    return {{data, TagConvert::mimeOf(data)}};
}

void TagApeCodec::setPictures(const VLMPictureList &pictures)
{
    if (!tag)
        return;
    const String name = toTag(coverKey);
    tag->removeItem(name);
    if (pictures.isEmpty())
        return;
    // Only the last picture is kept, as the list's order puts the front cover there.
    const VLMPicture &cover = pictures.last();
    QByteArray value("cover.");
    value.append(extensionFor(TagConvert::mimeOf(cover.data, cover.mime)).toLatin1());
    value.append('\0');
    value.append(cover.data);
    tag->setItem(name, APE::Item(name, TagConvert::toVector(value), true));
}
