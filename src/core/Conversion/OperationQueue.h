#pragma once

#include "core/Conversion/QueueOperation.h"

#include <QList>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class QThread;

/// Runs operations on worker threads, at most maxConcurrentOperationCount at once,
/// started in the order they were added. An operation leaves the queue when its
/// main() returns, or at once when it is cancelled before it started.
/// Each worker is a QThread, so an operation's main() has an event dispatcher.
class OperationQueue
{
public:
    OperationQueue();
    ~OperationQueue(); ///< cancels what waits and joins the workers
    OperationQueue(const OperationQueue &) = delete;
    OperationQueue &operator=(const OperationQueue &) = delete;

    /// 0 or less means the machine's thread count. Raising it starts waiting operations at once.
    void setMaxConcurrentOperationCount(int count);
    int maxConcurrentOperationCount() const;
    void addOperation(std::shared_ptr<QueueOperation> operation);
    /// Operations waiting or running, in the order they were added.
    QList<std::shared_ptr<QueueOperation>> operations() const;
    int operationCount() const;
    void cancelAllOperations();
    /// Blocks until the queue is empty; for tests and the CLI's shutdown.
    void waitUntilAllOperationsAreFinished();

private:
    using OperationPtr = std::shared_ptr<QueueOperation>;

    void workerLoop();
    /// Moves cancelled waiting operations into dropped; call with the lock held.
    void dropCancelledLocked(std::vector<OperationPtr> &dropped) const;
    void addWorkersLocked();
    bool isEmptyLocked() const;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    mutable std::deque<OperationPtr> waiting;
    std::vector<OperationPtr> running; ///< in start order
    std::vector<std::unique_ptr<QThread>> workers;
    int maxCount;
    bool stopping = false;
};
