/*
 * Runs the service endpoint, the online config request and bounded replies against a test HTTP
 * server, with the address taken from the settings store. The settings are isolated and the server
 * started once; before each test row the server is reset and the stored endpoint points at it
 * again. A request test sets up routes, starts a request and spins the event loop until the
 * request object is destroyed, then compares stored settings, signals, log lines or the requests
 * the server saw. A test that needs another address overwrites the endpoint setting, which lasts
 * until the next row.
 */
#include "BuildInfo.h"
#include "Fixtures.h"
#include "LogCapture.h"
#include "core/Services/KSConfigManager.h"
#include "core/Services/TQBoundedReply.h"
#include "core/Services/TQServiceEndpoint.h"
#include "core/Shared/GlobalFun.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"
#include "TestHttpServer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

namespace
{

const QByteArray kConfigPath = "/common_task/getconfig.php";
const QByteArray kFiveMegabytes(5 * 1024 * 1024, 'x');

void setEndpoint(const QString &text)
{
    Fixtures::storeSetting(SettingsKeys::ServiceEndpoint, text);
}

/// Runs the event loop until request has reported and gone; false when it hangs.
bool settles(TQBoundedReply *request, int timeoutMs = 5000)
{
    // The request must still be alive here, as the spy waits for a destroyed signal yet to come.
    // After a true return the pointer dangles: what a test needs from the reply must be caught by
    // a spy or slot connected beforehand.
    QSignalSpy gone(request, &QObject::destroyed);
    return gone.wait(timeoutMs);
}

} // namespace

class ServicesTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        QVERIFY(server.start());
    }

    void init()
    {
        // Qt Test calls init before each data row. Counts left from an earlier row would spoil
        // noEndpointNoConnection, which expects exactly zero connections.
        server.reset();
        setEndpoint(server.url().toString());
    }

    void endpointOnlyHttpOrHttps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("http with port") << QStringLiteral("http://127.0.0.1:8080") << true;
        QTest::newRow("https with path") << QStringLiteral(" https://example.com/api/ ") << true;
        QTest::newRow("ftp") << QStringLiteral("ftp://example.com") << false;
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << false;
        QTest::newRow("no scheme") << QStringLiteral("127.0.0.1:8080") << false;
        QTest::newRow("no host") << QStringLiteral("http://") << false;
        QTest::newRow("query") << QStringLiteral("http://example.com/?a=1") << false;
        QTest::newRow("blank inside") << QStringLiteral("http://exa mple.com") << false;
    }
    void endpointOnlyHttpOrHttps()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        setEndpoint(text);
        LogCapture log;
        // Two reads are needed to test the log rule below: a value refused on both calls may leave
        // only one line.
        const QUrl first = TQServiceEndpoint::endpoint();
        const QUrl second = TQServiceEndpoint::endpoint();
        QCOMPARE(first.isEmpty(), !accepted);
        QCOMPARE(second, first);
        // An empty text is no refusal: it gives an empty endpoint but also an empty reason, so the
        // condition differs from the one on first.
        QCOMPARE(TQServiceEndpoint::refusalReason(text).isEmpty(), accepted || text.isEmpty());
        // A refused value is logged once however often it is read; empty is silent.
        QCOMPARE(log.matching(QStringLiteral("service endpoint refused")).size(),
                 accepted || text.isEmpty() ? 0 : 1);
        if (accepted)
            QCOMPARE(first.scheme().left(4), QStringLiteral("http"));
    }

    void queryValuesArePercentEncoded()
    {
        const QUrl url = TQServiceEndpoint::serviceUrl(
            QUrl(QStringLiteral("http://127.0.0.1:9/base/")), QStringLiteral("/common_task/x.php"),
            {{QStringLiteral("appver"), QStringLiteral("1 & 2#3")},
             {QStringLiteral("userid"), QStringLiteral("\u00fc/?=+")},
             {QStringLiteral("channelid"), QStringLiteral("5")}});
        // Unescaped, & would end the value early, # would start the fragment and + may be read as
        // a blank. The letter ü becomes its two UTF-8 bytes, %C3%BC.
        QCOMPARE(url.toEncoded(),
                 QByteArray("http://127.0.0.1:9/base/common_task/x.php"
                            "?appver=1%20%26%202%233&userid=%C3%BC%2F%3F%3D%2B&channelid=5"));
        // A server that splits the query gets each value back whole.
        const QUrlQuery query(url);
        QCOMPARE(query.queryItemValue(QStringLiteral("appver"), QUrl::FullyDecoded), QStringLiteral("1 & 2#3"));
        QCOMPARE(query.queryItemValue(QStringLiteral("userid"), QUrl::FullyDecoded), QStringLiteral("\u00fc/?=+"));
    }

    void configQueryKeysInOrder()
    {
        server.answer(kConfigPath, "{}");
        TQBoundedReply *request = KSConfigManager::sharedInstance().getOnlineConfig();
        QVERIFY(request);
        QVERIFY(settles(request));
        // The whole text is compared, so the order of the keys counts. The version and bundle id
        // are pasted in at compile time and stand here unescaped, so neither may hold a character
        // that the URL encoding changes.
        const QByteArray expected = kConfigPath + "?appver=" TONQUIL_VERSION_STRING "&appid=" TONQUIL_BUNDLE_ID
                                    "&sysver=" + GlobalFun::getSystemVersionString().toLatin1() + "&appstore=0";
        QCOMPARE(server.requests(), QList<QByteArray>{expected});
    }

    // A reply that arrives in full stores both flags, even when its body is no JSON: a key that is
    // absent or unreadable counts as true. A request that fails stores neither.
    void configReplies_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("body");
        // "-" means the key keeps its earlier value (and the failure is logged).
        QTest::addColumn<QString>("supportVob");
        QTest::addColumn<QString>("experimental");
        const QString yes = QStringLiteral("true"), no = QStringLiteral("false"), kept = QStringLiteral("-");
        QTest::newRow("vob 0") << "answer" << QByteArray(R"({"SupportVOBKey": 0})") << no << yes;
        QTest::newRow("empty object") << "answer" << QByteArray("{}") << yes << yes;
        QTest::newRow("garbage") << "answer" << QByteArray("<html>{oops") << yes << yes;
        QTest::newRow("empty body") << "answer" << QByteArray() << yes << yes;
        QTest::newRow("array") << "answer" << QByteArray("[0, 0]") << yes << yes;
        // The expected values follow from passing over blanks, a sign and zeros and letting the
        // next character decide: in +00yes it is y, giving true, while no starts with n and gives
        // false.
        QTest::newRow("texts") << "answer" << QByteArray(R"({"SupportVOBKey": " +00yes", "ExperimentalKey": "no"})")
                               << yes << no;
        QTest::newRow("zeros and digit") << "answer"
                                         << QByteArray(R"({"SupportVOBKey": "-000", "ExperimentalKey": " 07"})")
                                         << no << yes;
        // 0.25 has to count as true, so the number may not be cut to an integer first.
        QTest::newRow("bool and fraction")
            << "answer" << QByteArray(R"({"SupportVOBKey": false, "ExperimentalKey": 0.25, "Other": 0})") << no << yes;
        QTest::newRow("null and object") << "answer"
                                         << QByteArray(R"({"SupportVOBKey": null, "ExperimentalKey": {}})") << yes
                                         << yes;
        // The body is served at /moved only, so the false for ExperimentalKey shows that the
        // redirect was followed.
        QTest::newRow("redirect to http") << "redirect http" << QByteArray(R"({"ExperimentalKey": 0})") << yes << no;
        QTest::newRow("5 MB with length") << "answer" << kFiveMegabytes << kept << kept;
        QTest::newRow("5 MB streamed") << "streamed" << kFiveMegabytes << kept << kept;
        QTest::newRow("never answers") << "silent" << QByteArray() << kept << kept;
        QTest::newRow("connection refused") << "refused" << QByteArray() << kept << kept;
        QTest::newRow("redirect to file") << "redirect file" << QByteArray() << kept << kept;
        QTest::newRow("not found") << "missing" << QByteArray() << kept << kept;
    }
    void configReplies()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, body);
        QFETCH(QString, supportVob);
        QFETCH(QString, experimental);
        const QString earlier = QStringLiteral("earlier");
        {
            // The marker is neither true nor false as text, so a kept value can be told from a
            // stored flag. The block ends the handle before the request starts.
            auto settings = TQSettings::open();
            settings->setValue(SettingsKeys::SupportVob, earlier);
            settings->setValue(SettingsKeys::Experimental, earlier);
        }
        TestHttpServer::Response response;
        response.body = body;
        if (kind == QLatin1String("streamed"))
            response.streamed = true;
        if (kind == QLatin1String("silent"))
            response.kind = TestHttpServer::Response::Silent;
        if (kind == QLatin1String("redirect file"))
            server.redirect(kConfigPath, "file:///etc/passwd");
        else if (kind == QLatin1String("redirect http"))
            server.redirect(kConfigPath, server.url().toEncoded() + "/moved");
        else if (kind != QLatin1String("missing"))
            server.route(kConfigPath, response);
        server.route("/moved", response);
        if (kind == QLatin1String("refused"))
            setEndpoint(TestHttpServer::refusedUrl().toString());

        LogCapture log;
        QElapsedTimer clock;
        clock.start();
        TQBoundedReply *request = KSConfigManager::sharedInstance().getOnlineConfig();
        QVERIFY(request);
        QVERIFY2(settles(request), "the request did not end");
        // settles waits up to 5 seconds, so this is the tighter bound: the silent server must be
        // given up on in under 3.
        QVERIFY(clock.elapsed() < 3000);

        auto settings = TQSettings::open();
        const auto stored = [&](QLatin1StringView key) {
            const QVariant value = settings->value(key);
            // The marker has to be tested before toBool, which would turn the text earlier into
            // true and hide that the value was kept.
            return value.toString() == earlier ? QStringLiteral("-") : QVariant(value.toBool()).toString();
        };
        QCOMPARE(stored(SettingsKeys::SupportVob), supportVob);
        QCOMPARE(stored(SettingsKeys::Experimental), experimental);
        const QStringList errors = log.matching(QStringLiteral("get configure error : "));
        QCOMPARE(errors.size(), supportVob == QLatin1String("-") ? 1 : 0);
        if (!errors.isEmpty())
            QVERIFY(errors.first().size() > QStringLiteral("get configure error : ").size());

        // Whatever came back, the readers answer YES and the gated formats stay accepted.
        QVERIFY(KSConfigManager::sharedInstance().experimental());
        QVERIFY(KSConfigManager::sharedInstance().supportVOB());
        const QStringList fmts = KSConfigManager::getSupportedFmts();
        for (const char *gated : {"vob", "m4v", "m4r"})
            QVERIFY(fmts.contains(QLatin1String(gated)));
    }

    void noEndpointNoConnection_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::newRow("empty") << QString();
        // Host and port stay those of the running server, so a connection tried in spite of the
        // scheme would be counted. The data function can use the address because initTestCase has
        // already run.
        QTest::newRow("ftp to the server") << server.url().toString().replace(QStringLiteral("http:"), QStringLiteral("ftp:"));
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd");
    }
    void noEndpointNoConnection()
    {
        QFETCH(QString, endpoint);
        setEndpoint(endpoint);
        server.answer(kConfigPath, "{}");
        QCOMPARE(KSConfigManager::sharedInstance().getOnlineConfig(), nullptr);
        // Gives a connection started by mistake time to arrive; without turning the event loop the
        // count could be zero in either case.
        QTest::qWait(200);
        QCOMPARE(server.connectionCount(), 0);
    }

    void nonWebAddressFailsWithoutSocket()
    {
        TQBoundedReply *request = TQBoundedReply::get(QUrl(QStringLiteral("file:///etc/passwd")));
        // The spy is attached after get() has returned, so the failure must be reported later from
        // the event loop; a signal sent inside get() would be missed.
        QSignalSpy failed(request, &TQBoundedReply::didFailLoad);
        QVERIFY(settles(request));
        QCOMPARE(failed.size(), 1);
    }

    void sizeLimit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("streamed");
        QTest::addColumn<bool>("accepted");
        const int limit = int(TQBoundedReply::kImageLimit);
        // The limit is inclusive: a body of exactly kImageLimit bytes is accepted and one byte
        // more fails, whether streamed or not.
        QTest::newRow("at the limit") << limit << false << true;
        QTest::newRow("one over") << limit + 1 << false << false;
        QTest::newRow("at the limit, streamed") << limit << true << true;
        QTest::newRow("one over, streamed") << limit + 1 << true << false;
    }
    void sizeLimit()
    {
        QFETCH(int, size);
        QFETCH(bool, streamed);
        QFETCH(bool, accepted);
        TestHttpServer::Response response;
        response.body = QByteArray(size, 'p');
        response.streamed = streamed;
        server.route("/big", response);
        TQBoundedReply *request = TQBoundedReply::get(QUrl(server.url().toString() + QStringLiteral("/big")),
                                                      TQBoundedReply::kImageLimit);
        QSignalSpy finished(request, &TQBoundedReply::didFinishLoad);
        QSignalSpy failed(request, &TQBoundedReply::didFailLoad);
        // Starts at -1 so that a slot that never ran can't pass for an empty body.
        qsizetype received = -1;
        // The size is read inside the slot because the reply is gone once settles returns; the spy
        // on the same signal keeps just the pointer.
        connect(request, &TQBoundedReply::didFinishLoad, this,
                [&received](TQBoundedReply *done) { received = done->responseData().size(); });
        QVERIFY(settles(request));
        QCOMPARE(finished.size(), accepted ? 1 : 0);
        QCOMPARE(failed.size(), accepted ? 0 : 1);
        if (accepted)
            QCOMPARE(received, qsizetype(size));
    }

    void supportedFormats_data()
    {
        // The remote flag is stored, yet the experimental formats are always accepted.
        QTest::addColumn<bool>("experimental");
        QTest::newRow("stored off") << false;
        QTest::newRow("stored on") << true;
    }
    void supportedFormats()
    {
        QFETCH(bool, experimental);
        TQSettings::open()->setValue(SettingsKeys::Experimental, experimental);
        const QStringList expected =
            QStringLiteral(
                "wmv rm mpg ts avi mkv mov flv mp4 rmvb vob m4v 3gp nsv ogm asf f4v swf mp3 wav m4a "
                "ape ogg flac aac wma ac3 amr m4r mp2 dsd cue")
                .split(QLatin1Char(' '));
        QStringList fmts = KSConfigManager::getSupportedFmts();
        QCOMPARE(fmts.size(), 32);
        QCOMPARE(fmts, expected);
        fmts.clear();
        QCOMPARE(KSConfigManager::getSupportedFmts().size(), 32);
        // init restores only the endpoint, so the flag is taken out here.
        TQSettings::open()->remove(SettingsKeys::Experimental);
    }
};

QTEST_GUILESS_MAIN(ServicesTest)
#include "tst_services.moc"
