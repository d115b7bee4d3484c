#pragma once

#include <QByteArray>

/// Whether encoded picture bytes (a cover) are an image: the format is told by its
/// signature (JPEG, PNG, GIF, BMP, WebP, TIFF) and its decoder must give a picture of
/// positive width and height. Bounded: JPEG decodes at an eighth of its size, and a
/// picture of more than kMaxPixels is refused, as Qt's image reader refuses one that
/// needs more than its default 256 MB.
class KSPictureCheck
{
public:
    static constexpr qint64 kMaxPixels = 64LL * 1024 * 1024;
    static bool decodes(const QByteArray &data);
};
