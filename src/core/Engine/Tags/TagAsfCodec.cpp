/*
 * Maps native keys to two places in an ASF tag: five fixed names go to TagLib's own fields, other
 * names to the attribute map. Reads try the field first and fall back to an attribute of the same
 * name, so writes to a field also remove that attribute. The picture attribute is kept out of the
 * text calls and handled by pictures() and setPictures(), which keep the front cover last in the
 * list.
 */
#include "core/Engine/Tags/TagAsfCodec.h"

#include "core/Engine/Tags/TagConvert.h"

#include <taglib/asfattribute.h>
#include <taglib/asfpicture.h>
#include <taglib/asftag.h>

using namespace TagLib;
using TagConvert::toQt;
using TagConvert::toTag;

namespace
{

const QLatin1String kPicture("WM/Picture");

enum class Field { None, Title, Author, Copyright, Description, Rating };

// The match is exact and case-sensitive: "title" gives None and is treated as an ordinary
// attribute.
Field fieldOf(const QString &key)
{
    if (key == QLatin1String("Title"))
        return Field::Title;
    if (key == QLatin1String("Author"))
        return Field::Author;
    if (key == QLatin1String("Copyright"))
        return Field::Copyright;
    if (key == QLatin1String("Description"))
        return Field::Description;
    if (key == QLatin1String("Rating"))
        return Field::Rating;
    return Field::None;
}

// Numbers and flags become decimal text, so a false flag reads as "0" and still counts as a value.
// Types without a text form, such as raw bytes, give a null string, which callers skip.
QString valueText(const ASF::Attribute &a)
{
    switch (a.type()) {
    case ASF::Attribute::UnicodeType:
        return toQt(a.toString());
    case ASF::Attribute::BoolType:
        return a.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case ASF::Attribute::DWordType:
        return QString::number(a.toUInt());
    case ASF::Attribute::QWordType:
        return QString::number(a.toULongLong());
    case ASF::Attribute::WordType:
        return QString::number(a.toUShort());
    default:
        return {};
    }
}

} // namespace

// Uses tag without a null check, so callers must test it first. Attributes without text are left
// out before joining.
QString TagAsfCodec::attributeText(const QString &name) const
{
    const ASF::AttributeListMap &map = tag->attributeListMap();
    const auto it = map.find(toTag(name));
    if (it == map.end())
        return {};
    QStringList values;
    for (const ASF::Attribute &a : it->second) {
        const QString value = valueText(a);
        if (!value.isEmpty())
            values << value;
    }
    return TagValues::join(values);
}

QString TagAsfCodec::text(const QString &key) const
{
    if (!tag || key.isEmpty() || key == kPicture)
        return {};
    String field;
    switch (fieldOf(key)) {
    case Field::Title:
        field = tag->title();
        break;
    case Field::Author:
        field = tag->artist();
        break;
    case Field::Copyright:
        field = tag->copyright();
        break;
    case Field::Description:
        field = tag->comment();
        break;
    case Field::Rating:
        field = tag->rating();
        break;
    case Field::None:
        break;
    }
    // An empty field is treated as absent, which lets the same-named attribute below supply the
    // value.
    if (!field.isEmpty())
        return toQt(field);
    const QString value = attributeText(key);
    // The joined string may be empty without being null; callers are promised a null string for an
    // absent key.
    return value.isEmpty() ? QString() : value;
}

// A non-empty value for an ordinary key replaces all its attributes with one Unicode attribute,
// even if they held numbers before.
void TagAsfCodec::setText(const QString &key, const QString &value)
{
    if (!tag || key.isEmpty() || key == kPicture)
        return;
    const String v = toTag(value);
    switch (fieldOf(key)) {
    case Field::Title:
        tag->setTitle(v);
        break;
    case Field::Author:
        tag->setArtist(v);
        break;
    case Field::Copyright:
        tag->setCopyright(v);
        break;
    case Field::Description:
        tag->setComment(v);
        break;
    case Field::Rating:
        tag->setRating(v);
        break;
    case Field::None:
        if (!value.isEmpty()) {
            tag->setAttribute(toTag(key), ASF::Attribute(v));
            return;
        }
        break;
    }
    // Reached for the five fields and for an empty value under any other key. Without it, clearing
    // "Title" would empty the field, but text("Title") would then return the old attribute.
    tag->removeItem(toTag(key));
}

QMap<QString, QString> TagAsfCodec::allText() const
{
    QMap<QString, QString> all;
    if (!tag)
        return all;
    // The fields live outside the attribute map, so they are collected by name. Going first also
    // gives them precedence over attributes with the same name.
    for (const QString &key : {QStringLiteral("Title"), QStringLiteral("Author"), QStringLiteral("Copyright"),
                               QStringLiteral("Description"), QStringLiteral("Rating")}) {
        const QString value = text(key);
        if (!value.isEmpty())
            all.insert(key, value);
    }
    for (const auto &[name, list] : tag->attributeListMap()) {
        const QString key = toQt(name);
        if (list.isEmpty() || key == kPicture || all.contains(key))
            continue;
        // Binary attributes yield no text here and so do not appear in the result.
        const QString value = attributeText(key);
        if (!value.isEmpty())
            all.insert(key, value);
    }
    return all;
}

VLMPictureList TagAsfCodec::pictures() const
{
    VLMPictureList list;
    if (!tag)
        return list;
    const ASF::AttributeListMap &map = tag->attributeListMap();
    const auto it = map.find("WM/Picture");
    if (it == map.end())
        return list;
    int front = -1;
    for (const ASF::Attribute &a : it->second) {
        // A picture is stored as a byte attribute; other types under this name are passed over, as
        // are pictures that fail to parse or have no data.
        if (a.type() != ASF::Attribute::BytesType)
            continue;
        const ASF::Picture p = a.toPicture();
        if (!p.isValid() || p.picture().isEmpty())
            continue;
        const QByteArray data = TagConvert::toBytes(p.picture());
        // The index counts pictures kept so far, not attributes. If the first attribute is skipped
        // and the second is a front cover, front is 0.
        if (front < 0 && p.type() == ASF::Picture::FrontCover)
            front = int(list.size());
        list.append({data, TagConvert::mimeOf(data, toQt(p.mimeType()))});
    }
    TagConvert::coverLast(list, front);
    return list;
}

void TagAsfCodec::setPictures(const VLMPictureList &pictures)
{
    if (!tag)
        return;
    // Removed before the new list is built, so an empty list simply deletes all pictures.
    tag->removeItem("WM/Picture");
    ASF::AttributeList list;
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const VLMPicture &pic = pictures.at(i);
        ASF::Picture p;
        // Position decides the type and the original one is not kept: three pictures are stored as
        // Other, Other, FrontCover.
        p.setType(i == pictures.size() - 1 ? ASF::Picture::FrontCover : ASF::Picture::Other);
        p.setMimeType(toTag(TagConvert::mimeOf(pic.data, pic.mime)));
        p.setPicture(TagConvert::toVector(pic.data));
        list.append(ASF::Attribute(p));
    }
    if (!list.isEmpty())
        tag->setAttribute("WM/Picture", list);
}
