/*
 * Measures, paints and words a count badge without keeping any state. size() and paint() both
 * derive the badge font from the same base, so callers pass the unreduced font to each. Negative
 * counts are shown and spoken as 0.
 */
#include "gui/Widgets/TQCountBadge.h"

#include "gui/Widgets/TQFixedPalette.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

namespace TQCountBadge {

namespace {
constexpr int HorizontalPadding = 5;
const QColor PlainBackground(0x6e, 0x6e, 0x6e);
const QColor PlainText(Qt::white);

QString countText(qint32 count)
{
    return QString::number(qMax(0, count));
}
} // namespace

QFont font(const QFont &base)
{
    QFont small(base);
    // A font set in pixels reports a point size of -1, so its pixel size is scaled instead: 20
    // becomes 17, and 9 would become 7 but is held at 8.
    if (base.pointSizeF() > 0)
        small.setPointSizeF(base.pointSizeF() * 0.85);
    else
        small.setPixelSize(qMax(8, base.pixelSize() * 85 / 100));
    small.setBold(true);
    return small;
}

QSize size(const QFont &base, qint32 count)
{
    const QFontMetrics metrics(font(base));
    const int height = metrics.height() + 2;
    const int width = metrics.horizontalAdvance(countText(count)) + 2 * HorizontalPadding;
    // Never narrower than high: with a height of 16, a digit 5 wide needs only 15 and gets 16,
    // which makes the pill a circle.
    return {qMax(height, width), height};
}

void paint(QPainter *painter, const QRect &rect, qint32 count, const QFont &base, const QPalette &palette,
           bool selected, bool enabled)
{
    // The Active group is named outright, so the colours do not change when the window loses
    // focus.
    const QColor background = selected ? palette.color(QPalette::Active, QPalette::Highlight)
                                       : TQFixedPalette::surface(PlainBackground, palette);
    const QColor text = selected ? palette.color(QPalette::Active, QPalette::HighlightedText)
                                 : TQFixedPalette::ink(PlainText, PlainBackground, palette);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (!enabled)
        painter->setOpacity(0.5);
    painter->setPen(Qt::NoPen);
    painter->setBrush(background);
    const qreal radius = rect.height() / 2.0;
    painter->drawRoundedRect(QRectF(rect), radius, radius);
    painter->setPen(text);
    painter->setFont(font(base));
    painter->drawText(rect, Qt::AlignCenter, countText(count));
    painter->restore();
}

QString accessibleCount(qint32 count)
{
    const qint32 shown = qMax(0, count);
    // The singular has its own string, so "1 item" is right even with no translation loaded. In
    // the other call shown also selects the plural form of the loaded language.
    return shown == 1 ? QCoreApplication::translate("TQCountBadge", "%1 item").arg(countText(shown))
                      : QCoreApplication::translate("TQCountBadge", "%1 items", nullptr, shown).arg(countText(shown));
}

} // namespace TQCountBadge
