/*
 * Calls the launcher entry and desktop service functions and checks what leaves the process: D-Bus
 * signals, calls to a file manager, and URLs given to QDesktopServices. initTestCase() needs a
 * connected session bus and routes six URL schemes to one shared recorder, which init() empties
 * before each row. The listener and the fake file manager sit on named bus connections of their
 * own, apart from the default one. Bus traffic arrives through the event loop, so those tests poll
 * for a result, or wait a while where nothing may happen.
 */
#include "Fixtures.h"
#include "gui/Platform/TQDesktopServices.h"
#include "gui/Platform/TQLauncherEntry.h"
#include "PrivateSessionBus.h"
#include "UrlRecorder.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>
#include <limits>


/// Hears the launcher entry signal on a connection of its own.
class LauncherListener : public QObject, protected QDBusContext
{
    Q_OBJECT
public:
    QList<std::pair<QString, QVariantMap>> received;
    QStringList paths;
public slots:
    void update(const QString &uri, const QVariantMap &properties)
    {
        received.append({uri, properties});
        // message() is valid just while a D-Bus call is being delivered, so the path is noted
        // here, at the same index as its entry in received.
        paths.append(message().path());
    }
};

/// Stands in for the desktop's file manager on the bus.
class FakeFileManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    bool fail = false;
    QList<std::pair<QStringList, QString>> calls;
public slots:
    void ShowItems(const QStringList &uris, const QString &startupId)
    {
        // Noted before the error reply, so a failing file manager still counts one call.
        calls.append({uris, startupId});
        if (fail)
            sendErrorReply(QDBusError::Failed, QStringLiteral("no window"));
    }
};

using Call = std::function<void()>;
Q_DECLARE_METATYPE(Call)

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        // Schemes that must be refused are routed too: an address opened by mistake lands in the
        // recorder and not in a browser or mail program.
        for (const char *scheme : {"file", "http", "https", "ftp", "javascript", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "open");
    }
    void cleanupTestCase()
    {
        // The handlers point at recorder, a member that goes away with this object, so they are
        // taken out first.
        for (const char *scheme : {"file", "http", "https", "ftp", "javascript", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    void init() { recorder.opened.clear(); }

    void launcherEntrySendsWhatChanged_data()
    {
        // The rows hold the calls unexecuted; the test runs each one after its listener is
        // connected, or the signal would be missed.
        QTest::addColumn<Call>("call");
        QTest::addColumn<QVariantMap>("expected");
        const QString p = QStringLiteral("progress");
        const QString v = QStringLiteral("progress-visible");
        QTest::newRow("progress") << Call([] { TQLauncherEntry::setProgress(25); }) << QVariantMap{{p, 0.25}};
        QTest::newRow("above 100") << Call([] { TQLauncherEntry::setProgress(150); }) << QVariantMap{{p, 1.0}};
        QTest::newRow("below 0") << Call([] { TQLauncherEntry::setProgress(-3); }) << QVariantMap{{p, 0.0}};
        // Comparisons with NaN are false, so a plain range check could let it through; 0 is
        // expected in its place.
        QTest::newRow("NaN") << Call([] { TQLauncherEntry::setProgress(std::numeric_limits<double>::quiet_NaN()); })
                             << QVariantMap{{p, 0.0}};
        QTest::newRow("shown") << Call([] { TQLauncherEntry::setProgressVisible(true); }) << QVariantMap{{v, true}};
        QTest::newRow("hidden") << Call([] { TQLauncherEntry::setProgressVisible(false); }) << QVariantMap{{v, false}};
        QTest::newRow("both") << Call([] { TQLauncherEntry::update(50, true); }) << QVariantMap{{p, 0.5}, {v, true}};
    }
    void launcherEntrySendsWhatChanged()
    {
        QFETCH(Call, call);
        QFETCH(QVariantMap, expected);
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("listener"));
        LauncherListener listener;
        QVERIFY(bus.connect(QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                            QStringLiteral("Update"), &listener, SLOT(update(QString, QVariantMap))));
        call();
        QTRY_COMPARE(listener.received.size(), 1);
        QCOMPARE(listener.received.first().first, QStringLiteral("application://tonquil.desktop"));
        // The whole map is compared, so a row also fails when a property that its call did not set
        // is sent along.
        QCOMPARE(listener.received.first().second, expected);
        QVERIFY(listener.paths.first().startsWith(QStringLiteral("/com/canonical/unity/launcherentry/")));
        bus.disconnect(QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                       QStringLiteral("Update"), &listener, SLOT(update(QString, QVariantMap)));
    }

    void revealFile_data()
    {
        QTest::addColumn<bool>("serviceRuns");
        QTest::addColumn<bool>("serviceFails");
        QTest::addColumn<bool>("folderOpened");
        QTest::newRow("file manager shows it") << true << false << false;
        QTest::newRow("file manager fails") << true << true << true;
        QTest::newRow("no file manager") << false << false << true;
    }
    void revealFile()
    {
        QFETCH(bool, serviceRuns);
        QFETCH(bool, serviceFails);
        QFETCH(bool, folderOpened);
        QTemporaryDir dir;
        // Space, umlaut and # need care in a URI: a bare # would start the fragment and cut the
        // path off after "Song ä ".
        const QString path = dir.filePath(QStringLiteral("Song ä #1.mp3"));
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));

        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fm"));
        FakeFileManager fileManager;
        fileManager.fail = serviceFails;
        if (serviceRuns) {
            // The object is registered before the name, so a caller that finds the service also
            // finds its object.
            QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &fileManager,
                                       QDBusConnection::ExportAllSlots));
            QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));
        }

        TQDesktopServices::revealFile(path);
        if (serviceRuns) {
            // The fake file manager lives in this thread and can answer once the event loop runs,
            // which the polling sees to.
            QTRY_COMPARE(fileManager.calls.size(), 1);
            const QStringList uris = fileManager.calls.first().first;
            QCOMPARE(uris.size(), 1);
            QVERIFY2(!uris.first().contains(QLatin1Char(' ')) && !uris.first().contains(QLatin1Char('#')),
                     qPrintable(uris.first()));
            QCOMPARE(QUrl(uris.first()).toLocalFile(), path);
            QCOMPARE(fileManager.calls.first().second, QString());
        }
        if (folderOpened) {
            QTRY_COMPARE(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(dir.path())});
        } else {
            // Gives an unwanted fallback time to show itself before the recorder is checked for
            // being empty.
            QTest::qWait(200);
            QVERIFY(recorder.opened.isEmpty());
        }
        // The connection named fm outlives the row, so the service name has to be given up by
        // hand; the row without a file manager depends on that.
        bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    }

    void openFolderOpensItsFileUrl()
    {
        QTemporaryDir dir;
        QVERIFY(TQDesktopServices::openFolder(dir.path()));
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(dir.path())});
        QVERIFY(!TQDesktopServices::openFolder(QString()));
    }

    void openWebAddressOnlyHttp_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://example.org/a?b=1" << true;
        QTest::newRow("upper-case http") << "HTTP://Example.org/" << true;
        QTest::newRow("surrounding space") << "  https://example.org  " << true;
        QTest::newRow("ftp") << "ftp://example.org/file" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("mailto") << "mailto:someone@example.org" << false;
        QTest::newRow("no host") << "http://" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("plain words") << "not an address" << false;
    }
    void openWebAddressOnlyHttp()
    {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        QCOMPARE(TQDesktopServices::openWebAddress(address), opens);
        // The recorder is checked beside the return value, so an address that is opened although
        // false is returned fails as well.
        QCOMPARE(recorder.opened.size(), opens ? 1 : 0);
        // QUrl puts scheme and host in lower case, so the upper-case row matches whichever
        // spelling was passed on.
        if (opens)
            QCOMPARE(recorder.opened.first(), QUrl(address.trimmed()));
    }

private:
    UrlRecorder recorder;
};

int main(int argc, char **argv)
{
    return PrivateSessionBus::exec<TestPlatform>(argc, argv);
}

#include "tst_platform.moc"
