/*
 * Switches the application between its own style and dark Fusion as the desktop portal reports its
 * preference. start first checks the environment and the command line, and leaves the portal alone
 * if a style was chosen there. After that each report goes to follow, which saves the current
 * style and palette on turning dark and puts them back on turning light.
 */
#include "gui/App/TQDesktopStyle.h"

#include "core/Shared/TQLog.h"

#include <QApplication>
#include <QStyle>

namespace
{
const QString kFusion = QStringLiteral("Fusion");

/// Platform themes that leave the style and palette to Qt's defaults.
bool themeStyles(const QString &theme)
{
    // The empty entry makes an unset theme count as plain. Names are compared trimmed and in lower
    // case, so " GNOME " is plain while qt6ct is not.
    static const QStringList plain{QString(), QStringLiteral("xdgdesktopportal"), QStringLiteral("flatpak"),
                                   QStringLiteral("snap"), QStringLiteral("gnome"), QStringLiteral("generic")};
    return !plain.contains(theme.trimmed().toLower());
}

/// The value given to a Qt option such as -style, in any of its spellings; null if absent.
QString optionValue(const QStringList &arguments, const QString &name)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        for (const QString &dash : {QStringLiteral("-"), QStringLiteral("--")}) {
            const QString option = dash + name;
            // An option without a value returns an empty but non-null string, because null is kept
            // for "absent". Only the exact name or name= matches, so -stylesheet is not taken for
            // -style.
            if (argument == option)
                return i + 1 < arguments.size() ? arguments.at(i + 1) : QStringLiteral("");
            if (argument.startsWith(option + u'='))
                return argument.mid(option.size() + 1);
        }
    }
    return {};
}
} // namespace

TQDesktopStyle::TQDesktopStyle(const QStringList &arguments, QObject *parent)
    : QObject(parent), arguments(arguments)
{
    // Connected before start, so even the portal's first report is caught.
    connect(&portal, &TQColorSchemePortal::schemeChanged, this, &TQDesktopStyle::follow);
}

bool TQDesktopStyle::styleChosenElsewhere(const QStringList &arguments, const QProcessEnvironment &environment)
{
    if (!environment.value(QStringLiteral("QT_STYLE_OVERRIDE")).trimmed().isEmpty())
        return true;
    // isNull and not isEmpty: a bare -style without a value still counts as a choice.
    if (!optionValue(arguments, QStringLiteral("style")).isNull())
        return true;
    const QString theme = optionValue(arguments, QStringLiteral("platformtheme"));
    // The command line outranks the environment: with -platformtheme gnome and
    // QT_QPA_PLATFORMTHEME=qt6ct the answer is false and the portal is followed.
    return themeStyles(theme.isNull() ? environment.value(QStringLiteral("QT_QPA_PLATFORMTHEME")) : theme);
}

// QApplication removes the options it knows from the argument list, so the constructor must be
// given the list from before that.
void TQDesktopStyle::start()
{
    if (styleChosenElsewhere(arguments, QProcessEnvironment::systemEnvironment())) {
        TQLog("the desktop's colour scheme is not followed: the style is chosen elsewhere");
        return;
    }
    portal.start();
}

QPalette TQDesktopStyle::darkPalette()
{
    const QColor window(46, 46, 48), text(232, 232, 232), base(32, 32, 34), button(58, 58, 61);
    const QColor disabledText(130, 130, 130);
    // The shades of the bevel follow from the button colour: its brightest channel of 61 becomes
    // about 85 for light, 47 for dark and 55 for mid. To change them, change the button.
    QPalette palette(text, button, button.lighter(140), button.darker(130), button.darker(110), text,
                     Qt::white, base, window);
    palette.setColor(QPalette::AlternateBase, QColor(40, 40, 42));
    palette.setColor(QPalette::ToolTipBase, QColor(60, 60, 63));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    palette.setColor(QPalette::Highlight, QColor(53, 132, 228));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(120, 174, 237));
    palette.setColor(QPalette::LinkVisited, QColor(186, 150, 230));
    palette.setColor(QPalette::BrightText, QColor(255, 120, 120));
    palette.setColor(QPalette::Shadow, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    // setColor without a group writes all groups, so the disabled colours must come after the
    // general ones or be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(80, 80, 84));
    return palette;
}

void TQDesktopStyle::follow(TQColorSchemePortal::Scheme scheme)
{
    const bool dark = scheme == TQColorSchemePortal::Scheme::PreferDark;
    // A repeated report must stop here: a second dark one would save Fusion and the dark palette
    // as the application's own. A first light report changes nothing either.
    if (dark == applied)
        return;
    if (dark) {
        // The name is kept and not the pointer, because setStyle deletes the style it replaces.
        ownStyle = QApplication::style()->name();
        ownPalette = QApplication::palette();
        QApplication::setStyle(kFusion);
        QApplication::setPalette(darkPalette());
    } else {
        QApplication::setPalette(ownPalette);
        QApplication::setStyle(ownStyle);
    }
    applied = dark;
    TQLog("colour scheme from the desktop portal: %s", dark ? "dark, Fusion" : "light, own style");
}
