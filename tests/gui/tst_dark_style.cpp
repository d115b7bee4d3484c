// The window under a light and a dark palette: each surface on the palette's side,
// its texts readable on the pixels actually painted.
#include "Fixtures.h"
#include "GuiFixture.h"
#include "gui/App/TQDesktopStyle.h"
#include "gui/MainWindow/MyListViewCell.h"
#include "gui/MainWindow/TQFileListView.h"
#include "gui/MainWindow/TQMainAppController.h"
#include "gui/MainWindow/TQMainWindow.h"
#include "gui/MainWindow/TQOperationPanel.h"
#include "gui/Widgets/TQFixedPalette.h"
#include "gui/Widgets/TQHelpView.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
/// Mean Rec. 709 luma of the gamma-encoded pixels, 0 black to 1 white.
double meanLuma(const QImage &image, const QRect &area)
{
    // The three weights add up to 1, so white gives 1 and pure green 0.7152. QRect's bottom and
    // right are inside the rectangle, hence the <= in the loops. An area without pixels gives -1
    // instead of a division by zero.
    double sum = 0;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            sum += 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
            ++count;
        }
    }
    return count ? sum / count : -1;
}

/// The contrast between the most common colour of area (its fill) and the pixel
/// that stands out most from it (the ink at a glyph's core).
double renderedContrast(const QImage &image, const QRect &area)
{
    // Counts exact colours, so the antialiased edges of a glyph spread over many small entries
    // while the flat fill gathers in one large entry.
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb fill = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            fill = it.key();
        }
    }
    // 1 is the contrast of a colour with itself, so an area painted in a single colour, with no
    // text in it, returns 1. Each distinct colour is compared once, however many pixels have it.
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, TQFixedPalette::contrast(QColor(fill), QColor(it.key())));
    return best;
}

// The widget's rectangle in window coordinates, the ones the picture of the whole window uses.
QRect areaOf(QWidget *widget, QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}
} // namespace

// The first test measures a picture of the real window; the second checks the colour functions
// directly, with the palette passed in.
class TestDarkStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Fixtures::isolateSettings(); }

    void surfacesFollowThePalette_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void surfacesFollowThePalette()
    {
        QFETCH(bool, dark);
        // The style comes first because the light palette is taken from it. Both are set before
        // the fixture builds the window, so its widgets start out with these colours.
        QApplication::setStyle(u"Fusion"_s);
        QApplication::setPalette(dark ? TQDesktopStyle::darkPalette() : QApplication::style()->standardPalette());
        QCOMPARE(TQFixedPalette::isDark(), dark);

        GuiFixture gui;
        TQMainAppController &core = gui.core();
        gui.addEntries(u"MP3"_s, {u"/m/Night Drive.mp3"_s, u"/m/Morning.mp3"_s, u"/m/Rain.mp3"_s});
        QWidget *window = core.window();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Row 2 is the third and last one, so the selection colour stays off row 0, which is
        // measured below.
        core.fileList()->setSelectedRow(2);
        auto *help = window->findChild<TQHelpView *>();
        auto *panel = window->findChild<TQOperationPanel *>();
        QVERIFY(help && panel);
        // Gives the status bar text of its own, so that its contrast can be measured.
        help->setTipsStr(u"3 files, 3:00 in all"_s);
        // Lets pending layout and paint events run before the picture is taken.
        QCoreApplication::processEvents();
        const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The picture is saved ahead of the checks, so it is there to look at when one of them
        // fails.
        const QString out = qEnvironmentVariable("TONQUIL_BUILD_DIR", QDir::tempPath()) +
                            (dark ? u"/dark-style-dark.png"_s : u"/dark-style-light.png"_s);
        QVERIFY(shot.save(out));

        TQFileListView *list = core.fileList();
        QWidget *viewport = list->viewport();
        // visualRect() counts from the viewport's corner; adding this offset turns it into window
        // coordinates.
        const QPoint origin = viewport->mapTo(window, QPoint(0, 0));
        const QRect rowRect = list->visualRect(list->model()->index(0, 0)).translated(origin);
        const QRect row = MyListViewCell::backgroundRect(rowRect).toRect();
        // The empty part of the list. It starts four row pitches below the top of the first row,
        // past the three entries, and ends at the viewport's bottom. With the viewport at y 40 and
        // 400 high, the first row at 40 and a pitch of 50, it starts at 240 and is 200 high,
        // ending at 440.
        const QRect below(origin.x(), rowRect.top() + 4 * MyListViewCell::RowPitch, viewport->width(),
                          viewport->height() - rowRect.top() - 4 * MyListViewCell::RowPitch + origin.y());
        // Two pixels go at the top and at the bottom, so that lines along the edges do not count.
        const QRect panelArea = areaOf(panel, window).adjusted(0, 2, 0, -2);
        const QRect helpArea = areaOf(help, window).adjusted(0, 2, 0, -2);

        const QList<std::pair<const char *, QRect>> surfaces{
            {"list", below}, {"row", row}, {"panel", panelArea}, {"status bar", helpArea}};
        for (const auto &[name, area] : surfaces) {
            const double luma = meanLuma(shot, area);
            qInfo("%s luma %s: %.3f", dark ? "dark" : "light", name, luma);
            // The middle of the scale divides the two palettes: a surface that kept its light fill
            // under the dark one would fail here.
            QVERIFY2(dark ? luma < 0.5 : luma > 0.5, name);
        }

        auto *sampleRate = panel->findChild<QLabel *>();
        QVERIFY(sampleRate);
        // Leaves out the first 36 pixels and keeps a third of the row's width. For a row 600 wide
        // that is a strip of 200 pixels, meant to hold the name and little else.
        const QRect name = QRect(row.left() + 36, row.top(), row.width() / 3, row.height());
        const QList<std::pair<const char *, QRect>> texts{
            {"row name", name}, {"status text", helpArea}, {"panel label", areaOf(sampleRate, window)}};
        for (const auto &[what, area] : texts) {
            const double ratio = renderedContrast(shot, area);
            qInfo("%s contrast %s: %.2f", dark ? "dark" : "light", what, ratio);
            QVERIFY2(ratio >= TQFixedPalette::MinimumContrast, what);
        }
    }

    // The fills of the light palette are the window's own, untouched.
    void lightFillsStayAsGiven()
    {
        // Under the light palette both functions have to return the given colour exactly, ink as
        // well as fill.
        const QPalette light = QApplication::style()->standardPalette();
        for (const QColor &fill : {QColor(Qt::white), QColor(243, 246, 250), QColor(199, 199, 199)}) {
            QCOMPARE(TQFixedPalette::surface(fill, light), fill);
            QCOMPARE(TQFixedPalette::ink(QColor(32, 32, 32), fill, light), QColor(32, 32, 32));
        }
        const QPalette dark = TQDesktopStyle::darkPalette();
        for (const QColor &fill : {QColor(Qt::white), QColor(243, 243, 243), QColor(61, 149, 226),
                                   QColor(199, 199, 199), QColor(236, 237, 235), QColor(0x6e, 0x6e, 0x6e)}) {
            // The inks are compared with this converted fill, not with the given one, because this
            // is the colour they would be painted on.
            const QColor shown = TQFixedPalette::surface(fill, dark);
            QVERIFY2(shown.lightnessF() < 0.5, qPrintable(fill.name()));
            // Six fills and five inks make 30 pairs. Some inks are dark themselves, such as
            // QColor(32, 32, 32), so ink() has to lighten them to reach 4.5 on a dark fill.
            for (const QColor &ink : {QColor(32, 32, 32), QColor(Qt::white), QColor(0, 84, 84),
                                      QColor(246, 144, 45), QColor(162, 164, 166)})
                QVERIFY2(TQFixedPalette::contrast(TQFixedPalette::ink(ink, fill, dark), shown) >= 4.5,
                         qPrintable(fill.name() + u" "_s + ink.name()));
        }
    }
};

QTEST_MAIN(TestDarkStyle)
#include "tst_dark_style.moc"
