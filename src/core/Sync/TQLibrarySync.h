#pragma once

#include "core/Model/ITQWorkspaceView.h"
#include "core/Sync/TQSyncAction.h"
#include "core/Sync/TQSyncDatabase.h"
#include "core/Sync/TQSyncRequest.h"
#include "core/Sync/TQSyncScan.h"

#include <QHash>
#include <QList>
#include <QElapsedTimer>
#include <QObject>
#include <array>
#include <atomic>
#include <memory>

class TQConversionScheduler;
class TQFileIntake;
class VLMAudioFile;

/// Makes a destination match its source folders: converts what is new or whose audio
/// changed, retags, moves and trashes without the transcoder, and remembers what it did
/// in the destination's database. Main thread; run() returns when the sync has ended.
class TQLibrarySync : public QObject, private ITQWorkspaceView
{
    Q_OBJECT
public:
    enum class Outcome { InStep, Failed, Busy, Unusable };

    TQLibrarySync(const TQSyncRequest &request, ITQSyncView *view, QObject *parent = nullptr);
    ~TQLibrarySync() override;

    Outcome run();
    /// Stops the plan and the conversions; what is done stays recorded. Safe from any
    /// thread while run() runs on the sync's own.
    void cancel();
    /// Why run() gave Busy or Unusable.
    QString problem() const { return m_problem; }
    int count(TQSyncAction action) const { return counts[int(action)]; }

    /// Of the format's codec and choices, and what else shapes an output's audio.
    static QString fingerprintOf(const TQSyncRequest &request);

private:
    /// One planned step: the source as found now, the row as recorded.
    struct Item {
        TQSyncAction action = TQSyncAction::Unchanged;
        TQSyncSource source;
        TQSyncRow row;
        bool hasRow = false;
        QString output; ///< below the destination, where the output is to be
        bool retag = false;
        std::shared_ptr<VLMAudioFile> tags;
    };

    void plan(const TQSyncScan &scan);
    Item planAudio(const TQSyncSource &source, QHash<QString, QList<QString>> &orphansByHash);
    void planOrphans(const TQSyncScan &scan);
    void planFiles(const QList<TQSyncSource> &files);
    void execute();
    void executeOrphan(Item &item);
    void executeMove(Item &item);
    void convertAll();
    void recordConverted(const Item &item, const QString &outputPath,
                         const std::shared_ptr<VLMAudioFile> &tags);
    void writeFiles();
    void sweepPartFiles();
    bool loadTags(Item &item);
    QString absolute(const QString &output) const;
    void report(const Item &item, TQSyncAction action, const QString &error = QString());

    // ITQWorkspaceView: the conversion run's reports.
    void intakeDidComplete(const TQMusicList &added, const TQMusicList &failed) override;
    void refreshConversionProgress(double totalProgress, bool queueHasOperations) override;
    void conversionEntryDidFinish(const TQMusicInfoPtr &entry, const QString &outputPath) override;
    void conversionDidStart() override;
    void reportProgress();

    TQSyncRequest request;
    ITQSyncView *view;
    TQSyncDatabase database;
    QString fingerprint;
    QString extension;
    bool placementChanged = false;
    bool coverChanged = false; ///< every output's cover is fitted again
    QHash<QString, TQSyncRow> rows;
    QList<Item> items;
    QList<Item> fileItems;          ///< playlists and folder images
    QHash<QString, int> converting; ///< source path to its item
    TQMusicList loaded;
    int done = 0;
    int toConvert = 0;
    QElapsedTimer clock; ///< from the first conversion's start
    std::atomic<bool> canceled = false;
    TQFileIntake *intake = nullptr;
    TQConversionScheduler *scheduler = nullptr;
    std::array<int, kSyncActionCount> counts{};
    QString m_problem;
};
