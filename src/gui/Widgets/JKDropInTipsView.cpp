/*
 * Draws a drop hint: a background, a dashed rounded box, an arrow and an optional prompt. The
 * setters go through assign(), which stores a changed value and schedules a repaint. paintEvent()
 * then picks the normal or highlighted colour pair and works out the geometry from the current
 * widget size, so nothing has to be recomputed on a resize.
 */
#include "gui/Widgets/JKDropInTipsView.h"

#include "gui/Widgets/TQFixedPalette.h"
#include "gui/Widgets/TQViewAccessibility.h"

#include <QPainter>
#include <QPainterPath>

namespace
{
constexpr double kCornerRadius = 20;
constexpr double kLineWidth = 4;
constexpr double kDashLength = 22;
constexpr double kShaftWidth = 18;
constexpr double kPromptGap = 20;
} // namespace

JKDropInTipsView::JKDropInTipsView(QWidget *parent) : QWidget(parent)
{
    installViewAccessibility();
    // Together with NoFocus this keeps the hint out of both mouse and keyboard handling.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

// Equal values cause no repaint, so a setter can be called repeatedly, for example during a drag,
// at little cost.
template <typename T> void JKDropInTipsView::assign(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    update();
}

void JKDropInTipsView::setStrPromot(const QString &prompt)
{
    assign(m_strPromot, prompt);
    setAccessibleName(prompt);
}

void JKDropInTipsView::setClrNorBg(const QColor &color)
{
    assign(m_clrNorBg, color);
}
void JKDropInTipsView::setClrHlBg(const QColor &color)
{
    assign(m_clrHlBg, color);
}
void JKDropInTipsView::setFArrowRectWidth(double width)
{
    assign(m_fArrowRectWidth, width);
}
void JKDropInTipsView::setFArrowWidth(double width)
{
    assign(m_fArrowWidth, width);
}
void JKDropInTipsView::setClrNorArrowFill(const QColor &color)
{
    assign(m_clrNorArrowFill, color);
}
void JKDropInTipsView::setClrHlArrowFill(const QColor &color)
{
    assign(m_clrHlArrowFill, color);
}
void JKDropInTipsView::setBHighlighted(bool highlighted)
{
    assign(m_bHighlighted, highlighted);
}

QRectF JKDropInTipsView::arrowRect() const
{
    const double side = m_fArrowRectWidth;
    // A box of 100 in a widget of 300 by 200 starts at (100, 50). In a widget smaller than the box
    // the origin turns negative and the box is cut off evenly.
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

void JKDropInTipsView::paintEvent(QPaintEvent *)
{
    const QColor lightBackground = m_bHighlighted ? m_clrHlBg : m_clrNorBg;
    const QColor background = TQFixedPalette::surface(lightBackground, palette());
    // ink() is given lightBackground, the colour before surface() has adjusted it.
    const QColor arrowColor =
        TQFixedPalette::ink(m_bHighlighted ? m_clrHlArrowFill : m_clrNorArrowFill, lightBackground, palette());

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), background);

    const QRectF box = arrowRect();
    // Flat caps keep each dash at 22; other caps would lengthen it into the gap.
    QPen dashed(arrowColor, kLineWidth, Qt::CustomDashLine, Qt::FlatCap);
    dashed.setDashPattern({kDashLength / kLineWidth, kDashLength / kLineWidth}); // in pen widths
    painter.setPen(dashed);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box, kCornerRadius, kCornerRadius);

    // A down-pointing head over the lower half of the box, under a shaft from the top.
    const double side = box.width();
    // With a side of 100 and an arrow width of 50, margin is 25 and shaftInset 16. Measured from
    // the box's corner, the head runs from (25, 50) to its tip at (50, 75) and back up to (75,
    // 50), and the shaft spans x 41 to 59 from y 25 down to 50. The shape needs an arrow width
    // between kShaftWidth and the side of the box.
    const double margin = (side - m_fArrowWidth) / 2;
    const double shaftInset = (m_fArrowWidth - kShaftWidth) / 2;
    const double left = box.left();
    const double top = box.top();
    const double middle = top + side / 2;
    const QPolygonF arrow{{
        {left + margin, middle},
        {left + side / 2, top + side - margin},
        {left + side - margin, middle},
        {left + side - margin - shaftInset, middle},
        {left + side - margin - shaftInset, top + margin},
        {left + margin + shaftInset, top + margin},
        {left + margin + shaftInset, middle},
    }};
    // Drops the dashed pen, which would otherwise outline the arrow as well.
    painter.setPen(Qt::NoPen);
    painter.setBrush(arrowColor);
    painter.drawPolygon(arrow);

    if (m_strPromot.isEmpty())
        return;
    QFont promptFont = font();
    promptFont.setPointSizeF(18);
    painter.setFont(promptFont);
    const QFontMetricsF metrics(promptFont);
    const QRectF textRect(0, box.bottom() + kPromptGap, width(), metrics.height());
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;
    // The prompt may use the whole widget width, not just the box's, before it is cut.
    const QString shown = metrics.elidedText(m_strPromot, Qt::ElideRight, width());
    painter.setPen(TQFixedPalette::surface(Qt::white, palette()));
    // A shadow one pixel left and down, drawn first so that the prompt lies over it.
    painter.drawText(textRect.translated(-1, 1), flags, shown);
    painter.setPen(arrowColor);
    painter.drawText(textRect, flags, shown);
}
