#pragma once

#include <QColor>
#include <QPixmap>

class QPalette;
class QWidget;

/// The window's own fills (rows, panel, strip, status band, badges, drop hint) are
/// fixed colours. Under a light palette they are used exactly as given; under a dark
/// one each maps to a dark counterpart here, and inks painted on them keep a WCAG AA
/// contrast. Every painter asks this one place.
namespace TQFixedPalette {

/// The WCAG AA contrast for text and icons.
constexpr double MinimumContrast = 4.5;

/// A palette is dark when its window is darker than its window text.
bool isDark(const QPalette &palette);
/// The application palette's answer.
bool isDark();

/// light itself under a light palette; under a dark one a dark fill of the same hue,
/// whose lightness runs the other way (a lighter fill gives a darker counterpart).
QColor surface(const QColor &light, const QPalette &palette);
/// The colour of something drawn with light on the fill lightSurface. Under a light
/// palette light itself; under a dark one light when it already reads on the dark
/// fill, otherwise its lightness inverted and raised until it reaches MinimumContrast.
QColor ink(const QColor &light, const QColor &lightSurface, const QPalette &palette);

/// A picture drawn for lightSurface, such as a slogan with dark lettering, with each of
/// its dark pixels given its ink() under palette; coloured pixels and alpha stay. The
/// picture itself under a light palette.
QPixmap inked(const QPixmap &picture, const QColor &lightSurface, const QPalette &palette);

/// WCAG relative luminance (0 black, 1 white) and the contrast ratio of two colours.
double luminance(const QColor &color);
double contrast(const QColor &a, const QColor &b);

/// Gives widget, and the children that inherit its palette, a palette built around
/// the fill lightFill: under a light desktop palette a light one with dark text,
/// under a dark one the desktop's with the fill's dark counterpart. The selection
/// colours stay the desktop's. The palette is built again whenever the
/// application palette changes.
void apply(QWidget *widget, const QColor &lightFill);

} // namespace TQFixedPalette
