// tonquil-cli spread by GNU parallel, one convert per shard of a library, as over several
// hosts with a shared output folder.
#include "CliRunner.h"
#include "Fixtures.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The slots rely on order: initTestCase fills parallel, library and out, and both shards write
// below out. A skip in initTestCase also skips the conversion test, so runShards does not run with
// an empty program path.
class TestCliParallel : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString parallel;
    QString library;
    QString out;

    /// Both shards at once into the shared folder; the job log lines by sequence number.
    CliRun runShards(const QString &jobLog)
    {
        RunSetup setup;
        setup.program = parallel;
        setup.env.insert(QStringLiteral("HOME"), dir.path()); // parallel keeps state in ~/.parallel
        setup.timeoutMs = 120000;
        // GNU parallel puts each value after ":::" in place of "{}", so this makes two jobs, one
        // converting library/A and one library/B, and -j2 lets both run at once. It groups output
        // by job unless told otherwise, so the JSON lines of the two converts do not mix.
        return runCli({QStringLiteral("--will-cite"), QStringLiteral("-j2"), QStringLiteral("--joblog"),
                       jobLog, qEnvironmentVariable("TONQUIL_CLI"), QStringLiteral("convert"),
                       QStringLiteral("--format"), QStringLiteral("MP3"), QStringLiteral("--keep-folders"),
                       QStringLiteral("--skip-existing"), QStringLiteral("--json"),
                       QStringLiteral("--output"), out, QStringLiteral("{}"), QStringLiteral(":::"),
                       library + QStringLiteral("/A"), library + QStringLiteral("/B")},
                      setup);
    }

    static QStringList states(const CliRun &run)
    {
        QStringList result;
        // Lines without a "state" key are passed over, so the result holds one entry for each line
        // that reports a state.
        for (const QJsonObject &line : run.lines) {
            if (line.contains(QLatin1String("state")))
                result << line.value(QLatin1String("state")).toString();
        }
        return result;
    }

    /// Exit values of the job log's jobs (its first line is the heading).
    static QStringList exitValues(const QString &jobLog)
    {
        QStringList values;
        const QList<QByteArray> lines = Fixtures::readAll(jobLog).split('\n');
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QList<QByteArray> fields = lines.at(i).split('\t');
            // A job log row is tab-separated: Seq, Host, Starttime, JobRuntime, Send, Receive,
            // Exitval, so the exit value has index 6. The empty piece after the final newline has
            // one field and is dropped here.
            if (fields.size() > 6)
                values << QString::fromLatin1(fields.at(6));
        }
        return values;
    }

private slots:
    void initTestCase()
    {
        parallel = QStandardPaths::findExecutable(QStringLiteral("parallel"));
        QByteArray version;
        // The version text is checked because moreutils also installs a program named parallel,
        // which takes other arguments.
        if (parallel.isEmpty() || !Fixtures::run(parallel, {QStringLiteral("--version")}, &version) ||
            !version.startsWith("GNU parallel"))
            QSKIP("GNU parallel is not installed");
        Fixtures::isolateSettings();
        library = dir.filePath(QStringLiteral("Music"));
        out = dir.filePath(QStringLiteral("shared"));
        QVERIFY(QDir().mkpath(library + QStringLiteral("/A/Disc 1")));
        QVERIFY(QDir().mkpath(library + QStringLiteral("/B")));
        // Shard A gets two sources, one of them in a subfolder, and shard B one: three files over
        // two jobs, the counts compared below.
        for (const char *name : {"A/one.flac", "A/Disc 1/two.wav", "B/three.flac"})
            QVERIFY(!Fixtures::makeAudio(library + QLatin1Char('/') + QLatin1String(name), 0.5).isEmpty());
    }

    void shardsConvertOnceAndARerunConvertsNothing()
    {
        const CliRun first = runShards(dir.filePath(QStringLiteral("first.log")));
        // GNU parallel exits with the number of failed jobs, so 0 means that both converts
        // succeeded.
        QVERIFY2(first.finished && first.exitCode == 0, first.err.constData());
        QVERIFY(first.allJson);
        // The shards may finish in either order; comparing with three equal values keeps the check
        // independent of it.
        QCOMPARE(states(first), QStringList(3, QStringLiteral("converted")));
        QCOMPARE(exitValues(dir.filePath(QStringLiteral("first.log"))), QStringList(2, QStringLiteral("0")));
        const QStringList outputs{QStringLiteral("A/one.mp3"), QStringLiteral("A/Disc 1/two.mp3"),
                                  QStringLiteral("B/three.mp3")};
        QHash<QString, QDateTime> written;
        for (const QString &name : outputs) {
            const QFileInfo output(out + QLatin1Char('/') + name);
            QVERIFY2(output.size() > 0, qPrintable(name));
            // The times are kept so that the second run can be shown to leave the files themselves
            // alone, whatever it reports.
            written.insert(name, output.lastModified());
        }

        // The same command again: every output is there and newer than its source.
        const CliRun again = runShards(dir.filePath(QStringLiteral("again.log")));
        QVERIFY2(again.finished && again.exitCode == 0, again.err.constData());
        QCOMPARE(states(again), QStringList(3, QStringLiteral("skipped")));
        int converted = 0;
        // A line without a "converted" number adds 0, so the lines of both jobs can be summed
        // without sorting them by kind.
        for (const QJsonObject &line : again.lines)
            converted += line.value(QLatin1String("converted")).toInt();
        QCOMPARE(converted, 0);
        for (const QString &name : outputs)
            QCOMPARE(QFileInfo(out + QLatin1Char('/') + name).lastModified(), written.value(name));
        // The exact listing shows that the rerun added no second copy such as one(1).mp3.
        QCOMPARE(Fixtures::fileNames(out + QStringLiteral("/A")), QStringList{QStringLiteral("one.mp3")});
    }
};

QTEST_GUILESS_MAIN(TestCliParallel)
#include "tst_cli_parallel.moc"
