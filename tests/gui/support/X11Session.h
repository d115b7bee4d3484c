#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

/// A private X server (Xvfb) and the xdotool and ImageMagick commands that drive
/// and photograph real windows on it.
class X11Session
{
public:
    ~X11Session();
    /// Starts Xvfb on a free display; false when it cannot.
    bool start();
    QString display() const { return displayName; }
    /// Environment for programs shown on this display. Its runtime folder is the
    /// session's own, so a Tonquil running elsewhere never takes its programs' files.
    QProcessEnvironment environment() const;

    /// Runs xdotool with args; its standard output, trimmed. ok tells whether it exited 0.
    QString xdotool(const QStringList &args, bool *ok = nullptr, int timeoutMs = 20000) const;
    /// Waits until a visible window whose name matches pattern exists; its id or empty.
    QString waitForWindow(const QString &pattern, int timeoutMs = 20000) const;
    /// Whether a visible window whose name matches pattern exists now.
    bool windowExists(const QString &pattern) const;
    /// Waits until no visible window matches pattern.
    bool waitForWindowGone(const QString &pattern, int timeoutMs = 20000) const;
    /// Gives window the keyboard focus and types the keys (xdotool key names).
    bool sendKeys(const QString &window, const QStringList &keys) const;
    /// Saves a picture of window to path (ImageMagick import).
    bool screenshot(const QString &window, const QString &path) const;
    /// The window's size as xdotool reports it.
    QSize windowSize(const QString &window) const;

private:
    QProcess server;
    QString displayName;
    QTemporaryDir runtime;
};
