#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

/// A private headless Weston compositor, for running windows as native Wayland clients.
class WestonSession
{
public:
    ~WestonSession();
    /// Whether weston and Qt's Wayland platform plugin are installed; why not in reason.
    static bool available(QString *reason);
    /// Starts the compositor and waits for its socket; false when it cannot.
    bool start();
    bool running() const { return compositor.state() == QProcess::Running; }
    /// Environment for Qt programs shown on this compositor (QT_QPA_PLATFORM=wayland, no X display).
    QProcessEnvironment environment() const;
    /// What the compositor logged so far.
    QByteArray log() const;

private:
    QProcess compositor;
    QTemporaryDir runtime;
};
