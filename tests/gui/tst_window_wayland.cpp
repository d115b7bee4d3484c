// The real window as a native Wayland client of a private headless Weston: three files go in,
// are converted, and the window closes. Wayland gives clients no way to send input to other
// clients, so the test runs the window in its own process and drives the real widgets with
// QTest; the program runs a second time inside the compositor's session for that.
#include "gui/App/TQAppDelegate.h"
#include "gui/MainWindow/TQMainAppController.h"
#include "gui/MainWindow/TQMainWindow.h"

#include "Fixtures.h"
#include "RunSettings.h"
#include "WestonSession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <QtTest>
#include <functional>
#include <memory>

namespace
{

const char *const kInsideKey = "TONQUIL_WAYLAND_INSIDE";

/// The visible modal window titled title (any title when empty), or null.
QWidget *modalTitled(const QString &title)
{
    QWidget *modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() && (title.isEmpty() || modal->windowTitle() == title) ? modal
                                                                                             : nullptr;
}

bool clickButton(QWidget *window, const QString &text)
{
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->text().remove(QLatin1Char('&')) == text) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

/// Clicks the button text of the modal window titled title once it is on screen. The
/// answer comes from a timer, since the window may run its own event loop.
std::shared_ptr<bool> answerWhenShown(const QString &title, const QString &text)
{
    auto answered = std::make_shared<bool>(false);
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [=] {
        QWidget *modal = modalTitled(title);
        if (modal && modal->windowHandle() && modal->windowHandle()->isExposed() &&
            clickButton(modal, text)) {
            *answered = true;
            *poll = nullptr; // ends the cycle of the closure holding itself
            return;
        }
        QTimer::singleShot(50, *poll);
    };
    QTimer::singleShot(50, *poll);
    return answered;
}

} // namespace

/// Inside the compositor's session: the window itself.
class TestWindowWayland : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString outFolder;
    QStringList sources;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        Fixtures::isolateSettings();
        qputenv("HOME", QFile::encodeName(dir.path())); // start-up reads the crash records there
        outFolder = dir.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(outFolder));
        RunSettings::plainOutput(outFolder);
        for (const QString &name :
             {QStringLiteral("one.wav"), QStringLiteral("two.flac"), QStringLiteral("three.mp3")}) {
            const QString path = Fixtures::makeAudio(dir.filePath(name), 1.0);
            QVERIFY(!path.isEmpty());
            sources << path;
        }
    }

    void threeFilesConvertAndTheWindowCloses()
    {
        // As start-up does it, files given on the command line included.
        TQAppDelegate delegate;
        delegate.awakeFromNib();
        delegate.applicationDidFinishLaunching();
        TQMainAppController &core = *delegate.coreMainWndCtlr();
        QMainWindow *window = core.window();
        // Exposed only once Weston has configured and shown the surface.
        QVERIFY(QTest::qWaitForWindowExposed(window, 10000));
        core.loadAndParseFiles(sources);
        QTRY_COMPARE_WITH_TIMEOUT(core.workspace().getDataForFormat(QStringLiteral("MP3"))->size(),
                                  qsizetype(3), 20000);

        QToolButton *start = nullptr;
        for (QToolButton *button : window->findChildren<QToolButton *>()) {
            if (button->defaultAction() && button->defaultAction()->text() == QLatin1String("Start"))
                start = button;
        }
        QVERIFY2(start, "no Start button in the toolbar");
        QTRY_VERIFY(start->isEnabled());
        const auto chosen = answerWhenShown(QStringLiteral("Choose Output Folder"), QStringLiteral("OK"));
        const auto summary = answerWhenShown(QStringLiteral("Conversion Finished"), QStringLiteral("OK"));
        QTest::mouseClick(start, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(*chosen, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(*summary, 120000);
        QCOMPARE(
            Fixtures::fileNames(outFolder),
            (QStringList{QStringLiteral("one.mp3"), QStringLiteral("three.mp3"), QStringLiteral("two.mp3")}));
        for (const QString &name : Fixtures::fileNames(outFolder))
            QVERIFY(
                Fixtures::ffprobe(outFolder + QLatin1Char('/') + name).contains(QLatin1String("streams")));
        QTRY_VERIFY(!QApplication::activeModalWidget());

        // Closing may ask whether the listed rows may go.
        answerWhenShown(QString(), QStringLiteral("OK"));
        window->close();
        QTRY_VERIFY(!window->isVisible());
    }
};

/// Outside: a headless Weston, and this program run again as its client.
class TestWaylandSession : public QObject
{
    Q_OBJECT

private slots:
    void windowRunsUnderWeston()
    {
        QString reason;
        if (!WestonSession::available(&reason))
            QSKIP(qPrintable(reason));
        WestonSession weston;
        QVERIFY2(weston.start(), weston.log().constData());

        QProcess inside;
        QProcessEnvironment env = weston.environment();
        env.insert(QString::fromLatin1(kInsideKey), QStringLiteral("1"));
        inside.setProcessEnvironment(env);
        inside.setProcessChannelMode(QProcess::MergedChannels);
        inside.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(inside.waitForStarted());
        const bool ended = inside.waitForFinished(240000);
        const QByteArray output = inside.readAll();
        QVERIFY2(ended && inside.exitStatus() == QProcess::NormalExit && inside.exitCode() == 0,
                 output.constData());
        QVERIFY2(output.contains("PASS   : TestWindowWayland::threeFilesConvertAndTheWindowCloses()"),
                 output.constData());
        // A clean exit: no protocol error or lost connection on either side.
        QVERIFY2(!output.contains("protocol error") && !output.contains("Wayland connection"),
                 output.constData());
        QVERIFY2(weston.running(), weston.log().constData());
        QVERIFY2(!weston.log().contains("protocol error"), weston.log().constData());
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kInsideKey)) {
        QApplication app(argc, argv);
        app.setQuitOnLastWindowClosed(false);
        TestWindowWayland test;
        return QTest::qExec(&test, argc, argv);
    }
    QCoreApplication app(argc, argv);
    TestWaylandSession test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_wayland.moc"
