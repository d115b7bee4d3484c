// Start-up's traffic to the maker's web service, the menu items that point outside
// the program, and the service rows of Preferences, on the real window.
#include "gui/App/MacAppHelper.h"
#include "BuildInfo.h"
#include "gui/App/TQAppDelegate.h"
#include "gui/App/TQMenuHandleCltr.h"
#include "core/Shared/GlobalFun.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"
#include "gui/Products/AppRecommandWndCtl.h"
#include "gui/Preferences/TQPreferenceCtlr.h"

#include "Fixtures.h"
#include "GuiFixture.h"
#include "LogCapture.h"
#include "TestHttpServer.h"
#include "UrlRecorder.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace
{

// Both are used twice: to register the canned answers and to recognise the requests that arrive.
const QByteArray kReport = "/common_task/reportstartup.php";
const QByteArray kConfig = "/common_task/getconfig.php";

// Cuts the query off a request target, so "/a?b=1" gives "/a". Without a question mark indexOf()
// returns -1 and QByteArray::left() then gives an empty array, so a target that lacks a query does
// not compare equal to its own path.
QByteArray path(const QByteArray &target)
{
    return target.left(target.indexOf('?'));
}

} // namespace

// One local HTTP server stands in for the web service in all tests and records what reaches it.
// The usual order is to store settings, build a GuiFixture, optionally call launch(), then look at
// the server, the log or the menu. Tests that check start-up behaviour must store their settings
// before the fixture exists, because the program acts on them from then on.
class ServicesStartupTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;

    /// Start-up as main() runs it.
    static void launch(GuiFixture &fixture) { fixture.app().applicationDidFinishLaunching(); }

private slots:
    // The server is started once and keeps its address; init() only clears what it has recorded.
    void initTestCase()
    {
        Fixtures::isolateSettings();
        QVERIFY(server.start());
    }

    // Runs before every test and every data row. Guid and the keys that a configuration reply
    // fills are not in the list, so a test that depends on Guid stores it itself. With
    // StartupReportEnabled cleared the report counts as turned on, which reportThenConfiguration()
    // relies on.
    void init()
    {
        server.reset();
        // The configuration is an empty object and the product list an empty array: valid JSON
        // that carries no values, so whatever the program stores afterwards is its own default.
        server.answer(kReport, "ignored");
        server.answer(kConfig, "{}");
        server.answer("/jsons/products.json", "[]");
        for (QLatin1StringView key : {SettingsKeys::ServiceEndpoint, SettingsKeys::StartupReportEnabled,
                                      SettingsKeys::SupportMailAddress, SettingsKeys::StoreLink,
                                      SettingsKeys::WebsiteAddress})
            Fixtures::storeSetting(key, {});
    }

    void emptyEndpointMakesNoConnection()
    {
        // The server is known to the settings, only not as the endpoint.
        Fixtures::storeSetting(QLatin1StringView("com.tq.TestServerKey"), server.url().toString());
        GuiFixture fixture;
        launch(fixture);
        // A connection that must not happen gives nothing to poll for, so the test waits a set
        // time before it counts.
        QTest::qWait(1000);
        QCOMPARE(server.connectionCount(), 0);
        QVERIFY(!fixture.app().menuHandler()->action(TQCommand::MoreProducts)->isEnabled());
        // init() does not clear this key, so the check also relies on no earlier test having
        // stored it.
        QVERIFY(!TQSettings::open()->contains(SettingsKeys::SupportVob));
    }

    void refusedEndpointMakesNoConnection()
    {
        // Only the scheme differs from the working address. Host and port still lead to the
        // running server, so an attempt to connect would be counted.
        Fixtures::storeSetting(SettingsKeys::ServiceEndpoint, server.url().toString().replace(QStringLiteral("http:"), QStringLiteral("ftp:")));
        // Has to exist before the fixture, so that a message logged while the program is being
        // built is caught as well.
        LogCapture log;
        GuiFixture fixture;
        launch(fixture);
        // Gives the program another occasion to look at the endpoint. The refusal must still be
        // logged once, not once per look.
        fixture.app().menuHandler()->updateActions();
        QTest::qWait(500);
        QCOMPARE(server.connectionCount(), 0);
        QCOMPARE(log.matching(QStringLiteral("service endpoint refused")).size(), 1);
    }

    void reportThenConfiguration()
    {
        Fixtures::storeSetting(SettingsKeys::ServiceEndpoint, server.url().toString());
        // Each character tests the escaping of the query: a bare & would start a new parameter, a
        // bare # would start the fragment, and the u with umlaut has to go out as its two UTF-8
        // bytes. The result is A%26B%20%23%C3%BC.
        Fixtures::storeSetting(SettingsKeys::Guid, QStringLiteral("A&B #\u00fc"));
        GuiFixture fixture;
        launch(fixture);
        QTRY_COMPARE(server.requests().size(), 2);
        const QByteArray sysver = GlobalFun::getSystemVersionString().toLatin1();
        // Compares the whole target, so the order of the parameters counts too. TONQUIL_BUNDLE_ID
        // is a string literal that the compiler joins with its neighbours. The report has to be
        // request 0, ahead of the configuration.
        QCOMPARE(server.requests().at(0),
                 kReport + "?appver=" + GlobalFun::getAppBuildVersion().toLatin1() + "&appid=" TONQUIL_BUNDLE_ID
                     "&sysver=" + sysver + "&channelid=5&userid=A%26B%20%23%C3%BC");
        QCOMPARE(path(server.requests().at(1)), kConfig);
        // The reply is handled some time after the request was recorded, hence the retry. The body
        // was {}, so this key is stored even though the reply does not name it.
        QTRY_VERIFY(TQSettings::open()->contains(SettingsKeys::Experimental));
    }

    void installationIdentifierKept()
    {
        Fixtures::storeSetting(SettingsKeys::ServiceEndpoint, server.url().toString());
        Fixtures::storeSetting(SettingsKeys::Guid, {});
        // Each pass builds and destroys a whole program, so the second can know the identifier
        // only from the settings. launch() is not called: the fixture alone brings one request per
        // pass, the report, while the configuration request comes with launch().
        for (int launchCount = 0; launchCount < 2; ++launchCount) {
            GuiFixture fixture;
            QTRY_COMPARE(server.requests().count(), launchCount + 1);
        }
        const QString guid = TQSettings::open()->value(SettingsKeys::Guid).toString();
        // 36 characters is the length of a UUID written without braces: 32 hex digits and 4
        // hyphens.
        QCOMPARE(guid.size(), 36);
        // Both passes must have sent the stored identifier. A new one made at the second start
        // would fail on one of the two requests.
        for (const QByteArray &target : server.requests())
            QVERIFY(target.endsWith(QByteArray("&userid=" + guid.toLatin1())));
    }

    void reportTurnedOff()
    {
        Fixtures::storeSetting(SettingsKeys::ServiceEndpoint, server.url().toString());
        Fixtures::storeSetting(SettingsKeys::StartupReportEnabled, false);
        GuiFixture fixture;
        launch(fixture);
        QTRY_COMPARE(server.requests().size(), 1);
        QTest::qWait(300);
        // When both are sent the report goes first, so finding the configuration at position 0
        // shows that no report went ahead of it.
        QCOMPARE(path(server.requests().value(0)), kConfig);
    }

    // The command travels as an int and is cast back in the test, which spares the enum a metatype
    // declaration.
    void outsideItemsNeedTheirSetting_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("feedback") << int(TQCommand::SendFeedback) << QString(SettingsKeys::SupportMailAddress)
                                  << QStringLiteral("help@example.com");
        QTest::newRow("rate") << int(TQCommand::RateApp) << QString(SettingsKeys::StoreLink)
                              << QStringLiteral("https://store.example/tonquil");
        QTest::newRow("website") << int(TQCommand::Website) << QString(SettingsKeys::WebsiteAddress)
                                 << QStringLiteral("https://tonquil.example");
        QTest::newRow("more products") << int(TQCommand::MoreProducts) << QString(SettingsKeys::ServiceEndpoint)
                                       << QStringLiteral("http://127.0.0.1:9");
    }
    void outsideItemsNeedTheirSetting()
    {
        QFETCH(int, command);
        QFETCH(QString, key);
        QFETCH(QString, value);
        // The fixture comes before the setting here: init() has cleared the keys, so the item
        // starts disabled and the change can be seen.
        GuiFixture fixture;
        TQMenuHandleCltr *menus = fixture.app().menuHandler();
        QAction *item = menus->action(TQCommand(command));
        QVERIFY(item);
        QVERIFY(!item->isEnabled());
        // The view points into the temporary array from toLatin1(), which lives until the end of
        // this statement. Keeping the view in a variable would leave it dangling.
        Fixtures::storeSetting(QLatin1StringView(key.toLatin1()), value);
        // The menu does not follow the settings by itself in this test; updateActions() is what
        // makes it read them again, with no restart.
        menus->updateActions();
        QVERIFY(item->isEnabled());
    }

    void openedAddresses_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("opened"); // empty: refused with a log line
        const int mail = int(TQCommand::SendFeedback), rate = int(TQCommand::RateApp);
        const QString mailKey = SettingsKeys::SupportMailAddress, storeKey = SettingsKeys::StoreLink;
        QTest::newRow("mail") << mail << mailKey << QStringLiteral("help@example.com")
                              << QStringLiteral("mailto:help@example.com?subject=About%20Tonquil");
        // The domain keeps its letter and goes out percent-encoded as UTF-8, not in the ASCII form
        // used for host names.
        QTest::newRow("mail, non-ASCII") << mail << mailKey << QStringLiteral("hilfe@b\u00fccher.example")
                                         << QStringLiteral("mailto:hilfe@b%C3%BCcher.example?subject=About%20Tonquil");
        // In a mailto address a question mark starts the header fields and a line break could
        // begin another header, so neither this value nor the next may be opened.
        QTest::newRow("mail with a query") << mail << mailKey << QStringLiteral("a@b.example?cc=evil@x.example")
                                           << QString();
        QTest::newRow("mail with a header") << mail << mailKey << QStringLiteral("a@b.example\nBcc: x@y") << QString();
        QTest::newRow("store") << rate << storeKey << QStringLiteral("https://store.example/tonquil")
                               << QStringLiteral("https://store.example/tonquil");
        // From here on three values are refused that are not http or https addresses: a script, a
        // local file and a shell command in backticks.
        QTest::newRow("store, javascript") << rate << storeKey << QStringLiteral("javascript:alert(1)") << QString();
        QTest::newRow("store, file") << rate << storeKey << QStringLiteral("file:///etc/passwd") << QString();
        QTest::newRow("store, shell") << rate << storeKey << QStringLiteral("`touch /tmp/tonquil-pwned`")
                                      << QString();
        QTest::newRow("website") << int(TQCommand::Website) << QString(SettingsKeys::WebsiteAddress)
                                 << QStringLiteral("http://tonquil.example/") << QStringLiteral("http://tonquil.example/");
    }
    void openedAddresses()
    {
        QFETCH(int, command);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, opened);
        // Stored before the fixture so that the item is enabled from the start. Values that will
        // be refused enable it too: the address is judged when the item is triggered.
        Fixtures::storeSetting(QLatin1StringView(key.toLatin1()), value);
        GuiFixture fixture;
        // The list includes schemes that must not be opened, so a wrongly opened address lands in
        // the recorder and fails the test.
        UrlRecorder desktop({QStringLiteral("mailto"), QStringLiteral("http"), QStringLiteral("https"),
                             QStringLiteral("file"), QStringLiteral("javascript")});
        LogCapture log;
        QAction *item = fixture.app().menuHandler()->action(TQCommand(command));
        QVERIFY(item->isEnabled());
        item->trigger();
        if (opened.isEmpty()) {
            QVERIFY(desktop.opened.isEmpty());
            QCOMPARE(log.lines().filter(QStringLiteral("refused")).size(), 1);
        } else {
            QCOMPARE(desktop.opened.size(), 1);
            // Compares the encoded form, because a decoded one would hide whether the space and
            // the umlaut were escaped.
            QCOMPARE(QString::fromLatin1(desktop.opened.first().toEncoded()), opened);
        }
        // Would exist if the value in backticks had ever reached a shell.
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/tonquil-pwned")));
    }

    void moreProductsShowsTheWindow()
    {
        Fixtures::storeSetting(SettingsKeys::ServiceEndpoint, server.url().toString());
        // With the report off and launch() not called, the product list is the only request
        // expected, so the exact list below can be compared.
        Fixtures::storeSetting(SettingsKeys::StartupReportEnabled, false);
        GuiFixture fixture;
        fixture.app().menuHandler()->action(TQCommand::MoreProducts)->trigger();
        AppRecommandWndCtl *window = MacAppHelper::sharedInstance()->recommendWindow();
        QVERIFY(window && window->isVisible());
        QTRY_COMPARE(server.requests(), QList<QByteArray>{"/jsons/products.json"});
        window->close();
        fixture.app().menuHandler()->action(TQCommand::MoreProducts)->trigger();
        // Closing keeps the window object, and the next trigger shows the same one again. The
        // product list is fetched anew each time, which makes the second request.
        QCOMPARE(MacAppHelper::sharedInstance()->recommendWindow(), window);
        QTRY_COMPARE(server.requests().size(), 2);
    }

    void preferencesServiceRows()
    {
        Fixtures::storeSetting(SettingsKeys::ServiceEndpoint, QStringLiteral("http://127.0.0.1:9"));
        GuiFixture fixture;
        // Goes through the program's own handler, and only then asks for the controller whose
        // fields are searched.
        fixture.app().clickPreference();
        TQPreferenceCtlr *preferences = fixture.app().preferenceCtlr();
        auto *field = preferences->findChild<QLineEdit *>(QStringLiteral("_fdServiceEndpoint"));
        auto *problem = preferences->findChild<QLabel *>(QStringLiteral("_tfEndpointProblem"));
        auto *report = preferences->findChild<QCheckBox *>(QStringLiteral("_chkStartupReport"));
        QVERIFY(field && problem && report);
        QCOMPARE(field->text(), QStringLiteral("http://127.0.0.1:9"));
        QVERIFY(report->isChecked());
        QCOMPARE(report->text(), QStringLiteral("Send an anonymous start-up report"));

        // Selecting everything makes the first typed character replace the old address instead of
        // adding to it.
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("ftp://example.com"));
        QVERIFY(problem->isVisible());
        QVERIFY(problem->text().contains(QStringLiteral("http and https")));
        // The refused text stays in the field, but the setting keeps its last accepted value.
        QCOMPARE(TQSettings::open()->value(SettingsKeys::ServiceEndpoint).toString(), QStringLiteral("http://127.0.0.1:9"));

        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("https://service.example"));
        QVERIFY(!problem->isVisible());
        // An accepted address is stored while typing, with no OK and no change of focus.
        QCOMPARE(TQSettings::open()->value(SettingsKeys::ServiceEndpoint).toString(),
                 QStringLiteral("https://service.example"));

        report->setFocus();
        QTest::keyClick(report, Qt::Key_Space);
        QVERIFY(!report->isChecked());
        QCOMPARE(TQSettings::open()->value(SettingsKeys::StartupReportEnabled).toBool(), false);
    }
};

QTEST_MAIN(ServicesStartupTest)
#include "tst_services_startup.moc"
