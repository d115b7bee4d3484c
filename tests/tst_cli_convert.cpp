/*
 * Runs the command-line program's convert command as a separate process and judges it by its exit
 * code, stdout, stderr and the files it leaves behind. One short tagged tone, made before the
 * first test, is the usual good input; bad inputs are set beside it to see how a mixed run is
 * counted. The exit codes checked are 0 when every file converted, 1 when some file did not, 2 for
 * a refused command line and 128 plus the signal number after a signal. Most runs go through
 * runCli, while the terminal and signal tests start the program in their own way because they need
 * a pseudo-terminal or a live process.
 */
#include "CliRunner.h"
#include "Fixtures.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"

#include <QJsonArray>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>

using Fixtures::fileNames;
using Fixtures::processesMentioning;
using Fixtures::readAll;

// The slots share dir and tone and nothing else on disk: each slot writes to an output folder of
// its own below dir, so fileNames on that folder lists just what its runs left there. A new test
// should pick an unused folder name too.
class TestCliConvert : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // Path of the one-second FLAC that the tests convert. They only read or copy it, so it has to
    // stay unchanged for the tests that follow.
    QString tone;

private slots:
    // Settings are isolated before the first CLI run, because libraryPlaylistReceivesOutputs
    // stores values from this process and expects the CLI to read them. If the tone cannot be
    // made, the failed check here makes Qt Test skip the test functions.
    void initTestCase()
    {
        Fixtures::isolateSettings();
        tone = Fixtures::makeAudio(dir.filePath(QStringLiteral("tone.flac")), 1.0,
                                   {QStringLiteral("-metadata"), QStringLiteral("title=Tone Title"),
                                    QStringLiteral("-metadata"), QStringLiteral("artist=Somebody")});
        QVERIFY(!tone.isEmpty());
    }

    // Gives one good file, one that is not audio and one that does not exist. The run must go on
    // past the bad ones, so stdout holds three file lines and the summary, four in all, and the
    // exit code is 1.
    void jsonLinesAndSummary()
    {
        // The .mp3 name with plain text inside means that the content, not the extension, has to
        // decide that the file cannot be loaded.
        const QString text = dir.filePath(QStringLiteral("notes.mp3"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not audio at all\n");
        file.close();
        const QString out = dir.filePath(QStringLiteral("out-json"));
        const CliRun run = runCli({QStringLiteral("convert"), QStringLiteral("--format"), QStringLiteral("MP3"),
                                   QStringLiteral("--json"), QStringLiteral("--output"), out, tone, text,
                                   dir.filePath(QStringLiteral("missing.wav"))},
                                  {.timeoutMs = 60000});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.allJson);
        QCOMPARE(run.lines.size(), 4);
        int converted = 0, notLoaded = 0;
        // The order of the file lines is not assumed: each is sorted by its state and counted, and
        // the totals after the loop show that one converted and two did not load.
        for (int i = 0; i < 3; ++i) {
            const QJsonObject line = run.lines.at(i);
            QStringList keys{QStringLiteral("source"), QStringLiteral("output"), QStringLiteral("format"),
                             QStringLiteral("state")};
            if (line.contains(QLatin1String("error"))) // the reason of a line not converted
                keys << QStringLiteral("error");
            // The raw bytes are checked because QJsonObject keeps its keys sorted, so the order
            // they were written in is lost once a line is parsed.
            QVERIFY(keysInOrder(run.rawLines.at(i), keys));
            QCOMPARE(line.value(QLatin1String("format")).toString(), QStringLiteral("MP3"));
            if (line.value(QLatin1String("state")).toString() == QLatin1String("converted")) {
                ++converted;
                QCOMPARE(line.value(QLatin1String("source")).toString(), tone);
                QCOMPARE(line.value(QLatin1String("output")).toString(), out + QStringLiteral("/tone.mp3"));
            } else {
                QCOMPARE(line.value(QLatin1String("state")).toString(), QStringLiteral("notLoaded"));
                // The key has to be present with a JSON null: for an absent key value() returns an
                // undefined value, and isNull() is false for that.
                QVERIFY(line.value(QLatin1String("output")).isNull());
                if (line.value(QLatin1String("source")).toString().endsWith(QLatin1String("missing.wav")))
                    QCOMPARE(line.value(QLatin1String("error")).toString(), QStringLiteral("No such file or directory"));
                ++notLoaded;
            }
        }
        QCOMPARE(converted, 1);
        QCOMPARE(notLoaded, 2);
        QVERIFY(keysInOrder(run.rawLines.last(),
                            {QStringLiteral("summary"), QStringLiteral("converted"), QStringLiteral("failed"),
                             QStringLiteral("canceled"), QStringLiteral("notLoaded")}));
        QCOMPARE(run.lines.last().value(QLatin1String("summary")).toString(),
                 QStringLiteral("1 files has been successfully converted."));
        QCOMPARE(run.lines.last().value(QLatin1String("notLoaded")).toInt(), 2);
        // Our tag copy reaches the output.
        QCOMPARE(Fixtures::ffprobeTags(out + QStringLiteral("/tone.mp3")).value(QLatin1String("title")).toString(),
                 QStringLiteral("Tone Title"));
    }

    // A file that loads but yields no audio counts as failed, not as notLoaded, and leaves no
    // output, while the good file beside it still converts.
    void outputWithoutAudioCountsFailed()
    {
        // Zero audio frames make ffmpeg write a WAV file without any samples, so the file exists
        // and has a format but there is nothing to transcode.
        const QString empty = Fixtures::makeAudio(dir.filePath(QStringLiteral("empty.wav")), 0.5,
                                                  {QStringLiteral("-frames:a"), QStringLiteral("0")});
        QVERIFY(!empty.isEmpty());
        const QString out = dir.filePath(QStringLiteral("out-noaudio"));
        // TONQUIL_LOG is switched on so that stderr carries the log lines as well when the reason
        // is looked for below.
        const CliRun run =
            runCli({QStringLiteral("convert"), QStringLiteral("--format"), QStringLiteral("MP3"),
                    QStringLiteral("--json"), QStringLiteral("--output"), out, tone, empty},
                   {.env = {{QStringLiteral("TONQUIL_LOG"), QStringLiteral("1")}}, .timeoutMs = 60000});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.allJson);
        QCOMPARE(run.lines.size(), 3);
        // mid(0, 2) leaves out the summary line. The source decides which state is expected, so
        // the two files may be reported in either order.
        for (const QJsonObject &line : run.lines.mid(0, 2)) {
            const bool isEmpty = line.value(QLatin1String("source")).toString() == empty;
            QCOMPARE(line.value(QLatin1String("state")).toString(),
                     isEmpty ? QStringLiteral("failed") : QStringLiteral("converted"));
        }
        QCOMPARE(run.lines.last().value(QLatin1String("converted")).toInt(), 1);
        QCOMPARE(run.lines.last().value(QLatin1String("failed")).toInt(), 1);
        QVERIFY2(run.err.contains("The transcoder wrote no audio"), run.err.constData());
        // fileNames lists dot files too, as the signal test relies on, so this also rules out a
        // leftover part file for the empty input.
        QCOMPARE(fileNames(out), QStringList{QStringLiteral("tone.mp3")});
    }

    // Each row holds only the arguments under test, and a piece of text that stderr must contain.
    // The quotation marks are part of that text, since the message lists the accepted values in
    // quotes.
    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("no format") << QStringList{} << QStringLiteral("\"MP3\", \"AAC\", \"Ringtone\"");
        QTest::newRow("unknown format") << QStringList{QStringLiteral("--format"), QStringLiteral("mp9")}
                                        << QStringLiteral("\"Ringtone\"");
        QTest::newRow("bit rate not offered")
            << QStringList{QStringLiteral("--format"), QStringLiteral("MP3"), QStringLiteral("--bitrate"),
                           QStringLiteral("191")}
            << QStringLiteral("\"192\"");
        // Lower-case "stereo" is refused and the message offers "Stereo": channel names must match
        // in case, unlike the name after --format, which formatNameInAnyCase covers.
        QTest::newRow("channels not offered")
            << QStringList{QStringLiteral("--format"), QStringLiteral("AAC"), QStringLiteral("--channels"),
                           QStringLiteral("stereo")}
            << QStringLiteral("\"Stereo\"");
        // The same option is accepted with AAC in libraryPlaylistReceivesOutputs, so it is the
        // pairing with OGG that is refused here.
        QTest::newRow("library refused") << QStringList{QStringLiteral("--format"), QStringLiteral("OGG"),
                                                        QStringLiteral("--library")}
                                         << QStringLiteral("library");
        QTest::newRow("jobs zero") << QStringList{QStringLiteral("--format"), QStringLiteral("MP3"),
                                                  QStringLiteral("--jobs"), QStringLiteral("0")}
                                   << QStringLiteral("--jobs");
    }
    // A valid output folder and input are added to every row, so the row's own arguments are the
    // only reason to refuse the command.
    void usageErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, mentions);
        const QString out = dir.filePath(QStringLiteral("out-usage"));
        const CliRun run = runCli(QStringList{QStringLiteral("convert")} + args
                                  + QStringList{QStringLiteral("--output"), out, tone});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(QString::fromUtf8(run.err).contains(mentions), run.err.constData());
        // The message must end with the short hint, and the full usage text must not be printed
        // with it.
        QVERIFY(run.err.endsWith("\nTry 'tonquil-cli convert --help'.\n"));
        QVERIFY(!run.err.contains("Usage:"));
        // Arguments are checked before anything is written, so the folder must not exist. The rows
        // share it, so a row that created it would make the later ones fail here too.
        QVERIFY(!QFileInfo::exists(out));
    }

    // File names with characters special to a shell or an option parser must reach the output
    // unchanged, here with three jobs at once and the outputs sorted into a folder for the format.
    void awkwardNamesAndRingtone()
    {
        const QStringList names{QStringLiteral("with blank.flac"), QStringLiteral("quote\"s'.flac"),
                                QStringLiteral("$HOME.flac"), QStringLiteral("-dash.flac"),
                                QStringLiteral("ünïcödé.flac")};
        const QString src = dir.filePath(QStringLiteral("awkward"));
        QDir().mkpath(src);
        QStringList paths;
        for (const QString &name : names) {
            QVERIFY(QFile::copy(tone, src + QLatin1Char('/') + name));
            paths << src + QLatin1Char('/') + name;
        }
        const QString out = dir.filePath(QStringLiteral("out-awkward"));
        // The "--" ends the options, so whatever follows is taken as an input path.
        const CliRun run = runCli(QStringList{QStringLiteral("convert"), QStringLiteral("--format"),
                                              QStringLiteral("Ringtone"), QStringLiteral("--organize"),
                                              QStringLiteral("--jobs"), QStringLiteral("3"),
                                              QStringLiteral("--output"), out, QStringLiteral("--")}
                                      + paths,
                                  {.timeoutMs = 60000});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        QStringList expected;
        for (const QString &name : names)
            expected << QFileInfo(name).completeBaseName() + QStringLiteral(".m4r");
        // fileNames returns sorted names, so the expected list is sorted as well; the order in
        // which the three jobs finish plays no part.
        expected.sort();
        QCOMPARE(fileNames(out + QStringLiteral("/Ringtone")), expected);
        // Without --json the summary is all that stdout carries; the lines for single files go to
        // stderr, so output can be piped without them.
        QCOMPARE(run.out.trimmed(), QByteArray("5 files has been successfully converted."));
        // Without a terminal: one line per finished file on stderr.
        QCOMPARE(run.err.count("converted: "), 5);
    }

    /// On a terminal that takes control codes, one live line; on a dumb one (or without TERM),
    /// one line per file and no control code at all.
    void terminalGetsOneLiveLine_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("live");
        QTest::newRow("xterm") << QStringLiteral("xterm") << true;
        QTest::newRow("dumb") << QStringLiteral("dumb") << false;
        QTest::newRow("unset") << QString() << false;
    }
    // script(1) runs the command on a pseudo-terminal and records what appears there, stdout and
    // stderr together, in the typescript file. The test is skipped where that program is missing.
    void terminalGetsOneLiveLine()
    {
        QFETCH(QString, term);
        QFETCH(bool, live);
        if (QStandardPaths::findExecutable(QStringLiteral("script")).isEmpty())
            QSKIP("script(1) is not installed");
        // Each row has its own folder, because the existence of tone.mp3 is used below as proof
        // that this row's run worked.
        const QString out =
            dir.filePath(QStringLiteral("out-tty-%1").arg(QLatin1String(QTest::currentDataTag())));
        const QString typescript =
            dir.filePath(QStringLiteral("typescript-%1").arg(QLatin1String(QTest::currentDataTag())));
        QStringList command{qEnvironmentVariable("TONQUIL_CLI"), QStringLiteral("convert"),
                            QStringLiteral("--format"), QStringLiteral("MP3"), QStringLiteral("--output"), out,
                            tone, dir.filePath(QStringLiteral("absent.mp3"))};
        // script hands the command to a shell as one string, so each word is put in single quotes.
        // This holds only while no word contains a single quote itself.
        for (QString &word : command)
            word = QLatin1Char('\'') + word + QLatin1Char('\'');
        // The two forms differ on purpose: "unset TERM; " is a command of its own, while
        // "TERM=xterm " is an assignment placed before the program's name and applies to that
        // program.
        const QString setTerm =
            term.isEmpty() ? QStringLiteral("unset TERM; ") : QStringLiteral("TERM=%1 ").arg(term);
        // With -e script returns the command's exit code, which is not zero because absent.mp3
        // cannot be loaded. Fixtures::run then gives false, and the converted file shows that the
        // run took place.
        QVERIFY(
            Fixtures::run(QStringLiteral("script"),
                          {QStringLiteral("-qec"), setTerm + command.join(QLatin1Char(' ')), typescript}) ||
            QFileInfo(out + QStringLiteral("/tone.mp3")).exists());
        const QByteArray screen = readAll(typescript);
        if (live) {
            // The sequence ESC [ K clears the rest of the line before it is written anew. The
            // count is 1/1 although two paths were given, so the file that did not load is not
            // part of the total.
            QVERIFY2(screen.contains("\x1b[K100% 1/1 files"), screen.constData());
            QVERIFY(!screen.contains("converted: "));
        } else {
            QVERIFY2(!screen.contains('\x1b'), screen.constData());
            QVERIFY(screen.contains("converted: "));
        }
        QVERIFY(screen.contains("notLoaded: "));
        QVERIFY(screen.contains("1 files has been successfully converted."));
    }

    /// --format takes the name in any case and reports the catalogue's spelling.
    void formatNameInAnyCase()
    {
        const QString out = dir.filePath(QStringLiteral("out-case"));
        const CliRun run =
            runCli({QStringLiteral("convert"), QStringLiteral("--format"), QStringLiteral("mp3"),
                    QStringLiteral("--json"), QStringLiteral("--output"), out, tone},
                   {.timeoutMs = 60000});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines.size(), 2);
        QCOMPARE(run.lines.first().value(QLatin1String("format")).toString(), QStringLiteral("MP3"));
        QCOMPARE(run.lines.first().value(QLatin1String("output")).toString(),
                 out + QStringLiteral("/tone.mp3"));
    }

    // The playlist's folder and name come from the user defaults, and the output's full path must
    // be listed in the file named after them.
    void libraryPlaylistReceivesOutputs()
    {
        const QString playlists = dir.filePath(QStringLiteral("playlists"));
        auto settings = TQSettings::open();
        settings->setValue(SettingsKeys::LibraryPlaylistFolder, playlists);
        settings->setValue(SettingsKeys::ITunesPlaylistName, QStringLiteral("Road Trip"));
        // The CLI is another process and sees only what is on disk, so the values are written out
        // before it starts.
        settings->sync();
        const QString out = dir.filePath(QStringLiteral("out-library"));
        const CliRun run = runCli({QStringLiteral("convert"), QStringLiteral("--format"), QStringLiteral("AAC"),
                                   QStringLiteral("--library"), QStringLiteral("--output"), out, tone},
                                  {.timeoutMs = 60000});
        // The settings are removed before the first check: a failed QVERIFY leaves the function at
        // once, and the values would otherwise stay for the tests after it.
        settings->remove(SettingsKeys::LibraryPlaylistFolder);
        settings->remove(SettingsKeys::ITunesPlaylistName);
        settings->sync();
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        const QByteArray playlist = readAll(playlists + QStringLiteral("/Road Trip.m3u8"));
        QVERIFY2(playlist.contains((out + QStringLiteral("/tone.m4a")).toUtf8()), playlist.constData());
    }

    void terminationCancelsEverything_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP); // a closed terminal
    }
    // The process is driven directly, as runCli returns only after the program has ended and the
    // signal must arrive in the middle of the work. Afterwards no output, part file or transcoder
    // may remain, and the source must be unchanged.
    void terminationCancelsEverything()
    {
        QFETCH(int, signalNumber);
        // Static, so the five minutes of audio are made once for all rows. The length keeps the
        // transcoders busy long enough for the signal to reach them.
        static const QString longSource = Fixtures::makeAudio(dir.filePath(QStringLiteral("long.wav")), 300.0);
        QVERIFY(!longSource.isEmpty());
        const QByteArray before = readAll(longSource);
        const QString out = dir.filePath(QStringLiteral("out-signal-%1").arg(signalNumber));
        QProcess process;
        // Three inputs with two jobs leave one waiting, so the signal meets both running and
        // queued work. The same source is given three times, which also forces distinct output
        // names.
        process.start(qEnvironmentVariable("TONQUIL_CLI"),
                      {QStringLiteral("convert"), QStringLiteral("--format"), QStringLiteral("MP3"),
                       QStringLiteral("--json"), QStringLiteral("--jobs"), QStringLiteral("2"),
                       QStringLiteral("--no-split"), QStringLiteral("--output"), out, longSource, longSource,
                       longSource});
        QVERIFY(process.waitForStarted());
        // Wait until transcoders write their outputs, under their part names only (whole runs
        // write them as they go).
        QTRY_VERIFY_WITH_TIMEOUT(fileNames(out).size() == 2
                                     && QFileInfo(out + QStringLiteral("/.long.tonquil-part.mp3")).size() > 0,
                                 30000);
        // The list is sorted by character code and "(" comes before ".", so ".long(1)" stands
        // first. Only two names appear because the third file has not started.
        QCOMPARE(fileNames(out), (QStringList{QStringLiteral(".long(1).tonquil-part.mp3"),
                                              QStringLiteral(".long.tonquil-part.mp3")}));
        ::kill(pid_t(process.processId()), signalNumber);
        QVERIFY(process.waitForFinished(20000));
        // NormalExit means that the program caught the signal, cleaned up and returned by itself.
        // Its code follows the shell's custom: 143 for SIGTERM (15), 130 for SIGINT (2), 129 for
        // SIGHUP (1).
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 128 + signalNumber);
        CliRun run;
        run.out = process.readAllStandardOutput();
        parseCliOutput(run);
        QVERIFY(run.allJson);
        // The file that never started is reported too: three canceled lines and the summary.
        QCOMPARE(run.lines.size(), 4);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(run.lines.at(i).value(QLatin1String("state")).toString(), QStringLiteral("canceled"));
        QCOMPARE(run.lines.last().value(QLatin1String("canceled")).toInt(), 3);
        QVERIFY(fileNames(out).isEmpty());
        QCOMPARE(readAll(longSource), before);
        // A transcoder's command line would name its output below this folder, so a match would be
        // a child that outlived the program.
        QCOMPARE(processesMentioning(out), 0);
    }

    // An unset variable, an empty one and "0" all mean no log lines; the other values tried turn
    // them on. The "-" marker is needed because the empty string is a case of its own.
    void logLinesFollowTonquilLog_data()
    {
        QTest::addColumn<QString>("value"); // "-" leaves TONQUIL_LOG unset
        QTest::addColumn<bool>("logs");
        QTest::newRow("unset") << QStringLiteral("-") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("0") << QStringLiteral("0") << false;
        QTest::newRow("1") << QStringLiteral("1") << true;
        QTest::newRow("yes") << QStringLiteral("yes") << true;
    }
    // One good and one missing file give both a progress line and a failure message, which must
    // appear whatever TONQUIL_LOG says.
    void logLinesFollowTonquilLog()
    {
        QFETCH(QString, value);
        QFETCH(bool, logs);
        RunSetup setup{.timeoutMs = 60000};
        if (value != QLatin1String("-"))
            setup.env.insert(QStringLiteral("TONQUIL_LOG"), value);
        const QString missing = dir.filePath(QStringLiteral("missing.flac"));
        // The rows share this folder, so from the second row on it already holds an earlier
        // output; the checks therefore look at stderr and the exit code, not at output names.
        const CliRun run = runCli({QStringLiteral("convert"), QStringLiteral("--format"), QStringLiteral("MP3"),
                                   QStringLiteral("--output"), dir.filePath(QStringLiteral("out-log")), tone,
                                   missing},
                                  setup);
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 1);
        const QString err = QString::fromUtf8(run.err);
        // This text stands for the log lines as a whole: it must be there exactly when logging is
        // on.
        QCOMPARE(err.contains(QStringLiteral("finish complete load media")), logs);
        // The program's own messages are no log lines: the failure and the progress stay.
        QVERIFY2(err.contains(missing), qPrintable(err));
        QVERIFY2(err.contains(QStringLiteral("converted: ") + tone), qPrintable(err));
    }
};

// The guiless main creates a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestCliConvert)
#include "tst_cli_convert.moc"
