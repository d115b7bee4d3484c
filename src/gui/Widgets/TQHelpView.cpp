#include "gui/Widgets/TQHelpView.h"

#include <QPainter>

namespace
{
const QColor kBandColor(199, 199, 199);
const QColor kTextShadowColor(168, 162, 162);
const QColor kTopLineColor(103, 108, 110);
} // namespace

TQHelpView::TQHelpView(QWidget *parent) : TQTextBandView(14, QSize(20, 10), parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize TQHelpView::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void TQHelpView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect band = rect().adjusted(0, 2, 0, -2);
    painter.fillRect(band, kBandColor);

    if (!tipsStr().isEmpty()) {
        painter.setFont(textFont());
        const int flags = Qt::AlignCenter | Qt::TextSingleLine;
        painter.setPen(kTextShadowColor);
        painter.drawText(band.translated(-1, 1), flags, tipsStr());
        painter.setPen(QColor::fromRgbF(0, 0.33f, 0.33f));
        painter.drawText(band, flags, tipsStr());
    }

    painter.setPen(kTopLineColor);
    painter.drawLine(0, 0, width(), 0);
}
