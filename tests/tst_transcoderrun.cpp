/*
 * Checks the reading of ffmpeg's output at two levels. TQProgressParser and TQTranscoderErrors are
 * fed text chunks directly, including chunks cut in awkward places, as a pipe may deliver them.
 * TQTranscoderRun is then driven with small shell scripts in place of ffmpeg, in the order start,
 * wait, release, after which its exit code, errors and tail are read. Both parsers carry state
 * from one chunk to the next, so each test uses a fresh one.
 */
#include "core/Conversion/TQProgressParser.h"
#include "core/Conversion/TQTranscoderErrors.h"
#include "core/Conversion/TQTranscoderRun.h"
#include "ConversionFixtures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace ConversionFixtures;

namespace
{

/// Counts what a run tells, on the thread that runs it.
class Recorder : public TQTranscoderRun::Listener
{
public:
    // The counters have no lock, so they rely on the callbacks coming on the same thread that
    // reads them.
    void transcoderStarted() override { ++started; }
    void transcoderProgress(const TQProgressParser::Reading &reading) override { readings.append(reading); }
    void transcoderEnded() override { ++ended; }

    int started = 0;
    int ended = 0;
    QList<TQProgressParser::Reading> readings;
};

// Returns 0 when the file is absent, still empty or not a number, so a caller can poll until the
// value is positive.
qint64 readPid(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().trimmed().toLongLong();
}

} // namespace

class TestTranscoderRun : public QObject
{
    Q_OBJECT
private slots:
    void progressIsThinned();
    void progressTextCutBetweenChunks_data();
    void progressTextCutBetweenChunks();
    void unknownDurationShowsZero();
    void transcoderErrorsAcrossChunks_data();
    void transcoderErrorsAcrossChunks();
    void runReadsCutProgressAndStatus();
    void stopEndsASuspendedChild();

private:
    QTemporaryDir work;
};

void TestTranscoderRun::progressIsThinned()
{
    struct Step {
        const char *chunk;
        bool reading;
        double progress;
        double left;
        bool report;
    };
    // The duration is 200 s, so 10 s is 5 %. The time left is the remaining percentage divided by
    // the percentage gained per second since the last estimate: at 12 s that is 94 / (1 / 2) =
    // 188, and at 2:46, or 166 s, 17 / (77 / 154) = 34.
    const Step steps[] = {
        {"frame=  1 time=00:00:00.50 bitrate=1", true, 0.0, 1000.0, false}, // before the first estimate
        {"frame= 10 time=00:00:10.00 bitrate=1", true, 5.0, 190.0, true},
        {"frame= 10 time=00:00:10.00 bitrate=1", true, 5.0, 190.0, false}, // dt = 0: nothing new
        {"no progress here", false, 0, 0, false},
        {"frame= 12 time=00:00:12.00 bitrate=1", true, 6.0, 188.0, true},
        {"frame= 12 time=00:00:12.20 bitrate=1", true, 6.0, 188.0, false}, // hundredths dropped
        {"frame= 13 time=00:02:46.00 bitrate=1", true, 83.0, 17.0 / (77.0 / 154.0), true},
    };
    // One parser serves all steps, so their order matters: each estimate builds on the one before.
    TQProgressParser parser;
    for (const Step &step : steps) {
        const std::optional<TQProgressParser::Reading> reading =
            parser.feed(QString::fromLatin1(step.chunk), 200.0);
        QCOMPARE(reading.has_value(), step.reading);
        if (!reading)
            continue;
        QCOMPARE(reading->progress, step.progress);
        QCOMPARE(reading->leftTime, step.left);
        QCOMPARE(reading->report, step.report);
    }
}

void TestTranscoderRun::progressTextCutBetweenChunks_data()
{
    QTest::addColumn<int>("cut");
    const QString text = QStringLiteral("frame=1 time=00:00:20.00 bitrate=1");
    // Covers each cut that leaves text on both sides. The text must match the one in the test
    // itself, as the cut is an index into it.
    for (int cut = 1; cut < text.size(); ++cut)
        QTest::addRow("cut at %d", cut) << cut;
}

void TestTranscoderRun::progressTextCutBetweenChunks()
{
    QFETCH(int, cut);
    const QString text = QStringLiteral("frame=1 time=00:00:20.00 bitrate=1");
    TQProgressParser parser;
    QList<double> reports;
    for (const QString &chunk : {text.left(cut), text.mid(cut)}) {
        if (const auto reading = parser.feed(chunk, 100.0); reading && reading->report)
            reports.append(reading->progress);
    }
    // Exactly one report, whichever side the cut falls on. With a cut at 20 the first chunk ends
    // in 00:00:2, which must not be taken as 2 s, and a cut after the full time must not report it
    // twice.
    QCOMPARE(reports, QList<double>{20.0});
}

// A duration of 0 gives nothing to divide by. Readings still come back, but progress stays 0, the
// time left keeps its starting value of 1000, and nothing is marked for reporting although the
// time advances.
void TestTranscoderRun::unknownDurationShowsZero()
{
    TQProgressParser parser;
    for (const char *chunk : {"time=00:00:05.00", "time=00:00:09.00"}) {
        const std::optional<TQProgressParser::Reading> reading = parser.feed(QString::fromLatin1(chunk), 0.0);
        QVERIFY(reading);
        QCOMPARE(reading->progress, 0.0);
        QCOMPARE(reading->leftTime, 1000.0);
        QVERIFY(!reading->report);
    }
}

void TestTranscoderRun::transcoderErrorsAcrossChunks_data()
{
    QTest::addColumn<QStringList>("chunks");
    QTest::addColumn<QString>("first");
    // Ends in a carriage return without a newline, as ffmpeg rewrites its status line, so a
    // message after it must still count as a new line.
    const QString stats =
        QStringLiteral("[info] size=       1kB time=00:00:01.00 bitrate= 128.0kbits/s speed=40x    \r");
    // A warning by itself is not an error; compare the corrupt frame row, where the wording of the
    // warning makes it count.
    QTest::newRow("clean run")
        << QStringList{QStringLiteral("[info] Stream mapping:\n"), stats,
                       QStringLiteral("[libmp3lame @ 0x55d] [warning] Queue input is backward in time\n")}
        << QString();
    // The level tag itself is split across two chunks. Only the first of the two errors is kept,
    // without its component and level tags.
    QTest::newRow("decoder error cut between chunks")
        << QStringList{stats + QStringLiteral("[mp3float @ 0x5"), QStringLiteral("5c] [err"),
                       QStringLiteral("or] Header missing\n[error] Error while decoding stream #0:0\n")}
        << QStringLiteral("Header missing");
    QTest::newRow("concealed frame") << QStringList{QStringLiteral(
                                            "[warning] in.flac: corrupt decoded frame in stream 0\n")}
                                     << QStringLiteral("in.flac: corrupt decoded frame in stream 0");
    // The level has to come from the tags that open the line; here the line is info and the
    // bracketed word belongs to the path.
    QTest::newRow("level text inside a file name")
        << QStringList{QStringLiteral("[info] Input #0, flac, from '/music/[error] x.flac':\n")} << QString();
}

void TestTranscoderRun::transcoderErrorsAcrossChunks()
{
    QFETCH(QStringList, chunks);
    QFETCH(QString, first);
    TQTranscoderErrors errors;
    for (const QString &chunk : chunks)
        errors.feed(chunk);
    QCOMPARE(errors.first(), first);
}

void TestTranscoderRun::runReadsCutProgressAndStatus()
{
    QVERIFY(work.isValid());
    // The first printf ends without a newline, and the pause lets it be read alone. Joined with
    // the second it gives time=00:00:05.00, which is 50 % of the 10 s passed to start.
    const QString script = writeScript(work.filePath(QStringLiteral("cut")),
                                       "printf 'frame=1 time=00:0'\nsleep 0.3\n"
                                       "printf '0:05.00 bitrate=1\\n[error] Header missing\\n'\nexit 3");
    QVERIFY(!script.isEmpty());
    Recorder recorder;
    TQTranscoderRun run(&recorder);
    run.setKeepsTail(true);
    run.start({script}, 10.0);
    run.wait();
    run.release();
    QCOMPARE(recorder.started, 1);
    QCOMPARE(recorder.ended, 1);
    QCOMPARE(run.exitCode(), 3);
    // The half time in the first chunk must not produce a reading of its own.
    QCOMPARE(recorder.readings.size(), 1);
    QCOMPARE(recorder.readings.first().progress, 50.0);
    QCOMPARE(run.errors().first(), QStringLiteral("Header missing"));
    QVERIFY(run.tail().endsWith(QStringLiteral("Header missing\n")));
}

void TestTranscoderRun::stopEndsASuspendedChild()
{
    // A stopped process keeps a terminate request pending: it must be continued first.
    QVERIFY(work.isValid());
    const QString pidFile = work.filePath(QStringLiteral("pid"));
    // The script writes its process id next to itself, which is the path held in pidFile, then
    // loops until something ends it.
    const QString script = writeScript(work.filePath(QStringLiteral("long")),
                                       "echo $$ > \"$(dirname \"$0\")/pid\"\nwhile :; do sleep 0.1; done");
    QVERIFY(!script.isEmpty());
    Recorder recorder;
    TQTranscoderRun run(&recorder);
    run.start({script}, 10.0);
    qint64 pid = 0;
    // The assignment sits inside the retried expression, so pid holds the last value read.
    // Suspending before the file is written could freeze the shell too early and leave no id to
    // check.
    QTRY_VERIFY_WITH_TIMEOUT((pid = readPid(pidFile)) > 0, 10000);
    run.suspend();
    QVERIFY(run.stopChild());
    run.wait();
    run.release();
    QVERIFY(!run.hasChild());
    QTRY_VERIFY_WITH_TIMEOUT(processGone(pid), 10000);
    // Only a nonzero code is required, so the test does not depend on which signal ended the
    // child.
    QVERIFY(run.exitCode() != 0);
}

QTEST_GUILESS_MAIN(TestTranscoderRun)
#include "tst_transcoderrun.moc"
