/*
 * Runs tonquil-cli as a child process and checks its exit codes, its JSON lines and text, and the
 * tags of a converted file. initTestCase() lays out a small library, a FLAC in Music/A and an MP3
 * in Music/B, which the conversion tests read but do not change. Those tests write to separate
 * output folders, so they do not depend on each other's order. runCli() returns the output both as
 * parsed objects and as raw lines; the raw ones are used where the order of keys matters, because
 * QJsonObject does not keep it.
 */
#include "CliRunner.h"
#include "Fixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// The first six entries have fixed places, and secondRunSkipsEverythingAndExitsZero() relies on
// that: it cuts out index 3, --json, to get text mode. Whatever is in extra, sources included,
// follows in the given order.
QStringList convertArgs(const QString &out, const QStringList &extra)
{
    return QStringList{QStringLiteral("convert"), QStringLiteral("--format"), QStringLiteral("MP3"),
                       QStringLiteral("--json"), QStringLiteral("--output"), out}
        + extra;
}

QString stateOf(const QJsonObject &line)
{
    return line.value(QLatin1String("state")).toString();
}

} // namespace

class TestCliFeatures : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // Passed to the CLI as a folder. With --keep-folders its own name becomes the top level of the
    // output: Music/A/x.flac ends up as Music/A/x.mp3.
    QString music;

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        music = dir.filePath(QStringLiteral("Music"));
        QDir().mkpath(music + QStringLiteral("/A"));
        QDir().mkpath(music + QStringLiteral("/B"));
        // Both sources have the base name x, so converted to MP3 they both ask for x.mp3. Only the
        // folders keep them apart.
        QVERIFY(!Fixtures::makeAudio(music + QStringLiteral("/A/x.flac"), 0.5).isEmpty());
        QVERIFY(!Fixtures::makeAudio(music + QStringLiteral("/B/x.mp3"), 0.5,
                                     {QStringLiteral("-b:a"), QStringLiteral("128k")})
                     .isEmpty());
    }

    void helpNamesTheFlags()
    {
        const CliRun run = runCli({QStringLiteral("convert"), QStringLiteral("--help")});
        QCOMPARE(run.exitCode, 0);
        for (const char *flag : {"--keep-folders", "--skip-existing", "--replaygain", "--copy-audio"})
            QVERIFY2(run.out.contains(flag), flag);
    }

    void secondRunSkipsEverythingAndExitsZero()
    {
        const QString out = dir.filePath(QStringLiteral("out-skip"));
        // With sample rate, bit rate and channels left as in the source, nothing stands in the way
        // of copying the MP3 source instead of encoding it again.
        const QStringList args = convertArgs(out, {QStringLiteral("--keep-folders"), QStringLiteral("--skip-existing"),
                                                   QStringLiteral("--copy-audio"), QStringLiteral("--samplerate"),
                                                   QStringLiteral("Use Source"), QStringLiteral("--bitrate"),
                                                   QStringLiteral("Use Source"), QStringLiteral("--channels"),
                                                   QStringLiteral("Use Source"), music});
        CliRun run = runCli(args, {.timeoutMs = 60000});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines.size(), 3);
        QMap<QString, QJsonObject> bySource;
        // Keying by file name makes the checks independent of which conversion is reported first.
        // The extensions keep x.flac and x.mp3 distinct; the third line, the summary, is left out.
        for (int i = 0; i < 2; ++i)
            bySource.insert(QFileInfo(run.lines.at(i).value(QLatin1String("source")).toString()).fileName(),
                            run.lines.at(i));
        // The MP3 source is copied, the FLAC one encoded; both keep their folders.
        const QJsonObject copied = bySource.value(QStringLiteral("x.mp3"));
        QCOMPARE(stateOf(copied), QStringLiteral("converted"));
        QCOMPARE(copied.value(QLatin1String("copied")).toBool(), true);
        QCOMPARE(copied.value(QLatin1String("output")).toString(), out + QStringLiteral("/Music/B/x.mp3"));
        const QJsonObject encoded = bySource.value(QStringLiteral("x.flac"));
        // For an encoded file the key is absent, not false, so the test asks for its absence.
        QVERIFY(!encoded.contains(QLatin1String("copied")));
        QCOMPARE(encoded.value(QLatin1String("output")).toString(), out + QStringLiteral("/Music/A/x.mp3"));
        QVERIFY(keysInOrder(run.rawLines.last(),
                            {QStringLiteral("summary"), QStringLiteral("converted"), QStringLiteral("failed"),
                             QStringLiteral("canceled"), QStringLiteral("notLoaded"), QStringLiteral("skipped")}));
        QCOMPARE(run.lines.last().value(QLatin1String("skipped")).toInt(), 0);

        // The same arguments again: both outputs now exist, and a run that only skips still counts
        // as a success with exit code 0.
        run = runCli(args, {.timeoutMs = 60000});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(stateOf(run.lines.at(i)), QStringLiteral("skipped"));
            // A skipped line still names an output. The prefix is enough here, as the two lines
            // may belong to either folder.
            QVERIFY(run.lines.at(i).value(QLatin1String("output")).toString().startsWith(out + QStringLiteral("/Music/")));
        }
        const QJsonObject closing = run.lines.last();
        QCOMPARE(closing.value(QLatin1String("skipped")).toInt(), 2);
        QCOMPARE(closing.value(QLatin1String("converted")).toInt(), 0);
        QCOMPARE(closing.value(QLatin1String("summary")).toString(),
                 QStringLiteral("0 files has been successfully converted. 2 files skipped."));

        // Text mode: the sentence on stdout.
        run = runCli(args.mid(0, 3) + args.mid(4), {.timeoutMs = 60000});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.trimmed(), QByteArray("0 files has been successfully converted. 2 files skipped."));
    }

    void plainRunKeepsItsLines()
    {
        const QString out = dir.filePath(QStringLiteral("out-plain"));
        const CliRun run = runCli(convertArgs(out, {music + QStringLiteral("/A/x.flac")}), {.timeoutMs = 60000});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(keysInOrder(run.rawLines.first(), {QStringLiteral("source"), QStringLiteral("output"),
                                                   QStringLiteral("format"), QStringLiteral("state")}));
        // Without --skip-existing the expected summary keys end at notLoaded; the run above that
        // uses the flag expects a further skipped key.
        QVERIFY(keysInOrder(run.rawLines.last(),
                            {QStringLiteral("summary"), QStringLiteral("converted"), QStringLiteral("failed"),
                             QStringLiteral("canceled"), QStringLiteral("notLoaded")}));
    }

    void replayGainTagsReachTheOutput()
    {
        const QString out = dir.filePath(QStringLiteral("out-rg"));
        const CliRun run = runCli(convertArgs(out, {QStringLiteral("--replaygain"), music}), {.timeoutMs = 60000});
        QCOMPARE(run.exitCode, 0);
        // Without --keep-folders both sources want out/x.mp3. Whichever of them got that name, it
        // must carry the tags.
        const QJsonObject tags = Fixtures::ffprobeTags(out + QStringLiteral("/x.mp3"));
        // The two album values need the tracks to be measured together, which is why the whole
        // folder is passed and not one file.
        for (const char *key : {"replaygain_track_gain", "replaygain_track_peak", "replaygain_album_gain",
                                "replaygain_album_peak"})
            QVERIFY2(!tags.value(QLatin1String(key)).toString().isEmpty(), key);
        QVERIFY(tags.value(QLatin1String("replaygain_track_gain")).toString().endsWith(QLatin1String(" dB")));
    }
};

QTEST_GUILESS_MAIN(TestCliFeatures)
#include "tst_cli_features.moc"
