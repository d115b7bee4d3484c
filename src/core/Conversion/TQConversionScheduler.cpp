/*
 * Drives a conversion run from start to summary. Starting copies the format settings into each
 * entry's media object, queues the operations and starts a timer. Workers report through the
 * delegate methods, which post to the main thread, where rows and view are updated. The timer,
 * helped by a short check after each finish, notices the empty queue, queues the album gain once
 * if wanted, and then ends the run. Workers fill finishedOutputs directly, so that list is guarded
 * by lock.
 */
#include "core/Conversion/TQConversionScheduler.h"

#include "core/Conversion/ConvertOperation.h"
#include "core/Conversion/OperationQueue.h"
#include "core/Conversion/OutputNameReserver.h"
#include "core/Model/ITQWorkspaceView.h"
#include "core/Model/LSMedia.h"
#include "core/Model/TQWorkspace.h"
#include "core/Shared/GlobalFun.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQLog.h"
#include "core/Shared/TQSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{

constexpr int kRefreshIntervalMs = 400;
constexpr int kEndCheckMs = 5;
// 40 checks of 5 ms cover about 200 ms after a finish; beyond that the 400 ms refresh tick notices
// the end.
constexpr int kEndChecks = 40;
const QString kUseSource = QStringLiteral("Use Source");

/// The number at the start of a choice title ("192", "44100", "128 kbps"); 0 when none.
double leadingNumber(const QString &text)
{
    const QByteArray bytes = text.trimmed().toUtf8();
    return std::strtod(bytes.constData(), nullptr);
}

/// The source's bit rate in kbps, kept within the format's highest choice: encoders
/// such as Vorbis, Opus and MP2 refuse a lossless source's rate.
double sourceBitrate(const LSMedia &media, const TQFormatSetting &setting)
{
    double highest = 0;
    for (const QString &choice : setting.aryBiteRate)
        highest = std::max(highest, leadingNumber(choice));
    const double source = media.audioBitrate() / 1000.0;
    // With choices up to 320, a source of 900000 bit/s gives 320 and one of 192000 gives 192. When
    // no choice starts with a number, highest stays 0 and the source's rate is used uncapped.
    return highest > 0 && source > highest ? highest : source;
}

QString baseNameWithoutExtension(const QString &path)
{
    // Only the last suffix goes: "a.b.flac" gives "a.b".
    return QFileInfo(path).completeBaseName();
}

/// "except %ld files failed,including:" and the first three names.
QString failedText(const QStringList &failedNames)
{
    QString text;
    text += QStringLiteral("except %1 files failed,including:").arg(failedNames.size());
    for (qsizetype i = 0; i < failedNames.size() && i < 3; ++i)
        text += QStringLiteral(" \n%1").arg(failedNames.at(i));
    if (failedNames.size() > 3)
        text += QStringLiteral("...");
    return text;
}

} // namespace

TQConversionScheduler::TQConversionScheduler(TQWorkspace &workspace, ITQWorkspaceView *view, QObject *parent)
    : QObject(parent), workspace(workspace), view(view)
{
}

TQConversionScheduler::~TQConversionScheduler()
{
    // The operations hold this object as their delegate, so it must not go away while one still
    // runs. Cancelling them all before waiting keeps the wait short.
    if (_queueConvertTask) {
        for (const auto &operation : _queueConvertTask->operations())
            operation->cancel();
        _queueConvertTask->waitUntilAllOperationsAreFinished();
    }
}

void TQConversionScheduler::doRealConverterTask(const QString &folder, bool organized, bool openWhenDone)
{
    doRealConverterTask(runRequestFromSettings(folder, organized, openWhenDone));
}

void TQConversionScheduler::doRealConverterTask(const TQRunRequest &request)
{
    // A second start is ignored, because the members reset below belong to the run in progress.
    if (isRunning())
        return;
    const int width = request.width;
    // Set before an operation is queued, since workers read runOptions without taking the lock.
    runOptions = request.options;
    albumGainQueued = false;
    {
        std::lock_guard guard(lock);
        finishedOutputs.clear();
    }
    if (!_queueConvertTask)
        _queueConvertTask = std::make_unique<OperationQueue>();
    _queueConvertTask->setMaxConcurrentOperationCount(jobsFor(width));
    openWhenDone = request.openWhenDone;
    // An entry is reported once per run, so the marks of the previous run have to go.
    reportedEntries.clear();

    startConvertOperation();

    const QString playlistName = TQSettings::open()->value(SettingsKeys::ITunesPlaylistName).toString();
    // Turn numbers run on across the formats in the order of queueing, and the run's operations
    // share one OutputNameTurns.
    const auto nameTurns = std::make_shared<OutputNameTurns>();
    int nameTurn = 0;
    int conversions = 0;
    // Counted ahead of the main loop because each operation gets the same segmentWays, which
    // depends on the total. Entries that turn out to have no media are included, so this is an
    // upper bound.
    for (const QString &formatName : workspace.formatNames())
        if (const TQMusicList *entries = workspace.getDataForFormat(formatName))
            conversions += int(entries->size());
    // A copy, so that segmentWays reaches the operations while runOptions keeps the request's
    // values.
    TQRunOptions options = request.options;
    options.segmentWays = segmentWaysFor(jobsFor(width), conversions);
    for (const QString &formatName : workspace.formatNames()) {
        const TQFormatSetting *setting = workspace.getFormatSettingForFormatName(formatName);
        const TQMusicList *entries = workspace.getDataForFormat(formatName);
        if (!setting || !entries)
            continue;
        // Empty: each output goes beside its source.
        const QString outputFolder = request.folderFor(*setting);
        for (const TQMusicInfoPtr &entry : std::as_const(*entries)) {
            // Clears what an earlier run left on the entry; currentSummary() would otherwise count
            // an old trashing again.
            entry->bSourceTrashed = false;
            entry->strKeptReason.clear();
            workspace.setEntryProgress(entry, TQConvertState::NotStarted);
            const std::shared_ptr<LSMedia> media = entry->mediaInfo;
            if (!media)
                continue;
            media->setDProgress(0);
            // Output bit rates are in kbps while audioBitrate() is in bit/s; sourceBitrate()
            // converts, and a chosen "192" is taken as 192.
            media->setDAOBitrate(setting->biteRate == kUseSource ? sourceBitrate(*media, *setting)
                                                                 : leadingNumber(setting->biteRate));
            media->setDAOSamplerate(setting->sampleRate == kUseSource ? media->audioSamplerate()
                                                                      : leadingNumber(setting->sampleRate));
            // A title other than "Use Source" and "Stereo" means one channel.
            if (setting->channels == kUseSource)
                media->setIAOChanels(media->audioChannels());
            else
                media->setIAOChanels(setting->channels == QLatin1String("Stereo") ? 2 : 1);
            media->setVOACodecName(setting->decodecName);
            media->setStrOutFileExt(setting->outputExtName);
            entry->bIsSendingToiTunes = setting->enumAddToiTunes == TQLibraryChoice::Add;
            entry->striTunesPlaylistName = playlistName;

            auto operation = std::make_shared<ConvertOperation>(entry);
            TQLog("the path = %s", qUtf8Printable(outputFolder));
            if (!outputFolder.isEmpty())
                GlobalFun::MakeSureFolderExsist(outputFolder);
            operation->setStrOutFilePath(outputFolder);
            operation->setRunOptions(options);
            operation->setNameTurn(nameTurns, nameTurn++);
            operation->setDelegate(this);
            // Handed over last, with everything set, because a worker may take the operation from
            // here on.
            _queueConvertTask->addOperation(operation);
        }
    }
    // Operations may be finishing already, but their reports are posted to this thread and wait
    // until this method has returned. The groups are therefore in place before trashSourceIfDone()
    // needs them.
    groupSourcesForTrash();

    delete _timerToRefresh;
    _timerToRefresh = new QTimer(this);
    _timerToRefresh->setInterval(kRefreshIntervalMs);
    connect(_timerToRefresh, &QTimer::timeout, this, &TQConversionScheduler::refreshTimeFired);
    _timerToRefresh->start();
}

bool TQConversionScheduler::isRunning() const
{
    return workspace.enumAppState() == TQAppState::Converting;
}

void TQConversionScheduler::startConvertOperation()
{
    // Listeners are called while the state is not yet Converting, so isRunning() still answers
    // false to them.
    emit runStarting();
    workspace.setEnumAppState(TQAppState::Converting);
    if (view)
        view->conversionDidStart();
}

void TQConversionScheduler::setConvertOperationFinshed()
{
    // Idle is set before the view and the listeners are told, so a slot on runFinished can start
    // the next run without being refused by isRunning().
    workspace.setEnumAppState(TQAppState::Idle);
    if (view)
        view->conversionDidEnd();
    emit runFinished();
}

void TQConversionScheduler::refreshTimeFired()
{
    if (!_timerToRefresh)
        return;
    // Posted behind the row reports that are already waiting, so the view is refreshed with those
    // applied.
    QMetaObject::invokeMethod(this, &TQConversionScheduler::refreshUIOnMainThreadWhenConvert,
                              Qt::QueuedConnection);
    if (_queueConvertTask && _queueConvertTask->operationCount() > 0)
        return;
    // The empty queue is met twice when album gain is wanted. The first time the flag is set and
    // the album operation fills the queue again; the next time the flag leads on to the end.
    // Workers add to finishedOutputs before they leave the queue, so the list is complete here.
    if (!albumGainQueued && runOptions.replayGain) {
        albumGainQueued = true;
        if (queueAlbumGain())
            return; // the run ends when the album tags are written
    }

    // Entry reports posted by the last operations come before the summary.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    if (!_timerToRefresh)
        return; // a posted end check among them has ended the run already
    _timerToRefresh->stop();
    _timerToRefresh->deleteLater();
    _timerToRefresh = nullptr;
    // Posted instead of called, so the summary is handed to the view first, while the run still
    // counts as running.
    QMetaObject::invokeMethod(this, &TQConversionScheduler::setConvertOperationFinshed, Qt::QueuedConnection);

    const QString summary = currentSummary();
    if (view) {
        view->showConversionSummary(summary);
        if (openWhenDone)
            view->openOutputFolder(TQSettings::open()->value(SettingsKeys::DefaultOutputPath).toString());
    }
}

void TQConversionScheduler::refreshUIOnMainThreadWhenConvert()
{
    if (!view)
        return;
    const bool busy = _queueConvertTask && _queueConvertTask->operationCount() > 0;
    view->refreshConversionProgress(getTotalConvertProgress(), busy);
}

QString TQConversionScheduler::summaryText(long succeeded, const QStringList &failedNames, long skipped,
                                           long trashed)
{
    // The converted count is stated even when it is 0; the other parts appear only when they have
    // something to count.
    QString text = QStringLiteral("%1 files has been successfully converted.").arg(succeeded);
    if (!failedNames.isEmpty())
        text += failedText(failedNames);
    if (skipped > 0)
        text += QStringLiteral(" %1 files skipped.").arg(skipped);
    if (trashed > 0)
        text += QStringLiteral(" %1 sources moved to the trash.").arg(trashed);
    return text;
}

QString TQConversionScheduler::currentSummary() const
{
    long succeeded = 0;
    long skipped = 0;
    long trashed = 0;
    QStringList failedNames;
    for (const QString &formatName : workspace.formatNames()) {
        const TQMusicList *entries = workspace.getDataForFormat(formatName);
        if (!entries)
            continue;
        for (const TQMusicInfoPtr &entry : *entries) {
            if (!entry->mediaInfo)
                continue;
            // The outcome is taken from the media object, because the row holds what
            // rowStateAtEnd() made of it.
            const TQConvertState state = entry->mediaInfo->eumCvtState();
            if (entry->bSourceTrashed)
                ++trashed;
            // Cancelled and unfinished entries fall into none of the three groups. A failed cue
            // track is listed by its track name, since the tracks of one image share its file
            // name.
            if (state == TQConvertState::Converted)
                ++succeeded;
            else if (state == TQConvertState::Skipped)
                ++skipped;
            else if (state == TQConvertState::Failed)
                failedNames.append(entry->mediaInfo->isCueTrack()
                                       ? entry->mediaInfo->strTrackName()
                                       : baseNameWithoutExtension(entry->strFilePath));
        }
    }
    return summaryText(succeeded, failedNames, skipped, trashed);
}

double TQConversionScheduler::getTotalConvertProgress() const
{
    double sum = 0;
    int count = 0;
    for (const QString &formatName : workspace.formatNames()) {
        for (const TQMusicInfoPtr &entry : *workspace.getDataForFormat(formatName)) {
            ++count;
            // Cancelled rows count as complete too, so the total can reach 1 after a cancel.
            // Sending has a fixed 90 because convertStartSync() posts a progress of 0 for it,
            // which would make the total fall back.
            if (TQConvertStates::isDone(entry->eumCvtState))
                sum += 100.0;
            else if (entry->eumCvtState == TQConvertState::SendingToLibrary)
                sum += 90.0;
            else if (entry->eumCvtState != TQConvertState::NotStarted)
                sum += entry->dConvertProgress;
        }
    }
    // One entry done, one being sent, one at 50 percent and one not started give (100 + 90 + 50 +
    // 0) / 400 = 0.6. No entries give 0 instead of a division by zero.
    return count == 0 ? 0.0 : sum / (count * 100.0);
}

void TQConversionScheduler::clickCancelAll()
{
    if (!_queueConvertTask)
        return;
    for (const auto &queued : _queueConvertTask->operations()) {
        auto operation = std::dynamic_pointer_cast<ConvertOperation>(queued);
        // The album gain operation belongs to no single entry, so there is no row to mark.
        if (!operation) {
            queued->cancel();
            continue;
        }
        // Asked before cancel(), which may change the answer. If the operation starts in between,
        // both this method and the operation report the entry, and postEntryDidFinish() drops the
        // second report.
        const bool waiting = !operation->isExecuting();
        // Marked before cancelling, so that progress reports still on their way find a finished
        // row and are ignored by postRowProgress().
        workspace.setEntryProgress(operation->musicToConvert(), TQConvertState::Canceled);
        operation->cancel();
        // A waiting operation is dropped without running, so it reports nothing itself.
        if (waiting)
            postEntryDidFinish(operation->musicToConvert(), QString());
    }
}

std::shared_ptr<ConvertOperation>
TQConversionScheduler::findOperationForMusicInfo(const TQMusicInfoPtr &entry)
{
    std::lock_guard guard(lock);
    if (!entry || !_queueConvertTask)
        return nullptr;
    for (const auto &queued : _queueConvertTask->operations()) {
        auto operation = std::dynamic_pointer_cast<ConvertOperation>(queued);
        // Compares by isEqualToMusic() and not by pointer, and the first match in queue order
        // wins. An entry whose operation is no longer in the queue gives nullptr.
        if (operation && operation->musicToConvert()->isEqualToMusic(*entry))
            return operation;
    }
    return nullptr;
}

void TQConversionScheduler::postRowProgress(const TQMusicInfoPtr &entry, TQConvertState state,
                                            double progress)
{
    // The state is checked when the report is delivered, not when it is posted, because a cancel
    // can come in between. The lambda keeps its own copy of the entry pointer until then.
    QMetaObject::invokeMethod(
        this,
        [this, entry, state, progress] {
            // A row that has ended (a cancel among them) keeps its state against late reports.
            if (!TQConvertStates::isDone(entry->eumCvtState))
                workspace.setEntryProgress(entry, state, progress);
        },
        Qt::QueuedConnection);
}

void TQConversionScheduler::didConvertOperationStart(ConvertOperation *operation)
{
    postRowProgress(operation->musicToConvert(), TQConvertState::Converting, 0.0);
}

void TQConversionScheduler::convertOperationHandleProgress(ConvertOperation *operation, double percent)
{
    postRowProgress(operation->musicToConvert(), TQConvertState::Converting, percent);
}

void TQConversionScheduler::convertStartSync(ConvertOperation *operation)
{
    const TQMusicInfoPtr entry = operation->musicToConvert();
    // The row changes only if the media object really is in the sending state; otherwise it keeps
    // its last progress.
    if (entry->mediaInfo && entry->mediaInfo->eumCvtState() == TQConvertState::SendingToLibrary)
        postRowProgress(entry, TQConvertState::SendingToLibrary, 0.0);
}

void TQConversionScheduler::didConvertOperationFinish(ConvertOperation *operation)
{
    const TQMusicInfoPtr entry = operation->musicToConvert();
    const TQConvertState state =
        entry->mediaInfo ? entry->mediaInfo->eumCvtState() : TQConvertState::NotStarted;
    const TQConvertState rowState = TQConvertStates::rowStateAtEnd(state);
    // Skips the check in postRowProgress() on purpose: the operation's own outcome replaces a
    // Canceled that clickCancelAll() has put on the row. A file completed just as cancel was
    // clicked thus still shows its real result.
    QMetaObject::invokeMethod(
        this, [this, entry, rowState] { workspace.setEntryProgress(entry, rowState, 100.0); },
        Qt::QueuedConnection);
    const bool hasOutput = TQConvertStates::hasOutput(state);
    if (hasOutput && runOptions.replayGain) {
        std::lock_guard guard(lock);
        // Added here on the worker and not posted, so the entry is in the list before the
        // operation leaves the queue and queueAlbumGain() cannot miss it.
        finishedOutputs.append({entry, operation->strOutFilePath()});
    }
    QString note;
    // A doubt matters only where the source would be trashed; it travels with the finish report
    // and becomes the entry's strKeptReason.
    if (state == TQConvertState::Converted && runOptions.trashSources)
        note = operation->sourceDoubt();
    // Posted after the row's end state and before the end check; queued calls to one object run in
    // that order, so the row is final when the entry is reported.
    postEntryDidFinish(entry, hasOutput ? operation->strOutFilePath() : QString(), note);
    QMetaObject::invokeMethod(
        this, [this] { checkRunEndSoon(kEndChecks); }, Qt::QueuedConnection);
}

void TQConversionScheduler::checkRunEndSoon(int checksLeft)
{
    // The last operation leaves the queue just after its finish call; looking again a few
    // milliseconds later ends the run then, instead of at the next refresh tick.
    if (!_timerToRefresh || !_queueConvertTask)
        return;
    // With more than one operation left, the later ones bring their own checks, so none is
    // scheduled here. With one left, it may be the caller still on its way out or another that is
    // still working; the limited count keeps the latter from being polled for its whole length.
    const int left = _queueConvertTask->operationCount();
    if (left == 0)
        refreshTimeFired();
    else if (left == 1 && checksLeft > 0)
        QTimer::singleShot(kEndCheckMs, this, [this, checksLeft] { checkRunEndSoon(checksLeft - 1); });
}

void TQConversionScheduler::postEntryDidFinish(const TQMusicInfoPtr &entry, const QString &outputPath,
                                               const QString &note)
{
    QMetaObject::invokeMethod(
        this,
        [this, entry, outputPath, note] {
            // The first report wins, and the output path and note of a later one are dropped with
            // it.
            if (reportedEntries.contains(entry.get()))
                return;
            reportedEntries.insert(entry.get());
            // Stored before the trash step, so that the reason is on the entry when
            // trashSourceIfDone() looks at it.
            if (!note.isEmpty())
                entry->strKeptReason = note;
            if (runOptions.trashSources)
                trashSourceIfDone(entry);
            // Comes after the trash step, so the workspace and the view see the entry with its
            // result.
            workspace.entryDidChange(entry);
            if (view)
                view->conversionEntryDidFinish(entry, outputPath);
        },
        Qt::QueuedConnection);
}

bool TQConversionScheduler::queueAlbumGain()
{
    // One album per format and source folder (or sheet); left alone when none of its tracks was converted.
    QMap<QPair<QString, QString>, TQAlbumGainOperation::Album> albums;
    QSet<QPair<QString, QString>> converted;
    {
        std::lock_guard guard(lock);
        for (const auto &[entry, output] : std::as_const(finishedOutputs)) {
            const std::shared_ptr<LSMedia> media = entry->mediaInfo;
            if (!media)
                continue;
            // The tracks of a sheet are its album.
            const QString album =
                media->isCueTrack() ? media->strCueSheet() : QFileInfo(entry->strFilePath).absolutePath();
            // A folder converted to two formats gives two albums, each with its own value.
            const QPair<QString, QString> key{entry->strMusicType, album};
            // The empty value stays for a skipped output and makes the album operation read the
            // track's tags from the file.
            TQAlbumGainOperation::Member member{output, media->duration(), std::nullopt};
            if (media->eumCvtState() == TQConvertState::Converted) {
                // Without a finite gain there is no measurement to use: the output stays out of
                // the album and does not by itself make the album count as converted.
                if (!std::isfinite(media->dTrackGain()))
                    continue;
                member.value = TQReplayGain::Value{media->dTrackGain(), media->dTrackPeak()};
                converted.insert(key);
            }
            albums[key].append(member);
        }
        finishedOutputs.clear();
    }
    QList<TQAlbumGainOperation::Album> work;
    for (auto album = albums.cbegin(); album != albums.cend(); ++album) {
        // A folder with ten skipped outputs and one converted is written to all eleven, as the new
        // track changes the shared value; with eleven skipped, nothing is written.
        if (converted.contains(album.key()))
            work.append(album.value());
    }
    if (work.isEmpty() || !_queueConvertTask)
        return false;
    // Using the same queue keeps operationCount() above 0 until the tags are written, and lets
    // clickCancelAll() and the destructor reach this work too.
    _queueConvertTask->addOperation(std::make_shared<TQAlbumGainOperation>(work));
    return true;
}
