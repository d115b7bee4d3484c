/*
 * Reads file sizes and times, hashes and rewrites tags, works out where an output belongs, and
 * copies files and images to the destination. copyFile() and copyImage() write a part file and
 * rename it to the target, so a half-written copy does not appear under the final name. tagsHash()
 * and retag() both go through the tag map of a VLMAudioFile. The functions share no state;
 * retagging and copying return false with a reason in error.
 */
#include "core/Sync/TQSyncFiles.h"

#include "core/Shared/TQFileNameLimit.h"
#include "core/Conversion/TQPostConversion.h"
#include "core/Conversion/TQNameTemplate.h"
#include "core/Conversion/TQOutputPart.h"
#include "core/Engine/Tags/VLMAudioFile.h"
#include "core/Engine/Tags/VLMAudioFileMgr.h"
#include "core/Shared/GlobalFun.h"
#include "core/Conversion/TQCoverScale.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TQSyncFiles
{

bool statOf(const QString &path, qint64 &size, qint64 &time)
{
    struct stat info {
    };
    // stat() follows symbolic links, so a link to a plain file counts, with its target's size and
    // time. On false both out values stay untouched.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    size = info.st_size;
    // Widened to 64 bits before multiplying, so the seconds do not overflow: 2 s and 5 ns give
    // 2000000005.
    time = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return true;
}

QString tagsHash(VLMAudioFile &tags)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // A QMap iterates in key order, so equal tags give an equal hash in whatever order they were
    // set.
    const QMap<QString, QVariant> values = tags.dicReadInfo();
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        hash.addData(value.key().toUtf8());
        // The zero byte parts key from value: without it, key "ab" with value "c" would hash like
        // key "a" with value "bc".
        hash.addData(QByteArrayView("\0", 1));
        if (value.value().canConvert<VLMPictureList>() &&
            value.value().userType() == qMetaTypeId<VLMPictureList>()) {
            for (const VLMPicture &picture : value.value().value<VLMPictureList>()) {
                hash.addData(picture.mime.toUtf8());
                hash.addData(picture.data);
            }
        } else {
            // A single string becomes a list of one, so it hashes like a list holding just that
            // string. The 0x1f separator keeps the list "a", "b" apart from the string "ab".
            hash.addData(value.value().toStringList().join(QChar(0x1f)).toUtf8());
        }
        hash.addData(QByteArrayView("\n", 1));
    }
    return QString::fromLatin1(hash.result().toHex());
}

bool retag(VLMAudioFile &source, const QString &outputPath, int maxCover, QString *error)
{
    const std::shared_ptr<VLMAudioFile> output =
        VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(outputPath, true);
    if (!output || !output->hasWritableTag()) {
        *error = QStringLiteral("the output's tags cannot be written");
        return false;
    }
    output->setStatus(1);
    // Every tag goes first, so that one the source no longer has is removed.
    for (const QString &key : output->dicReadInfo().keys())
        output->setReadInfoValue(key, QVariant());
    // Fitting follows the copy because it works on the pictures the output holds by then; saving
    // comes last to include both.
    TQPostConversion::copyTagsFromTo(source, *output);
    TQCoverScale::fitPictures(*output, maxCover);
    return output->saveNew(outputPath, error);
}

QString plannedOutput(const QString &sourcePath, const QString &parent, const QString &extension,
                      const QString &nameTemplate, bool anyCharacters, VLMAudioFile *tags)
{
    const QFileInfo source(sourcePath);
    const QString tail = QLatin1Char('.') + extension;
    if (!nameTemplate.isEmpty()) {
        // Without tags the template is expanded from an empty set of values and the source's base
        // name. An empty expansion gives an empty path without the extension, which callers must
        // be ready for.
        const TQNameTemplate::Values values =
            tags ? TQNameTemplate::valuesOf(*tags) : TQNameTemplate::Values{};
        const QString relative = TQNameTemplate::expand(nameTemplate, values, source.completeBaseName(),
                                                        !anyCharacters, extension);
        return relative.isEmpty() ? QString() : relative + tail;
    }
    // With parent /music and extension mp3, /music/Rock/a.flac gives "Rock" here and "Rock/a.mp3"
    // in the end. A file directly in parent gives ".", which cleanPath() drops.
    const QString below = QDir(parent).relativeFilePath(source.absolutePath());
    const QString base = TQFileNameLimit::fitBase(source.completeBaseName(), tail);
    return QDir::cleanPath(below + QLatin1Char('/') + base + tail);
}

void removeEmptyFolders(const QString &path, const QString &top)
{
    QDir dir = QFileInfo(path).dir();
    const QString stop = QDir::cleanPath(top);
    // The added slash ends the climb at top itself and keeps siblings out: for top /out, neither
    // /out nor /out2 matches.
    while (QDir::cleanPath(dir.absolutePath()).startsWith(stop + QLatin1Char('/'))) {
        const QString name = dir.dirName();
        // A folder is removed by name from its parent, hence cdUp() first. rmdir() refuses a
        // folder that still holds something, and that ends the climb.
        if (!dir.cdUp() || !dir.rmdir(name))
            return;
    }
}

bool copyFile(const QString &from, const QString &to, QString *error)
{
    GlobalFun::MakeSureFolderExsist(QFileInfo(to).absolutePath());
    const QString part = TQOutputPart::pathFor(to);
    const int fd = TQOutputPart::create(part);
    if (fd < 0) {
        *error = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    QFile in(from);
    QFile out;
    // A QFile opened on a descriptor does not own it, so fd stays valid after out.close() for the
    // cleanup and the final close.
    bool ok = in.open(QIODevice::ReadOnly) && out.open(fd, QIODevice::WriteOnly);
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        // Data goes over in chunks of up to 1 MiB. An empty chunk before the end means a read
        // error and stops the copy; an empty source skips the loop and yields an empty file.
        ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    // Flushed before the times are set, since a later write of buffered data would set the
    // modification time to now.
    ok = ok && out.flush();
    struct stat info {
    };
    if (ok && ::stat(QFile::encodeName(from).constData(), &info) == 0) {
        const timespec times[2] = {info.st_atim, info.st_mtim};
        ::futimens(fd, times);
    }
    out.close();
    // rename() replaces an existing target in one step, so readers see either the old file or the
    // complete new one.
    ok = ok && ::rename(QFile::encodeName(part).constData(), QFile::encodeName(to).constData()) == 0;
    if (!ok) {
        *error = in.error() != QFile::NoError ? in.errorString() : QString::fromLocal8Bit(strerror(errno));
        TQOutputPart::remove(part, fd);
    }
    ::close(fd);
    return ok;
}

bool copyImage(const QString &from, const QString &to, int maxCover, QString *error)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return false;
    }
    // The image is fitted in memory before any folder or part file is made, so an unreadable one
    // leaves nothing at the destination.
    const QByteArray jpeg = TQCoverScale::fitted(in.readAll(), maxCover);
    if (jpeg.isEmpty()) {
        *error = QStringLiteral("%1 cannot be read as an image").arg(from);
        return false;
    }
    GlobalFun::MakeSureFolderExsist(QFileInfo(to).absolutePath());
    const QString part = TQOutputPart::pathFor(to);
    const int fd = TQOutputPart::create(part);
    if (fd < 0) {
        *error = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    QFile out;
    // Unlike copyFile(), this does not carry over the source's times.
    bool ok = out.open(fd, QIODevice::WriteOnly) && out.write(jpeg) == jpeg.size() && out.flush();
    out.close();
    ok = ok && ::rename(QFile::encodeName(part).constData(), QFile::encodeName(to).constData()) == 0;
    if (!ok) {
        *error = QString::fromLocal8Bit(strerror(errno));
        TQOutputPart::remove(part, fd);
    }
    ::close(fd);
    return ok;
}

QString imageOutputName(const QString &name, int maxCover)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    // With maxCover 500, "cover.png" becomes "cover.jpg" while "Cover.JPEG" keeps its name; with 0
    // each name stays.
    if (maxCover <= 0 || suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return name;
    return QFileInfo(name).completeBaseName() + QStringLiteral(".jpg");
}

} // namespace TQSyncFiles
