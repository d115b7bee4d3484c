/*
 * Runs one library sync on its own thread while other threads may cancel it. The sync object is
 * local to run, and the shared pointer is set only while it can be used; the mutex keeps stop from
 * reaching it after that.
 */
#include "gui/Sync/TQSyncRunner.h"

#include "core/Sync/TQLibrarySync.h"

TQSyncRunner::TQSyncRunner(const TQSyncRequest &request, QObject *parent)
    : QThread(parent), request(request)
{
}

TQSyncRunner::~TQSyncRunner()
{
    stop();
    // The thread uses this object's members, so it has to end before they are destroyed.
    wait();
}

void TQSyncRunner::stop()
{
    const std::lock_guard<std::mutex> guard(lock);
    stopRequested = true;
    if (sync)
        sync->cancel();
}

void TQSyncRunner::run()
{
    TQLibrarySync librarySync(request, this);
    {
        const std::lock_guard<std::mutex> guard(lock);
        sync = &librarySync;
        // A stop made before the pointer was set had nothing to cancel, so it is carried out here.
        if (stopRequested)
            librarySync.cancel();
    }
    const TQLibrarySync::Outcome outcome = librarySync.run();
    bool stopped = false;
    {
        const std::lock_guard<std::mutex> guard(lock);
        sync = nullptr;
        stopped = stopRequested;
    }
    QList<int> counts;
    for (int i = 0; i < kSyncActionCount; ++i)
        counts << librarySync.count(TQSyncAction(i));
    const bool unusable =
        outcome == TQLibrarySync::Outcome::Busy || outcome == TQLibrarySync::Outcome::Unusable;
    emit ended(outcome == TQLibrarySync::Outcome::InStep, counts, unusable ? librarySync.problem() : QString(),
               stopped);
}
