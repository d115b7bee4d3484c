/*
 * Finds the entry before or after the shown one by a row lookup that the other two functions build
 * on. The shown entry is matched by source, not by pointer, so a copy of it works as well.
 */
#include "core/Model/TQEditorNeighbours.h"

#include "core/Model/TQMusicListOps.h"

namespace TQEditorNeighbours
{

bool canPerformFunction(const TQMusicList &list, const TQMusicInfoPtr &shown, TQNeighbour function)
{
    return neighbourRow(list, shown, function) >= 0;
}

int neighbourRow(const TQMusicList &list, const TQMusicInfoPtr &shown, TQNeighbour function)
{
    const int index = TQMusicListOps::indexMusicItemInArray(shown, list);
    if (index < 0)
        return -1;
    // Previous from row 0 gives -1, which already means no neighbour, so just the upper end needs
    // a check.
    const int row = function == TQNeighbour::Previous ? index - 1 : index + 1;
    return row < list.size() ? row : -1;
}

TQMusicInfoPtr askMusicInfo(const TQMusicList &list, const TQMusicInfoPtr &shown, TQNeighbour function)
{
    const int row = neighbourRow(list, shown, function);
    return row < 0 ? nullptr : list.at(row);
}

} // namespace TQEditorNeighbours
