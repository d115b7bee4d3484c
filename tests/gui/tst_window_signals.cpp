// The real program in a real window on a private X server, ended by SIGTERM, SIGINT and
// SIGHUP: it ends as Quit does, and its log lines reach stderr only when TONQUIL_LOG asks.

#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"
#include "Fixtures.h"
#include "RunSettings.h"
#include "X11Session.h"

#include <QStandardPaths>
#include <QtTest>

#include <csignal>
#include <unistd.h>

// Every test function starts its own process of the program named by TONQUIL_GUI. They share the X
// session, the output folder and the source, so each run must leave the folder empty and the
// socket gone for the next.
class TestWindowSignals : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    X11Session x11;
    QString outFolder;
    QString source;

    // Built from the session's environment, the same one the program is given, and not from this
    // process's own. For user id 1000 the name is tonquil-1000.socket.
    QString socketPath() const
    {
        return x11.environment().value(QStringLiteral("XDG_RUNTIME_DIR"))
            + QStringLiteral("/tonquil-%1.socket").arg(getuid());
    }

    /// Starts the window on source with TONQUIL_LOG as given ("-" leaves it unset).
    bool startWindow(QProcess &program, const QString &log, QString *window)
    {
        QProcessEnvironment env = x11.environment();
        // Both variables are dropped first, since values inherited from the shell could switch
        // logging on and break the rows that expect an empty stderr.
        env.remove(QStringLiteral("TONQUIL_LOG"));
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        if (log != QLatin1String("-"))
            env.insert(QStringLiteral("TONQUIL_LOG"), log);
        program.setProcessEnvironment(env);
        program.start(qEnvironmentVariable("TONQUIL_GUI"), {source});
        if (!program.waitForStarted())
            return false;
        *window = x11.waitForWindow(QStringLiteral("^Tonquil$"));
        return !window->isEmpty();
    }

private slots:
    void initTestCase()
    {
        // Skipping here, in initTestCase, skips all the test functions, not just this step.
        for (const char *tool : {"Xvfb", "xdotool"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
        }
        Fixtures::isolateSettings();
        QVERIFY(x11.start());
        outFolder = dir.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(outFolder));
        RunSettings::plainOutput(outFolder);
        // In one process, so that the run is still writing when the signal comes.
        auto settings = TQSettings::open();
        settings->setValue(SettingsKeys::SplitLongSources, false);
        // The program is a separate process and reads the file, so the value has to be written out
        // before the first start.
        settings->sync();
        // Long enough that a run is still writing when the signal comes, small on disk.
        source = Fixtures::makeAudio(dir.filePath(QStringLiteral("long.wav")), 900.0,
                                     {QStringLiteral("-ar"), QStringLiteral("8000"), QStringLiteral("-ac"),
                                      QStringLiteral("1")});
        QVERIFY(!source.isEmpty());
    }

    // In the log column "-" is startWindow's mark for leaving TONQUIL_LOG unset; "0" sets it but
    // must stay just as silent.
    void endsAsQuit_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("converting");
        QTest::addColumn<QString>("log");
        QTest::newRow("SIGTERM idle, TONQUIL_LOG unset") << SIGTERM << false << QStringLiteral("-");
        QTest::newRow("SIGINT idle, TONQUIL_LOG=1") << SIGINT << false << QStringLiteral("1");
        QTest::newRow("SIGHUP idle, TONQUIL_LOG=0") << SIGHUP << false << QStringLiteral("0");
        QTest::newRow("SIGTERM converting") << SIGTERM << true << QStringLiteral("1");
        QTest::newRow("SIGHUP converting") << SIGHUP << true << QStringLiteral("-");
    }

    void endsAsQuit()
    {
        QFETCH(int, signal);
        QFETCH(bool, converting);
        QFETCH(QString, log);
        QProcess program;
        QString window;
        QVERIFY(startWindow(program, log, &window));
        // Gives the Loading window time to appear. Waiting for it to go could otherwise succeed
        // before it had ever come up.
        QTest::qWait(300);
        QVERIFY(x11.waitForWindowGone(QStringLiteral("^Loading$")));
        // The socket must be seen to exist first, or its absence after the signal would prove
        // nothing.
        QTRY_VERIFY(QFileInfo::exists(socketPath()));

        if (converting) {
            // The shortcut starts the conversion, and Return in the chooser accepts the folder
            // already stored in the settings.
            QVERIFY(x11.sendKeys(window, {QStringLiteral("ctrl+Return")}));
            const QString chooser = x11.waitForWindow(QStringLiteral("^Choose Output Folder$"));
            QVERIFY2(!chooser.isEmpty(), "Start did not open the folder chooser");
            QTest::qWait(300);
            QVERIFY(x11.sendKeys(chooser, {QStringLiteral("Return")}));
            QTRY_VERIFY_WITH_TIMEOUT(!Fixtures::fileNames(outFolder).isEmpty(), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(Fixtures::processesMentioning(source) > 0, 10000);
            QTest::qWait(500);
            QVERIFY2(program.state() == QProcess::Running, "the run ended before the signal");
        }

        // QProcess itself can send only SIGTERM and SIGKILL, so the other signals need kill() with
        // the process id.
        QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
        QVERIFY(program.waitForFinished(20000));
        // A process killed by an unhandled signal would count as CrashExit. The program has to
        // catch it, clean up and return the code itself: 143 for SIGTERM (15), 130 for SIGINT (2),
        // 129 for SIGHUP (1).
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 128 + signal);
        QVERIFY2(!QFileInfo::exists(socketPath()), "the single-instance socket was left behind");
        // In the converting rows a file was already there before the signal, so this checks that
        // the unfinished output was removed.
        QVERIFY2(Fixtures::fileNames(outFolder).isEmpty(), qPrintable(Fixtures::fileNames(outFolder).join(u' ')));
        QCOMPARE(Fixtures::processesMentioning(source), 0);

        const QString err = QString::fromUtf8(program.readAllStandardError());
        // A start after one ended by a signal finds no socket to replace.
        QVERIFY2(!err.contains(QStringLiteral("stale socket")), qPrintable(err));
        const bool logging = log == QLatin1String("1");
        // Compares both ways: the message must be there with logging on and missing without it.
        QCOMPARE(err.contains(QStringLiteral("finish complete load media")), logging);
        if (!logging)
            QVERIFY2(err.isEmpty(), qPrintable(err));
    }

    // Runs after the signal rows, in the same session. Logging is on because the absence of the
    // "stale socket" message means something only when messages can reach stderr.
    void nextStartFindsNoSocket()
    {
        QProcess program;
        QString window;
        QVERIFY(startWindow(program, QStringLiteral("1"), &window));
        QTRY_VERIFY(QFileInfo::exists(socketPath()));
        program.terminate();
        QVERIFY(program.waitForFinished(20000));
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(!err.contains(QStringLiteral("stale socket")), qPrintable(err));
        QCOMPARE(program.exitCode(), 128 + SIGTERM);
    }
};

// This process shows no window of its own, so it needs only a core application and no display.
QTEST_GUILESS_MAIN(TestWindowSignals)
#include "tst_window_signals.moc"
