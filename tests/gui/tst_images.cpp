#include "Fixtures.h"
#include "ImageContactSheet.h"
#include "gui/Widgets/TQImages.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

namespace
{

/// What an image is drawn over, which decides the colours it has to read on.
enum class Backdrop {
    Row,     ///< list rows: white, light grey, selected blue
    Toolbar, ///< the desktop's toolbar or a button, light or dark theme
    Own,     ///< a background of its own (frame, pattern, slogan strip, icons)
};

struct ImageSpec {
    const char *name; ///< as the views spell it
    int width;
    int height;
    Backdrop backdrop;
};

constexpr ImageSpec kImages[] = {
    {"pending", 20, 20, Backdrop::Row},         {"sending", 20, 20, Backdrop::Row},
    {"canceled", 20, 20, Backdrop::Row},        {"error", 20, 20, Backdrop::Row},
    {"finish", 20, 20, Backdrop::Row},          {"progress-background", 20, 20, Backdrop::Own},
    {"play.png", 20, 20, Backdrop::Row},        {"stop.png", 20, 20, Backdrop::Row},
    {"cancel", 20, 20, Backdrop::Row},          {"right_edit", 20, 20, Backdrop::Row},
    {"add", 20, 20, Backdrop::Toolbar},         {"delete", 20, 20, Backdrop::Toolbar},
    {"clear", 20, 20, Backdrop::Toolbar},       {"startConverter", 32, 32, Backdrop::Toolbar},
    {"stopConvert", 32, 32, Backdrop::Toolbar}, {"addFormat", 32, 32, Backdrop::Toolbar},
    {"metadata", 32, 32, Backdrop::Toolbar},    {"info", 32, 32, Backdrop::Toolbar},
    {"settings", 32, 32, Backdrop::Toolbar},    {"reveal", 32, 32, Backdrop::Toolbar},
    {"help", 32, 32, Backdrop::Toolbar},        {"slog_small.png", 240, 36, Backdrop::Own},
    {"largeImage", 64, 64, Backdrop::Own},      {"pages_pattern", 16, 16, Backdrop::Own},
    {"frame_top_l", 8, 8, Backdrop::Own},       {"frame_top_m", 8, 8, Backdrop::Own},
    {"frame_top_r", 8, 8, Backdrop::Own},       {"frame_middle_l", 8, 8, Backdrop::Own},
    {"frame_middle_r", 8, 8, Backdrop::Own},    {"frame_bottom_l", 8, 8, Backdrop::Own},
    {"frame_bottom_m", 8, 8, Backdrop::Own},    {"frame_bottom_r", 8, 8, Backdrop::Own},
    {"tonquil", 128, 128, Backdrop::Own},
};

const QColor kRowWhite(255, 255, 255);
const QColor kRowGrey(243, 243, 243);
const QColor kRowSelected(61, 149, 226);
const QColor kToolbarLight(239, 239, 239);
const QColor kToolbarDark(49, 54, 59);
const QColor kStripGrey(199, 199, 199);

QList<QColor> backgroundsFor(Backdrop backdrop)
{
    switch (backdrop) {
    case Backdrop::Row:
        return {kRowWhite, kRowGrey, kRowSelected};
    case Backdrop::Toolbar:
        return {kToolbarLight, kToolbarDark};
    case Backdrop::Own:
        break;
    }
    return {};
}

QImage flattened(const QPixmap &image, const QColor &background)
{
    QImage result(image.size(), QImage::Format_RGB32);
    result.fill(background);
    QPainter painter(&result);
    painter.drawPixmap(0, 0, image);
    return result;
}

int opaquePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    return count;
}

/// Share of the image whose pixels stand clearly apart from the background.
double legibleShare(const QPixmap &image, const QColor &background)
{
    const QImage flat = flattened(image, background);
    int distinct = 0;
    for (int y = 0; y < flat.height(); ++y) {
        for (int x = 0; x < flat.width(); ++x) {
            const QRgb p = flat.pixel(x, y);
            const int distance = qAbs(qRed(p) - background.red()) + qAbs(qGreen(p) - background.green()) +
                                 qAbs(qBlue(p) - background.blue());
            distinct += distance > 90;
        }
    }
    return double(distinct) / (flat.width() * flat.height());
}

QString sheetPath()
{
    const QString build = qEnvironmentVariable("TONQUIL_BUILD_DIR");
    return (build.isEmpty() ? QDir::tempPath() : build) + QStringLiteral("/images.png");
}

} // namespace

class TestImages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Fixtures::isolateSettings(); }
    void rendersSharpAtBothRatios_data();
    void rendersSharpAtBothRatios();
    void readsOnItsBackgrounds_data();
    void readsOnItsBackgrounds();
    void resourcesHoldExactlyTheSet();
    void progressDiscLiesUnderThePie();
    void contactSheet();
};

void TestImages::rendersSharpAtBothRatios_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const ImageSpec &spec : kImages)
        QTest::newRow(spec.name) << QString::fromLatin1(spec.name) << QSize(spec.width, spec.height);
}

void TestImages::rendersSharpAtBothRatios()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QVERIFY2(TQImages::exists(name), qPrintable(TQImages::path(name)));
    QSvgRenderer renderer(TQImages::path(name));
    QVERIFY(renderer.isValid());
    // Drawn at its view box size, so that the shapes laid on its grid stay on the pixels.
    QCOMPARE(renderer.viewBox(), QRect(QPoint(0, 0), size));
    QCOMPARE(TQImages::naturalSize(name), size);
    for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap image = TQImages::pixmap(name, size, ratio);
        QCOMPARE(image.size(), size * ratio);
        QVERIFY2(opaquePixels(image.toImage()) > 0, qPrintable(QStringLiteral("blank at %1x").arg(ratio)));
        // The icon engine for SVG must be present, or every QIcon of the set is empty.
        QVERIFY(!TQImages::icon(name).pixmap(size, ratio).isNull());
    }
}

void TestImages::readsOnItsBackgrounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("background");
    for (const ImageSpec &spec : kImages) {
        for (const QColor &background : backgroundsFor(spec.backdrop)) {
            QTest::addRow("%s on %s", spec.name, qPrintable(background.name()))
                << QString::fromLatin1(spec.name) << QSize(spec.width, spec.height) << background;
        }
    }
}

void TestImages::readsOnItsBackgrounds()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QColor, background);
    // The set's images reach 0.46 at least; a disc close to the background colour, with only
    // its white ring and glyph standing out, stays near 0.3.
    const double share = legibleShare(TQImages::pixmap(name, size), background);
    QVERIFY2(share >= 0.4, qPrintable(QStringLiteral("only %1 of the pixels stand out").arg(share)));
}

void TestImages::resourcesHoldExactlyTheSet()
{
    QStringList expected;
    for (const ImageSpec &spec : kImages)
        expected << QFileInfo(TQImages::path(QString::fromLatin1(spec.name))).fileName();
    QStringList listed = QDir(QStringLiteral(":/images")).entryList(QDir::Files);
    expected.sort();
    listed.sort();
    QCOMPARE(listed, expected);

    const QString folder = qEnvironmentVariable("TONQUIL_SOURCE_DIR") + QStringLiteral("/Resources/images");
    QStringList onDisk = QDir(folder).entryList({QStringLiteral("*.svg")}, QDir::Files);
    onDisk.sort();
    QCOMPARE(onDisk, expected);
}

void TestImages::progressDiscLiesUnderThePie()
{
    // The row fills an orange pie of radius 10 in the 20 by 20 square: the disc under it
    // has to fill that circle, so the part not yet done still shows on a selected row.
    const QImage disc = TQImages::pixmap(QStringLiteral("progress-background"), QSize(20, 20), 2.0).toImage();
    for (int y = 0; y < disc.height(); ++y) {
        for (int x = 0; x < disc.width(); ++x) {
            const double r = std::hypot(x + 0.5 - 20.0, y + 0.5 - 20.0) / 2.0;
            const int alpha = qAlpha(disc.pixel(x, y));
            if (r < 9.0)
                QVERIFY2(alpha == 255, qPrintable(QStringLiteral("hole at %1,%2").arg(x).arg(y)));
            else if (r > 10.5)
                QVERIFY2(alpha == 0, qPrintable(QStringLiteral("outside the pie at %1,%2").arg(x).arg(y)));
        }
    }
}

void TestImages::contactSheet()
{
    QList<ImageContactSheet::Entry> entries;
    for (const ImageSpec &spec : kImages)
        entries.append({QString::fromLatin1(spec.name), QSize(spec.width, spec.height)});
    const QImage sheet =
        ImageContactSheet::render(entries, {kRowWhite, kRowGrey, kRowSelected, kToolbarDark, kStripGrey});
    QVERIFY(!sheet.isNull());
    QVERIFY2(sheet.save(sheetPath()), qPrintable(sheetPath()));
}

QTEST_MAIN(TestImages)
#include "tst_images.moc"
