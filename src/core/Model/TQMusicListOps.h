#pragma once

#include "core/Model/TQMusicInfo.h"

#include <optional>

/// Lookups and removals on a container's entries. Main thread only.
namespace TQMusicListOps
{
/// Takes the first equal entry (same path and container) of files out for each entry
/// to remove. For a list that no view shows; a container's go through the workspace.
void removeFileFromFiles(const TQMusicList &toRemove, TQMusicList &files);
/// The row of the entry with entry's path, or -1.
int indexMusicItemInArray(const TQMusicInfoPtr &entry, const TQMusicList &list);
/// The entries whose paths list already holds.
std::optional<TQMusicList> getDuplicateFilesInSelectedTableView(const std::optional<TQMusicList> &entries,
                                                                const TQMusicList &list);
} // namespace TQMusicListOps
