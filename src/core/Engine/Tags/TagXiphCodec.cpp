/*
 * Reads and writes text and pictures of a Xiph comment, and of a FLAC file's picture list when
 * there is one. Text goes through upper-case field names, one field for each value. Reading
 * collects pictures from both places, while writing empties both and fills one, so a picture is
 * not stored twice. Either pointer may be null, and the methods check before using them.
 */
#include "core/Engine/Tags/TagXiphCodec.h"

#include "core/Engine/Tags/TagConvert.h"

#include <taglib/flacfile.h>
#include <taglib/flacpicture.h>
#include <taglib/xiphcomment.h>

using namespace TagLib;
using TagConvert::toQt;
using TagConvert::toTag;

namespace
{

// Adds the non-empty pictures of one list to the result. The caller passes the same front to
// successive calls: it is the index in the joined list of the first front cover, or -1 while none
// was found.
void appendPictures(const List<FLAC::Picture *> &from, VLMPictureList &to, int &front)
{
    for (const FLAC::Picture *p : from) {
        if (!p || p->data().isEmpty())
            continue;
        const QByteArray data = TagConvert::toBytes(p->data());
        // Taken before the append, so the size is the index this picture is about to get: with two
        // pictures already in the list, front becomes 2.
        if (front < 0 && p->type() == FLAC::Picture::FrontCover)
            front = int(to.size());
        to.append({data, TagConvert::mimeOf(data, toQt(p->mimeType()))});
    }
}

} // namespace

QStringList TagXiphCodec::values(const QString &key) const
{
    QStringList list;
    if (!tag || key.isEmpty())
        return list;
    const Ogg::FieldListMap &fields = tag->fieldListMap();
    // The map lookup is exact and TagLib keeps the field names in upper case, so the key must be
    // raised first.
    const auto it = fields.find(toTag(key.toUpper()));
    if (it == fields.end())
        return list;
    for (const String &value : it->second) {
        if (!value.isEmpty())
            list << toQt(value);
    }
    return list;
}

void TagXiphCodec::setText(const QString &key, const QString &value)
{
    setValues(key, value.isEmpty() ? QStringList() : QStringList{value});
}

void TagXiphCodec::setValues(const QString &key, const QStringList &values)
{
    const String name = toTag(key.toUpper());
    // A name that Xiph comments do not allow returns here, before anything is removed.
    if (!tag || key.isEmpty() || !Ogg::XiphComment::checkKey(name))
        return;
    // The old fields go first and addField is told not to replace, or each value would drop the
    // one before. The values "A", "", "B" leave two fields, A and B; an empty list just deletes
    // the field.
    tag->removeFields(name);
    for (const QString &value : values) {
        if (!value.isEmpty())
            tag->addField(name, toTag(value), false);
    }
}

QMap<QString, QString> TagXiphCodec::allText() const
{
    QMap<QString, QString> all;
    if (!tag)
        return all;
    for (const auto &[name, values] : tag->fieldListMap()) {
        if (!values.isEmpty())
            all.insert(toQt(name), toQt(values.toString(toTag(TagValues::kSeparator))));
    }
    return all;
}

VLMPictureList TagXiphCodec::pictures() const
{
    VLMPictureList list;
    int front = -1;
    if (flac)
        appendPictures(flac->pictureList(), list, front);
    if (tag)
        appendPictures(tag->pictureList(), list, front);
    TagConvert::coverLast(list, front);
    return list;
}

void TagXiphCodec::setPictures(const VLMPictureList &pictures)
{
    if (tag)
        tag->removeAllPictures();
    if (flac)
        flac->removePictures();
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const VLMPicture &pic = pictures.at(i);
        auto *p = new FLAC::Picture;
        // The last picture is the cover: of three, the first two become Other and the third
        // FrontCover.
        p->setType(i == pictures.size() - 1 ? FLAC::Picture::FrontCover : FLAC::Picture::Other);
        p->setMimeType(toTag(TagConvert::mimeOf(pic.data, pic.mime)));
        p->setData(TagConvert::toVector(pic.data));
        // The FLAC file comes first when both are present. addPicture takes ownership of p, so it
        // is deleted here only when nobody took it.
        if (flac)
            flac->addPicture(p);
        else if (tag)
            tag->addPicture(p);
        else
            delete p;
    }
}
