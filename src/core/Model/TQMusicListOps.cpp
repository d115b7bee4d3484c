/*
 * Searches and trims plain entry lists by linear scans, without any signals. Lookup and the
 * duplicate search go by source alone, whatever the format, while removal also requires the same
 * format name.
 */
#include "core/Model/TQMusicListOps.h"

namespace TQMusicListOps
{

void removeFileFromFiles(const TQMusicList &toRemove, TQMusicList &files)
{
    if (toRemove.isEmpty() || files.isEmpty())
        return;
    for (const TQMusicInfoPtr &entry : toRemove) {
        for (qsizetype i = 0; i < files.size(); ++i) {
            if (files.at(i)->isEqualToMusic(*entry)) {
                files.removeAt(i);
                // One request removes one entry: with X held twice, a single X in toRemove leaves
                // the second.
                break;
            }
        }
    }
}

int indexMusicItemInArray(const TQMusicInfoPtr &entry, const TQMusicList &list)
{
    if (!entry)
        return -1;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i)->isSameSource(*entry))
            return int(i);
    }
    return -1;
}

std::optional<TQMusicList> getDuplicateFilesInSelectedTableView(const std::optional<TQMusicList> &entries,
                                                                const TQMusicList &list)
{
    if (!entries)
        return std::nullopt;
    TQMusicList duplicates;
    for (const TQMusicInfoPtr &entry : *entries) {
        if (indexMusicItemInArray(entry, list) >= 0)
            duplicates.append(entry);
    }
    // An empty list means no duplicates were found; std::nullopt is returned just for missing
    // input.
    return duplicates;
}

} // namespace TQMusicListOps
