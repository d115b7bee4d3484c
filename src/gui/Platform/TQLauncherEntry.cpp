/*
 * Broadcasts progress for the program's launcher icon as a D-Bus signal. The three setters build a
 * map with just the properties they change and pass it to send(), which drops it when there is no
 * session bus. A signal has no reply, so callers learn nothing about its reception.
 */
#include "gui/Platform/TQLauncherEntry.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace
{

const QString kProgress = QStringLiteral("progress");
const QString kProgressVisible = QStringLiteral("progress-visible");

double fraction(double percent)
{
    // NaN is handled first because std::clamp would pass it through. 50 gives 0.5 and 130 gives
    // 1.0.
    return std::isnan(percent) ? 0.0 : std::clamp(percent / 100.0, 0.0, 1.0);
}

void send(const QVariantMap &properties)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/com/canonical/unity/launcherentry/tonquil"),
                                                     QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                                     QStringLiteral("Update"));
    signal << TQLauncherEntry::appUri() << properties;
    bus.send(signal);
}

} // namespace

QString TQLauncherEntry::appUri()
{
    return QStringLiteral("application://tonquil.desktop");
}

void TQLauncherEntry::setProgress(double percent)
{
    send({{kProgress, fraction(percent)}});
}

void TQLauncherEntry::setProgressVisible(bool visible)
{
    send({{kProgressVisible, visible}});
}

void TQLauncherEntry::update(double percent, bool visible)
{
    // Both properties go in one signal, so a listener gets them together.
    send({{kProgress, fraction(percent)}, {kProgressVisible, visible}});
}
