/*
 * Names the file types and the generic tags that the tag classes share. A generic name is the link
 * between types: it is looked up in a type's key table to get that type's own key, which is how
 * tags pass from one format to another.
 */
#pragma once

#include <QString>

/// File types a handle can have. NoTag (4) cannot take tags.
enum VLMFileType : int {
    // The types start at 0, which leaves negative numbers free for TagFile::detectType to report a
    // file that is none of them.
    VLMFileTypeMP3 = 0,
    VLMFileTypeMP4 = 1,
    VLMFileTypeFLAC = 2,
    VLMFileTypeOggVorbis = 3,
    // Lies in the middle of the range, so test for it by name: a comparison such as "below NoTag"
    // would miss Opus and the types after it.
    VLMFileTypeNoTag = 4,
    VLMFileTypeOpus = 5,
    VLMFileTypeAPE = 6,
    VLMFileTypeWavPack = 7,
    VLMFileTypeASF = 8,
    VLMFileTypeWAV = 9,
    VLMFileTypeAIFF = 10,
};

/// Generic tag names, the keys of dicMap().
namespace VLMTag
{
inline const QString Title = QStringLiteral("Title");
inline const QString Artist = QStringLiteral("Artist");
inline const QString AlbumArtist = QStringLiteral("AlbumArtist");
inline const QString Album = QStringLiteral("Album");
inline const QString Composer = QStringLiteral("Composer");
inline const QString Genre = QStringLiteral("Genre");
inline const QString Date = QStringLiteral("Date");
inline const QString Track = QStringLiteral("Track");
inline const QString Disc = QStringLiteral("Disc");
inline const QString Isrc = QStringLiteral("Isrc");
inline const QString Barcode = QStringLiteral("Barcode");
inline const QString Copyright = QStringLiteral("Copyright");
inline const QString Publisher = QStringLiteral("Publisher");
inline const QString Comment = QStringLiteral("Comment");
inline const QString Lyric = QStringLiteral("Lyric");
// The one name whose value is a picture list instead of text; writer and handle treat it apart.
inline const QString Artwork = QStringLiteral("Artwork");
inline const QString ReplayGainTrackGain = QStringLiteral("ReplayGainTrackGain");
inline const QString ReplayGainTrackPeak = QStringLiteral("ReplayGainTrackPeak");
inline const QString ReplayGainAlbumGain = QStringLiteral("ReplayGainAlbumGain");
inline const QString ReplayGainAlbumPeak = QStringLiteral("ReplayGainAlbumPeak");
} // namespace VLMTag
