#include "Model/TQEntryMoves.h"

#include "Model/ITQWorkspaceView.h"
#include "Model/TQMusicListOps.h"
#include "Model/TQWorkspace.h"

#include <QSet>

#include <algorithm>

namespace TQEntryMoves
{

void reorderEntries(TQMusicList &list, const TQMusicList &decoded, int insertAt)
{
    QSet<const TQMusicInfo *> replaced;
    for (auto it = decoded.crbegin(); it != decoded.crend(); ++it) {
        for (const TQMusicInfoPtr &entry : std::as_const(list)) {
            if (entry->isSameSource(**it)) {
                replaced.insert(entry.get());
                break;
            }
        }
    }
    insertAt = qBound(0, insertAt, int(list.size()));
    TQMusicList result;
    result.reserve(list.size() + decoded.size());
    for (int i = 0; i <= list.size(); ++i) {
        if (i == insertAt)
            result.append(decoded);
        if (i < list.size() && !replaced.contains(list.at(i).get()))
            result.append(list.at(i));
    }
    list = result;
}

TQMusicList dragMusicInfosToFileContainer(TQWorkspace &workspace, const TQMusicList &entries,
                                          const QString &toFormat, int row,
                                          const std::function<void(const TQMusicInfoPtr &)> &renamePlaying)
{
    TQMusicList *destination = workspace.getDataForFormat(toFormat);
    if (entries.isEmpty() || !destination)
        return {};
    TQMusicList copies;
    for (const TQMusicInfoPtr &entry : entries) {
        TQMusicInfoPtr copy = entry->copy();
        copy->strMusicType = toFormat;
        if (renamePlaying)
            renamePlaying(copy);
        copy->dConvertProgress = TQDisplayValue::Pending;
        copies.append(copy);
    }
    if (const auto duplicates = TQMusicListOps::getDuplicateFilesInSelectedTableView(copies, *destination))
        TQMusicListOps::removeFileFromFiles(*duplicates, copies, nullptr);
    const int at = row < 0 || row > destination->size() ? int(destination->size()) : row;
    for (int i = 0; i < copies.size(); ++i)
        destination->insert(at + i, copies.at(i));
    return copies;
}

bool removeDragOutFiles(TQWorkspace &workspace, ITQWorkspaceView *view, const TQMusicList &entries,
                        const QString &fromFormat)
{
    TQMusicList *source = workspace.getDataForFormat(fromFormat);
    if (entries.isEmpty() || !source || source->isEmpty())
        return false;
    TQMusicListOps::removeFileFromFiles(entries, *source, view);
    // An entry renamed to its new container while it plays (the player follows it)
    // no longer matches; it leaves the source too, and keeps playing.
    const qsizetype renamed = source->removeIf([&](const TQMusicInfoPtr &entry) {
        return entry->strMusicType != fromFormat &&
               std::any_of(entries.begin(), entries.end(),
                           [&entry](const TQMusicInfoPtr &moved) { return moved->isSameSource(*entry); });
    });
    if (renamed > 0 && view)
        view->refreshTabCount(); // the counts were refreshed before this entry left
    return true;
}

} // namespace TQEntryMoves
