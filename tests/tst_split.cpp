#include "core/Conversion/ConvertOperation.h"
#include "core/Conversion/OperationQueue.h"
#include "core/Conversion/TQConversionScheduler.h"
#include "core/Conversion/TQFlacJoin.h"
#include "core/Conversion/TQPacketJoin.h"
#include "core/Conversion/TQSegmentPlan.h"
#include "core/Conversion/TQTranscoderCommand.h"
#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Model/LSMedia.h"
#include "core/Model/TQWorkspace.h"
#include "AudioCompare.h"
#include "ConversionFixtures.h"
#include "Fixtures.h"

#include <QCryptographicHash>
#include <QtTest>

using ConversionFixtures::folderEntries;
using ConversionFixtures::overlapIn;
using ConversionFixtures::processGone;
using ConversionFixtures::writeScript;

namespace
{
// Handed to the segment plan through the environment in initTestCase(), so the expected process
// counts follow from this one value.
constexpr int kSegments = 8;
/// The segments' encoders and the run that hashes the whole stream beside them.
constexpr int kProcesses = kSegments + 1;

/// The decoded audio of a file as signed little-endian samples of bytes width.
struct Decoded {
    // Samples of the channels are interleaved, as ffmpeg's raw output writes them.
    QByteArray pcm;
    // Counted per channel, which makes it comparable with the total in STREAMINFO.
    qint64 samples = 0;
    QString errors; ///< what the decoder reported (a bad CRC, a frame number out of order)
};

// Lets ffmpeg write raw PCM to standard output and collects it in memory. If ffmpeg does not
// finish within 60 seconds the result is empty, with no error text, so a caller that compares two
// results must also check that one of them holds data.
Decoded decode(const QString &path, int bytes, int channels)
{
    QProcess ffmpeg;
    const QString codec = bytes == 3 ? QStringLiteral("pcm_s24le") : QStringLiteral("pcm_s16le");
    // Dropping the four characters of "pcm_" turns the codec name into the raw format's name:
    // "pcm_s24le" becomes "s24le". With -v error, standard error stays empty unless the decoder
    // has something to complain about.
    ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                            QStringLiteral("-i"), path, QStringLiteral("-c:a"), codec,
                                            QStringLiteral("-f"), codec.mid(4), QStringLiteral("-")});
    Decoded decoded;
    if (!ffmpeg.waitForFinished(60000))
        return decoded;
    decoded.pcm = ffmpeg.readAllStandardOutput();
    decoded.errors = QString::fromUtf8(ffmpeg.readAllStandardError());
    // One sample across the channels takes bytes * channels bytes: 40 bytes of 16-bit stereo are
    // 40 / (2 * 2) = 10 samples.
    decoded.samples = decoded.pcm.size() / (bytes * channels);
    return decoded;
}

/// The total samples and the MD5 a FLAC file's STREAMINFO states.
struct StreamInfo {
    // Stays -1 when the header cannot be read. No decoded count can equal that, so the comparison
    // fails even against an empty decode.
    qint64 samples = -1;
    QByteArray md5;
};

/// Where a split run's segments meet: the cuts TQSegmentPlan::segmentsFor makes of samples on
/// grid, with as many segments as the overrides allow (the shortest one lasts a second).
QList<qint64> joinsOf(qint64 samples, qint64 grid, int rate)
{
    QList<qint64> joins;
    for (const TQSegmentPlan::Segment &segment :
         TQSegmentPlan::cut(samples, int(std::min<qint64>(kSegments, samples / rate)), grid, rate))
        if (segment.start > 0)
            joins << segment.start;
    return joins;
}

StreamInfo streamInfo(const QString &path)
{
    const QByteArray data = Fixtures::readAll(path);
    StreamInfo info;
    if (data.size() < 42 || !data.startsWith("fLaC") || (data.at(4) & 0x7F) != 0)
        return info;
    const auto *block = reinterpret_cast<const quint8 *>(data.constData()) + 8;
    info.samples = 0;
    info.samples = qint64(block[13] & 0x0F) << 32;
    for (int i = 14; i < 18; ++i)
        info.samples |= qint64(block[i]) << (8 * (17 - i));
    info.md5 = data.mid(8 + 18, 16);
    return info;
}

/// The least normalised correlation of two 16-bit PCM signals over whole windows of window
/// values: near 1 where they hold the same audio at the same place, near 0 for noise moved
/// by a frame.
double leastCorrelation(const QByteArray &a, const QByteArray &b, qint64 window)
{
    const auto *x = reinterpret_cast<const qint16 *>(a.constData());
    const auto *y = reinterpret_cast<const qint16 *>(b.constData());
    const qint64 count = std::min(a.size(), b.size()) / 2;
    double least = count >= window ? 1.0 : 0.0;
    for (qint64 from = 0; from + window <= count; from += window) {
        double xy = 0, xx = 0, yy = 0;
        for (qint64 i = from; i < from + window; ++i) {
            xy += double(x[i]) * y[i];
            xx += double(x[i]) * x[i];
            yy += double(y[i]) * y[i];
        }
        least = std::min(least, xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0.0);
    }
    return least;
}
} // namespace

class TestSplit : public QObject
{
    Q_OBJECT
    QTemporaryDir work;
    // The folder of the wrapper scripts. They write their log and pids files beside themselves, so
    // the tests look for them here as well.
    QString scripts;

    /// Converts paths to the catalogue's format (its title: "FLAC", "MP3" ...) through the real
    /// intake and scheduler; the entries' media.
    QList<std::shared_ptr<LSMedia>> convert(const QString &format, const QStringList &paths, const QString &out,
                                            bool keepWhole, const QString &sampleRate = QString(),
                                            bool replayGain = false)
    {
        TQWorkspace workspace;
        workspace.addFormatContainer(format);
        if (!sampleRate.isEmpty())
            workspace.getFormatSettingForFormatName(format)->sampleRate = sampleRate;
        if (!ConversionFixtures::loadInto(workspace, format, paths))
            return {};
        TQConversionScheduler scheduler(workspace, nullptr);
        QSignalSpy finished(&scheduler, &TQConversionScheduler::runFinished);
        TQRunRequest request{out, false, false, 1, {}};
        request.options.keepWhole = keepWhole;
        request.options.replayGain = replayGain;
        scheduler.doRealConverterTask(request);
        if (!finished.wait(120000))
            return {};
        QList<std::shared_ptr<LSMedia>> media;
        for (const TQMusicInfoPtr &entry : *workspace.getDataForFormat(format))
            media << entry->mediaInfo;
        return media;
    }

    /// A folder of its own for the current row of a table test, made; empty when it cannot be.
    QString rowFolder(const QString &kind) const
    {
        const QString folder =
            work.filePath(QStringLiteral("%1-%2").arg(kind).arg(qHash(QString::fromLatin1(QTest::currentDataTag()))));
        return QDir().mkpath(folder) ? folder : QString();
    }

private slots:
    // Sets what the other tests rely on. The variables have to be in place before the first
    // conversion, and the scripts before a test names one as the transcoder.
    void initTestCase()
    {
        Fixtures::isolateSettings();
        FFMpegInit();
        QVERIFY(work.isValid());
        // Lowers the length from which a file is split to one second, so sources of about ten
        // seconds qualify and the tests stay short.
        qputenv(TQSegmentPlan::kMinSplitSecondsVariable, "1");
        qputenv(TQSegmentPlan::kSegmentsVariable, QByteArray::number(kSegments));
        scripts = work.filePath(QStringLiteral("scripts"));
        QVERIFY(QDir().mkpath(scripts));
        // Finds the script's own folder at run time, so the log is written there whatever the
        // working directory is.
        const QByteArray head = "dir=$(dirname \"$0\")\n";
        // Runs ffmpeg as a child instead of replacing the shell, because the end line has to be
        // written after ffmpeg is done. The exit status is saved first, since echo would overwrite
        // it, and passed on so that a failed encode still counts as failed.
        writeScript(scripts + QStringLiteral("/logged"),
                    head + "echo start >> \"$dir/log\"\nffmpeg \"$@\"\nstatus=$?\necho end >> \"$dir/log\"\n"
                           "exit $status");
        // In real time: a segment runs for as long as the source up to its end plays.
        writeScript(scripts + QStringLiteral("/realtime"),
                    head + "echo $$ >> \"$dir/pids\"\nexec ffmpeg -re \"$@\"");
    }

    // Qt Test calls this after each test function and data row, including failed ones, so a
    // wrapper set by one test does not carry over into the next.
    void cleanup() { TQTranscoderCommand::setTranscoderPath(QString()); }

    // The first three rows expect the file to be split into kSegments encoders plus the hashing
    // run; the last expects one process. Text before the comma in a row's name must be unique,
    // because the test derives its folder from it.
    void splitOutputHoldsTheSourcesAudio_data()
    {
        QTest::addColumn<QString>("source");     // lavfi graph
        QTest::addColumn<QStringList>("encode"); // the source's encoder options
        QTest::addColumn<QString>("ext");
        QTest::addColumn<int>("bytes"); // of the output's samples: a decoded MP3 is encoded in 24 bits
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("sampleRate"); // the format's setting; empty keeps the source's
        QTest::addColumn<bool>("lossless");      // the source decodes to what the output must hold
        QTest::addColumn<int>("processes");
        // 10.3 seconds at 44100 Hz are 454230 samples, which do not divide by 8, so the segments
        // cannot all have the same length.
        const QString noise = QStringLiteral("anoisesrc=d=10.3:r=44100:a=0.4,aformat=channel_layouts=stereo");
        QTest::newRow("stereo noise, WAV") << noise << QStringList{QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")}
                                           << "wav" << 2 << 2 << QString() << true << kProcesses;
        // The phase (100+400*t)*t gives a pitch of 100+800*t Hz, rising from 100 to 7860 Hz over
        // 9.7 seconds. As the signal keeps changing, a lost, doubled or misplaced stretch changes
        // the decoded samples. The s32 sample format makes ffmpeg's FLAC encoder store 24 bits,
        // hence 3 bytes.
        QTest::newRow("24-bit mono sweep at 48 kHz, FLAC")
            << QStringLiteral("aevalsrc='0.8*sin(2*PI*(100+400*t)*t)':s=48000:d=9.7")
            << QStringList{QStringLiteral("-c:a"), QStringLiteral("flac"), QStringLiteral("-sample_fmt"),
                           QStringLiteral("s32")}
            << "flac" << 3 << 1 << QString() << true << kProcesses;
        // The 10 ms click ends at the middle of the ten seconds, with silence around it. An MP3 is
        // lossy, so the row compares the split output with the whole conversion and not with the
        // source.
        QTest::newRow("silence and a click, MP3")
            << QStringLiteral("aevalsrc='if(between(t,4.99,5.0),0.9,0)':s=44100:d=10:c=stereo")
            << QStringList{QStringLiteral("-c:a"), QStringLiteral("libmp3lame")} << "mp3" << 3 << 2 << QString()
            << false << kProcesses;
        // A rate other than the source's is expected to rule out splitting, so one process is
        // counted and the overlap check is skipped. The output cannot hold the source's samples,
        // hence lossless is false.
        QTest::newRow("resampled output stays whole")
            << noise << QStringList{QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")} << "wav" << 2 << 2
            << QStringLiteral("22050") << false << 1;
    }

    void splitOutputHoldsTheSourcesAudio()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, encode);
        QFETCH(QString, ext);
        QFETCH(int, bytes);
        QFETCH(int, channels);
        QFETCH(QString, sampleRate);
        QFETCH(bool, lossless);
        QFETCH(int, processes);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(','), 0, 0);
        const QString base = work.filePath(QString::number(qHash(name)));
        QVERIFY(QDir().mkpath(base + QStringLiteral("/split")) && QDir().mkpath(base + QStringLiteral("/whole")));
        const QString src = base + QStringLiteral("/long.") + ext;
        QVERIFY(Fixtures::run(QStringLiteral("ffmpeg"),
                              QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                          QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                                          QStringLiteral("-i"), source}
                                  << encode << QStringLiteral("-metadata") << QStringLiteral("title=Long Take") << src));

        QFile::remove(scripts + QStringLiteral("/log"));
        TQTranscoderCommand::setTranscoderPath(scripts + QStringLiteral("/logged"));
        const QString flac = QStringLiteral("FLAC");
        const auto split = convert(flac, {src}, base + QStringLiteral("/split"), false, sampleRate);
        QCOMPARE(split.size(), 1);
        QCOMPARE(split.first()->eumCvtState(), TQConvertState::Converted);
        const ConversionFixtures::Overlap overlap = overlapIn(Fixtures::readAll(scripts + QStringLiteral("/log")));
        QCOMPARE(overlap.starts, processes);
        if (processes > 1)
            QVERIFY(overlap.peak > 1); // the segments ran at once
        TQTranscoderCommand::setTranscoderPath(QString());
        const auto whole = convert(flac, {src}, base + QStringLiteral("/whole"), true, sampleRate);
        QCOMPARE(whole.size(), 1);
        QCOMPARE(whole.first()->eumCvtState(), TQConvertState::Converted);

        const QString out = base + QStringLiteral("/split/long.flac");
        QCOMPARE(folderEntries(base + QStringLiteral("/split")), QStringList{QStringLiteral("long.flac")});
        const Decoded joined = decode(out, bytes, channels);
        QCOMPARE(joined.errors, QString()); // every frame's number and CRCs hold
        const Decoded single = decode(base + QStringLiteral("/whole/long.flac"), bytes, channels);
        QVERIFY(!single.pcm.isEmpty());
        QCOMPARE(joined.samples, single.samples);
        QVERIFY(joined.pcm == single.pcm);
        if (lossless) {
            const Decoded original = decode(src, bytes, channels);
            QCOMPARE(joined.samples, original.samples);
            QVERIFY(joined.pcm == original.pcm);
        }
        const StreamInfo info = streamInfo(out);
        QCOMPARE(info.samples, joined.samples);
        QCOMPARE(info.md5.toHex(), QCryptographicHash::hash(joined.pcm, QCryptographicHash::Md5).toHex());
        QCOMPARE(Fixtures::ffprobeTags(out).value(QStringLiteral("title")).toString(), QStringLiteral("Long Take"));
    }

    void lossyJoinIsNotHeard_data()
    {
        QTest::addColumn<QString>("format"); // the catalogue's title, at its defaults
        QTest::addColumn<QString>("ext");
        QTest::addColumn<int>("rate");    // of the source and the output
        QTest::addColumn<qint64>("grid"); // the encoder's frame, in samples
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("silentJoins");
        QTest::addColumn<int>("moves"); // frames the hand-over may move from a cut
        struct Codec {
            const char *format;
            const char *ext;
            int rate;
            qint64 grid;
            int moves;
            bool everySource;
        };
        // MP3 hands over where the bit reservoir fits, up to 6 frames from the cut.
        for (const Codec &codec :
             {Codec{"MP3", "mp3", 44100, 1152, 6, true}, Codec{"AAC", "m4a", 44100, 1024, 0, true},
              Codec{"Opus", "opus", 48000, 960, 0, true}, Codec{"ALAC", "m4a", 44100, 4096, 0, false},
              Codec{"AC3", "ac3", 48000, 1536, 0, false}, Codec{"MP2", "mp2", 48000, 1152, 0, false}}) {
            const QString rate = QString::number(codec.rate);
            const auto row = [&](const char *what, const QString &graph, bool silent) {
                if (!codec.everySource && !QByteArray(what).startsWith("noise"))
                    return;
                QTest::newRow(qPrintable(
                    QStringLiteral("%1, %2").arg(QLatin1String(codec.format), QLatin1String(what))))
                    << QString::fromLatin1(codec.format) << QString::fromLatin1(codec.ext) << codec.rate
                    << codec.grid << graph << silent << codec.moves;
            };
            // Lengths of whole milliseconds, which an MP4 edit list states exactly; a fixed seed,
            // for the native AAC encoder takes other paths on other noise.
            row("noise",
                QStringLiteral("anoisesrc=d=10.3:r=%1:a=0.4:seed=7,aformat=channel_layouts=stereo").arg(rate),
                false);
            row("mono sweep", QStringLiteral("aevalsrc='0.8*sin(2*PI*(100+400*t)*t)':s=%1:d=11.2").arg(rate),
                false);
            // The click lies inside a segment, 0.6 s or more from any join, so the joins sit in
            // digital silence, where a seam is heard most.
            row("silence and a click",
                QStringLiteral("aevalsrc='if(between(t,3.1,3.11),0.9,0)':s=%1:d=10:c=stereo").arg(rate),
                true);
        }
    }

    void lossyJoinIsNotHeard()
    {
        QFETCH(QString, format);
        QFETCH(QString, ext);
        QFETCH(int, rate);
        QFETCH(qint64, grid);
        QFETCH(QString, source);
        QFETCH(bool, silentJoins);
        QFETCH(int, moves);
        const QString base = rowFolder(QStringLiteral("lossy"));
        QVERIFY(QDir().mkpath(base + QStringLiteral("/split")) &&
                QDir().mkpath(base + QStringLiteral("/whole")));
        const QString src = base + QStringLiteral("/long.wav");
        QVERIFY(Fixtures::run(QStringLiteral("ffmpeg"),
                              {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                               QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                               QStringLiteral("-i"), source, QStringLiteral("-c:a"),
                               QStringLiteral("pcm_s16le"), src}));

        QFile::remove(scripts + QStringLiteral("/log"));
        TQTranscoderCommand::setTranscoderPath(scripts + QStringLiteral("/logged"));
        const auto split = convert(format, {src}, base + QStringLiteral("/split"), false);
        QCOMPARE(split.size(), 1);
        QCOMPARE(split.first()->eumCvtState(), TQConvertState::Converted);
        const ConversionFixtures::Overlap overlap =
            overlapIn(Fixtures::readAll(scripts + QStringLiteral("/log")));
        TQTranscoderCommand::setTranscoderPath(QString());
        const auto whole = convert(format, {src}, base + QStringLiteral("/whole"), true);
        QCOMPARE(whole.size(), 1);
        QCOMPARE(whole.first()->eumCvtState(), TQConvertState::Converted);
        const QString name = QStringLiteral("long.") + ext;
        QCOMPARE(folderEntries(base + QStringLiteral("/split")), QStringList{name});

        const qint64 samples = AudioCompare::decode(src, rate, 1).frames();
        QVERIFY(samples > 0);
        QList<qint64> joins = joinsOf(samples, grid, rate);
        QCOMPARE(joins.size(), kSegments - 1);
        for (const qint64 cut : joinsOf(samples, grid, rate))
            for (int move = 1; move <= moves; ++move)
                joins << cut - move * grid << cut + move * grid;
        // Each segment has an encoder of its own, and they ran at once.
        QVERIFY2(overlap.starts >= kSegments, qPrintable(QString::number(overlap.starts)));
        QVERIFY(overlap.peak > 1);

        const AudioCompare::Result joined =
            AudioCompare::compare(src, base + QStringLiteral("/split/") + name, joins);
        const AudioCompare::Result single =
            AudioCompare::compare(src, base + QStringLiteral("/whole/") + name, joins);
        QVERIFY2(joined.ok(), qPrintable(joined.error));
        QVERIFY2(single.ok(), qPrintable(single.error));
        const QByteArray figures = (QStringLiteral("split: ") + AudioCompare::summary(joined) +
                                    QStringLiteral("; whole: ") + AudioCompare::summary(single))
                                       .toUtf8();
        QCOMPARE(joined.rate, rate);
        // Not a sample lost, doubled or left over at a join, nor at the ends. Raw AC-3 and MP2
        // state no priming or padding: a single encode is as long as their frames make it.
        QCOMPARE(single.referenceSamples, samples);
        if (format != QLatin1String("AC3") && format != QLatin1String("MP2"))
            QCOMPARE(single.candidateSamples, samples);
        QCOMPARE(joined.candidateSamples, single.candidateSamples);
        // No window around a join is further off than the whole encode's worst.
        QVERIFY2(joined.largestJoinError <= single.largestError, figures.constData());
        // Overall as faithful as the whole encode. In the click's row the SNR rests on the click
        // alone (10 ms of signal); it stays finite, and any seam in the silence lowers it.
        QVERIFY2(joined.snrDb >= single.snrDb - 0.3, figures.constData());
        // Beside the click the whole encode's worst is loud; a seam in silence must be inaudible.
        if (silentJoins)
            QVERIFY2(AudioCompare::dbfs(joined.largestJoinError) <= -60, figures.constData());
    }

    void sheetTrackIsSplit_data()
    {
        QTest::addColumn<QString>("image");        // the image's extension
        QTest::addColumn<QStringList>("encode");   // the image's encoder options
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<int>("bytes");     // of the image's samples: noise goes to FLAC in 24 bits
        QTest::addColumn<int>("processes"); // a whole short track, then two split ones
        const QStringList wav{QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")};
        // The image's embedded sheet and cover, as a ripper writes them.
        const QString cover = Fixtures::makePicture(work.filePath(QStringLiteral("cover.png")));
        const QStringList flac = Fixtures::coverArgs(cover) << QStringLiteral("-c:a") << QStringLiteral("flac")
                                 << QStringLiteral("-metadata") << QStringLiteral("CUESHEET=FILE \"image.flac\" WAVE");
        QTest::newRow("WAV image to FLAC") << "wav" << wav << "FLAC" << "flac" << 2 << 1 + 2 * kProcesses;
        QTest::newRow("FLAC image to FLAC") << "flac" << flac << "FLAC" << "flac" << 3 << 1 + 2 * kProcesses;
        QTest::newRow("WAV image to MP3") << "wav" << wav << "MP3" << "mp3" << 2 << 1 + 2 * kSegments;
        QTest::newRow("FLAC image to MP3") << "flac" << flac << "MP3" << "mp3" << 3 << 1 + 2 * kSegments;
    }

    void sheetTrackIsSplit()
    {
        QFETCH(QString, image);
        QFETCH(QStringList, encode);
        QFETCH(QString, format);
        QFETCH(QString, ext);
        QFETCH(int, bytes);
        QFETCH(int, processes);
        const QString base = work.filePath(QStringLiteral("sheet-%1-%2").arg(image, ext));
        QVERIFY(QDir().mkpath(base + QStringLiteral("/split")) && QDir().mkpath(base + QStringLiteral("/whole")));
        const QString src = base + QStringLiteral("/image.") + image;
        const QString noise = QStringLiteral("anoisesrc=d=20:r=44100:a=0.4,aformat=channel_layouts=stereo");
        QVERIFY(Fixtures::run(QStringLiteral("ffmpeg"),
                              QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                          QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                                          QStringLiteral("-i"), noise}
                                  << encode << QStringLiteral("-metadata") << QStringLiteral("title=Whole Image")
                                  << src));
        // Track 1 (its pregap included) is too short to split. Track 2 starts and ends
        // between FLAC blocks; track 3 runs to the image's end.
        const QString sheet = base + QStringLiteral("/disc.cue");
        QFile cue(sheet);
        QVERIFY(cue.open(QIODevice::WriteOnly));
        cue.write("PERFORMER \"Band\"\nTITLE \"Disc\"\nFILE \"image." + image.toLatin1() +
                  "\" WAVE\n"
                  "  TRACK 01 AUDIO\n    TITLE \"One\"\n    INDEX 01 00:00:00\n"
                  "  TRACK 02 AUDIO\n    TITLE \"Two\"\n    INDEX 00 00:00:30\n    INDEX 01 00:00:50\n"
                  "  TRACK 03 AUDIO\n    TITLE \"Three\"\n    INDEX 01 00:10:13\n");
        cue.close();
        const QList<QPair<qint64, qint64>> ranges{{0, 50}, {50, 763}, {763, 20 * 75}};
        const QStringList names{QStringLiteral("01 - One.") + ext, QStringLiteral("02 - Two.") + ext,
                                QStringLiteral("03 - Three.") + ext};

        QFile::remove(scripts + QStringLiteral("/log"));
        TQTranscoderCommand::setTranscoderPath(scripts + QStringLiteral("/logged"));
        const auto split = convert(format, {sheet}, base + QStringLiteral("/split"), false);
        QCOMPARE(split.size(), 3);
        const ConversionFixtures::Overlap overlap = overlapIn(Fixtures::readAll(scripts + QStringLiteral("/log")));
        QCOMPARE(overlap.starts, processes);
        QVERIFY(overlap.peak > 1);
        TQTranscoderCommand::setTranscoderPath(QString());
        const auto whole = convert(format, {sheet}, base + QStringLiteral("/whole"), true);
        QCOMPARE(whole.size(), 3);
        for (const auto &media : split + whole)
            QCOMPARE(media->eumCvtState(), TQConvertState::Converted);
        QCOMPARE(folderEntries(base + QStringLiteral("/split")), names); // no segment or hash left

        const Decoded original = decode(src, bytes, 2);
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString out = base + QStringLiteral("/split/") + names.at(i);
            const QString single = base + QStringLiteral("/whole/") + names.at(i);
            const qint64 first = ranges.at(i).first * 588;
            const qint64 samples = ranges.at(i).second * 588 - first;
            const Decoded joined = decode(out, bytes, 2);
            QCOMPARE(joined.errors, QString());
            QCOMPARE(joined.samples, samples);
            QCOMPARE(joined.samples, decode(single, bytes, 2).samples);
            if (ext == QLatin1String("flac")) {
                QVERIFY(joined.pcm == original.pcm.mid(first * bytes * 2, samples * bytes * 2));
                const StreamInfo info = streamInfo(out);
                QCOMPARE(info.samples, samples);
                QCOMPARE(info.md5.toHex(), QCryptographicHash::hash(joined.pcm, QCryptographicHash::Md5).toHex());
            } else {
                // Each quarter second holds the image's audio of that place, not that of a cut
                // moved by a frame.
                const QByteArray heard = decode(out, 2, 2).pcm;
                const QByteArray range = decode(src, 2, 2).pcm.mid(first * 4, samples * 4);
                const double correlation = leastCorrelation(heard, range, 44100 / 4 * 2);
                QVERIFY2(correlation > 0.5, qPrintable(QString::number(correlation)));
            }
            // The sheet's tags and the image's cover, as a whole conversion of the track writes
            // them. The name of the program that wrote the audio may differ: a joined FLAC's
            // comment block is TagLib's.
            QJsonObject tags = Fixtures::ffprobeTags(out);
            QJsonObject wholeTags = Fixtures::ffprobeTags(single);
            tags.remove(QLatin1String("encoder"));
            wholeTags.remove(QLatin1String("encoder"));
            QCOMPARE(tags.value(QLatin1String("title")).toString(), names.at(i).mid(5).chopped(ext.size() + 1));
            QCOMPARE(tags, wholeTags);
            QCOMPARE(Fixtures::ffprobePictureCount(out), Fixtures::ffprobePictureCount(single));
        }
    }

    void oddEndsGiveWhatOneEncodeGives_data()
    {
        QTest::addColumn<QString>("source"); // what the source is made as
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("ext");
        // A FLAC or an MP3 cut to a third still states its whole length: the later segments
        // find no audio. A WAV of 1152 k − 1105 samples makes the MP3 encoder's last two
        // packets share the end oddly, which MP4 segments cannot keep.
        QTest::newRow("cut FLAC to MP3") << "cut flac" << "MP3" << "mp3";
        QTest::newRow("cut FLAC to AAC") << "cut flac" << "AAC" << "m4a";
        QTest::newRow("cut FLAC to FLAC") << "cut flac" << "FLAC" << "flac";
        QTest::newRow("cut MP3 to MP3") << "cut mp3" << "MP3" << "mp3";
        QTest::newRow("WAV of 1152 k - 1105 samples to MP3") << "flush wav" << "MP3" << "mp3";
    }

    void oddEndsGiveWhatOneEncodeGives()
    {
        QFETCH(QString, source);
        QFETCH(QString, format);
        QFETCH(QString, ext);
        const QString base = rowFolder(QStringLiteral("odd"));
        QVERIFY(!base.isEmpty());
        QString src;
        if (source == QLatin1String("flush wav")) {
            src = Fixtures::makeAudio(base + QStringLiteral("/odd.wav"), 12.0);
            QVERIFY(Fixtures::run(QStringLiteral("ffmpeg"),
                                  {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                   QStringLiteral("-i"), src, QStringLiteral("-af"),
                                   QStringLiteral("atrim=end_sample=%1").arg(1152 * 450 - 1105), QStringLiteral("-y"),
                                   base + QStringLiteral("/flush.wav")}));
            src = base + QStringLiteral("/flush.wav");
        } else {
            src = Fixtures::makeAudio(base + QStringLiteral("/cut.") + source.mid(4), 12.0);
            QVERIFY(!src.isEmpty());
            QFile file(src);
            QVERIFY(file.resize(file.size() / 3));
        }
        const auto split = convert(format, {src}, base + QStringLiteral("/split"), false);
        const auto whole = convert(format, {src}, base + QStringLiteral("/whole"), true);
        QCOMPARE(split.size(), 1);
        QCOMPARE(whole.size(), 1);
        QCOMPARE(whole.first()->eumCvtState(), TQConvertState::Converted);
        QVERIFY2(split.first()->eumCvtState() == TQConvertState::Converted,
                 qPrintable(split.first()->strFailReason()));
        const QString name = QLatin1Char('/') + QFileInfo(src).completeBaseName() + QLatin1Char('.') + ext;
        const AudioCompare::Audio joined = AudioCompare::decode(base + QStringLiteral("/split") + name, 44100, 2);
        const AudioCompare::Audio single = AudioCompare::decode(base + QStringLiteral("/whole") + name, 44100, 2);
        QVERIFY(single.frames() > 3 * 44100);
        QCOMPARE(joined.frames(), single.frames());
    }

    void mp3HandOverNeedsRoom_data()
    {
        // At 64 kbit/s the frames of a settled tone start their data 494 to 511 bytes back, and
        // those of noise leave 461 to 472 bytes unused at their end: after noise, no tone
        // frame near the cut finds the room its data needs; the other way round, each does.
        QTest::addColumn<QString>("giving");
        QTest::addColumn<QString>("taking");
        QTest::addColumn<bool>("joins");
        const QString noise = QStringLiteral("anoisesrc=d=6:r=44100:a=0.5:seed=3,aformat=channel_layouts=stereo");
        const QString tone = QStringLiteral("sine=f=440:r=44100:d=6,aformat=channel_layouts=stereo");
        QTest::newRow("a tone, then noise") << tone << noise << true;
        QTest::newRow("noise, then a tone") << noise << tone << false;
    }

    void mp3HandOverNeedsRoom()
    {
        QFETCH(QString, giving);
        QFETCH(QString, taking);
        QFETCH(bool, joins);
        const QString base = rowFolder(QStringLiteral("handover"));
        QVERIFY(!base.isEmpty());
        QStringList parts;
        for (const QString &graph : {giving, taking}) {
            parts << base + QStringLiteral("/part%1.mp4").arg(parts.size());
            QVERIFY(Fixtures::run(QStringLiteral("ffmpeg"),
                                  QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                              QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), graph,
                                              QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-b:a"),
                                              QStringLiteral("64k"), QStringLiteral("-f"), QStringLiteral("mp4")}
                                      << QStringLiteral("-movie_timescale") << QStringLiteral("44100")
                                      << QStringLiteral("-y") << parts.last()));
        }
        // The second encode stands for a segment that started 100 frames before the cut at
        // 200, long enough for its reservoir to fill.
        const QList<TQPacketJoin::Part> cut{{parts.at(0), 0, 0, 200}, {parts.at(1), 100, 200, -1}};
        const QString out = base + QStringLiteral("/joined.mp3");
        TQPacketJoin::Result result;
        QString failure;
        QCOMPARE(TQPacketJoin::join(cut, out, QStringLiteral("mp3"), 1152, -1, true, &result, &failure), joins);
        QCOMPARE(result.encodeWhole, !joins);
        if (!joins)
            return; // the conversion then encodes the source whole
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // Every frame finds its reservoir data: the decoder reports nothing.
        const Decoded decoded = decode(out, 2, 2);
        QVERIFY(decoded.samples > 0);
        QCOMPARE(decoded.errors, QString());
        QCOMPARE(result.samples, qint64(100 * 1152 + 6 * 44100)); // the second encode's slots run on from 100
    }

    // Calls the join directly on two hand-made parts, without a scheduler or a segment plan.
    void joinHashesWhatItDecodes()
    {
        // Without a hash from elsewhere, the join decodes the frames for the MD5.
        const QString base = work.filePath(QStringLiteral("join"));
        QVERIFY(QDir().mkpath(base));
        const QString src = Fixtures::makeAudio(base + QStringLiteral("/tone.wav"), 3.0);
        QVERIFY(!src.isEmpty());
        QStringList parts;
        // The end of atrim is exclusive: the first part holds samples 0 to 46079 and the second
        // starts at 46080, so together they cover the source with no gap or overlap.
        for (const QString &range : {QStringLiteral("atrim=end_sample=46080"), QStringLiteral("atrim=start_sample=46080")}) {
            // The list's size before the append numbers the file: part0.flac, then part1.flac.
            parts << base + QStringLiteral("/part%1.flac").arg(parts.size());
            QVERIFY(Fixtures::run(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-v"),
                                                             QStringLiteral("error"), QStringLiteral("-i"), src,
                                                             QStringLiteral("-af"), range, QStringLiteral("-y"),
                                                             parts.last()}));
        }
        const QString out = base + QStringLiteral("/joined.flac");
        TQFlacJoin::Result result;
        QString failure;
        QVERIFY2(TQFlacJoin::join(parts, out, &result, &failure), qPrintable(failure));
        const Decoded joined = decode(out, 2, 1);
        QCOMPARE(joined.errors, QString());
        QVERIFY(joined.pcm == decode(src, 2, 1).pcm);
        const StreamInfo info = streamInfo(out);
        QCOMPARE(info.samples, joined.samples);
        // The count handed to the caller has to agree with the header as well as with the decoded
        // audio.
        QCOMPARE(result.samples, joined.samples);
        QCOMPARE(info.md5.toHex(), QCryptographicHash::hash(joined.pcm, QCryptographicHash::Md5).toHex());
    }

    void replayGainIsTheWholeStreams()
    {
        // Measured beside the segments, the gain is that of the one stream a single encode sees.
        const QString base = work.filePath(QStringLiteral("gain"));
        QVERIFY(QDir().mkpath(base));
        const QString src = Fixtures::makeAudio(base + QStringLiteral("/long.wav"), 12.0);
        QVERIFY(!src.isEmpty());
        QFile::remove(scripts + QStringLiteral("/log"));
        TQTranscoderCommand::setTranscoderPath(scripts + QStringLiteral("/logged"));
        const auto split = convert(QStringLiteral("MP3"), {src}, base + QStringLiteral("/split"), false, {}, true);
        TQTranscoderCommand::setTranscoderPath(QString());
        QVERIFY(overlapIn(Fixtures::readAll(scripts + QStringLiteral("/log"))).starts > kSegments);
        const auto whole = convert(QStringLiteral("MP3"), {src}, base + QStringLiteral("/whole"), true, {}, true);
        QCOMPARE(split.size(), 1);
        QCOMPARE(whole.size(), 1);
        QCOMPARE(split.first()->eumCvtState(), TQConvertState::Converted);
        const QJsonObject joined = Fixtures::ffprobeTags(base + QStringLiteral("/split/long.mp3"));
        const QJsonObject single = Fixtures::ffprobeTags(base + QStringLiteral("/whole/long.mp3"));
        for (const QString &key : {QStringLiteral("replaygain_track_gain"), QStringLiteral("replaygain_track_peak")}) {
            QVERIFY2(!single.value(key).toString().isEmpty(), qPrintable(key));
            QCOMPARE(joined.value(key).toString(), single.value(key).toString());
        }
    }

    // Runs one ConvertOperation on a queue with a recording delegate, to show that the many
    // processes behind a file look like a single conversion to whoever watches it.
    void progressIsOnePerFile()
    {
        const QString base = work.filePath(QStringLiteral("progress"));
        QVERIFY(QDir().mkpath(base + QStringLiteral("/out")));
        const QString src = Fixtures::makeAudio(base + QStringLiteral("/long.wav"), 10.0);
        QVERIFY(!src.isEmpty());
        TQWorkspace workspace;
        workspace.addFormatContainer(QStringLiteral("FLAC"));
        QVERIFY(ConversionFixtures::loadInto(workspace, QStringLiteral("FLAC"), {src}));
        const TQMusicInfoPtr entry = workspace.getDataForFormat(QStringLiteral("FLAC"))->first();
        // This test bypasses the scheduler and fills in the output fields itself. Rate and
        // channels are copied from the source, since a changed sample rate would keep the file
        // whole and no segments would run.
        entry->mediaInfo->setVOACodecName(QStringLiteral("flac"));
        entry->mediaInfo->setStrOutFileExt(QStringLiteral("flac"));
        entry->mediaInfo->setDAOSamplerate(entry->mediaInfo->audioSamplerate());
        entry->mediaInfo->setIAOChanels(entry->mediaInfo->audioChannels());
        QFile::remove(scripts + QStringLiteral("/log"));
        TQTranscoderCommand::setTranscoderPath(scripts + QStringLiteral("/logged"));
        // The operation gets a plain pointer to the delegate. Declared first, the delegate is
        // destroyed after the operation and the queue.
        ConversionFixtures::DelegateRecorder delegate;
        auto operation = std::make_shared<ConvertOperation>(entry);
        operation->setStrOutFilePath(base + QStringLiteral("/out"));
        operation->setDelegate(&delegate);
        OperationQueue queue;
        queue.addOperation(operation);
        // Blocks until the operation is done, so the recorded calls are complete when they are
        // read below.
        queue.waitUntilAllOperationsAreFinished();
        QCOMPARE(ConversionFixtures::stateOf(operation), TQConvertState::Converted);
        QCOMPARE(overlapIn(Fixtures::readAll(scripts + QStringLiteral("/log"))).starts, kProcesses);
        QCOMPARE(delegate.count(QStringLiteral("start")), 1);
        QCOMPARE(delegate.count(QStringLiteral("finish")), 1);
        const QList<double> progress = delegate.progress();
        // With no progress recorded, the loop below would check nothing and pass.
        QVERIFY(!progress.isEmpty());
        // The segments' seconds summed against the file's: never past the end, never back.
        for (qsizetype i = 0; i < progress.size(); ++i) {
            // Leaves half a percent of room above 100 for the summed times of the segments.
            QVERIFY2(progress.at(i) <= 100.5, qPrintable(QString::number(progress.at(i))));
            if (i > 0)
                QVERIFY(progress.at(i) >= progress.at(i - 1));
        }
        QCOMPARE(entry->mediaInfo->dProgress(), 100.0);
    }

    void cancelStopsEverySegment_data() { lossyAndLossless(); }

    void cancelStopsEverySegment()
    {
        QFETCH(QString, format);
        QFETCH(int, processes);
        const QString base = work.filePath(QStringLiteral("cancel-") + format);
        QVERIFY(QDir().mkpath(base + QStringLiteral("/out")));
        const QString src = Fixtures::makeAudio(base + QStringLiteral("/long.wav"), 12.0);
        QVERIFY(!src.isEmpty());
        TQTranscoderCommand::setTranscoderPath(scripts + QStringLiteral("/realtime"));
        const QString pidFile = scripts + QStringLiteral("/pids");
        QFile::remove(pidFile);

        TQWorkspace workspace;
        workspace.addFormatContainer(format);
        QVERIFY(ConversionFixtures::loadInto(workspace, format, {src}));
        TQConversionScheduler scheduler(workspace, nullptr);
        QSignalSpy finished(&scheduler, &TQConversionScheduler::runFinished);
        scheduler.doRealConverterTask({base + QStringLiteral("/out"), false, false, 1, {}});
        const auto pids = [&] {
            QList<qint64> list;
            for (const QByteArray &line : Fixtures::readAll(pidFile).split('\n'))
                if (!line.isEmpty())
                    list << line.toLongLong();
            return list;
        };
        QTRY_COMPARE_WITH_TIMEOUT(pids().size(), processes, 10000);
        // Each segment has begun writing its file.
        QTRY_VERIFY_WITH_TIMEOUT(folderEntries(base + QStringLiteral("/out")).size() >= kSegments, 10000);
        scheduler.clickCancelAll();
        QVERIFY(finished.wait(20000));
        const std::shared_ptr<LSMedia> media = workspace.getDataForFormat(format)->first()->mediaInfo;
        QCOMPARE(media->eumCvtState(), TQConvertState::Canceled);
        QCOMPARE(folderEntries(base + QStringLiteral("/out")), QStringList());
        for (const qint64 pid : pids())
            QTRY_VERIFY(processGone(pid));
    }

    void failingSegmentFailsTheFile_data() { lossyAndLossless(); }

    void failingSegmentFailsTheFile()
    {
        QFETCH(QString, format);
        QFETCH(QString, segment);
        const QString base = work.filePath(QStringLiteral("failing-") + format);
        const QString out = base + QStringLiteral("/out");
        QVERIFY(QDir().mkpath(out));
        const QString src = Fixtures::makeAudio(base + QStringLiteral("/long.wav"), 10.0);
        QVERIFY(!src.isEmpty());
        // One segment's file cannot be written: a folder stands at its name.
        QVERIFY(QDir(out).mkdir(segment));
        const auto media = convert(format, {src}, out, false);
        QCOMPARE(media.size(), 1);
        QCOMPARE(media.first()->eumCvtState(), TQConvertState::Failed);
        const QString reason = media.first()->strFailReason();
        QVERIFY2(reason.startsWith(QStringLiteral("The transcoder failed (exit status ")), qPrintable(reason));
        QVERIFY2(reason.contains(QStringLiteral("directory"), Qt::CaseInsensitive), qPrintable(reason));
        QCOMPARE(folderEntries(out), QStringList{segment}); // no output, no other segment
    }

private:
    /// A FLAC run, its segments joined frame by frame, and lossy runs joined packet by packet.
    static void lossyAndLossless()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("segment"); // the name of the fourth segment's file
        QTest::addColumn<int>("processes");
        QTest::newRow("FLAC") << "FLAC" << ".long.tonquil-part.flac.3.flac" << kProcesses;
        QTest::newRow("MP3") << "MP3" << ".long.tonquil-part.mp3.3.mp4" << kSegments;
        QTest::newRow("AAC") << "AAC" << ".long.tonquil-part.m4a.3.mp4" << kSegments;
    }
};

// Provides a QCoreApplication, and with it the event loop the spies wait on, without needing a
// display.
QTEST_GUILESS_MAIN(TestSplit)
#include "tst_split.moc"
