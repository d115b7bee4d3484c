/*
 * Runs ConvertOperation through an OperationQueue and checks its state, its delegate calls and
 * what it leaves in the output folder. Some tests use the real transcoder; others point the static
 * transcoder path at a small shell script that records its arguments, stalls, fails or writes
 * nothing. The scripts are written once and leave their records beside themselves, where the tests
 * read them back. Before each test or data row init makes an empty output folder and removes the
 * old pid record, and after it cleanup resets the transcoder path, so one case does not leak into
 * the next.
 */
#include "core/Conversion/ConvertOperation.h"
#include "core/Conversion/OperationQueue.h"
#include "core/Conversion/TQTranscoderCommand.h"
#include "ConversionFixtures.h"
#include "core/Engine/Tags/VLMAudioFile.h"
#include "Fixtures.h"
#include "core/Model/LSMedia.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace ConversionFixtures;

namespace
{

using OperationPtr = std::shared_ptr<ConvertOperation>;

// The output path is a folder when the operation is made; after a successful run the same property
// gives the full path of the finished file. The delegate is handed over as a raw pointer, so the
// caller keeps it alive until the queue has finished.
OperationPtr makeOperation(const TQMusicInfoPtr &entry, const QString &folder, DelegateRecorder *delegate)
{
    auto operation = std::make_shared<ConvertOperation>(entry);
    operation->setStrOutFilePath(folder);
    operation->setDelegate(delegate);
    return operation;
}

// Blocks until the queue is done, so callers can check final states right after it. With width 1
// the operations run one after another; a larger width lets them overlap.
void runAll(const QList<OperationPtr> &operations, int width = 1)
{
    OperationQueue queue;
    queue.setMaxConcurrentOperationCount(width);
    for (const OperationPtr &operation : operations)
        queue.addOperation(operation);
    queue.waitUntilAllOperationsAreFinished();
}

// Gives 0 when the file is missing, still empty or not a number, so callers can poll for a value
// above 0. Trimming removes the newline that echo adds.
qint64 readPid(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().trimmed().toLongLong();
}

// Looks at the first stream only. A file without streams gives an empty string, which fails the
// caller's comparison instead of reading from an empty array.
QString codecOf(const QString &path)
{
    const QJsonArray streams = Fixtures::ffprobe(path).value(QLatin1String("streams")).toArray();
    return streams.isEmpty() ? QString()
                             : streams.first().toObject().value(QLatin1String("codec_name")).toString();
}

/// The last argument is the output; $0's folder receives the records.
const QByteArray kScriptHead = "dir=$(dirname \"$0\")\nfor out; do :; done\n";
/// A successful fake transcoder leaves real audio (the source WAV), which the output check accepts.
const QByteArray kCopyAudio = "cp \"$dir/../sources/song.wav\" \"$out\"";

} // namespace

class TestConvertOperation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mainHandsTheVectorToTheTranscoder();
    void convertsToMp3();
    void ringtoneGetsItsExtension();
    void freeNameSkipsTakenNames();
    void sameBaseNameAtOnceGivesTwoOutputs();
    void progressTextCutThroughTheRunner();
    void unknownDurationEndsAtHundred();
    void failureDeletesPartialOutput_data();
    void failureDeletesPartialOutput();
    void successWithoutOutputIsFailure();
    void missingTranscoderFails();
    void cancelWhileRunning_data();
    void cancelWhileRunning();
    void cancelWhileWaiting();

private:
    QString makeSource(const QString &name, double seconds = 1.0);
    QTemporaryDir work;
    QString scripts;
    QString sourceDir;
    // Set anew by init for each test and data row; the tests compare its whole listing, so nothing
    // else may write there.
    QString outDir;
    // Source shared by nearly all tests and copied by the fake transcoders, so its content must
    // stay as it is; two tests compare its hash before and after a run.
    QString wav;
};

void TestConvertOperation::initTestCase()
{
    Fixtures::isolateSettings();
    QVERIFY(work.isValid());
    scripts = work.filePath(QStringLiteral("scripts"));
    QVERIFY(QDir().mkpath(scripts));
    // Every script is written before any child runs (an open script cannot be run).
    writeScript(scripts + QStringLiteral("/record"),
                kScriptHead + "printf '%s\\n' \"$0\" \"$@\" > \"$dir/args.txt\"\n" + kCopyAudio);
    // Runs for about 30 seconds: 300 steps of 0.1 s, with i / 10 as the seconds shown, so step 57
    // prints 00:00:05.00. The texts end in a carriage return, as ffmpeg's progress does. The pid
    // is written before the partial output, and no real audio ever follows.
    writeScript(scripts + QStringLiteral("/slow"),
                kScriptHead +
                    "echo $$ > \"$dir/pid\"\nprintf partial > \"$out\"\ni=0\n"
                    "while [ $i -lt 300 ]; do printf 'size= 1kB time=00:00:%02d.00 x\\r' $((i / 10));"
                    " sleep 0.1; i=$((i + 1)); done");
    // Ignores SIGTERM and loops without end, so only a signal that cannot be caught, such as
    // SIGKILL, stops it.
    writeScript(scripts + QStringLiteral("/hang"),
                kScriptHead + "echo $$ > \"$dir/pid\"\ntrap '' TERM\nprintf partial > \"$out\"\n"
                              "while :; do sleep 0.1; done");
    // Leaves a partial file and one progress text before exit code 1, so the failure comes after
    // output has begun.
    writeScript(scripts + QStringLiteral("/fail"),
                kScriptHead + "printf partial > \"$out\"\necho 'time=00:00:01.00'\necho 'Error' >&2\nexit 1");
    // Reports success but creates no file.
    writeScript(scripts + QStringLiteral("/nothing"), "exit 0");
    // Splits "time=00:00:05.00" over two writes, with a pause between them so that the reader is
    // likely to receive the halves separately.
    writeScript(scripts + QStringLiteral("/cut"),
                kScriptHead + "printf 'frame=1 time=00:0'\nsleep 0.3\nprintf '0:05.00 bitrate=1\\n'\n" +
                    kCopyAudio);
    sourceDir = work.filePath(QStringLiteral("sources"));
    QVERIFY(QDir().mkpath(sourceDir));
    // The name and folder are fixed by kCopyAudio, which copies ../sources/song.wav as seen from
    // the scripts folder.
    wav = makeSource(QStringLiteral("song.wav"));
    QVERIFY(!wav.isEmpty());
}

void TestConvertOperation::init()
{
    // The data tag is added so that the rows of one test do not share a folder: the third cancel
    // row gets "out-cancelWhileRunning-ignores_terminate". Tests without rows have a null tag and
    // keep the plain name.
    outDir = work.filePath(QStringLiteral("out-%1").arg(QString::fromLatin1(QTest::currentTestFunction())));
    if (QTest::currentDataTag())
        outDir += QLatin1Char('-') +
                  QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    QDir(outDir).removeRecursively();
    QVERIFY(QDir().mkpath(outDir));
    // A pid left by an earlier row would end the wait in cancelWhileRunning too soon and make it
    // watch a process that is already gone.
    QFile::remove(scripts + QStringLiteral("/pid"));
}

void TestConvertOperation::cleanup()
{
    // The path is static and outlives the test that set it. Without this reset, tests that set no
    // path, such as convertsToMp3, would run the previous script. Qt Test calls cleanup after a
    // failed test as well.
    TQTranscoderCommand::setTranscoderPath(QString());
}

QString TestConvertOperation::makeSource(const QString &name, double seconds)
{
    // The title tag gives every source a known value, which ringtoneGetsItsExtension expects to be
    // replaced in the output.
    return Fixtures::makeAudio(sourceDir + QLatin1Char('/') + name, seconds,
                               {QStringLiteral("-metadata"), QStringLiteral("title=Source Title")});
}

void TestConvertOperation::mainHandsTheVectorToTheTranscoder()
{
    TQTranscoderCommand::setTranscoderPath(scripts + QStringLiteral("/record"));
    EntryOptions options;
    // Both options can be traced in the vector below: 192.0 becomes "192.00k" after -b:a, and one
    // channel becomes "-ac 1".
    options.bitrate = 192.0;
    options.channels = 1;
    DelegateRecorder delegate;
    auto operation = makeOperation(makeEntry(wav, options), outDir, &delegate);
    runAll({operation});
    // The record script copies real audio to its last argument, so the operation can succeed
    // although nothing was encoded.
    QCOMPARE(stateOf(operation), TQConvertState::Converted);
    const QString out = outDir + QStringLiteral("/song.mp3");
    QCOMPARE(operation->strOutFilePath(), out);
    QFile record(scripts + QStringLiteral("/args.txt"));
    QVERIFY(record.open(QIODevice::ReadOnly));
    // The script prints its own path and then one argument per line; skipping empty parts removes
    // the piece after the last newline.
    const QStringList args = QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList expected{scripts + QStringLiteral("/record"),
                               QStringLiteral("-i"),
                               wav,
                               QStringLiteral("-vn"),
                               QStringLiteral("-acodec"),
                               QStringLiteral("libmp3lame"),
                               QStringLiteral("-ar"),
                               QStringLiteral("44100.00"),
                               QStringLiteral("-b:a"),
                               QStringLiteral("192.00k"),
                               QStringLiteral("-ac"),
                               QStringLiteral("1"),
                               QStringLiteral("-loglevel"),
                               QStringLiteral("level+info"),
                               QStringLiteral("-f"),
                               QStringLiteral("mp3"),
                               QStringLiteral("-y"),
                               outDir + QStringLiteral("/.song.tonquil-part.mp3")};
    QCOMPARE(args, expected); // written under the part name, moved to its name when complete
}

void TestConvertOperation::convertsToMp3()
{
    // The hash is compared after the run to show that converting leaves the source untouched.
    const QByteArray before = sha1(wav);
    DelegateRecorder delegate;
    auto entry = makeEntry(wav);
    auto operation = makeOperation(entry, outDir, &delegate);
    QCOMPARE(stateOf(operation), TQConvertState::NotStarted);
    runAll({operation});

    QCOMPARE(stateOf(operation), TQConvertState::Converted);
    QCOMPARE(operation->strOutFilePath(), outDir + QStringLiteral("/song.mp3"));
    QCOMPARE(codecOf(operation->strOutFilePath()), QStringLiteral("mp3"));
    QCOMPARE(entry->mediaInfo->dProgress(), 100.0);
    QCOMPARE(sha1(wav), before);
    // Exactly one start and one finish, with finish last. These checks also ensure that the list
    // of calls is not empty before its first and last entries are read.
    QCOMPARE(delegate.count(QStringLiteral("start")), 1);
    QCOMPARE(delegate.count(QStringLiteral("finish")), 1);
    QCOMPARE(delegate.calls().last().name, QStringLiteral("finish"));
    // Every delegate call comes on the one worker thread.
    const Qt::HANDLE worker = delegate.calls().first().thread;
    // The operation runs off the test's thread, so a delegate must expect its calls on a thread
    // other than the one that queued the work.
    QVERIFY(worker != QThread::currentThreadId());
    for (const auto &call : delegate.calls())
        QCOMPARE(call.thread, worker);
}

void TestConvertOperation::ringtoneGetsItsExtension()
{
    // One ringtone name is taken already; it is left alone.
    QFile taken(outDir + QStringLiteral("/song.m4r"));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.write("keep");
    // Closing flushes the text to disk before the operation looks for a free name.
    taken.close();

    EntryOptions options;
    options.format = QStringLiteral("RingTone");
    options.codec = QStringLiteral("aac");
    options.ext = QStringLiteral("m4r");
    DelegateRecorder delegate;
    auto entry = makeEntry(wav, options);
    QVERIFY(entry->metHandler);
    // Set on the entry's tag handler and not in the source file, whose title stays "Source Title";
    // the output must carry the handler's value.
    entry->metHandler->setTitle(QStringLiteral("Ring Title"));
    auto operation = makeOperation(entry, outDir, &delegate);
    runAll({operation});

    QCOMPARE(stateOf(operation), TQConvertState::Converted);
    // song.m4r is taken, so the number goes between the base name and the extension.
    const QString out = outDir + QStringLiteral("/song(1).m4r");
    QCOMPARE(operation->strOutFilePath(), out);
    // "(" sorts before ".", which is why the numbered name comes first.
    QCOMPARE(folderEntries(outDir), (QStringList{QStringLiteral("song(1).m4r"), QStringLiteral("song.m4r")}));
    QCOMPARE(codecOf(out), QStringLiteral("aac"));
    // Made as m4a (a muxer the transcoder knows) and tagged before it got its name.
    QCOMPARE(Fixtures::ffprobeTags(out).value(QLatin1String("title")).toString(),
             QStringLiteral("Ring Title"));
    QFile kept(outDir + QStringLiteral("/song.m4r"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("keep"));
}

void TestConvertOperation::freeNameSkipsTakenNames()
{
    // A folder whose own name carries "(1)" is never changed.
    const QString folder = outDir + QStringLiteral("/take(1)");
    QVERIFY(QDir().mkpath(folder));
    // Each file holds its own name as text, so an overwritten song.mp3 would show in the last
    // comparison. The QFile closes at the end of each pass, which writes the text out.
    for (const QString &name : {QStringLiteral("song.mp3"), QStringLiteral("song(1).mp3")}) {
        QFile file(folder + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
    }
    DelegateRecorder delegate;
    auto operation = makeOperation(makeEntry(wav), folder, &delegate);
    runAll({operation});
    QCOMPARE(stateOf(operation), TQConvertState::Converted);
    // song.mp3 and song(1).mp3 exist, so the count goes on to 2, while the "(1)" in the folder
    // name stays.
    QCOMPARE(operation->strOutFilePath(), folder + QStringLiteral("/song(2).mp3"));
    QCOMPARE(codecOf(operation->strOutFilePath()), QStringLiteral("mp3"));
    QFile first(folder + QStringLiteral("/song.mp3"));
    QVERIFY(first.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll(), QByteArray("song.mp3"));
}

void TestConvertOperation::sameBaseNameAtOnceGivesTwoOutputs()
{
    QVERIFY(QDir().mkpath(sourceDir + QStringLiteral("/a")));
    QVERIFY(QDir().mkpath(sourceDir + QStringLiteral("/b")));
    const QString flac = makeSource(QStringLiteral("a/tune.flac"));
    const QString wav2 = makeSource(QStringLiteral("b/tune.wav"));
    QVERIFY(!flac.isEmpty() && !wav2.isEmpty());
    DelegateRecorder delegate;
    // Both sources would become tune.mp3 in the same folder, and width 2 lets them claim the name
    // at the same time.
    auto first = makeOperation(makeEntry(flac), outDir, &delegate);
    auto second = makeOperation(makeEntry(wav2), outDir, &delegate);
    runAll({first, second}, 2);

    QCOMPARE(stateOf(first), TQConvertState::Converted);
    QCOMPARE(stateOf(second), TQConvertState::Converted);
    // Either operation may get the plain name, so the test asks only that the paths differ and
    // that both files exist.
    QVERIFY(first->strOutFilePath() != second->strOutFilePath());
    QCOMPARE(folderEntries(outDir), (QStringList{QStringLiteral("tune(1).mp3"), QStringLiteral("tune.mp3")}));
    for (const QString &name : folderEntries(outDir))
        QCOMPARE(codecOf(outDir + QLatin1Char('/') + name), QStringLiteral("mp3"));
}

void TestConvertOperation::progressTextCutThroughTheRunner()
{
    TQTranscoderCommand::setTranscoderPath(scripts + QStringLiteral("/cut"));
    EntryOptions options;
    options.duration = 10.0;
    DelegateRecorder delegate;
    auto operation = makeOperation(makeEntry(wav, options), outDir, &delegate);
    runAll({operation});
    QCOMPARE(stateOf(operation), TQConvertState::Converted);
    // 5 seconds of 10 give 50.0. The list must hold just this one value: the two halves of the
    // text have to be joined before they are read, and neither may be reported by itself.
    QCOMPARE(delegate.progress(), QList<double>{50.0});
}

void TestConvertOperation::unknownDurationEndsAtHundred()
{
    EntryOptions options;
    // With a duration of 0 no percentage can be worked out from the transcoder's times, yet a
    // successful end must still leave the progress at 100.
    options.duration = 0.0;
    auto entry = makeEntry(wav, options);
    DelegateRecorder delegate;
    auto operation = makeOperation(entry, outDir, &delegate);
    runAll({operation});
    QCOMPARE(stateOf(operation), TQConvertState::Converted);
    QCOMPARE(entry->mediaInfo->dProgress(), 100.0);
}

void TestConvertOperation::failureDeletesPartialOutput_data()
{
    // The true row lets the real transcoder reject a bad source; the false row keeps the good
    // source and uses the fail script, which is sure to leave a partial file.
    QTest::addColumn<bool>("realTranscoder");
    QTest::newRow("ffmpeg on a broken source") << true;
    QTest::newRow("transcoder fails half way") << false;
}

void TestConvertOperation::failureDeletesPartialOutput()
{
    QFETCH(bool, realTranscoder);
    QString source = wav;
    if (realTranscoder) {
        source = sourceDir + QStringLiteral("/broken.wav");
        // The file is closed when this block ends, so its text is on disk before the operation
        // starts.
        QFile broken(source);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("RIFF not really audio");
    } else {
        TQTranscoderCommand::setTranscoderPath(scripts + QStringLiteral("/fail"));
    }
    DelegateRecorder delegate;
    auto operation =
        makeOperation(makeEntry(source, EntryOptions{.withTagHandle = false}), outDir, &delegate);
    runAll({operation});
    QCOMPARE(stateOf(operation), TQConvertState::Failed);
    QCOMPARE(folderEntries(outDir), QStringList());
    // A failed operation also reports finish, and only once, so a delegate can count on it to end
    // its own bookkeeping.
    QCOMPARE(delegate.count(QStringLiteral("finish")), 1);
}

void TestConvertOperation::successWithoutOutputIsFailure()
{
    // Exit code 0 alone is not enough for Converted: the output file has to be there as well.
    TQTranscoderCommand::setTranscoderPath(scripts + QStringLiteral("/nothing"));
    DelegateRecorder delegate;
    auto operation = makeOperation(makeEntry(wav), outDir, &delegate);
    runAll({operation});
    QCOMPARE(stateOf(operation), TQConvertState::Failed);
    QCOMPARE(folderEntries(outDir), QStringList());
}

void TestConvertOperation::missingTranscoderFails()
{
    // No program exists at this path, so the child process cannot start and there is no exit code
    // to judge by.
    TQTranscoderCommand::setTranscoderPath(work.filePath(QStringLiteral("no/such/ffmpeg")));
    DelegateRecorder delegate;
    auto operation = makeOperation(makeEntry(wav), outDir, &delegate);
    QElapsedTimer timer;
    timer.start();
    runAll({operation});
    QCOMPARE(stateOf(operation), TQConvertState::Failed);
    QCOMPARE(folderEntries(outDir), QStringList());
    QCOMPARE(delegate.count(QStringLiteral("finish")), 1);
    // The failure must come quickly; an operation that waited for a process that never started
    // would go past this limit.
    QVERIFY(timer.elapsed() < 5000);
}

// The three rows cancel a transcoder that is running, one that is stopped by a pause, and one that
// ignores the request to terminate.
void TestConvertOperation::cancelWhileRunning_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("pauseFirst");
    QTest::newRow("running") << "slow" << false;
    QTest::newRow("paused") << "slow" << true;
    QTest::newRow("ignores terminate") << "hang" << false;
}

void TestConvertOperation::cancelWhileRunning()
{
    QFETCH(QString, script);
    QFETCH(bool, pauseFirst);
    TQTranscoderCommand::setTranscoderPath(scripts + QLatin1Char('/') + script);
    const QByteArray before = sha1(wav);
    EntryOptions options;
    // Matches the 30 seconds that the slow script counts through.
    options.duration = 30.0;
    DelegateRecorder delegate;
    auto operation = makeOperation(makeEntry(wav, options), outDir, &delegate);
    // runAll would block until the end, so the queue is driven here directly and the test can act
    // while the operation runs.
    OperationQueue queue;
    queue.setMaxConcurrentOperationCount(1);
    queue.addOperation(operation);

    const QString pidFile = scripts + QStringLiteral("/pid");
    // Waits for the pid and for the part file. The script writes the pid first, so a cancel on the
    // pid alone could come before there is any partial output to delete.
    QTRY_VERIFY_WITH_TIMEOUT(
        readPid(pidFile) > 0 && QFileInfo::exists(outDir + QStringLiteral("/.song.tonquil-part.mp3")), 10000);
    QTRY_COMPARE(stateOf(operation), TQConvertState::Converting);
    QVERIFY(!QFileInfo::exists(outDir + QStringLiteral("/song.mp3"))); // nothing at the name while writing
    const qint64 pid = readPid(pidFile);
    if (pauseFirst) {
        operation->pause();
        QCOMPARE(stateOf(operation), TQConvertState::Paused);
        // "T" is the Linux state letter of a stopped process. A signal takes effect a little
        // later, hence the retry, while the operation's own state is Paused at once.
        QTRY_COMPARE(processState(pid), 'T');
    }
    QElapsedTimer timer;
    timer.start();
    // A stopped process does not act on SIGTERM until it is continued, and the hang script ignores
    // it altogether, so the paused and hang rows need more than a plain terminate.
    operation->cancel();
    // The state changes within the cancel call itself, before the child has ended. It is compared
    // again after the wait, because the end of the killed process must not turn it into Failed.
    QCOMPARE(stateOf(operation), TQConvertState::Canceled);
    queue.waitUntilAllOperationsAreFinished();
    // Left alone, slow would take about 30 seconds and hang would never end, so finishing within 8
    // seconds shows that the cancel ended the child.
    QVERIFY(timer.elapsed() < 8000);

    QCOMPARE(stateOf(operation), TQConvertState::Canceled);
    QCOMPARE(folderEntries(outDir), QStringList());
    QCOMPARE(sha1(wav), before);
    // The process itself must be gone too; an orphan could go on writing after its output was
    // deleted.
    QVERIFY(processGone(pid));
    QCOMPARE(delegate.count(QStringLiteral("finish")), 1);
}

void TestConvertOperation::cancelWhileWaiting()
{
    TQTranscoderCommand::setTranscoderPath(scripts + QStringLiteral("/slow"));
    DelegateRecorder delegate;
    auto running = makeOperation(makeEntry(wav), outDir, &delegate);
    auto waiting = makeOperation(makeEntry(makeSource(QStringLiteral("other.wav"))), outDir, &delegate);
    OperationQueue queue;
    // With one slot, taken by the slow script, the second operation stays in the queue without
    // starting.
    queue.setMaxConcurrentOperationCount(1);
    queue.addOperation(running);
    queue.addOperation(waiting);
    // Makes sure that the first operation holds the slot before the second is cancelled.
    QTRY_COMPARE(stateOf(running), TQConvertState::Converting);

    waiting->cancel();
    QCOMPARE(stateOf(waiting), TQConvertState::Canceled);
    // The cancelled operation leaves the count at once, without waiting for its turn; the one left
    // is the running one.
    QCOMPARE(queue.operationCount(), 1);
    // Without this cancel the wait below would last until the slow script ends by itself.
    running->cancel();
    queue.waitUntilAllOperationsAreFinished();

    // An operation cancelled before its turn makes no delegate calls, not even finish, unlike one
    // cancelled while running. Code that waits for finish must allow for this.
    for (const auto &call : delegate.calls())
        QVERIFY(call.operation != waiting.get());
    QCOMPARE(stateOf(waiting), TQConvertState::Canceled);
    QCOMPARE(folderEntries(outDir), QStringList());
}

QTEST_GUILESS_MAIN(TestConvertOperation)
#include "tst_convertoperation.moc"
