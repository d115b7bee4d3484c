/*
 * Drives an operation queue with operations that block until a test lets them go, so that what is
 * running and what is waiting can be checked at a chosen moment. The operations record their
 * starts, cancels and overlap on a Board that one test owns, and the test compares that record
 * with what the queue reports. Each Board is declared before its queue, so the queue is destroyed
 * first and no worker is left using a dead Board. Tests that close the gate must open it or cancel
 * before they wait for the queue to finish.
 */
#include "core/Conversion/OperationQueue.h"

#include <QAbstractEventDispatcher>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace
{

/// What the operations of one test share: a gate they wait at and a record.
struct Board {
    // Guards the fields below while operations run. Tests read some of them without it, but only
    // after waiting for the queue to finish.
    std::mutex mutex;
    std::condition_variable cv;
    bool open = false;
    int running = 0;
    int maxRunning = 0;
    QList<int> started;
    QList<int> cancelled;
    bool allOnWorkersWithDispatcher = true;

    // The flag changes under the mutex, so an operation cannot check it, miss the change and then
    // sleep through the notify. The gate stays open, so operations started later pass straight
    // through.
    void release()
    {
        {
            std::lock_guard guard(mutex);
            open = true;
        }
        cv.notify_all();
    }
    int runningNow()
    {
        std::lock_guard guard(mutex);
        return running;
    }
    QList<int> startedNow()
    {
        std::lock_guard guard(mutex);
        return started;
    }
};

class GateOperation : public QueueOperation
{
public:
    GateOperation(Board &board, int index, int holdMs = 0) : board(board), index(index), holdMs(holdMs) {}
    void main() override
    {
        // Waiting on the condition variable lets go of this lock, which is how several operations
        // can be inside main() at once and push maxRunning above 1.
        std::unique_lock guard(board.mutex);
        board.started.append(index);
        board.running += 1;
        board.maxRunning = std::max(board.maxRunning, board.running);
        // One operation on the main thread, or on a thread without an event dispatcher, clears the
        // flag for the whole test.
        if (QThread::currentThread() == qApp->thread() || !QThread::currentThread()->eventDispatcher())
            board.allOnWorkersWithDispatcher = false;
        // A timed hold has no predicate: it ignores the gate, and a notify from release() or
        // cancel() ends it early.
        if (holdMs > 0)
            board.cv.wait_for(guard, std::chrono::milliseconds(holdMs));
        else
            board.cv.wait(guard, [&] { return board.open || isCancelled(); });
        board.running -= 1;
    }
    void cancel() override
    {
        // Marked before the notify, because the waiting predicate reads isCancelled(). Taking the
        // mutex in between means a waiter either sees the mark or is already asleep and gets the
        // notify.
        markCancelled();
        {
            std::lock_guard guard(board.mutex);
            board.cancelled.append(index);
        }
        board.cv.notify_all();
    }

private:
    Board &board;
    int index;
    int holdMs;
};

// Indexes follow the order of adding, from 0. The returned pointers keep the operations alive, so
// their state can be read after the queue has dropped them.
QList<std::shared_ptr<QueueOperation>> addGates(OperationQueue &queue, Board &board, int count,
                                                int holdMs = 0)
{
    QList<std::shared_ptr<QueueOperation>> added;
    for (int i = 0; i < count; ++i) {
        auto operation = std::make_shared<GateOperation>(board, i, holdMs);
        added.append(operation);
        queue.addOperation(operation);
    }
    return added;
}

} // namespace

class TestOperationQueue : public QObject
{
    Q_OBJECT
private slots:
    void widthBoundsConcurrency();
    void startsInOrderAdded();
    void operationsListsWaitingAndRunning();
    void cancelledWaitingOperationIsDropped();
    void raisingWidthStartsMore();
    void cancelAllReachesRunningAndDropsWaiting();
    void destructionDropsWaitingAndJoins();
};

void TestOperationQueue::widthBoundsConcurrency()
{
    Board board;
    OperationQueue queue;
    queue.setMaxConcurrentOperationCount(2);
    // With five operations of 150 ms and width 2 the record must peak at exactly 2: a peak of 1
    // would mean no concurrency, 3 a broken limit.
    addGates(queue, board, 5, 150);
    queue.waitUntilAllOperationsAreFinished();
    QCOMPARE(board.startedNow().size(), 5);
    QCOMPARE(board.maxRunning, 2);
    QCOMPARE(queue.operationCount(), 0);
    QVERIFY(board.allOnWorkersWithDispatcher);
}

void TestOperationQueue::startsInOrderAdded()
{
    Board board;
    // Opened before anything is queued, so no operation blocks; width 1 then makes the order of
    // starts the order of the queue.
    board.open = true;
    OperationQueue queue;
    queue.setMaxConcurrentOperationCount(1);
    addGates(queue, board, 6);
    queue.waitUntilAllOperationsAreFinished();
    QCOMPARE(board.startedNow(), (QList<int>{0, 1, 2, 3, 4, 5}));
}

void TestOperationQueue::operationsListsWaitingAndRunning()
{
    Board board;
    OperationQueue queue;
    queue.setMaxConcurrentOperationCount(1);
    const auto added = addGates(queue, board, 3);
    // Until the first operation is inside main(), isExecuting() below could still be false for it.
    QTRY_COMPARE(board.runningNow(), 1);
    QCOMPARE(queue.operations(), added);
    QCOMPARE(queue.operationCount(), 3);
    QVERIFY(added.at(0)->isExecuting());
    QVERIFY(!added.at(1)->isExecuting());
    board.release();
    queue.waitUntilAllOperationsAreFinished();
    QVERIFY(queue.operations().isEmpty());
    QVERIFY(!added.at(0)->isExecuting());
}

void TestOperationQueue::cancelledWaitingOperationIsDropped()
{
    Board board;
    OperationQueue queue;
    queue.setMaxConcurrentOperationCount(1);
    const auto added = addGates(queue, board, 3);
    QTRY_COMPARE(board.runningNow(), 1);
    added.at(1)->cancel();
    // Leaves the queue at once, without waiting for a free worker.
    QCOMPARE(queue.operations(), (QList<std::shared_ptr<QueueOperation>>{added.at(0), added.at(2)}));
    board.release();
    queue.waitUntilAllOperationsAreFinished();
    QCOMPARE(board.startedNow(), (QList<int>{0, 2}));
}

void TestOperationQueue::raisingWidthStartsMore()
{
    Board board;
    OperationQueue queue;
    queue.setMaxConcurrentOperationCount(1);
    addGates(queue, board, 3);
    QTRY_COMPARE(board.runningNow(), 1);
    // Gives a wrongly started second operation time to show up before the count is checked again.
    QTest::qWait(100);
    QCOMPARE(board.runningNow(), 1);
    // The gate is still closed and nothing has finished, so the count can reach 3 only if the
    // change of width itself starts the waiting operations.
    queue.setMaxConcurrentOperationCount(3);
    QTRY_COMPARE(board.runningNow(), 3);
    board.release();
    queue.waitUntilAllOperationsAreFinished();
    QCOMPARE(queue.maxConcurrentOperationCount(), 3);
}

void TestOperationQueue::cancelAllReachesRunningAndDropsWaiting()
{
    Board board;
    OperationQueue queue;
    queue.setMaxConcurrentOperationCount(2);
    addGates(queue, board, 5);
    QTRY_COMPARE(board.runningNow(), 2);
    // The gate is never opened here. The two running operations return only because cancel() makes
    // their predicate true; otherwise the wait below would hang.
    queue.cancelAllOperations();
    queue.waitUntilAllOperationsAreFinished();
    QCOMPARE(board.startedNow(), (QList<int>{0, 1}));
    QList<int> cancelled = board.cancelled;
    // The order in which cancel() reached the operations does not matter, but a missed or repeated
    // one still fails the comparison.
    std::sort(cancelled.begin(), cancelled.end());
    QCOMPARE(cancelled, (QList<int>{0, 1, 2, 3, 4}));
    QCOMPARE(queue.operationCount(), 0);
}

void TestOperationQueue::destructionDropsWaitingAndJoins()
{
    Board board;
    // Outlives the queue's scope, so the cancelled flags can be read after the queue is destroyed.
    QList<std::shared_ptr<QueueOperation>> added;
    {
        OperationQueue queue;
        queue.setMaxConcurrentOperationCount(1);
        added = addGates(queue, board, 3, 200);
        QTRY_COMPARE(board.runningNow(), 1);
    }
    // The running one was allowed to end; the waiting ones never ran.
    QCOMPARE(board.startedNow(), (QList<int>{0}));
    // Zero directly after the scope shows that the destructor waited for the running operation.
    QCOMPARE(board.runningNow(), 0);
    QVERIFY(added.at(1)->isCancelled());
    QVERIFY(added.at(2)->isCancelled());
}

QTEST_GUILESS_MAIN(TestOperationQueue)
#include "tst_operationqueue.moc"
