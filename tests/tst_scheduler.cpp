/*
 * Checks conversion runs from loaded rows to files on disk. The tests fill a TQWorkspace with
 * format containers, load sources through ConversionFixtures, and hand an output folder and a
 * width to TQConversionScheduler, which reports back through the rows' states, a RecordingView and
 * the runFinished signal. A spy on that signal has to exist before the run starts, and final
 * states are read once it has come. Some tests put a shell script in the transcoder's place
 * through a setting shared by the process, which cleanup clears after each test.
 */
#include "core/Conversion/ConvertOperation.h"
#include "core/Conversion/TQTranscoderCommand.h"
#include "core/Conversion/TQConversionScheduler.h"
#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Import/TQFileIntake.h"
#include "core/Model/LSMedia.h"
#include "core/Model/TQWorkspace.h"
#include "RowValues.h"

#include "ConversionFixtures.h"
#include "Fixtures.h"
#include "RecordingView.h"

#include <QtTest>

using Fixtures::childProcessCount;
using Fixtures::fileNames;
using Fixtures::readAll;

// All tests share one temporary folder, so each uses source and output names of its own; a
// repeated output name would bring numbers such as song(1).mp3 into the listings.
class TestScheduler : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    /// Puts the files into the container through the real intake.
    void load(TQWorkspace &workspace, const QString &format, const QStringList &paths)
    {
        QVERIFY(ConversionFixtures::loadInto(workspace, format, paths));
    }

    void runToEnd(TQConversionScheduler &scheduler, const QString &out, bool organized, int width)
    {
        QSignalSpy finished(&scheduler, &TQConversionScheduler::runFinished);
        scheduler.doRealConverterTask({out, organized, false, width, {}});
        QVERIFY(finished.wait(120000));
    }

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        FFMpegInit();
    }

    // QtTest calls this after every test function, also after one that failed partway, so a script
    // or a missing path set there does not serve the next test.
    void cleanup() { TQTranscoderCommand::setTranscoderPath(QString()); }

    // The text is compared to the letter, down to the absent space after the full stop and the
    // space before each line break. Two failed names are both listed; of four, only a, b and c
    // appear, followed by dots, while the count still says 4.
    void summaryText_data()
    {
        QTest::addColumn<int>("succeeded");
        QTest::addColumn<QStringList>("failed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no failures") << 3 << QStringList{}
                                     << QStringLiteral("3 files has been successfully converted.");
        QTest::newRow("two failed") << 1 << QStringList{QStringLiteral("a"), QStringLiteral("b")}
                                    << QStringLiteral(
                                           "1 files has been successfully converted.except 2 files "
                                           "failed,including: \na \nb");
        QTest::newRow("four failed") << 5
                                     << QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                                    QStringLiteral("c"), QStringLiteral("d")}
                                     << QStringLiteral(
                                            "5 files has been successfully converted.except 4 files "
                                            "failed,including: \na \nb \nc...");
    }
    void summaryText()
    {
        QFETCH(int, succeeded);
        QFETCH(QStringList, failed);
        QFETCH(QString, expected);
        QCOMPARE(TQConversionScheduler::summaryText(succeeded, failed), expected);
    }

    // Values from 0 to 100 are percentages and negative ones are states. Taken as a mean over the
    // rows, 50 gives 0.5 and -2 gives 0.9, so (0.5 + 0.9) / 2 = 0.7. In the last case -4, -3 and
    // 100 count 1 each and -1 counts 0: 3 / 4 = 0.75. No rows give 0, not a division by zero.
    void totalProgress_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("expected");
        QTest::newRow("empty") << QList<double>{} << 0.0;
        QTest::newRow("half and sending") << QList<double>{50.0, -2.0} << 0.7;
        QTest::newRow("ended states count full") << QList<double>{-4.0, -3.0, 100.0, -1.0} << 0.75;
    }
    void totalProgress()
    {
        QFETCH(QList<double>, values);
        QFETCH(double, expected);
        TQWorkspace workspace;
        workspace.addFormatContainer(QStringLiteral("MP3"));
        for (double value : values) {
            auto entry = std::make_shared<TQMusicInfo>();
            setArchivedRow(*entry, value);
            workspace.appendEntries(QStringLiteral("MP3"), {entry});
        }
        TQConversionScheduler scheduler(workspace, nullptr);
        QCOMPARE(scheduler.getTotalConvertProgress(), expected);
    }

    // One source goes to two containers in a single run. With organized set, each container's
    // output lands in a folder of its title, MP3 or AAC, while the extension comes from the
    // format: AAC gives m4a.
    void runConvertsEveryContainerIntoFormatFolders()
    {
        const QString src = Fixtures::makeAudio(dir.filePath(QStringLiteral("one song.flac")), 1.0);
        QVERIFY(!src.isEmpty());
        const QByteArray before = readAll(src);
        TQWorkspace workspace;
        workspace.addFormatContainer(QStringLiteral("MP3"));
        workspace.addFormatContainer(QStringLiteral("AAC"));
        TQFormatSetting *mp3 = workspace.getFormatSettingForFormatName(QStringLiteral("MP3"));
        mp3->sampleRate = QStringLiteral("Use Source");
        mp3->channels = QStringLiteral("Mono");
        load(workspace, QStringLiteral("MP3"), {src});
        load(workspace, QStringLiteral("AAC"), {src});

        RecordingView view;
        TQConversionScheduler scheduler(workspace, &view);
        const QString out = dir.filePath(QStringLiteral("out-organized"));
        QSignalSpy starting(&scheduler, &TQConversionScheduler::runStarting);
        runToEnd(scheduler, out, true, 2);
        QCOMPARE(starting.size(), 1);

        QCOMPARE(fileNames(out + QStringLiteral("/MP3")), QStringList{QStringLiteral("one song.mp3")});
        QCOMPARE(fileNames(out + QStringLiteral("/AAC")), QStringList{QStringLiteral("one song.m4a")});
        QCOMPARE(view.summary, QStringLiteral("2 files has been successfully converted."));
        QCOMPARE(workspace.enumAppState(), TQAppState::Idle);
        QCOMPARE(view.calls.first(), QStringLiteral("conversionDidStart"));
        QCOMPARE(view.calls.last(), QStringLiteral("conversionDidEnd"));
        QCOMPARE(view.finishedEntries.size(), 2);
        const TQMusicInfoPtr entry = workspace.getDataForFormat(QStringLiteral("MP3"))->first();
        // The state is kept twice, on the row and on its media, and a run has to update both.
        QCOMPARE(entry->eumCvtState, TQConvertState::Converted);
        QCOMPARE(entry->mediaInfo->eumCvtState(), TQConvertState::Converted);
        QCOMPARE(entry->mediaInfo->dAOSamplerate(), 44100.0);
        QCOMPARE(entry->mediaInfo->iAOChanels(), 1);
        QCOMPARE(Fixtures::ffprobe(out + QStringLiteral("/MP3/one song.mp3"))
                     .value(QLatin1String("streams"))
                     .toArray()
                     .first()
                     .toObject()
                     .value(QLatin1String("channels"))
                     .toInt(),
                 1);
        QCOMPARE(scheduler.getTotalConvertProgress(), 1.0);
        QCOMPARE(readAll(src), before);
    }

    void useSourceBitrateOfLosslessSourceStaysWithinChoices()
    {
        const QString wav = Fixtures::makeAudio(dir.filePath(QStringLiteral("lossless.wav")), 1.0);
        TQWorkspace workspace;
        QVERIFY(workspace.addFormatContainer(QStringLiteral("OGG")));
        TQFormatSetting *ogg = workspace.getFormatSettingForFormatName(QStringLiteral("OGG"));
        ogg->biteRate = ogg->sampleRate = ogg->channels = QStringLiteral("Use Source");
        load(workspace, QStringLiteral("OGG"), {wav});
        TQConversionScheduler scheduler(workspace, nullptr);
        runToEnd(scheduler, dir.filePath(QStringLiteral("out-lossless")), false, 1);
        const TQMusicInfoPtr entry = workspace.getDataForFormat(QStringLiteral("OGG"))->first();
        // The source states its rate in bit/s: one 16-bit channel at 44100 Hz is 705600. The
        // output's figure is in kbit/s, and 705 is above what the format offers, so "Use Source"
        // settles at 320 instead of passing the source's rate on.
        QVERIFY(entry->mediaInfo->audioBitrate() > 700000.0);
        QCOMPARE(entry->mediaInfo->dAOBitrate(), 320.0);
        QCOMPARE(entry->mediaInfo->eumCvtState(), TQConvertState::Converted);
    }

    // Three files compete for song.mp3: one already there and two sources that differ only in
    // folder and extension, converted at the same time. None may overwrite another, so the new
    // ones take (1) and (2); which source gets which is left open, as the order of claiming may
    // vary.
    void sameBaseNameAndExistingOutputsKeepEveryFile()
    {
        QDir(dir.path()).mkpath(QStringLiteral("a"));
        QDir(dir.path()).mkpath(QStringLiteral("b"));
        const QString flac = Fixtures::makeAudio(dir.filePath(QStringLiteral("a/song.flac")), 1.0);
        const QString wav = Fixtures::makeAudio(dir.filePath(QStringLiteral("b/song.wav")), 1.0);
        const QString out = dir.filePath(QStringLiteral("out-same"));
        QDir().mkpath(out);
        QFile existing(out + QStringLiteral("/song.mp3"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("keep me");
        existing.close();

        TQWorkspace workspace;
        workspace.addFormatContainer(QStringLiteral("MP3"));
        load(workspace, QStringLiteral("MP3"), {flac, wav});
        TQConversionScheduler scheduler(workspace, nullptr);
        runToEnd(scheduler, out, false, 2);

        QCOMPARE(fileNames(out), (QStringList{QStringLiteral("song(1).mp3"), QStringLiteral("song(2).mp3"),
                                              QStringLiteral("song.mp3")}));
        QCOMPARE(readAll(out + QStringLiteral("/song.mp3")), QByteArray("keep me"));
    }

    // A source can drop out at two stages. One refused at loading gets no row and is not in the
    // summary; one whose encoder fails keeps its row, marked Failed, and is named there by its
    // base name. A good file beside them has to convert all the same.
    void corruptSourceAndUnwritableFolderFail()
    {
        const QString good = Fixtures::makeAudio(dir.filePath(QStringLiteral("good.wav")), 1.0);
        // Six channels kept by "Use Source": the MP3 encoder refuses them and the transcoder fails.
        const QString refused = Fixtures::makeAudio(
            dir.filePath(QStringLiteral("refused.wav")), 1.0,
            {QStringLiteral("-af"), QStringLiteral("pan=5.1|c0=c0|c1=c0|c2=c0|c3=c0|c4=c0|c5=c0")});
        const QString corrupt = dir.filePath(QStringLiteral("corrupt.wav"));
        {
            // Keeps the first 44 bytes, the length of a plain WAV header, and follows them with a
            // fixed pattern instead of random bytes, so each run of the test sees the same
            // filling: i = 1 gives 239, i = 2 gives 222.
            QByteArray bytes = readAll(good).left(44);
            for (int i = 0; i < 4096; ++i)
                bytes.append(char((i * 7919) & 0xff));
            QFile file(corrupt);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        TQWorkspace workspace;
        workspace.addFormatContainer(QStringLiteral("MP3"));
        workspace.getFormatSettingForFormatName(QStringLiteral("MP3"))->channels =
            QStringLiteral("Use Source");
        workspace.getFormatSettingForFormatName(QStringLiteral("MP3"))->biteRate = QStringLiteral("128");
        load(workspace, QStringLiteral("MP3"), {good, corrupt, refused});
        // The corrupt file does not load; the others do.
        QCOMPARE(workspace.getDataForFormat(QStringLiteral("MP3"))->size(), 2);

        RecordingView view;
        TQConversionScheduler scheduler(workspace, &view);
        const QString out = dir.filePath(QStringLiteral("out-mixed"));
        runToEnd(scheduler, out, false, 2);
        const TQMusicList &mp3 = *workspace.getDataForFormat(QStringLiteral("MP3"));
        // The rows keep the order of loading without a gap for the corrupt file, so index 1 is
        // refused.wav.
        QCOMPARE(mp3.at(0)->mediaInfo->eumCvtState(), TQConvertState::Converted);
        QCOMPARE(mp3.at(1)->mediaInfo->eumCvtState(), TQConvertState::Failed);
        QCOMPARE(mp3.at(1)->eumCvtState, TQConvertState::Failed);
        // The failed conversion leaves no empty or partial file.
        QCOMPARE(fileNames(out), QStringList{QStringLiteral("good.mp3")});
        QCOMPARE(view.summary, QStringLiteral("1 files has been successfully converted.except 1 files "
                                              "failed,including: \nrefused"));

        // A folder nobody can write into, not even root.
        TQWorkspace second;
        second.addFormatContainer(QStringLiteral("MP3"));
        load(second, QStringLiteral("MP3"), {good});
        TQConversionScheduler again(second, nullptr);
        runToEnd(again, QStringLiteral("/proc/1"), false, 1);
        QCOMPARE(second.getDataForFormat(QStringLiteral("MP3"))->first()->mediaInfo->eumCvtState(),
                 TQConvertState::Failed);
    }

    // A program that cannot start must end each row as Failed and still let runFinished come;
    // otherwise runToEnd would wait its full two minutes. No output may stay behind either.
    void missingTranscoderFailsEveryEntry()
    {
        const QString src = Fixtures::makeAudio(dir.filePath(QStringLiteral("lonely.wav")), 0.5);
        TQTranscoderCommand::setTranscoderPath(dir.filePath(QStringLiteral("no-such-ffmpeg")));
        TQWorkspace workspace;
        workspace.addFormatContainer(QStringLiteral("MP3"));
        load(workspace, QStringLiteral("MP3"), {src, src});
        RecordingView view;
        TQConversionScheduler scheduler(workspace, &view);
        const QString out = dir.filePath(QStringLiteral("out-missing"));
        runToEnd(scheduler, out, false, 2);
        for (const auto &entry : *workspace.getDataForFormat(QStringLiteral("MP3")))
            QCOMPARE(entry->mediaInfo->eumCvtState(), TQConvertState::Failed);
        QVERIFY(fileNames(out).isEmpty());
        QVERIFY(view.summary.startsWith(QStringLiteral("0 files has been successfully converted.except 2")));
    }

    void widthLimitsTranscodersAtOnce()
    {
        const QString log = dir.filePath(QStringLiteral("concurrency.log"));
        qputenv("TQ_FAKE_LOG", QFile::encodeName(log));
        // Stands in for a slow encoder. The log gets a line at the start and one at the end,
        // appended so that parallel scripts do not overwrite each other's. The empty for loop
        // leaves the last argument, the output path, in last, and the file is then created so that
        // there is an output to find.
        const QString fake = ConversionFixtures::writeScript(
            dir.filePath(QStringLiteral("slow-ffmpeg")),
            QByteArray("echo start >> \"$TQ_FAKE_LOG\"\nsleep 0.4\necho end >> \"$TQ_FAKE_LOG\"\n"
                       "for last; do :; done\n: > \"$last\"\nexit 0\n"));
        TQTranscoderCommand::setTranscoderPath(fake);
        const QString src = Fixtures::makeAudio(dir.filePath(QStringLiteral("w.wav")), 0.5);
        TQWorkspace workspace;
        workspace.addFormatContainer(QStringLiteral("MP3"));
        load(workspace, QStringLiteral("MP3"), {src, src, src, src, src});
        TQConversionScheduler scheduler(workspace, nullptr);
        runToEnd(scheduler, dir.filePath(QStringLiteral("out-width")), false, 2);

        const auto [starts, peak] = ConversionFixtures::overlapIn(readAll(log));
        // 5 starts mean one process for each row. A peak of 3 would break the width, and a peak of
        // 1 would mean the rows ran one after another; the sleep of 0.4 s gives two scripts time
        // to overlap.
        QCOMPARE(starts, 5);
        QCOMPARE(peak, 2);
    }

    void findOperationForMusicInfoWhileQueued()
    {
        const QString fake = ConversionFixtures::writeScript(dir.filePath(QStringLiteral("sleepy-ffmpeg")),
                                                             QByteArray("sleep 30\n"));
        TQTranscoderCommand::setTranscoderPath(fake);
        const QString src = Fixtures::makeAudio(dir.filePath(QStringLiteral("find.wav")), 0.5);
        TQWorkspace workspace;
        workspace.addFormatContainer(QStringLiteral("MP3"));
        load(workspace, QStringLiteral("MP3"), {src, src});
        TQConversionScheduler scheduler(workspace, nullptr);
        QSignalSpy finished(&scheduler, &TQConversionScheduler::runFinished);
        scheduler.doRealConverterTask({dir.filePath(QStringLiteral("out-find")), false, false, 1, {}});
        const TQMusicList &entries = *workspace.getDataForFormat(QStringLiteral("MP3"));
        const auto running = scheduler.findOperationForMusicInfo(entries.at(0));
        QVERIFY(running);
        QCOMPARE(running->musicToConvert(), entries.at(0));
        auto stranger = std::make_shared<TQMusicInfo>();
        // Same path as a loaded row but another format: the path alone must not be enough for a
        // match.
        stranger->strFilePath = src;
        stranger->strMusicType = QStringLiteral("AAC");
        QVERIFY(!scheduler.findOperationForMusicInfo(stranger));
        QVERIFY(!scheduler.findOperationForMusicInfo(nullptr));
        scheduler.clickCancelAll();
        // Uncancelled, two sleeps of 30 s in turn would take 60 s, so a signal within 30 s shows
        // that the cancel cut the run short.
        QVERIFY(finished.wait(30000));
        QVERIFY(!scheduler.findOperationForMusicInfo(entries.at(0)));
    }

    void cancelAllMidwayLeavesNothingBehind()
    {
        // Long enough that a loaded two-core machine is still encoding the first when the cancel
        // comes; a progress report takes its time to reach this thread.
        const QString src = Fixtures::makeAudio(dir.filePath(QStringLiteral("long.flac")), 600.0);
        const QByteArray before = readAll(src);
        TQWorkspace workspace;
        workspace.addFormatContainer(QStringLiteral("MP3"));
        load(workspace, QStringLiteral("MP3"), {src, src, src});
        RecordingView view;
        TQConversionScheduler scheduler(workspace, &view);
        const QString out = dir.filePath(QStringLiteral("out-cancel"));
        QSignalSpy finished(&scheduler, &TQConversionScheduler::runFinished);
        // In one process each, so that the first is still converting when the cancel comes.
        TQRunRequest request{out, false, false, 1, {}};
        request.options.keepWhole = true;
        scheduler.doRealConverterTask(request);
        const TQMusicInfoPtr first = workspace.getDataForFormat(QStringLiteral("MP3"))->first();
        // Progress above 0 shows that the encoder has begun to report, so the cancel hits a
        // running conversion and not a queue that has yet to start. The macro turns the event loop
        // between its checks, which lets those reports in.
        QTRY_VERIFY_WITH_TIMEOUT(first->dConvertProgress > 0.0, 30000);
        scheduler.clickCancelAll();
        QVERIFY(finished.wait(30000));

        for (const auto &entry : *workspace.getDataForFormat(QStringLiteral("MP3"))) {
            QCOMPARE(entry->mediaInfo->eumCvtState(), TQConvertState::Canceled);
            QCOMPARE(entry->eumCvtState, TQConvertState::Canceled);
        }
        // The two rows that never got their turn at width 1 are reported as finished as well, so a
        // view hears about each row.
        QCOMPARE(view.finishedEntries.size(), 3);
        QVERIFY(fileNames(out).isEmpty());
        QCOMPARE(readAll(src), before);
        QTRY_COMPARE_WITH_TIMEOUT(childProcessCount(), 0, 5000);
        // A canceled row counts neither as converted nor as failed, so the text has no "except"
        // part.
        QCOMPARE(view.summary, QStringLiteral("0 files has been successfully converted."));
    }
};

QTEST_GUILESS_MAIN(TestScheduler)
#include "tst_scheduler.moc"
