#pragma once

#include <QObject>
#include <QVariant>

#include <QDBusMessage>

/// The desktop's colour scheme as the XDG desktop portal announces it: the
/// org.freedesktop.appearance "color-scheme" setting, read once and then followed
/// through the SettingChanged signal. Without a session bus or a portal, no scheme is
/// ever reported.
class TQColorSchemePortal : public QObject
{
    Q_OBJECT

public:
    /// The setting's values.
    enum class Scheme { NoPreference = 0, PreferDark = 1, PreferLight = 2 };
    Q_ENUM(Scheme)

    explicit TQColorSchemePortal(QObject *parent = nullptr);

    /// Asks the portal, without waiting for its answer, and starts following the signal.
    void start();
    /// The last scheme reported; NoPreference until the portal has answered.
    Scheme scheme() const { return current; }
    bool answered() const { return heard; }

    /// The scheme a setting value holds, through any depth of variant wrapping;
    /// NoPreference for anything else.
    static Scheme schemeFrom(const QVariant &value);

signals:
    /// The portal's first answer, and every change after it.
    void schemeChanged(TQColorSchemePortal::Scheme scheme);

public slots:
    /// The portal's SettingChanged signal; D-Bus reaches only public slots.
    void settingChanged(const QDBusMessage &message);

private:
    void report(Scheme scheme);

    Scheme current = Scheme::NoPreference;
    bool heard = false;
};
