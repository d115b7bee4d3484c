/*
 * Turns a conversion state and a percentage into a Look and paints it, the icon first and the pie
 * for the part done over it. paint() works out the Look anew on each call, so setState() only
 * stores two values, and the caller has to ask for the repaint.
 */
#include "gui/Widgets/TQStateButton.h"

#include "gui/Widgets/TQFixedPalette.h"
#include "gui/Widgets/TQImages.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

TQStateButton::Look TQStateButton::lookFor(TQConvertState state, double progress)
{
    // A paused conversion keeps its pie.
    const TQConvertStateLook &row =
        TQConvertStates::look(state == TQConvertState::Paused ? TQConvertState::Converting : state);
    Look look;
    // NaN and infinity count as 0, since they have no int value; 99.9 gives 99 and 150 gives 100.
    look.p = std::isfinite(progress) ? int(std::trunc(qBound(0.0, progress, 100.0))) : 0;
    look.imageName = QLatin1String(row.iconName);
    look.toolTip = QCoreApplication::translate("TQConvertStates", row.toolTip);
    look.converting = row.state == TQConvertState::Converting;
    return look;
}

void TQStateButton::paint(QPainter *painter, const QRectF &bounds, const QColor &lightFill,
                         const QPalette &palette) const
{
    const Look look = lookFor(_state, _progress);
    const QRectF square(bounds.x() + (bounds.width() - IconSide) / 2,
                        bounds.y() + (bounds.height() - IconSide) / 2, IconSide, IconSide);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap image = TQImages::pixmap(look.imageName, square.size().toSize(), ratio);
    if (!image.isNull())
        painter->drawPixmap(square.topLeft(), image);
    if (!look.converting || look.p <= 0)
        return;
    // Counter-clockwise from the positive x axis, as on screen with y up.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(TQFixedPalette::ink(QColor(PieRed, PieGreen, PieBlue), lightFill, palette));
    const QPointF centre = square.center();
    QPainterPath pie(centre);
    // Angle 0 is three o'clock and a positive sweep runs counter-clockwise: 25 per cent sweeps 90
    // degrees, up to twelve o'clock.
    pie.arcTo(QRectF(centre.x() - 10, centre.y() - 10, 20, 20), 0, look.p / 100.0 * 360.0);
    pie.closeSubpath();
    painter->drawPath(pie);
    painter->restore();
}
