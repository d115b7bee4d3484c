/*
 * Converts a short generated audio source with many combinations of the settings the output
 * formats offer, then checks through ffprobe that the results match the request. initTestCase()
 * builds the whole job list, runs the transcoder over it on several threads and stores the
 * outcomes in jobs. encodes_data() turns that list into test rows, and encodes() judges the stored
 * results without converting again. Expected values are read back by position from the argument
 * list, so convertArguments() and encodes() have to change together.
 */
#include "core/Engine/Probe/KSMediaInfo.h"
#include "Fixtures.h"
#include "core/Model/TQDataEngine.h"

#include <QJsonArray>
#include <QtTest>

#include <atomic>
#include <thread>

namespace
{

// Matched by exact text against the offered values, so spelling and case must agree with the
// catalogue's entries.
const QString useSource = QStringLiteral("Use Source");

/// The source every case converts: what "Use Source" resolves to.
constexpr double sourceSampleRate = 44100.0;
constexpr double sourceBitRate = 128.0;
constexpr int sourceChannels = 2;

// One combination of settings, kept as the catalogue's own texts; convertArguments() turns them
// into numbers.
struct Choice {
    QString sampleRate, biteRate, channels;
    // choicesFor() relies on this equality when contains() looks for repeated combinations.
    bool operator==(const Choice &) const = default;
};

// Filled in two stages: format, choice and args while the list is built, then encoded, log and
// probe by the worker that takes the job. probe stays empty when the conversion failed.
struct EncodeJob {
    QString format;
    Choice choice;
    QStringList args;
    bool encoded = false;
    QByteArray log;
    QJsonObject probe;
};

/// The transcoder's argument vector for one entry, as the conversion operation builds it.
QStringList convertArguments(const QString &ffmpeg, const QString &source, const QString &output,
                             const QString &encoder, const Choice &choice)
{
    const double sampleRate =
        choice.sampleRate == useSource ? sourceSampleRate : choice.sampleRate.toDouble();
    const double bitRate = choice.biteRate == useSource ? sourceBitRate : choice.biteRate.toDouble();
    // Any text other than "Use Source" or "Stereo" counts as mono.
    const int channels = choice.channels == useSource                  ? sourceChannels
                         : choice.channels == QStringLiteral("Stereo") ? 2
                                                                       : 1;
    // Positions matter to the tests: 5 is the encoder, 7 the sample rate, 11 the channel count and
    // the last entry the output. Above 192 kbit/s the channel choice is overridden with stereo, so
    // 256 with "Mono" gives 2, while exactly 192 with "Mono" stays at 1.
    return {ffmpeg,
            QStringLiteral("-i"),
            source,
            QStringLiteral("-vn"),
            QStringLiteral("-acodec"),
            encoder,
            QStringLiteral("-ar"),
            QString::asprintf("%0.2f", sampleRate),
            QStringLiteral("-b:a"),
            QString::asprintf("%0.2fk", bitRate),
            QStringLiteral("-ac"),
            QString::asprintf("%d", bitRate > 192.0 ? 2 : channels),
            QStringLiteral("-y"),
            output};
}

/// Defaults, "Use Source" wherever offered, and every offered value at least once:
/// the three choice lists are walked side by side.
QList<Choice> choicesFor(const TQFormatSetting &f)
{
    const Choice defaults{f.sampleRate, f.biteRate, f.channels};
    // A list without "Use Source" keeps the format's default, so the second combination stays
    // within what the format offers.
    const auto sourceOr = [](const QStringList &values, const QString &fallback) {
        return values.contains(useSource) ? useSource : fallback;
    };
    QList<Choice> choices{defaults,
                          {sourceOr(f.arySampleRate, f.sampleRate), sourceOr(f.aryBiteRate, f.biteRate),
                           sourceOr(f.aryChannels, f.channels)}};
    // The longest list sets the number of rows and shorter ones start over. With 3 sample rates, 2
    // bit rates and no channel list, row 2 takes the third rate, the first bit rate and the
    // default channels. The divisor is at least 1 because a remainder by an empty list's size of 0
    // is undefined; value() then falls back to the default.
    const qsizetype rows = std::max({f.arySampleRate.size(), f.aryBiteRate.size(), f.aryChannels.size()});
    for (qsizetype i = 0; i < rows; ++i) {
        const Choice walk{
            f.arySampleRate.value(i % std::max<qsizetype>(1, f.arySampleRate.size()), f.sampleRate),
            f.aryBiteRate.value(i % std::max<qsizetype>(1, f.aryBiteRate.size()), f.biteRate),
            f.aryChannels.value(i % std::max<qsizetype>(1, f.aryChannels.size()), f.channels)};
        if (!choices.contains(walk))
            choices.append(walk);
    }
    return choices;
}

// ffprobe reports the codec, not the encoder library that produced it. Encoders outside these
// three pass through unchanged, so their name must equal the codec name.
QString codecOfEncoder(const QString &encoder)
{
    if (encoder == QStringLiteral("libmp3lame"))
        return QStringLiteral("mp3");
    if (encoder == QStringLiteral("libvorbis"))
        return QStringLiteral("vorbis");
    if (encoder == QStringLiteral("libopus"))
        return QStringLiteral("opus");
    return encoder;
}

QString transcoder()
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/ffmpeg");
    return QFileInfo::exists(beside) ? beside : QStringLiteral("ffmpeg");
}

} // namespace

class TestFormatsEncode : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString source;
    QList<EncodeJob> jobs;

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        QVERIFY(dir.isValid());
        // Two channels and 128k keep the source in line with sourceChannels and sourceBitRate,
        // which stand in for "Use Source" in the arguments.
        source = Fixtures::makeAudio(
            dir.filePath(QStringLiteral("source.mp3")), 0.3,
            {QStringLiteral("-ac"), QStringLiteral("2"), QStringLiteral("-b:a"), QStringLiteral("128k")});
        QVERIFY(!source.isEmpty());

        const TQDataEngine &engine = TQDataEngine::shareInstance();
        const QString ffmpeg = transcoder();
        for (const QString &name : engine.getAllOutputFormats()) {
            const TQFormatSetting f = *engine.getFormatWithName(name);
            const QString ext =
                name.toLower() == QStringLiteral("ringtone") ? QStringLiteral("m4a") : f.outputExtName;
            for (const Choice &choice : choicesFor(f)) {
                EncodeJob job{name, choice, {}};
                // The job's index goes into the file name, so two jobs of one format cannot
                // overwrite each other's output.
                const QString out =
                    dir.filePath(QStringLiteral("%1-%2.%3").arg(name).arg(jobs.size()).arg(ext));
                job.args = convertArguments(ffmpeg, source, out, f.decodecName, choice);
                jobs.append(job);
            }
        }

        // Shared counter that hands out job indexes. Each next++ is atomic, so no two threads get
        // the same index and each job is written by a single thread without a lock. The list must
        // not grow or be copied while the workers hold references into it.
        std::atomic<qsizetype> next{0};
        const auto worker = [this, &next] {
            for (qsizetype i = next++; i < jobs.size(); i = next++) {
                EncodeJob &job = jobs[i];
                job.encoded = Fixtures::run(job.args.first(), job.args.mid(1), &job.log);
                if (job.encoded)
                    job.probe = Fixtures::ffprobe(job.args.last());
            }
        };
        std::vector<std::thread> threads;
        // idealThreadCount() may return 1 when the core count is unknown; at least two workers
        // start regardless.
        for (int i = 0; i < std::max(2, QThread::idealThreadCount()); ++i)
            threads.emplace_back(worker);
        // Joining before the function returns keeps next and the captured reference alive for the
        // workers, and makes their results visible to the tests that follow.
        for (std::thread &thread : threads)
            thread.join();
    }

    void argumentVector()
    {
        TQFormatSetting f;
        f.decodecName = QStringLiteral("libmp3lame");
        const QStringList args = convertArguments(
            QStringLiteral("/bin/ffmpeg"), QStringLiteral("/in.wav"), QStringLiteral("/out.mp3"),
            f.decodecName, {QStringLiteral("22050"), QStringLiteral("192"), QStringLiteral("Mono")});
        QCOMPARE(
            args.join(QLatin1Char(' ')),
            QStringLiteral(
                "/bin/ffmpeg -i /in.wav -vn -acodec libmp3lame -ar 22050.00 -b:a 192.00k -ac 1 -y /out.mp3"));
        // 256 lies above the 192 limit, so "Mono" must come out as 2 channels; the vector above
        // sits exactly on the limit and keeps 1. mid(6, 6) cuts out the entries from -ar to the
        // channel count.
        const QStringList above =
            convertArguments(QStringLiteral("ffmpeg"), QStringLiteral("in"), QStringLiteral("out"),
                             f.decodecName, {useSource, QStringLiteral("256"), QStringLiteral("Mono")});
        QCOMPARE(above.mid(6, 6),
                 (QStringList{QStringLiteral("-ar"), QStringLiteral("44100.00"), QStringLiteral("-b:a"),
                              QStringLiteral("256.00k"), QStringLiteral("-ac"), QStringLiteral("2")}));
    }

    void encodes_data()
    {
        // Rows carry just an index into jobs, which initTestCase() has filled by the time Qt Test
        // asks for this data.
        QTest::addColumn<int>("index");
        for (int i = 0; i < jobs.size(); ++i) {
            const EncodeJob &job = jobs.at(i);
            QTest::addRow("%s %s/%s/%s", qPrintable(job.format), qPrintable(job.choice.sampleRate),
                          qPrintable(job.choice.biteRate), qPrintable(job.choice.channels))
                << i;
        }
    }
    void encodes()
    {
        QFETCH(int, index);
        const EncodeJob &job = jobs.at(index);
        // Checked first because probe is empty for a failed job. The message holds the full
        // command and the last 800 bytes of its log.
        QVERIFY2(job.encoded, qPrintable(job.args.join(QLatin1Char(' ')) + QLatin1Char('\n') +
                                         QString::fromUtf8(job.log.right(800))));
        QJsonObject audio;
        for (const QJsonValue &stream : job.probe.value(QLatin1String("streams")).toArray()) {
            if (stream.toObject().value(QLatin1String("codec_type")).toString() == QLatin1String("audio"))
                audio = stream.toObject();
        }
        const QString encoder = job.args.at(5);
        QCOMPARE(audio.value(QLatin1String("codec_name")).toString(), codecOfEncoder(encoder));
        // Compared with the argument rather than the chosen text, so the stereo override above 192
        // is taken into account.
        QCOMPARE(audio.value(QLatin1String("channels")).toInt(), job.args.at(11).toInt());
        // Ogg Opus always reports the 48 kHz decoding rate.
        if (encoder != QStringLiteral("libopus"))
            QCOMPARE(audio.value(QLatin1String("sample_rate")).toString().toDouble(),
                     job.args.at(7).toDouble());
        // ffprobe writes the duration as a JSON string, hence the detour through toString(). A
        // missing value turns into 0 and fails the check below.
        const double duration = job.probe.value(QLatin1String("format"))
                                    .toObject()
                                    .value(QLatin1String("duration"))
                                    .toString()
                                    .toDouble();
        QVERIFY2(duration > 0.1, qPrintable(QString::number(duration)));
        // The check after each conversion accepts every output the catalogue can give.
        QVERIFY(KSMediaInfo::holdsAudioPacket(job.args.last()));
    }
};

QTEST_GUILESS_MAIN(TestFormatsEncode)
#include "tst_formats_encode.moc"
