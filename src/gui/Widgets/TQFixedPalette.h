#pragma once

class QColor;
class QWidget;

/// Gives widget, and the children that inherit its palette, a light palette built
/// around background with dark text, so controls on a fixed light surface stay
/// readable under a dark desktop theme. The selection colour stays the desktop's.
void applyFixedLightPalette(QWidget *widget, const QColor &background);
