/*
 * Turns a row's progress number into an icon, a tooltip and, while converting, a pie.
 * lookForProgress() makes that choice for both paint() and toolTip(), so the two agree. Negative
 * codes and 100 select fixed states; other numbers count as a running conversion.
 */
#include "Views/TQStateButton.h"

#include "Views/TQImages.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

TQStateButton::Look TQStateButton::lookForProgress(double progress)
{
    struct Row {
        int p;
        const char *name;
        const char *right;
    };
    // The state codes; any other value is the percent done.
    static constexpr Row states[] = {{-1, "pending", "right_edit"},
                                     {-2, "sending", "cancel"},
                                     {-3, "canceled", "right_edit"},
                                     {-4, "error", "right_edit"},
                                     {-5, "finish", "right_edit"},
                                     {100, "finish", "right_edit"}};
    Look look;
    // Truncation keeps 99.9 at 99, so the finish icon waits for a full 100. NaN and infinity
    // cannot be converted to int and count as pending.
    look.p = std::isfinite(progress) ? int(std::trunc(progress)) : -1;
    for (const Row &row : states) {
        if (row.p == look.p) {
            look.imageName = look.toolTip = QLatin1String(row.name);
            if (row.p == -5)
                look.toolTip = QStringLiteral("skipped"); // its output was already there
            look.rightImageName = QLatin1String(row.right);
            return look;
        }
    }
    look.imageName = QStringLiteral("progress-background");
    look.toolTip = QStringLiteral("converting");
    look.rightImageName = QStringLiteral("cancel");
    look.converting = true;
    return look;
}

void TQStateButton::paint(QPainter *painter, const QRectF &bounds) const
{
    const Look look = lookForProgress(_progress);
    // In bounds 40 by 24 from the origin the square starts at (10, 2).
    const QRectF square(bounds.x() + (bounds.width() - IconSide) / 2,
                        bounds.y() + (bounds.height() - IconSide) / 2, IconSide, IconSide);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap image = TQImages::pixmap(look.imageName, square.size().toSize(), ratio);
    if (!image.isNull())
        painter->drawPixmap(square.topLeft(), image);
    // At 0 there is no slice to draw, only the background icon.
    if (!look.converting || look.p <= 0)
        return;
    // Counter-clockwise from the positive x axis, as on screen with y up.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(PieRed, PieGreen, PieBlue));
    const QPointF centre = square.center();
    // The path starts at the centre, so arcTo() first adds the line out to the rim. At 25 the
    // sweep is 90 degrees, the upper right quarter.
    QPainterPath pie(centre);
    pie.arcTo(QRectF(centre.x() - 10, centre.y() - 10, 20, 20), 0, look.p / 100.0 * 360.0);
    pie.closeSubpath();
    painter->drawPath(pie);
    painter->restore();
}
