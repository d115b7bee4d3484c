// The run's last step for each source when sources go to the trash.
#include "core/Conversion/TQConversionScheduler.h"

#include "core/Conversion/TQSourceTrash.h"
#include "core/Import/TQCueSheet.h"
#include "core/Model/LSMedia.h"
#include "core/Model/TQWorkspace.h"

#include <QFileInfo>

#include <algorithm>

namespace
{

// Follows the parent links until a path is its own parent. A path not yet in the table counts as
// its own root and is registered by the insert below, which also links it straight to the root to
// shorten later walks.
QString groupRoot(QHash<QString, QString> &parent, const QString &path)
{
    QString root = path;
    while (parent.value(root, root) != root)
        root = parent.value(root);
    parent.insert(path, root);
    return root;
}

} // namespace

// Puts entries that share a file or a cue sheet, directly or through others, into one group. If
// a.flac and b.flac both name disc.cue, the first links disc.cue to a.flac, the second links
// a.flac to b.flac, and all three end under b.flac.
void TQConversionScheduler::groupSourcesForTrash()
{
    // Cleared before the option is tested, so that a run without trashing keeps no groups from an
    // earlier one.
    trashGroupOf.clear();
    trashGroups.clear();
    if (!runOptions.trashSources)
        return;
    QList<TQMusicInfoPtr> entries;
    QStringList names = workspace.formatNames();
    names.sort();
    for (const QString &name : std::as_const(names))
        entries += *workspace.getDataForFormat(name);
    QHash<QString, QString> parent;
    for (const TQMusicInfoPtr &entry : std::as_const(entries)) {
        const QString file = groupRoot(parent, entry->strFilePath);
        const QString sheet = entry->mediaInfo ? entry->mediaInfo->strCueSheet() : QString();
        if (!sheet.isEmpty() && groupRoot(parent, sheet) != file)
            parent.insert(groupRoot(parent, sheet), file);
    }
    // A second pass, because a root found during the first can still be linked under another by a
    // later entry.
    for (const TQMusicInfoPtr &entry : std::as_const(entries)) {
        const QString root = groupRoot(parent, entry->strFilePath);
        trashGroupOf.insert(entry->strFilePath, root);
        trashGroups[root].append(entry);
    }
}

// Returns why the sheet must stay, or an empty string when each of its tracks is in the group. It
// reads mediaInfo unchecked: trashSourceIfDone has already turned back groups with a null one.
QString TQConversionScheduler::missingTrack(const QString &sheet, const TQMusicList &group)
{
    QString error;
    const std::optional<TQCueSheet> cue = TQCueSheet::load(sheet, &error);
    if (!cue)
        return QStringLiteral("its sheet can no longer be read: ") + error;
    for (const TQCueSheet::Track &track : cue->aryTracks) {
        const bool converted = std::any_of(group.cbegin(), group.cend(), [&](const TQMusicInfoPtr &entry) {
            return entry->mediaInfo->strCueSheet() == sheet && entry->mediaInfo->iCueTrack() == track.iNumber;
        });
        if (!converted)
            return QStringLiteral("track %1 of its sheet was not converted").arg(track.iNumber);
    }
    return {};
}

// Moves a group's files once its last entry is reported, so entry itself must be in
// reportedEntries before the call. runOptions.trashSources is not tested here: a path without a
// group is treated as a group of its own.
void TQConversionScheduler::trashSourceIfDone(const TQMusicInfoPtr &entry)
{
    const TQMusicList group = trashGroups.value(trashGroupOf.value(entry->strFilePath), {entry});
    for (const TQMusicInfoPtr &other : group) {
        // Another entry still converts: the last of them decides.
        if (!reportedEntries.contains(other.get()))
            return;
    }
    QStringList files;
    QStringList sheets;
    for (const TQMusicInfoPtr &other : group) {
        // One entry that failed, was kept or was already trashed keeps the whole group where it
        // is.
        if (!other->mediaInfo || other->mediaInfo->eumCvtState() != TQConvertState::Converted ||
            !other->strKeptReason.isEmpty() || other->bSourceTrashed)
            return;
        // Tracks of one image share its path, which must be moved only once.
        if (!files.contains(other->strFilePath))
            files.append(other->strFilePath);
        const QString sheet = other->mediaInfo->strCueSheet();
        if (!sheet.isEmpty() && !sheets.contains(sheet))
            sheets.append(sheet);
    }
    for (const QString &sheet : std::as_const(sheets)) {
        entry->strKeptReason = missingTrack(sheet, group);
        if (!entry->strKeptReason.isEmpty())
            return;
    }
    // The images before their sheet: a sheet never waits in the trash for an image that stayed.
    for (const QString &path : std::as_const(files) + sheets) {
        // The first refusal ends the loop; paths moved before it stay in the trash.
        const QString refusal = TQSourceTrash::moveToTrash(path);
        if (!refusal.isEmpty()) {
            entry->strKeptReason = files.size() + sheets.size() > 1
                                       ? QFileInfo(path).fileName() + QStringLiteral(" stays: ") + refusal
                                       : refusal;
            return;
        }
        // Set on the reporting entry alone, from the first successful move on, even if a later
        // path is refused.
        entry->bSourceTrashed = true;
    }
}
