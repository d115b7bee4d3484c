#pragma once

#include <QByteArray>

/// Whether encoded picture bytes (a cover) are an image: the format is told by its
/// signature (JPEG, PNG, GIF, BMP, WebP, TIFF) and its decoder must give a picture of
/// positive width and height. Bounded: JPEG decodes at an eighth of its size, and a
/// picture of more than kMaxPixels is taken on its parsed header alone.
class KSPictureCheck
{
public:
    static constexpr int64_t kMaxPixels = 40LL * 1000 * 1000;
    static bool decodes(const QByteArray &data);
};
