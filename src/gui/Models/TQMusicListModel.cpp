/*
 * Presents one format's entries as list rows, working from its own copy of the workspace's list.
 * Views see that copy, so the workspace can change first and the model catch up later.
 * setFormatName and replaceAll swap the copy in a full reset, while reload turns it into the new
 * list by removing, moving and inserting blocks, which lets views keep selection and scroll
 * position. Changes inside an entry don't alter the list and are reported through rowsChanged.
 */
#include "Models/TQMusicListModel.h"

#include "Engine/Tags/VLMAudioFile.h"
#include "Model/LSMedia.h"
#include "Model/TQWorkspace.h"
#include "Shared/GlobalFun.h"
#include "Views/TQStateButton.h"

#include <QSet>

namespace
{
/// More block moves than this: the rows are reset instead.
constexpr int kMaxMoves = 64;
} // namespace

TQMusicListModel::TQMusicListModel(TQWorkspace &workspace, QObject *parent)
    : QAbstractListModel(parent), workspace(workspace)
{
}

void TQMusicListModel::setFormatName(const QString &formatName)
{
    beginResetModel();
    // Has to come before entries(), which looks the list up by this name.
    format = formatName;
    const TQMusicList *list = entries();
    shown = list ? *list : TQMusicList();
    endResetModel();
}

void TQMusicListModel::replaceAll()
{
    beginResetModel();
    const TQMusicList *list = entries();
    shown = list ? *list : TQMusicList();
    endResetModel();
}

void TQMusicListModel::reload()
{
    const TQMusicList *list = entries();
    // A copy, so the steps below work towards one fixed list even if a slot changes the
    // workspace's list meanwhile.
    const TQMusicList target = list ? *list : TQMusicList();
    // This compares the entry pointers, so an entry with changed contents still counts as equal.
    if (target == shown)
        return;
    QSet<const TQMusicInfo *> wanted;
    for (const TQMusicInfoPtr &entry : target)
        wanted.insert(entry.get());
    if (wanted.size() != target.size()) {
        replaceAll(); // one entry twice: rows cannot be told apart
        return;
    }
    // Rows that left, as contiguous blocks from the end.
    for (int last = int(shown.size()) - 1; last >= 0;) {
        if (wanted.contains(shown.at(last).get())) {
            --last;
            continue;
        }
        int first = last;
        // Grows the block towards the front. With rows A B C D and only A and D wanted, one
        // removal covers rows 1 to 2. Working from the end keeps the lower row numbers valid.
        while (first > 0 && !wanted.contains(shown.at(first - 1).get()))
            --first;
        beginRemoveRows({}, first, last);
        shown.remove(first, last - first + 1);
        endRemoveRows();
        last = first - 1;
    }
    // The rows that stay, in their new order, moved into place block by block.
    QSet<const TQMusicInfo *> kept;
    // Filled after the removals, so it holds the entries that were shown before and stay; the
    // insert step uses it to tell new ones apart.
    for (const TQMusicInfoPtr &entry : std::as_const(shown))
        kept.insert(entry.get());
    TQMusicList order;
    for (const TQMusicInfoPtr &entry : target) {
        if (kept.contains(entry.get()))
            order.append(entry);
    }
    int moves = 0;
    for (int i = 0; i < order.size(); ++i) {
        if (shown.at(i) == order.at(i))
            continue;
        if (++moves > kMaxMoves) {
            replaceAll();
            return;
        }
        int from = i + 1;
        // This search ends: the rows before i already match order, and the entry wanted at i is
        // among the shown ones, so it lies further down.
        while (shown.at(from) != order.at(i))
            ++from;
        int length = 1;
        // Takes along following rows that are in the right order already. From A B C D to C D A B,
        // i is 0, from is 2 and length becomes 2, so a single move is enough.
        while (i + length < order.size() && from + length < shown.size() &&
               shown.at(from + length) == order.at(i + length))
            ++length;
        // The destination is counted in rows as they are before the move. Since i is below from,
        // it is also where the block ends up.
        beginMoveRows({}, from, from + length - 1, {}, i);
        const TQMusicList block = shown.mid(from, length);
        shown.remove(from, length);
        for (int k = 0; k < length; ++k)
            shown.insert(i + k, block.at(k));
        endMoveRows();
        // The loop adds the last 1, so the next check starts behind the moved block.
        i += length - 1;
    }
    // New rows, as contiguous blocks.
    for (int i = 0; i < target.size();) {
        if (i < shown.size() && shown.at(i) == target.at(i)) {
            ++i;
            continue;
        }
        int length = 1;
        // The block ends at the first entry that was shown before. From A C to A B D C, B and D go
        // in together as rows 1 to 2.
        while (i + length < target.size() && !kept.contains(target.at(i + length).get()))
            ++length;
        beginInsertRows({}, i, i + length - 1);
        for (int k = 0; k < length; ++k)
            shown.insert(i + k, target.at(i + k));
        endInsertRows();
        i += length;
    }
}

void TQMusicListModel::rowsChanged(int first, int last)
{
    const int count = rowCount();
    // Callers may pass too wide a range: -2 to 99 on five rows becomes 0 to 4. An empty list gives
    // a last row of -1 and no signal.
    first = qMax(first, 0);
    last = qMin(last, count - 1);
    if (first <= last)
        emit dataChanged(index(first), index(last));
}

const TQMusicList *TQMusicListModel::entries() const
{
    return workspace.getDataForFormat(format);
}

TQMusicInfoPtr TQMusicListModel::entryAt(int row) const
{
    return row >= 0 && row < shown.size() ? shown.at(row) : nullptr;
}

QString TQMusicListModel::nameForPath(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole text.
    QString name = path.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot in first place is part of the name, so ".hidden" stays whole, while "a.b.flac" becomes
    // "a.b".
    if (dot > 0)
        name.truncate(dot);
    return name;
}

int TQMusicListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(shown.size());
}

QVariant TQMusicListModel::data(const QModelIndex &index, int role) const
{
    // An invalid index has row -1, for which entryAt returns null.
    const TQMusicInfoPtr entry = entryAt(index.row());
    if (!entry)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
    case Qt::AccessibleDescriptionRole:
        // Tracks of a cue sheet show their track name instead of the file name.
        return entry->mediaInfo && entry->mediaInfo->isCueTrack() ? entry->mediaInfo->strTrackName()
                                                                  : nameForPath(entry->strFilePath);
    case Qt::ToolTipRole: {
        const QString tip = TQStateButton::lookForProgress(entry->dConvertProgress).toolTip;
        const bool copied = entry->mediaInfo && entry->mediaInfo->bAudioCopied();
        const QString reason = entry->mediaInfo ? entry->mediaInfo->strFailReason() : QString();
        // A failure with a known reason ends here, without the kept line added below.
        if (entry->dConvertProgress == TQDisplayValue::Failed && !reason.isEmpty())
            return QString(tip + QStringLiteral(": ") + reason);
        // This local text hides the row list of the same name.
        const QString shown = copied && entry->dConvertProgress == TQDisplayValue::Finished
                                  ? tip + QStringLiteral(" (copied)")
                                  : tip;
        return entry->strKeptReason.isEmpty() ? shown
                                              : shown + QStringLiteral("\nkept: ") + entry->strKeptReason;
    }
    case ArtistRole:
        return entry->metHandler ? entry->metHandler->artist() : QString();
    case DurationTextRole:
        return entry->mediaInfo ? GlobalFun::getTimeStringBySecond(entry->mediaInfo->duration()) : QString();
    case CodecRole:
        return entry->mediaInfo ? entry->mediaInfo->strAudioCodecName() : QString();
    case ProgressRole:
        // The progress is atomic; load() takes the plain value that QVariant can hold.
        return entry->dConvertProgress.load();
    default:
        return {};
    }
}

Qt::ItemFlags TQMusicListModel::flags(const QModelIndex &index) const
{
    // Drops are accepted by the list itself, between rows or on empty space, but not onto a row.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}
