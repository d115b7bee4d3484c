/*
 * Maps string keys to the frames of an ID3v2 tag that it points to but does not own. Reading is
 * split: values() handles text lists and user text, text() handles comments, lyrics and other
 * frames, and each passes the other's keys to the TagCodec base. Writing goes through setValues(),
 * which removes the old frames before it adds a new one; the tag then owns the added frame. With a
 * null tag, reads give nothing and writes do nothing. Changes stay in memory until the file
 * holding the tag is saved.
 */
#include "core/Engine/Tags/TagId3v2Codec.h"

#include "core/Engine/Tags/TagConvert.h"

#include <taglib/attachedpictureframe.h>
#include <taglib/commentsframe.h>
#include <taglib/id3v1genres.h>
#include <taglib/id3v2tag.h>
#include <taglib/textidentificationframe.h>
#include <taglib/unsynchronizedlyricsframe.h>

using namespace TagLib;
using TagConvert::toQt;
using TagConvert::toTag;

namespace
{

const QLatin1String kUserTextPrefix("TXXX:");
// Comment and lyrics frames carry a three-letter language code. Reading does not look at it.
const char *const kLanguage = "eng";

/// A frame id that TagLib can take: four upper-case letters or digits.
bool isFrameId(const QString &key)
{
    if (key.size() != 4)
        return false;
    for (QChar c : key) {
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
              (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return false;
    }
    return true;
}

// The key must have passed isFrameId(), as exactly four bytes are taken from it.
ByteVector frameId(const QString &key)
{
    return ByteVector(key.toLatin1().constData(), 4);
}

// Dropping empty fields makes a frame that holds nothing else read as having no value.
QStringList nonEmpty(const StringList &fields)
{
    QStringList list;
    for (const String &field : fields) {
        if (!field.isEmpty())
            list << toQt(field);
    }
    return list;
}

/// The user text frame values without the description that TagLib lists first.
QStringList userTextValues(const ID3v2::UserTextIdentificationFrame *frame)
{
    StringList fields = frame->fieldList();
    // Works on a local list, so the frame keeps its description. The fields "BARCODE", "123"
    // become "123".
    if (!fields.isEmpty())
        fields.erase(fields.begin());
    return nonEmpty(fields);
}

/// Genres by name: numbers are ID3v1 genres; each genre once.
QStringList genres(const StringList &fields)
{
    QStringList list;
    for (const String &field : fields) {
        bool ok = false;
        const int number = field.toInt(&ok);
        // The fields "17" and "Rock" give a single "Rock", since ID3v1 genre 17 has that name. A
        // number above 255 stays as text, and one without a genre name comes back empty and is
        // dropped.
        const QString genre = toQt(ok && number >= 0 && number <= 255 ? ID3v1::genre(number) : field);
        if (!genre.isEmpty() && !list.contains(genre))
            list << genre;
    }
    return list;
}

/// A frame whose values are a text list (Txxx but not TXXX).
bool isTextListFrame(const QString &key)
{
    // TXXX is left out because its first field is a description, not a value.
    return isFrameId(key) && key.startsWith(QLatin1Char('T')) && key != QLatin1String("TXXX");
}

/// The comment we own: the one without a description; iTunes' technical comments are left.
bool isPlainComment(const ID3v2::CommentsFrame *frame)
{
    return frame && frame->description().isEmpty();
}

} // namespace

QStringList TagId3v2Codec::values(const QString &key) const
{
    if (!tag)
        return {};
    if (key.startsWith(kUserTextPrefix)) {
        const QString description = key.mid(kUserTextPrefix.size());
        for (ID3v2::Frame *f : tag->frameList("TXXX")) {
            auto *u = dynamic_cast<ID3v2::UserTextIdentificationFrame *>(f);
            // Descriptions match without regard to case, and the first match ends the search even
            // if it holds no values.
            if (u && toQt(u->description()).compare(description, Qt::CaseInsensitive) == 0)
                return userTextValues(u);
        }
        return {};
    }
    if (!isTextListFrame(key))
        return TagCodec::values(key);
    const ID3v2::FrameList &frames = tag->frameList(frameId(key));
    // Reads the first frame with this id; further ones are ignored. The cast gives null if TagLib
    // built another frame class for it.
    auto *t = frames.isEmpty() ? nullptr : dynamic_cast<ID3v2::TextIdentificationFrame *>(frames.front());
    if (!t)
        return {};
    return key == QLatin1String("TCON") ? genres(t->fieldList()) : nonEmpty(t->fieldList());
}

QString TagId3v2Codec::text(const QString &key) const
{
    if (!tag)
        return {};
    if (key.startsWith(kUserTextPrefix) || isTextListFrame(key))
        return TagCodec::text(key);
    if (!isFrameId(key))
        return {};
    const ID3v2::FrameList &frames = tag->frameList(frameId(key));
    // Must precede the front() calls below, which are undefined on an empty list.
    if (frames.isEmpty())
        return {};
    if (key == QLatin1String("COMM")) {
        // A comment without a description wins wherever it stands. Otherwise the first described
        // one is used, unless its description starts with "iTun": with "iTunNORM" and then "note",
        // the text of "note" is returned.
        const ID3v2::CommentsFrame *fallback = nullptr;
        for (ID3v2::Frame *f : frames) {
            auto *c = dynamic_cast<ID3v2::CommentsFrame *>(f);
            if (isPlainComment(c))
                return toQt(c->text());
            if (c && !fallback && !c->description().startsWith("iTun"))
                fallback = c;
        }
        return fallback ? toQt(fallback->text()) : QString();
    }
    if (key == QLatin1String("USLT")) {
        auto *l = dynamic_cast<ID3v2::UnsynchronizedLyricsFrame *>(frames.front());
        return l ? toQt(l->text()) : QString();
    }
    return toQt(frames.front()->toString());
}

void TagId3v2Codec::setText(const QString &key, const QString &value)
{
    // An empty value becomes an empty list, which setValues() treats as removal.
    setValues(key, value.isEmpty() ? QStringList() : QStringList{value});
}

void TagId3v2Codec::setValues(const QString &key, const QStringList &values)
{
    if (!tag)
        return;
    // Empty strings are left out, so a list of nothing but empty strings also removes the frame.
    StringList list;
    for (const QString &value : values) {
        if (!value.isEmpty())
            list.append(toTag(value));
    }
    if (key.startsWith(kUserTextPrefix)) {
        const QString description = key.mid(kUserTextPrefix.size());
        // A copy of the list, because removeFrame() changes the tag's own list during the loop.
        const ID3v2::FrameList frames = tag->frameList("TXXX");
        for (ID3v2::Frame *f : frames) {
            auto *u = dynamic_cast<ID3v2::UserTextIdentificationFrame *>(f);
            // Removes every match regardless of case, so writing BARCODE also replaces a frame
            // described as "Barcode".
            if (u && toQt(u->description()).compare(description, Qt::CaseInsensitive) == 0)
                tag->removeFrame(f);
        }
        if (!list.isEmpty())
            tag->addFrame(new ID3v2::UserTextIdentificationFrame(toTag(description), list));
        return;
    }
    // Pictures are handled by setPictures(); setting text here must not delete them.
    if (!isFrameId(key) || key == QLatin1String("APIC"))
        return;
    // Comments and lyrics hold one string per frame, so several values are joined for them.
    const QString joined = TagValues::join(values);
    if (key == QLatin1String("COMM")) {
        const ID3v2::FrameList frames = tag->frameList("COMM");
        for (ID3v2::Frame *f : frames) {
            auto *c = dynamic_cast<ID3v2::CommentsFrame *>(f);
            // Described comments go too, not just the plain one: text() falls back to them, so a
            // cleared comment would otherwise show up again.
            if (!c || !c->description().startsWith("iTun"))
                tag->removeFrame(f);
        }
        if (!list.isEmpty()) {
            auto *c = new ID3v2::CommentsFrame(String::UTF8);
            c->setLanguage(kLanguage);
            c->setText(toTag(joined));
            tag->addFrame(c);
        }
        return;
    }
    // Clears all frames with this id first, so the new frame replaces them instead of standing
    // beside them.
    tag->removeFrames(frameId(key));
    if (list.isEmpty())
        return;
    if (key == QLatin1String("USLT")) {
        auto *l = new ID3v2::UnsynchronizedLyricsFrame(String::UTF8);
        l->setLanguage(kLanguage);
        l->setText(toTag(joined));
        tag->addFrame(l);
    } else if (isTextListFrame(key)) {
        // Saved as ID3v2.4, whose text frames hold several values.
        auto *t = new ID3v2::TextIdentificationFrame(frameId(key), String::UTF8);
        t->setText(list);
        tag->addFrame(t);
    }
}

QMap<QString, QString> TagId3v2Codec::allText() const
{
    QMap<QString, QString> all;
    if (!tag)
        return all;
    for (ID3v2::Frame *f : tag->frameList()) {
        const QString id = QString::fromLatin1(f->frameID().data(), int(f->frameID().size()));
        if (id == QLatin1String("TXXX")) {
            if (auto *u = dynamic_cast<ID3v2::UserTextIdentificationFrame *>(f)) {
                // The description keeps the case found in the file; of two equal keys the first is
                // kept.
                const QString key = kUserTextPrefix + toQt(u->description());
                if (!all.contains(key))
                    all.insert(key, TagValues::join(userTextValues(u)));
            }
        } else if (id.startsWith(QLatin1Char('T')) || id == QLatin1String("COMM") ||
                   id == QLatin1String("USLT")) {
            // One entry per id is enough, since text() makes its own choice among the frames that
            // share it.
            if (!all.contains(id))
                all.insert(id, text(id));
        }
    }
    return all;
}

VLMPictureList TagId3v2Codec::pictures() const
{
    VLMPictureList list;
    if (!tag)
        return list;
    // Index into list, not into the frames, because frames without picture data are skipped: an
    // empty frame, then an Other picture, then a front cover give 1. It stays -1 when no front
    // cover exists.
    int front = -1;
    for (ID3v2::Frame *f : tag->frameList("APIC")) {
        auto *p = dynamic_cast<ID3v2::AttachedPictureFrame *>(f);
        if (!p || p->picture().isEmpty())
            continue;
        const QByteArray data = TagConvert::toBytes(p->picture());
        if (front < 0 && p->type() == ID3v2::AttachedPictureFrame::FrontCover)
            front = int(list.size());
        list.append({data, TagConvert::mimeOf(data, toQt(p->mimeType()))});
    }
    TagConvert::coverLast(list, front);
    return list;
}

void TagId3v2Codec::setPictures(const VLMPictureList &pictures)
{
    if (!tag)
        return;
    // An empty list therefore removes all pictures.
    tag->removeFrames("APIC");
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const VLMPicture &pic = pictures.at(i);
        // The last picture is the cover, the order that pictures() returns. Three pictures get the
        // descriptions "1", "2" and an empty one for the cover.
        const bool cover = i == pictures.size() - 1;
        auto *p = new ID3v2::AttachedPictureFrame;
        p->setTextEncoding(String::UTF8);
        p->setMimeType(toTag(TagConvert::mimeOf(pic.data, pic.mime)));
        p->setType(cover ? ID3v2::AttachedPictureFrame::FrontCover : ID3v2::AttachedPictureFrame::Other);
        // Pictures need distinct descriptions.
        p->setDescription(cover ? String() : toTag(QString::number(i + 1)));
        p->setPicture(TagConvert::toVector(pic.data));
        tag->addFrame(p);
    }
}
