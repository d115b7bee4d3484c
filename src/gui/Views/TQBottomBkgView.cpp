/*
 * Paints a tiled pattern over the whole widget and a frame of edge and corner images on top.
 * paintEvent() hands both layers to drawNinePartImage(), which fetches its pixmaps through
 * image(). That method keeps them in m_images, so repaints do not load them again.
 */
#include "Views/TQBottomBkgView.h"

#include "Views/TQImages.h"
#include "Views/TQViewAccessibility.h"

#include <QPainter>

TQBottomBkgView::TQBottomBkgView(QWidget *parent) : QWidget(parent)
{
    installViewAccessibility();
}

QPixmap TQBottomBkgView::image(const QString &name)
{
    const qreal ratio = devicePixelRatioF();
    // The ratio is part of the key, as in "frame_top_l@2", so a move to a screen of another
    // density loads a new pixmap.
    const QString key = name + QLatin1Char('@') + QString::number(ratio);
    auto it = m_images.constFind(key);
    if (it == m_images.cend()) {
        QPixmap pixmap;
        if (TQImages::exists(name))
            pixmap = TQImages::pixmap(name, TQImages::naturalSize(name), ratio);
        // A missing image is stored as a null pixmap, so it is looked up only once for each ratio.
        it = m_images.insert(key, pixmap);
    }
    return it.value();
}

void TQBottomBkgView::drawNinePartImage(QPainter &painter, const QRectF &rect, const NineParts &parts)
{
    std::array<QPixmap, 9> pix;
    for (size_t i = 0; i < parts.size(); ++i)
        pix[i] = parts[i].isEmpty() ? QPixmap() : image(parts[i]);
    // Layout works in logical units: 20 pixels at ratio 2 count as 10.
    const auto logical = [](const QPixmap &p) { return p.isNull() ? QSizeF() : p.deviceIndependentSize(); };

    // The corners keep their size; they decide the widths of the columns and the heights of the rows.
    const qreal left = qMax(logical(pix[0]).width(), logical(pix[6]).width());
    const qreal right = qMax(logical(pix[2]).width(), logical(pix[8]).width());
    const qreal top = qMax(logical(pix[0]).height(), logical(pix[2]).height());
    const qreal bottom = qMax(logical(pix[6]).height(), logical(pix[8]).height());
    // A rect 200 wide from 0 with corners 10 wide gives 0, 10, 190, 200.
    const qreal xs[4] = {rect.left(), rect.left() + left, rect.right() - right, rect.right()};
    const qreal ys[4] = {rect.top(), rect.top() + top, rect.bottom() - bottom, rect.bottom()};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QPixmap &part = pix[row * 3 + column];
            const QRectF cell(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1]));
            // In a rect 15 wide with corners 10 wide the middle column would run from 10 to 5, so
            // it is skipped. A column or row whose two corner images are both missing has no
            // positive size either, and its edge is left out too.
            if (part.isNull() || cell.width() <= 0 || cell.height() <= 0)
                continue;
            const bool corner = row != 1 && column != 1;
            if (corner)
                painter.drawPixmap(cell.topLeft(), part);
            else
                painter.drawTiledPixmap(cell, part, cell.topLeft() - rect.topLeft());
        }
    }
}

void TQBottomBkgView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QString pattern = QStringLiteral("pages_pattern");
    drawNinePartImage(painter, rect(),
                      {pattern, pattern, pattern, pattern, pattern, pattern, pattern, pattern, pattern});

    const QRectF frame(4, 4, width() - 8, height() - 8);
    drawNinePartImage(painter, frame,
                      {QStringLiteral("frame_top_l"), QStringLiteral("frame_top_m"),
                       QStringLiteral("frame_top_r"), QStringLiteral("frame_middle_l"), QString(),
                       QStringLiteral("frame_middle_r"), QStringLiteral("frame_bottom_l"),
                       QStringLiteral("frame_bottom_m"), QStringLiteral("frame_bottom_r")});

    const QPixmap rightEdge = image(QStringLiteral("frame_middle_r"));
    // Stretches the edge image over the frame's last 4 units, on top of the parts just drawn. At
    // width 300 the frame ends at 296 and the strip covers 292 to 296.
    if (!rightEdge.isNull())
        painter.drawPixmap(QRectF(width() - 8, 4, 4, height() - 8), rightEdge, rightEdge.rect());
}
