#include "core/Conversion/TQOutputPart.h"

#include "core/Shared/TQFileNameLimit.h"
#include "core/Shared/TQLog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

const QLatin1String kMark(".tonquil-part");
/// Leftovers removed and lost races against other claimers, before giving up.
constexpr int kAttempts = 16;

/// The name still leads to the file fd is open on.
bool sameFile(int fd, const QByteArray &native)
{
    struct stat open {
    };
    struct stat named {
    };
    return ::fstat(fd, &open) == 0 && ::lstat(native.constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

} // namespace

QString TQOutputPart::pathFor(const QString &finalPath)
{
    const qsizetype slash = finalPath.lastIndexOf(QLatin1Char('/'));
    const QString folder = finalPath.left(slash + 1);
    const QString name = finalPath.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = QLatin1Char('.') + (dot > 0 ? name.left(dot) : name);
    const QString tail = kMark + (dot > 0 ? name.mid(dot) : QString());
    if (TQFileNameLimit::utf8Bytes(base + tail) <= TQFileNameLimit::kMaxComponentBytes)
        return folder + base + tail;
    const QString hash =
        QLatin1Char('~') +
        QString::fromLatin1(
            QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    return folder + TQFileNameLimit::fitBase(base, hash + tail) + hash + tail;
}

bool TQOutputPart::isPartName(const QString &path)
{
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return name.startsWith(QLatin1Char('.')) && (dot > 0 ? name.left(dot) : name).endsWith(kMark);
}

int TQOutputPart::create(const QString &partPath)
{
    const QByteArray native = QFile::encodeName(partPath);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) {
            if (errno != EEXIST)
                return -1;
            if (isHeld(partPath)) {
                errno = EEXIST;
                return -1;
            }
            continue; // a leftover, removed
        }
        // Where the file system has no locks, the file is simply never taken for a leftover.
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        if (sameFile(fd, native))
            return fd;
        ::close(fd); // another claimer took it for a leftover in the instant before the lock
    }
    errno = EEXIST;
    return -1;
}

bool TQOutputPart::isHeld(const QString &partPath)
{
    const QByteArray native = QFile::encodeName(partPath);
    struct stat there {
    };
    if (::lstat(native.constData(), &there) != 0)
        return false; // nothing there (or no folder: claiming it says why)
    if (!S_ISREG(there.st_mode))
        return true;
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return errno != ENOENT; // not readable: not ours to judge
    bool held = true;
    struct stat st {
    };
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        struct stat named {
        };
        if (::lstat(native.constData(), &named) != 0) {
            held = false; // gone meanwhile
        } else if (named.st_dev == st.st_dev && named.st_ino == st.st_ino) {
            held = ::unlink(native.constData()) != 0;
            if (!held) {
                TQLog("removed %s, left by a run that ended", native.constData());
                removeSegments(partPath);
            }
        }
    }
    ::close(fd);
    return held;
}

QString TQOutputPart::segmentPath(const QString &partPath, int index, const QString &ext)
{
    return partPath + QStringLiteral(".%1.%2").arg(index).arg(ext);
}

void TQOutputPart::removeSegments(const QString &partPath)
{
    // Listed, not globbed: the name may hold what a pattern would read as wildcards.
    const QFileInfo part(partPath);
    static const QRegularExpression segment(QStringLiteral("^\\.\\d+\\.[a-z0-9]+$"));
    const QStringList names = part.dir().entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names)
        if (name.startsWith(part.fileName()) && segment.match(name.mid(part.fileName().size())).hasMatch() &&
            QFile::remove(part.dir().filePath(name)))
            TQLog("removed %s, left by a run that ended", qUtf8Printable(name));
}

void TQOutputPart::remove(const QString &partPath, int fd)
{
    const QByteArray native = QFile::encodeName(partPath);
    if (fd >= 0 && sameFile(fd, native))
        ::unlink(native.constData());
}

bool TQOutputPart::moveNoReplace(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
    // A file system without the flag (NFS, some FUSE): a hard link never replaces either.
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return true;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS)
        return false;
    // Neither (vfat through FUSE, say): the name is checked just before the move.
    struct stat st {
    };
    if (::lstat(target.constData(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(source.constData(), target.constData()) == 0;
}
