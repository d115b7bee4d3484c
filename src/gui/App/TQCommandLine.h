#pragma once

#include <QStringList>

/// The arguments of `tonquil`, read before any window system is touched.
struct TQCommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    QStringList paths; ///< absolute paths to take into the first tab
    QString error;

    static TQCommandLine parse(const QStringList &arguments);
    static QString helpText();
    static QString versionText();
    /// Whether a display can be reached (X11, Wayland, or a platform chosen by QT_QPA_PLATFORM).
    static bool hasDisplay();
};
