// The product recommendations window against a server on 127.0.0.1.
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"
#include "gui/Products/AppRecommandWndCtl.h"

#include "Fixtures.h"
#include "LogCapture.h"
#include "TestHttpServer.h"
#include "UrlRecorder.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace
{

// The path the window asks for below the stored endpoint; also used to count the list requests.
const QByteArray kProducts = "/jsons/products.json";

// Builds a picture file in memory in the given format. If the format cannot be written, the result
// is empty or incomplete, as the outcome of save is not looked at.
QByteArray encoded(const QSize &size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// One entry of the product list. A null image leaves the imageurl key out altogether, whereas a
// null desc or link is still sent, as an empty string.
QJsonObject product(const QString &version, const QString &desc, const QString &link, const QString &image)
{
    QJsonObject object{{QStringLiteral("name"), QString(QStringLiteral("Product ") + version)},
                       {QStringLiteral("desc"), desc},
                       {QStringLiteral("appstorelink"), link},
                       {QStringLiteral("currentversion"), version}};
    if (!image.isNull())
        object.insert(QStringLiteral("imageurl"), image);
    return object;
}

bool hasThumbnail(AppRecommandWndCtl &window, int row)
{
    // A thumbnail is the decoration of the row's first-named cell. The row must already be in the
    // table, since item() returns null for a cell that does not exist.
    return !window.tableView()->item(row, AppRecommandWndCtl::Thumbnail)->data(Qt::DecorationRole).isNull();
}

QPushButton *rowButton(AppRecommandWndCtl &window, int row)
{
    // Null if the row has no button; callers use the result directly, so they wait for the rows
    // first.
    return qobject_cast<QPushButton *>(window.tableView()->cellWidget(row, AppRecommandWndCtl::Button));
}

} // namespace

// One server runs for all tests and is told anew in each what to answer. The window finds it
// through the stored endpoint, which must be set before the window is shown.
class ProductsTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;
    // Known only once the server has started, because it is taken from the server's own URL.
    QString base;

    QString at(const char *path) const { return base + QLatin1String(path); }
    // The picture requests in order of arrival, without the list requests; the tests check both
    // their number and their order.
    QList<QByteArray> imageRequests() const
    {
        QList<QByteArray> images;
        for (const QByteArray &target : server.requests()) {
            if (target.startsWith("/img/"))
                images.append(target);
        }
        return images;
    }

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        QVERIFY(server.start());
        base = server.url().toString();
    }

    void init()
    {
        // Request counts, such as the two list requests in the retry test, are meant for a single
        // test, so nothing may carry over.
        server.reset();
        // Stored before every test because one of them points the endpoint at an address that
        // refuses connections.
        Fixtures::storeSetting(SettingsKeys::ServiceEndpoint, base);
    }

    void loadingFailureAndRetry()
    {
        server.silent(kProducts);
        AppRecommandWndCtl window;
        window.showWindow();
        QVERIFY(window.isVisible());
        QVERIFY(window.loadingView()->isVisible());
        QCOMPARE(window.loadingTip()->text(), QStringLiteral("Loading..."));
        // A progress bar whose minimum and maximum are both 0 shows the busy animation; a maximum
        // above 0 ends it, as checked after the failure.
        QCOMPARE(window.indicator()->maximum(), 0); // spinning
        QCOMPARE(window.loadingView()->y(), 100);
        // The loading view is centred over the table, with the odd pixel lost to integer division,
        // and sits at a fixed height.
        QCOMPARE(window.loadingView()->x(), (window.tableView()->width() - window.loadingView()->width()) / 2);

        // A server that never answers gives up within the time limit; nothing hangs.
        LogCapture log;
        // The wait must stay longer than the window's own time limit, or the test fails before the
        // window gives up.
        QTRY_COMPARE_WITH_TIMEOUT(window.loadingTip()->text(), QStringLiteral("Failed to load products!"), 3000);
        QVERIFY(window.indicator()->maximum() > 0);
        QVERIFY(window.loadingView()->isVisible());
        // One failed load writes one message.
        QCOMPARE(log.matching(QStringLiteral("failed : ")).size(), 1);

        server.answer(kProducts, QJsonDocument(QJsonArray{product(QStringLiteral("2.0"), QStringLiteral("d"),
                                                                  QStringLiteral("https://store.example/a"), {})})
                                     .toJson());
        // Showing the same window again is the retry: it goes back to the loading state and asks
        // the server once more, which makes two requests in all.
        window.showWindow();
        QCOMPARE(window.loadingTip()->text(), QStringLiteral("Loading..."));
        QCOMPARE(window.indicator()->maximum(), 0);
        QTRY_COMPARE(window.tableView()->rowCount(), 1);
        QVERIFY(!window.loadingView()->isVisible());
        QCOMPARE(server.requests().count(kProducts), 2);
    }

    void failedDownloadKeepsRows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("5 MB list") << "big";
        QTest::newRow("connection refused") << "refused";
        QTest::newRow("redirect to file") << "redirect";
    }
    void failedDownloadKeepsRows()
    {
        QFETCH(QString, kind);
        // The first load must succeed, so that there is a row the second one could lose.
        server.answer(kProducts, QJsonDocument(QJsonArray{product(QStringLiteral("1.0"), QStringLiteral("kept"),
                                                                  QStringLiteral("https://s.example/k"), {})})
                                     .toJson());
        AppRecommandWndCtl window;
        window.showWindow();
        QTRY_COMPARE(window.tableView()->rowCount(), 1);

        // The big body is 5 MB of spaces between brackets, which is valid JSON for an empty list.
        // Only its size can make it fail; if it were accepted, the table would be emptied and the
        // row count below would be 0.
        if (kind == QLatin1String("big"))
            server.answer(kProducts, "[" + QByteArray(5 * 1024 * 1024, ' ') + "]");
        else if (kind == QLatin1String("redirect"))
            server.redirect(kProducts, "file:///etc/passwd");
        else
            Fixtures::storeSetting(SettingsKeys::ServiceEndpoint, TestHttpServer::refusedUrl().toString());
        // The same window is shown again, so the changed endpoint of the refused case must be read
        // at each show and not just at construction.
        window.showWindow();
        QTRY_COMPARE_WITH_TIMEOUT(window.loadingTip()->text(), QStringLiteral("Failed to load products!"), 3000);
        // A failed load changes the message but leaves the rows of the last good one in place.
        QCOMPARE(window.tableView()->rowCount(), 1);
        QCOMPARE(window.tableView()->item(0, AppRecommandWndCtl::Desc)->text(), QStringLiteral("kept"));
    }

    // A body that arrives but holds no product objects ends the loading view with an empty table,
    // even when it is not JSON at all. That differs from a failed download, which keeps the view
    // up with its message.
    void bodiesWithoutProducts_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty array") << QByteArray("[]");
        QTest::newRow("object") << QByteArray(R"({"name": "x"})");
        QTest::newRow("garbage") << QByteArray("<html>");
        QTest::newRow("no objects") << QByteArray(R"([1, "two", null])");
    }
    void bodiesWithoutProducts()
    {
        QFETCH(QByteArray, body);
        server.answer(kProducts, body);
        AppRecommandWndCtl window;
        window.showWindow();
        QTRY_VERIFY(!window.loadingView()->isVisible());
        QCOMPARE(window.tableView()->rowCount(), 0);
        QCOMPARE(window.numberOfRowsInTableView(), 0);
    }

    void rowsThumbnailsAndLinks()
    {
        // Descriptions are plain text: the tags and the entity must come out in the cell exactly
        // as sent.
        const QString markup = QStringLiteral("<b>Bold</b> &amp; <a href='x'>link</a>");
        // Rows 0 and 6 have a usable picture. Row 1 names none, and rows 2 to 5 each break one
        // rule: too many bytes, too wide, not a web address, and a format that is not accepted.
        // The links vary separately, so a row can have a bad picture and a good link or the
        // reverse.
        server.answer(kProducts,
                      QJsonDocument(
                          QJsonArray{
                              product(QStringLiteral("1.2"), markup, QStringLiteral("https://store.example/one"),
                                      at("/img/0.png")),
                              product(QStringLiteral("2.0"), QStringLiteral("No picture"),
                                      QStringLiteral("https://store.example/two"), {}),
                              product(QStringLiteral("3.0"), QStringLiteral("Huge file"),
                                      QStringLiteral("file:///etc/passwd"), at("/img/2.png")),
                              product(QStringLiteral("4.0"), QStringLiteral("Too wide"),
                                      QStringLiteral("javascript:alert(1)"), at("/img/3.png")),
                              product(QStringLiteral("5.0"), QStringLiteral("Local picture"),
                                      QStringLiteral("$(touch /tmp/tonquil-pwned)"), QStringLiteral("file:///etc/passwd")),
                              product(QStringLiteral("6.0"), QStringLiteral("Bitmap"), QString(), at("/img/5.bmp")),
                              product(QStringLiteral("7.0"), QStringLiteral("Jpeg"), QStringLiteral("http://store.example/7"),
                                      at("/img/6.jpg"))})
                          .toJson());
        server.answer("/img/0.png", encoded(QSize(120, 90), "PNG"), "image/png");
        server.answer("/img/2.png", QByteArray(3 * 1024 * 1024, 'p'), "image/png");
        // Few bytes but 5000 pixels wide, so the size of the download does not stop it, only the
        // dimensions do. The JPEG in row 6 is 4096 wide and is accepted, so the limit lies between
        // the two.
        server.answer("/img/3.png", encoded(QSize(5000, 2), "PNG"), "image/png");
        // BMP data sent as image/png: the content decides, not the type the server states.
        server.answer("/img/5.bmp", encoded(QSize(16, 16), "BMP"), "image/png");
        server.answer("/img/6.jpg", encoded(QSize(4096, 8), "JPEG"), "image/jpeg");
        // -1 means no picture has been asked for yet. Declared before the window, it outlives the
        // connection below, which ends when the window is destroyed.
        int rowsWhenFirstImageAsked = -1;
        AppRecommandWndCtl window;
        connect(&server, &TestHttpServer::requestArrived, &window, [&](const QByteArray &target) {
            if (target.startsWith("/img/") && rowsWhenFirstImageAsked < 0)
                rowsWhenFirstImageAsked = window.tableView()->rowCount();
        });
        LogCapture log;
        window.showWindow();
        // Five requests for seven rows: row 1 has no picture address, and the file address of row
        // 4 never reaches the server.
        QTRY_COMPARE(imageRequests().size(), 5);
        // Pictures are fetched one at a time in row order, so once the last row has its own, the
        // outcome of the earlier ones is settled.
        QTRY_VERIFY(hasThumbnail(window, 6));

        // The list shows before any picture is asked for; pictures come in row order.
        QCOMPARE(rowsWhenFirstImageAsked, 7);
        QCOMPARE(imageRequests(), (QList<QByteArray>{"/img/0.png", "/img/2.png", "/img/3.png", "/img/5.bmp",
                                                     "/img/6.jpg"}));
        QCOMPARE(window.tableView()->item(0, AppRecommandWndCtl::Desc)->text(), markup);
        QCOMPARE(window.tableView()->item(0, AppRecommandWndCtl::Version)->text(), QStringLiteral("1.2"));
        QCOMPARE(window.tableView()->item(1, AppRecommandWndCtl::Version)->text(), QStringLiteral("2.0"));
        // The picture is kept at its original size in the item.
        QCOMPARE(window.items().at(0).imgThumbnail.size(), QSize(120, 90));
        for (int row : {1, 2, 3, 4, 5}) {
            QVERIFY2(!hasThumbnail(window, row), qPrintable(QString::number(row)));
            QVERIFY(window.items().at(row).imgThumbnail.isNull());
        }
        for (int row = 0; row < 7; ++row)
            QCOMPARE(rowButton(window, row)->text(), QStringLiteral("View in Appstore"));
        // Three refused and one failed make four, matching rows 2 to 5. Row 1 asks for no picture
        // and logs nothing.
        QCOMPARE(log.matching(QStringLiteral("thumbnail refused")).size(), 3);
        QCOMPARE(log.matching(QStringLiteral("thumbnail failed")).size(), 1);

        // Each row's button opens its own link, and only http or https.
        UrlRecorder browser({QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"),
                             QStringLiteral("javascript")});
        // From here on the log holds only what the clicks cause.
        log.clear();
        for (int row = 0; row < 7; ++row)
            rowButton(window, row)->click();
        // The rows run from 0 to 6, so these two lie just outside. They must neither open anything
        // nor add a message to the count below.
        window.viewAppstoreDown(-1);
        window.viewAppstoreDown(7);
        // Only rows 0, 1 and 6 have an http or https link. The recorder also listens for file and
        // javascript, so a wrongly opened one would show up in this list.
        QCOMPARE(browser.opened, (QList<QUrl>{QUrl(QStringLiteral("https://store.example/one")),
                                              QUrl(QStringLiteral("https://store.example/two")),
                                              QUrl(QStringLiteral("http://store.example/7"))}));
        // One message for each of rows 2 to 5: a file address, a javascript address, a text that
        // is no address, and an empty link. With the three opened ones that accounts for all seven
        // clicks.
        QCOMPARE(log.matching(QStringLiteral("refused to open the address")).size(), 4);
        // The file would exist only if the link text of row 4 had been run by a shell.
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/tonquil-pwned")));
    }

    void thumbnailsOneAfterAnother()
    {
        // As a picture address this null string would drop the key; as description and link it is
        // sent as empty text.
        const QString none;
        server.answer(kProducts, QJsonDocument(QJsonArray{product(QStringLiteral("1"), none, none, at("/img/a.png")),
                                                          product(QStringLiteral("2"), none, none, at("/img/b.png"))})
                                     .toJson());
        server.silent("/img/a.png");
        server.answer("/img/b.png", encoded(QSize(8, 8), "PNG"), "image/png");
        AppRecommandWndCtl window;
        window.showWindow();
        QTRY_COMPARE(imageRequests().size(), 1);
        // Gives a second request time to show up if pictures were fetched side by side. It must
        // stay shorter than the time limit for a picture, after which the second request is due.
        QTest::qWait(300);
        QCOMPARE(imageRequests().size(), 1);
        // The silent first picture gives up at the time limit, then the second row gets its own.
        QTRY_VERIFY_WITH_TIMEOUT(hasThumbnail(window, 1), 3000);
        // Giving up on the first picture leaves its row without one; the second picture must not
        // land there.
        QVERIFY(!hasThumbnail(window, 0));
    }
};

QTEST_MAIN(ProductsTest)
#include "tst_products.moc"
