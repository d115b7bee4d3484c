#pragma once

#include "core/Model/TQMusicInfo.h"

#include <QLatin1StringView>
#include <optional>

class QMimeData;

/// Rows dragged between lists and tabs: the entries' keyed archive under the
/// program's own MIME type.
namespace TQRowDragData
{
inline constexpr QLatin1StringView MimeType{"application/x-tonquil-tableinsidetransferpboardtype"};
/// Beside the rows: the name of their container.
inline constexpr QLatin1StringView SourceFormatType{"application/x-tonquil-source-format"};
/// nullptr when the entries do not archive.
QMimeData *mimeData(const TQMusicList &entries);
/// Restored copies, or std::nullopt when the data holds none or is malformed.
std::optional<TQMusicList> entries(const QMimeData *data);
/// The container the rows came from, read without decoding the rows (asked on every
/// move of a drag); empty when the data holds no rows.
QString sourceFormat(const QMimeData *data);
} // namespace TQRowDragData
