#include "Conversion/OutputNameReserver.h"

#include "Shared/GlobalFun.h"
#include "Shared/TQLog.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace
{

/// Names taken by others between the free-name check and the claim; a guard against
/// a name the check sees as free but that cannot be created (a dangling link).
constexpr int kMaxAttempts = 64;

} // namespace

QString OutputNameReserver::reserve(const QString &path, const QString &ext, bool *reserved)
{
    *reserved = false;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const QString candidate = GlobalFun::makeSureFullPathIdenticalAndHaveExtention(path, ext);
        const QByteArray native = QFile::encodeName(candidate);
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            *reserved = true;
            return candidate;
        }
        if (errno != EEXIST)
            return candidate;
    }
    TQLog("no free output name for %s", qUtf8Printable(path));
    return {};
}

bool OutputNameReserver::moveOntoReserved(const QString &from, const QString &reservedTo)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(reservedTo).constData()) == 0;
}
