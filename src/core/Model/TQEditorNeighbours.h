#pragma once

#include "Model/TQMusicInfo.h"

/// The metadata editor's previous (function 0) and next (function 1) entries in a
/// list, found by the shown entry's source path.
namespace TQEditorNeighbours
{

/// Whether that neighbour exists; any function other than 0 counts as next.
bool canPerformFunction(const TQMusicList &list, const TQMusicInfoPtr &shown, int function);

/// The neighbour's row in list, or -1 (also for a function other than 0 and 1).
int neighbourRow(const TQMusicList &list, const TQMusicInfoPtr &shown, int function);

/// The neighbour itself, or nullptr.
TQMusicInfoPtr askMusicInfo(const TQMusicList &list, const TQMusicInfoPtr &shown, int function);

} // namespace TQEditorNeighbours
