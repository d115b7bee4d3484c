#pragma once

#include <QString>

class KSMediaInfoItem;

/// Readies the media engine; safe to call more than once.
bool FFMpegInit();

/// In-process probe through libavformat.
class KSMediaInfo
{
public:
    /// Fills the item's probe fields from the file at item.filePath(). On failure
    /// sets *error to a clear reason (no audio stream, unreadable, not media) and
    /// leaves the item unchanged. Bounded in time and bytes read.
    static bool dumpMediaInfoError(KSMediaInfoItem &item, QString *error);
};
