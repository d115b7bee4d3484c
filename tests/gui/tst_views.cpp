// The painted views of the main window and the image-scaling and resizing helpers.
#include "Fixtures.h"

#include "core/Model/TQWorkspace.h"
#include "gui/Widgets/JKDropInTipsView.h"
#include "gui/Widgets/TQHelpView.h"
#include "gui/Widgets/TQImageScaling.h"
#include "gui/MainWindow/TQItemStateView.h"
#include "gui/MainWindow/TQOperationPanel.h"
#include "gui/Widgets/TQFixedPalette.h"
#include "gui/Widgets/TQTipsView.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>
#include <QTest>
#include <QThread>

using Element = TQItemStateView::Element;

namespace
{

// Renders without the widget having to be on screen. Pixel positions match widget coordinates only
// at a device pixel ratio of 1, which the fixed positions in these tests assume.
QImage grabImage(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Compares each channel separately with an inclusive limit and ignores alpha: at the default of 2,
// an expected 102 accepts 100 to 104.
bool sameColor(QRgb pixel, const QColor &expected, int tolerance = 2)
{
    const QColor actual = QColor::fromRgba(pixel);
    return qAbs(actual.red() - expected.red()) <= tolerance &&
           qAbs(actual.green() - expected.green()) <= tolerance &&
           qAbs(actual.blue() - expected.blue()) <= tolerance;
}

/// Bounding box of the pixels of image within area that are not the background colour.
QRect inkBounds(const QImage &image, const QRect &area, const QColor &background)
{
    // Starts null and grows by one-pixel rectangles, so a null result means that nothing was drawn
    // in the area. The tolerance of 12 below keeps faint deviations from counting as ink.
    QRect bounds;
    // bottom() and right() are the last row and column inside a QRect, hence the inclusive
    // comparisons: an area at y 10 with height 40 is scanned from 10 to 49.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!sameColor(image.pixel(x, y), background, 12))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Writes a picture for viewing by eye and does nothing when the variable is unset. The result of
// save() is not checked, so a failed write does not fail a test.
void savePreview(QWidget &widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("TONQUIL_BUILD_DIR");
    if (!dir.isEmpty())
        widget.grab().save(dir + QStringLiteral("/views-") + name + QStringLiteral(".png"));
}

// Opaque red throughout, so in a scaled result any transparent pixel must come from the margin and
// not from the source.
QImage solidImage(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

} // namespace

// Widgets get fixed sizes, so the expected pixel positions can be worked out by hand. Most checks
// read rendered images or child widgets rather than a window on screen.
class TestViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Fixtures::isolateSettings(); }

    // The smaller of the two side ratios wins: 600x400 into 300x300 gives 0.5 and 0.75, so
    // 300x200. Enlarging follows the same rule: 60x40 gives 5 and 7.5, so again 300x200.
    void scaledSizeRule_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<QSizeF>("expected");
        QTest::newRow("same ratio fills") << QSizeF(600, 400) << QSizeF(300, 200) << QSizeF(300, 200);
        QTest::newRow("wide into square") << QSizeF(600, 400) << QSizeF(300, 300) << QSizeF(300, 200);
        QTest::newRow("tall into square") << QSizeF(200, 400) << QSizeF(300, 300) << QSizeF(150, 300);
        QTest::newRow("square into wide box") << QSizeF(50, 50) << QSizeF(300, 200) << QSizeF(200, 200);
        QTest::newRow("small wide grows") << QSizeF(60, 40) << QSizeF(300, 300) << QSizeF(300, 200);
        // A default QSizeF is the invalid size -1 by -1, so an empty input is expected to give
        // that and not 0 by 0.
        QTest::newRow("empty image") << QSizeF(0, 40) << QSizeF(300, 300) << QSizeF();
        QTest::newRow("empty box") << QSizeF(60, 40) << QSizeF(0, 0) << QSizeF();
    }

    void scaledSizeRule()
    {
        QFETCH(QSizeF, size);
        QFETCH(QSizeF, box);
        QFETCH(QSizeF, expected);
        QCOMPARE(scaledSizeToFitSize(size, box), expected);
    }

    // The picture rectangle is the scaled size centred in the box: 600x400 in 300x300 becomes
    // 300x200, leaving (300 - 200) / 2 = 50 rows above and below.
    void scaledImageIsCentredOnTransparency_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QRect>("picture");
        QTest::newRow("fills the box") << QSize(600, 400) << QSize(300, 200) << QRect(0, 0, 300, 200);
        QTest::newRow("50 transparent above and below")
            << QSize(600, 400) << QSize(300, 300) << QRect(0, 50, 300, 200);
        QTest::newRow("square centred across")
            << QSize(400, 400) << QSize(300, 200) << QRect(50, 0, 200, 200);
    }

    void scaledImageIsCentredOnTransparency()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, box);
        QFETCH(QRect, picture);

        const QImage scaled = scaledImageToFitSize(solidImage(source), box);
        // The result has the size of the box, not of the scaled picture; the difference is
        // transparent margin.
        QCOMPARE(scaled.size(), box);
        QCOMPARE(scaled.format(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < box.height(); ++y) {
            for (int x = 0; x < box.width(); ++x) {
                // For the picture at 0,50 with size 300x200, rows 51 to 248 must be pure red and
                // rows 0 to 49 and 250 to 299 clear. Rows 50 and 249 are left unchecked.
                const QRgb pixel = scaled.pixel(x, y);
                // The picture's outermost row and column may be blended with the transparent margin.
                if (picture.adjusted(1, 1, -1, -1).contains(x, y)) {
                    QVERIFY2(pixel == qRgba(255, 0, 0, 255),
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                } else if (!picture.contains(x, y)) {
                    QVERIFY2(qAlpha(pixel) == 0, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                }
            }
        }
        // Fast scaling is checked for its size alone; its pixels are not compared.
        QCOMPARE(scaledImageToFitSize(solidImage(source), box, Qt::FastTransformation).size(), box);
    }

    void scalingNullImageIsLoggedAndNull()
    {
        // Has to be registered before the call. An expected message that does not arrive fails the
        // test, so this also proves that the failure is logged.
        QTest::ignoreMessage(QtInfoMsg, "Couldn't scale image no source image");
        QVERIFY(scaledImageToFitSize(QImage(), QSize(100, 100)).isNull());
        // One zero side is enough to make the box empty, even though the height is 10.
        QTest::ignoreMessage(QtInfoMsg, "Couldn't scale image empty box 0x10");
        QVERIFY(scaledImageToFitSize(solidImage(QSize(10, 10)), QSize(0, 10)).isNull());
    }

    void tipsViewWithoutTextIsOnlyTheBand_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("no text") << QString();
        QTest::newRow("message") << QStringLiteral("Tags saved");
    }

    void tipsViewWithoutTextIsOnlyTheBand()
    {
        QFETCH(QString, text);
        QWidget parent;
        // The parent paints a known white below the translucent band, without which the blended
        // colour could not be predicted.
        parent.setAutoFillBackground(true);
        QPalette white;
        white.setColor(QPalette::Window, Qt::white);
        parent.setPalette(white);
        parent.resize(300, 60);
        // Owned by the parent, which is on the stack and deletes it on leaving the test.
        auto *tips = new TQTipsView(&parent);
        tips->setGeometry(0, 10, 300, 40);
        tips->setTipsStr(text);
        QCOMPARE(tips->accessibleName(), text);
        QCOMPARE(tips->focusPolicy(), Qt::StrongFocus);

        const QImage image = grabImage(parent);
        // Row 5 lies above the band, which starts at row 10, so it shows that the parent's white
        // was really painted.
        QVERIFY(sameColor(image.pixel(150, 5), Qt::white));
        // Each channel is 255 * (1 - 0.6) = 102.
        const QColor band(102, 102, 102); // black at 0.6 over white
        const QRect ink = inkBounds(image, QRect(0, 10, 300, 40), band);
        if (text.isEmpty()) {
            QVERIFY2(ink.isNull(), "a band without text has nothing on it");
        } else {
            QVERIFY(!ink.isNull());
            // The band spans x 0 to 299 and y 10 to 49, so its middle is near 150,30. The 3 pixels
            // of slack allow for glyph shapes that are not symmetrical.
            QVERIFY(qAbs(ink.center().x() - 150) <= 3);
            QVERIFY(qAbs(ink.center().y() - 30) <= 3);
        }
        if (!text.isEmpty())
            savePreview(parent, QStringLiteral("tips"));
    }

    void dropHintColours_data()
    {
        QTest::addColumn<bool>("highlighted");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("arrow");
        QTest::newRow("normal") << false << QColor(236, 237, 235) << QColor(162, 164, 166);
        QTest::newRow("highlighted") << true << QColor(117, 187, 231) << QColor(247, 249, 251);
    }

    void dropHintColours()
    {
        QFETCH(bool, highlighted);
        QFETCH(QColor, background);
        QFETCH(QColor, arrow);

        JKDropInTipsView hint;
        hint.resize(300, 300);
        hint.setBHighlighted(highlighted);
        // The sample points below are chosen from this square, which runs from 100 to 200 in both
        // directions, so they must move if its size or place changes.
        QCOMPARE(hint.arrowRect(), QRectF(100, 100, 100, 100));
        const QImage image = grabImage(hint);
        QVERIFY(sameColor(image.pixel(5, 5), background));
        QVERIFY(sameColor(image.pixel(133, 130), background)); // beside the shaft, inside the box
        QVERIFY(sameColor(image.pixel(150, 130), arrow));      // shaft, upper half
        QVERIFY(sameColor(image.pixel(133, 153), arrow));      // wide end of the head, lower half
        QVERIFY(sameColor(image.pixel(150, 172), arrow));      // near the tip
        QVERIFY(sameColor(image.pixel(150, 180), background)); // below the tip
        // The 60 samples hold one full period of 44 with 22 lit pixels, plus 16 more that add 0 to
        // 16, so 22 to 38 are expected. The wider limits allow for blended dash ends, yet a solid
        // line (60) or a missing one (0) still fails.
        int dashPixels = 0;
        for (int x = 120; x < 180; ++x) // along the box's top edge, 22 on and 22 off
            dashPixels += sameColor(image.pixel(x, 101), arrow) ? 1 : 0;
        QVERIFY2(dashPixels >= 15 && dashPixels <= 45, qPrintable(QString::number(dashPixels)));
        // No prompt was set, so the strip below the box, where the prompt test finds its text,
        // must be plain background.
        QVERIFY(inkBounds(image, QRect(0, 215, 300, 60), background).isNull());
        // Mouse events pass through the hint to whatever lies underneath it.
        QVERIFY(hint.testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void dropHintPromptBelowTheBox()
    {
        JKDropInTipsView hint;
        hint.resize(500, 300);
        const QString prompt = QStringLiteral("Drag Files Here To Converter To MP3");
        hint.setStrPromot(prompt);
        QCOMPARE(hint.accessibleName(), prompt);
        // Asks through the accessibility interface as well, since that is the route a screen
        // reader takes to the name.
        QCOMPARE(QAccessible::queryAccessibleInterface(&hint)->text(QAccessible::Name), prompt);

        const QImage image = grabImage(hint);
        // The search area starts at row 205 to stay clear of the box, and spans the full width so
        // that the centre of the ink can be compared with 500 / 2 = 250.
        const QRect ink = inkBounds(image, QRect(0, 205, 500, 95), hint.clrNorBg());
        QVERIFY(!ink.isNull());
        QVERIFY2(ink.top() >= 215 && ink.top() <= 232, qPrintable(QString::number(ink.top())));
        QVERIFY(qAbs(ink.center().x() - 250) <= 3);
        savePreview(hint, QStringLiteral("drophint"));
        hint.setBHighlighted(true);
        savePreview(hint, QStringLiteral("drophint-highlighted"));
    }

    void helpViewTextAndAccessibility()
    {
        TQHelpView help;
        help.resize(600, 30);
        // Fetched before the text is set, so the later name check shows that the interface reports
        // the current text and not one captured at creation.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&help);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::StatusBar);

        const QString text = QStringLiteral("3 files, 0.2 hours, 12.5 MB in 3 containers");
        help.setTipsStr(text);
        QCOMPARE(help.tipsStr(), text);
        QCOMPARE(iface->text(QAccessible::Name), text);

        const QImage image = grabImage(help);
        // The top row is a separate dark line, which is why the ink searches below start at row 2
        // instead of 0.
        QVERIFY(sameColor(image.pixel(300, 0), QColor(103, 108, 110)));
        QVERIFY(sameColor(image.pixel(3, 15), QColor(199, 199, 199)));
        const QRect ink = inkBounds(image, QRect(0, 2, 600, 26), QColor(199, 199, 199));
        QVERIFY(!ink.isNull());
        QVERIFY2(qAbs(ink.center().x() - 300) <= 3, qPrintable(QString::number(ink.center().x())));
        QVERIFY2(qAbs(ink.center().y() - 15) <= 3, qPrintable(QString::number(ink.center().y())));
        savePreview(help, QStringLiteral("helpbar"));

        help.setTipsStr(QString());
        // Clearing the text must also clear the painting: the same area that held ink before is
        // now uniform.
        QVERIFY(inkBounds(grabImage(help), QRect(0, 2, 600, 26), QColor(199, 199, 199)).isNull());
    }

    // The panel keeps its fixed fill under a light palette and takes a dark one, with
    // light text, under a dark palette; it follows a change of the application palette.
    void fixedSurfacesFollowThePalette()
    {
        // The application palette is shared by all tests in this process, so it is put back
        // further down.
        const QPalette saved = QApplication::palette();
        // This constructor derives the other colours from the single one given, so a dark colour
        // here yields a palette with light text.
        const QPalette dark(QColor(45, 45, 48));

        TQOperationPanel panel;
        panel.resize(400, 80);
        auto *label = new QLabel(QStringLiteral("Sample rate"), &panel);
        label->move(20, 30);
        // Has no parent, so it cannot inherit colours from the panel and is deleted by hand at the
        // end.
        auto *outside = new QLabel(QStringLiteral("Bit rate"));
        TQOperationPanel::applyFixedPalette(outside);
        TQItemStateView strip;
        strip.updateForAppState(TQAppState::Converting, nullptr);

        QVERIFY(sameColor(grabImage(panel).pixel(5, 40), QColor(243, 246, 250)));
        // Lightness runs from 0 to 255, so below 80 means clearly dark text on the light fill.
        QVERIFY(label->palette().color(QPalette::WindowText).lightness() < 80);

        QApplication::setPalette(dark);
        const QColor fill = grabImage(panel).pixelColor(5, 40);
        QVERIFY2(fill.lightness() < 80, qPrintable(fill.name()));
        // Covers three ways of getting the colours: a child of the panel, a separate label given
        // the palette by call, and the strip's own label. None of them is set up again after the
        // change.
        for (QWidget *text : {static_cast<QWidget *>(label), static_cast<QWidget *>(outside),
                              static_cast<QWidget *>(strip.tfName())}) {
            const QPalette shown = text->palette();
            const double ratio = TQFixedPalette::contrast(shown.color(QPalette::WindowText),
                                                          shown.color(QPalette::Window));
            QVERIFY2(ratio >= TQFixedPalette::MinimumContrast, qPrintable(QString::number(ratio)));
            QVERIFY(TQFixedPalette::isDark(shown));
        }
        savePreview(panel, QStringLiteral("operationpanel-dark"));

        QApplication::setPalette(saved);
        // Switching back must restore the exact light fill, so the dark colours may not stick
        // after one change.
        QVERIFY(sameColor(grabImage(panel).pixel(5, 40), QColor(243, 246, 250)));
        QVERIFY(outside->palette().color(QPalette::WindowText).lightness() < 80);
        QVERIFY(!TQFixedPalette::isDark(strip.tfName()->palette()));
        savePreview(panel, QStringLiteral("operationpanel"));
        delete outside;
    }

    // The states of a row are applied in order to one strip, so the rows with two states test the
    // transition. State 1 must leave the layout of the state before it, while 0 after 3 must undo
    // the converting layout.
    void stateViewLayoutPerState_data()
    {
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QList<double>>("opacities"); // name, play time, music time, progress, slider
        QTest::addColumn<int>("progressX");
        QTest::addColumn<QString>("accessibleName");
        const QList<double> idle{0, 0, 0, 0, 0};
        const QList<double> converting{1, 0, 0, 1, 0};
        QTest::newRow("idle") << QList<int>{0} << idle << 55 << QStringLiteral("Tonquil");
        QTest::newRow("converting") << QList<int>{3} << converting << 8 << QStringLiteral("Converting... 0%");
        QTest::newRow("loading keeps idle") << QList<int>{0, 1} << idle << 55 << QStringLiteral("Tonquil");
        QTest::newRow("loading keeps converting")
            << QList<int>{3, 1} << converting << 8 << QStringLiteral("Converting... 0%");
        QTest::newRow("idle after a run") << QList<int>{3, 0} << idle << 55 << QStringLiteral("Tonquil");
    }

    void stateViewLayoutPerState()
    {
        QFETCH(QList<int>, states);
        QFETCH(QList<double>, opacities);
        QFETCH(int, progressX);
        QFETCH(QString, accessibleName);

        TQItemStateView strip;
        strip.resize(300, 44);
        // The same strip is used for every state; a fresh one each time would hide anything left
        // behind by the previous state.
        for (int state : states)
            strip.updateForAppState(TQAppState(state), nullptr);
        // The order must match the opacities column, since the two lists are compared by index.
        const Element elements[] = {Element::Name, Element::PlayTime, Element::MusicTime, Element::Progress,
                                    Element::Slider};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(strip.elementOpacity(elements[i]), opacities[i]);
        // isHidden() reads the explicit hide flag, so it works although the strip has not been
        // shown yet; isVisible() would be false for every child here.
        QCOMPARE(strip.priProgress()->isHidden(), opacities[3] == 0);
        QVERIFY(strip.slider()->isHidden());
        QCOMPARE(strip.priProgress()->x(), progressX);
        // The margin is the same on both sides: at x 55 the bar is 300 - 110 = 190 wide, at x 8 it
        // is 300 - 16 = 284.
        QCOMPARE(strip.priProgress()->width(), 300 - 2 * progressX);
        QCOMPARE(strip.accessibleName(), accessibleName);
        if (opacities[0] == 1)
            QCOMPARE(strip.tfName()->text(), QStringLiteral("Converting..."));
        QCOMPARE(int(strip.appType()), states.last());
        QCOMPARE(strip.focusPolicy(), Qt::NoFocus);

        strip.show(); // the bar keeps its margins when the toolbar widens the strip
        strip.resize(400, 44);
        // Retried because the new layout may arrive through the event loop. The margins stay fixed
        // and the bar takes the extra width: 290 for x 55, 384 for x 8.
        QTRY_COMPARE(strip.priProgress()->width(), 400 - 2 * progressX);
    }

    // Passing a null entry with a later state must not clear the one already held; the strip keeps
    // returning the same shared object.
    void stateViewKeepsItsEntry()
    {
        TQItemStateView strip;
        auto entry = std::make_shared<TQMusicInfo>();
        strip.updateForAppState(TQAppState::Converting, entry);
        strip.updateForAppState(TQAppState::Idle, nullptr);
        QCOMPARE(strip.playingMusic(), entry);
    }

    void stateViewProgressNeverGoesBack()
    {
        TQItemStateView strip;
        strip.resize(300, 44);
        strip.updateConverterProgress(40);
        QCOMPARE(strip.priProgress()->value(), 0); // hidden bar ignores progress

        strip.updateForAppState(TQAppState::Converting, nullptr);
        strip.updateConverterProgress(40);
        QCOMPARE(strip.priProgress()->value(), 40);
        strip.updateConverterProgress(30);
        // The lower value is dropped, so a late or out-of-order report cannot move the bar
        // backwards.
        QCOMPARE(strip.priProgress()->value(), 40);
        // Fractions are cut off, not rounded: 55.7 and 55.9 both show as 55, and the accessible
        // name uses the same whole number.
        strip.updateConverterProgress(55.7);
        QCOMPARE(strip.priProgress()->value(), 55);
        strip.updateConverterProgress(55.9);
        QCOMPARE(strip.priProgress()->value(), 55);
        QCOMPARE(strip.accessibleName(), QStringLiteral("Converting... 55%"));
        savePreview(strip, QStringLiteral("strip-converting"));
        // NaN compares false with every number, so one that got stored could spoil later
        // comparisons. The next update still gets through, and 250 is limited to 100.
        strip.updateConverterProgress(qQNaN());
        strip.updateConverterProgress(250);
        QCOMPARE(strip.priProgress()->value(), 100);

        strip.updateForAppState(TQAppState::Idle, nullptr);
        // Going idle resets the bar. Since values may not fall during a run, a leftover 100 would
        // block the progress of the next one.
        QCOMPARE(strip.priProgress()->value(), 0);
        strip.updateConverterProgress(10);
        QCOMPARE(strip.priProgress()->value(), 0);
        savePreview(strip, QStringLiteral("strip-idle"));
    }

    void stateViewProgressFromWorkerThread()
    {
        TQItemStateView strip;
        strip.updateForAppState(TQAppState::Converting, nullptr);
        strip.priProgress()->setValue(0); // a run starts from zero
        // The lambda holds a reference to the strip on this stack, so the thread must have
        // finished before the test returns.
        std::unique_ptr<QThread> worker(QThread::create([&strip] {
            for (int p = 10; p <= 70; p += 10)
                strip.updateConverterProgress(p);
        }));
        worker->start();
        // This blocks the GUI thread, so the worker must be able to hand over its values without
        // waiting for it; otherwise the wait would run into its 5 seconds.
        QVERIFY(worker->wait(5000));
        // Runs the event loop while it waits, which lets values posted from the worker reach the
        // bar.
        QTRY_COMPARE(strip.priProgress()->value(), 70);
        QCOMPARE(strip.accessibleName(), QStringLiteral("Converting... 70%"));

        // Handed over after the run ended: the hidden bar ignores it.
        strip.updateForAppState(TQAppState::Idle, nullptr);
        // reset() deletes the first thread object, which is allowed because wait() has confirmed
        // that it ended; destroying a running QThread aborts the program.
        worker.reset(QThread::create([&strip] { strip.updateConverterProgress(90); }));
        worker->start();
        QVERIFY(worker->wait(5000));
        // Delivers what the worker posted. Without it the check below could pass simply because
        // the 90 had not arrived yet.
        QCoreApplication::processEvents();
        QCOMPARE(strip.priProgress()->value(), 0);
    }
};

// Creates the application object before the tests run, which widgets and the application palette
// need.
QTEST_MAIN(TestViews)
#include "tst_views.moc"
