#pragma once

#include "gui/Platform/TQColorSchemePortal.h"

#include <QPalette>
#include <QProcessEnvironment>
#include <QStringList>

/// Follows the desktop's dark style where Qt does not: while the portal prefers dark,
/// the application runs Fusion with a dark palette, and goes back to its own style and
/// palette when the preference ends. A style chosen by the user (QT_STYLE_OVERRIDE,
/// -style) or by a platform theme that styles (QT_QPA_PLATFORMTHEME, -platformtheme)
/// is left alone.
class TQDesktopStyle : public QObject
{
    Q_OBJECT

public:
    explicit TQDesktopStyle(const QStringList &arguments, QObject *parent = nullptr);

    /// Starts following the portal, unless the style is chosen elsewhere.
    void start();
    /// Whether the dark style is in effect now.
    bool isApplied() const { return applied; }

    static bool styleChosenElsewhere(const QStringList &arguments, const QProcessEnvironment &environment);
    /// The dark palette used with Fusion.
    static QPalette darkPalette();

private:
    void follow(TQColorSchemePortal::Scheme scheme);

    TQColorSchemePortal portal;
    QStringList arguments;
    QString ownStyle;
    QPalette ownPalette;
    bool applied = false;
};
