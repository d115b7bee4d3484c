#include "Models/TQMusicListModel.h"

#include "Engine/Tags/VLMAudioFile.h"
#include "Model/LSMedia.h"
#include "Model/TQWorkspace.h"
#include "Shared/GlobalFun.h"
#include "Views/TQStateButton.h"

TQMusicListModel::TQMusicListModel(TQWorkspace &workspace, QObject *parent)
    : QAbstractListModel(parent), workspace(workspace)
{
}

void TQMusicListModel::setFormatName(const QString &formatName)
{
    beginResetModel();
    format = formatName;
    endResetModel();
}

void TQMusicListModel::reload()
{
    beginResetModel();
    endResetModel();
}

void TQMusicListModel::rowsChanged(int first, int last)
{
    const int count = rowCount();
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
    const TQMusicList *list = entries();
    return list && row >= 0 && row < list->size() ? list->at(row) : nullptr;
}

QString TQMusicListModel::nameForPath(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    QString name = path.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name.truncate(dot);
    return name;
}

int TQMusicListModel::rowCount(const QModelIndex &parent) const
{
    const TQMusicList *list = entries();
    return parent.isValid() || !list ? 0 : int(list->size());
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
        return nameForPath(entry->strFilePath);
    case Qt::ToolTipRole: {
        const QString tip = TQStateButton::lookForProgress(entry->dConvertProgress).toolTip;
        const bool copied = entry->mediaInfo && entry->mediaInfo->bAudioCopied();
        const QString shown =
            copied && entry->dConvertProgress == 100.0 ? tip + QStringLiteral(" (copied)") : tip;
        return entry->strRunNote.isEmpty() ? shown : shown + QLatin1Char('\n') + entry->strRunNote;
    }
    case ArtistRole:
        return entry->metHandler ? entry->metHandler->artist() : QString();
    case DurationTextRole:
        return entry->mediaInfo ? GlobalFun::getTimeStringBySecond(entry->mediaInfo->duration()) : QString();
    case CodecRole:
        return entry->mediaInfo ? entry->mediaInfo->strAudioCodecName() : QString();
    case ProgressRole:
        return entry->dConvertProgress.load();
    default:
        return {};
    }
}

Qt::ItemFlags TQMusicListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}
