/*
 * Copies the tags of a TagState into an existing file, which may be of another type. The checks
 * come first and return before the file is opened for writing. The loop then goes through the
 * output type's keys, finds the source type's key with the same generic name, and hands the values
 * or pictures to the TagFile. The save comes last, and its result decides what the caller gets.
 */
#include "core/Engine/Tags/TagWriter.h"

#include "core/Engine/Probe/KSPictureCheck.h"
#include "core/Engine/Tags/TagFile.h"
#include "core/Engine/Tags/TagKeyTable.h"
#include "core/Engine/Tags/TagState.h"
#include "core/Engine/Tags/TagValues.h"
#include "core/Shared/TQLog.h"

#include <QFile>

#include <cstring>
#include <sys/stat.h>

namespace
{

// Returns false so that a caller can set the message and leave in one statement.
bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

/// Same file also through another name (link, relative path).
bool isSameFile(const QString &a, const QString &b)
{
    struct stat sa;
    struct stat sb;
    // stat follows links, and device plus inode identify a file whatever its name. If either stat
    // fails, for instance because the path does not exist, the answer is false.
    return !a.isEmpty() && !b.isEmpty() && ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

/// The pictures that are images; each one that is not is left out, with one log line.
VLMPictureList imagesOf(const VLMPictureList &pictures, const QString &path)
{
    VLMPictureList images;
    for (const VLMPicture &p : pictures) {
        if (KSPictureCheck::decodes(p.data))
            images.append(p);
        else
            TQLog("picture of %lld bytes (%s) left out of %s: it does not decode as an image",
                  qint64(p.data.size()), qUtf8Printable(p.mime), qUtf8Printable(path));
    }
    return images;
}

} // namespace

bool TagWriter::write(const TagState &tags, const QString &path, QString *error)
{
    if (TagKeyTable::keys(tags.type).isEmpty())
        return fail(error, QStringLiteral("This file type cannot take tags"));
    if (tags.status != 1 && isSameFile(path, tags.path))
        return fail(error, QStringLiteral("Will not write the file the tags were read from"));
    const int outType = TagFile::detectType(path);
    if (outType < 0)
        return fail(error, QStringLiteral("Not an audio file whose tags can be written"));
    if (outType == VLMFileTypeNoTag)
        return fail(error, QStringLiteral("The output's file type cannot take tags"));
    const std::unique_ptr<TagFile> file = TagFile::open(path, outType, TagFile::Mode::Write);
    if (!file)
        return fail(error, QStringLiteral("Cannot open the file for writing"));

    // Walks the output's keys, not the handle's: a generic name that only one of the two types
    // knows is passed over, and the output keeps what it has there.
    for (const TagKey &out : TagKeyTable::keys(outType)) {
        const QString from = TagKeyTable::key(tags.type, out.generic);
        if (from.isEmpty())
            continue;
        // A key without a value gives an invalid QVariant, so the removed set is needed to tell
        // "delete this" from "leave the output's value alone".
        const QVariant value = tags.info.value(from);
        const bool removed = tags.removed.contains(from);
        if (out.generic == VLMTag::Artwork) {
            const VLMPictureList given = value.value<VLMPictureList>();
            const VLMPictureList pictures = imagesOf(given, path);
            // Tests the filtered list: if the only picture given does not decode and the key is
            // not in removed, writePictures is not called and the output's artwork stays.
            if (!pictures.isEmpty() || removed)
                file->writePictures(pictures);
        } else {
            const QStringList values = TagValues::list(value);
            // An empty list gets through only for a removed key.
            if (!values.isEmpty() || removed)
                file->writeValues(out, values);
        }
    }
    // A non-zero writeError is an errno and gives the system's own text; with 0 only the general
    // message is left.
    if (!file->save())
        return fail(error, file->writeError() != 0 ? QString::fromLocal8Bit(std::strerror(file->writeError()))
                                                   : QStringLiteral("TagLib could not save the file"));
    return true;
}
