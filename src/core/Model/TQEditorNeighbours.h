#pragma once

#include "core/Model/TQMusicInfo.h"

/// Which entry beside the shown one the metadata editor asks for.
enum class TQNeighbour {
    Previous,
    Next,
};

/// The metadata editor's previous and next entries in a list, found by the shown
/// entry's source path.
namespace TQEditorNeighbours
{

/// Whether that neighbour exists.
bool canPerformFunction(const TQMusicList &list, const TQMusicInfoPtr &shown, TQNeighbour function);

/// The neighbour's row in list, or -1.
int neighbourRow(const TQMusicList &list, const TQMusicInfoPtr &shown, TQNeighbour function);

/// The neighbour itself, or nullptr.
TQMusicInfoPtr askMusicInfo(const TQMusicList &list, const TQMusicInfoPtr &shown, TQNeighbour function);

} // namespace TQEditorNeighbours
