/*
 * Classifies a path from its metadata alone, without opening it, so a FIFO cannot block the
 * caller.
 */
#include "core/Shared/TQConfigFile.h"

#include <QFile>

#include <sys/stat.h>

TQConfigFile::Kind TQConfigFile::kind(const QString &path, Stamp *stamp)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        if (stamp)
            *stamp = {};
        return Kind::Absent;
    }
    if (stamp)
        *stamp = {st.st_size, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
    // The stamp is filled before the type is judged, so it describes folders and devices too. A
    // file of exactly kMaxBytes still counts as Regular.
    if (!S_ISREG(st.st_mode))
        return Kind::NotRegular;
    return st.st_size > kMaxBytes ? Kind::Oversized : Kind::Regular;
}

bool TQConfigFile::isSymLink(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}
