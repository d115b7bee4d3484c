/*
 * Compares the scanned sources with the rows of the last sync and brings the destination in line.
 * run() opens the database, plans an action for each source and orphan, executes the plan and
 * writes playlists and images last. The map of rows is shared state: planning takes moved rows out
 * of it, recordConverted() puts finished ones back, and the playlists are written from what it
 * then holds. A dry run makes the same plan but only reports it. Failed steps keep their old row
 * or have none, which leaves them to the next sync.
 */
#include "core/Sync/TQLibrarySync.h"

#include "core/Conversion/TQConversionScheduler.h"
#include "core/Conversion/TQOutputPart.h"
#include "core/Conversion/TQSourceTrash.h"
#include "core/Engine/Tags/VLMAudioFile.h"
#include "core/Engine/Tags/VLMAudioFileMgr.h"
#include "core/Import/TQFileIntake.h"
#include "core/Shared/GlobalFun.h"
#include "core/Sync/TQAudioHash.h"
#include "core/Sync/TQSyncFiles.h"
#include "core/Sync/TQSyncPlaylist.h"
#include "core/Engine/Probe/KSMediaInfo.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

namespace
{
const QString kFileFingerprint = QStringLiteral("file");
const QString kPlacementKey = QStringLiteral("placement");
const QString kCoverKey = QStringLiteral("cover");

// Stored after a sync without failures and compared by the next one. The character choice counts
// only with a template: "template:1:" and the template when any character is allowed, plain
// "folders" without a template.
QString placementOf(const TQSyncRequest &request)
{
    return request.nameTemplate.isEmpty() ? QStringLiteral("folders")
                                          : QStringLiteral("template:%1:%2")
                                                .arg(request.anyCharacters ? 1 : 0)
                                                .arg(request.nameTemplate);
}
} // namespace

TQLibrarySync::TQLibrarySync(const TQSyncRequest &request, ITQSyncView *view, QObject *parent)
    : QObject(parent), request(request), view(view), database(request.destination),
      fingerprint(fingerprintOf(request)), extension(request.setting.outputExtName)
{
}

TQLibrarySync::~TQLibrarySync() = default;

// A row with another fingerprint is converted again, so adding, dropping or reordering a part
// makes every recorded audio output be converted once more. Options that are off add an empty part
// and the separator keeps positions apart: a value moved from one field to its neighbour gives
// another hash. The cover size and the name template are left out on purpose; they are tracked as
// database meta values and need no new conversion.
QString TQLibrarySync::fingerprintOf(const TQSyncRequest &request)
{
    const TQFormatSetting &setting = request.setting;
    const QStringList parts{setting.fmtName,
                            setting.decodecName,
                            setting.outputExtName,
                            setting.sampleRate,
                            setting.biteRate,
                            setting.channels,
                            request.replayGain ? QStringLiteral("gain") : QString(),
                            request.copyAudio ? QStringLiteral("copy") : QString(),
                            request.copyLossy ? QStringLiteral("copy-lossy") : QString()};
    return QString::fromLatin1(
        QCryptographicHash::hash(parts.join(QChar(0x1f)).toUtf8(), QCryptographicHash::Sha1).toHex());
}

TQLibrarySync::Outcome TQLibrarySync::run()
{
    // The hashes and the covers use the transcoder's libraries before any conversion does.
    FFMpegInit();
    // Looked up before anything is created, as it tells a dry run whether there is a database to
    // open. Without one the rows stay empty and each audio source is planned as new.
    const bool known = QFileInfo::exists(request.destination + QLatin1Char('/') + TQSyncDatabase::fileName());
    if (!request.dryRun && !GlobalFun::MakeSureFolderExsist(request.destination)) {
        m_problem = QStringLiteral("the destination %1 cannot be made").arg(request.destination);
        return Outcome::Unusable;
    }
    // A dry run leaves no database behind where there was none.
    if (!request.dryRun || known) {
        const TQSyncDatabase::Open opened = database.open(&m_problem);
        if (opened != TQSyncDatabase::Open::Ok)
            return opened == TQSyncDatabase::Open::Busy ? Outcome::Busy : Outcome::Unusable;
        rows = database.rows();
        placementChanged = database.meta(kPlacementKey) != placementOf(request);
        coverChanged = database.meta(kCoverKey).toInt() != request.maxCover;
    }
    if (!request.dryRun)
        sweepPartFiles();

    const TQSyncScan scan = TQSyncScan::of(request.sources, request.destination);
    plan(scan);
    if (canceled)
        return Outcome::Failed;
    if (!request.dryRun)
        execute();
    else
        for (const Item &item : std::as_const(items))
            report(item, item.action);
    // After execute(), because playlists must point to the outputs as they are now, moves and
    // conversions included.
    writeFiles();
    for (const Item &item : std::as_const(fileItems))
        report(item, item.action);

    // Taken after the last report, since the counts grow with each one. The placement and cover
    // values are stored only when nothing failed: otherwise the next run would see no change in
    // them and pass over the outputs that were not yet renamed or refitted.
    const bool failed = counts[int(TQSyncAction::Failed)] > 0 || canceled;
    if (!request.dryRun && !failed) {
        database.setMeta(kPlacementKey, placementOf(request));
        database.setMeta(kCoverKey, QString::number(request.maxCover));
    }
    // Orphans kept by request are fine, but orphans kept because their removal was refused leave
    // the destination out of step.
    const bool inStep = !failed && counts[int(TQSyncAction::ChangedAtDestination)] == 0 &&
                        (request.keepOrphans || counts[int(TQSyncAction::Kept)] == 0);
    return inStep ? Outcome::InStep : Outcome::Failed;
}

// The flag stops the loops of plan() and execute() at their next item. The two pointers are set
// and cleared on the sync's thread only, so they are read there too; during a conversion the
// nested event loop delivers this call.
void TQLibrarySync::cancel()
{
    canceled = true;
    // Called from another thread, the run is stopped on the sync's own.
    QMetaObject::invokeMethod(this, [this] {
        if (intake)
            intake->cancelLoading();
        if (scheduler)
            scheduler->clickCancelAll();
    });
}

// An empty output stays empty; otherwise it would turn into the path of the destination folder
// itself.
QString TQLibrarySync::absolute(const QString &output) const
{
    return output.isEmpty() ? QString() : request.destination + QLatin1Char('/') + output;
}

// The tags are kept in the item, so planning and execution read the source file once. False means
// they could not be read, and callers then go on without them.
bool TQLibrarySync::loadTags(Item &item)
{
    if (!item.tags)
        item.tags = VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(item.source.path, true);
    return item.tags != nullptr;
}

// The counts decide the outcome of run(), so they are kept even when there is no view.
void TQLibrarySync::report(const Item &item, TQSyncAction action, const QString &error)
{
    ++counts[int(action)];
    if (view)
        view->syncDidReport({item.source.path, absolute(item.output), action, error});
}

// The order matters. planAudio() takes the rows of moved sources out of the map, so planOrphans()
// must come after it or it would trash outputs that are about to be moved. planFiles() comes last
// because it reads the output folders planned for the audio. A cancel returns with half a plan,
// which run() then drops.
void TQLibrarySync::plan(const TQSyncScan &scan)
{
    QSet<QString> present;
    for (const QList<TQSyncSource> *list : {&scan.audio, &scan.playlists, &scan.images})
        for (const TQSyncSource &source : *list)
            present.insert(source.path);
    // Rows whose source is gone, by audio hash: a new source with that audio was moved.
    QHash<QString, QList<QString>> orphansByHash;
    // A list for each hash, because several lost sources may hold the same audio; each row is then
    // given to one new source. Rows without an audio hash cannot be matched and stay orphans.
    for (const TQSyncRow &row : std::as_const(rows))
        if (!present.contains(row.sourcePath) && !row.audioHash.isEmpty())
            orphansByHash[row.audioHash].append(row.sourcePath);

    for (const TQSyncSource &source : scan.audio) {
        if (canceled)
            return;
        items.append(planAudio(source, orphansByHash));
    }
    planOrphans(scan);
    planFiles(scan.playlists);
    planFiles(scan.images);
}

// Picks the action by a chain of checks, cheapest first, where the first that calls for a
// conversion or forbids a change returns at once. Retagging and moving are considered only for an
// output that is present, untouched and made with the current settings. Example: a source with new
// tags has another size or time but the same audio hash, so it gets retag; if a template also
// gives it a new name it becomes Moved, and executeMove() does both.
TQLibrarySync::Item TQLibrarySync::planAudio(const TQSyncSource &source,
                                             QHash<QString, QList<QString>> &orphansByHash)
{
    Item item;
    item.source = source;
    const auto found = rows.constFind(source.path);
    QString audioHash;
    if (found != rows.cend()) {
        item.row = *found;
        item.hasRow = true;
    } else if (!orphansByHash.isEmpty()) {
        // Only a source that may have moved is hashed now; a new one is hashed once converted,
        // while other conversions run.
        audioHash = TQAudioHash::of(source.path);
        const auto orphans = orphansByHash.find(audioHash);
        if (!audioHash.isEmpty() && orphans != orphansByHash.end() && !orphans->isEmpty()) {
            // Taking the row out of the map keeps planOrphans() from treating the old path as
            // lost.
            item.row = rows.take(orphans->takeFirst());
            item.hasRow = true;
            item.action = TQSyncAction::Moved;
        }
    }
    if (!item.hasRow) {
        item.action = TQSyncAction::Converted;
        // Handed on so that recordConverted() need not hash the file a second time; it may be
        // empty here.
        item.row.audioHash = audioHash;
        return item;
    }
    item.output = item.row.outputPath;

    qint64 size = 0, time = 0;
    const bool outputThere = TQSyncFiles::statOf(absolute(item.row.outputPath), size, time);
    if (!outputThere) {
        item.action = TQSyncAction::Recreated;
        return item;
    }
    // Checked before the settings: an output edited at the destination is left alone even when new
    // settings would call for a conversion, unless replaceChanged is on.
    if (size != item.row.outputSize || time != item.row.outputTime) {
        item.action = request.replaceChanged ? TQSyncAction::Recreated : TQSyncAction::ChangedAtDestination;
        return item;
    }
    if (item.row.fingerprint != fingerprint) {
        item.action = TQSyncAction::Converted;
        return item;
    }
    // Size and time only raise the suspicion; the audio hash decides. A moved source is always
    // checked, with the hash already computed above.
    const bool sourceChanged = item.action == TQSyncAction::Moved || source.size != item.row.sourceSize ||
                               source.time != item.row.sourceTime;
    if (sourceChanged) {
        if (audioHash.isEmpty())
            audioHash = TQAudioHash::of(source.path);
        // An empty hash proves nothing, so it counts as changed audio.
        if (audioHash.isEmpty() || audioHash != item.row.audioHash) {
            item.action = TQSyncAction::Converted;
            item.row.audioHash = audioHash;
            return item;
        }
        if (loadTags(item) && TQSyncFiles::tagsHash(*item.tags) != item.row.tagsHash)
            item.retag = true;
    }
    if (coverChanged && loadTags(item))
        item.retag = true;
    // A template names outputs from tags: their place moves with the tags and the template.
    const bool template_ = !request.nameTemplate.isEmpty();
    // The folder layout needs only paths and is worked out each time. A template needs the tags,
    // so the file is read only when something that can alter the name has changed.
    if (!template_ || placementChanged || item.retag || item.action == TQSyncAction::Moved) {
        if (template_)
            loadTags(item);
        const QString planned =
            TQSyncFiles::plannedOutput(source.path, source.parent, extension, request.nameTemplate,
                                       request.anyCharacters, item.tags.get());
        // An empty plan leaves the output where it is.
        if (!planned.isEmpty() && planned != item.row.outputPath) {
            item.output = planned;
            item.action = TQSyncAction::Moved;
        }
    }
    // Moved wins over Retagged; the retag flag stays set and is honoured after the move.
    if (item.action == TQSyncAction::Unchanged && item.retag)
        item.action = TQSyncAction::Retagged;
    return item;
}

// Covers the rows of playlists and images as well as audio. The orphans are appended behind the
// audio items, so execute() does the moves first, then the trashing, and the conversions last.
void TQLibrarySync::planOrphans(const TQSyncScan &scan)
{
    QSet<QString> present;
    for (const QList<TQSyncSource> *list : {&scan.audio, &scan.playlists, &scan.images})
        for (const TQSyncSource &source : *list)
            present.insert(source.path);
    QList<Item> orphans;
    for (const TQSyncRow &row : std::as_const(rows)) {
        if (present.contains(row.sourcePath))
            continue;
        Item item;
        item.source.path = row.sourcePath;
        item.row = row;
        item.hasRow = true;
        item.output = row.outputPath;
        item.action = request.keepOrphans ? TQSyncAction::Kept : TQSyncAction::Trashed;
        orphans.append(item);
    }
    if (orphans.isEmpty())
        return;
    QString refusal;
    if (!scan.missingFolders.isEmpty()) {
        for (const QString &folder : scan.missingFolders)
            if (view)
                view->syncDidNote(QStringLiteral("%1 not found; no orphans removed").arg(folder));
        // A folder that is not there makes its files look deleted, so one missing folder holds
        // back the removal of all orphans.
        refusal = QStringLiteral("source folder not found");
    } else if (!request.keepOrphans && !request.allowManyOrphans && orphans.size() * 4 > rows.size()) {
        // More than a quarter is too many: with 100 rows, 25 orphans pass (100 > 100 is false) and
        // 26 are refused. In a small library even one of three is refused, as 4 > 3.
        if (view)
            view->syncDidNote(QStringLiteral("%1 of %2 outputs would become orphans; none removed without "
                                             "--allow-many-orphans")
                                  .arg(orphans.size())
                                  .arg(rows.size()));
        refusal = QStringLiteral("too many orphans");
    }
    for (Item &item : orphans) {
        if (!refusal.isEmpty()) {
            // Kept, and remembered: the next sync decides again.
            item.action = TQSyncAction::Kept;
            // executeOrphan() deletes the database row only when this is set.
            item.hasRow = false;
        }
        items.append(item);
    }
}

// Does the steps that need no transcoder. Converted and Recreated items fall through to the
// default case and are picked up by convertAll(), which does nothing but count them after a
// cancel.
void TQLibrarySync::execute()
{
    for (Item &item : items) {
        if (canceled)
            break;
        switch (item.action) {
        case TQSyncAction::Trashed:
        case TQSyncAction::Kept:
            executeOrphan(item);
            break;
        case TQSyncAction::Moved:
            executeMove(item);
            break;
        case TQSyncAction::Retagged: {
            QString error;
            // The tags are loaded here: retag is set only after loadTags() succeeded.
            if (!TQSyncFiles::retag(*item.tags, absolute(item.output), request.maxCover, &error)) {
                report(item, TQSyncAction::Failed, error);
                break;
            }
            // Writing tags changes the output's size and time. Unless both are recorded again, the
            // next sync would take the output for one changed at the destination.
            recordConverted(item, absolute(item.output), item.tags);
            report(item, TQSyncAction::Retagged);
            break;
        }
        case TQSyncAction::Unchanged:
            if (item.source.size != item.row.sourceSize || item.source.time != item.row.sourceTime) {
                // Touched, not changed: remember the new time so it is not hashed again.
                item.row.sourceSize = item.source.size;
                item.row.sourceTime = item.source.time;
                database.put(item.row);
            }
            report(item, TQSyncAction::Unchanged);
            break;
        case TQSyncAction::ChangedAtDestination:
            report(item, TQSyncAction::ChangedAtDestination,
                   QStringLiteral("changed at destination; --replace-changed makes it again"));
            break;
        default:
            break;
        }
    }
    convertAll();
}

// An output that is already gone is no failure; only its row is dropped. If the trash refuses, the
// row stays and the next sync tries again. An orphan kept by request loses its row too: the file
// remains, but later syncs no longer track it.
void TQLibrarySync::executeOrphan(Item &item)
{
    const QString path = absolute(item.output);
    if (item.action == TQSyncAction::Trashed && QFileInfo::exists(path)) {
        const QString refusal = TQSourceTrash::moveToTrash(path);
        if (!refusal.isEmpty()) {
            report(item, TQSyncAction::Failed, refusal);
            return;
        }
        TQSyncFiles::removeEmptyFolders(path, request.destination);
    }
    if (item.hasRow)
        database.remove(item.row.sourcePath);
    // Out of the map as well, so that writeFiles() no longer offers this output to playlists.
    rows.remove(item.row.sourcePath);
    report(item, item.action);
}

// When the source moved but its output path stays the same, no file is touched and only the row
// goes over to the new source path.
void TQLibrarySync::executeMove(Item &item)
{
    const QString from = absolute(item.row.outputPath);
    const QString to = absolute(item.output);
    if (from != to) {
        GlobalFun::MakeSureFolderExsist(QFileInfo(to).absolutePath());
        if (!TQOutputPart::moveNoReplace(from, to)) {
            report(item, TQSyncAction::Failed,
                   QStringLiteral("cannot move %1 to %2: %3")
                       .arg(from, to, QString::fromLocal8Bit(strerror(errno))));
            return;
        }
        TQSyncFiles::removeEmptyFolders(from, request.destination);
    }
    loadTags(item);
    // Tags that differ from the recorded ones are written here too, so a source both renamed and
    // retagged is finished in one run.
    if (item.tags && (item.retag || TQSyncFiles::tagsHash(*item.tags) != item.row.tagsHash)) {
        QString error;
        if (!TQSyncFiles::retag(*item.tags, to, request.maxCover, &error)) {
            report(item, TQSyncAction::Failed, error);
            return;
        }
    }
    recordConverted(item, to, item.tags);
    report(item, TQSyncAction::Moved);
}

// Must run after the last write to the output, because the size and time read here are what the
// next sync compares. It starts from the old row, so hashes that are not computed anew carry over.
// The output path is stored relative to the destination, as absolute() expects.
void TQLibrarySync::recordConverted(const Item &item, const QString &outputPath,
                                    const std::shared_ptr<VLMAudioFile> &tags)
{
    TQSyncRow row = item.row;
    row.sourcePath = item.source.path;
    row.sourceSize = item.source.size;
    row.sourceTime = item.source.time;
    if (row.audioHash.isEmpty())
        row.audioHash = TQAudioHash::of(item.source.path);
    if (tags)
        row.tagsHash = TQSyncFiles::tagsHash(*tags);
    row.outputPath = QDir(request.destination).relativeFilePath(outputPath);
    TQSyncFiles::statOf(outputPath, row.outputSize, row.outputTime);
    row.fingerprint = fingerprint;
    // A moved source's old row goes.
    if (item.row.sourcePath != item.source.path && !item.row.sourcePath.isEmpty())
        database.remove(item.row.sourcePath);
    database.put(row);
    rows.insert(row.sourcePath, row);
}

// Run only once the database is open, so a sync turned away as Busy does not touch the files of
// the one at work.
void TQLibrarySync::sweepPartFiles()
{
    // A killed sync's part files: nobody holds them, and isHeld() removes them.
    QDirIterator it(request.destination, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (TQOutputPart::isPartName(it.fileName()))
            TQOutputPart::isHeld(path);
    }
}
