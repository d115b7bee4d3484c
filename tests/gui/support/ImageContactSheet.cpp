/*
 * Composes the sheet in one pass from top to bottom: a row for each entry, then pies, framed
 * background and slogan strips. render() adds up the size before painting, so its sums must agree
 * with the steps that drawRow() and the later loops take. Images come from TQImages at the size
 * and ratio being shown.
 */
#include "ImageContactSheet.h"

#include "gui/Widgets/TQImages.h"

#include <QPainter>
#include <QPainterPath>

namespace ImageContactSheet
{

namespace
{

constexpr int kLabelWidth = 150;
constexpr int kGap = 8;
constexpr int kPiece = 8;

/// The image at ratio, drawn one device pixel per sheet pixel (so 2x shows twice as big).
void drawAt(QPainter &painter, const QPoint &origin, const Entry &entry, qreal ratio)
{
    QImage image = TQImages::pixmap(entry.name, entry.size, ratio).toImage();
    // With a ratio of 2 left on the image, the painter would shrink it back to its logical size
    // and the 2x version would look no bigger.
    image.setDevicePixelRatio(1.0);
    painter.drawImage(origin, image);
}

int drawRow(QPainter &painter, int y, const Entry &entry, const QList<QColor> &backgrounds)
{
    // The height is that of the 2x cell, the taller one. A 16-pixel-high image gives 2 * 16 + 2 *
    // 8 = 48, and the row returns 50 with the space below it.
    const int height = entry.size.height() * 2 + 2 * kGap;
    painter.setPen(Qt::black);
    painter.drawText(QRect(kGap, y, kLabelWidth, height), Qt::AlignVCenter, entry.name);
    int x = kLabelWidth;
    for (const qreal ratio : {1.0, 2.0}) {
        // A 16-pixel-wide image takes a cell of 32 at 1x and 48 at 2x, each followed by 2 pixels
        // of space.
        const QSize cell = entry.size * ratio + QSize(2 * kGap, 2 * kGap);
        for (const QColor &background : backgrounds) {
            painter.fillRect(QRect(QPoint(x, y), cell), background);
            drawAt(painter, QPoint(x + kGap, y + kGap), entry, ratio);
            x += cell.width() + 2;
        }
    }
    return height + 2;
}

/// What the row paints while converting: the disc, then the orange pie of p per cent.
QImage progressCell(int percent, const QColor &background)
{
    QImage cell(QSize(40, 40), QImage::Format_RGB32);
    cell.fill(background);
    QPainter painter(&cell);
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything below is in a 20 by 20 space, painted at twice that size onto the 40-pixel cell.
    painter.scale(2, 2);
    painter.drawPixmap(QRect(0, 0, 20, 20),
                       TQImages::pixmap(QStringLiteral("progress-background"), QSize(20, 20), 2.0));
    QPainterPath pie(QPointF(10, 10));
    // The path starts at the centre, and arcTo() first joins it to the arc's start at three
    // o'clock. Positive angles run anticlockwise, so 25 per cent is 90 degrees and ends at twelve
    // o'clock.
    pie.arcTo(QRectF(0, 0, 20, 20), 0, percent * 3.6);
    pie.closeSubpath();
    painter.fillPath(pie, QColor(246, 144, 45));
    return cell;
}

/// pages_pattern under a nine-part frame inset by 4, as the framed background draws it.
QImage framedBackground(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QBrush(TQImages::pixmap(QStringLiteral("pages_pattern"), QSize(16, 16))));
    const QRect frame = image.rect().adjusted(4, 4, -4, -4);
    // QRect::right() is the last column inside the rectangle, hence the + 1. For a 240 by 120
    // image the frame covers columns 4 to 235, so right is 228 and innerW is 216: the pieces cover
    // 4 to 11, 12 to 227 and 228 to 235 with no gap or overlap.
    const int right = frame.right() + 1 - kPiece;
    const int bottom = frame.bottom() + 1 - kPiece;
    const int innerW = frame.width() - 2 * kPiece;
    const int innerH = frame.height() - 2 * kPiece;
    const struct {
        const char *name;
        QRect rect;
    } pieces[] = {
        {"frame_top_l", {frame.left(), frame.top(), kPiece, kPiece}},
        {"frame_top_m", {frame.left() + kPiece, frame.top(), innerW, kPiece}},
        {"frame_top_r", {right, frame.top(), kPiece, kPiece}},
        {"frame_middle_l", {frame.left(), frame.top() + kPiece, kPiece, innerH}},
        {"frame_middle_r", {right, frame.top() + kPiece, kPiece, innerH}},
        {"frame_bottom_l", {frame.left(), bottom, kPiece, kPiece}},
        {"frame_bottom_m", {frame.left() + kPiece, bottom, innerW, kPiece}},
        {"frame_bottom_r", {right, bottom, kPiece, kPiece}},
    };
    // Edge pieces are requested at their full stretched size, while corners stay kPiece square.
    for (const auto &piece : pieces)
        painter.drawPixmap(piece.rect, TQImages::pixmap(QString::fromLatin1(piece.name), piece.rect.size()));
    return image;
}

/// The now-playing strip at its narrowest, idle: the slogan centred on grey.
QImage sloganStrip(int ratio)
{
    QImage strip(QSize(300, 44) * ratio, QImage::Format_RGB32);
    strip.fill(QColor(199, 199, 199));
    QPainter painter(&strip);
    // The coordinates stay those of the 300 by 44 strip at both ratios. The slogan is centred with
    // 30 on either side and 4 above and below.
    painter.scale(ratio, ratio);
    const QPixmap slogan = TQImages::pixmap(QStringLiteral("slog_small"), QSize(240, 36), ratio);
    painter.drawPixmap(QRect(30, 4, 240, 36), slogan);
    return strip;
}

} // namespace

QImage render(const QList<Entry> &entries, const QList<QColor> &backgrounds)
{
    int width = kLabelWidth;
    int height = 2 * kGap;
    for (const Entry &entry : entries) {
        // This is the sum of drawRow()'s two cells for each background: (w + 16 + 2) + (2w + 16 +
        // 2). At a width of 16 that is 84, so two backgrounds need 150 + 168 = 318.
        width = qMax(width, kLabelWidth + int(backgrounds.size()) * (3 * entry.size.width() + 4 * kGap + 4));
        height += entry.size.height() * 2 + 2 * kGap + 2;
    }
    const int extrasY = height;
    // Three pie rows of 44 come first; the 260 and the gaps hold the framed background and the
    // strips beside it.
    height += 3 * 44 + 260 + 4 * kGap;

    QImage sheet(QSize(width, height), QImage::Format_RGB32);
    sheet.fill(QColor(250, 250, 250));
    QPainter painter(&sheet);
    int y = kGap;
    for (const Entry &entry : entries)
        y += drawRow(painter, y, entry, backgrounds);

    y = extrasY;
    int x = kLabelWidth;
    // At most three backgrounds are used, matching the three rows reserved above. Each 40-pixel
    // cell advances by 44.
    for (const QColor &background : backgrounds.mid(0, 3)) {
        int cellX = x;
        for (const int percent : {0, 25, 50, 75, 99}) {
            painter.drawImage(QPoint(cellX, y), progressCell(percent, background));
            cellX += 44;
        }
        y += 44;
    }
    y += kGap;
    painter.drawImage(QPoint(kLabelWidth, y), framedBackground(QSize(240, 120)));
    painter.drawImage(QPoint(kLabelWidth + 260, y), sloganStrip(1));
    painter.drawImage(QPoint(kLabelWidth + 260, y + 60), sloganStrip(2));
    return sheet;
}

} // namespace ImageContactSheet
