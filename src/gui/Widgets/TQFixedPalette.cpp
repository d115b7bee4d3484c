#include "gui/Widgets/TQFixedPalette.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

void applyFixedLightPalette(QWidget *widget, const QColor &background)
{
    if (!widget)
        return;
    QPalette palette(background);
    const QPalette desktop = QApplication::palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Highlight, desktop.color(group, QPalette::Highlight));
        palette.setColor(group, QPalette::HighlightedText, desktop.color(group, QPalette::HighlightedText));
    }
    widget->setPalette(palette);
}
