#pragma once

#include "core/Sync/TQSyncAction.h"
#include "core/Sync/TQSyncRequest.h"

#include <QList>
#include <QThread>
#include <mutex>

class TQLibrarySync;

/// Runs one sync (or its dry run) on a thread of its own, so that hashing and planning
/// never hold the window; its reports arrive as queued signals on the owner's thread.
class TQSyncRunner : public QThread, private ITQSyncView
{
    Q_OBJECT
public:
    explicit TQSyncRunner(const TQSyncRequest &request, QObject *parent = nullptr);
    /// Stops the sync and waits for its end.
    ~TQSyncRunner() override;

    /// Asks the sync to stop; ended() follows. Any thread.
    void stop();

signals:
    void reported(const TQSyncReport &report);
    void noted(const QString &text);
    /// percent is 0 to 100, weighted by seconds of audio.
    void progressed(double percent, int done, int total);
    /// counts by TQSyncAction; problem is set when the sync could not start (busy, unusable).
    void ended(bool inStep, const QList<int> &counts, const QString &problem, bool stopped);

private:
    void run() override;
    void syncDidReport(const TQSyncReport &report) override { emit reported(report); }
    void syncDidNote(const QString &text) override { emit noted(text); }
    void syncDidProgress(double fraction, int done, int total, double) override
    {
        emit progressed(fraction * 100.0, done, total);
    }

    TQSyncRequest request;
    std::mutex lock;
    TQLibrarySync *sync = nullptr;
    bool stopRequested = false;
};
