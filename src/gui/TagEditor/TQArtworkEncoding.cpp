/*
 * Decodes pictures under limits on bytes, sides and memory, and encodes covers for storing in
 * tags. Files and byte arrays both end in one decoder, which takes any Qt device. A refused or
 * unreadable picture comes back as a null image or an invalid size, so callers test the result
 * instead of catching errors.
 */
#include "gui/TagEditor/TQArtworkEncoding.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace TQArtworkEncoding
{

namespace
{

/// Enough for one picture of kMaxInputSide squared at four bytes a pixel.
constexpr int kAllocationLimitMB = 1024;

// An invalid size of -1 by -1 passes this test, so validity has to be checked separately.
bool withinSideLimit(const QSize &size)
{
    return size.width() <= kMaxInputSide && size.height() <= kMaxInputSide;
}

QImage imageFromDevice(QIODevice *device)
{
    // This is a setting for the whole process, not for one reader. The largest square allowed
    // needs 16000 × 16000 × 4 bytes, about 977 MB, which just fits.
    QImageReader::setAllocationLimit(kAllocationLimitMB);
    QImageReader reader(device);
    reader.setAutoTransform(true);
    // Formats that know their size tell it from the header, before any decoding.
    const QSize announced = reader.size();
    if (announced.isValid() && !withinSideLimit(announced))
        return {};
    QImage image;
    // Formats that do not announce a size got past the first check, so the decoded picture is
    // measured again.
    if (!reader.read(&image) || !withinSideLimit(image.size()))
        return {};
    return image;
}

/// read over data in a buffer; an empty result for empty or too large data.
template <typename Read> auto readData(const QByteArray &data, Read read) -> decltype(read(nullptr))
{
    if (data.isEmpty() || data.size() > kMaxInputBytes)
        return {};
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return read(&buffer);
}

} // namespace

QImage imageFromFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxInputBytes)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return imageFromDevice(&file);
}

QImage imageFromData(const QByteArray &data)
{
    return readData(data, [](QIODevice *device) { return imageFromDevice(device); });
}

QSize imageSize(const QByteArray &data)
{
    return readData(data, [](QIODevice *device) {
        QImageReader reader(device);
        QSize size = reader.size();
        if (!size.isValid() || !withinSideLimit(size))
            return QSize();
        // The header gives the size before orientation is applied. This bit is also part of the
        // 270 degree turn, so a 4000 × 3000 photo lying on either side is given as 3000 × 4000.
        if (reader.transformation() & QImageIOHandler::TransformationRotate90)
            size.transpose();
        return size;
    });
}

QImage imageFromPicture(const VLMPicture &picture)
{
    return imageFromData(picture.data);
}

bool hasTransparency(const QImage &image)
{
    if (image.isNull() || !image.hasAlphaChannel())
        return false;
    // One known 32-bit layout lets the loop read each pixel as a QRgb, whatever the original depth
    // or palette.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return true;
        }
    }
    return false;
}

VLMPicture pictureForImage(const QImage &image)
{
    return pictureForImage(image, hasTransparency(image));
}

VLMPicture pictureForImage(const QImage &image, bool transparent)
{
    if (image.isNull())
        return {};
    QImage stored = image;
    // Both sides shrink together: 3000 × 2000 becomes 1200 × 800. Smaller pictures are not
    // enlarged.
    if (qMax(image.width(), image.height()) > kMaxStoredSide)
        stored = image.scaled(kMaxStoredSide, kMaxStoredSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (transparent) {
        stored.save(&buffer, "PNG");
        return {buffer.data(), QStringLiteral("image/png")};
    }
    // JPEG has no alpha channel, so the pixels are first brought to a format without one.
    stored.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", kJpegQuality);
    return {buffer.data(), QStringLiteral("image/jpeg")};
}

} // namespace TQArtworkEncoding
