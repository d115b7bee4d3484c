/*
 * Text calls work on the comment tag alone, with keys upper-cased first, while picture calls work
 * on both the tag and the FLAC file. Either pointer may be null: reads then return what the other
 * holds, and writes skip it. Picture reads merge both sources into one list with the front cover
 * moved last, and picture writes clear both, then fill only one.
 */
#include "Engine/TagXiphCodec.h"

#include "Engine/TagConvert.h"

#include <taglib/flacfile.h>
#include <taglib/flacpicture.h>
#include <taglib/xiphcomment.h>

using namespace TagLib;
using TagConvert::toQt;
using TagConvert::toTag;

namespace
{

// The index in front refers to the merged list and carries over between calls, so the first front
// cover found wins. With two ordinary pictures from the file and a front cover first in the tag,
// front becomes 2.
void appendPictures(const List<FLAC::Picture *> &from, VLMPictureList &to, int &front)
{
    for (const FLAC::Picture *p : from) {
        if (!p || p->data().isEmpty())
            continue;
        const QByteArray data = TagConvert::toBytes(p->data());
        if (front < 0 && p->type() == FLAC::Picture::FrontCover)
            front = int(to.size());
        to.append({data, TagConvert::mimeOf(data, toQt(p->mimeType()))});
    }
}

} // namespace

QString TagXiphCodec::text(const QString &key) const
{
    if (!tag || key.isEmpty())
        return {};
    const Ogg::FieldListMap &fields = tag->fieldListMap();
    const auto it = fields.find(toTag(key.toUpper()));
    if (it == fields.end() || it->second.isEmpty())
        return {};
    // Several values under one name come back as one string, joined by TagLib's default separator,
    // a blank.
    return toQt(it->second.toString());
}

void TagXiphCodec::setText(const QString &key, const QString &value)
{
    const String name = toTag(key.toUpper());
    if (!tag || key.isEmpty() || !Ogg::XiphComment::checkKey(name))
        return;
    // An invalid name has already returned, so it removes nothing. Removing first also makes an
    // empty value delete the field.
    tag->removeFields(name);
    if (!value.isEmpty())
        tag->addField(name, toTag(value), true);
}

QMap<QString, QString> TagXiphCodec::allText() const
{
    QMap<QString, QString> all;
    if (!tag)
        return all;
    for (const auto &[name, values] : tag->fieldListMap()) {
        if (!values.isEmpty())
            all.insert(toQt(name), toQt(values.toString()));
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
    // Both places are cleared whichever is filled below, otherwise pictures() would still return
    // old ones from the other.
    if (tag)
        tag->removeAllPictures();
    if (flac)
        flac->removePictures();
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const VLMPicture &pic = pictures.at(i);
        auto *p = new FLAC::Picture;
        p->setType(i == pictures.size() - 1 ? FLAC::Picture::FrontCover : FLAC::Picture::Other);
        p->setMimeType(toTag(TagConvert::mimeOf(pic.data, pic.mime)));
        p->setData(TagConvert::toVector(pic.data));
        // addPicture takes ownership of p, so it is deleted here only when neither object accepts
        // it.
        if (flac)
            flac->addPicture(p);
        else if (tag)
            tag->addPicture(p);
        else
            delete p;
    }
}
