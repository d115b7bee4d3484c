/*
 * Follows the desktop's colour scheme over the session bus. start() subscribes to the portal's
 * change signal and then sends one asynchronous read of the current value. The read's answer and
 * every matching signal are unwrapped by schemeFrom() and end in report(), which stores the scheme
 * and emits schemeChanged. The heard flag is set by the first report, so a signal that arrives
 * early wins over the read's answer.
 */
#include "gui/Platform/TQColorSchemePortal.h"

#include "core/Shared/TQLog.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

namespace
{
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kNamespace = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");
// An answer later than this is not waited for; the signal still follows changes.
constexpr int kReadTimeoutMs = 5000;
} // namespace

TQColorSchemePortal::TQColorSchemePortal(QObject *parent) : QObject(parent) {}

TQColorSchemePortal::Scheme TQColorSchemePortal::schemeFrom(const QVariant &value)
{
    // An answer to Read for dark is a variant in a variant around the number 1: two turns of the
    // loop reach the number. The bound of three ends the unwrapping on deeper nesting, which then
    // fails the type check below.
    QVariant inner = value;
    // Read answers a variant holding the setting's variant; ReadOne and the signal one.
    for (int depth = 0; depth < 3 && inner.userType() == qMetaTypeId<QDBusVariant>(); ++depth)
        inner = qvariant_cast<QDBusVariant>(inner).variant();
    // The type is checked before the conversion because toUInt() would also turn a string such as
    // "1" into a number.
    if (inner.typeId() != QMetaType::UInt && inner.typeId() != QMetaType::Int)
        return Scheme::NoPreference;
    const uint number = inner.toUInt();
    switch (number) {
    case 1:
        return Scheme::PreferDark;
    case 2:
        return Scheme::PreferLight;
    default:
        return Scheme::NoPreference;
    }
}

void TQColorSchemePortal::start()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Subscribing comes before the read, so a change between the two is not missed. A failed
    // subscription is only logged; the read still goes out.
    if (!bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                     SLOT(settingChanged(QDBusMessage))))
        TQLog("the desktop portal's setting changes are not followed: %s", qUtf8Printable(bus.lastError().message()));
    QDBusMessage read = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    read << kNamespace << kKey;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, kReadTimeoutMs), this);
    // The watcher is a child of this object and the lambda has it as context, so nothing is
    // reported after its destruction.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusMessage reply = finished->reply();
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            TQLog("no colour scheme from the desktop portal: %s", qUtf8Printable(finished->error().message()));
            return;
        }
        // A change signalled while the call was under way is newer than this answer.
        if (!heard)
            report(schemeFrom(reply.arguments().constFirst()));
    });
}

void TQColorSchemePortal::settingChanged(const QDBusMessage &message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() == 3 && arguments.at(0).toString() == kNamespace && arguments.at(1).toString() == kKey)
        report(schemeFrom(arguments.at(2)));
}

void TQColorSchemePortal::report(Scheme scheme)
{
    // The first report is emitted even when it is NoPreference, which current already holds;
    // listeners learn that way that the portal has answered. Later reports of the same scheme are
    // dropped.
    const bool first = !heard;
    heard = true;
    if (!first && scheme == current)
        return;
    current = scheme;
    emit schemeChanged(scheme);
}
