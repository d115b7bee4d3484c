#pragma once

#include <atomic>

/// A unit of work for OperationQueue. main() runs on a worker thread.
class QueueOperation
{
public:
    virtual ~QueueOperation() = default;
    virtual void main() = 0;
    /// Marks the operation cancelled; one still waiting is dropped without running.
    virtual void cancel() { markCancelled(); }
    bool isCancelled() const { return cancelled; }
    bool isExecuting() const { return executing; }

protected:
    void markCancelled() { cancelled = true; }

private:
    friend class OperationQueue;
    std::atomic<bool> cancelled{false};
    std::atomic<bool> executing{false};
};
