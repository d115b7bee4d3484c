#pragma once

#include <QByteArray>
#include <QString>

class VLMAudioFile;

/// Covers made to fit a device: at most px × px, as JPEG. Decoded, scaled and encoded in
/// process with the transcoder's own libraries.
namespace TQCoverScale
{
/// The image as a JPEG that fits px × px, keeping its shape; a JPEG that already fits comes
/// back as it is. Empty when the image cannot be decoded.
QByteArray fitted(const QByteArray &image, int px);
/// Fits every picture the handle's tags hold; those that cannot be decoded stay as they are.
void fitPictures(VLMAudioFile &tags, int px);
} // namespace TQCoverScale
