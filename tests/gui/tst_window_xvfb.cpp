// The real program in a real window on a private X server, driven by real key events.

#include "Fixtures.h"
#include "PulseServer.h"
#include "RunSettings.h"
#include "X11Session.h"

#include <QImage>
#include <QSet>
#include <QStandardPaths>
#include <QtTest>

// Plays one long session against a single running program and judges it by screenshots, window
// titles and the tags of the output files. initTestCase makes the sources and the output folder
// and starts a sound server where one is available. The test then loads, previews, edits a tag,
// converts and closes the summary, and each step needs the window as the previous one left it. The
// program is a member so that cleanupTestCase can still end it when a failed check leaves the test
// early.
class TestWindowXvfb : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    X11Session x11;
    QProcess program;
    // Stays null when no sound server is available; the double-click is still sent then, but the
    // playing look is not checked.
    std::unique_ptr<PulseServer> pulse;
    QString outFolder;
    QStringList sources;

    static QString buildDir() { return qEnvironmentVariable("TONQUIL_BUILD_DIR"); }

private slots:
    void initTestCase()
    {
        for (const char *tool : {"Xvfb", "xdotool", "import"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
        }
        Fixtures::isolateSettings();
        QVERIFY(x11.start());
        // A private sound server, so the preview plays for real.
        if (PulseServer::available()) {
            PulseServer::useSocket(dir.filePath(QStringLiteral("pulse/pulse.sock")), dir.path());
            pulse = std::make_unique<PulseServer>(dir.filePath(QStringLiteral("pulse")));
            QVERIFY(pulse->start());
        }
        outFolder = dir.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(outFolder));
        RunSettings::plainOutput(outFolder);
        for (const QString &name :
             {QStringLiteral("one.wav"), QStringLiteral("two.flac"), QStringLiteral("three.mp3")}) {
            // Every source gets the same artist, which the end of the test looks for in each
            // output to show that tags survive the conversion.
            const QString path = Fixtures::makeAudio(
                dir.filePath(name), 1.0, {QStringLiteral("-metadata"), QStringLiteral("artist=Tester")});
            QVERIFY(!path.isEmpty());
            sources << path;
        }
    }

    void cleanupTestCase()
    {
        // SIGTERM comes first and kill() only after ten seconds without an end. The program does
        // not run when initTestCase skipped or failed, and then there is nothing to do.
        if (program.state() != QProcess::NotRunning) {
            program.terminate();
            if (!program.waitForFinished(10000))
                program.kill();
        }
    }

    void startConvertAndSummary()
    {
        program.setProcessEnvironment(x11.environment());
        // Forwarding sends the program's messages straight to the test's own output, where they
        // help to explain a failure.
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(qEnvironmentVariable("TONQUIL_GUI"), sources);
        QVERIFY(program.waitForStarted());

        const QString window = x11.waitForWindow(QStringLiteral("^Tonquil$"));
        QVERIFY2(!window.isEmpty(), "the main window did not appear");
        // The three files load into the first tab; the loading sheet comes and goes.
        QTest::qWait(300);
        // Without the pause before it, this wait could succeed before the loading window had even
        // come up.
        QVERIFY(x11.waitForWindowGone(QStringLiteral("^Loading$")));
        QTest::qWait(500);

        const QString shot = buildDir() + QStringLiteral("/tonquil-window.png");
        QVERIFY(x11.screenshot(window, shot));
        const QImage image(shot);
        QVERIFY(!image.isNull());
        // Equal sizes mean that a pixel position in the picture is also a position in the window,
        // which the mouse click below relies on.
        QCOMPARE(image.size(), x11.windowSize(window));
        QSet<QRgb> colours;
        // Every third pixel in both directions is enough to collect the colours: a picture of 900
        // by 600 gives 300 times 200, or 60,000 samples.
        for (int y = 0; y < image.height(); y += 3) {
            for (int x = 0; x < image.width(); x += 3)
                colours.insert(image.pixel(x, y));
        }
        QVERIFY2(colours.size() > 20, "the screenshot is blank");
        // The odd rows' fixed grey shows that rows were painted.
        QVERIFY2(colours.contains(qRgb(243, 243, 243)), "no list rows in the window");
        // TONQUIL_SCREENSHOT names a file that keeps this picture (the software-centre screenshot).
        if (const QString keep = qEnvironmentVariable("TONQUIL_SCREENSHOT"); !keep.isEmpty()) {
            // QFile::copy does not overwrite, so a picture from an earlier run has to go first.
            QFile::remove(keep);
            QVERIFY(QFile::copy(shot, keep));
        }

        // Double-click the first (selected) row: the preview plays and the strip shows it.
        int rowY = -1;
        // Walks down the middle column to the first pixel in the selected row's blue and aims 15
        // pixels lower, inside the row and not on its edge: blue first met at y = 120 gives rowY =
        // 135. Without a match rowY stays -1 and the next check fails.
        for (int y = 0; y < image.height() && rowY < 0; ++y) {
            if (image.pixel(image.width() / 2, y) == qRgb(61, 149, 226))
                rowY = y + 15;
        }
        QVERIFY2(rowY > 0, "no selected row in the window");
        const QString x = QString::number(image.width() / 3);
        bool ok = false;
        // The coordinates count from the window's corner because of --window, and 80 ms between
        // the clicks is short enough for a double-click.
        x11.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, x, QString::number(rowY),
                     QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                     QStringLiteral("80"), QStringLiteral("1")},
                    &ok);
        QVERIFY(ok);
        if (pulse) {
            QTest::qWait(1200);
            const QString playing = buildDir() + QStringLiteral("/tonquil-playing.png");
            QVERIFY(x11.screenshot(window, playing));
            // The strip (toolbar, centre) changed from the slogan to the playing look.
            const QImage now(playing);
            // The area is centred across the window, with its top at y = 30. QRect's bottom() and
            // right() name the last row and column inside it, and the loops stop before them, so
            // 239 by 39, or 9321 pixels, are compared and more than 200 must differ.
            const QRect strip(image.width() / 2 - 120, 30, 240, 40);
            int changed = 0;
            for (int py = strip.top(); py < strip.bottom(); ++py) {
                for (int px = strip.left(); px < strip.right(); ++px)
                    changed += now.pixel(px, py) != image.pixel(px, py);
            }
            QVERIFY2(changed > 200, "the strip does not show the playing look");
        }

        // The tag editor from the keyboard: a new title for the first file.
        QVERIFY(x11.sendKeys(window, {QStringLiteral("ctrl+e")}));
        // The editor is recognised by the file name in its title, so this also shows that the
        // selected row is one.wav.
        const QString editor = x11.waitForWindow(QStringLiteral("^one\\.wav$"));
        QVERIFY2(!editor.isEmpty(), "Ctrl+E did not open the tag editor");
        QTest::qWait(300);
        // No window is named here, so the text goes to whichever has the focus; the pause before
        // gives the editor time to take it. Whether the text arrived shows only at the end, in the
        // title of one.mp3.
        x11.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("Edited Title")});
        QVERIFY(x11.sendKeys(editor, {QStringLiteral("Return")}));
        QVERIFY(x11.waitForWindowGone(QStringLiteral("^one\\.wav$")));

        QVERIFY(x11.sendKeys(window, {QStringLiteral("ctrl+Return")}));
        const QString chooser = x11.waitForWindow(QStringLiteral("^Choose Output Folder$"));
        QVERIFY2(!chooser.isEmpty(), "Start did not open the folder chooser");
        QTest::qWait(300);
        // Return accepts the folder that the chooser offers, so finding the files in outFolder
        // also proves that it offered the configured one.
        QVERIFY(x11.sendKeys(chooser, {QStringLiteral("Return")}));

        const QString summary = x11.waitForWindow(QStringLiteral("^Conversion Finished$"), 120000);
        QVERIFY2(!summary.isEmpty(), "no summary alert after the run");
        x11.screenshot(summary, buildDir() + QStringLiteral("/tonquil-summary.png"));
        const QStringList outputs = Fixtures::fileNames(outFolder);
        // The comparison is exact, so a missing output and a leftover extra file both fail. The
        // names are expected sorted, which puts three.mp3 before two.mp3.
        QCOMPARE(outputs, (QStringList{QStringLiteral("one.mp3"), QStringLiteral("three.mp3"),
                                       QStringLiteral("two.mp3")}));
        for (const QString &name : outputs) {
            const QJsonObject tags = Fixtures::ffprobeTags(outFolder + QLatin1Char('/') + name);
            QCOMPARE(tags.value(QStringLiteral("artist")).toString(), QStringLiteral("Tester"));
        }
        QCOMPARE(Fixtures::ffprobeTags(outFolder + QStringLiteral("/one.mp3")).value(QStringLiteral("title")).toString(),
                 QStringLiteral("Edited Title"));
        QVERIFY(x11.sendKeys(summary, {QStringLiteral("Return")}));
        QVERIFY(x11.waitForWindowGone(QStringLiteral("^Conversion Finished$")));
        x11.screenshot(window, buildDir() + QStringLiteral("/tonquil-window-done.png"));
    }
};

// The test process opens no window itself, so a QCoreApplication is enough; QImage works without a
// GUI application.
QTEST_GUILESS_MAIN(TestWindowXvfb)
#include "tst_window_xvfb.moc"
