/*
 * Paints the status band from back to front: fill, text shadow, text, then a line along the top
 * edge. The colours are mapped by the widget's own palette, and the text is inked against the
 * light band colour, whose counterpart is the fill it lands on.
 */
#include "gui/Widgets/TQHelpView.h"

#include "gui/Widgets/TQFixedPalette.h"

#include <QPainter>

namespace
{
const QColor kBandColor(199, 199, 199);
const QColor kTextShadowColor(168, 162, 162);
const QColor kTopLineColor(103, 108, 110);
const QColor kTextColor = QColor::fromRgbF(0, 0.33f, 0.33f);
} // namespace

TQHelpView::TQHelpView(QWidget *parent) : TQTextBandView(14, QSize(20, 10), parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize TQHelpView::minimumSizeHint() const
{
    // Width 0 lets a layout shrink the band below its text instead of holding the window wide.
    return {0, sizeHint().height()};
}

void TQHelpView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Leaves two pixel rows free above and below; the top line goes into row 0.
    const QRect band = rect().adjusted(0, 2, 0, -2);
    const QPalette &shown = palette();
    painter.fillRect(band, TQFixedPalette::surface(kBandColor, shown));

    if (!tipsStr().isEmpty()) {
        painter.setFont(textFont());
        const int flags = Qt::AlignCenter | Qt::TextSingleLine;
        painter.setPen(TQFixedPalette::surface(kTextShadowColor, shown));
        painter.drawText(band.translated(-1, 1), flags, tipsStr());
        painter.setPen(TQFixedPalette::ink(kTextColor, kBandColor, shown));
        painter.drawText(band, flags, tipsStr());
    }

    painter.setPen(TQFixedPalette::surface(kTopLineColor, shown));
    painter.drawLine(0, 0, width(), 0);
}
