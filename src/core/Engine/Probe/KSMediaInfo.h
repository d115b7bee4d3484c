#pragma once

#include <QString>

class KSMediaInfoItem;

/// Readies the media engine: FFmpeg's own logging off. Safe to call more than once
/// and from any thread. The engine never opens network or other URLs.
bool FFMpegInit();

/// In-process probe through libavformat.
class KSMediaInfo
{
public:
    /// Fills the item's probe fields from the file at item.filePath(). On failure
    /// sets *error to a clear reason (no audio stream, unreadable, not media) and
    /// leaves the item unchanged. Bounded in time and bytes read; folders, pipes and
    /// devices are refused before they are opened.
    /// The audio bit rate is the stream's stated one; for PCM the one its sample
    /// format gives; for a file with no stream besides the audio (and cover
    /// pictures) the file's size over its duration; else the audio packets' bytes
    /// measured over the first seconds. The media type is 1 unless the file holds
    /// a video stream that is not an attached picture.
    static bool dumpMediaInfoError(KSMediaInfoItem &item, QString *error);
    /// The check of a new output: the file opens as media and holds an audio packet.
    /// Reads only until the first audio packet, within the probe's bounds.
    static bool holdsAudioPacket(const QString &path);
};
