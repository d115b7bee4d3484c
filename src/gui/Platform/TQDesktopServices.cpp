/*
 * Hands files, folders and web addresses to the desktop's own programs. Revealing a file is an
 * asynchronous call to the file manager on the session bus, with the containing folder as the
 * fallback when there is no bus or the call fails. Folders and addresses go through Qt's URL
 * opener, addresses only after their scheme and host were checked.
 */
#include "gui/Platform/TQDesktopServices.h"

#include "core/Shared/TQLog.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace
{

/// A file manager started on demand by the bus may take a moment to answer.
constexpr int kShowItemsTimeoutMs = 10000;

void openContainingFolder(const QString &absolutePath)
{
    TQDesktopServices::openFolder(QFileInfo(absolutePath).absolutePath());
}

} // namespace

void TQDesktopServices::revealFile(const QString &path)
{
    if (path.isEmpty())
        return;
    // A file URI needs a full path; a relative one is resolved here against the current directory,
    // before anything can change that.
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The application object is needed as well as the bus, because it owns the watcher of the
    // pending call.
    if (!bus.isConnected() || !QCoreApplication::instance()) {
        openContainingFolder(absolutePath);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // toEncoded() percent-encodes spaces and non-ASCII letters (a space becomes %20), so the bytes
    // are plain ASCII and fromLatin1() loses nothing.
    const QString uri = QString::fromLatin1(QUrl::fromLocalFile(absolutePath).toEncoded());
    call << QStringList{uri} << QString();
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kShowItemsTimeoutMs),
                                                QCoreApplication::instance());
    // The path is captured by value: the error may arrive up to ten seconds after revealFile() has
    // returned.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [absolutePath](QDBusPendingCallWatcher *finished) {
                         if (finished->isError()) {
                             TQLog("reveal falls back to the folder: %s",
                                   qUtf8Printable(finished->error().message()));
                             openContainingFolder(absolutePath);
                         }
                         finished->deleteLater();
                     });
}

bool TQDesktopServices::openFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool TQDesktopServices::openWebAddress(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    // An address without a scheme has no host after parsing and is refused, as is a mailto
    // address. QUrl lowers the scheme's case, so HTTPS in capitals still passes.
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        TQLog("refused to open the address %s", qUtf8Printable(address));
        return false;
    }
    return QDesktopServices::openUrl(url);
}
