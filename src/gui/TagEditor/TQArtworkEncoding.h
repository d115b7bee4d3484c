#pragma once

#include "core/Engine/Tags/VLMAudioFile.h"

#include <QImage>

class QIODevice;

/// Pictures in and out of the tags. Reading refuses what could exhaust memory;
/// writing keeps every output's cover small whatever the user gave.
namespace TQArtworkEncoding
{

/// Files and data above this are refused before they are read.
inline constexpr qint64 kMaxInputBytes = 64ll * 1024 * 1024;
/// Pictures wider or taller than this are refused before they are decoded.
inline constexpr int kMaxInputSide = 16000;
/// The longer side of a stored cover.
inline constexpr int kMaxStoredSide = 1200;
inline constexpr int kJpegQuality = 90;

/// A picture decoded from a file, with its orientation applied; a null image when
/// the file is not a picture or passes a limit above.
QImage imageFromFile(const QString &path);
/// The same for encoded bytes (a drop's image/png data, a tag's picture).
QImage imageFromData(const QByteArray &data);
QImage imageFromPicture(const VLMPicture &picture);
/// The size imageFromData would give, read from the header without decoding;
/// invalid when the format does not tell it or a limit refuses the picture.
QSize imageSize(const QByteArray &data);

/// Whether any pixel is less than opaque.
bool hasTransparency(const QImage &image);

/// The cover as stored in a tag: scaled down to kMaxStoredSide on its longer side
/// when larger, PNG when it has transparency, else JPEG. Always re-encoded, which
/// also drops the file's own metadata (camera, location). Empty for a null image.
VLMPicture pictureForImage(const QImage &image);
/// The same with the transparency already known (a scaled copy of an opaque picture
/// may have part-covered edges, which must not make it a PNG).
VLMPicture pictureForImage(const QImage &image, bool transparent);

} // namespace TQArtworkEncoding
