/*
 * Draws one line of bold text with a shadow on a grey band, under a thin dark line at the top
 * edge. setTipsStr() stores the text and asks for a repaint. sizeHint() and paintEvent() both take
 * their font from textFont(), so the measured height suits the drawn text.
 */
#include "Views/TQHelpView.h"

#include "Views/TQViewAccessibility.h"

#include <QPainter>

namespace
{
const QColor kBandColor(199, 199, 199);
const QColor kTextShadowColor(168, 162, 162);
const QColor kTopLineColor(103, 108, 110);
QColor textColor()
{
    return QColor::fromRgbF(0, 0.33f, 0.33f);
}
} // namespace

TQHelpView::TQHelpView(QWidget *parent) : QWidget(parent)
{
    installViewAccessibility();
    // With a fixed vertical policy a layout takes the height from sizeHint().
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TQHelpView::setTipsStr(const QString &text)
{
    if (text == m_tipsStr)
        return;
    m_tipsStr = text;
    setAccessibleName(text);
    update();
}

QFont TQHelpView::textFont() const
{
    QFont f = font();
    f.setPointSizeF(14);
    f.setBold(true);
    return f;
}

QSize TQHelpView::sizeHint() const
{
    const QFontMetrics metrics(textFont());
    return {metrics.horizontalAdvance(m_tipsStr) + 20, metrics.height() + 10};
}

QSize TQHelpView::minimumSizeHint() const
{
    // A minimum width of 0 lets a long text be squeezed instead of forcing the window wider.
    return {0, sizeHint().height()};
}

void TQHelpView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Leaves 2 pixels free above and below, so the line at y 0 stays clear of the band.
    painter.fillRect(rect().adjusted(0, 2, 0, -2), kBandColor);

    if (!m_tipsStr.isEmpty()) {
        painter.setFont(textFont());
        const QRect textRect = rect().adjusted(0, 2, 0, -2);
        const int flags = Qt::AlignCenter | Qt::TextSingleLine;
        painter.setPen(kTextShadowColor);
        // The shadow goes first, one pixel left and down, so the text covers it.
        painter.drawText(textRect.translated(-1, 1), flags, m_tipsStr);
        painter.setPen(textColor());
        painter.drawText(textRect, flags, m_tipsStr);
    }

    painter.setPen(kTopLineColor);
    painter.drawLine(0, 0, width(), 0);
}
