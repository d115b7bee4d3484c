// The notice at the end of a run, sent to a fake notification service on a private bus.
#include "gui/MainWindow/TQMainAppController.h"
#include "Fixtures.h"
#include "GuiFixture.h"
#include "gui/Platform/TQDesktopNotification.h"
#include "PrivateSessionBus.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"
#include "UrlRecorder.h"
#include "gui/MainWindow/TQMainWindow.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using namespace Qt::StringLiterals;

/// Stands in for the desktop's notification server.
class FakeNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // One received call. The fields are filled by position in Notify(), and their order differs
    // from that of the call's arguments: replacesId comes after the four strings here.
    struct Notice {
        QString appName, icon, summary, body;
        uint replacesId;
        QStringList actions;
        QVariantMap hints;
        int timeout;
    };
    // Without "body-markup" the fake counts as a plain-text server.
    QStringList capabilities{u"actions"_s, u"body"_s};
    QList<Notice> notices;

public slots:
    QStringList GetCapabilities() { return capabilities; }
    // Exported on the bus by name and signature, so the name, the argument types and their order
    // must stay as the notification interface has them; otherwise the call finds no method.
    uint Notify(const QString &appName, uint replacesId, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout)
    {
        notices.append({appName, icon, summary, body, replacesId, actions, hints, timeout});
        // Counted after the append: the first notice gets 41, the second 42. Clearing the list
        // starts again at 41, and the tests rely on these numbers.
        return uint(40 + notices.size());
    }

signals:
    // Emitting an exported signal sends it over the bus, which is how the tests play the user's
    // clicks.
    void ActionInvoked(uint id, const QString &action);
    void NotificationClosed(uint id, uint reason);
};

// The notifier sends its call over the private bus, the fake records it, and signals emitted by
// the fake travel back. Opened folders end in the recorder. Both ends share one process, so the
// tests must let the event loop run before they look at a result.
class TestNotification : public QObject
{
    Q_OBJECT

    /// The fake service on a connection of its own, as a separate server would be.
    bool startService()
    {
        // The object is registered before the name, so whoever sees the name on the bus also finds
        // the object behind it.
        QDBusConnection bus = serviceBus();
        return bus.registerObject(u"/org/freedesktop/Notifications"_s, &service,
                                  QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
               bus.registerService(u"org.freedesktop.Notifications"_s);
    }
    void stopService()
    {
        serviceBus().unregisterService(u"org.freedesktop.Notifications"_s);
        serviceBus().unregisterObject(u"/org/freedesktop/Notifications"_s);
    }
    static QDBusConnection serviceBus()
    {
        // Qt keeps connections by name: later calls return the same one, so stopService() acts on
        // what startService() registered.
        return QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"notifications"_s);
    }

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        // File URLs go to the recorder, so no file manager is started.
        QDesktopServices::setUrlHandler(u"file"_s, &recorder, "open");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(u"file"_s); }
    void init()
    {
        recorder.opened.clear();
        service.notices.clear();
        // Started anew for each test; cleanup() takes the service down, which lets the name be
        // registered again.
        QVERIFY(startService());
    }
    void cleanup() { stopService(); }

    void noticeCarriesTheSummary_data()
    {
        QTest::addColumn<bool>("markup");
        QTest::addColumn<QString>("body");
        // The file name contains characters that are markup to some servers. A plain-text server
        // must get them unchanged, a markup server must get them escaped.
        const QString summary = u"2 converted, 1 failed: <b>Tom & Jerry</b>.mp3"_s;
        QTest::newRow("plain-text server") << false << summary;
        QTest::newRow("markup server")
            << true << u"2 converted, 1 failed: &lt;b&gt;Tom &amp; Jerry&lt;/b&gt;.mp3"_s;
    }
    void noticeCarriesTheSummary()
    {
        QFETCH(bool, markup);
        QFETCH(QString, body);
        if (markup)
            service.capabilities.append(u"body-markup"_s);
        TQDesktopNotification::shared().notifyRunEnded(u"2 converted, 1 failed: <b>Tom & Jerry</b>.mp3"_s,
                                                       u"/music/out"_s);
        QTRY_COMPARE(service.notices.size(), 1);
        // Taken out again because the service object is shared by all tests.
        service.capabilities.removeAll(u"body-markup"_s);
        const FakeNotifications::Notice &notice = service.notices.first();
        QCOMPARE(notice.appName, u"Tonquil"_s);
        // 0 asks for a new notice in place of replacing one.
        QCOMPARE(notice.replacesId, 0u);
        QCOMPARE(notice.icon, u"tonquil"_s);
        QCOMPARE(notice.summary, u"Conversion Finished"_s);
        QCOMPARE(notice.body, body);
        // Actions come in pairs: the key sent back on a click, then the label shown.
        QCOMPARE(notice.actions, QStringList({u"open-folder"_s, u"Open Folder"_s}));
        QCOMPARE(notice.hints.value(u"desktop-entry"_s).toString(), u"tonquil"_s);
        // -1 leaves the display time to the server.
        QCOMPARE(notice.timeout, -1);
    }

    void openFolderActionOpensTheRunsFolder()
    {
        QTemporaryDir earlier, output;
        // Two notices with different folders, to show that each id keeps its own.
        TQDesktopNotification::shared().notifyRunEnded(u"1 converted"_s, earlier.path());
        TQDesktopNotification::shared().notifyRunEnded(u"1 converted"_s, output.path());
        QTRY_COMPARE(service.notices.size(), 2);
        QTest::qWait(50); // the replies with the ids are read
        // Follows the fake's numbering: 40 plus the number of notices so far.
        const uint earlierId = 41, outputId = 42;

        // Of the signals up to the comparison only the last may open a folder: "default" is not
        // the folder action, 99 is an unknown id, and 41 is forgotten once it was closed.
        emit service.ActionInvoked(outputId, u"default"_s);
        emit service.ActionInvoked(99, u"open-folder"_s); // another program's notice
        emit service.NotificationClosed(earlierId, 2);
        emit service.ActionInvoked(earlierId, u"open-folder"_s); // closed before
        emit service.ActionInvoked(outputId, u"open-folder"_s);
        QTRY_COMPARE(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(output.path())});
        emit service.ActionInvoked(outputId, u"open-folder"_s); // once per notice
        QTest::qWait(100);
        QCOMPARE(recorder.opened.size(), 1);
    }

    void withoutAServiceNothingHappens()
    {
        stopService();
        // Also demands the message: the test fails if it does not come.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^no notice shown: "_s));
        QElapsedTimer clock;
        clock.start();
        TQDesktopNotification::shared().notifyRunEnded(u"1 converted"_s, u"/music/out"_s);
        QVERIFY(clock.elapsed() < 1000); // asynchronous
        QTest::qWait(300);
        QVERIFY(service.notices.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
        // Brings the service back, so that cleanup() finds it registered.
        QVERIFY(startService());
    }

    void runEndNotifiesOnlyAnInactiveWindow()
    {
        GuiFixture fixture;
        QTemporaryDir output;
        TQSettings::open()->setValue(SettingsKeys::DefaultOutputPath, output.path());
        fixture.core().runPiece()->showConversionSummary(u"3 converted"_s);
        // The fixture's window is in front, so no notice may come; the wait gives a late one time
        // to arrive.
        QTest::qWait(300);
        QVERIFY(service.notices.isEmpty());
        closeSummary();

        // Takes the activation away from the main window, which is the only difference to the
        // first call.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!fixture.core().window()->isActiveWindow());
        fixture.core().runPiece()->showConversionSummary(u"3 converted"_s);
        QTRY_COMPARE(service.notices.size(), 1);
        QCOMPARE(service.notices.first().body, u"3 converted"_s);
        QTest::qWait(50);
        // The first summary sent no notice, so this one is the first and has id 41.
        emit service.ActionInvoked(41, u"open-folder"_s);
        QTRY_COMPARE(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(output.path())});
        closeSummary();
    }

private:
    static void closeSummary()
    {
        // The summary is found by object name among the top-level windows. It stays open after the
        // call, so each one is closed here.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == u"SummaryAlert"_s)
                widget->close();
        }
    }

    FakeNotifications service;
    UrlRecorder recorder;
};

int main(int argc, char **argv)
{
    // Used in place of QTEST_MAIN because the private bus has to exist before the first use of the
    // session bus, whose connection Qt then keeps.
    return PrivateSessionBus::exec<TestNotification>(argc, argv);
}

#include "tst_notification.moc"
