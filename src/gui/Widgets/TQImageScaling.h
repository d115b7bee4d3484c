#pragma once

#include <QImage>
#include <QSizeF>

/// The largest size with the aspect ratio of size that fits inside box; an empty
/// size when either is empty.
QSizeF scaledSizeToFitSize(const QSizeF &size, const QSizeF &box);
/// The size the image takes inside box.
QSizeF scaledSizeToFitSize(const QImage &image, const QSizeF &box);

/// A transparent image of exactly box's size with the whole source drawn fitted and
/// centred in it. A null source or an empty box is logged and gives a null image.
QImage scaledImageToFitSize(const QImage &image, const QSize &box, Qt::TransformationMode mode);
/// The same at the highest quality.
QImage scaledImageToFitSize(const QImage &image, const QSize &box);
