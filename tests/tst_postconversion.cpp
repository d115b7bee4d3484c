/*
 * Runs real conversions through ConvertOperation and an OperationQueue and checks the steps that
 * follow the transcoder: the tag copy, the hand-over to a sync script and the entry in an m3u8
 * playlist. Later tests call ScriptBridgeHelper directly, since playlist writing needs no
 * conversion. One tagged source is made once and shared, while init gives every test and data row
 * new folder names and resets the stored settings. A test therefore sets its script or playlist
 * name after init has run and before it starts the operation or calls the helper.
 */
#include "core/Conversion/ConvertOperation.h"
#include "core/Conversion/OperationQueue.h"
#include "core/Conversion/ScriptBridgeHelper.h"
#include "ConversionFixtures.h"
#include "core/Engine/Tags/VLMAudioFile.h"
#include "core/Engine/Tags/VLMAudioFileMgr.h"
#include "Fixtures.h"
#include "core/Model/LSMedia.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>
#include <vector>

using namespace ConversionFixtures;

namespace
{

using OperationPtr = std::shared_ptr<ConvertOperation>;

// Converts one entry to its end and hands back the finished operation. The delegate is passed as a
// raw pointer and stays owned by the caller, so it has to be declared before the returned
// operation and outlive it.
OperationPtr runOne(const TQMusicInfoPtr &entry, const QString &folder, DelegateRecorder *delegate)
{
    auto operation = std::make_shared<ConvertOperation>(entry);
    // The path goes in as a folder; after a conversion strOutFilePath gives the full path of the
    // written file, which the tests rely on.
    operation->setStrOutFilePath(folder);
    operation->setDelegate(delegate);
    OperationQueue queue;
    queue.setMaxConcurrentOperationCount(1);
    queue.addOperation(operation);
    // Blocks until the operation has ended, so callers can read state, path and recorded calls
    // without racing the worker.
    queue.waitUntilAllOperationsAreFinished();
    return operation;
}

// Gives the non-empty lines of a UTF-8 file. A file that cannot be opened and an empty one both
// give an empty list, and blank lines are dropped, so "a\nb\n" yields two entries and a comparison
// does not see the final line break.
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

/// Every file below folder, as paths relative to it.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // Hidden files are included so that a playlist with a leading dot, or the helper's lock file,
    // cannot go unnoticed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order, so the list is sorted to make comparisons stable.
    files.sort();
    return files;
}

} // namespace

// QTest runs the private slots in order of declaration, with init before every test and every data
// row; a slot ending in _data supplies the rows of its namesake.
class TestPostConversion : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void tagsReachTheOutput_data();
    void tagsReachTheOutput();
    void withoutSourceHandleStillSaves();
    void untaggableOutputStillFinishes();
    void scriptGetsPathAndNameAsArguments();
    void builtInScriptRuns();
    void cancelDuringHandOverEndsCanceled();
    void outputJoinsThePlaylist();

    void playlistCreatedThenAppended();
    void playlistNameMatchedExactly();
    void concurrentAppendsKeepEveryLine();
    void hostileNameStaysInsideFolder_data();
    void hostileNameStaysInsideFolder();
    void emptyNameAddsNothing();
    void unusableFolderIsReported();
    void lineBreakInPathCannotSplitTheEntry();

private:
    // Holds the source, scripts, outputs and playlists, and is deleted with its contents when the
    // test object goes.
    QTemporaryDir work;
    QString source;
    QString picture;
    QString outDir;
    // Only a path after init: the folder is left for the helper to create, so the tests cover that
    // step too.
    QString playlists;
};

void TestPostConversion::initTestCase()
{
    // Comes first, because init writes settings before every test and must not reach the user's
    // own.
    Fixtures::isolateSettings();
    QVERIFY(work.isValid());
    picture = Fixtures::makePicture(work.filePath(QStringLiteral("cover.png")));
    QVERIFY(!picture.isEmpty());
    // The base name matters: later tests expect outputs called tagged.mp3 and tagged.m4r. The
    // title differs from the one set in tagsReachTheOutput, so an edited tag can be told from a
    // copied one.
    source = Fixtures::makeAudio(
        work.filePath(QStringLiteral("tagged.mp3")), 1.0,
        Fixtures::coverArgs(picture)
            + QStringList{QStringLiteral("-id3v2_version"), QStringLiteral("3"), QStringLiteral("-metadata"),
                          QStringLiteral("title=Original"), QStringLiteral("-metadata"),
                          QStringLiteral("artist=The Artist"), QStringLiteral("-metadata"),
                          QStringLiteral("album=The Album")});
    QVERIFY(!source.isEmpty());
    // Confirms the fixture itself, so that a picture missing from an output points to the
    // conversion.
    QCOMPARE(Fixtures::ffprobePictureCount(source), 1);
}

void TestPostConversion::init()
{
    QString tag = QString::fromLatin1(QTest::currentTestFunction());
    // Row names may hold spaces or other awkward characters, so their hash goes into the folder
    // name. Tests without rows have a null data tag and use the function name alone.
    if (QTest::currentDataTag())
        tag += QLatin1Char('-') + QString::number(qHash(QString::fromUtf8(QTest::currentDataTag())));
    outDir = work.filePath(QStringLiteral("out-") + tag);
    playlists = work.filePath(QStringLiteral("playlists-") + tag);
    QVERIFY(QDir().mkpath(outDir));
    Fixtures::storeSetting(SettingsKeys::LibraryPlaylistFolder, playlists);
    // Replaces what an earlier test stored; otherwise its script switch or playlist name would
    // carry over into the next one.
    Fixtures::storeSetting(SettingsKeys::AppSyncToiTunes, QVariant());
    Fixtures::storeSetting(SettingsKeys::ITunesPlaylistName, QVariant());
    // Drops a script set by an earlier test. builtInScriptRuns depends on this, as it sets no path
    // of its own.
    ScriptBridgeHelper::setSyncScriptPath(QString());
}

void TestPostConversion::tagsReachTheOutput_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("ext");
    QTest::newRow("mp3") << "libmp3lame"
                         << "mp3";
    QTest::newRow("m4a") << "aac"
                         << "m4a";
    QTest::newRow("opus") << "libopus"
                          << "opus";
}

void TestPostConversion::tagsReachTheOutput()
{
    QFETCH(QString, codec);
    QFETCH(QString, ext);
    // The hash is taken before the conversion, so the last check catches even a change that keeps
    // the file size.
    const QByteArray sourceBefore = sha1(source);
    EntryOptions options;
    options.codec = codec;
    options.ext = ext;
    // libopus accepts 48 kHz but not 44.1 kHz, so one rate that suits all three codecs is used.
    options.sampleRate = 48000.0;
    auto entry = makeEntry(source, options);
    QVERIFY(entry->metHandler);
    // The editor changes the handle only; the change reaches the output.
    entry->metHandler->setTitle(QStringLiteral("Edited Title"));
    entry->metHandler->setLyric(QStringLiteral("la la la"));
    DelegateRecorder delegate;
    auto operation = runOne(entry, outDir, &delegate);

    QCOMPARE(stateOf(operation), TQConvertState::Converted);
    const QString out = operation->strOutFilePath();
    QCOMPARE(QFileInfo(out).suffix(), ext);
    // ffprobe reads the tags independently of the project's own tag code. The title must be the
    // edited one, while artist and album come unchanged from the source.
    const QJsonObject tags = Fixtures::ffprobeTags(out);
    QCOMPARE(tags.value(QLatin1String("title")).toString(), QStringLiteral("Edited Title"));
    QCOMPARE(tags.value(QLatin1String("artist")).toString(), QStringLiteral("The Artist"));
    QCOMPARE(tags.value(QLatin1String("album")).toString(), QStringLiteral("The Album"));
    // -vn drops the picture from the transcoder's copy; the tag copy brings it back.
    QCOMPARE(Fixtures::ffprobePictureCount(out), 1);
    // The lyric is read through a new handle on the output, which proves that it was stored in the
    // file and not just held by the entry's handle.
    const auto written = VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(out, true);
    QVERIFY(written);
    QCOMPARE(written->lyric(), QStringLiteral("la la la"));
    // The source is never written.
    QCOMPARE(sha1(source), sourceBefore);
}

// With no tag handle on the entry there is nothing to copy tags from. The conversion must still
// end as Converted, leave a non-empty file and report its finish exactly once.
void TestPostConversion::withoutSourceHandleStillSaves()
{
    EntryOptions options;
    options.withTagHandle = false;
    DelegateRecorder delegate;
    auto operation = runOne(makeEntry(source, options), outDir, &delegate);
    QCOMPARE(stateOf(operation), TQConvertState::Converted);
    QVERIFY(QFileInfo(operation->strOutFilePath()).size() > 0);
    QCOMPARE(delegate.count(QStringLiteral("finish")), 1);
}

// A raw AC-3 stream has no place for tags, so this covers an output on which the tag step cannot
// succeed: that must not turn a good conversion into a failed one.
void TestPostConversion::untaggableOutputStillFinishes()
{
    EntryOptions options;
    options.codec = QStringLiteral("ac3");
    options.ext = QStringLiteral("ac3");
    options.sampleRate = 48000.0;
    DelegateRecorder delegate;
    auto operation = runOne(makeEntry(source, options), outDir, &delegate);
    QCOMPARE(stateOf(operation), TQConvertState::Converted);
    QVERIFY(QFileInfo(operation->strOutFilePath()).size() > 0);
}

void TestPostConversion::scriptGetsPathAndNameAsArguments()
{
    const QString record = work.filePath(QStringLiteral("script-args.txt"));
    // The script records the argument count and then both arguments, one per line. A count of 2
    // shows that the spaces and quotes in the path did not split it.
    const QString script = writeScript(work.filePath(QStringLiteral("record-sync.sh")),
                                       "printf '%s\\n' \"$#\" \"$1\" \"$2\" > '" + record.toUtf8() + "'");
    ScriptBridgeHelper::setSyncScriptPath(script);
    Fixtures::storeSetting(SettingsKeys::AppSyncToiTunes, true);
    // If a shell parsed this path, it would expand $HOME, run the backquoted command and end the
    // command at the semicolon. The recorded path has to match character for character.
    const QString folder = outDir + QStringLiteral("/it's a \"quoted\" $HOME `id`; folder");
    QVERIFY(QDir().mkpath(folder));
    DelegateRecorder delegate;
    auto operation = runOne(makeEntry(source), folder, &delegate);
    QCOMPARE(stateOf(operation), TQConvertState::Converted);
    const QString out = folder + QStringLiteral("/tagged.mp3");
    QCOMPARE(operation->strOutFilePath(), out);
    QCOMPARE(readLines(record), (QStringList{QStringLiteral("2"), out, QStringLiteral("tagged.mp3")}));
}

// Leaves the script path unset, so the script from the program's resources is used. The test
// checks the final state and leftover files, not what the script achieved.
void TestPostConversion::builtInScriptRuns()
{
    Fixtures::storeSetting(SettingsKeys::AppSyncToiTunes, true);
    DelegateRecorder delegate;
    auto operation = runOne(makeEntry(source), outDir, &delegate);
    QCOMPARE(stateOf(operation), TQConvertState::Converted);
    QVERIFY(QFile(QStringLiteral(":/Resources/SyncToiTunesLibrary")).exists());
    // Nothing is left behind in the temporary folder's name space of the script.
    QVERIFY(QDir::temp().entryList({QStringLiteral("tonquil-sync-*")}).isEmpty());
}

void TestPostConversion::cancelDuringHandOverEndsCanceled()
{
    const QString marker = work.filePath(QStringLiteral("sync-started"));
    // The marker is created before the sleep, so its presence proves that the script is running.
    // exec replaces the shell with sleep, so ending that one process leaves no child behind.
    const QString script = writeScript(work.filePath(QStringLiteral("slow-sync.sh")),
                                       ": > '" + marker.toUtf8() + "'\nexec sleep 30");
    ScriptBridgeHelper::setSyncScriptPath(script);
    Fixtures::storeSetting(SettingsKeys::AppSyncToiTunes, true);
    DelegateRecorder delegate;
    // runOne would block until the end, so the operation is queued by hand to let this thread
    // cancel it midway.
    auto operation = std::make_shared<ConvertOperation>(makeEntry(source));
    operation->setStrOutFilePath(outDir);
    operation->setDelegate(&delegate);
    OperationQueue queue;
    queue.addOperation(operation);
    // Canceling before the marker exists would hit an earlier stage and not test the hand-over.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 10000);
    QCOMPARE(stateOf(operation), TQConvertState::SendingToLibrary);
    QElapsedTimer timer;
    timer.start();
    operation->cancel();
    queue.waitUntilAllOperationsAreFinished();
    // The script sleeps for 30 seconds, so ending in under 8 shows that cancel interrupted it
    // rather than waited for it.
    QVERIFY(timer.elapsed() < 8000);
    QCOMPARE(stateOf(operation), TQConvertState::Canceled);
    // The transcoded file was already complete at this point; canceling must still remove it.
    QCOMPARE(folderEntries(outDir), QStringList());
    QCOMPARE(delegate.count(QStringLiteral("finish")), 1);
    QCOMPARE(delegate.calls().last().state, TQConvertState::Canceled);
}

void TestPostConversion::outputJoinsThePlaylist()
{
    Fixtures::storeSetting(SettingsKeys::ITunesPlaylistName, QStringLiteral("Road Trip"));
    EntryOptions options;
    options.format = QStringLiteral("Ringtone");
    options.codec = QStringLiteral("aac");
    options.ext = QStringLiteral("m4r");
    auto entry = makeEntry(source, options);
    entry->bIsSendingToiTunes = true;
    DelegateRecorder delegate;
    auto operation = runOne(entry, outDir, &delegate);
    QCOMPARE(stateOf(operation), TQConvertState::Converted);
    const QString out = outDir + QStringLiteral("/tagged.m4r");
    QCOMPARE(operation->strOutFilePath(), out);
    // The playlist did not exist, so it starts with the header line, followed by the path of the
    // converted file.
    QCOMPARE(readLines(playlists + QStringLiteral("/Road Trip.m3u8")),
             (QStringList{QStringLiteral("#EXTM3U"), out}));
    QCOMPARE(delegate.count(QStringLiteral("sync")), 1);
    // The state recorded with the call is compared, because the operation itself has moved on to
    // Converted by now.
    for (const auto &call : delegate.calls())
        if (call.name == QLatin1String("sync"))
            QCOMPARE(call.state, TQConvertState::SendingToLibrary);
}

void TestPostConversion::playlistCreatedThenAppended()
{
    ScriptBridgeHelper::syncItunesLibraryOriginFileError(QStringLiteral("Mix"),
                                                         QStringLiteral("/music/one.mp3"), nullptr);
    const QString playlist = playlists + QStringLiteral("/Mix.m3u8");
    QCOMPARE(readLines(playlist), (QStringList{QStringLiteral("#EXTM3U"), QStringLiteral("/music/one.mp3")}));
    // A second call for the same name must append below the first entry and not repeat the header,
    // giving three lines in all.
    ScriptBridgeHelper::syncItunesLibraryOriginFileError(QStringLiteral("Mix"),
                                                         QStringLiteral("/music/two.mp3"), nullptr);
    QCOMPARE(readLines(playlist), (QStringList{QStringLiteral("#EXTM3U"), QStringLiteral("/music/one.mp3"),
                                               QStringLiteral("/music/two.mp3")}));
}

// Names differing only in case are different playlists: "Mix" must not land in an existing
// mix.m3u8. This needs a file system that tells case apart.
void TestPostConversion::playlistNameMatchedExactly()
{
    QVERIFY(QDir().mkpath(playlists));
    QFile other(playlists + QStringLiteral("/mix.m3u8"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("#EXTM3U\n/music/old.mp3"); // no line break at the end
    other.close();
    ScriptBridgeHelper::syncItunesLibraryOriginFileError(QStringLiteral("Mix"),
                                                         QStringLiteral("/music/new.mp3"), nullptr);
    QCOMPARE(readLines(playlists + QStringLiteral("/mix.m3u8")),
             (QStringList{QStringLiteral("#EXTM3U"), QStringLiteral("/music/old.mp3")}));
    QCOMPARE(readLines(playlists + QStringLiteral("/Mix.m3u8")),
             (QStringList{QStringLiteral("#EXTM3U"), QStringLiteral("/music/new.mp3")}));
    // The old file ends without a line break, so one has to be added before appending; otherwise
    // old.mp3 and the new path would merge into one line.
    ScriptBridgeHelper::syncItunesLibraryOriginFileError(QStringLiteral("mix"),
                                                         QStringLiteral("/music/more.mp3"), nullptr);
    QCOMPARE(readLines(playlists + QStringLiteral("/mix.m3u8")),
             (QStringList{QStringLiteral("#EXTM3U"), QStringLiteral("/music/old.mp3"),
                          QStringLiteral("/music/more.mp3")}));
}

// 16 threads add 25 entries apiece to a playlist that does not exist yet, so creation is contested
// as well as appending. The result must be one header and 400 whole entries.
void TestPostConversion::concurrentAppendsKeepEveryLine()
{
    constexpr int kThreads = 16;
    constexpr int kEach = 25;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value, since the loop changes it while the threads run.
        threads.emplace_back([t] {
            for (int i = 0; i < kEach; ++i)
                ScriptBridgeHelper::syncItunesLibraryOriginFileError(
                    QStringLiteral("Shared"), QStringLiteral("/music/thread %1/track %2.mp3").arg(t).arg(i),
                    nullptr);
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    QStringList lines = readLines(playlists + QStringLiteral("/Shared.m3u8"));
    QCOMPARE(lines.value(0), QStringLiteral("#EXTM3U"));
    // Only the first header is removed, so a second one written by a competing thread would fail
    // the comparison.
    lines.removeFirst();
    QStringList expected;
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kEach; ++i)
            expected << QStringLiteral("/music/thread %1/track %2.mp3").arg(t).arg(i);
    // The order between threads is not fixed, so both lists are sorted before they are compared.
    lines.sort();
    expected.sort();
    QCOMPARE(lines, expected);
}

// The expected names show the rule: slashes and NUL become underscores, and so does a leading dot.
// "../escape" thus turns into ".._escape" and then "_._escape", while ".." becomes "_." plus the
// suffix.
void TestPostConversion::hostileNameStaysInsideFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("parent folder") << "../escape"
                                   << "_._escape.m3u8";
    QTest::newRow("absolute") << "/tmp/evil"
                              << "_tmp_evil.m3u8";
    QTest::newRow("hidden") << ".hidden"
                            << "_hidden.m3u8";
    QTest::newRow("dot dot") << ".."
                             << "_..m3u8";
    // A NUL would end a C string literal early, so it is inserted through arg.
    QTest::newRow("nul") << QStringLiteral("a%1b").arg(QChar(0)) << "a_b.m3u8";
}

void TestPostConversion::hostileNameStaysInsideFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    const QString parent = QFileInfo(playlists).path();
    // The parent is the shared work folder, where "../escape" would land. It may hold files from
    // earlier tests, hence a comparison of before and after rather than a check for emptiness.
    const QStringList outsideBefore = QDir(parent).entryList(QDir::Files);
    ScriptBridgeHelper::syncItunesLibraryOriginFileError(name, QStringLiteral("/music/x.mp3"), nullptr);
    QCOMPARE(QDir(parent).entryList(QDir::Files), outsideBefore);
    QStringList playlistFiles = filesBelow(playlists);
    // The lock file is the helper's own and not a playlist, so it is taken out before the
    // comparison.
    playlistFiles.removeAll(QStringLiteral(".tonquil-playlists.lock"));
    QCOMPARE(playlistFiles, QStringList{file});
    QCOMPARE(readLines(playlists + QLatin1Char('/') + file).value(1), QStringLiteral("/music/x.mp3"));
}

void TestPostConversion::emptyNameAddsNothing()
{
    ScriptBridgeHelper::syncItunesLibraryOriginFileError(QString(), QStringLiteral("/music/x.mp3"), nullptr);
    // The lock file is not filtered out here: an empty name must leave no file at all.
    QVERIFY(filesBelow(playlists).isEmpty());
}

void TestPostConversion::unusableFolderIsReported()
{
    // A regular file stands where a parent folder is needed, so creating the playlist folder fails
    // whatever the user's permissions.
    const QString blocker = work.filePath(QStringLiteral("a-file"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    Fixtures::storeSetting(SettingsKeys::LibraryPlaylistFolder, QString(blocker + QStringLiteral("/Playlists")));
    // Must be set before the call, and it also makes the test fail if the message never arrives.
    QTest::ignoreMessage(QtInfoMsg, "could not find iTunes library");
    ScriptBridgeHelper::syncItunesLibraryOriginFileError(QStringLiteral("Mix"),
                                                         QStringLiteral("/music/x.mp3"), nullptr);
    QVERIFY(QFileInfo(blocker).isFile());
}

// A playlist holds one entry per line, so a raw line break would make two entries of one path.
// Such a path is stored as a file URL with the break encoded as %0A, leaving two lines: header and
// entry.
void TestPostConversion::lineBreakInPathCannotSplitTheEntry()
{
    const QString path = QStringLiteral("/music/two\nlines.mp3");
    ScriptBridgeHelper::syncItunesLibraryOriginFileError(QStringLiteral("Mix"), path, nullptr);
    const QStringList lines = readLines(playlists + QStringLiteral("/Mix.m3u8"));
    QCOMPARE(lines.size(), 2);
    // toLocalFile decodes the URL and gives an empty string for anything but a file URL, so this
    // checks both the form and the lossless round trip.
    QCOMPARE(QUrl(lines.at(1)).toLocalFile(), path);
}

QTEST_GUILESS_MAIN(TestPostConversion)
#include "tst_postconversion.moc"
