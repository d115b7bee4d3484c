/*
 * Shows a notice through the notification service and opens a folder when its action is chosen. A
 * run's end first asks the server for its capabilities, because these decide whether the body must
 * be escaped, and only the answer triggers the Notify call. The id returned by Notify becomes the
 * key under which the folder is kept until the action is chosen or the notice closes. Errors on
 * the way are logged and end the chain.
 */
#include "gui/Platform/TQDesktopNotification.h"

#include "gui/Platform/TQDesktopServices.h"
#include "core/Shared/TQLog.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QVariantMap>

namespace
{

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kOpenFolder = QStringLiteral("open-folder");

QDBusMessage call(const QString &method)
{
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

/// Runs done(watcher) once the reply is in; a missing service is logged once and ends there.
template <typename Done> void whenAnswered(const QDBusMessage &message, QObject *context, Done done)
{
    // The watcher belongs to context, so done never runs once context is destroyed.
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [done](QDBusPendingCallWatcher *finished) {
                         finished->deleteLater();
                         if (finished->isError()) {
                             TQLog("no notice shown: %s", qUtf8Printable(finished->error().message()));
                             return;
                         }
                         done(*finished);
                     });
}

} // namespace

TQDesktopNotification::TQDesktopNotification(QObject *parent) : QObject(parent) {}

TQDesktopNotification &TQDesktopNotification::shared()
{
    // The application object deletes the instance with its other children; the QPointer then reads
    // as null instead of dangling.
    static QPointer<TQDesktopNotification> instance;
    if (!instance)
        instance = new TQDesktopNotification(QCoreApplication::instance());
    return *instance;
}

QString TQDesktopNotification::bodyText(const QString &text, bool markup)
{
    if (!markup)
        return text;
    // One pass over the input keeps the ampersands of inserted entities from being escaped a
    // second time: R&B becomes R&amp;B and no more.
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            escaped += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            escaped += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            escaped += QLatin1String("&gt;");
        else
            escaped += c;
    }
    return escaped;
}

void TQDesktopNotification::notifyRunEnded(const QString &summary, const QString &folder)
{
    if (!QDBusConnection::sessionBus().isConnected()) {
        TQLog("no notice shown: no session bus");
        return;
    }
    // The signals are connected before any notice is sent, so a quick click on the action finds a
    // listener.
    listen();
    // summary and folder are captured by value, because the answer arrives after this method has
    // returned.
    whenAnswered(call(QStringLiteral("GetCapabilities")), this,
                 [this, summary, folder](const QDBusPendingCall &answer) {
                     const QStringList capabilities = QDBusPendingReply<QStringList>(answer).value();
                     send(summary, folder, capabilities.contains(QLatin1String("body-markup")));
                 });
}

void TQDesktopNotification::send(const QString &summary, const QString &folder, bool markup)
{
    QDBusMessage notify = call(QStringLiteral("Notify"));
    QStringList actions;
    // Actions travel as pairs of key and label. The key comes back in ActionInvoked and is
    // compared there; only the label is translated.
    if (!folder.isEmpty())
        actions << kOpenFolder << tr("Open Folder");
    // The arguments follow the order the Notify method fixes. The id 0 asks for a new notice
    // rather than replacing one, and the timeout -1 leaves the duration to the server.
    notify << QStringLiteral("Tonquil") << uint(0) << QStringLiteral("tonquil") << tr("Conversion Finished")
           << bodyText(summary, markup) << actions
           << QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral("tonquil")}} << int(-1);
    whenAnswered(notify, this, [this, folder](const QDBusPendingCall &answer) {
        // The server chooses the id, so the folder can be filed only now. A notice without a
        // folder has no action and needs no entry.
        const uint id = QDBusPendingReply<uint>(answer).value();
        if (!folder.isEmpty())
            folders.insert(id, folder);
    });
}

void TQDesktopNotification::listen()
{
    // Connecting again would deliver each signal twice. The flag turns true only when both
    // connections were made.
    if (listening)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    listening = bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                            SLOT(actionInvoked(uint, QString))) &&
                bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                            SLOT(notificationClosed(uint, uint)));
}

void TQDesktopNotification::actionInvoked(uint id, const QString &action)
{
    // The id must be one filed by send(); an id that is not in the map, such as that of another
    // program's notice, is ignored.
    if (action != kOpenFolder || !folders.contains(id))
        return;
    // take() removes the entry as it reads it, so a second action on the same notice opens
    // nothing.
    TQDesktopServices::openFolder(folders.take(id));
}

void TQDesktopNotification::notificationClosed(uint id, uint)
{
    // Dropping the entry on closing keeps the map from growing; removing an id that is not there
    // does nothing.
    folders.remove(id);
}
