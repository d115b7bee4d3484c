/*
 * Works out the folders that outputs and playlists go to by default. Each path starts from
 * userFolder(), which picks the XDG folder or, without $HOME, a named folder in the home that
 * RealHomeDirectory() finds. joinPath() then appends the product folder and any further component.
 * Only getDefaultUpperOutputDir() asks for its folder to be created.
 */
#include "core/Shared/TQFileLocalManager.h"

#include "core/Shared/TQUserDirs.h"
#include "core/Shared/GlobalFun.h"
#include "core/Shared/TQLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace
{

const QLatin1StringView productFolder{"Tonquil"};

/// Joins path components with single slashes; empty components are left out.
QString joinPath(QString path, const QStringList &components)
{
    for (const QString &component : components) {
        if (component.isEmpty())
            continue;
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        path += component;
    }
    return path;
}

/// The current folder, or its nearest parent that can be written.
QString writableCurrentFolder()
{
    QString folder = QDir::currentPath();
    // Climbs one level per turn, so /a/b/c is followed by /a/b, /a and /. The root is its own
    // parent, which ends the loop; the temporary folder is the answer when nothing on the way is
    // writable.
    while (!folder.isEmpty()) {
        if (QFileInfo(folder).isWritable())
            return folder;
        const QString parent = QFileInfo(folder).path();
        if (parent == folder)
            break;
        folder = parent;
    }
    return QDir::tempPath();
}

QString homeWithoutEntry()
{
    const QString home = qEnvironmentVariable("HOME");
    const QString folder = home.isEmpty() ? writableCurrentFolder() : home;
    TQLog("no user database entry for uid %u; %s is used as the home folder", static_cast<unsigned>(getuid()),
          qUtf8Printable(folder));
    return folder;
}

} // namespace

QString RealHomeDirectory()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf() gives -1 when the system states no limit, hence the fixed starting size.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    struct passwd entry;
    struct passwd *pw = nullptr;
    int rc;
    // ERANGE means the entry's strings did not fit, so the lookup is repeated with twice the room.
    while ((rc = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &pw)) == ERANGE)
        buffer.resize(buffer.size() * 2);
    // A missing entry leaves pw null without an error code, so the pointer is tested rather than
    // rc.
    if (!pw || !pw->pw_dir || !*pw->pw_dir) {
        static const QString fallback = homeWithoutEntry(); // logged once
        return fallback;
    }
    return QFile::decodeName(pw->pw_dir);
}

namespace
{

/// The XDG folder of type under $HOME, or name in the real home when $HOME is unset.
QString userFolder(QStandardPaths::StandardLocation type, const QString &name)
{
    // Holds for an empty $HOME as well as an unset one.
    if (qEnvironmentVariableIsEmpty("HOME"))
        return joinPath(RealHomeDirectory(), {name});
    return TQUserDirs::writableLocation(type);
}

} // namespace

QString TQFileLocalManager::musicFolder()
{
    return userFolder(QStandardPaths::MusicLocation, QStringLiteral("Music"));
}

QString TQFileLocalManager::getAudioConvertedDir()
{
    return joinPath(userFolder(QStandardPaths::MoviesLocation, QStringLiteral("Videos")),
                    {QString(productFolder), QStringLiteral("Audio Converted")});
}

QString TQFileLocalManager::getDefaultOutputDir(const QString &formatName)
{
    return joinPath(musicFolder(), {QString(productFolder), formatName});
}

QString TQFileLocalManager::getDefaultUpperOutputDir()
{
    const QString path = joinPath(musicFolder(), {QString(productFolder)});
    GlobalFun::MakeSureFolderExsist(path);
    return path;
}
