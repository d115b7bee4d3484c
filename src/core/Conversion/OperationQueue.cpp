/*
 * Hands queued operations to a growing set of worker threads, with one mutex over the lists and
 * the limit. A worker takes the front of the waiting list, moves it to the running list, runs it
 * without the lock and takes it off again. Cancelling only marks an operation; a waiting one
 * leaves when a worker, a waiter or a query next sweeps the list. Workers and callers waiting for
 * an empty queue sleep on the same condition, so a notify wakes all of them.
 */
#include "core/Conversion/OperationQueue.h"

#include <QThread>

#include <algorithm>

OperationQueue::OperationQueue() : maxCount(QThread::idealThreadCount()) {}

OperationQueue::~OperationQueue()
{
    std::vector<OperationPtr> dropped;
    {
        std::lock_guard guard(mutex);
        dropped.assign(waiting.begin(), waiting.end());
        waiting.clear();
        stopping = true;
    }
    changed.notify_all();
    for (const OperationPtr &operation : dropped)
        operation->cancel();
    // Running operations are not cancelled here, so this lasts until their main() returns.
    for (const auto &worker : workers)
        worker->wait();
}

void OperationQueue::setMaxConcurrentOperationCount(int count)
{
    {
        std::lock_guard guard(mutex);
        maxCount = count > 0 ? count : QThread::idealThreadCount();
        addWorkersLocked();
    }
    changed.notify_all();
}

int OperationQueue::maxConcurrentOperationCount() const
{
    std::lock_guard guard(mutex);
    return maxCount;
}

void OperationQueue::addOperation(std::shared_ptr<QueueOperation> operation)
{
    if (!operation)
        return;
    {
        std::lock_guard guard(mutex);
        if (stopping)
            return;
        waiting.push_back(std::move(operation));
        addWorkersLocked();
    }
    changed.notify_all();
}

QList<std::shared_ptr<QueueOperation>> OperationQueue::operations() const
{
    std::vector<OperationPtr> dropped;
    QList<OperationPtr> result;
    {
        std::lock_guard guard(mutex);
        dropCancelledLocked(dropped);
        result.reserve(static_cast<qsizetype>(running.size() + waiting.size()));
        for (const OperationPtr &operation : running)
            result.append(operation);
        for (const OperationPtr &operation : waiting)
            result.append(operation);
    }
    // The sweep may have emptied the queue; without a notify, a thread in
    // waitUntilAllOperationsAreFinished() could sleep on.
    if (!dropped.empty())
        changed.notify_all();
    return result;
}

int OperationQueue::operationCount() const
{
    std::vector<OperationPtr> dropped;
    int count = 0;
    {
        std::lock_guard guard(mutex);
        dropCancelledLocked(dropped);
        count = static_cast<int>(running.size() + waiting.size());
    }
    if (!dropped.empty())
        changed.notify_all();
    return count;
}

void OperationQueue::cancelAllOperations()
{
    std::vector<OperationPtr> toCancel;
    {
        std::lock_guard guard(mutex);
        // Waiting ones first, so that none starts on a worker that a cancel frees.
        toCancel.assign(waiting.begin(), waiting.end());
        toCancel.insert(toCancel.end(), running.begin(), running.end());
    }
    // cancel() may take the operation's own locks; call it without ours.
    for (const OperationPtr &operation : toCancel)
        operation->cancel();
    operationCount(); // drops what was waiting
}

void OperationQueue::waitUntilAllOperationsAreFinished()
{
    // Declared before the lock and so destroyed after it: an operation this list owns last is
    // destroyed with the mutex free.
    std::vector<OperationPtr> dropped;
    std::unique_lock guard(mutex);
    changed.wait(guard, [&] {
        dropCancelledLocked(dropped);
        return isEmptyLocked();
    });
}

void OperationQueue::workerLoop()
{
    for (;;) {
        OperationPtr operation;
        std::vector<OperationPtr> dropped;
        {
            std::unique_lock guard(mutex);
            changed.wait(guard, [&] {
                dropCancelledLocked(dropped);
                // The limit is checked here too because lowering it ends no worker: with 8 workers
                // and a limit of 2, the other 6 wait here.
                return stopping || (!waiting.empty() && static_cast<int>(running.size()) < maxCount);
            });
            if (stopping)
                return;
            operation = std::move(waiting.front());
            waiting.pop_front();
            operation->executing = true;
            running.push_back(operation);
        }
        // Lets go of the swept operations now, outside the lock, instead of keeping them through a
        // long main().
        dropped.clear();

        operation->main();

        {
            std::lock_guard guard(mutex);
            operation->executing = false;
            running.erase(std::find(running.begin(), running.end(), operation));
        }
        changed.notify_all();
        operation.reset(); // may be the last owner; destroyed on this worker, outside the lock
    }
}

// Hands the pointers to the caller instead of releasing them, since an operation's destructor
// should not run under the mutex.
void OperationQueue::dropCancelledLocked(std::vector<OperationPtr> &dropped) const
{
    for (auto it = waiting.begin(); it != waiting.end();) {
        if ((*it)->isCancelled()) {
            dropped.push_back(std::move(*it));
            it = waiting.erase(it);
        } else {
            ++it;
        }
    }
}

void OperationQueue::addWorkersLocked()
{
    // One worker per queued operation, up to the limit: a limit of 4 with 1 running and 2 waiting
    // gives 3. Workers stay until the destructor, so idle ones are counted and used again before a
    // new one is made.
    const std::size_t wanted =
        std::min<std::size_t>(static_cast<std::size_t>(maxCount), running.size() + waiting.size());
    while (workers.size() < wanted) {
        std::unique_ptr<QThread> worker(QThread::create([this] { workerLoop(); }));
        worker->setObjectName(QStringLiteral("OperationQueue worker"));
        worker->start();
        workers.push_back(std::move(worker));
    }
}

bool OperationQueue::isEmptyLocked() const
{
    return waiting.empty() && running.empty();
}
