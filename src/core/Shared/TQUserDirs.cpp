/*
 * Looks up the user's standard folders while keeping Qt away from a user-dirs.dirs that could
 * block or is too large. writableLocation() classifies the file first and lets QStandardPaths read
 * it only when it is absent or regular. Otherwise defaultLocation() builds the path from the home
 * folder.
 */
#include "core/Shared/TQUserDirs.h"

#include "core/Shared/TQConfigFile.h"
#include "core/Shared/TQLog.h"

#include <QDir>
#include <QSet>

#include <mutex>

QString TQUserDirs::userDirsFile()
{
    // The folder QStandardPaths itself reads the file from.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/user-dirs.dirs");
}

QString TQUserDirs::defaultLocation(QStandardPaths::StandardLocation type)
{
    // These names are fixed English ones, put together without reading the configuration file.
    const QString home = QDir::homePath();
    switch (type) {
    case QStandardPaths::MusicLocation:
        return home + QStringLiteral("/Music");
    case QStandardPaths::MoviesLocation:
        return home + QStringLiteral("/Videos");
    case QStandardPaths::DocumentsLocation:
        return home + QStringLiteral("/Documents");
    case QStandardPaths::PicturesLocation:
        return home + QStringLiteral("/Pictures");
    case QStandardPaths::DesktopLocation:
        return home + QStringLiteral("/Desktop");
    case QStandardPaths::DownloadLocation:
        return home + QStringLiteral("/Downloads");
    default:
        return QStandardPaths::writableLocation(type);
    }
}

QString TQUserDirs::writableLocation(QStandardPaths::StandardLocation type)
{
    const QString file = userDirsFile();
    using TQConfigFile::Kind;
    const Kind kind = TQConfigFile::kind(file);
    if (kind == Kind::Absent || kind == Kind::Regular)
        return QStandardPaths::writableLocation(type);
    // The set remembers which paths were reported, so repeated lookups log one line per file. The
    // mutex guards it because lookups may come from several threads.
    static std::mutex mutex;
    static QSet<QString> logged;
    {
        std::lock_guard lock(mutex);
        if (!logged.contains(file)) {
            logged.insert(file);
            TQLog("%s is %s; it is ignored and the user folders are the defaults", qUtf8Printable(file),
                  kind == Kind::Oversized ? "larger than 1 MB" : "not a regular file");
        }
    }
    return defaultLocation(type);
}
