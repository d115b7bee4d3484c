/*
 * Fills its area with black at 60 per cent opacity, outlines it while focused and centres the
 * message, cut with an ellipsis at the widget's width.
 */
#include "gui/Widgets/TQTipsView.h"

#include <QPainter>

TQTipsView::TQTipsView(QWidget *parent) : TQTextBandView(12, QSize(24, 12), parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void TQTipsView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, qRound(0.6 * 255)));
    if (hasFocus()) {
        painter.setPen(QColor(255, 255, 255, 160));
        // One pixel smaller, as drawRect() would otherwise put the right and bottom edges outside
        // the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (tipsStr().isEmpty())
        return;
    painter.setFont(textFont());
    painter.setPen(Qt::white);
    const QString shown = painter.fontMetrics().elidedText(tipsStr(), Qt::ElideRight, width());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, shown);
}
