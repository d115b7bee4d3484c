#pragma once

#include "Model/TQMusicInfo.h"

#include <optional>

class ITQWorkspaceView;

/// Lookups and removals on a container's entries. Main thread only.
namespace TQMusicListOps
{
/// Takes the first equal entry (same path and container) of files out for each entry
/// to remove; view hears of each removal and then refreshes the tab counts.
void removeFileFromFiles(const TQMusicList &toRemove, TQMusicList &files, ITQWorkspaceView *view);
/// The row of the entry with entry's path, or -1.
int indexMusicItemInArray(const TQMusicInfoPtr &entry, const TQMusicList &list);
/// The entries whose paths list already holds.
std::optional<TQMusicList> getDuplicateFilesInSelectedTableView(const std::optional<TQMusicList> &entries,
                                                                const TQMusicList &list);
} // namespace TQMusicListOps
