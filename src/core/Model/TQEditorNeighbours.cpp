#include "Model/TQEditorNeighbours.h"

#include "Model/TQMusicListOps.h"

namespace TQEditorNeighbours
{

bool canPerformFunction(const TQMusicList &list, const TQMusicInfoPtr &shown, int function)
{
    const int index = TQMusicListOps::indexMusicItemInArray(shown, list);
    if (function == 0)
        return index > 0;
    return index >= 0 && index < list.size() - 1;
}

int neighbourRow(const TQMusicList &list, const TQMusicInfoPtr &shown, int function)
{
    const int index = TQMusicListOps::indexMusicItemInArray(shown, list);
    if (function == 0 && index >= 1)
        return index - 1;
    if (function == 1 && index >= 0 && index < list.size() - 1)
        return index + 1;
    return -1;
}

TQMusicInfoPtr askMusicInfo(const TQMusicList &list, const TQMusicInfoPtr &shown, int function)
{
    const int row = neighbourRow(list, shown, function);
    return row < 0 ? nullptr : list.at(row);
}

} // namespace TQEditorNeighbours
