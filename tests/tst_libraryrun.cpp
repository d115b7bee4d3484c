// Library runs: one conversion per core by default, verified outputs and sources moved to
// the trash, with the real ffmpeg behind a small wrapper that can slow, fail or cut an output.
#include "core/Conversion/TQTranscoderCommand.h"
#include "core/Conversion/TQConversionScheduler.h"
#include "core/Conversion/TQLengthRule.h"
#include "core/Conversion/TQOutputVerifier.h"
#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Import/TQFileIntake.h"
#include "core/Model/LSMedia.h"
#include "core/Model/TQWorkspace.h"
#include "core/Shared/SettingsKeys.h"

#include "CliRunner.h"
#include "ConversionFixtures.h"
#include "Fixtures.h"
#include "RecordingView.h"

#include <QJsonObject>
#include <QStandardPaths>
#include <QtTest>

#include <utime.h>

using Fixtures::readAll;

namespace
{

/// Records, at each entry's end, whether its source was still in place.
class TrashView : public RecordingView
{
public:
    // One value per finished entry, in the order they end, so index i belongs to
    // finishedEntries.at(i).
    QList<bool> sourcePresent;
    void conversionEntryDidFinish(const TQMusicInfoPtr &entry, const QString &output) override
    {
        // Looked up during the callback: once the run is over, the disk no longer tells whether
        // the source went before or after this entry was reported.
        sourcePresent << QFileInfo::exists(entry->strFilePath);
        RecordingView::conversionEntryDidFinish(entry, output);
    }
};

QString realFfmpeg()
{
    // Searches PATH. The wrapper is handed over by its full path and is not on PATH, so this does
    // not find it. The result is empty when ffmpeg is not installed.
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

void setEnv(const char *name, const QString &value)
{
    // An empty value removes the variable, so a test can write a condition as "value or QString()"
    // and leave the wrapper's switch off.
    if (value.isEmpty())
        qunsetenv(name);
    else
        qputenv(name, QFile::encodeName(value));
}

/// Garbles 300 bytes in the middle of a file: the decoder reports it, and a frame or two are lost.
void damageMiddle(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // ReadWrite does not truncate, and 300 bytes from the middle stay inside the file, so its size
    // and its header are unchanged; only the audio data suffers.
    QVERIFY(file.seek(file.size() / 2));
    QByteArray noise(300, '\0');
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    QCOMPARE(file.write(noise), noise.size());
}

// Matches the start of the reason and requires two decimals, as in "1.20 s"; what follows the
// colon is left open.
const QRegularExpression kShorter(QStringLiteral("^The output is \\d+\\.\\d\\d s shorter than the source: "));

/// The trash entries' Path= values, decoded.
QStringList trashedPaths(const QString &trash)
{
    QStringList paths;
    // If the trash has no info folder yet, the listing is empty and so is the result.
    const QDir info(trash + QStringLiteral("/info"));
    for (const QString &name : info.entryList(QDir::Files)) {
        for (const QByteArray &line : readAll(info.filePath(name)).split('\n')) {
            // The five characters of "Path=" are cut off before decoding: "Path=/a%20b" becomes
            // "/a b". The results come in the order of the info file names, so callers sort them
            // or ask whether a path is contained.
            if (line.startsWith("Path="))
                paths << QUrl::fromPercentEncoding(line.mid(5));
        }
    }
    return paths;
}

void makeOlder(const QString &path, int seconds)
{
    // Sets access and modification time alike, the given number of seconds back. The skip rule
    // compares the ages of source and output, and files made moments apart would not differ
    // clearly.
    const utimbuf times{time(nullptr) - seconds, time(nullptr) - seconds};
    QCOMPARE(utime(QFile::encodeName(path).constData(), &times), 0);
}

} // namespace

// Each case makes its sources in a folder of its own, sets the wrapper's switches through the
// environment, then runs the scheduler in this process or the CLI as a child. Entry states, the
// view's record and the trash folder on disk are compared afterwards. The in-process cases share
// one trash, so they look for their own names or full paths in it and not for an exact content.
class TestLibraryRun : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString wrapper;
    // Numbers the cases. fresh() raises it, so names built from it must be put together after that
    // call; manySourcesRunAfterRun raises it itself because it does not use fresh().
    int serial = 0;

    QString fresh(const QString &name, double seconds = 1.0)
    {
        // A new folder for each call lets data rows reuse a name such as k.wav although they all
        // share one temporary directory.
        const QString folder = dir.filePath(QStringLiteral("case%1").arg(++serial));
        QDir().mkpath(folder);
        return Fixtures::makeAudio(folder + QLatin1Char('/') + name, seconds);
    }

    void load(TQWorkspace &workspace, const QString &format, const QStringList &paths)
    {
        QVERIFY(ConversionFixtures::loadInto(workspace, format, paths));
    }

    // Starts a run and blocks until it ends. A width of 0 takes the number of jobs from the
    // settings; the cases that rely on two jobs at once pass 2.
    void run(TQConversionScheduler &scheduler, const QString &out, const TQRunOptions &options, int width = 0,
             bool cancelSoon = false)
    {
        // Connected before the run starts, so that the end of the run cannot be missed.
        QSignalSpy finished(&scheduler, &TQConversionScheduler::runFinished);
        scheduler.doRealConverterTask(
            {out, false, false, width > 0 ? width : TQConversionScheduler::jobsFromSettings(), options});
        // The timer fires inside the event loop that wait() spins below, half a second into the
        // run. With the scheduler as its context it is dropped if the scheduler is destroyed
        // first.
        if (cancelSoon)
            QTimer::singleShot(500, &scheduler, [&scheduler] { scheduler.clickCancelAll(); });
        // wait() counts signals that arrive while it is waiting, so the run has to end from the
        // event loop and not inside doRealConverterTask. The limit is two minutes.
        QVERIFY(finished.wait(120000));
    }

    // The home trash lies in Trash under XDG_DATA_HOME, which initTestCase points at the data
    // folder.
    QString trashFolder() const { return dir.filePath(QStringLiteral("data/Trash")); }

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        FFMpegInit();
        QDir().mkpath(dir.filePath(QStringLiteral("data")));
        // Must be set before the first run that trashes a source, or the files would go to the
        // real trash of the user running the tests. Child processes inherit it unless they are
        // given a value of their own.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
        // The wrapper reads the real program's path from here; cleanup() leaves this variable
        // alone because every row needs it.
        qputenv("TQ_REAL", QFile::encodeName(realFfmpeg()));
        // The empty loop leaves the last argument, the output path, in "last". The switches act in
        // this order: log the start, sleep, sleep for a matching output name, fail, fail for a
        // matching name, run ffmpeg, log the end, cut. So an output can be both slow and failing,
        // and a failing call logs a start without an end. TQ_CUT keeps two fifths of the bytes,
        // 400 of 1000, and still returns ffmpeg's own status, so the exit code does not give the
        // cut away.
        wrapper = ConversionFixtures::writeScript(
            dir.filePath(QStringLiteral("ffmpeg")),
            QByteArray("for last; do :; done\n"
                       "[ -n \"$TQ_LOG\" ] && echo start >> \"$TQ_LOG\"\n"
                       "[ -n \"$TQ_SLEEP\" ] && sleep \"$TQ_SLEEP\"\n"
                       "case \"$last\" in *\"${TQ_SLOW:-none}\") sleep 1;; esac\n"
                       "[ -n \"$TQ_FAIL\" ] && exit 1\n"
                       "case \"$last\" in *\"${TQ_FAILON:-none}\") exit 1;; esac\n"
                       // Only the first TQ_FIRST seconds: -t before the output, the last argument.
                       "if [ -n \"$TQ_FIRST\" ]; then n=0; for arg; do shift; n=$((n + 1)); "
                       "[ $n -eq $# ] && set -- \"$@\" -t \"$TQ_FIRST\"; set -- \"$@\" \"$arg\"; done; fi\n"
                       "\"$TQ_REAL\" \"$@\"; status=$?\n"
                       "[ -n \"$TQ_LOG\" ] && echo end >> \"$TQ_LOG\"\n"
                       "if [ -n \"$TQ_CUT\" ]; then size=$(stat -c %s \"$last\"); "
                       "truncate -s $((size * 2 / 5)) \"$last\"; fi\n"
                       "exit $status\n"));
        // Set once for all cases. With no switch set, the wrapper just passes its arguments on to
        // ffmpeg.
        TQTranscoderCommand::setTranscoderPath(wrapper);
    }

    void cleanup()
    {
        // Runs after every row, also after a failed one. The variables belong to the whole process
        // and each transcoder inherits them, so a switch left on would slow or break the next row.
        for (const char *name : {"TQ_LOG", "TQ_SLEEP", "TQ_SLOW", "TQ_FAIL", "TQ_CUT", "TQ_FIRST", "TQ_FAILON"})
            qunsetenv(name);
        // The invalid QVariant stands for "no value", the same state the first row of
        // defaultRunUsesEveryCore asks for.
        Fixtures::storeSetting(SettingsKeys::MaxTask, QVariant());
    }

    void defaultRunUsesEveryCore_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("no value") << QVariant();
        // A stored 0 must mean the same as no stored value: one job for each core.
        QTest::newRow("stored 0") << QVariant(0);
    }
    void defaultRunUsesEveryCore()
    {
        QFETCH(QVariant, stored);
        Fixtures::storeSetting(SettingsKeys::MaxTask, stored);
        const int cores = QThread::idealThreadCount();
        QCOMPARE(TQConversionScheduler::jobsFromSettings(), cores);
        // Named after the row, because the wrapper appends to the log and a shared one would add
        // up the starts of both rows.
        const QString log =
            dir.filePath(QStringLiteral("jobs-%1.log").arg(QLatin1String(QTest::currentDataTag())));
        setEnv("TQ_LOG", log);
        // Keeps each call alive long enough for the others to start beside it; a 0.3 s source
        // alone might be converted before they overlap.
        setEnv("TQ_SLEEP", QStringLiteral("0.5"));
        const QString source = fresh(QStringLiteral("j.wav"), 0.3);
        TQWorkspace workspace;
        workspace.addFormatContainer(QStringLiteral("MP3"));
        // One entry more than there are cores, all from the same source. On 8 cores that makes 9
        // starts with a peak of 8: the full width is reached, and the ninth has to wait.
        load(workspace, QStringLiteral("MP3"), QStringList(cores + 1, source));
        TQConversionScheduler scheduler(workspace, nullptr);
        // No width is given, so the run uses the stored setting under test.
        run(scheduler, dir.filePath(QStringLiteral("out-jobs-%1").arg(serial)), TQRunOptions{});
        const auto [starts, peak] = ConversionFixtures::overlapIn(readAll(log));
        QCOMPARE(starts, cores + 1);
        QCOMPARE(peak, cores);
    }

    /// Every catalogue format's output decodes to its length; cut to 40 % it does not.
    void verifierReadsEveryOutputFormat_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QStringList>("codec");
        // The row name also goes into the file name, which keeps AAC and ALAC apart although both
        // are written as m4a.
        auto row = [](const char *name, const char *ext, QStringList codec) {
            QTest::newRow(name) << QString::fromLatin1(ext) << codec;
        };
        row("MP3", "mp3", {QStringLiteral("libmp3lame")});
        row("AAC", "m4a", {QStringLiteral("aac")});
        row("FLAC", "flac", {QStringLiteral("flac")});
        row("WAV", "wav", {QStringLiteral("pcm_s16le")});
        row("AIFF", "aiff", {QStringLiteral("pcm_s16be")});
        row("ALAC", "m4a", {QStringLiteral("alac")});
        row("OGG", "ogg", {QStringLiteral("libvorbis")});
        row("Opus", "opus", {QStringLiteral("libopus")});
        row("WMA", "wma", {QStringLiteral("wmav2")});
        row("AC3", "ac3", {QStringLiteral("ac3")});
        row("MP2", "mp2", {QStringLiteral("mp2")});
    }
    void verifierReadsEveryOutputFormat()
    {
        QFETCH(QString, ext);
        QFETCH(QStringList, codec);
        const QString path =
            dir.filePath(QStringLiteral("fmt-%1.%2").arg(QLatin1String(QTest::currentDataTag()), ext));
        // The codec is added last, after two channels have been forced, which is the channel count
        // the allowance below is computed for.
        QVERIFY(!Fixtures::makeAudio(
                     path, 3.0,
                     QStringList{QStringLiteral("-ac"), QStringLiteral("2"), QStringLiteral("-c:a")} + codec)
                     .isEmpty());
        double seconds = 0;
        // The allowance depends on the codec, so the check can be tight for one format and looser
        // for another.
        const double allowance = TQLengthRule::encoderSlack(codec.first(), 44100, 2);
        QVERIFY(TQOutputVerifier::verify(path, 3.0, allowance, &seconds));
        // verify() also hands back the length it decoded. It is checked separately and more
        // tightly here, to a tenth of a second.
        QVERIFY2(std::abs(seconds - 3.0) < 0.1, qPrintable(QString::number(seconds)));
        QFile file(path);
        // The same two fifths that TQ_CUT leaves. For the WAV row that is about 1.2 s of the 3 s,
        // far below what the allowance can excuse.
        QVERIFY(file.resize(file.size() * 2 / 5));
        QVERIFY(!TQOutputVerifier::verify(path, 3.0, allowance, &seconds));
    }

    void verificationCatchesCutOutput_data()
    {
        // At most one kind of shortening is on in a row, and "replacing" only goes together with
        // "cut".
        QTest::addColumn<bool>("cut");
        QTest::addColumn<bool>("replacing");
        QTest::addColumn<bool>("firstSeconds");
        QTest::newRow("whole output") << false << false << false;
        QTest::newRow("cut short") << true << false << false;
        QTest::newRow("cut short, replacing an older output") << true << true << false;
        // Whole as a file, and what the transcoder reports writing: only the source's length tells.
        QTest::newRow("the first 5 s of 20 s") << false << false << true;
    }
    void verificationCatchesCutOutput()
    {
        QFETCH(bool, cut);
        QFETCH(bool, replacing);
        QFETCH(bool, firstSeconds);
        // 20 s for the last row, so that stopping after 5 s leaves a large gap.
        const QString source = fresh(QStringLiteral("v.flac"), firstSeconds ? 20.0 : 2.0);
        const QString out = dir.filePath(QStringLiteral("out-verify-%1").arg(serial));
        const QString output = out + QStringLiteral("/v.mp3");
        QByteArray oldOutput;
        if (replacing) {
            QDir().mkpath(out);
            // Uses ffmpeg directly and before the switches are set, so the older output is a
            // complete file.
            QVERIFY(Fixtures::run(realFfmpeg(), {QStringLiteral("-v"), QStringLiteral("error"),
                                                 QStringLiteral("-i"), source, output}));
            // An hour older than the source, so skipExisting sees it as outdated and the entry is
            // converted again instead of being skipped.
            makeOlder(output, 3600);
            // Taken now to show later that the failed run left the file's bytes alone.
            oldOutput = ConversionFixtures::sha1(output);
        }
        setEnv("TQ_CUT", cut ? QStringLiteral("1") : QString());
        setEnv("TQ_FIRST", firstSeconds ? QStringLiteral("5") : QString());
        TQWorkspace workspace;
        workspace.addFormatContainer(QStringLiteral("MP3"));
        load(workspace, QStringLiteral("MP3"), {source});
        TQConversionScheduler scheduler(workspace, nullptr);
        TQRunOptions options;
        options.verify = true;
        options.skipExisting = replacing;
        // Width 2, but the workspace holds a single entry, so just one job runs.
        run(scheduler, out, options, 2);
        const TQMusicInfoPtr entry = workspace.getDataForFormat(QStringLiteral("MP3"))->first();
        if (!cut && !firstSeconds) {
            QCOMPARE(entry->mediaInfo->eumCvtState(), TQConvertState::Converted);
            QVERIFY(entry->strKeptReason.isEmpty());
            QVERIFY(KSMediaInfo::holdsAudioPacket(output));
            return;
        }
        // Failed although the transcoder itself returned success; the verdict comes from the
        // length check.
        QCOMPARE(entry->mediaInfo->eumCvtState(), TQConvertState::Failed);
        if (firstSeconds) {
            const QString reason = entry->mediaInfo->strFailReason();
            // 20 s less 5 s leaves about 15 s missing. Encoder padding can move that slightly to
            // either side, so 14.xx and 15.xx are both accepted.
            QVERIFY2(QRegularExpression(QStringLiteral("^The output is 1[45]\\.\\d\\d s shorter than the source: "))
                             .match(reason)
                             .hasMatch() &&
                         reason.endsWith(output),
                     qPrintable(reason));
            // The rejected output is removed, and no part file stays behind either.
            QCOMPARE(ConversionFixtures::folderEntries(out), QStringList{});
            return;
        }
        // A cut file still decodes to its end: its length says what is missing.
        QVERIFY2(kShorter.match(entry->mediaInfo->strFailReason()).hasMatch(),
                 qPrintable(entry->mediaInfo->strFailReason()));
        // Nothing of the cut output is left; an older output it was to replace stays as it was.
        QCOMPARE(ConversionFixtures::folderEntries(out),
                 replacing ? QStringList{QStringLiteral("v.mp3")} : QStringList{});
        // The name alone would not show a replaced file; the equal digest does.
        if (replacing)
            QCOMPARE(ConversionFixtures::sha1(output), oldOutput);
    }

    void convertedSourceGoesToTheTrash()
    {
        const QString source = fresh(QStringLiteral("t.flac"));
        TQWorkspace workspace;
        workspace.addFormatContainer(QStringLiteral("MP3"));
        load(workspace, QStringLiteral("MP3"), {source});
        TrashView view;
        TQConversionScheduler scheduler(workspace, &view);
        TQRunOptions options;
        // Asks for the trash alone; verify is left at its default.
        options.trashSources = true;
        const QString out = dir.filePath(QStringLiteral("out-trash"));
        run(scheduler, out, options, 2);
        const TQMusicInfoPtr entry = workspace.getDataForFormat(QStringLiteral("MP3"))->first();
        QCOMPARE(entry->mediaInfo->eumCvtState(), TQConvertState::Converted);
        QVERIFY(entry->bSourceTrashed);
        // The source must be gone from its place and present in the trash under its own name, so
        // it was moved, neither copied nor deleted.
        QVERIFY(!QFileInfo::exists(source));
        QVERIFY(QFileInfo::exists(out + QStringLiteral("/t.mp3")));
        QVERIFY(QFileInfo::exists(trashFolder() + QStringLiteral("/files/t.flac")));
        const QByteArray info = readAll(trashFolder() + QStringLiteral("/info/t.flac.trashinfo"));
        QVERIFY2(info.startsWith("[Trash Info]\n"), info.constData());
        // The path is percent-encoded with its slashes kept, as the trash format requires. The
        // newline in front makes sure the match starts a line.
        QVERIFY2(info.contains(QByteArray("\nPath=" + QUrl::toPercentEncoding(source, "/") + '\n')),
                 info.constData());
        // Date and time to the second, without a time zone, on a line of its own.
        QVERIFY(
            QRegularExpression(QStringLiteral("\nDeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n"))
                .match(QString::fromUtf8(info))
                .hasMatch());
        // The sentence is added at the end of the usual summary, whose numbers are not checked
        // here.
        QVERIFY2(view.summary.endsWith(QStringLiteral(" 1 sources moved to the trash.")),
                 qPrintable(view.summary));
    }

    void sourceStays_data()
    {
        // "kind" selects what is broken before the run, "state" is how the entry must end and
        // "note" is how the explanation must begin. Rows with QString() as note leave the
        // explanation unchecked.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<TQConvertState>("state");
        QTest::addColumn<QString>("note");
        QTest::newRow("failed") << "failed" << TQConvertState::Failed << QString();
        QTest::newRow("cancelled") << "cancelled" << TQConvertState::Canceled << QString();
        QTest::newRow("skipped") << "skipped" << TQConvertState::Skipped << QString();
        QTest::newRow("output cut short") << "cut" << TQConvertState::Failed << QStringLiteral("The output is ");
        // The output holds what the source holds, which is less than the source states.
        QTest::newRow("source cut short") << "truncated" << TQConvertState::Failed << QStringLiteral("The output is ");
        QTest::newRow("damaged middle")
            << "damaged" << TQConvertState::Converted
            << QStringLiteral("kept: the transcoder reported an error reading it: ");
        QTest::newRow("trash refuses")
            << "refused" << TQConvertState::Converted << QStringLiteral("kept: Unable to create trash directory ");
    }
    void sourceStays()
    {
        QFETCH(QString, kind);
        QFETCH(TQConvertState, state);
        QFETCH(QString, note);
        // An MP3 cut in half still says 4 s in its Xing header.
        const bool truncated = kind == QLatin1String("truncated") || kind == QLatin1String("damaged");
        // The two rows that harm the source need an MP3 long enough to lose part of its audio; the
        // others get by with a one-second WAV.
        const QString source =
            fresh(truncated ? QStringLiteral("k.mp3") : QStringLiteral("k.wav"), truncated ? 4.0 : 1.0);
        const QString out = dir.filePath(QStringLiteral("out-keep-%1").arg(serial));
        TQRunOptions options;
        // verify is not set, yet the cut rows expect a failure with the length message: asking for
        // the trash must be enough to have the output's length checked.
        options.trashSources = true;
        if (kind == QLatin1String("failed"))
            setEnv("TQ_FAIL", QStringLiteral("1"));
        // The wrapper sleeps 5 s and the cancel comes after 0.5 s, so it reaches a transcoder that
        // has not begun to write.
        if (kind == QLatin1String("cancelled"))
            setEnv("TQ_SLEEP", QStringLiteral("5"));
        if (kind == QLatin1String("cut"))
            setEnv("TQ_CUT", QStringLiteral("1"));
        // About 2 s of audio remain under a header that says 4 s. The output matches what could be
        // read, so it is the stated length that reveals the loss.
        if (kind == QLatin1String("truncated")) {
            QFile file(source);
            QVERIFY(file.resize(file.size() / 2));
        }
        if (kind == QLatin1String("damaged"))
            damageMiddle(source);
        // The output has to exist before the run and be newer than the source. It is made with the
        // real ffmpeg, then the source is set back an hour: the reverse of the ageing in
        // verificationCatchesCutOutput, where the entry must be converted again.
        if (kind == QLatin1String("skipped")) {
            options.skipExisting = true;
            QDir().mkpath(out);
            QVERIFY(Fixtures::run(realFfmpeg(),
                                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                                   QStringLiteral("-i"), source, out + QStringLiteral("/k.mp3")}));
            makeOlder(source, 3600);
        }
        const QString trash = trashFolder();
        // A plain file takes the place of the trash folder, so the folder cannot be created. What
        // earlier cases put there has to go first, because the file needs that very name.
        if (kind == QLatin1String("refused")) {
            QDir(trash).removeRecursively();
            QFile blocker(trash);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        // Guards against a trash path that loses its base and ends up as "files" in the working
        // directory.
        const QString cwdFiles = QDir::current().filePath(QStringLiteral("files"));
        TQWorkspace workspace;
        workspace.addFormatContainer(QStringLiteral("MP3"));
        load(workspace, QStringLiteral("MP3"), {source});
        RecordingView view;
        TQConversionScheduler scheduler(workspace, &view);
        // Just the cancelled row has the run stopped halfway.
        run(scheduler, out, options, 2, kind == QLatin1String("cancelled"));
        // Taken away before the checks on the entry, since a failing check returns at once and
        // would leave the file blocking the trash for later cases.
        if (kind == QLatin1String("refused"))
            QVERIFY(QFile::remove(trash));
        const TQMusicInfoPtr entry = workspace.getDataForFormat(QStringLiteral("MP3"))->first();
        // The rows for the damaged middle and the refused trash end as Converted: their outputs
        // are good, and only the source is held back.
        QCOMPARE(entry->mediaInfo->eumCvtState(), state);
        // A failed output says why; a source kept after a good output says why it stayed.
        const QString said = entry->strKeptReason.isEmpty() ? entry->mediaInfo->strFailReason()
                                                            : QStringLiteral("kept: ") + entry->strKeptReason;
        QVERIFY2(said.startsWith(note),
                 qPrintable(said + QStringLiteral(" / source %1 s").arg(entry->mediaInfo->duration())));
        QVERIFY(QFileInfo::exists(source));
        QVERIFY(!entry->bSourceTrashed);
        // Checked by name because the trash is shared; no other case here trashes a k.wav or
        // k.mp3.
        QVERIFY(!QFileInfo::exists(trash + QStringLiteral("/files/") + QFileInfo(source).fileName()));
        QVERIFY(!QFileInfo::exists(cwdFiles));
        // With nothing moved, the summary leaves the trash sentence out and does not report zero.
        QVERIFY(!view.summary.contains(QStringLiteral("trash")));
    }

    /// The CLI's entry lines say which source went and why another stayed.
    void cliLinesSayTrashedAndKept()
    {
        const QString good = fresh(QStringLiteral("good.flac"));
        const QString cut = fresh(QStringLiteral("damaged.mp3"), 4.0);
        // The length hardly changes, so the output passes, but the decoder's error is enough to
        // keep the source.
        damageMiddle(cut);
        const QString out = dir.filePath(QStringLiteral("out-cli"));
        // The child gets a data home of its own, which keeps its trash apart from the one the
        // in-process cases fill.
        const CliRun run =
            runCli({QStringLiteral("convert"), QStringLiteral("--format"), QStringLiteral("MP3"),
                    QStringLiteral("--json"), QStringLiteral("--trash-sources"), QStringLiteral("--output"),
                    out, good, cut},
                   {.env = {{QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("cli-data"))}},
                    .timeoutMs = 60000});
        // A source that was kept does not make the run fail: both outputs are good.
        QCOMPARE(run.exitCode, 0);
        // Two entry lines and the summary as the last one.
        QCOMPARE(run.lines.size(), 3);
        // Keyed by source, so the checks do not depend on which of the two jobs ends first.
        QHash<QString, QJsonObject> bySource;
        for (int i = 0; i < 2; ++i)
            bySource.insert(run.lines.at(i).value(QLatin1String("source")).toString(), run.lines.at(i));
        QCOMPARE(bySource.value(good).value(QLatin1String("trashed")), QJsonValue(true));
        // Each line has either "trashed" or "kept"; the key that does not apply is absent, not
        // false.
        QVERIFY(!bySource.value(good).contains(QLatin1String("kept")));
        QVERIFY(!bySource.value(cut).contains(QLatin1String("trashed")));
        QVERIFY(bySource.value(cut)
                    .value(QLatin1String("kept"))
                    .toString()
                    .startsWith(QStringLiteral("the transcoder reported an error reading it: ")));
        QVERIFY(!QFileInfo::exists(good));
        QVERIFY(QFileInfo::exists(cut));
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("cli-data/Trash/files/good.flac"))));
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("cli-data/Trash/info/good.flac.trashinfo"))));
        QVERIFY(run.lines.at(2)
                    .value(QLatin1String("summary"))
                    .toString()
                    .endsWith(QStringLiteral(" 1 sources moved to the trash.")));
    }

    /// Many sources in one run, run after run, into a fresh trash each time or into one trash.
    void manySourcesRunAfterRun_data()
    {
        QTest::addColumn<bool>("oneTrash");
        QTest::newRow("a fresh trash each run") << false;
        QTest::newRow("one trash for every run") << true;
    }
    void manySourcesRunAfterRun()
    {
        QFETCH(bool, oneTrash);
        // Raised here because fresh() is not called, so the two rows do not share their folders.
        const QString data = dir.filePath(QStringLiteral("many-data-%1").arg(++serial));
        QStringList trashedSoFar;
        for (int round = 1; round <= 3; ++round) {
            const QString folder = dir.filePath(QStringLiteral("many-%1-%2").arg(serial).arg(round));
            QVERIFY(QDir().mkpath(folder));
            QStringList sources;
            // Listed in alphabetical order, so that "sources" can be compared with the sorted list
            // of trashed paths as it stands.
            for (const char *name : {"a.wav", "b.ogg", "c.mp3"})
                sources << Fixtures::makeAudio(folder + QLatin1Char('/') + QLatin1String(name), 1.0);
            const QString cut = Fixtures::makeAudio(folder + QStringLiteral("/d.flac"), 3.0);
            QFile file(cut);
            // A third of the bytes is left while the FLAC header still states 3 s, so this entry
            // fails and its source must stay.
            QVERIFY(file.resize(file.size() / 3));
            // With one trash, all three rounds use "data"; otherwise each round gets its own, with
            // the round number added to the name.
            const QString home = oneTrash ? data : data + QString::number(round);
            const CliRun run = runCli({QStringLiteral("convert"), QStringLiteral("--format"), QStringLiteral("MP3"),
                                       QStringLiteral("--trash-sources"), QStringLiteral("--json"),
                                       QStringLiteral("--output"), folder + QStringLiteral("-out"), folder},
                                      {.env = {{QStringLiteral("XDG_DATA_HOME"), home}}, .timeoutMs = 60000});
            QVERIFY2(run.finished, run.err.constData());
            QCOMPARE(run.exitCode, 1); // the cut FLAC fails its verification
            QVERIFY(run.allJson);
            // Four entries, the cut one included, and the summary.
            QCOMPARE(run.lines.size(), 5);
            QStringList trashed;
            for (const QJsonObject &line : run.lines) {
                // A missing key reads as false, so the summary and the cut source's line are
                // passed over.
                if (line.value(QLatin1String("trashed")).toBool())
                    trashed << line.value(QLatin1String("source")).toString();
            }
            trashed.sort();
            QCOMPARE(trashed, sources);
            QVERIFY(QFileInfo::exists(cut));
            // Nothing in the trash but its two folders, and an entry for each source moved.
            const QString trash = home + QStringLiteral("/Trash");
            QCOMPARE(ConversionFixtures::folderEntries(trash), (QStringList{QStringLiteral("files"), QStringLiteral("info")}));
            // Builds up across rounds for a shared trash, 3, 6, then 9 paths, and starts again
            // from 3 for a fresh one.
            trashedSoFar = (oneTrash ? trashedSoFar : QStringList{}) + sources;
            trashedSoFar.sort();
            QStringList paths = trashedPaths(trash);
            paths.sort();
            QCOMPARE(paths, trashedSoFar);
            // In a shared trash every round brings another a.wav, b.ogg and c.mp3. The count shows
            // that they were stored side by side and none replaced an earlier one.
            QCOMPARE(ConversionFixtures::folderEntries(trash + QStringLiteral("/files")).size(), trashedSoFar.size());
        }
    }

    /// A source the trash refuses stays, with the trash's reason, and the run ends.
    void refusedSourceIsKept_data()
    {
        // Each row gives the arguments for unshare, the shell commands that make the folder
        // read-only and the start of the expected reason. In the commands, $1 is the mount point
        // and $2 the folder holding ro.wav; both rows make the file appear directly under $1.
        QTest::addColumn<QStringList>("namespaceArgs");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("reason");
        // A file system of its own, mounted read-only: the trash cannot make its .Trash-0
        // there, not even for root. Needs root for the loop device.
        QTest::newRow("read-only file system")
            << QStringList{QStringLiteral("--mount")}
            << QStringLiteral("mke2fs -q -t ext2 -d \"$2\" \"$1.img\" 4M >&2 && mount -o loop,ro \"$1.img\" \"$1\"")
            << QStringLiteral("Unable to find or create trash directory ");
        // The folder bound onto itself read-only, in a user namespace: no rename leaves it.
        QTest::newRow("read-only bind mount")
            << QStringList{QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--mount")}
            << QStringLiteral("cp \"$2\"/ro.wav \"$1\"/ && mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\"")
            << QStringLiteral("Unable to trash file ");
    }
    void refusedSourceIsKept()
    {
        QFETCH(QStringList, namespaceArgs);
        QFETCH(QString, setup);
        QFETCH(QString, reason);
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        // The mounts need namespaces of their own, so they vanish with the child and leave the
        // system's mounts as they were.
        if (unshare.isEmpty())
            QSKIP("no unshare");
        const QString source = fresh(QStringLiteral("ro.wav"));
        const QString mountPoint = dir.filePath(QStringLiteral("ro-mount-%1").arg(serial));
        QVERIFY(QDir().mkpath(mountPoint));
        // The setup steps are joined by &&, so the first one to fail leads to exit 99 and the CLI
        // does not start. After exec the exit code and output are the CLI's own.
        const QString script = setup + QStringLiteral(" || exit 99; exec \"$3\" convert --format MP3 --trash-sources "
                                                      "--json --output \"$4\" \"$1\"/ro.wav");
        const QString out = dir.filePath(QStringLiteral("out-ro-%1").arg(serial));
        // The "sh" after the script fills $0, so the mount point becomes $1, the source's folder
        // $2, the CLI $3 and the output folder $4.
        const CliRun run = runCli(namespaceArgs + QStringList{QStringLiteral("sh"), QStringLiteral("-c"), script,
                                                              QStringLiteral("sh"), mountPoint, QFileInfo(source).path(),
                                                              qEnvironmentVariable("TONQUIL_CLI"), out},
                                  {.env = {{QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("ro-data"))}},
                                   .program = unshare,
                                   .timeoutMs = 30000});
        // Without a single output line the system is taken not to allow these mounts, and the row
        // is skipped. A child that timed out is not skipped but fails at the next check.
        if (run.finished && run.lines.isEmpty())
            QSKIP(qPrintable(QStringLiteral("cannot mount here: ") + QString::fromUtf8(run.err)));
        QVERIFY2(run.finished, run.err.constData());
        // As with the damaged source, keeping a source leaves the exit code at 0.
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.lines.size() == 2, run.out.constData());
        const QJsonObject line = run.lines.first();
        QCOMPARE(line.value(QLatin1String("state")).toString(), QStringLiteral("converted"));
        QVERIFY(!line.contains(QLatin1String("trashed")));
        QVERIFY2(line.value(QLatin1String("kept")).toString().startsWith(reason), run.rawLines.first().constData());
        // The output folder lies outside the read-only mount, so the conversion itself is not
        // hindered.
        QVERIFY(QFileInfo::exists(out + QStringLiteral("/ro.mp3")));
        // A refused source must not turn up in the home trash as a copy either.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("ro-data/Trash/files/ro.wav"))));
    }

    /// The trash entry names the source so that a file manager (here gio) puts it back as it was.
    void restoredUnderItsOwnName()
    {
        const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
        const QString session = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
        if (gio.isEmpty() || session.isEmpty())
            QSKIP("no gio or dbus-run-session");
        // The name holds a literal "%20" and two spaces in a row. The percent sign itself has to
        // be encoded, "%20" as "%2520"; otherwise it would be restored as a space and the name
        // would be wrong.
        const QString source = fresh(QStringLiteral("Track%2001 of  10.flac"));
        const QByteArray before = ConversionFixtures::sha1(source);
        TQWorkspace workspace;
        workspace.addFormatContainer(QStringLiteral("MP3"));
        load(workspace, QStringLiteral("MP3"), {source});
        TQConversionScheduler scheduler(workspace, nullptr);
        TQRunOptions options;
        options.trashSources = true;
        run(scheduler, dir.filePath(QStringLiteral("out-restore")), options, 2);
        QVERIFY(workspace.getDataForFormat(QStringLiteral("MP3"))->first()->bSourceTrashed);
        QVERIFY(!QFileInfo::exists(source));
        QProcess restore;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        restore.setProcessEnvironment(env);
        // dbus-run-session gives gio a session bus of its own. The script looks for the line whose
        // second, tab-separated field equals the source path exactly and restores the URI in the
        // first. If none matches, the test for an empty uri makes the script fail instead of
        // restoring nothing unnoticed.
        restore.start(session, {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                                QStringLiteral("uri=$(gio trash --list | awk -F '\t' -v p=\"$1\" '$2 == p { print $1 }') && "
                                               "[ -n \"$uri\" ] && gio trash --restore \"$uri\""),
                                QStringLiteral("sh"), source});
        QVERIFY(restore.waitForFinished(30000));
        QVERIFY2(restore.exitCode() == 0, restore.readAllStandardError().constData());
        // Read from the original path, so the name and the content are checked together.
        QCOMPARE(ConversionFixtures::sha1(source), before);
    }

    /// An image and its sheet go together after the image's last track, and only when every track succeeded.
    void imageGoesWithItsSheet_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::newRow("every track converted") << QString();
        // The wrapper sees the output under its part name, so the pattern must end with that and
        // not with "Two.mp3".
        QTest::newRow("track 2 fails") << QStringLiteral("Two.tonquil-part.mp3");
    }
    void imageGoesWithItsSheet()
    {
        QFETCH(QString, failing);
        const QString image = fresh(QStringLiteral("disc.wav"), 3.0);
        const QString sheet = QFileInfo(image).path() + QStringLiteral("/disc.cue");
        {
            QFile file(sheet);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Sheet times are minutes, seconds and frames, 75 frames to the second. 00:01:50 is
            // therefore 1 + 50/75 = 1.67 s, which leaves about 1.33 s of the 3 s image for track
            // 2.
            file.write("FILE \"disc.wav\" WAVE\n"
                       "  TRACK 01 AUDIO\n    TITLE \"One\"\n    INDEX 01 00:00:00\n"
                       "  TRACK 02 AUDIO\n    TITLE \"Two\"\n    INDEX 01 00:01:50\n");
        }
        // For the first row this removes the variable, and no output is made to fail.
        setEnv("TQ_FAILON", failing);
        setEnv("TQ_SLOW", QStringLiteral("Two.tonquil-part.mp3")); // track 2 ends last (it is written under its part name)
        TQWorkspace workspace;
        workspace.addFormatContainer(QStringLiteral("MP3"));
        load(workspace, QStringLiteral("MP3"), {sheet});
        // One sheet gives two entries that share a single image file.
        QCOMPARE(workspace.getDataForFormat(QStringLiteral("MP3"))->size(), 2);
        TrashView view;
        TQConversionScheduler scheduler(workspace, &view);
        TQRunOptions options;
        options.trashSources = true;
        run(scheduler, dir.filePath(QStringLiteral("out-sheet-%1").arg(serial)), options, 2);
        QCOMPARE(view.finishedEntries.size(), 2);
        // The image is still there when track 1 ends. When track 2 ends it is gone if both
        // succeeded, and it remains if track 2 failed, although track 1 was converted.
        QCOMPARE(view.sourcePresent, (QList<bool>{true, !failing.isEmpty()}));
        // The trash holds other cases' files too. Full paths are compared, and the numbered case
        // folder makes them unique.
        const QStringList trashed = trashedPaths(trashFolder());
        QCOMPARE(QFileInfo::exists(image), !failing.isEmpty());
        QCOMPARE(QFileInfo::exists(sheet), !failing.isEmpty());
        QCOMPARE(trashed.contains(image), failing.isEmpty());
        QCOMPARE(trashed.contains(sheet), failing.isEmpty());
        // The mark is set on the entry that ended last, the one whose end let the image go.
        QCOMPARE(view.finishedEntries.at(1).first->bSourceTrashed, failing.isEmpty());
    }

    /// The same source in two containers goes only after the last of them has finished.
    void sourceWaitsForItsOtherContainer()
    {
        const QString source = fresh(QStringLiteral("both.wav"));
        // Delays the FLAC output by a second. With two jobs the MP3 entry then ends first, which
        // fixes the order that the checks below rely on.
        setEnv("TQ_SLOW", QStringLiteral(".flac"));
        TQWorkspace workspace;
        workspace.addFormatContainer(QStringLiteral("MP3"));
        workspace.addFormatContainer(QStringLiteral("FLAC"));
        load(workspace, QStringLiteral("MP3"), {source});
        load(workspace, QStringLiteral("FLAC"), {source});
        TrashView view;
        TQConversionScheduler scheduler(workspace, &view);
        TQRunOptions options;
        options.trashSources = true;
        run(scheduler, dir.filePath(QStringLiteral("out-both")), options, 2);
        // Still there when the first container's entry ended; gone before the second one's is reported.
        QCOMPARE(view.sourcePresent, (QList<bool>{true, false}));
        QCOMPARE(view.finishedEntries.size(), 2);
        // The first entry is not marked afterwards, even though its source does go in the end; the
        // second entry carries the mark.
        QVERIFY(!view.finishedEntries.at(0).first->bSourceTrashed);
        QVERIFY(view.finishedEntries.at(1).first->bSourceTrashed);
        QVERIFY(!QFileInfo::exists(source));
        QVERIFY(QFileInfo::exists(trashFolder() + QStringLiteral("/files/both.wav")));
        // Two entries but one file, so it is counted once.
        QVERIFY2(view.summary.endsWith(QStringLiteral(" 1 sources moved to the trash.")),
                 qPrintable(view.summary));
    }
};

// The runs need the event loop of the application object created here, since run() waits for a
// signal.
QTEST_MAIN(TestLibraryRun)
#include "tst_libraryrun.moc"
