/*
 * Takes the paths a user adds, turns them into entries and has an LSMediaLoader probe them, then
 * puts the good ones into the workspace. loadAndParseFiles expands folders and sheets, drops what
 * the list already holds and starts the loader; the loader's callbacks are queued to this object's
 * thread, where completeBatch sorts the results and ends the intake. The workspace's app state is
 * Loading from start to completeBatch, and intakeFormat keeps the format chosen at the start for
 * both ends.
 */
#include "core/Import/TQFileIntake.h"

#include "core/Import/LSMediaLoader.h"
#include "core/Import/TQCueEntries.h"
#include "core/Model/ITQWorkspaceView.h"
#include "core/Model/LSMedia.h"
#include "core/Model/TQWorkspace.h"
#include "core/Services/KSConfigManager.h"
#include "core/Shared/GlobalFun.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQLog.h"
#include "core/Shared/TQSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMultiHash>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace
{
// A longer list of failures is cut so that the alert stays readable.
constexpr int kMaxFailedNames = 11;
} // namespace

TQFileIntake::TQFileIntake(TQWorkspace &workspace, ITQWorkspaceView *view, QObject *parent)
    : QObject(parent), workspace(workspace), view(view)
{
}

TQFileIntake::~TQFileIntake()
{
    // The delegate is cleared before the cancel so that the loader does not call back into an
    // object being destroyed.
    if (mediaLoader) {
        mediaLoader->setDelegate(nullptr);
        mediaLoader->cancel();
    }
}

bool TQFileIntake::isLoading() const
{
    return workspace.enumAppState() == TQAppState::Loading;
}

QStringList TQFileIntake::candidatePaths(const QStringList &paths)
{
    QStringList list;
    // This goes through the same expansion as a real intake, so skipped paths are reported to the
    // view here too.
    for (const Candidate &candidate : candidates(paths))
        list.append(candidate.path);
    return list;
}

QList<TQFileIntake::Candidate> TQFileIntake::candidates(const QStringList &paths)
{
    const bool vobAllowed = TQSettings::open()->value(SettingsKeys::AppSupportVob, false).toBool();
    QList<Candidate> candidates;
    for (const QString &path : paths) {
        struct stat info {
        };
        // lstat does not follow links, so a link to a folder is not expanded and goes on as a
        // single path.
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
            // The text is taken from errno at once, before logging or the view can change it.
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            TQLog("lstat error %s", qUtf8Printable(reason));
            if (view)
                view->intakeDidSkipPath(path, reason);
            continue;
        }
        if (S_ISDIR(info.st_mode)) {
            // The root is the folder's parent: "/music/Album/" is cleaned to "/music/Album" and
            // gives "/music". Without the cleaning, the trailing slash would make path() return
            // the folder itself.
            const QString root = QFileInfo(QDir::cleanPath(path)).path();
            const QStringList files =
                GlobalFun::fileListAtDirenctoryFilter(path, KSConfigManager::getSupportedFmts());
            for (const QString &file : files)
                candidates.append({file, root});
            // Every given path has its outcome: a folder that gives nothing says why.
            if (files.isEmpty() && view) {
                const QString error = GlobalFun::folderListingError(path);
                view->intakeDidSkipPath(path,
                                        error.isEmpty() ? QStringLiteral("No media files in folder") : error);
            }
            continue;
        }
        if (QFileInfo(path).suffix().compare(QLatin1String("vob"), Qt::CaseInsensitive) == 0 && !vobAllowed)
            continue;
        // A path given on its own has no source root.
        candidates.append({path, QString()});
    }
    // A sheet stands for the images it names: they are not also taken as a whole.
    QSet<QString> imaged;
    // The images are gathered in full before any removal, because an image may stand in the list
    // before or after its sheet.
    for (const Candidate &candidate : std::as_const(candidates)) {
        if (TQCueEntries::isSheet(candidate.path))
            for (const QString &image : TQCueEntries::imagesOfSheet(candidate.path))
                imaged.insert(image);
    }
    if (!imaged.isEmpty())
        candidates.removeIf([&imaged](const Candidate &candidate) {
            // imagesOfSheet gives cleaned absolute paths, so the candidates are brought to the
            // same form before comparing.
            return imaged.contains(QDir::cleanPath(QFileInfo(candidate.path).absoluteFilePath()));
        });
    return candidates;
}

void TQFileIntake::loadAndParseFiles(const QStringList &paths)
{
    emit intakeStarting();
    if (view) {
        view->intakeDidStart(QStringLiteral("Loading Media Files..."));
        view->intakeDidUpdateProgress(0.0);
    }
    workspace.setEnumAppState(TQAppState::Loading);
    // Remembered because the user may select another format while loading runs; completeBatch must
    // add to the list that was compared here.
    intakeFormat = workspace.getSelectedMusicFormat();

    // The old loader is detached before it is replaced, so that it makes no further callbacks
    // about a batch that is no longer current.
    if (mediaLoader)
        mediaLoader->setDelegate(nullptr);
    mediaLoader = std::make_unique<LSMediaLoader>();
    mediaLoader->setDelegate(this);

    const QList<Candidate> found = candidates(paths);
    TQMusicList batch;
    for (const auto &[path, sourceRoot] : std::as_const(found)) {
        if (TQCueEntries::isSheet(path)) {
            QStringList notes;
            // A refused sheet also adds an entry, one with a load error, so that it goes through
            // the loader and is reported with the other failures.
            batch.append(TQCueEntries::entriesForSheet(path, intakeFormat, sourceRoot, &notes));
            for (const QString &note : std::as_const(notes)) {
                TQLog("%s: %s", qUtf8Printable(path), qUtf8Printable(note));
                if (view)
                    view->intakeDidNote(path, note);
            }
            continue;
        }
        auto entry = std::make_shared<TQMusicInfo>();
        entry->strMusicType = intakeFormat;
        entry->mediaInfo = std::make_shared<LSMedia>();
        entry->strFilePath = path;
        entry->mediaInfo->setFilePath(path);
        entry->mediaInfo->setStrOutFileName(QFileInfo(path).completeBaseName());
        entry->strSourceRoot = sourceRoot;
        batch.append(entry);
    }
    if (const TQMusicList *existing = workspace.getDataForFormat(intakeFormat);
        existing && !existing->isEmpty()) {
        // A multi-hash, because all tracks cut from one image share its path. The path only
        // narrows the search; isSameSource decides whether an entry is already held. The raw
        // pointers stay valid as the existing list is not changed here.
        QMultiHash<QString, const TQMusicInfo *> held;
        for (const TQMusicInfoPtr &entry : *existing)
            held.insert(entry->strFilePath, entry.get());
        batch.removeIf([&held](const TQMusicInfoPtr &entry) {
            const auto [first, last] = held.equal_range(entry->strFilePath);
            return std::any_of(first, last,
                               [&entry](const TQMusicInfo *other) { return entry->isSameSource(*other); });
        });
    }
    // Called even when nothing is left in the batch: the completion callback is what returns the
    // state to Idle.
    mediaLoader->loadMediasWithMediaArray(batch);
}

void TQFileIntake::cancelLoading()
{
    // Only asks the loader to stop. The state is left alone here and goes back to Idle in
    // completeBatch.
    if (isLoading() && mediaLoader)
        mediaLoader->cancel();
}

void TQFileIntake::mediaLoaderStartLoadMusic(LSMediaLoader *, const TQMusicInfoPtr &entry)
{
    // The name is copied out now, so the queued call does not touch the entry while the loader may
    // be working on it.
    const QString name = QFileInfo(entry->strFilePath).fileName();
    QMetaObject::invokeMethod(
        this,
        [this, name] {
            if (view)
                view->intakeDidUpdateText(QStringLiteral("Importing %1...").arg(name));
        },
        Qt::QueuedConnection);
}

void TQFileIntake::mediaLoaderDidReceiveProgress(LSMediaLoader *, double progress)
{
    // The queued call runs on this object's thread, where the view may be used, and is dropped if
    // this object is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, progress] {
            if (view)
                view->intakeDidUpdateProgress(progress);
        },
        Qt::QueuedConnection);
}

void TQFileIntake::mediaLoaderDidCompleteLoadMediasFailedIndex(const std::optional<TQMusicList> &batch,
                                                               const std::optional<QSet<int>> &failedIndex)
{
    // An empty batch completes on the caller's (main) thread, inside loadAndParseFiles.
    QMetaObject::invokeMethod(
        this, [this, batch, failedIndex] { completeBatch(batch, failedIndex); }, Qt::QueuedConnection);
}

void TQFileIntake::completeBatch(const std::optional<TQMusicList> &batch,
                                 const std::optional<QSet<int>> &failedIndex)
{
    TQLog("finish complete load media.....");
    TQMusicList added;
    TQMusicList failed;
    if (batch) {
        // failedIndex holds positions in this batch, so the split must come before anything is
        // removed or reordered.
        for (qsizetype i = 0; i < batch->size(); ++i) {
            if (failedIndex && failedIndex->contains(int(i)))
                failed.append(batch->at(i));
            else
                added.append(batch->at(i));
        }
    }
    // This must run before the entries are appended: one bad track takes its sheet's good tracks
    // out of added, so the workspace never gets part of a sheet.
    TQCueEntries::failWholeSheets(added, failed);
    QStringList failedNames;
    for (const TQMusicInfoPtr &entry : std::as_const(failed))
        failedNames.append(entry->strFilePath);
    TQLog("failed array : %s", qUtf8Printable(failedNames.join(QStringLiteral(", "))));

    // The workspace is filled before the view hears of completion, so a view that reads the list
    // then finds the new entries.
    workspace.appendEntries(intakeFormat, added);

    if (view) {
        view->intakeDidComplete(added, failed);
        if (!failed.isEmpty())
            view->showAlert(QStringLiteral("Following file(s) load failed!"), failedAlertText(failed));
        view->intakeDidFinish();
    }
    // The state is reset before the signal, so a slot connected to intakeFinished sees isLoading()
    // as false and can start the next intake.
    workspace.setEnumAppState(TQAppState::Idle);
    emit intakeFinished();
}

QString TQFileIntake::failedAlertText(const TQMusicList &failed)
{
    QString text;
    int shown = 0;
    for (const TQMusicInfoPtr &entry : failed) {
        const QString path = entry->mediaInfo ? entry->mediaInfo->filePath() : entry->strFilePath;
        text += QFileInfo(path).fileName() + QLatin1Char('\n');
        // With 12 failures the text has 11 names and then "..."; with exactly 11 the dots are left
        // out, as nothing is missing.
        if (++shown == kMaxFailedNames) {
            if (failed.size() > kMaxFailedNames)
                text += QStringLiteral("...");
            break;
        }
    }
    return text;
}
