/*
 * Answers a lookup by native key from a TagLib property map in two steps: genericOf turns the key
 * into a generic name through the type's key table, and propertyNames turns that into property
 * names to try in order. The first name with a non-empty value supplies the whole result.
 */
#include "core/Engine/Tags/TagPropertyCodec.h"
#include "core/Engine/Tags/VLMTagNames.h"

#include "core/Engine/Tags/TagConvert.h"
#include "core/Engine/Tags/TagKeyTable.h"

using namespace TagLib;

namespace
{

/// Property names of a generic tag, the usual one first.
QStringList propertyNames(const QString &generic)
{
    // Built once, on the first call. The order inside each list is the order of preference in
    // values().
    static const QMap<QString, QStringList> names{
        {VLMTag::Title, {QStringLiteral("TITLE")}},
        {VLMTag::Artist, {QStringLiteral("ARTIST")}},
        {VLMTag::AlbumArtist, {QStringLiteral("ALBUMARTIST"), QStringLiteral("ALBUM ARTIST")}},
        {VLMTag::Album, {QStringLiteral("ALBUM")}},
        {VLMTag::Composer, {QStringLiteral("COMPOSER")}},
        {VLMTag::Genre, {QStringLiteral("GENRE")}},
        {VLMTag::Date, {QStringLiteral("DATE"), QStringLiteral("YEAR")}},
        {VLMTag::Track, {QStringLiteral("TRACKNUMBER")}},
        {VLMTag::Disc, {QStringLiteral("DISCNUMBER")}},
        {VLMTag::Isrc, {QStringLiteral("ISRC")}},
        {VLMTag::Barcode, {QStringLiteral("BARCODE")}},
        {VLMTag::Copyright, {QStringLiteral("COPYRIGHT")}},
        {VLMTag::Publisher,
         {QStringLiteral("LABEL"), QStringLiteral("PUBLISHER"), QStringLiteral("ORGANIZATION")}},
        {VLMTag::Comment, {QStringLiteral("COMMENT"), QStringLiteral("DESCRIPTION")}},
        {VLMTag::Lyric, {QStringLiteral("LYRICS"), QStringLiteral("UNSYNCEDLYRICS")}},
    };
    return names.value(generic);
}

// Matches the main key exactly, including case, and ignores aliases and mirrors. An unknown key
// gives an empty string.
QString genericOf(int type, const QString &key)
{
    for (const TagKey &k : TagKeyTable::keys(type)) {
        if (k.key == key)
            return k.generic;
    }
    return {};
}

} // namespace

TagPropertyCodec::TagPropertyCodec(const PropertyMap &properties, int type)
    : properties(properties), type(type)
{
}

QStringList TagPropertyCodec::values(const QString &key) const
{
    QStringList list;
    for (const QString &name : propertyNames(genericOf(type, key))) {
        const auto it = properties.find(TagConvert::toTag(name));
        if (it == properties.end())
            continue;
        for (const String &value : it->second) {
            if (!value.isEmpty())
                list << TagConvert::toQt(value);
        }
        // Values of different names are not merged: with DATE "2001" and YEAR "1999" only "2001"
        // is returned, but a DATE holding just empty strings lets YEAR answer.
        if (!list.isEmpty())
            break;
    }
    return list;
}
