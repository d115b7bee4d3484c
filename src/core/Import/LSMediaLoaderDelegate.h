#pragma once

#include "core/Model/TQMusicInfo.h"

#include <QSet>
#include <optional>

class LSMediaLoader;

/// Reports of a loader batch, made on the loader's thread (an empty batch
/// completes at once on the caller's thread).
class LSMediaLoaderDelegate
{
public:
    virtual ~LSMediaLoaderDelegate() = default;
    virtual void mediaLoaderStartLoadMusic(LSMediaLoader *loader, const TQMusicInfoPtr &entry) = 0;
    virtual void mediaLoaderDidReceiveProgress(LSMediaLoader *loader, double progress) = 0;
    /// Both are nullopt when the batch was cancelled or empty.
    virtual void mediaLoaderDidCompleteLoadMediasFailedIndex(const std::optional<TQMusicList> &batch,
                                                             const std::optional<QSet<int>> &failedIndex) = 0;
};
