/*
 * Builds the default output folders below the home folder, which comes from the user database and
 * not from the HOME variable.
 */
#include "Common/Util/TQFileLocalManager.h"

#include "Shared/GlobalFun.h"

#include <QFile>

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
        // An empty format name therefore gives ~/Music/Tonquil itself.
        if (component.isEmpty())
            continue;
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        path += component;
    }
    return path;
}

} // namespace

QString RealHomeDirectory()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it knows no limit, hence the 16384. The size is only a first guess: on
    // ERANGE the loop doubles it, to 32768 and on, until the entry fits.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    struct passwd entry;
    struct passwd *pw = nullptr;
    int rc;
    while ((rc = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &pw)) == ERANGE)
        buffer.resize(buffer.size() * 2);
    // getpwuid_r can return 0 and still leave pw null when no entry matches, so rc alone does not
    // decide.
    if (!pw || !pw->pw_dir)
        qFatal("ASSERT: \"pw\" in RealHomeDirectory: no user database entry for uid %u",
               static_cast<unsigned>(getuid()));
    // pw_dir points into buffer, so it is turned into a QString before buffer goes away.
    return QFile::decodeName(pw->pw_dir);
}

QString TQFileLocalManager::getDefaultOutputDir(const QString &formatName)
{
    return joinPath(RealHomeDirectory(), {QStringLiteral("Music"), QString(productFolder), formatName});
}

QString TQFileLocalManager::getDefaultUpperOutputDir()
{
    const QString path = joinPath(RealHomeDirectory(), {QStringLiteral("Music"), QString(productFolder)});
    GlobalFun::MakeSureFolderExsist(path);
    return path;
}
