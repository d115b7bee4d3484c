#pragma once

#include "core/Conversion/ConvertOperationDelegate.h"
#include "core/Conversion/TQAlbumGainOperation.h"
#include "core/Conversion/TQRunOptions.h"
#include "core/Conversion/TQRunRequest.h"
#include "core/Model/TQMusicInfo.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>

class ConvertOperation;
class ITQWorkspaceView;
class OperationQueue;
class QTimer;
class TQWorkspace;

/// The conversion run over every entry of every container: preparing entries,
/// the operation queue, the 0.4-second refresh, the summary and cancel-all.
/// Lives on the main thread; the delegate calls come from worker threads and post what
/// they report to the main thread.
class TQConversionScheduler : public QObject, public ConvertOperationDelegate
{
    Q_OBJECT
public:
    TQConversionScheduler(TQWorkspace &workspace, ITQWorkspaceView *view, QObject *parent = nullptr);
    ~TQConversionScheduler() override;

    /// The folder chooser's start folder and check box states, from the user defaults.
    static QString chooserStartFolder();
    static bool chooserOrganizedDefault();
    static bool chooserOpenDefault();
    /// Stores the chooser's result in the user defaults.
    static void storeChooserResult(const QString &folder, bool organized, bool openWhenDone);
    /// The chooser's keep-folders and skip-existing boxes, stored beside the other two.
    static bool chooserKeepFoldersDefault();
    static bool chooserSkipExistingDefault();
    static void storeChooserOptions(bool keepFolders, bool skipExisting);
    /// The chooser's "File names:" template and trash box.
    static QString chooserNameTemplateDefault();
    static bool chooserTrashSourcesDefault();
    static void storeChooserNaming(const QString &nameTemplate, bool trashSources);
    /// One conversion per core: QThread::idealThreadCount().
    static int automaticJobs();
    /// The conversions at once for a width: 0 or less means automaticJobs().
    static int jobsFor(int width);
    /// The segments one long source may be cut into: the cores per running conversion,
    /// rounded to the nearest (one long file on 16 cores: 16; four: 4 each, and on 15
    /// cores 4 each as well: a process more than cores costs less than three idle ones).
    static int segmentWaysFor(int jobs, int conversions);
    /// "com.tq.MaxTastKey" through jobsFor().
    static int jobsFromSettings();
    /// The run options as the window stores them (chooser boxes and preferences).
    static TQRunOptions runOptionsFromSettings();

    /// The run the window starts: the chooser's answer with the width ("com.tq.MaxTastKey")
    /// and the options as the settings hold them.
    static TQRunRequest runRequestFromSettings(const QString &folder, bool organized, bool openWhenDone);

    /// Starts a run into folder with the settings' width and options; organized adds one
    /// subfolder per format.
    void doRealConverterTask(const QString &folder, bool organized, bool openWhenDone);
    void doRealConverterTask(const TQRunRequest &request);
    void clickCancelAll();
    std::shared_ptr<ConvertOperation> findOperationForMusicInfo(const TQMusicInfoPtr &entry);
    /// 0 to 1 over every entry of every container.
    double getTotalConvertProgress() const;
    bool isRunning() const;

    /// "%ld files has been successfully converted." and the failed names; then
    /// " %ld files skipped." and " %ld sources moved to the trash." when any were.
    static QString summaryText(long succeeded, const QStringList &failedNames, long skipped = 0,
                               long trashed = 0);
    /// The summary of the entries as they stand now.
    QString currentSummary() const;

    void didConvertOperationStart(ConvertOperation *operation) override;
    void convertOperationHandleProgress(ConvertOperation *operation, double percent) override;
    void convertStartSync(ConvertOperation *operation) override;
    void didConvertOperationFinish(ConvertOperation *operation) override;

    /// The front end the run reports to; nullptr for none.
    void setView(ITQWorkspaceView *frontEnd) { view = frontEnd; }

signals:
    /// A run is about to start: the preview player stops.
    void runStarting();
    /// The run has ended (after the summary was shown).
    void runFinished();

private:
    void startConvertOperation();
    void setConvertOperationFinshed();
    void refreshTimeFired();
    void refreshUIOnMainThreadWhenConvert();
    /// Ends the run as soon as the queue is empty once the last operation has finished.
    void checkRunEndSoon(int checksLeft);
    /// Hands a worker's report on an entry's row to the main thread, where the workspace applies it.
    void postRowProgress(const TQMusicInfoPtr &entry, TQConvertState state, double progress);
    /// Tells the view once per entry and run that it ended (main thread).
    void postEntryDidFinish(const TQMusicInfoPtr &entry, const QString &outputPath,
                            const QString &note = QString());
    /// Moves the entry's source to the trash once every entry of its trash group has ended
    /// converted and verified, with nothing that keeps it (main thread).
    void trashSourceIfDone(const TQMusicInfoPtr &entry);
    /// The files that go to the trash together: one source in several containers; an
    /// image, its sheet and the sheet's other images. From the run's entries.
    void groupSourcesForTrash();
    /// Why the image of a sheet stays although the group's entries succeeded: a track of
    /// the sheet not in the run. Empty when every track was converted.
    static QString missingTrack(const QString &sheet, const TQMusicList &group);
    /// Queues the album gain of the run's converted outputs; false when there is none to write.
    bool queueAlbumGain();

    TQWorkspace &workspace;
    ITQWorkspaceView *view;
    std::unique_ptr<OperationQueue> _queueConvertTask;
    QTimer *_timerToRefresh = nullptr;
    mutable std::mutex lock;
    bool openWhenDone = false;
    /// Entries already reported ended in this run: a cancel can race with an operation's start.
    QSet<const TQMusicInfo *> reportedEntries;
    /// Each source's (and sheet's) trash group, and the group's entries in this run.
    QHash<QString, QString> trashGroupOf;
    QHash<QString, TQMusicList> trashGroups;
    TQRunOptions runOptions;
    /// Converted or skipped entries with their outputs, for the album gain (under lock).
    QList<QPair<TQMusicInfoPtr, QString>> finishedOutputs;
    bool albumGainQueued = false;
};
