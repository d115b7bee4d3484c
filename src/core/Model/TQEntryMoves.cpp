/*
 * Carries out the list changes behind a drag of rows. A move to another container takes two calls:
 * dragMusicInfosToFileContainer puts copies into the destination, and removeDragOutFiles takes the
 * originals out of the source. Reordering within one container is a single call that removes the
 * old entries and inserts the decoded ones. Changes go through the workspace, so its signals tell
 * the views about them.
 */
#include "core/Model/TQEntryMoves.h"

#include "core/Model/TQMusicListOps.h"
#include "core/Model/TQWorkspace.h"

#include <QSet>

#include <algorithm>

namespace TQEntryMoves
{

void reorderEntries(TQWorkspace &workspace, const QString &formatName, const TQMusicList &decoded,
                    int insertAt)
{
    const TQMusicList *list = workspace.getDataForFormat(formatName);
    if (!list)
        return;
    // The replaced entries are remembered by pointer before anything is inserted, so the decoded
    // copies, which have the same sources, can't be mistaken for them.
    QSet<const TQMusicInfo *> replaced;
    for (auto it = decoded.crbegin(); it != decoded.crend(); ++it) {
        for (const TQMusicInfoPtr &entry : *list) {
            if (entry->isSameSource(**it)) {
                replaced.insert(entry.get());
                break;
            }
        }
    }
    insertAt = qBound(0, insertAt, int(list->size()));
    // Removing replaced entries above the drop point shifts it up by their number. With A B C D
    // and B dropped at 4, before is 1, the list shrinks to A C D, and B goes in at 3, giving A C D
    // B.
    int before = 0;
    for (int i = 0; i < insertAt; ++i)
        before += replaced.contains(list->at(i).get()) ? 1 : 0;
    workspace.removeEntriesIf(
        formatName, [&replaced](const TQMusicInfoPtr &entry) { return replaced.contains(entry.get()); });
    workspace.insertEntries(formatName, insertAt - before, decoded);
}

TQMusicList dragMusicInfosToFileContainer(TQWorkspace &workspace, const TQMusicList &entries,
                                          const QString &toFormat, int row,
                                          const std::function<void(const TQMusicInfoPtr &)> &renamePlaying)
{
    const TQMusicList *destination = workspace.getDataForFormat(toFormat);
    if (entries.isEmpty() || !destination)
        return {};
    TQMusicList copies;
    for (const TQMusicInfoPtr &entry : entries) {
        TQMusicInfoPtr copy = entry->copy();
        copy->strMusicType = toFormat;
        if (renamePlaying)
            renamePlaying(copy);
        copy->eumCvtState = TQConvertState::NotStarted;
        copy->dConvertProgress = 0;
        copies.append(copy);
    }
    // The copies already have the destination's format name, so the equality test in
    // removeFileFromFiles, which compares that name too, finds them. If nothing is left,
    // insertEntries does nothing and an empty list is returned.
    if (const auto duplicates = TQMusicListOps::getDuplicateFilesInSelectedTableView(copies, *destination))
        TQMusicListOps::removeFileFromFiles(*duplicates, copies);
    const int at = row < 0 || row > destination->size() ? int(destination->size()) : row;
    workspace.insertEntries(toFormat, at, copies);
    return copies;
}

bool removeDragOutFiles(TQWorkspace &workspace, const TQMusicList &entries, const QString &fromFormat)
{
    const TQMusicList *source = workspace.getDataForFormat(fromFormat);
    if (entries.isEmpty() || !source || source->isEmpty())
        return false;
    workspace.removeEntries(fromFormat, entries);
    // An entry renamed to its new container while it plays (the player follows it)
    // no longer matches; it leaves the source too, and keeps playing.
    workspace.removeEntriesIf(fromFormat, [&](const TQMusicInfoPtr &entry) {
        return entry->strMusicType != fromFormat &&
               std::any_of(entries.begin(), entries.end(),
                           [&entry](const TQMusicInfoPtr &moved) { return moved->isSameSource(*entry); });
    });
    return true;
}

} // namespace TQEntryMoves
