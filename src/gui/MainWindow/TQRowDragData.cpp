/*
 * Packs dragged entries into MIME data and reads back either decoded copies or just the name of
 * their container.
 */
#include "gui/MainWindow/TQRowDragData.h"

#include <QMimeData>

namespace TQRowDragData
{

QMimeData *mimeData(const TQMusicList &entries)
{
    const QByteArray archive = TQMusicInfo::archiveEntries(entries);
    if (archive.isEmpty() || entries.isEmpty())
        return nullptr;
    auto *data = new QMimeData;
    data->setData(QString(MimeType), archive);
    // The first entry names the container for the whole drag, so the entries should share one.
    data->setData(QString(SourceFormatType), entries.first()->getStrMusicType().toUtf8());
    return data;
}

std::optional<TQMusicList> entries(const QMimeData *data)
{
    if (!data || !data->hasFormat(QString(MimeType)))
        return std::nullopt;
    auto decoded = TQMusicInfo::unarchiveEntries(data->data(QString(MimeType)));
    if (!decoded || decoded->isEmpty())
        return std::nullopt;
    return decoded;
}

QString sourceFormat(const QMimeData *data)
{
    // Tests for the rows' type, so a container name without rows counts as nothing.
    if (!data || !data->hasFormat(QString(MimeType)))
        return {};
    return QString::fromUtf8(data->data(QString(SourceFormatType)));
}

} // namespace TQRowDragData
