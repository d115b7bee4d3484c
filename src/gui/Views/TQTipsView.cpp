/*
 * Paints a dark band with a message, plus an outline when focused. setTipsStr() updates the text,
 * the accessible name and the picture together.
 */
#include "Views/TQTipsView.h"

#include "Views/TQViewAccessibility.h"

#include <QPainter>

TQTipsView::TQTipsView(QWidget *parent) : QWidget(parent)
{
    installViewAccessibility();
    setFocusPolicy(Qt::StrongFocus);
}

void TQTipsView::setTipsStr(const QString &text)
{
    if (text == m_tipsStr)
        return;
    m_tipsStr = text;
    setAccessibleName(text);
    update();
}

QFont TQTipsView::textFont() const
{
    QFont f = font();
    f.setPointSizeF(12);
    f.setBold(true);
    return f;
}

QSize TQTipsView::sizeHint() const
{
    const QFontMetrics metrics(textFont());
    return {metrics.horizontalAdvance(m_tipsStr) + 24, metrics.height() + 12};
}

void TQTipsView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // 0.6 of 255 gives alpha 153, so what lies behind shows through.
    painter.fillRect(rect(), QColor(0, 0, 0, qRound(0.6 * 255)));
    if (hasFocus()) {
        painter.setPen(QColor(255, 255, 255, 160));
        // A one-pixel pen draws one past the rectangle's size, so the right and bottom sides are
        // pulled in to stay visible.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (m_tipsStr.isEmpty())
        return;
    painter.setFont(textFont());
    painter.setPen(Qt::white);
    // Measured after setFont(), so the cut fits the bold font.
    const QString shown = painter.fontMetrics().elidedText(m_tipsStr, Qt::ElideRight, width());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, shown);
}
