// The sync's conversions, through the same run as convert's, and its other files.
#include "core/Sync/TQLibrarySync.h"

#include "core/Conversion/TQConversionScheduler.h"
#include "core/Conversion/TQSourceTrash.h"
#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Import/TQFileIntake.h"
#include "core/Model/LSMedia.h"
#include "core/Model/TQAudioProgress.h"
#include "core/Model/TQWorkspace.h"
#include "core/Sync/TQSyncFiles.h"
#include "core/Sync/TQSyncPlaylist.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

#include <cmath>
#include <limits>

// Runs the planned conversions in two stages, loading the files and then converting them, each
// inside a nested event loop that ends on the stage's finished signal. Results come back meanwhile
// through intakeDidComplete() and conversionEntryDidFinish(), which find their item by source
// path. The indexes in converting hold only as long as items is neither reordered nor shortened.
void TQLibrarySync::convertAll()
{
    QStringList paths;
    for (int i = 0; i < items.size(); ++i) {
        const TQSyncAction action = items[i].action;
        if (action == TQSyncAction::Converted || action == TQSyncAction::Recreated) {
            converting.insert(items[i].source.path, i);
            paths << items[i].source.path;
        }
    }
    toConvert = int(paths.size());
    if (paths.isEmpty() || canceled)
        return;

    FFMpegInit();
    TQWorkspace workspace;
    workspace.addFormatContainer(request.setting);
    TQFileIntake fileIntake(workspace, this);
    TQConversionScheduler run(workspace, this);
    // These point to objects on this function's stack, so that cancel() can reach them while a
    // loop runs. They are cleared below before the objects go.
    intake = &fileIntake;
    scheduler = &run;
    QEventLoop loop;
    QObject::connect(&fileIntake, &TQFileIntake::intakeFinished, &loop, &QEventLoop::quit);
    QObject::connect(&run, &TQConversionScheduler::runFinished, &loop, &QEventLoop::quit);
    fileIntake.loadAndParseFiles(paths);
    // A quit() that comes before exec() has no effect, so the finished signal must arrive from
    // within the loop, here and for the run below.
    loop.exec();

    const TQMusicList *entries = workspace.getDataForFormat(request.setting.fmtName);
    // Files that failed to load have been reported by now; with none left there is no run to wait
    // for, and a second exec() would have nothing to end it.
    if (!canceled && entries && !entries->isEmpty()) {
        for (const TQMusicInfoPtr &entry : *entries) {
            const auto index = converting.constFind(entry->strFilePath);
            if (index != converting.cend())
                entry->strSourceRoot = items[*index].source.parent;
        }
        TQRunOptions options;
        // Folders or template, the same either-or that placementOf() records.
        options.keepFolders = request.nameTemplate.isEmpty();
        options.nameTemplate = request.nameTemplate;
        options.anyCharacters = request.anyCharacters;
        options.replayGain = request.replayGain;
        options.copyAudio = request.copyAudio;
        options.copyLossy = request.copyLossy;
        options.maxCover = request.maxCover;
        options.verify = request.verify;
        // A Converted or Recreated item may still have its earlier output at the target.
        options.replaceExisting = true;
        run.doRealConverterTask({request.destination, false, false, request.jobs, options, false});
        loop.exec();
    }
    intake = nullptr;
    scheduler = nullptr;
}

// Load failures count as done, as these files never reach conversionEntryDidFinish() and the
// progress would otherwise stop short of toConvert.
void TQLibrarySync::intakeDidComplete(const TQMusicList &added, const TQMusicList &failed)
{
    loaded += added;
    for (const TQMusicInfoPtr &entry : failed) {
        const auto index = converting.constFind(entry->strFilePath);
        if (index == converting.cend())
            continue;
        ++done;
        report(items[*index], TQSyncAction::Failed,
               entry->mediaInfo ? entry->mediaInfo->strLoadError() : QString());
    }
}

void TQLibrarySync::conversionDidStart()
{
    clock.start();
}

void TQLibrarySync::refreshConversionProgress(double, bool)
{
    reportProgress();
}

void TQLibrarySync::reportProgress()
{
    if (!view)
        return;
    const double fraction = TQAudioProgress::fraction(loaded);
    // Before the first conversion starts the clock is invalid, and the time left is passed on as
    // NaN, meaning unknown.
    const double left = clock.isValid() ? TQAudioProgress::secondsLeft(fraction, clock.elapsed() / 1000.0)
                                        : std::numeric_limits<double>::quiet_NaN();
    view->syncDidProgress(fraction, done, toConvert, left);
}

// Books one finished conversion. On failure the row and the old output stay as they were, so the
// next sync plans the file again. On success the old output is trashed only now that the new one
// exists.
void TQLibrarySync::conversionEntryDidFinish(const TQMusicInfoPtr &entry, const QString &outputPath)
{
    const auto index = converting.constFind(entry->strFilePath);
    if (index == converting.cend())
        return;
    ++done;
    Item &item = items[*index];
    const TQConvertState state = entry->mediaInfo ? entry->mediaInfo->eumCvtState() : TQConvertState::Failed;
    if (state != TQConvertState::Converted || outputPath.isEmpty()) {
        const QString reason = entry->mediaInfo ? entry->mediaInfo->strFailReason() : QString();
        report(item, TQSyncAction::Failed, reason.isEmpty() ? QStringLiteral("not converted") : reason);
        return;
    }
    // An output made elsewhere (new settings, a new name) leaves the old one behind.
    const QString old = item.hasRow ? absolute(item.row.outputPath) : QString();
    // Both paths are cleaned first: "a/./b.mp3" and "a/b.mp3" are one file, and a plain comparison
    // would send the new output to the trash.
    if (!old.isEmpty() && QDir::cleanPath(old) != QDir::cleanPath(outputPath) && QFileInfo::exists(old)) {
        TQSourceTrash::moveToTrash(old);
        TQSyncFiles::removeEmptyFolders(old, request.destination);
    }
    // Taken from the path the run really used; a new source had no output in the plan.
    item.output = QDir(request.destination).relativeFilePath(outputPath);
    recordConverted(item, outputPath, entry->metHandler);
    report(item, item.action);
    reportProgress();
}

// Decides only where each file goes; writeFiles() decides whether it has to be written.
void TQLibrarySync::planFiles(const QList<TQSyncSource> &files)
{
    // A folder's image goes where that folder's outputs went.
    QHash<QString, QString> outputFolderOf;
    // Orphans have no parent and are skipped. Sources new to the sync have no output yet, so a
    // folder holding only those is missing here and falls back to its place below the source
    // folder: /music/A/B/list.m3u under /music goes to A/B/list.m3u, but to X/B/list.m3u if known
    // outputs of that folder are in X/B.
    for (const Item &item : std::as_const(items))
        if (!item.output.isEmpty() && !item.source.parent.isEmpty())
            outputFolderOf.insert(QFileInfo(item.source.path).path(), QFileInfo(item.output).path());
    for (const TQSyncSource &source : files) {
        Item item;
        item.source = source;
        const auto found = rows.constFind(source.path);
        item.hasRow = found != rows.cend();
        if (item.hasRow)
            item.row = *found;
        const QString folder = QFileInfo(source.path).path();
        const QString below = outputFolderOf.value(folder, QDir(source.parent).relativeFilePath(folder));
        QString name = QFileInfo(source.path).fileName();
        if (!TQSyncScan::isPlaylist(source.path))
            name = TQSyncFiles::imageOutputName(name, request.maxCover);
        // For a file directly in the source folder the relative path is ".", which cleaning
        // removes.
        item.output = QDir::cleanPath(below + QLatin1Char('/') + name);
        fileItems.append(item);
    }
}

// Also runs in a dry run, where it sets the actions for run() to report but writes neither files
// nor rows.
void TQLibrarySync::writeFiles()
{
    QHash<QString, QString> outputOf;
    for (const TQSyncRow &row : std::as_const(rows))
        outputOf.insert(row.sourcePath, absolute(row.outputPath));
    // A folder image's row remembers how it was fitted.
    const QString imageFingerprint = request.maxCover > 0
                                         ? QStringLiteral("file:cover=%1").arg(request.maxCover)
                                         : QStringLiteral("file");
    for (Item &item : fileItems) {
        const QString target = absolute(item.output);
        qint64 size = 0, time = 0;
        const bool there = TQSyncFiles::statOf(target, size, time);
        QString error;
        bool ok = true;
        if (TQSyncScan::isPlaylist(item.source.path)) {
            // A playlist is compared by content, because its text depends on where other outputs
            // are: it can need a rewrite although the playlist itself did not change.
            const QByteArray text = TQSyncPlaylist::rewrite(item.source.path, target, outputOf);
            QFile existing(target);
            const bool same = there && existing.open(QIODevice::ReadOnly) && existing.readAll() == text;
            item.action = same ? TQSyncAction::Unchanged : TQSyncAction::Converted;
            if (!same && !request.dryRun)
                ok = TQSyncPlaylist::write(target, text, &error);
        } else {
            // An image is compared by the recorded sizes, times and fingerprint instead of being
            // fitted again. Going from a cover limit of 500 to 300 turns "file:cover=500" into
            // "file:cover=300", so the image is made anew.
            const bool same = there && item.hasRow && item.row.sourceSize == item.source.size &&
                              item.row.sourceTime == item.source.time && item.row.outputSize == size &&
                              item.row.outputTime == time && item.row.fingerprint == imageFingerprint;
            item.action = same ? TQSyncAction::Unchanged : TQSyncAction::Converted;
            if (!same && !request.dryRun)
                ok = request.maxCover > 0 ? TQSyncFiles::copyImage(item.source.path, target, request.maxCover, &error)
                                          : TQSyncFiles::copyFile(item.source.path, target, &error);
        }
        if (!ok) {
            item.action = TQSyncAction::Failed;
            item.row.sourcePath.clear();
            continue;
        }
        if (!request.dryRun && item.action != TQSyncAction::Unchanged) {
            // A fresh row without an audio hash, which keeps playlists and images out of the
            // search for moved sources in plan().
            TQSyncRow row;
            row.sourcePath = item.source.path;
            row.sourceSize = item.source.size;
            row.sourceTime = item.source.time;
            row.outputPath = item.output;
            TQSyncFiles::statOf(target, row.outputSize, row.outputTime);
            row.fingerprint = TQSyncScan::isPlaylist(item.source.path) ? QStringLiteral("file") : imageFingerprint;
            database.put(row);
            // An image fitted under a new name leaves its old output behind.
            const QString old = item.hasRow ? absolute(item.row.outputPath) : QString();
            if (!old.isEmpty() && old != target && QFileInfo::exists(old))
                TQSourceTrash::moveToTrash(old);
        }
    }
}
