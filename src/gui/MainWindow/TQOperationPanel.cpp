/*
 * Paints a flat fill with a line along its top, and hands the matching palette to controls on or
 * beside it.
 */
#include "gui/MainWindow/TQOperationPanel.h"

#include "gui/Widgets/TQFixedPalette.h"
#include "gui/Widgets/TQViewAccessibility.h"

#include <QPainter>

TQOperationPanel::TQOperationPanel(QWidget *parent) : QWidget(parent)
{
    installViewAccessibility();
    applyFixedPalette(this);
}

QColor TQOperationPanel::backgroundColor()
{
    return {243, 246, 250};
}

void TQOperationPanel::applyFixedPalette(QWidget *widget)
{
    TQFixedPalette::apply(widget, backgroundColor());
}

void TQOperationPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Leaves the first and last pixel rows unpainted: at height 40 the fill covers rows 1 to 38.
    painter.fillRect(rect().adjusted(0, 1, 0, -1), TQFixedPalette::surface(backgroundColor(), palette()));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 1, width(), 1);
}
