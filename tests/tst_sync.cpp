/*
 * Syncs small generated music libraries into a destination folder and checks three things: the
 * actions reported, the number of transcoder runs and the files left behind. Most tests build a
 * TQSyncRequest, run TQLibrarySync in this process and collect its reports in a Recorder; the
 * tests for locking, usage errors and kills start the command line program instead. initTestCase()
 * has to come first, as it moves the home folder into a temporary one and installs a transcoder
 * wrapper that adds a line to countFile per run. That file keeps growing across syncs until a test
 * removes it, so a count covers what ran since the last removal.
 */
#include "CliRunner.h"
#include "ConversionFixtures.h"
#include "Fixtures.h"

#include "core/Conversion/TQTranscoderCommand.h"
#include "core/Conversion/TQOutputPart.h"
#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Model/TQDataEngine.h"
#include "core/Sync/TQLibrarySync.h"
#include "core/Sync/TQSyncDatabase.h"
#include "core/Sync/TQAudioHash.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

namespace
{

/// Counts what a sync reported.
struct Recorder : ITQSyncView {
    // Kept in the order of arrival; countOf() tallies them by action.
    QList<TQSyncReport> reports;
    QStringList notes;
    void syncDidReport(const TQSyncReport &report) override { reports << report; }
    void syncDidNote(const QString &text) override { notes << text; }
};

// What is done to the library, the destination or the request between the first and the second
// sync of changes(). The two switches there, one making the change and one checking its result,
// have to be kept in line with this list.
enum class Change {
    Nothing,
    NewSource,
    AudioChanged,
    TagsOnly,
    Touched,
    Renamed,
    Deleted,
    DeletedKeep,
    SettingsChanged,
    TemplateChanged,
    OutputDeleted,
    OutputChanged,
    OutputChangedReplace,
    SourceMissing,
    ManyOrphans,
    ManyOrphansAllowed,
    DryRun,
};

// Paths are relative to the folder and sorted, since a directory iterator promises no order. Two
// lists taken before and after a sync can therefore be compared directly.
QStringList outputsBelow(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, {QStringLiteral("*.mp3")}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

// Decodes the whole file and throws the audio away. With -xerror ffmpeg stops with a failure at an
// error, where it would otherwise report a damaged frame and carry on.
bool decodes(const QString &path)
{
    return Fixtures::run(QStringLiteral("ffmpeg"),
                         {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-xerror"),
                          QStringLiteral("-i"), path, QStringLiteral("-f"), QStringLiteral("null"),
                          QStringLiteral("-")});
}

// Finds temporary outputs that a sync left behind. Hidden files are included because part names
// can start with a dot.
QStringList partFilesBelow(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (TQOutputPart::isPartName(path))
            found << path;
    }
    return found;
}

} // namespace

// The tests share the temporary folder, the redirected home and countFile, while each test or data
// row works on a library and a destination of its own below work.
class TestSync : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir work;
    // Written by the wrapper script: one line per transcoder run, holding that run's arguments.
    QString countFile;

    // Counts line ends. A file that does not exist counts as zero, which is the state after a test
    // has removed it and nothing has run since.
    int transcoderRuns() const
    {
        QFile file(countFile);
        return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
    }

    /// Runs that encoded: the others copied the audio stream.
    int transcoderEncodes() const
    {
        QFile file(countFile);
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        int encodes = 0;
        // The text after the last line end is empty and is not counted. A run whose arguments
        // contain "-c:a copy" adds 0 and another adds 1, so two runs with one copy give 1.
        for (const QByteArray &line : file.readAll().split('\n'))
            encodes += !line.isEmpty() && !line.contains(" -c:a copy ");
        return encodes;
    }

    /// The largest side of every picture: the attached one of an audio file, or an image's.
    static int largestSide(const QString &path, QString *codec = nullptr)
    {
        // Remains 0 for a file without a picture, which then fails a comparison with an expected
        // size.
        int side = 0;
        for (const QJsonValue &stream : Fixtures::ffprobe(path).value(QStringLiteral("streams")).toArray()) {
            const QJsonObject values = stream.toObject();
            // ffprobe lists an attached cover as a video stream, so audio files and images can be
            // measured the same way.
            if (values.value(QStringLiteral("codec_type")).toString() != QLatin1String("video"))
                continue;
            side = std::max({side, values.value(QStringLiteral("width")).toInt(),
                             values.value(QStringLiteral("height")).toInt()});
            // Left untouched when there is no picture; with several, the last one's codec stays.
            if (codec)
                *codec = values.value(QStringLiteral("codec_name")).toString();
        }
        return side;
    }

    // Takes a copy of the shared MP3 setting, so a test can change the bit rate in its own request
    // without altering the preset for later ones.
    TQSyncRequest requestFor(const QString &library, const QString &destination) const
    {
        TQSyncRequest request;
        request.sources = {library};
        request.destination = destination;
        request.setting = *TQDataEngine::shareInstance().getFormatWithName(QStringLiteral("MP3"));
        request.jobs = 2;
        return request;
    }

    // Builds a new TQLibrarySync for each call, as a fresh start of the program would, so a second
    // sync does not lean on the object that did the first.
    TQLibrarySync::Outcome sync(const TQSyncRequest &request, Recorder &recorder)
    {
        TQLibrarySync librarySync(request, &recorder);
        return librarySync.run();
    }

    static int countOf(const Recorder &recorder, TQSyncAction action)
    {
        return int(std::count_if(recorder.reports.cbegin(), recorder.reports.cend(),
                                 [action](const TQSyncReport &report) { return report.action == action; }));
    }

    // The reverse of syncActionWord(), found by trying the actions in turn. An unknown word gives
    // Failed; changes() has by then required that count to be zero, so a misspelt word fails any
    // row that expects more than zero.
    static TQSyncAction actionNamed(const QString &word)
    {
        for (int i = 0; i < kSyncActionCount; ++i)
            if (syncActionWord(TQSyncAction(i)) == word)
                return TQSyncAction(i);
        return TQSyncAction::Failed;
    }

    // Writes a one-second track and makes the folders above it. The frequency does not set a pitch
    // here: it is turned into a volume and a slightly different sample rate, so that tracks differ
    // in their audio. 440 gives a volume of 0.22 and 44106 Hz; 900 gives 0.45 and 44104 Hz. A
    // failed check ends this helper but not the test that called it.
    static void makeTrack(const QString &path, const QString &title, int frequency = 440)
    {
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(
            !Fixtures::makeAudio(path, 1.0,
                                 {QStringLiteral("-af"), QStringLiteral("volume=%1").arg(frequency / 2000.0),
                                  QStringLiteral("-metadata"), QStringLiteral("title=") + title,
                                  QStringLiteral("-metadata"), QStringLiteral("artist=Band"),
                                  QStringLiteral("-ar"), QString::number(44100 + frequency % 7)})
                 .isEmpty());
    }

private slots:
    // Prepares the environment before any sync runs, since the redirected folders and the wrapper
    // have to be known by then.
    void initTestCase()
    {
        Fixtures::isolateSettings();
        FFMpegInit();
        QVERIFY(work.isValid());
        // Trashed files go below the user's data folder. Pointing both variables into work keeps
        // the real trash out of the tests and lets the "deleted" row look for its file in a known
        // place.
        qputenv("HOME", work.filePath(QStringLiteral("home")).toUtf8());
        qputenv("XDG_DATA_HOME", work.filePath(QStringLiteral("home/.local/share")).toUtf8());
        QDir().mkpath(work.filePath(QStringLiteral("home/.local/share")));
        countFile = work.filePath(QStringLiteral("runs"));
        // Writes the arguments as one line and then replaces the shell with ffmpeg, so the caller
        // sees ffmpeg's own exit status.
        const QString wrapper = ConversionFixtures::writeScript(
            work.filePath(QStringLiteral("ffmpeg-counting")),
            "#!/bin/sh\necho \"$*\" >> '" + countFile.toUtf8() + "'\nexec ffmpeg \"$@\"\n");
        TQTranscoderCommand::setTranscoderPath(wrapper);
    }

    // Each row names a change, the name template of the first sync, the action word to count in
    // the second sync and how often it must occur, the transcoder runs that sync may use, and
    // whether it must end in step.
    void changes_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("firstTemplate");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("runs");
        QTest::addColumn<bool>("inStep");
        const QString none;
        const QString byTitle = QStringLiteral("{artist}/{title}");
        QTest::newRow("nothing") << Change::Nothing << none << "unchanged" << 4 << 0 << true;
        QTest::newRow("new source") << Change::NewSource << none << "converted" << 1 << 1 << true;
        QTest::newRow("audio changed") << Change::AudioChanged << none << "converted" << 1 << 1 << true;
        // The audio is the same, so the output gets new tags and the transcoder does not run.
        QTest::newRow("tags only") << Change::TagsOnly << none << "retagged" << 1 << 0 << true;
        QTest::newRow("touched only") << Change::Touched << none << "unchanged" << 4 << 0 << true;
        QTest::newRow("renamed") << Change::Renamed << none << "moved" << 1 << 0 << true;
        // The same change as "tags only", but here the title is part of the output's path, so it
        // shows up as a move.
        QTest::newRow("retitled under a template")
            << Change::TagsOnly << byTitle << "moved" << 1 << 0 << true;
        QTest::newRow("deleted") << Change::Deleted << none << "trashed" << 1 << 0 << true;
        // A kept orphan still counts as in step, because the request asked for it. In "many
        // orphans" the files are kept against the request, and that row expects the opposite.
        QTest::newRow("deleted, kept") << Change::DeletedKeep << none << "kept" << 1 << 0 << true;
        // A new bit rate affects every output, so all four tracks are encoded again.
        QTest::newRow("settings") << Change::SettingsChanged << none << "converted" << 4 << 4 << true;
        QTest::newRow("template") << Change::TemplateChanged << byTitle << "moved" << 4 << 0 << true;
        QTest::newRow("output deleted") << Change::OutputDeleted << none << "recreated" << 1 << 1 << true;
        // An output edited by the user is reported and left alone, which leaves the destination
        // out of step. The next row asks for replacement and expects one new encode.
        QTest::newRow("output changed")
            << Change::OutputChanged << none << "changedAtDestination" << 1 << 0 << false;
        QTest::newRow("output changed, replaced")
            << Change::OutputChangedReplace << none << "recreated" << 1 << 1 << true;
        // Expects no trashing although a track really is gone, because one of the sources could
        // not be found.
        QTest::newRow("source missing") << Change::SourceMissing << none << "trashed" << 0 << 0 << false;
        // Two of the four tracks are gone. The sync keeps both outputs unless the request allows
        // removing that many.
        QTest::newRow("many orphans") << Change::ManyOrphans << none << "kept" << 2 << 0 << false;
        QTest::newRow("many orphans allowed")
            << Change::ManyOrphansAllowed << none << "trashed" << 2 << 0 << true;
        // The planned conversion is reported, yet the transcoder must not run.
        QTest::newRow("dry run") << Change::DryRun << none << "converted" << 1 << 0 << true;
    }

    // Brings a library of four tracks in step, makes one change, syncs again and compares reports,
    // runs and files with the row. For most changes that end in step a third sync follows, which
    // must find nothing left to do.
    void changes()
    {
        QFETCH(Change, change);
        QFETCH(QString, firstTemplate);
        QFETCH(QString, action);
        QFETCH(int, count);
        QFETCH(int, runs);
        QFETCH(bool, inStep);

        QTemporaryDir dir(work.filePath(QStringLiteral("case-XXXXXX")));
        const QString library = dir.filePath(QStringLiteral("Library"));
        const QString dest = dir.filePath(QStringLiteral("Card"));
        // The values 350, 400, 450 and 500 give the four tracks different volumes, so no two hold
        // the same audio.
        for (int i = 1; i <= 4; ++i)
            makeTrack(QStringLiteral("%1/Album/t%2.flac").arg(library).arg(i),
                      QStringLiteral("Song %1").arg(i), 300 + 50 * i);
        TQSyncRequest request = requestFor(library, dest);
        request.nameTemplate = firstTemplate;
        Recorder first;
        QCOMPARE(sync(request, first), TQLibrarySync::Outcome::InStep);
        QCOMPARE(countOf(first, TQSyncAction::Converted), 4);
        const QStringList before = outputsBelow(dest);
        QCOMPARE(before.size(), 4);
        // Drops the four runs of the first sync, so the count below belongs to the second alone.
        QFile::remove(countFile);

        const QString t1 = library + QStringLiteral("/Album/t1.flac");
        // Without a template the output follows the source's path and starts with the library
        // folder's own name. With "{artist}/{title}" the first track, by Band, becomes "Band/Song
        // 1.mp3".
        const QString out1 = dest + QLatin1Char('/') +
                             (firstTemplate.isEmpty() ? QStringLiteral("Library/Album/t1.mp3")
                                                      : QStringLiteral("Band/Song 1.mp3"));
        QVERIFY2(QFileInfo::exists(out1), qPrintable(before.join(QLatin1Char(' '))));
        switch (change) {
        case Change::Nothing:
            break;
        case Change::NewSource:
            makeTrack(library + QStringLiteral("/Album/t5.flac"), QStringLiteral("Song 5"), 700);
            break;
        case Change::AudioChanged:
            // The new track keeps path and title and changes from 350 to 900, so the audio differs
            // while the tags stay the same.
            QFile::remove(t1);
            makeTrack(t1, QStringLiteral("Song 1"), 900);
            break;
        case Change::TagsOnly: {
            // ffmpeg cannot write to the file it is reading, so the retagged copy is made outside
            // the library and then put in place. With -c copy the audio stream stays as it was.
            const QString tmp = dir.filePath(QStringLiteral("retag.flac"));
            QVERIFY(Fixtures::run(QStringLiteral("ffmpeg"),
                                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), t1,
                                   QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-metadata"),
                                   QStringLiteral("title=Renamed Song"), tmp}));
            // QFile::rename() does not overwrite an existing file, so the old one has to go first.
            QVERIFY(QFile::remove(t1) && QFile::rename(tmp, t1));
            break;
        }
        case Change::Touched:
            // Changes the file's times and leaves its content alone.
            QVERIFY(Fixtures::run(QStringLiteral("touch"), {t1}));
            break;
        case Change::Renamed:
            QDir().mkpath(library + QStringLiteral("/Other"));
            QVERIFY(QFile::rename(t1, library + QStringLiteral("/Other/first.flac")));
            break;
        case Change::Deleted:
        case Change::DeletedKeep:
            QVERIFY(QFile::remove(t1));
            request.keepOrphans = change == Change::DeletedKeep;
            break;
        case Change::SettingsChanged:
            request.setting.biteRate = request.setting.aryBiteRate.value(1);
            // Makes sure that the second bit rate on the list differs from the preset's; otherwise
            // the row would test no change at all.
            QVERIFY(request.setting.biteRate != requestFor(library, dest).setting.biteRate);
            break;
        case Change::TemplateChanged:
            request.nameTemplate = QStringLiteral("{title}");
            break;
        case Change::OutputDeleted:
            QVERIFY(QFile::remove(out1));
            break;
        case Change::OutputChanged:
        case Change::OutputChangedReplace: {
            QFile file(out1);
            QVERIFY(file.open(QIODevice::Append));
            // The added bytes reach the disk when file goes out of scope at the end of this case,
            // before the second sync looks at the output.
            file.write("user's edit");
            request.replaceChanged = change == Change::OutputChangedReplace;
            break;
        }
        case Change::SourceMissing:
            QVERIFY(QFile::remove(t1));
            // The folder does not exist, like a drive that is not mounted. Together with the
            // removed track this shows that a missing source stops the removal of orphans.
            request.sources << dir.filePath(QStringLiteral("NotMounted"));
            break;
        case Change::ManyOrphans:
        case Change::ManyOrphansAllowed:
            QVERIFY(QFile::remove(t1));
            QVERIFY(QFile::remove(library + QStringLiteral("/Album/t2.flac")));
            request.allowManyOrphans = change == Change::ManyOrphansAllowed;
            break;
        case Change::DryRun:
            // A new track and a deleted one together give the dry run both a conversion and an
            // orphan to leave undone.
            makeTrack(library + QStringLiteral("/Album/t5.flac"), QStringLiteral("Song 5"), 700);
            QVERIFY(QFile::remove(t1));
            request.dryRun = true;
            break;
        }

        Recorder second;
        const auto outcome = sync(request, second);
        // Checked before the expected action, because actionNamed() falls back to Failed for a
        // word it does not know.
        QCOMPARE(countOf(second, TQSyncAction::Failed), 0);
        QCOMPARE(countOf(second, actionNamed(action)), count);
        QCOMPARE(transcoderRuns(), runs);
        QCOMPARE(outcome == TQLibrarySync::Outcome::InStep, inStep);
        // Holds for every row: no temporary output stays behind, whatever the change was.
        QVERIFY(partFilesBelow(dest).isEmpty());

        const QStringList after = outputsBelow(dest);
        switch (change) {
        case Change::TagsOnly:
            // Without a template the file keeps its name and the new title is read from its tags.
            // With one, the file has to be found under its new name and be gone from the old.
            if (firstTemplate.isEmpty())
                QCOMPARE(Fixtures::ffprobeTags(out1).value(QStringLiteral("title")).toString(),
                         QStringLiteral("Renamed Song"));
            else
                QVERIFY(after.contains(QStringLiteral("Band/Renamed Song.mp3")) && !QFileInfo::exists(out1));
            break;
        case Change::Renamed:
            QVERIFY(after.contains(QStringLiteral("Library/Other/first.mp3")));
            QVERIFY(!QFileInfo::exists(out1));
            break;
        case Change::Deleted:
            QVERIFY(!QFileInfo::exists(out1));
            // The file has to be in the trash, not just missing from the destination. The pattern
            // leaves room for a suffix, as the trash may rename a file whose name is already
            // taken.
            QCOMPARE(QDir(work.filePath(QStringLiteral("home/.local/share/Trash/files")))
                         .entryList({QStringLiteral("t1*.mp3")})
                         .isEmpty(),
                     false);
            break;
        case Change::DeletedKeep:
        case Change::SourceMissing:
        case Change::ManyOrphans:
        case Change::DryRun:
            // In these cases nothing may be added or removed, even though sources have gone or, in
            // the dry run, a new one has come.
            QCOMPARE(after, before);
            break;
        case Change::TemplateChanged:
            QVERIFY(after.contains(QStringLiteral("Song 1.mp3")));
            // The count shows that the old names are gone too and that the files were moved, not
            // duplicated.
            QCOMPARE(after.size(), 4);
            break;
        case Change::SettingsChanged:
        case Change::AudioChanged:
        case Change::OutputDeleted:
        case Change::OutputChangedReplace:
            // The names stay as they were, so the output is also decoded to show that what now
            // stands there is a whole file.
            QCOMPARE(after, before);
            QVERIFY(decodes(out1));
            break;
        default:
            break;
        }
        if (change == Change::SourceMissing)
            QVERIFY(second.notes.join(QLatin1Char('\n'))
                        .contains(QStringLiteral("not found; no orphans removed")));
        if (change == Change::DryRun)
            QVERIFY(!QFileInfo::exists(dest + QStringLiteral("/Library/Album/t5.mp3")));

        // The next sync finds everything in step.
        if (inStep && change != Change::DryRun && change != Change::DeletedKeep) {
            // A dry run leaves its work undone and a kept orphan has no source any more, so
            // neither case is expected to come out fully unchanged here.
            Recorder third;
            request.dryRun = false;
            QCOMPARE(sync(request, third), TQLibrarySync::Outcome::InStep);
            // The number of reports is itself the expected count, so a single report with another
            // action fails the check.
            QCOMPARE(countOf(third, TQSyncAction::Unchanged), int(third.reports.size()));
        }
    }

    // Covers both kinds of picture: one embedded in a track and one lying beside it as a file. Two
    // syncs with falling limits show that a new limit alone makes the sync fit them again.
    void maxCover()
    {
        QTemporaryDir dir(work.filePath(QStringLiteral("cover-XXXXXX")));
        const QString library = dir.filePath(QStringLiteral("Music"));
        const QString big = dir.filePath(QStringLiteral("big.png"));
        QVERIFY(Fixtures::run(QStringLiteral("ffmpeg"),
                              {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                               QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("testsrc=s=1000x1000"), QStringLiteral("-frames:v"),
                               QStringLiteral("1"), big}));
        QDir().mkpath(library + QStringLiteral("/A"));
        QVERIFY(!Fixtures::makeAudio(library + QStringLiteral("/A/one.flac"), 1.0, Fixtures::coverArgs(big))
                     .isEmpty());
        QVERIFY(QFile::copy(big, library + QStringLiteral("/A/front.png")));
        const QString dest = dir.filePath(QStringLiteral("Card"));
        const QString output = dest + QStringLiteral("/Music/A/one.mp3");
        const QString image = dest + QStringLiteral("/Music/A/front.jpg");

        TQSyncRequest request = requestFor(library, dest);
        // The pictures are 1000 by 1000, so each has to shrink to 300 by 300.
        request.maxCover = 300;
        Recorder first;
        QCOMPARE(sync(request, first), TQLibrarySync::Outcome::InStep);
        // One run for the one track: fitting the separate image does not go through the
        // transcoder.
        QCOMPARE(transcoderRuns(), 1);
        QString codec;
        QCOMPARE(largestSide(output, &codec), 300);
        QCOMPARE(codec, QStringLiteral("mjpeg"));
        QCOMPARE(largestSide(image, &codec), 300);
        QCOMPARE(codec, QStringLiteral("mjpeg"));
        // The image changes from PNG to JPEG and takes the matching extension; a copy under the
        // old name must not appear next to it.
        QVERIFY(!QFileInfo::exists(dest + QStringLiteral("/Music/A/front.png")));

        // A smaller size refits both without the transcoder.
        QFile::remove(countFile);
        request.maxCover = 120;
        Recorder second;
        QCOMPARE(sync(request, second), TQLibrarySync::Outcome::InStep);
        // One track counts as retagged. The separate image is refitted as well but is not reported
        // under that action.
        QCOMPARE(countOf(second, TQSyncAction::Retagged), 1);
        QCOMPARE(transcoderRuns(), 0);
        QCOMPARE(largestSide(output), 120);
        QCOMPARE(largestSide(image), 120);
        QVERIFY(decodes(output));
    }

    // The encodes column is 0 where the MP3's audio stream is to be copied and 1 where it is to be
    // encoded again. A source at exactly the chosen rate, such as 128k against 128, belongs to the
    // copied ones.
    void copyLossy_data()
    {
        QTest::addColumn<QString>("sourceRate");
        QTest::addColumn<QString>("chosenRate");
        QTest::addColumn<int>("encodes");
        QTest::newRow("at the bit rate") << "128k" << "128" << 0;
        QTest::newRow("below the bit rate") << "96k" << "192" << 0;
        QTest::newRow("above the bit rate") << "256k" << "192" << 1;
    }

    void copyLossy()
    {
        QFETCH(QString, sourceRate);
        QFETCH(QString, chosenRate);
        QFETCH(int, encodes);
        QTemporaryDir dir(work.filePath(QStringLiteral("lossy-XXXXXX")));
        const QString library = dir.filePath(QStringLiteral("Music"));
        const QString source = library + QStringLiteral("/one.mp3");
        QDir().mkpath(library);
        QVERIFY(!Fixtures::makeAudio(source, 1.0,
                                     {QStringLiteral("-c:a"), QStringLiteral("libmp3lame"),
                                      QStringLiteral("-b:a"), sourceRate})
                     .isEmpty());
        const QString dest = dir.filePath(QStringLiteral("Card"));
        TQSyncRequest request = requestFor(library, dest);
        request.setting.biteRate = chosenRate;
        request.copyLossy = true;
        QFile::remove(countFile);
        Recorder recorder;
        QCOMPARE(sync(request, recorder), TQLibrarySync::Outcome::InStep);
        // A copy goes through the transcoder too, so there is one run in all three rows; the next
        // check tells a copy from an encode.
        QCOMPARE(transcoderRuns(), 1);
        QCOMPARE(transcoderEncodes(), encodes);
        const QString output = dest + QStringLiteral("/Music/one.mp3");
        QVERIFY(decodes(output));
        // The audio hashes have to match when the stream was copied and differ when it was encoded
        // again, so both directions are checked.
        QCOMPARE(TQAudioHash::of(output) == TQAudioHash::of(source), encodes == 0);
    }

    // Syncs two playlists and compares them byte for byte, since line ends, comments and encoding
    // have to survive while the entries are rewritten to the new files.
    void playlists()
    {
        QTemporaryDir dir(work.filePath(QStringLiteral("playlist-XXXXXX")));
        const QString library = dir.filePath(QStringLiteral("Music"));
        makeTrack(library + QStringLiteral("/A/one.flac"), QStringLiteral("One"), 300);
        makeTrack(library + QStringLiteral("/B/two.flac"), QStringLiteral("Two"), 400);
        QFile utf8(library + QStringLiteral("/A/mix.m3u8"));
        QVERIFY(utf8.open(QIODevice::WriteOnly));
        // Holds a relative entry, an absolute one and one whose file does not exist, with CRLF
        // line ends.
        utf8.write("#EXTM3U\r\n#EXTINF:1,One\r\none.flac\r\n" +
                   (library + QStringLiteral("/B/two.flac")).toUtf8() +
                   "\r\n#EXTINF:1,Gone\r\n/nowhere/gone.flac\r\n");
        utf8.close();
        QFile latin(library + QStringLiteral("/B/caf\u00e9.m3u"));
        QVERIFY(latin.open(QIODevice::WriteOnly));
        // The byte E9 is an accented e in Latin-1 and not valid UTF-8 at this place, so reading
        // the file as UTF-8 and writing it back would change it.
        latin.write("# caf\xe9\n../A/one.flac\n");
        latin.close();

        const QString dest = dir.filePath(QStringLiteral("Card"));
        Recorder recorder;
        QCOMPARE(sync(requestFor(library, dest), recorder), TQLibrarySync::Outcome::InStep);
        // The absolute entry becomes relative to the playlist, so it still works when the card is
        // mounted elsewhere. The entry for the missing file goes together with its EXTINF line,
        // and the CRLF line ends stay.
        QCOMPARE(Fixtures::readAll(dest + QStringLiteral("/Music/A/mix.m3u8")),
                 QByteArray("#EXTM3U\r\n#EXTINF:1,One\r\none.mp3\r\n../B/two.mp3\r\n"));
        QCOMPARE(Fixtures::readAll(dest + QStringLiteral("/Music/B/caf\u00e9.m3u")),
                 QByteArray("# caf\xe9\n../A/one.mp3\n"));
        for (const TQSyncReport &report : recorder.reports)
            QVERIFY(report.action != TQSyncAction::Failed);
    }

    // Holds the destination's database open in this process and starts the program on the same
    // destination, which has to give up without converting.
    void secondSyncExits()
    {
        QTemporaryDir dir(work.filePath(QStringLiteral("lock-XXXXXX")));
        const QString library = dir.filePath(QStringLiteral("Music"));
        makeTrack(library + QStringLiteral("/one.flac"), QStringLiteral("One"));
        const QString dest = dir.filePath(QStringLiteral("Card"));
        // No sync has made the destination yet, so the test creates it before opening the database
        // there.
        QDir().mkpath(dest);
        // Must stay in scope until the program has ended, because it is what plays the part of the
        // running sync.
        TQSyncDatabase running(dest);
        QString error;
        QCOMPARE(running.open(&error), TQSyncDatabase::Open::Ok);

        const CliRun run =
            runCli({QStringLiteral("sync"), QStringLiteral("--format"), QStringLiteral("mp3"), library, dest},
                   {{}, {}, {}, {}, 10000});
        QVERIFY(run.finished);
        // A busy destination gives exit status 1, distinct from the 2 that usageErrors() expects
        // for wrong arguments.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("another sync into"), run.err.constData());
        QVERIFY(!QFileInfo::exists(dest + QStringLiteral("/Music/one.mp3")));
    }

    // In turn: no format, a single path, a word that --orphans does not take, and a destination
    // inside the source.
    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no format") << QStringList{QStringLiteral("src"), QStringLiteral("dst")};
        QTest::newRow("one path") << QStringList{QStringLiteral("--format"), QStringLiteral("MP3"),
                                                 QStringLiteral("dst")};
        QTest::newRow("orphans word")
            << QStringList{QStringLiteral("--format"), QStringLiteral("MP3"), QStringLiteral("--orphans"),
                           QStringLiteral("delete"),   QStringLiteral("src"), QStringLiteral("dst")};
        QTest::newRow("dest inside source") << QStringList{QStringLiteral("--format"), QStringLiteral("MP3"),
                                                           QStringLiteral("src"), QStringLiteral("src/card")};
    }

    void usageErrors()
    {
        QFETCH(QStringList, args);
        QTemporaryDir dir(work.filePath(QStringLiteral("usage-XXXXXX")));
        // The source folder exists, so a row is not refused merely because src is missing.
        QDir().mkpath(dir.filePath(QStringLiteral("src")));
        const CliRun run =
            runCli(QStringList{QStringLiteral("sync")} + args, {{}, dir.path(), {}, {}, 10000});
        QCOMPARE(run.exitCode, 2);
        // Wrong arguments have to be noticed before anything is written, so the destination must
        // not have been created.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("dst"))));
    }

    // Kills the program several times in the middle of a sync and checks that one undisturbed run
    // then repairs everything: files, leftovers and database.
    void killedAndRerun()
    {
        QTemporaryDir dir(work.filePath(QStringLiteral("kill-XXXXXX")));
        const QString library = dir.filePath(QStringLiteral("Music"));
        // Spreads 40 tracks over the folders D0 to D3 by i % 4, so track 5 is D1/t5.flac. The
        // number is large enough to leave work for the kills to interrupt.
        for (int i = 0; i < 40; ++i)
            makeTrack(QStringLiteral("%1/D%2/t%3.flac").arg(library).arg(i % 4).arg(i),
                      QStringLiteral("T%1").arg(i), 200 + 10 * i);
        const QString dest = dir.filePath(QStringLiteral("Card"));
        const QStringList args{QStringLiteral("sync"),
                               QStringLiteral("--format"),
                               QStringLiteral("MP3"),
                               QStringLiteral("--jobs"),
                               QStringLiteral("4"),
                               library,
                               dest};
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (int kill = 0; kill < 5; ++kill) {
            QProcess process;
            process.setProcessEnvironment(env);
            // Started through QProcess and not runCli(), because the test needs the process id in
            // order to kill it.
            process.start(qEnvironmentVariable("TONQUIL_CLI"), args);
            QVERIFY(process.waitForStarted());
            // Waits between 50 and 649 ms, so the kills hit different stages of the sync. SIGKILL
            // cannot be caught, which means the program gets no chance to tidy up or release
            // anything itself.
            QThread::msleep(50 + QRandomGenerator::global()->bounded(600));
            ::kill(pid_t(process.processId()), SIGKILL);
            // Makes sure the killed process is gone before the next one starts on the same
            // destination.
            process.waitForFinished();
        }
        // The first five arguments, "sync" up to "--jobs 4", are reused, and --json goes in before
        // the two paths.
        const CliRun rerun = runCli(args.mid(0, 5) + QStringList{QStringLiteral("--json"), library, dest},
                                    {{}, {}, {}, {}, 120000});
        QVERIFY(rerun.finished);
        QCOMPARE(rerun.exitCode, 0);
        const QStringList outputs = outputsBelow(dest);
        // One output per track: none is missing and none was written twice under another name.
        QCOMPARE(outputs.size(), 40);
        for (const QString &output : outputs)
            QVERIFY2(decodes(dest + QLatin1Char('/') + output), qPrintable(output));
        QVERIFY(partFilesBelow(dest).isEmpty());
        // Can be opened because the last run has ended; secondSyncExits() shows that an open
        // database keeps another sync out.
        TQSyncDatabase database(dest);
        QString error;
        QCOMPARE(database.open(&error), TQSyncDatabase::Open::Ok);
        QCOMPARE(database.integrityCheck(), QStringLiteral("ok"));
        // One row per track, so the interrupted runs left neither gaps nor duplicates in the
        // records.
        QCOMPARE(database.rows().size(), 40);
    }
};

QTEST_GUILESS_MAIN(TestSync)
#include "tst_sync.moc"
