#pragma once

#include "Conversion/QueueOperation.h"

#include <QList>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

/// Runs operations on worker threads, at most maxConcurrentOperationCount at once,
/// started in the order they were added. An operation leaves the queue when its
/// main() returns, or at once when it is cancelled before it started.
class OperationQueue
{
public:
    OperationQueue();
    ~OperationQueue(); ///< cancels what waits and joins the workers
    OperationQueue(const OperationQueue &) = delete;
    OperationQueue &operator=(const OperationQueue &) = delete;

    void setMaxConcurrentOperationCount(int count);
    int maxConcurrentOperationCount() const;
    void addOperation(std::shared_ptr<QueueOperation> operation);
    /// Operations waiting or running, in the order they were added.
    QList<std::shared_ptr<QueueOperation>> operations() const;
    int operationCount() const;
    void cancelAllOperations();
    /// Blocks until the queue is empty; for tests and the CLI's shutdown.
    void waitUntilAllOperationsAreFinished();
};
