/*
 * Walks the source folders and sorts their files into audio, playlists and folder images by name
 * alone. of() drives the walk, with isPlaylist() and isFolderImage() as its name tests, and
 * statOf() then fills in size and time or rejects the file.
 */
#include "core/Sync/TQSyncScan.h"

#include "core/Conversion/TQOutputPart.h"
#include "core/Services/KSConfigManager.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sys/stat.h>

namespace
{
bool statOf(const QString &path, TQSyncSource &file)
{
    struct stat info {
    };
    // A file that vanished since it was listed fails here and is left out.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    file.size = info.st_size;
    file.time = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return true;
}
} // namespace

bool TQSyncScan::isFolderImage(const QString &fileName)
{
    static const QSet<QString> bases{QStringLiteral("cover"), QStringLiteral("folder"),
                                     QStringLiteral("front"), QStringLiteral("albumart"),
                                     QStringLiteral("album"), QStringLiteral("back")};
    const QFileInfo info(fileName);
    // "Cover.JPG" matches, but "cover.old.jpg" does not, as its complete base name is "cover.old".
    const QString suffix = info.suffix().toLower();
    return (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") ||
            suffix == QLatin1String("png")) &&
           bases.contains(info.completeBaseName().toLower());
}

bool TQSyncScan::isPlaylist(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == QLatin1String("m3u") || suffix == QLatin1String("m3u8");
}

TQSyncScan TQSyncScan::of(const QStringList &folders, const QString &skip)
{
    QSet<QString> audioSuffixes;
    for (const QString &suffix : KSConfigManager::getSupportedFmts())
        audioSuffixes.insert(suffix.toLower());
    // A sheet's tracks have no file of their own to keep in step.
    audioSuffixes.remove(QStringLiteral("cue"));

    TQSyncScan scan;
    const QString skipPrefix = skip + QLatin1Char('/');
    for (const QString &folder : folders) {
        // For /music/Rock this is /music, so paths taken relative to it still begin with "Rock".
        const QString parent = QFileInfo(folder).path();
        // The audio list is shared by all folders, so its size before the walk shows whether this
        // one added anything.
        const qsizetype audioBefore = scan.audio.size();
        QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // An empty skip would make the prefix "/", matching each absolute path, hence the
            // first test. The slash lets /out cover /out/a but not /out2/a.
            if (!skip.isEmpty() && (path.startsWith(skipPrefix) || path == skip))
                continue;
            const QString name = it.fileName();
            if (name.startsWith(QLatin1Char('.')) || TQOutputPart::isPartName(name))
                continue;
            TQSyncSource file{path, parent};
            QList<TQSyncSource> *list = nullptr;
            // Audio is tested first, so a suffix among the supported formats wins over the
            // playlist and image tests.
            if (audioSuffixes.contains(QFileInfo(name).suffix().toLower()))
                list = &scan.audio;
            else if (isPlaylist(name))
                list = &scan.playlists;
            else if (isFolderImage(name))
                list = &scan.images;
            if (list && statOf(path, file))
                list->append(file);
        }
        // A folder with only images or playlists is noted here too, though those files stay in
        // their lists.
        if (scan.audio.size() == audioBefore)
            scan.missingFolders << folder;
    }
    return scan;
}
