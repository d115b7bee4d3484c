/*
 * Maps the fixed light colours of the painted views to a dark palette and leaves them as they are
 * under a light one. surface() derives the dark fill, ink() then picks a foreground by its
 * contrast with that fill, and inked() does the same for the dark pixels of a picture. apply()
 * keeps the light fill as a property of the widget, from which one event filter on the application
 * object rebuilds the palette after an application palette change.
 */
#include "gui/Widgets/TQFixedPalette.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <cmath>

namespace TQFixedPalette {

namespace {
// Dark counterparts take lightness 1 - l, squeezed into [DarkFloor, DarkFloor + DarkRange].
constexpr double DarkFloor = 0.12;
constexpr double DarkRange = 0.45;
constexpr double InkStep = 0.02;

// Turns one sRGB component, 0 to 1, into linear light, since the weights in luminance() hold for
// linear values; 0.5 gives about 0.21.
double channel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// A dark desktop palette is kept apart from its window colour; under a light one QPalette derives
// the roles from the fill alone. That derivation brings its own selection colours, hence the copy
// from the desktop in each group.
QPalette built(const QColor &lightFill)
{
    const QPalette desktop = QApplication::palette();
    const QColor fill = surface(lightFill, desktop);
    QPalette palette = isDark(desktop) ? desktop : QPalette(fill);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (isDark(desktop))
            palette.setColor(group, QPalette::Window, fill);
        palette.setColor(group, QPalette::Highlight, desktop.color(group, QPalette::Highlight));
        palette.setColor(group, QPalette::HighlightedText, desktop.color(group, QPalette::HighlightedText));
    }
    return palette;
}

const char *const FillProperty = "tqFixedFill";

/// Builds the palettes of the widgets on fixed fills again when the application
/// palette changes. The application object hears of every change, windows included.
class Followers : public QObject
{
public:
    static Followers &instance()
    {
        // Created by the first apply(), so the QApplication must exist by then; it owns this
        // object.
        static auto *followers = new Followers(qApp);
        return *followers;
    }
    void add(QWidget *widget)
    {
        if (!widgets.contains(widget))
            widgets.append(widget);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
            // A QPointer turns null when its widget is destroyed. Those entries go first, as the
            // loop dereferences each one.
            widgets.removeAll(nullptr);
            for (QWidget *widget : std::as_const(widgets))
                widget->setPalette(built(widget->property(FillProperty).value<QColor>()));
        }
        return false;
    }

private:
    explicit Followers(QObject *parent) : QObject(parent) { qApp->installEventFilter(this); }
    QList<QPointer<QWidget>> widgets;
};
} // namespace

bool isDark(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightnessF() < palette.color(QPalette::WindowText).lightnessF();
}

bool isDark()
{
    return isDark(QApplication::palette());
}

QColor surface(const QColor &light, const QPalette &palette)
{
    if (!isDark(palette))
        return light;
    const QColor hsl = light.toHsl();
    // White (1.0) gives 0.12, black (0.0) gives 0.57, and a grey of lightness 0.78 gives about
    // 0.22.
    const double lightness = DarkFloor + (1.0 - hsl.lightnessF()) * DarkRange;
    return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness, light.alphaF());
}

QColor ink(const QColor &light, const QColor &lightSurface, const QPalette &palette)
{
    if (!isDark(palette))
        return light;
    const QColor fill = surface(lightSurface, palette);
    if (contrast(light, fill) >= MinimumContrast)
        return light;
    const QColor hsl = light.toHsl();
    // Starting no darker than the fill makes each step lead away from it; the cap at 1.0 ends the
    // loop at white at the latest.
    double lightness = std::max(1.0 - hsl.lightnessF(), double(fill.lightnessF()));
    QColor shown = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness, light.alphaF());
    while (contrast(shown, fill) < MinimumContrast && lightness < 1.0) {
        lightness = std::min(1.0, lightness + InkStep);
        shown = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness, light.alphaF());
    }
    return shown;
}

QPixmap inked(const QPixmap &picture, const QColor &lightSurface, const QPalette &palette)
{
    if (!isDark(palette) || picture.isNull())
        return picture;
    // Lettering is the near-black part; the coloured artwork reads on either fill.
    constexpr double kLetteringLuminance = 0.08;
    // Unpremultiplied 32-bit pixels, so that a half-transparent pixel is judged by its real
    // colour. Its alpha is put back afterwards, which keeps the letters' edges smooth.
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = QColor::fromRgba(line[x]);
            if (pixel.alpha() == 0 || luminance(pixel) > kLetteringLuminance)
                continue;
            QColor lettering = ink(QColor(pixel.rgb()), lightSurface, palette);
            lettering.setAlpha(pixel.alpha());
            line[x] = lettering.rgba();
        }
    }
    QPixmap out = QPixmap::fromImage(image);
    out.setDevicePixelRatio(picture.devicePixelRatio());
    return out;
}

double luminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    // Lighter over darker, so the order of the arguments doesn't matter: equal colours give 1,
    // black and white 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void apply(QWidget *widget, const QColor &lightFill)
{
    if (!widget)
        return;
    // The light colour is stored, not its dark counterpart, so a later change back to a light
    // palette gives the exact fill again.
    widget->setProperty(FillProperty, lightFill);
    widget->setPalette(built(lightFill));
    Followers::instance().add(widget);
}

} // namespace TQFixedPalette
