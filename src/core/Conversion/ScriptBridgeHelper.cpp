/*
 * Appends a converted file to an .m3u8 playlist in the library folder. An append reads the whole
 * playlist, adds a line and replaces the file, so two at once could lose an entry; a mutex and
 * then a lock file in the folder are held over all of it. Failures are logged and not reported to
 * the caller.
 */
#include "core/Conversion/ScriptBridgeHelper.h"

#include "core/Shared/TQFileLocalManager.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQLog.h"
#include "core/Shared/TQSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

namespace
{

// The lock has a file of its own because each append replaces the playlist: a lock on the playlist
// would stay with the old file while another process locked the new one.
const QString kLockFileName = QStringLiteral(".tonquil-playlists.lock");

/// Serialises appends within the process; the lock file does it between processes.
std::mutex &appendMutex()
{
    static std::mutex mutex;
    return mutex;
}

/// An exclusive lock on the folder's lock file, held while it lives.
class FolderLock
{
public:
    explicit FolderLock(const QString &folder)
    {
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + kLockFileName);
        // O_CLOEXEC keeps the descriptor out of programs started meanwhile, which would otherwise
        // hold the lock after this object has closed its own.
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return;
        int rc;
        do {
            // Blocks until the present holder lets go; a signal that interrupts the wait is no
            // failure, so the call is repeated.
            rc = ::flock(fd, LOCK_EX);
        } while (rc != 0 && errno == EINTR);
        if (rc != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ~FolderLock()
    {
        if (fd >= 0)
            ::close(fd); // releases the lock
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    bool isLocked() const { return fd >= 0; }

private:
    int fd = -1;
};

/// One playlist line. A path that would break the line (a line break in a file
/// name) is written as a file URL.
QByteArray playlistLine(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (absolute.contains(QLatin1Char('\n')) || absolute.contains(QLatin1Char('\r')))
        return QUrl::fromLocalFile(absolute).toEncoded() + '\n';
    return absolute.toUtf8() + '\n';
}

} // namespace

QString ScriptBridgeHelper::libraryPlaylistFolder()
{
    const QString configured = TQSettings::open()->value(SettingsKeys::LibraryPlaylistFolder).toString();
    if (!configured.isEmpty())
        return configured;
    const QString music = TQFileLocalManager::musicFolder();
    // Without a music folder the result stays empty, as appending to it would name "/Playlists" at
    // the root.
    return music.isEmpty() ? QString() : music + QStringLiteral("/Playlists");
}

QString ScriptBridgeHelper::playlistFileName(const QString &playlistName)
{
    // A slash would lead into another folder, a null character would cut the name short in system
    // calls, and a leading dot would hide the file. "Rock/Pop" becomes "Rock_Pop.m3u8" and ".mix"
    // becomes "_mix.m3u8".
    QString name = playlistName;
    for (QChar &c : name) {
        if (c == QLatin1Char('/') || c.isNull())
            c = QLatin1Char('_');
    }
    if (name.startsWith(QLatin1Char('.')))
        name[0] = QLatin1Char('_');
    return name + QStringLiteral(".m3u8");
}

void ScriptBridgeHelper::syncItunesLibraryOriginFileError(const QString &playlistName,
                                                          const QString &originFile, QString *error)
{
    Q_UNUSED(error);
    const QString folder = libraryPlaylistFolder();
    if (folder.isEmpty()) {
        TQLog("could not find iTunes library");
        return;
    }
    if (playlistName.isEmpty()) {
        TQLog("no playlist to add %s to", qUtf8Printable(originFile));
        return;
    }
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        TQLog("could not find iTunes library");
        return;
    }

    const QString playlistPath = folder + QLatin1Char('/') + playlistFileName(playlistName);
    std::lock_guard guard(appendMutex());
    const FolderLock folderLock(folder);
    if (!folderLock.isLocked()) {
        TQLog("could not find iTunes library");
        return;
    }

    QByteArray content;
    QFile existing(playlistPath);
    if (existing.exists()) {
        // Going on without the old content would replace the playlist with a single entry.
        if (!existing.open(QIODevice::ReadOnly)) {
            TQLog("could not read the playlist %s", qUtf8Printable(playlistPath));
            return;
        }
        content = existing.readAll();
        existing.close();
    }
    // A new or empty playlist gets the header; one without a final line break gets that, or the
    // new path would run on from the last entry.
    if (content.isEmpty())
        content = "#EXTM3U\n";
    else if (!content.endsWith('\n'))
        content += '\n';
    content += playlistLine(originFile);

    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write
    // leaves the old playlist as it was.
    QSaveFile playlist(playlistPath);
    if (!playlist.open(QIODevice::WriteOnly) || playlist.write(content) != content.size() ||
        !playlist.commit())
        TQLog("could not write the playlist %s", qUtf8Printable(playlistPath));
}
