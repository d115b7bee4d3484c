/*
 * Fits one size into another without distortion and draws an image that way onto a transparent
 * canvas of the box's size. The image functions rely on the QSizeF overload, so the fit is decided
 * in one place.
 */
#include "gui/Widgets/TQImageScaling.h"

#include "core/Shared/TQLog.h"

#include <QPainter>

QSizeF scaledSizeToFitSize(const QSizeF &size, const QSizeF &box)
{
    if (size.isEmpty() || box.isEmpty())
        return {};
    if (size.width() == size.height()) {
        const qreal side = qMin(box.width(), box.height());
        return {side, side};
    }
    const qreal ratio = size.height() / size.width();
    // The height needed at full box width decides. In a 100 by 100 box, 400x200 has ratio 0.5 and
    // gives 100x50; 200x400 has ratio 2, would need height 200, and gives 50x100.
    if (ratio * box.width() > box.height())
        return {box.height() / ratio, box.height()};
    return {box.width(), ratio * box.width()};
}

QSizeF scaledSizeToFitSize(const QImage &image, const QSizeF &box)
{
    return scaledSizeToFitSize(QSizeF(image.size()), box);
}

QImage scaledImageToFitSize(const QImage &image, const QSize &box, Qt::TransformationMode mode)
{
    QImage result;
    if (!image.isNull() && !box.isEmpty())
        result = QImage(box, QImage::Format_ARGB32_Premultiplied);
    // With a valid source and box, a null result can only mean that the allocation failed.
    if (result.isNull()) {
        const QString reason = image.isNull() ? QStringLiteral("no source image")
                               : box.isEmpty()
                                   ? QStringLiteral("empty box %1x%2").arg(box.width()).arg(box.height())
                                   : QStringLiteral("out of memory");
        TQLog("Couldn't scale image %s", qPrintable(reason));
        return {};
    }
    // A new QImage has uninitialised pixels, which would show in the margins around the fitted
    // picture.
    result.fill(Qt::transparent);

    const QSizeF fitted = scaledSizeToFitSize(image, QSizeF(box));
    const QPointF origin((box.width() - fitted.width()) / 2, (box.height() - fitted.height()) / 2);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, mode == Qt::SmoothTransformation);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(QRectF(origin, fitted), image);
    return result;
}

QImage scaledImageToFitSize(const QImage &image, const QSize &box)
{
    return scaledImageToFitSize(image, box, Qt::SmoothTransformation);
}
