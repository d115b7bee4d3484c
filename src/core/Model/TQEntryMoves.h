#pragma once

#include "core/Model/TQMusicInfo.h"

#include <functional>

class TQWorkspace;

/// Rows moved by dragging: reordering within a container and moving entries
/// to another container. Main thread only.
namespace TQEntryMoves
{

/// Inserts the decoded entries as one block at insertAt (0..size, counted before the
/// drop) of the container and takes out the entries they replace (same source, held
/// before the drop), so the copies stay.
void reorderEntries(TQWorkspace &workspace, const QString &formatName, const TQMusicList &decoded,
                    int insertAt);

/// Copies of the entries for the container toFormat: its name, pending, and
/// without the paths it already holds; inserted at row, or at the end for -1.
/// Returns the copies inserted. renamePlaying is told each copy, so that a
/// playing entry can follow its move.
TQMusicList
dragMusicInfosToFileContainer(TQWorkspace &workspace, const TQMusicList &entries, const QString &toFormat,
                              int row, const std::function<void(const TQMusicInfoPtr &)> &renamePlaying = {});

/// The other side of a move: the source container loses the dragged entries.
/// Returns whether anything was done.
bool removeDragOutFiles(TQWorkspace &workspace, const TQMusicList &entries, const QString &fromFormat);

} // namespace TQEntryMoves
