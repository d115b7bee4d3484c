/*
 * Drives the conversion scheduler end to end on short generated tones and checks what lands on
 * disk: folder layout, skipped and replaced outputs, ReplayGain tags and copied audio packets. A
 * test makes its sources with makeTone or Fixtures::makeAudio, fills a workspace through load,
 * sets run options and calls convert, which blocks until the run is over and hands back the
 * entries with their final states. The workspace and the output folder carry state from one run to
 * the next, which the tests of repeated runs rely on, so the order of their steps matters.
 * Expected loudness and packet hashes come from ffmpeg itself, not from the code under test.
 */
#include "ConversionFixtures.h"
#include "Fixtures.h"

#include "core/Conversion/TQTranscoderCommand.h"
#include "core/Conversion/TQConversionScheduler.h"
#include "core/Conversion/TQReplayGain.h"
#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Import/TQFileIntake.h"
#include "core/Model/LSMedia.h"
#include "core/Model/TQWorkspace.h"

#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using ConversionFixtures::folderEntries;
using ConversionFixtures::sha1;
using Fixtures::fileNames;

namespace
{

/// The gain and peak that ffmpeg's own replaygain filter reports for a file.
TQReplayGain::Value referenceGain(const QString &path)
{
    // The null muxer makes ffmpeg decode the whole file and write no output, so the filter's two
    // figures have to be read from the log text.
    QByteArray text;
    Fixtures::run(QStringLiteral("ffmpeg"),
                  {QStringLiteral("-hide_banner"), QStringLiteral("-i"), path, QStringLiteral("-af"),
                   QStringLiteral("replaygain"), QStringLiteral("-f"), QStringLiteral("null"),
                   QStringLiteral("-")},
                  &text);
    const QString all = QString::fromUtf8(text);
    const auto gain = QRegularExpression(QStringLiteral("track_gain = ([-+0-9.]+) dB")).match(all);
    const auto peak = QRegularExpression(QStringLiteral("track_peak = ([0-9.]+)")).match(all);
    return {gain.captured(1).toDouble(), peak.captured(1).toDouble()};
}

/// The md5 of the file's audio packets, as ffmpeg's md5 muxer gives it.
QByteArray packetMd5(const QString &path)
{
    // With "-c copy" the packets are hashed undecoded, so two files have the same sum when their
    // encoded audio is the same, whatever their containers and tags are. "-map 0:a" keeps a cover
    // picture out of the sum.
    QByteArray out;
    Fixtures::run(QStringLiteral("ffmpeg"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                   QStringLiteral("-map"), QStringLiteral("0:a"), QStringLiteral("-c"),
                   QStringLiteral("copy"), QStringLiteral("-f"), QStringLiteral("md5"), QStringLiteral("-")},
                  &out);
    return out.trimmed();
}

// Reads the number in front of a tag's unit: "-6.20 dB" is cut at the first space to "-6.20" and
// gives -6.2. A peak without a unit passes through whole. A missing tag gives 0.
double tagNumber(const QString &path, const char *key)
{
    return Fixtures::ffprobeTags(path)
        .value(QLatin1String(key))
        .toString()
        .section(QLatin1Char(' '), 0, 0)
        .toDouble();
}

/// A tone; amplitude as a volume factor, so that tracks differ in loudness.
QString makeTone(const QString &path, double seconds, double volume, const QStringList &extra = {})
{
    // The parent folder has to exist before ffmpeg can write the file there. The extra arguments
    // go after the volume filter.
    QDir().mkpath(QFileInfo(path).path());
    return Fixtures::makeAudio(
        path, seconds, QStringList{QStringLiteral("-af"), QStringLiteral("volume=%1").arg(volume)} + extra);
}

// Returns void because QVERIFY leaves the function with a plain return. A failure here ends this
// helper and marks the test as failed, but the caller goes on with its next line.
void setModified(const QString &path, const QDateTime &when)
{
    // setFileTime() works on an open file. ReadWrite does not truncate, so the audio stays as it
    // was and just the time changes.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

} // namespace

// The temporary directory is shared by all test functions and their data rows, so each works under
// names of its own (tree, skip, rg-..., copy-...). Reusing a name would let files of one test
// change the free names and skip decisions of another.
class TestFeatures : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    /// A workspace with one container filled through the real intake.
    std::unique_ptr<TQWorkspace> load(const QString &format, const QStringList &paths)
    {
        auto workspace = std::make_unique<TQWorkspace>();
        workspace->addFormatContainer(format);
        ConversionFixtures::loadInto(*workspace, format, paths);
        return workspace;
    }

    /// Runs every entry once with the options; the entries by source file name.
    QMap<QString, TQMusicInfoPtr> convert(TQWorkspace &workspace, const QString &out,
                                          const TQRunOptions &options, bool organized = false,
                                          QString *summary = nullptr)
    {
        // A new scheduler for each call: what a second run knows of the first comes from the
        // workspace entries and the files on disk, not from a scheduler kept alive.
        TQConversionScheduler scheduler(workspace, nullptr);
        // The spy has to be connected before the run starts, or an early runFinished would be
        // missed. wait() then runs the event loop until the signal comes, for at most 120 seconds.
        QSignalSpy finished(&scheduler, &TQConversionScheduler::runFinished);
        scheduler.doRealConverterTask({out, organized, false, 4, options});
        finished.wait(120000);
        if (summary)
            *summary = scheduler.currentSummary();
        // The key is the bare file name, so of two sources with the same name in different folders
        // the later one replaces the earlier in the map. Tests that look entries up by name use
        // distinct names.
        QMap<QString, TQMusicInfoPtr> entries;
        for (const QString &name : workspace.formatNames()) {
            for (const TQMusicInfoPtr &entry : *workspace.getDataForFormat(name))
                entries.insert(QFileInfo(entry->strFilePath).fileName(), entry);
        }
        return entries;
    }

private slots:
    // Runs once before the first test function, so the settings are isolated before a workspace or
    // scheduler is made.
    void initTestCase()
    {
        Fixtures::isolateSettings();
        FFMpegInit();
    }

    // Runs after each test function and each data row, also when a check failed half way. That
    // takes back the failing script which the skip test installs, so the tests after it do not run
    // with it.
    void cleanup() { TQTranscoderCommand::setTranscoderPath(QString()); }

    void keptFolderTreeWithDuplicateNames()
    {
        // Two files named x.flac would compete for one name in a flat output folder; with the tree
        // kept, each has its own. makeTone returns an empty path when no file could be made.
        const QString music = dir.filePath(QStringLiteral("tree/Music"));
        QVERIFY(!makeTone(music + QStringLiteral("/A/x.flac"), 0.5, 1.0).isEmpty());
        QVERIFY(!makeTone(music + QStringLiteral("/B/x.flac"), 0.5, 0.5).isEmpty());
        const QString loose = makeTone(dir.filePath(QStringLiteral("tree/loose/y.flac")), 0.5, 1.0);
        // One folder and one loose file go in; the intake opens the folder, so three entries come
        // out.
        auto workspace = load(QStringLiteral("MP3"), {music, loose});
        QCOMPARE(workspace->getDataForFormat(QStringLiteral("MP3"))->size(), 3);

        const QString out = dir.filePath(QStringLiteral("tree-out"));
        TQRunOptions options;
        options.keepFolders = true;
        // The last argument turns on the per-format folder, so Music/A/x.flac ends up as
        // tree-out/MP3/Music/A/x.mp3.
        auto entries = convert(*workspace, out, options, true);
        for (const TQMusicInfoPtr &entry : entries)
            QCOMPARE(entry->mediaInfo->eumCvtState(), TQConvertState::Converted);
        // After the per-format folder; a loose file at the top.
        QCOMPARE(fileNames(out + QStringLiteral("/MP3/Music/A")), QStringList{QStringLiteral("x.mp3")});
        QCOMPARE(fileNames(out + QStringLiteral("/MP3/Music/B")), QStringList{QStringLiteral("x.mp3")});
        // The MP3 folder also holds the Music folder, but fileNames gives y.mp3 alone: subfolders
        // are not part of its answer.
        QCOMPARE(fileNames(out + QStringLiteral("/MP3")), QStringList{QStringLiteral("y.mp3")});
        QVERIFY(KSMediaInfo::holdsAudioPacket(out + QStringLiteral("/MP3/Music/B/x.mp3")));

        // The free-name rule holds inside each kept folder.
        convert(*workspace, out, options, true);
        QCOMPARE(fileNames(out + QStringLiteral("/MP3/Music/A")),
                 QStringList({QStringLiteral("x(1).mp3"), QStringLiteral("x.mp3")}));

        // The root travels with an entry through the drag archive; an old archive has none.
        const TQMusicInfoPtr entry = workspace->getDataForFormat(QStringLiteral("MP3"))->first();
        // The root is the parent of the folder that was added, not the folder itself. The path
        // relative to it is Music/A/x.flac, which is why Music appears in the output tree.
        QCOMPARE(entry->strSourceRoot, dir.filePath(QStringLiteral("tree")));
        const auto decoded = TQMusicInfo::unarchiveEntries(TQMusicInfo::archiveEntries({entry}));
        QVERIFY(decoded);
        QCOMPARE(decoded->first()->strSourceRoot, entry->strSourceRoot);
        // Builds such an archive by encoding a current entry and taking the one key out. Decoding
        // must accept the missing key and leave the root empty instead of rejecting the entry.
        QCborMap old;
        entry->encodeWithCoder(old);
        old.remove(QLatin1String("strSourceRoot"));
        const auto oldEntry = TQMusicInfo::initWithCoder(old);
        QVERIFY(oldEntry);
        QVERIFY(oldEntry->strSourceRoot.isEmpty());
    }

    void skipsWhatIsDoneAndReplacesWhatChanged()
    {
        const QString src = dir.filePath(QStringLiteral("skip/src"));
        const QString a = makeTone(src + QStringLiteral("/a.flac"), 0.5, 1.0);
        const QString b = makeTone(src + QStringLiteral("/b.flac"), 0.5, 1.0);
        const QString c = makeTone(src + QStringLiteral("/c.flac"), 0.5, 1.0);
        const QString out = dir.filePath(QStringLiteral("skip/out"));
        // The output folder is made by hand here because the foreign file has to be in it before
        // the first run.
        QDir().mkpath(out);
        // Not audio: never taken for done, never replaced.
        QFile foreign(out + QStringLiteral("/c.mp3"));
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.write("notes, not audio");
        foreign.close();
        auto workspace = load(QStringLiteral("MP3"), {a, b, c});
        TQRunOptions options;
        options.skipExisting = true;

        // Nothing has been converted yet, so skipExisting has nothing to skip and all three
        // sources convert. The name c.mp3 is taken by the text file, so c goes to c(1).mp3.
        QString summary;
        auto entries = convert(*workspace, out, options, false, &summary);
        QCOMPARE(entries.value(QStringLiteral("c.flac"))->mediaInfo->eumCvtState(),
                 TQConvertState::Converted);
        QCOMPARE(fileNames(out), QStringList({QStringLiteral("a.mp3"), QStringLiteral("b.mp3"),
                                              QStringLiteral("c(1).mp3"), QStringLiteral("c.mp3")}));
        QCOMPARE(Fixtures::readAll(out + QStringLiteral("/c.mp3")), QByteArray("notes, not audio"));
        // The hash is kept to show after the second run that a skipped file was not written again
        // with the same name.
        const QByteArray firstA = sha1(out + QStringLiteral("/a.mp3"));

        // Second run over an unchanged library: a and b are skipped, c (whose output is the
        // foreign file) converts again to a free name.
        entries = convert(*workspace, out, options, false, &summary);
        // The state is held both by the entry and by its media info, and the two must agree.
        for (const QString name : {QStringLiteral("a.flac"), QStringLiteral("b.flac")}) {
            QCOMPARE(entries.value(name)->mediaInfo->eumCvtState(), TQConvertState::Skipped);
            QCOMPARE(entries.value(name)->eumCvtState, TQConvertState::Skipped);
        }
        QCOMPARE(summary, QStringLiteral("1 files has been successfully converted. 2 files skipped."));
        QCOMPARE(sha1(out + QStringLiteral("/a.mp3")), firstA);

        // A touched source converts again and replaces its output in place.
        setModified(a, QDateTime::currentDateTime().addSecs(60));
        // c would convert again on each run and add another numbered file. Without it the counts
        // below cover a and b alone, and the folder listing stays the same for the rest of the
        // test.
        workspace->removeEntriesIf(QStringLiteral("MP3"), [](const TQMusicInfoPtr &e) {
            return e->strFilePath.endsWith(QLatin1String("c.flac"));
        });
        const QDateTime before = QFileInfo(out + QStringLiteral("/a.mp3")).lastModified();
        entries = convert(*workspace, out, options, false, &summary);
        QCOMPARE(entries.value(QStringLiteral("a.flac"))->mediaInfo->eumCvtState(),
                 TQConvertState::Converted);
        QCOMPARE(entries.value(QStringLiteral("b.flac"))->mediaInfo->eumCvtState(), TQConvertState::Skipped);
        QCOMPARE(summary, QStringLiteral("1 files has been successfully converted. 1 files skipped."));
        QVERIFY(QFileInfo(out + QStringLiteral("/a.mp3")).lastModified() > before);
        QVERIFY(KSMediaInfo::holdsAudioPacket(out + QStringLiteral("/a.mp3")));
        // In place: no hidden part file left, no a(1).mp3.
        const QStringList expected{QStringLiteral("a.mp3"), QStringLiteral("b.mp3"),
                                   QStringLiteral("c(1).mp3"), QStringLiteral("c(2).mp3"),
                                   QStringLiteral("c.mp3")};
        QCOMPARE(folderEntries(out), expected);

        // When converting the changed source fails, the old output stays whole.
        setModified(a, QDateTime::currentDateTime().addSecs(120));
        const QByteArray kept = sha1(out + QStringLiteral("/a.mp3"));
        // The script stands in for the transcoder: it prints one line to stderr and exits with 1,
        // which must leave a in the Failed state.
        TQTranscoderCommand::setTranscoderPath(
            ConversionFixtures::writeScript(dir.filePath(QStringLiteral("skip/fail.sh")), "echo broken >&2\nexit 1\n"));
        entries = convert(*workspace, out, options);
        QCOMPARE(entries.value(QStringLiteral("a.flac"))->mediaInfo->eumCvtState(), TQConvertState::Failed);
        QCOMPARE(sha1(out + QStringLiteral("/a.mp3")), kept);
        QCOMPARE(folderEntries(out), expected);
    }

    void albumGainFormula_data()
    {
        // Each row gives tracks as {{gain, peak}, length}, then the expected album gain and album
        // peak. The album peak is the largest track peak.
        QTest::addColumn<QList<TQReplayGain::Track>>("tracks");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("peak");
        // -10 log10((100 * 10^0.6 + 300 * 10^0) / 400) = -2.4186
        QTest::newRow("two tracks, lengths weigh")
            << QList<TQReplayGain::Track>{{{-6.0, 0.9}, 100}, {{0.0, 0.5}, 300}} << -2.4186 << 0.9;
        // With one track the length cancels out: -10 log10(42 * 10^-0.35 / 42) = 3.5.
        QTest::newRow("one track is its own album")
            << QList<TQReplayGain::Track>{{{3.5, 0.2}, 42}} << 3.5 << 0.2;
        // Equal gains give the same gain whatever the lengths are, here 10 and 500; the peak is
        // the larger of 0.3 and 0.4.
        QTest::newRow("equal gains") << QList<TQReplayGain::Track>{{{-1.0, 0.3}, 10}, {{-1.0, 0.4}, 500}}
                                     << -1.0 << 0.4;
    }
    void albumGainFormula()
    {
        QFETCH(QList<TQReplayGain::Track>, tracks);
        QFETCH(double, gain);
        QFETCH(double, peak);
        const auto album = TQReplayGain::album(tracks);
        QVERIFY(album);
        // The expected gain is rounded to four decimals, so it is compared with a tolerance. The
        // peak is taken over from a track unchanged and compared directly.
        QVERIFY2(qAbs(album->gain - gain) < 1e-3, qPrintable(QString::number(album->gain)));
        QCOMPARE(album->peak, peak);
        // An album without tracks has no gain: the result is empty, not a value of 0.
        QVERIFY(!TQReplayGain::album({}));
    }

    void replayGainMatchesFfmpeg_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<bool>("copyAudio");
        QTest::newRow("MP3, ID3v2 TXXX") << QStringLiteral("MP3") << QStringLiteral("mp3") << false;
        QTest::newRow("AAC, MP4 freeform") << QStringLiteral("AAC") << QStringLiteral("m4a") << false;
        QTest::newRow("FLAC, Xiph comment") << QStringLiteral("FLAC") << QStringLiteral("flac") << false;
        QTest::newRow("FLAC copied, measured in the same run")
            << QStringLiteral("FLAC") << QStringLiteral("flac") << true;
    }
    void replayGainMatchesFfmpeg()
    {
        QFETCH(QString, format);
        QFETCH(QString, ext);
        QFETCH(bool, copyAudio);
        // The copy flag is part of the folder name because two rows use FLAC and would otherwise
        // share their files.
        const QString album = dir.filePath(QStringLiteral("rg-%1-%2/Album").arg(format).arg(copyAudio));
        // The tones differ in level and in length so that the weighting shows. The quiet one needs
        // about 20 log10(0.9 / 0.1) = 19.1 dB more gain. Weighted by 2 and 4 seconds the album
        // gain lies about 4.7 dB above the loud track's; without weights it would be about 3.0 dB,
        // far outside the 0.1 dB allowed below.
        const QString loud = makeTone(album + QStringLiteral("/loud.flac"), 2.0, 0.9);
        const QString quiet = makeTone(album + QStringLiteral("/quiet.flac"), 4.0, 0.1);
        auto workspace = load(format, {album});
        // Audio can be copied when rate, channels and bit rate all follow the source; a value of
        // its own would call for encoding.
        if (copyAudio) {
            TQFormatSetting *setting = workspace->getFormatSettingForFormatName(format);
            setting->sampleRate = setting->channels = setting->biteRate = QStringLiteral("Use Source");
        }
        const QString out = dir.filePath(QStringLiteral("rg-out-%1-%2").arg(format).arg(copyAudio));
        TQRunOptions options;
        options.replayGain = true;
        options.copyAudio = copyAudio;
        const auto entries = convert(*workspace, out, options);

        QList<TQReplayGain::Track> tracks;
        for (const QString &source : {loud, quiet}) {
            const QString output =
                out + QLatin1Char('/') + QFileInfo(source).completeBaseName() + QLatin1Char('.') + ext;
            const TQMusicInfoPtr entry = entries.value(QFileInfo(source).fileName());
            QCOMPARE(entry->mediaInfo->eumCvtState(), TQConvertState::Converted);
            QCOMPARE(entry->mediaInfo->bAudioCopied(), copyAudio);
            // The reference is measured on the source, not on the output, so the tag in a lossy
            // output has to describe the audio that went in.
            const TQReplayGain::Value reference = referenceGain(source);
            const double gain = tagNumber(output, "replaygain_track_gain");
            QVERIFY2(qAbs(gain - reference.gain) <= 0.1,
                     qPrintable(QStringLiteral("%1 against %2").arg(gain).arg(reference.gain)));
            QVERIFY(qAbs(tagNumber(output, "replaygain_track_peak") - reference.peak) < 1e-3);
            // The duration serves as a weight that is divided by the total again, so its unit does
            // not matter.
            tracks.append({reference, entry->mediaInfo->duration()});
        }
        // Album values by hand from ffmpeg's figures, written into both outputs.
        double weighted = 0, total = 0;
        // Each gain is turned back into a power, 10^(-gain/10), and averaged by length; the
        // logarithm below turns the mean into a gain again.
        for (const TQReplayGain::Track &t : std::as_const(tracks)) {
            weighted += t.length * std::pow(10.0, -t.value.gain / 10.0);
            total += t.length;
        }
        const double albumGain = -10.0 * std::log10(weighted / total);
        for (const QString &name : {QStringLiteral("loud"), QStringLiteral("quiet")}) {
            const QString output = out + QLatin1Char('/') + name + QLatin1Char('.') + ext;
            QVERIFY(qAbs(tagNumber(output, "replaygain_album_gain") - albumGain) <= 0.1);
            // The first track is the loud one, because the loop above went through loud before
            // quiet. Its peak is the higher one and so the album's, and both outputs must carry
            // it.
            QVERIFY(qAbs(tagNumber(output, "replaygain_album_peak") - tracks.first().value.peak) < 1e-3);
        }
    }

    void copiedAudioIsBitIdentical_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("sourceName");
        QTest::addColumn<QString>("bitrate");
        QTest::addColumn<bool>("copied");
        QTest::newRow("MP3 into MP3")
            << QStringLiteral("MP3") << QStringLiteral("s.mp3") << QStringLiteral("Use Source") << true;
        QTest::newRow("AAC M4A into AAC")
            << QStringLiteral("AAC") << QStringLiteral("s.m4a") << QStringLiteral("Use Source") << true;
        // The copy option is on in this row too, but the source has 128k and 320 is asked for, so
        // the audio has to be encoded.
        QTest::newRow("a new bit rate encodes")
            << QStringLiteral("MP3") << QStringLiteral("s.mp3") << QStringLiteral("320") << false;
    }
    void copiedAudioIsBitIdentical()
    {
        QFETCH(QString, format);
        QFETCH(QString, sourceName);
        QFETCH(QString, bitrate);
        QFETCH(bool, copied);
        // The row's tag is in the folder name, since two rows use MP3 and the same source name.
        const QString folder =
            dir.filePath(QStringLiteral("copy-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
        QDir().mkpath(folder);
        const QString source =
            Fixtures::makeAudio(folder + QLatin1Char('/') + sourceName, 1.5,
                                {QStringLiteral("-b:a"), QStringLiteral("128k"), QStringLiteral("-metadata"),
                                 QStringLiteral("title=Kept Title")});
        QVERIFY(!source.isEmpty());
        auto workspace = load(format, {source});
        TQFormatSetting *setting = workspace->getFormatSettingForFormatName(format);
        // Rate and channels follow the source in all rows, which leaves the bit rate to decide
        // between copying and encoding.
        setting->sampleRate = setting->channels = QStringLiteral("Use Source");
        setting->biteRate = bitrate;
        TQRunOptions options;
        options.copyAudio = true;
        const QString out = folder + QStringLiteral("/out");
        const auto entries = convert(*workspace, out, options);
        const TQMusicInfoPtr entry = entries.first();
        QCOMPARE(entry->mediaInfo->eumCvtState(), TQConvertState::Converted);
        QCOMPARE(entry->mediaInfo->bAudioCopied(), copied);
        // value(0) gives an empty name when the folder has no file, so a missing output fails in
        // the checks below and does not crash the test.
        const QString output = out + QLatin1Char('/') + fileNames(out).value(0);
        // Checks both directions: copied audio must have the same packets as the source, and
        // encoded audio must have different ones. The title has to survive either way.
        QCOMPARE(packetMd5(output) == packetMd5(source), copied);
        QCOMPARE(Fixtures::ffprobeTags(output).value(QLatin1String("title")).toString(),
                 QStringLiteral("Kept Title"));
    }
};

// This main gives the tests an event loop without a GUI, which the wait in convert needs. The
// class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after it.
QTEST_GUILESS_MAIN(TestFeatures)
#include "tst_features.moc"
