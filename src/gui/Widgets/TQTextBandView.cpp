/*
 * Keeps the text and font of the painted bands and derives their preferred size from both plus the
 * padding, so a changed text also asks the layout for a new size.
 */
#include "gui/Widgets/TQTextBandView.h"

#include "gui/Widgets/TQViewAccessibility.h"

TQTextBandView::TQTextBandView(qreal pointSize, const QSize &padding, QWidget *parent)
    : QWidget(parent), m_pointSize(pointSize), m_padding(padding)
{
    installViewAccessibility();
}

void TQTextBandView::setTipsStr(const QString &text)
{
    // The same text again costs no relayout or repaint.
    if (text == m_tipsStr)
        return;
    m_tipsStr = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

QFont TQTextBandView::textFont() const
{
    QFont f = font();
    f.setPointSizeF(m_pointSize);
    f.setBold(true);
    return f;
}

QSize TQTextBandView::sizeHint() const
{
    const QFontMetrics metrics(textFont());
    return QSize(metrics.horizontalAdvance(m_tipsStr), metrics.height()) + m_padding;
}
