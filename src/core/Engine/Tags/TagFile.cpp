/*
 * Opens an audio file as one TagLib type and moves values and pictures between that type's tags
 * and the program's keys. A stream comes first, then a size check, then the TagLib file with its
 * codec; a failure at any of these steps yields no object. Values are read and written by walking
 * the type's key table, so aliases and mirrors are resolved here while the codecs deal with single
 * keys. Writes change tags in memory until save() puts them on disk. The stream must outlive the
 * TagLib file that uses it, which the order of the members in the class ensures.
 */
#include "core/Engine/Tags/TagFile.h"

#include "core/Engine/Tags/TagApeCodec.h"
#include "core/Engine/Tags/TagAsfCodec.h"
#include "core/Engine/Tags/TagId3v2Codec.h"
#include "core/Engine/Tags/TagMp4Codec.h"
#include "core/Engine/Tags/TagPropertyCodec.h"
#include "core/Engine/Tags/TagRiffInfoCodec.h"
#include "core/Engine/Tags/TagWriteStream.h"
#include "core/Engine/Tags/TagXiphCodec.h"
#include "core/Shared/TQLog.h"

#include <QFile>
#include <QFileInfo>
#include <taglib/aifffile.h>
#include <taglib/apefile.h>
#include <taglib/apetag.h>
#include <taglib/asffile.h>
#include <taglib/flacfile.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2header.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/opusfile.h>
#include <taglib/tfilestream.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>
#include <taglib/wavpackfile.h>

using namespace TagLib;

namespace
{

// Marks keys for infoCodec, which gets them without the prefix: "INFO:INAM" arrives there as
// "INAM".
const QLatin1String kInfoPrefix("INFO:");

// A null tag or one without a header counts as version 4, the version that save() writes for MP3
// and WAV.
QString id3v2Version(const ID3v2::Tag *tag)
{
    return QStringLiteral("ID3v2.%1").arg(tag && tag->header() ? tag->header()->majorVersion() : 4);
}

/// An existing ID3v1 tag gets the APE tag's values, so the two never disagree.
template <class ApeTagged> void syncId3v1(ApeTagged *f)
{
    // Both tags must exist, so this does not add an ID3v1 tag. The last argument lets the copy
    // overwrite fields that already hold a value.
    if (f->hasID3v1Tag() && f->APETag())
        Tag::duplicate(f->APETag(), f->ID3v1Tag(), true);
}

} // namespace

TagFile::TagFile() = default;
// Defined here because the header only forward-declares TagCodec and the TagLib classes, and
// unique_ptr needs the complete types to delete them.
TagFile::~TagFile() = default;

// Every early return drops f, which frees whatever was built up to that point.
std::unique_ptr<TagFile> TagFile::open(const QString &path, int type, Mode mode, TagSizeGuard::Result *guard)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return nullptr;
    std::unique_ptr<TagFile> f(new TagFile);
    const bool write = mode == Mode::Write;
    const QByteArray name = QFile::encodeName(path);
    if (write) {
        auto writer = std::make_unique<TagWriteStream>(path);
        // The raw pointer is taken before the move and refers to the same object; stream owns it,
        // writer just gives access to its error().
        f->writer = writer.get();
        f->stream = std::move(writer);
    } else {
        f->stream = std::make_unique<FileStream>(name.constData(), true);
    }
    // A stream that opened read-only is no use in Write mode, so it fails here instead of at
    // save().
    if (!f->stream->isOpen() || (write && f->stream->readOnly()))
        return nullptr;
    // Must run before attach(), because the TagLib file constructors already parse the tags and
    // would load an oversized one.
    const TagSizeGuard::Result sizes =
        TagSizeGuard::check(f->stream.get(), info.size(), type, mode == Mode::Read);
    // Filled before the size test, so the caller learns the reason even when nullptr is returned
    // for it.
    if (guard)
        *guard = sizes;
    if (!sizes.oversized.isEmpty()) {
        TQLog("tags of %s not read: %s over the limit of %lld bytes", qUtf8Printable(path),
              qUtf8Printable(sizes.oversized), TagSizeGuard::kMaxTagBytes);
        return nullptr;
    }
    // An unknown type leaves file null, so attach() has to be tested first.
    if (!f->attach(type, mode) || !f->file->isValid())
        return nullptr;
    // The casts in tagVersion() and saveAsType() rely on this being the type that attach() built
    // the file for.
    f->type = type;
    return f;
}

// Each case gives the new TagLib file to the file member at once and keeps a typed pointer just
// long enough to fetch the tag for the codec. TagLib does not take ownership of a stream passed by
// pointer. Passing write to a tag getter asks TagLib to create the tag if it is missing.
bool TagFile::attach(int t, Mode mode)
{
    const bool props = mode == Mode::Read;
    const bool write = mode == Mode::Write;
    IOStream *s = stream.get();
    switch (t) {
    case VLMFileTypeMP3: {
        auto *m = new MPEG::File(s, ID3v2::FrameFactory::instance(), props);
        file.reset(m);
        // Without ID3v2, read the APE or else the ID3v1 tag; a write always goes to ID3v2.
        if (!write && !m->hasID3v2Tag() && (m->hasAPETag() || m->hasID3v1Tag()))
            codec = std::make_unique<TagPropertyCodec>(m->properties(), t);
        else
            codec = std::make_unique<TagId3v2Codec>(m->ID3v2Tag(write));
        return true;
    }
    case VLMFileTypeMP4: {
        auto *m = new MP4::File(s, props);
        file.reset(m);
        codec = std::make_unique<TagMp4Codec>(m->tag());
        return true;
    }
    case VLMFileTypeFLAC: {
        auto *m = new FLAC::File(s, ID3v2::FrameFactory::instance(), props);
        file.reset(m);
        // FLAC keeps pictures in metadata blocks outside the Xiph comment, so the codec gets the
        // file as well.
        codec = std::make_unique<TagXiphCodec>(m->xiphComment(write), m);
        return true;
    }
    case VLMFileTypeOggVorbis: {
        auto *m = new Ogg::Vorbis::File(s, props);
        file.reset(m);
        codec = std::make_unique<TagXiphCodec>(m->tag());
        return true;
    }
    case VLMFileTypeOpus: {
        auto *m = new Ogg::Opus::File(s, props);
        file.reset(m);
        codec = std::make_unique<TagXiphCodec>(m->tag());
        return true;
    }
    case VLMFileTypeAPE: {
        auto *m = new APE::File(s, props);
        file.reset(m);
        // Uses the parameter t for the lookup, since the member type is still -1 while open()
        // runs.
        codec = std::make_unique<TagApeCodec>(m->APETag(write), TagKeyTable::key(t, VLMTag::Artwork));
        return true;
    }
    case VLMFileTypeWavPack: {
        auto *m = new WavPack::File(s, props);
        file.reset(m);
        codec = std::make_unique<TagApeCodec>(m->APETag(write), TagKeyTable::key(t, VLMTag::Artwork));
        return true;
    }
    case VLMFileTypeASF: {
        auto *m = new ASF::File(s, props);
        file.reset(m);
        codec = std::make_unique<TagAsfCodec>(m->tag());
        return true;
    }
    case VLMFileTypeWAV: {
        auto *m = new RIFF::WAV::File(s, props);
        file.reset(m);
        codec = std::make_unique<TagId3v2Codec>(m->ID3v2Tag());
        // WAV alone gets this second codec; for other types "INFO:" keys read as empty and writes
        // to them are ignored.
        infoCodec = std::make_unique<TagRiffInfoCodec>(m->InfoTag());
        return true;
    }
    case VLMFileTypeAIFF: {
        auto *m = new RIFF::AIFF::File(s, props);
        file.reset(m);
        codec = std::make_unique<TagId3v2Codec>(m->tag());
        return true;
    }
    default:
        return false;
    }
}

int TagFile::bitrate() const
{
    // Null unless the properties were parsed, which attach() requests in Read mode only; the
    // result is then 0.
    const AudioProperties *p = file->audioProperties();
    return p ? p->bitrate() : 0;
}

int TagFile::sampleRate() const
{
    const AudioProperties *p = file->audioProperties();
    return p ? p->sampleRate() : 0;
}

QString TagFile::tagVersion() const
{
    QStringList words;
    switch (type) {
    case VLMFileTypeMP3: {
        auto *m = static_cast<MPEG::File *>(file.get());
        if (m->hasID3v2Tag())
            words << id3v2Version(m->ID3v2Tag());
        if (m->hasAPETag())
            words << QStringLiteral("APE");
        if (m->hasID3v1Tag())
            words << QStringLiteral("ID3v1");
        break;
    }
    case VLMFileTypeMP4:
        if (static_cast<MP4::File *>(file.get())->hasMP4Tag())
            words << QStringLiteral("MP4");
        break;
    case VLMFileTypeFLAC: {
        auto *m = static_cast<FLAC::File *>(file.get());
        if (m->hasXiphComment())
            words << QStringLiteral("Xiph");
        if (m->hasID3v2Tag())
            words << id3v2Version(m->ID3v2Tag());
        if (m->hasID3v1Tag())
            words << QStringLiteral("ID3v1");
        break;
    }
    case VLMFileTypeOggVorbis:
    case VLMFileTypeOpus:
        words << QStringLiteral("Xiph"); // the comment header is mandatory
        break;
    case VLMFileTypeAPE:
    case VLMFileTypeWavPack: {
        const bool ape = type == VLMFileTypeAPE ? static_cast<APE::File *>(file.get())->hasAPETag()
                                                : static_cast<WavPack::File *>(file.get())->hasAPETag();
        const bool v1 = type == VLMFileTypeAPE ? static_cast<APE::File *>(file.get())->hasID3v1Tag()
                                               : static_cast<WavPack::File *>(file.get())->hasID3v1Tag();
        if (ape)
            words << QStringLiteral("APE");
        if (v1)
            words << QStringLiteral("ID3v1");
        break;
    }
    case VLMFileTypeASF: {
        // There is no presence call for ASF here, so the tag counts as present once it holds a
        // field or an attribute.
        auto *tag = static_cast<ASF::File *>(file.get())->tag();
        if (tag && (!tag->isEmpty() || !tag->attributeListMap().isEmpty()))
            words << QStringLiteral("ASF");
        break;
    }
    case VLMFileTypeWAV: {
        auto *m = static_cast<RIFF::WAV::File *>(file.get());
        if (m->hasID3v2Tag())
            words << id3v2Version(m->ID3v2Tag());
        if (m->hasInfoTag())
            words << QStringLiteral("INFO");
        break;
    }
    case VLMFileTypeAIFF: {
        auto *m = static_cast<RIFF::AIFF::File *>(file.get());
        if (m->hasID3v2Tag())
            words << id3v2Version(m->tag());
        break;
    }
    default:
        break;
    }
    return words.join(QLatin1Char(' '));
}

QStringList TagFile::get(const QString &key) const
{
    if (key.startsWith(kInfoPrefix))
        return infoCodec ? infoCodec->values(key.mid(kInfoPrefix.size())) : QStringList();
    return codec->values(key);
}

void TagFile::set(const QString &key, const QStringList &values)
{
    if (key.startsWith(kInfoPrefix)) {
        if (infoCodec)
            infoCodec->setValues(key.mid(kInfoPrefix.size()), values);
        return;
    }
    codec->setValues(key, values);
}

// Works in two passes: the table's keys first, then all remaining text. The second pass relies on
// the first having claimed its keys.
QMap<QString, QStringList> TagFile::readValues() const
{
    QMap<QString, QStringList> read;
    // Skips each key the table knows, also as alias or mirror, so an MP3 with both COMM and
    // TXXX:comment shows just COMM. The prefix is added before the test because the table lists
    // INFO keys with it.
    auto addOthers = [this, &read](const QMap<QString, QString> &all, const QString &prefix) {
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            const QString key = prefix + it.key();
            if (!TagKeyTable::isKnownKey(type, key) && !read.contains(key))
                read.insert(key, {it.value()});
        }
    };
    for (const TagKey &k : TagKeyTable::keys(type)) {
        // Pictures are read through readPictures(), not as text.
        if (k.generic == VLMTag::Artwork)
            continue;
        QStringList values = get(k.key);
        // The first source with a value wins, aliases before mirrors. For the track of a WAV file
        // the order is TRCK, INFO:ITRK, INFO:IPRT, and the result is stored under TRCK whichever
        // supplied it.
        for (const QStringList *others : {&k.aliases, &k.mirrors}) {
            for (const QString &other : *others) {
                if (values.isEmpty())
                    values = get(other);
            }
        }
        if (!values.isEmpty())
            read.insert(k.key, values);
    }
    addOthers(codec->allText(), QString());
    if (infoCodec)
        addOthers(infoCodec->allText(), kInfoPrefix);
    return read;
}

VLMPictureList TagFile::readPictures() const
{
    return codec->pictures();
}

void TagFile::writeValues(const TagKey &key, const QStringList &values)
{
    set(key.key, values);
    // Aliases must go, or readValues() would fall back to an old one after the main key was
    // cleared: an emptied COMM would show TXXX:comment again.
    for (const QString &alias : key.aliases)
        set(alias, {});
    for (const QString &mirror : key.mirrors)
        set(mirror, values);
}

void TagFile::writePictures(const VLMPictureList &pictures)
{
    codec->setPictures(pictures);
}

int TagFile::writeError() const
{
    // In Read and Tags mode there is no writer, so the result is 0.
    return writer ? writer->error() : 0;
}

bool TagFile::save()
{
    // The error is asked after saving, so a write that failed on the way turns the result false
    // even if TagLib reported success.
    return saveAsType() && writeError() == 0;
}

// MP3 and WAV need their own save() overloads to fix the ID3v2 version at 4; the APE-tagged types
// need their ID3v1 tag updated before the save.
bool TagFile::saveAsType()
{
    switch (type) {
    case VLMFileTypeMP3: {
        auto *m = static_cast<MPEG::File *>(file.get());
        // The mask names the tags to write. StripNone leaves others, such as an APE tag, in the
        // file, and DoNotDuplicate stops TagLib from copying values between tags itself, as that
        // is done below where wanted.
        int tags = MPEG::File::ID3v2;
        if (m->hasID3v1Tag()) { // keep an existing ID3v1 tag in step
            Tag::duplicate(m->ID3v2Tag(true), m->ID3v1Tag(true), true);
            tags |= MPEG::File::ID3v1;
        }
        return m->save(tags, File::StripNone, ID3v2::v4, File::DoNotDuplicate);
    }
    case VLMFileTypeAPE:
        syncId3v1(static_cast<APE::File *>(file.get()));
        return file->save();
    case VLMFileTypeWavPack:
        syncId3v1(static_cast<WavPack::File *>(file.get()));
        return file->save();
    case VLMFileTypeWAV:
        // AllTags writes the ID3v2 chunk and the INFO list together, so the mirrored values reach
        // the disk in one save.
        return static_cast<RIFF::WAV::File *>(file.get())
            ->save(RIFF::WAV::File::AllTags, File::StripNone, ID3v2::v4);
    default:
        return file->save();
    }
}
