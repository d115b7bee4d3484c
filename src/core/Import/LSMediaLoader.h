#pragma once

#include "core/Model/TQMusicInfo.h"

#include <atomic>
#include <thread>

class LSMediaLoaderDelegate;

/// Probes one batch of new entries on a thread of its own.
class LSMediaLoader
{
public:
    LSMediaLoader() = default;
    ~LSMediaLoader(); ///< cancels and waits for the batch thread
    LSMediaLoader(const LSMediaLoader &) = delete;
    LSMediaLoader &operator=(const LSMediaLoader &) = delete;

    LSMediaLoaderDelegate *delegate() const { return m_delegate.load(); }
    /// Not owned; set before loading.
    void setDelegate(LSMediaLoaderDelegate *delegate) { m_delegate = delegate; }
    void loadMediasWithMediaArray(const TQMusicList &entries);
    void cancel() { bCanceled = true; }
    bool isCanceled() const { return bCanceled; }
    /// Blocks until the batch thread has ended; for tests and the CLI.
    void waitUntilDone();

private:
    void loadMediasThread();

    std::atomic<LSMediaLoaderDelegate *> m_delegate{nullptr};
    std::atomic<bool> bCanceled{false};
    TQMusicList aryMediasToLoad;
    std::thread thread;
};
