/*
 * Presents the entries of one format as list rows, read from a private copy of the workspace's
 * list. setFormatName() reloads that copy in a model reset; afterwards the workspace's signals
 * drive the private handlers, which skip other formats and edit the copy between Qt's begin and
 * end calls. Row counts and data come from the copy, so views see each change exactly when it is
 * announced to them, whatever the live list already holds.
 */
#include "gui/MainWindow/TQMusicListModel.h"

#include "core/Engine/Tags/VLMAudioFile.h"
#include "core/Model/LSMedia.h"
#include "core/Model/TQWorkspace.h"
#include "core/Shared/GlobalFun.h"

#include <QCoreApplication>

TQMusicListModel::TQMusicListModel(TQWorkspace &workspace, QObject *parent)
    : QAbstractListModel(parent), workspace(workspace)
{
    connect(&workspace, &TQWorkspace::entriesInserted, this, &TQMusicListModel::entriesInserted);
    connect(&workspace, &TQWorkspace::entriesRemoved, this, &TQMusicListModel::entriesRemoved);
    connect(&workspace, &TQWorkspace::entriesMoved, this, &TQMusicListModel::entriesMoved);
    connect(&workspace, &TQWorkspace::entryChanged, this, &TQMusicListModel::entryChanged);
}

void TQMusicListModel::setFormatName(const QString &formatName)
{
    beginResetModel();
    format = formatName;
    const TQMusicList *list = entries();
    // An unknown format gives a null list, shown as an empty model.
    shown = list ? *list : TQMusicList();
    endResetModel();
}

void TQMusicListModel::entriesInserted(const QString &formatName, int first, int count)
{
    // The new entries are read from the live list, so the signal must come after the workspace has
    // inserted them; shown still holds the old rows here.
    const TQMusicList *list = entries();
    if (formatName != format || !list)
        return;
    beginInsertRows({}, first, first + count - 1);
    // With rows A B C, first 1 and count 2, this joins A, the two new entries, and B C.
    TQMusicList result = shown.first(first);
    result.append(list->mid(first, count));
    result.append(shown.sliced(first));
    shown = std::move(result);
    endInsertRows();
}

void TQMusicListModel::entriesRemoved(const QString &formatName, int first, const TQMusicList &removed)
{
    if (formatName != format || removed.isEmpty())
        return;
    // Qt takes an inclusive last row: three entries removed at row 2 are rows 2 to 4.
    beginRemoveRows({}, first, first + int(removed.size()) - 1);
    shown.remove(first, removed.size());
    endRemoveRows();
}

void TQMusicListModel::entriesMoved(const QString &formatName, int from, int count, int to)
{
    if (formatName != format)
        return;
    // beginMoveRows counts the destination in the list before the move.
    beginMoveRows({}, from, from + count - 1, {}, to > from ? to + count : to);
    // The argument to is the block's first row after the move. Moving two rows of A B C D E from 0
    // to 3 announces destination 5, then inserts at 3 and 4 of the shortened list, giving C D E A
    // B.
    const TQMusicList block = shown.mid(from, count);
    shown.remove(from, count);
    for (int k = 0; k < count; ++k)
        shown.insert(to + k, block.at(k));
    endMoveRows();
}

void TQMusicListModel::entryChanged(const QString &formatName, int row)
{
    if (formatName == format)
        rowsChanged(row, row);
}

void TQMusicListModel::rowsChanged(int first, int last)
{
    const int count = rowCount();
    // Clamps the range to the rows present: 3 to 9 in a list of five becomes 3 to 4. An empty
    // model makes last -1, so nothing is emitted.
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
    // Rows out of range give null, including the -1 of an invalid index, which data() relies on.
    return row >= 0 && row < shown.size() ? shown.at(row) : nullptr;
}

QString TQMusicListModel::nameForPath(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // Without a slash lastIndexOf() gives -1, so the whole string is kept.
    QString name = path.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot in first place is part of the name: ".hidden" stays whole, while "a.b.flac" becomes
    // "a.b".
    if (dot > 0)
        name.truncate(dot);
    return name;
}

int TQMusicListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(shown.size());
}

QVariant TQMusicListModel::data(const QModelIndex &index, int role) const
{
    const TQMusicInfoPtr entry = entryAt(index.row());
    if (!entry)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
    case Qt::AccessibleDescriptionRole:
        // Tracks of a CUE sheet can share one audio file, so they show their track name instead of
        // the file name.
        return entry->mediaInfo && entry->mediaInfo->isCueTrack() ? entry->mediaInfo->strTrackName()
                                                                  : nameForPath(entry->strFilePath);
    case Qt::ToolTipRole: {
        const QString tip = QCoreApplication::translate("TQConvertStates", TQConvertStates::look(entry->eumCvtState).toolTip);
        const bool copied = entry->mediaInfo && entry->mediaInfo->bAudioCopied();
        const QString reason = entry->mediaInfo ? entry->mediaInfo->strFailReason() : QString();
        // A failure with a reason returns at once, without the copied or kept notes added below.
        if (entry->eumCvtState == TQConvertState::Failed && !reason.isEmpty())
            return QString(tip + QStringLiteral(": ") + reason);
        const QString shown = copied && entry->eumCvtState == TQConvertState::Converted
                                  ? tr("%1 (copied)").arg(tip)
                                  : tip;
        return entry->strKeptReason.isEmpty() ? shown
                                              : tr("%1\nkept: %2").arg(shown, entry->strKeptReason);
    }
    case ArtistRole:
        return entry->metHandler ? entry->metHandler->artist() : QString();
    case DurationTextRole:
        return entry->mediaInfo ? GlobalFun::getTimeStringBySecond(entry->mediaInfo->duration()) : QString();
    case CodecRole:
        return entry->mediaInfo ? entry->mediaInfo->strAudioCodecName() : QString();
    case StateRole:
        return int(entry->eumCvtState);
    case ProgressRole:
        return entry->dConvertProgress;
    default:
        return {};
    }
}

Qt::ItemFlags TQMusicListModel::flags(const QModelIndex &index) const
{
    // Only the invalid index accepts drops, so a drop lands between rows or on empty space, never
    // onto an entry.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}
