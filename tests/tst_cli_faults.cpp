// tonquil-cli when the run is killed, frozen beside a second run, or its disk fills up.
#include "CliRunner.h"
#include "Fixtures.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/mount.h>
#include <unistd.h>

using Fixtures::fileNames;
using Fixtures::processesMentioning;

namespace
{

// Both conditions must hold: `.a.tonquil-part.mp3` has the leading dot and the marker, so it
// counts as a part file, while `a.mp3` and `a(1).mp3` have neither and end up in finalNames().
bool isPartName(const QString &name)
{
    return name.startsWith(QLatin1Char('.')) && name.contains(QLatin1String(".tonquil-part."));
}

/// The names in folder that are not part files: what a user would take for outputs.
QStringList finalNames(const QString &folder)
{
    QStringList names;
    for (const QString &name : fileNames(folder)) {
        if (!isPartName(name))
            names << name;
    }
    return names;
}

/// Sends sig to the process, or to its group; false once it has ended, when its id of 0
/// would name this test's own group.
bool sendSignal(const QProcess &process, int sig, bool group)
{
    const pid_t pid = pid_t(process.processId());
    return pid > 0 && ::kill(group ? -pid : pid, sig) == 0;
}

double decodedSeconds(const QString &path)
{
    return Fixtures::ffprobe(path)
        .value(QLatin1String("format"))
        .toObject()
        .value(QLatin1String("duration"))
        .toString()
        .toDouble();
}

} // namespace

class TestCliFaults : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QStringList sources; ///< two sources that take the transcoder about a second each

    /// Whole runs: each transcoder writes its output's part file as it goes.
    QStringList convertArgs(const QString &out, const QStringList &extra = {}) const
    {
        return QStringList{QStringLiteral("convert"), QStringLiteral("--format"), QStringLiteral("MP3"),
                           QStringLiteral("--json"),  QStringLiteral("--no-split"),
                           QStringLiteral("--output"), out} +
               extra + sources;
    }

    /// Starts the CLI in a process group of its own, as a session's job is.
    void startInGroup(QProcess &process, const QStringList &args)
    {
        // The modifier runs in the child before the CLI is executed. setpgid(0, 0) makes that
        // child the leader of a new group whose id is its own pid, so kill(-pid) reaches the CLI
        // and its transcoders but not this test program.
        process.setChildProcessModifier([] { ::setpgid(0, 0); });
        process.start(qEnvironmentVariable("TONQUIL_CLI"), args);
        // processId() is 0 until the process has started, and kill() with 0 would signal the
        // test's own group. Waiting here gives the callers a real pid.
        QVERIFY(process.waitForStarted());
    }

    /// Waits until a transcoder has written into the first source's part file.
    bool waitForWriting(const QString &out)
    {
        return QTest::qWaitFor(
            [&out] { return QFileInfo(out + QStringLiteral("/.a.tonquil-part.mp3")).size() > 0; }, 30000);
    }

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        QVERIFY(dir.isValid());
        // Two minutes of stereo keep an encode busy long enough to be caught in mid-write. The
        // later checks for more than 119 seconds rest on this 120.
        for (const QString &name : {QStringLiteral("a.flac"), QStringLiteral("b.flac")}) {
            sources << Fixtures::makeAudio(dir.filePath(name), 120.0,
                                           {QStringLiteral("-ac"), QStringLiteral("2")});
            QVERIFY(!sources.last().isEmpty());
        }
    }

    void groupKilledLeavesNoOutputName()
    {
        // An out-of-memory kill of the session: the CLI and its transcoders at once.
        const QString out = dir.filePath(QStringLiteral("out-group"));
        QProcess process;
        startInGroup(process, convertArgs(out, {QStringLiteral("--jobs"), QStringLiteral("2")}));
        QVERIFY(waitForWriting(out));
        QVERIFY(sendSignal(process, SIGKILL, true));
        QVERIFY(process.waitForFinished(10000));
        QTRY_COMPARE(processesMentioning(out), 0);
        QVERIFY(!fileNames(out).isEmpty());
        QCOMPARE(finalNames(out), QStringList());

        // A rerun takes nothing left for done; the leftovers go as their names are claimed again.
        const CliRun rerun = runCli(convertArgs(out, {QStringLiteral("--skip-existing"),
                                                      QStringLiteral("--jobs"), QStringLiteral("2")}),
                                    {.timeoutMs = 60000});
        QCOMPARE(rerun.exitCode, 0);
        QCOMPARE(rerun.lines.size(), 3);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(rerun.lines.at(i).value(QLatin1String("state")).toString(), QStringLiteral("converted"));
        QCOMPARE(fileNames(out), (QStringList{QStringLiteral("a.mp3"), QStringLiteral("b.mp3")}));
        QVERIFY(decodedSeconds(out + QStringLiteral("/a.mp3")) > 119.0);
    }

    void cliKilledAloneTakesItsTranscodersAlong()
    {
        const QString out = dir.filePath(QStringLiteral("out-alone"));
        QProcess process;
        startInGroup(process, convertArgs(out, {QStringLiteral("--jobs"), QStringLiteral("2")}));
        QVERIFY(waitForWriting(out));
        QVERIFY(processesMentioning(out) > 0);
        QVERIFY(sendSignal(process, SIGKILL, false));
        QVERIFY(process.waitForFinished(10000));
        // Left running, a transcoder would go on for about a second more.
        QTRY_COMPARE_WITH_TIMEOUT(processesMentioning(out), 0, 500);
        QCOMPARE(finalNames(out), QStringList());
    }

    void secondRunLeavesInFlightOutputsAlone()
    {
        // The first run is frozen while it writes, so the second one surely meets it there.
        const QString out = dir.filePath(QStringLiteral("out-two-runs"));
        QProcess first;
        startInGroup(first, convertArgs(out, {QStringLiteral("--jobs"), QStringLiteral("1")}));
        QVERIFY(waitForWriting(out));
        QVERIFY(sendSignal(first, SIGSTOP, true));
        const CliRun second = runCli(convertArgs(out, {QStringLiteral("--skip-existing"),
                                                       QStringLiteral("--jobs"), QStringLiteral("2")}),
                                     {.timeoutMs = 60000});
        QVERIFY(sendSignal(first, SIGCONT, true));
        QVERIFY(first.waitForFinished(60000));
        QCOMPARE(first.exitCode(), 0);

        QCOMPARE(second.exitCode, 0);
        QCOMPARE(second.lines.size(), 3);
        QCOMPARE(second.lines.at(0).value(QLatin1String("state")).toString(), QStringLiteral("converted"));
        QCOMPARE(second.lines.at(1).value(QLatin1String("state")).toString(), QStringLiteral("converted"));
        QCOMPARE(second.lines.last().value(QLatin1String("skipped")).toInt(), 0);
        // The name the first run was writing stayed its own; the second took free names.
        QCOMPARE(fileNames(out), (QStringList{QStringLiteral("a(1).mp3"), QStringLiteral("a.mp3"),
                                              QStringLiteral("b(1).mp3"), QStringLiteral("b.mp3")}));
        for (const QString &name : fileNames(out))
            QVERIFY2(decodedSeconds(out + QLatin1Char('/') + name) > 119.0, qPrintable(name));
    }

    void fullDiskDuringTagCopyFails_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<bool>("bigCover");
        // This row is the control: it uses the same small file system and must succeed, which ties
        // the failure of the other rows to the size of the picture.
        QTest::newRow("MP3, cover fits") << QStringLiteral("MP3") << QStringLiteral("mp3") << false;
        QTest::newRow("MP3") << QStringLiteral("MP3") << QStringLiteral("mp3") << true;
        QTest::newRow("Opus") << QStringLiteral("Opus") << QStringLiteral("opus") << true;
        QTest::newRow("OGG") << QStringLiteral("OGG") << QStringLiteral("ogg") << true;
    }
    void fullDiskDuringTagCopyFails()
    {
        QFETCH(QString, format);
        QFETCH(QString, ext);
        QFETCH(bool, bigCover);
        if (::geteuid() != 0)
            QSKIP("mounting a small file system needs root");
        const QString picture =
            dir.filePath(bigCover ? QStringLiteral("big.png") : QStringLiteral("small.png"));
        // The rows share two pictures. The first row that needs one makes it, and later rows find
        // it in dir.
        if (!QFileInfo::exists(picture)) {
            // Noise does not compress: about 1.1 MB of PNG.
            const QString source = bigCover
                                       ? QStringLiteral("nullsrc=s=860x860,format=rgb24,geq=r='random(1)*255'"
                                                        ":g='random(2)*255':b='random(3)*255'")
                                       : QStringLiteral("color=c=red:s=32x32");
            QVERIFY(Fixtures::run(QStringLiteral("ffmpeg"),
                                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                                   QStringLiteral("lavfi"), QStringLiteral("-i"), source,
                                   QStringLiteral("-frames:v"), QStringLiteral("1"), picture}));
        }
        QVERIFY(!bigCover || QFileInfo(picture).size() > 1000000);
        const QString song =
            Fixtures::makeAudio(dir.filePath(QStringLiteral("covered-%1.flac").arg(bigCover)), 3.0,
                                Fixtures::coverArgs(picture, QStringLiteral("copy")));
        QVERIFY(!song.isEmpty());

        QTemporaryDir mountPoint;
        QVERIFY(mountPoint.isValid());
        // 700k is 716,800 bytes: enough for three seconds of audio with the small cover, too
        // little for a picture of over 1,000,000 bytes. Even root may be refused a mount, in a
        // container for instance, hence the skip.
        if (::mount("tmpfs", QFile::encodeName(mountPoint.path()).constData(), "tmpfs", 0, "size=700k") != 0)
            QSKIP("cannot mount a tmpfs here");
        const CliRun run =
            runCli({QStringLiteral("convert"), QStringLiteral("--format"), format, QStringLiteral("--json"),
                    QStringLiteral("--output"), mountPoint.path(), song},
                   {.timeoutMs = 60000});
        // Whatever is needed from the tmpfs is read before umount(), which discards its contents.
        // The comparisons wait until after it, since a failed one returns from the test and would
        // leave the mount behind.
        const QStringList left = fileNames(mountPoint.path());
        const QString output =
            mountPoint.filePath(QFileInfo(song).completeBaseName() + QLatin1Char('.') + ext);
        const int pictures = left.isEmpty() ? 0 : Fixtures::ffprobePictureCount(output);
        const bool unmounted = ::umount(QFile::encodeName(mountPoint.path()).constData()) == 0;
        QVERIFY(unmounted);

        QCOMPARE(run.lines.size(), 2);
        const QJsonObject line = run.lines.first();
        if (!bigCover) {
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(line.value(QLatin1String("state")).toString(), QStringLiteral("converted"));
            QCOMPARE(left, QStringList{QFileInfo(output).fileName()});
            QCOMPARE(pictures, 1);
            return;
        }
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(line.value(QLatin1String("state")).toString(), QStringLiteral("failed"));
        // The wording places the failure in the tag step, not in the encoding, and carries the
        // system's text for ENOSPC.
        QCOMPARE(line.value(QLatin1String("error")).toString(),
                 QStringLiteral("The tags could not be written: No space left on device"));
        QCOMPARE(left, QStringList()); // neither at its name nor as a part file
    }
};

QTEST_GUILESS_MAIN(TestCliFaults)
#include "tst_cli_faults.moc"
