// Where a run puts each format's outputs: the run's folder, the format's own folder or
// beside the sources; and that an output never lands on its own source.

#include "core/Conversion/TQConversionScheduler.h"
#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Model/TQWorkspace.h"

#include "CliRunner.h"
#include "ConversionFixtures.h"
#include "Fixtures.h"

#include <QtTest>

using ConversionFixtures::folderEntries;
using ConversionFixtures::sha1;

// Converts real files, through the scheduler and through the command line, and compares what is on
// disk afterwards with the exact list expected. The cases share one temporary directory but each
// converting case works in a numbered folder of its own, so no output can take a name another case
// counts on.
class TestOutputFolders : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // Both fixtures are made once in initTestCase(). Cases that convert work on copies, so the
    // fixtures stay the same for later rows.
    QString mp3Source;
    QString wavSource;
    // Shared by the "case-" and "formats-" folders and raised before use, so numbering starts at 1
    // and no number comes twice.
    int folderCount = 0;

    /// A fresh folder with a copy of source named name, and copies of it named as in taken.
    QString sourceFolder(const QString &source, const QString &name, const QStringList &taken = {})
    {
        // The source and the taken names all get the same bytes; only their names differ, which is
        // what the naming rules have to deal with.
        const QString folder = dir.filePath(QStringLiteral("case-%1").arg(++folderCount));
        QDir().mkpath(folder);
        for (const QString &copy : QStringList{name} + taken)
            QFile::copy(source, folder + QLatin1Char('/') + copy);
        return folder;
    }

    // Each run gets a new scheduler, so a second run knows of the first only through the workspace
    // and the files on disk. A failed QVERIFY here returns from this helper alone: the test is
    // marked failed, but its caller goes on.
    static void run(TQWorkspace &workspace, const TQRunRequest &request)
    {
        TQConversionScheduler scheduler(workspace, nullptr);
        QSignalSpy finished(&scheduler, &TQConversionScheduler::runFinished);
        scheduler.doRealConverterTask(request);
        // The wait needs runFinished to arrive from the event loop; one emitted inside
        // doRealConverterTask() would come before the wait and not end it.
        QVERIFY(finished.wait(120000));
    }

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        FFMpegInit();
        mp3Source = Fixtures::makeAudio(dir.filePath(QStringLiteral("fixture.mp3")), 1.0);
        wavSource = Fixtures::makeAudio(dir.filePath(QStringLiteral("fixture.wav")), 1.0);
        // A failure in initTestCase() makes QtTest skip the other tests, so they need not check
        // the fixtures again.
        QVERIFY(!mp3Source.isEmpty() && !wavSource.isEmpty());
    }

    void outputNeverLandsOnItsSource_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("beside");       // save as original; else the run's folder is the source's
        QTest::addColumn<bool>("skipExisting");
        QTest::addColumn<QString>("nameTemplate");
        QTest::addColumn<QStringList>("taken");  // files there before the run, copies of the source
        QTest::addColumn<int>("runs");
        // The new files only, without the source and the taken names, in the order the folder
        // listing gives them.
        QTest::addColumn<QStringList>("outputs");
        const QString mp3 = QStringLiteral("mp3"), wav = QStringLiteral("wav");
        const QString song = QStringLiteral("song.mp3");
        // The plain result would be song.mp3, which is the source, so the output moves on to
        // song(1).mp3.
        QTest::newRow("MP3 beside itself") << mp3 << song << QStringLiteral("MP3") << true << false << QString()
                                           << QStringList{} << 1 << QStringList{QStringLiteral("song(1).mp3")};
        // Without skip existing the second run finds both song.mp3 and song(1).mp3 in use and
        // writes song(2).mp3.
        QTest::newRow("MP3 beside itself, twice")
            << mp3 << song << QStringLiteral("MP3") << true << false << QString() << QStringList{} << 2
            << QStringList{QStringLiteral("song(1).mp3"), QStringLiteral("song(2).mp3")};
        // The source sits at the wanted output name but does not count as an output that exists.
        // If it did, the run would skip the file and make nothing.
        QTest::newRow("MP3 beside itself, skip existing")
            << mp3 << song << QStringLiteral("MP3") << true << true << QString() << QStringList{} << 1
            << QStringList{QStringLiteral("song(1).mp3")};
        // The same clash reached the other way: save as original is off, but the run's folder
        // happens to be the source's.
        QTest::newRow("run folder is the source's, skip existing")
            << mp3 << song << QStringLiteral("MP3") << false << true << QString() << QStringList{} << 1
            << QStringList{QStringLiteral("song(1).mp3")};
        QTest::newRow("WAV beside itself, skip existing")
            << wav << QStringLiteral("tone.wav") << QStringLiteral("WAV") << true << true << QString()
            << QStringList{} << 1 << QStringList{QStringLiteral("tone(1).wav")};
        // The template gives back the source's base name, so a name built from a template needs
        // the same protection as the default one.
        QTest::newRow("template gives the source's name")
            << mp3 << song << QStringLiteral("MP3") << true << true << QStringLiteral("{filename}")
            << QStringList{} << 1 << QStringList{QStringLiteral("song(1).mp3")};
        // The numbering has to step over a file that was there before the run, and that file must
        // keep its bytes.
        QTest::newRow("first free name taken")
            << mp3 << song << QStringLiteral("MP3") << true << false << QString()
            << QStringList{QStringLiteral("song(1).mp3")} << 1 << QStringList{QStringLiteral("song(2).mp3")};
        // On a disk that tells case apart the lower-case name is free; elsewhere it is the source.
        QTest::newRow("upper-case extension, skip existing")
            << mp3 << QStringLiteral("LOUD.MP3") << QStringLiteral("MP3") << true << true << QString()
            << QStringList{} << 1 << QStringList{QStringLiteral("LOUD.mp3")};
    }
    void outputNeverLandsOnItsSource()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, name);
        QFETCH(QString, format);
        QFETCH(bool, beside);
        QFETCH(bool, skipExisting);
        QFETCH(QString, nameTemplate);
        QFETCH(QStringList, taken);
        QFETCH(int, runs);
        QFETCH(QStringList, outputs);
        const QString folder = sourceFolder(fixture == QLatin1String("mp3") ? mp3Source : wavSource, name, taken);
        const QString source = folder + QLatin1Char('/') + name;
        // Taken before the run, since afterwards an overwritten source could no longer be told
        // from an untouched one.
        const QByteArray sourceSum = sha1(source);
        // Only the first taken file is hashed, which is enough as no row has more than one.
        const QByteArray takenSum = taken.isEmpty() ? QByteArray() : sha1(folder + QLatin1Char('/') + taken.first());

        TQWorkspace workspace;
        workspace.addFormatContainer(format);
        // The setting is looked up by format name, so the format's container has to be added
        // first.
        workspace.getFormatSettingForFormatName(format)->isSaveAsOriginal = beside;
        QVERIFY(ConversionFixtures::loadInto(workspace, format, {source}));
        TQRunRequest request;
        // Beside the sources the run's folder is not used at all.
        request.folder = beside ? dir.filePath(QStringLiteral("unused")) : folder;
        request.options.skipExisting = skipExisting;
        request.options.nameTemplate = nameTemplate;
        // Workspace and request are the same for each run, so a row with two runs repeats the
        // conversion over the first run's output.
        for (int i = 0; i < runs; ++i)
            run(workspace, request);

        QCOMPARE(sha1(source), sourceSum);
        QStringList made = folderEntries(folder);
        // With the source and the earlier files taken out, what is left is what the runs made; one
        // file too many fails as surely as one too few.
        made.removeOne(name);
        for (const QString &before : taken)
            made.removeOne(before);
        QCOMPARE(made, outputs);
        // A right name is not enough: an empty or broken file would pass the comparison above.
        for (const QString &output : outputs)
            QVERIFY2(KSMediaInfo::holdsAudioPacket(folder + QLatin1Char('/') + output), qPrintable(output));
        if (!taken.isEmpty())
            QCOMPARE(sha1(folder + QLatin1Char('/') + taken.first()), takenSum);
        // Beside the sources, the run's folder must not even be created.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("unused"))));
    }

    void eachFormatWritesWhereItsSettingSays_data()
    {
        QTest::addColumn<bool>("besideSources");
        QTest::addColumn<QStringList>("expected"); // paths below the case's folder
        // One run, three destinations: MP3 goes beside its source, AAC below its own folder, and
        // FLAC, with no choice of its own, to the run's folder under a level named after the
        // format. Kept folders add src/sub below the last two.
        QTest::newRow("per format") << false
                                    << QStringList{QStringLiteral("src/sub/piece.mp3"),
                                                   QStringLiteral("own/src/sub/piece.m4a"),
                                                   QStringLiteral("run/FLAC/src/sub/piece.flac")};
        // The request's choice wins over AAC's own folder and the run's folder. The three outputs
        // share src/sub without a clash because their extensions differ from each other and from
        // the WAV source.
        QTest::newRow("the run puts all beside") << true
                                                 << QStringList{QStringLiteral("src/sub/piece.mp3"),
                                                                QStringLiteral("src/sub/piece.m4a"),
                                                                QStringLiteral("src/sub/piece.flac")};
    }
    void eachFormatWritesWhereItsSettingSays()
    {
        QFETCH(bool, besideSources);
        QFETCH(QStringList, expected);
        const QDir base(dir.filePath(QStringLiteral("formats-%1").arg(++folderCount)));
        QVERIFY(base.mkpath(QStringLiteral("src/sub")));
        QVERIFY(QFile::copy(wavSource, base.filePath(QStringLiteral("src/sub/piece.wav"))));

        TQWorkspace workspace;
        // Each format loads the same folder, so one source file is converted three times in one
        // run.
        for (const QString &format : {QStringLiteral("MP3"), QStringLiteral("AAC"), QStringLiteral("FLAC")}) {
            workspace.addFormatContainer(format);
            // Loaded as a folder, so that kept folders apply below each destination.
            QVERIFY(ConversionFixtures::loadInto(workspace, format, {base.filePath(QStringLiteral("src"))}));
        }
        TQFormatSetting *mp3 = workspace.getFormatSettingForFormatName(QStringLiteral("MP3"));
        mp3->isSaveAsOriginal = true;
        // Save as original wins over a format folder chosen before.
        mp3->hasOwnOutputPath = true;
        mp3->outputPath = base.filePath(QStringLiteral("mp3-own"));
        TQFormatSetting *aac = workspace.getFormatSettingForFormatName(QStringLiteral("AAC"));
        aac->hasOwnOutputPath = true;
        aac->outputPath = base.filePath(QStringLiteral("own"));

        TQRunRequest request;
        request.folder = base.filePath(QStringLiteral("run"));
        // Adds the format level to the run's folder, as in run/FLAC; the AAC path expected above
        // shows that a format's own folder gets no such level.
        request.organized = true;
        request.options.keepFolders = true;
        request.besideSources = besideSources;
        run(workspace, request);

        QStringList found;
        // Walks the whole case folder, hidden files included, so an output in a wrong place or a
        // leftover temporary file fails the comparison too.
        QDirIterator it(base.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << base.relativeFilePath(it.next());
        found.removeOne(QStringLiteral("src/sub/piece.wav"));
        // QDirIterator promises no order, so both lists are sorted before they are compared.
        found.sort();
        expected.sort();
        QCOMPARE(found, expected);
        // The walk lists files only and would not notice an empty folder made for the path that
        // lost.
        QVERIFY(!QFileInfo::exists(base.filePath(QStringLiteral("mp3-own"))));
    }

    // The skip existing case again, this time through the command line, where the switch has to
    // reach the same naming rule.
    void cliBesideSources()
    {
        const QString folder = sourceFolder(mp3Source, QStringLiteral("song.mp3"));
        const QString source = folder + QStringLiteral("/song.mp3");
        const QByteArray before = sha1(source);
        const CliRun run = runCli({QStringLiteral("convert"), QStringLiteral("--format"), QStringLiteral("MP3"),
                                   QStringLiteral("--beside-sources"), QStringLiteral("--skip-existing"),
                                   QStringLiteral("--json"), source},
                                  {.timeoutMs = 60000});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.allJson);
        // The reported path must be the numbered name really written, not the one first wanted,
        // since a caller reading the JSON has nothing else to find the file by.
        QCOMPARE(run.lines.first().value(QLatin1String("output")).toString(), folder + QStringLiteral("/song(1).mp3"));
        QCOMPARE(sha1(source), before);
        QCOMPARE(folderEntries(folder), (QStringList{QStringLiteral("song(1).mp3"), QStringLiteral("song.mp3")}));
    }

    // Each option here says where outputs go and so contradicts --beside-sources. The option comes
    // first in its list because the test looks for that entry in the error text.
    void cliBesideSourcesRefusesAnOutputFolder_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::newRow("--output") << QStringList{QStringLiteral("--output"), dir.filePath(QStringLiteral("o"))};
        QTest::newRow("--organize") << QStringList{QStringLiteral("--organize")};
        QTest::newRow("--keep-folders") << QStringList{QStringLiteral("--keep-folders")};
    }
    // The shared fixture is passed directly, without a copy, because a refused command must
    // convert nothing.
    void cliBesideSourcesRefusesAnOutputFolder()
    {
        QFETCH(QStringList, extra);
        const CliRun run = runCli(QStringList{QStringLiteral("convert"), QStringLiteral("--format"),
                                              QStringLiteral("MP3"), QStringLiteral("--beside-sources")}
                                  + extra + QStringList{mp3Source});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 2);
        // The message has to name the option that clashes, so that the user knows which one to
        // drop.
        QVERIFY2(run.err.contains(extra.first().toUtf8()), run.err.constData());
        // Refusal comes before any work: the folder given to --output must not have been created.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("o"))));
    }
};

QTEST_GUILESS_MAIN(TestOutputFolders)
#include "tst_output_folders.moc"
