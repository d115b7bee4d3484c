// tonquil's own arguments, answered before any window system is touched.
#include "gui/App/TQCommandLine.h"
#include "BuildInfo.h"

#include <QProcess>
#include <QtTest>

using namespace Qt::StringLiterals;

// Most checks run the real programs, whose paths come from the environment variables TONQUIL_GUI
// and TONQUIL_CLI; the last calls the parser directly.
class TestCommandLine : public QObject
{
    Q_OBJECT

    /// Runs tonquil without any display in its environment.
    static int runHeadless(const QStringList &args, QString *out, QString *err)
    {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes as well, because a value such as offscreen would let the program
        // start without a display.
        for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
            env.remove(name);
        program.setProcessEnvironment(env);
        program.start(qEnvironmentVariable("TONQUIL_GUI"), args);
        // A program that did not start or is still running after 20 seconds gives -1, which no
        // test expects, and leaves out and err untouched.
        if (!program.waitForFinished(20000))
            return -1;
        *out = QString::fromUtf8(program.readAllStandardOutput());
        *err = QString::fromUtf8(program.readAllStandardError());
        return program.exitCode();
    }

private slots:
    void withoutADisplay_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("stdoutHas");
        QTest::addColumn<QString>("stderrHas");
        QTest::newRow("help") << QStringList{u"--help"_s} << 0 << u"Usage: tonquil"_s << QString();
        QTest::newRow("version") << QStringList{u"--version"_s} << 0 << u"tonquil 1."_s << QString();
        QTest::newRow("unknown option")
            << QStringList{u"--frobnicate"_s} << 2 << QString() << u"unknown option --frobnicate"_s;
        QTest::newRow("no display") << QStringList{u"song.mp3"_s} << 1 << QString() << u"tonquil-cli"_s;
    }

    void withoutADisplay()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, stdoutHas);
        QFETCH(QString, stderrHas);
        QString out, err;
        QCOMPARE(runHeadless(args, &out, &err), status);
        // An empty expected text is contained in any output, so rows leave the stream they do not
        // check empty.
        QVERIFY2(out.contains(stdoutHas), qPrintable(out));
        QVERIFY2(err.contains(stderrHas), qPrintable(err));
        // Only the row without a display expects 1.
        if (status == 1)
            QCOMPARE(err.count(u'\n'), 1); // one line
    }

    /// The window and tonquil-cli give the project's version, the one the package carries.
    void versionIsThePackagesVersion()
    {
        QString out, err;
        QCOMPARE(runHeadless({u"--version"_s}, &out, &err), 0);
        // The adjacent literals join into one UTF-16 string before _s applies, so a version of
        // 1.2.3 would give "tonquil 1.2.3" and a newline. The whole output has to match.
        QCOMPARE(out, u"tonquil " TONQUIL_VERSION_STRING "\n"_s);
        QProcess cli;
        cli.start(qEnvironmentVariable("TONQUIL_CLI"), {u"--version"_s});
        QVERIFY(cli.waitForFinished(20000));
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(cli.readAllStandardOutput()),
                 u"tonquil-cli " TONQUIL_VERSION_STRING "\n"_s);
    }

    void pathsBecomeAbsolute()
    {
        // Five arguments give three paths: the program name is dropped, and "--" ends the options,
        // which lets -dash.mp3 count as a file.
        const TQCommandLine line =
            TQCommandLine::parse({u"tonquil"_s, u"a.mp3"_s, u"/music/b.flac"_s, u"--"_s, u"-dash.mp3"_s});
        QCOMPARE(line.action, TQCommandLine::Action::Run);
        QCOMPARE(line.paths.size(), 3);
        // Relative names are resolved against the working folder; the absolute one below stays as
        // it was.
        QCOMPARE(line.paths.at(0), QDir::current().absoluteFilePath(u"a.mp3"_s));
        QCOMPARE(line.paths.at(1), u"/music/b.flac"_s);
        QCOMPARE(line.paths.at(2), QDir::current().absoluteFilePath(u"-dash.mp3"_s));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
