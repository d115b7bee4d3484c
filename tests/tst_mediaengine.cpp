// In-process probe: results per format, clear errors, bounds on hostile input.
#include "Fixtures.h"

#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Model/LSMedia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{

// The outcome of one probe. The media item is present even when ok is false, so a test can read it
// either way.
struct Probe {
    bool ok = false;
    QString error;
    std::shared_ptr<LSMedia> media;
};

// Starts from a new item that holds nothing but the path, so any other value found in it
// afterwards was set by this one call.
Probe probe(const QString &path)
{
    Probe p;
    p.media = std::make_shared<LSMedia>();
    p.media->setFilePath(path);
    p.ok = KSMediaInfo::dumpMediaInfoError(*p.media, &p.error);
    return p;
}

// Passes over video and cover streams. Without an audio stream it returns an empty object, whose
// lookups give an empty string or 0, so the caller's comparison fails instead of crashing.
QJsonObject firstAudioStream(const QJsonObject &info)
{
    for (const QJsonValue &v : info.value(QLatin1String("streams")).toArray()) {
        if (v.toObject().value(QLatin1String("codec_type")).toString() == QLatin1String("audio"))
            return v.toObject();
    }
    return {};
}

/// Bytes this process has read through read(2) and its kin so far.
qint64 bytesReadByProcess()
{
    QFile io(QStringLiteral("/proc/self/io"));
    // The file exists only on Linux. The -1 is checked by hostileInputIsBounded, which fails
    // without a working counter.
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        // A line looks like "rchar: 12345": six characters are cut and the blank trimmed. The
        // counter covers the whole process and includes reads served from the page cache, so a
        // file that was just written counts in full when it is read.
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

/// A file of `size` bytes that starts with `head`; the rest is a hole of zeros.
bool writeSparse(const QString &path, const QByteArray &head, qint64 size)
{
    return Fixtures::writeSparse(path, {{0, head}}, size);
}

// Replaces any earlier content, and returns true only if the whole text was accepted.
bool writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// Copies the source and cuts the copy to size bytes, leaving the source intact. QFile::copy does
// not overwrite, so the target must not exist yet. An empty result means failure, which
// probeErrors reports as a broken fixture.
QString truncated(const QString &source, const QString &target, qint64 size)
{
    if (!QFile::copy(source, target))
        return {};
    QFile f(target);
    return f.resize(size) ? target : QString();
}

using Fixtures::be32;
using Fixtures::le32;

// A generated picture source given as a further ffmpeg input. Its two seconds match the length of
// the sound that audio() asks for.
const QStringList kVideoInput{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                              QStringLiteral("testsrc=size=160x120:rate=10:duration=2")};

} // namespace

// Checks the probe against generated files. Each slot ending in _data makes the files and expected
// values for its rows, and the slot of the same name then runs once per row. All files share one
// temporary directory, so a new fixture needs a name that is not in use. The cover and the plain
// mp3 are made once in initTestCase; later slots read or copy them but must not change them, since
// other rows compare against them.
class TestMediaEngine : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString cover;
    QString plainMp3;

    QString path(const QString &name) const { return dir.filePath(name); }
    // Makes two seconds of sound, the length that the duration checks expect; args are further
    // encoder options. Callers treat an empty result as a fixture that could not be made.
    QString audio(const QString &name, const QStringList &args = {}) const
    {
        return Fixtures::makeAudio(path(name), 2.0, args);
    }
    // Needs the cover picture, so it is of use only after initTestCase has made it.
    QStringList withCover(const QStringList &args) const { return Fixtures::coverArgs(cover) + args; }

    /// Sound files with a tag structure too large to read: the probe steps over it.
    void addOversizedTags()
    {
        const QString wav = audio(QStringLiteral("base.wav"));
        const QString aiff = audio(QStringLiteral("base.aiff"));
        const QByteArray wavBytes = Fixtures::readAll(wav);
        const QByteArray aiffBytes = Fixtures::readAll(aiff);
        const QByteArray mp3Bytes = Fixtures::readAll(plainMp3);
        QVERIFY(wavBytes.startsWith("RIFF") && aiffBytes.startsWith("FORM") && !mp3Bytes.isEmpty());
        // The start of a LIST body: an INAM entry of four bytes. The explicit length 4 keeps the
        // closing zero byte, which a plain literal would lose. The chunks below state far larger
        // sizes, and the hole of zeros fills the rest.
        const QByteArray info = QByteArray("INFOINAM") + le32(4) + QByteArray("abc\0", 4);

        const QString after = path(QStringLiteral("list-after.wav"));
        // 0xF0000000 is 4026531840: it fits the unsigned 32-bit size field but would be negative
        // as a signed one. The file length is computed in 64 bits, as the sound, 8 bytes of chunk
        // header and this body may pass 32 bits together.
        const qint64 f0 = 0xF0000000LL;
        QVERIFY(writeSparse(after, wavBytes + "LIST" + le32(quint32(f0)) + info, wavBytes.size() + 8 + f0));
        QTest::newRow("wav LIST of 0xF0000000 bytes after the audio") << after << wav;

        const qint64 mb256 = 256LL << 20;
        const QString before = path(QStringLiteral("list-before.wav"));
        // The WAV is split after its 12-byte RIFF header and the LIST goes in between. Its own
        // header takes 8 bytes, so the rest of the WAV moves from offset 12 to 20 + 268435456 =
        // 268435476. Both that offset and the file length must follow the chunk size, or the
        // reader lands beside the format chunk.
        QVERIFY(Fixtures::writeSparse(
            before,
            {{0, wavBytes.left(12) + "LIST" + le32(quint32(mb256)) + info}, {20 + mb256, wavBytes.mid(12)}},
            20 + mb256 + wavBytes.size() - 12));
        QTest::newRow("wav LIST of 256 MB before the format") << before << wav;

        // Five chunks of 15 MB: each fits the bound, together they do not.
        const qint64 mb15 = 15LL << 20;
        const QString five = path(QStringLiteral("five-lists.wav"));
        // The whole WAV comes first and the chunks follow it. Each takes 8 bytes of header and
        // 15728640 of body, so chunk i starts 15728648 * i bytes after the sound.
        QList<QPair<qint64, QByteArray>> parts{{0, wavBytes}};
        for (int i = 0; i < 5; ++i)
            parts.append({wavBytes.size() + i * (8 + mb15), "LIST" + le32(quint32(mb15)) + info});
        QVERIFY(Fixtures::writeSparse(five, parts, wavBytes.size() + 5 * (8 + mb15)));
        QTest::newRow("wav with five LIST chunks of 15 MB") << five << wav;

        // The same as picture blocks of a FLAC, after its stream information.
        const QString flac = audio(QStringLiteral("base.flac"));
        const QByteArray flacBytes = Fixtures::readAll(flac);
        QVERIFY(flacBytes.startsWith("fLaC"));
        // 42 bytes are the marker "fLaC" (4), a block header (4) and the stream information (34),
        // which must stay the first block.
        QByteArray streamInfo = flacBytes.left(42);
        // The top bit of a block's first byte marks the last metadata block. It is noted and then
        // cleared, because picture blocks now follow; left set, a reader would take the first
        // picture for sound.
        const bool streamInfoLast = uchar(streamInfo[4]) & 0x80;
        streamInfo[4] = char(0);
        QList<QPair<qint64, QByteArray>> blocks{{0, streamInfo}};
        qint64 blockAt = streamInfo.size();
        for (int i = 0; i < 5; ++i) {
            // A FLAC block header is one byte of flag and type, then a 24-bit length. 15 MB is
            // 0x00F00000, so it fits in 24 bits and leaves the top byte free for the type.
            QByteArray header = be32(quint32(mb15));
            // Type 6 is a picture, and 0x86 adds the last-block flag. Only the fifth picture may
            // carry it, and only if the stream information was last before; otherwise the original
            // file's other blocks still follow and end the list themselves.
            header[0] = char(i == 4 && streamInfoLast ? 0x86 : 0x06);
            // Only the header is written. The body stays a hole, so the next block starts 4 +
            // 15728640 bytes further on.
            blocks.append({blockAt, header});
            blockAt += 4 + mb15;
        }
        // Everything after the stream information follows unchanged, now at 42 + 5 * 15728644 =
        // 78643262.
        blocks.append({blockAt, flacBytes.mid(42)});
        const QString pictures = path(QStringLiteral("five-pictures.flac"));
        QVERIFY(Fixtures::writeSparse(pictures, blocks, blockAt + flacBytes.size() - 42));
        QTest::newRow("flac with five picture blocks of 15 MB") << pictures << flac;

        QByteArray form = aiffBytes.left(12);
        const qint64 mb200 = 200LL << 20;
        // The FORM size counts all bytes after the first 8. The old value is the file size less 8,
        // and the new chunk adds 8 bytes of header and its body. The body length is even, so no
        // pad byte is needed.
        const quint32 formSize = quint32(aiffBytes.size() - 8 + 8 + mb200);
        form.replace(4, 4, be32(formSize));
        const QString anno = path(QStringLiteral("anno.aiff"));
        // The same split as for the WAV: 12 bytes of FORM header, 8 of chunk header, the body,
        // then the rest of the original.
        QVERIFY(Fixtures::writeSparse(
            anno, {{0, form + "ANNO" + be32(quint32(mb200))}, {20 + mb200, aiffBytes.mid(12)}},
            20 + mb200 + aiffBytes.size() - 12));
        QTest::newRow("aiff ANNO of 200 MB before the sound") << anno << aiff;

        // An ID3v2 tag that holds a picture frame of 250 MB.
        const quint32 tag = 250u << 20;
        // An ID3v2 header takes 10 bytes that its size field leaves out, so the sound starts at 10
        // + 262144000. The size has 28 usable bits, at most 268435455, so 250 MB still fits while
        // 256 MB would not.
        const QByteArray id3 = Fixtures::id3v2PictureHead(tag);
        const QString picture = path(QStringLiteral("picture.mp3"));
        QVERIFY(Fixtures::writeSparse(picture, {{0, id3}, {10 + tag, mp3Bytes}}, 10 + tag + mp3Bytes.size()));
        QTest::newRow("mp3 ID3v2 tag of 250 MB") << picture << plainMp3;
    }

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        QVERIFY(dir.isValid());
        QVERIFY(FFMpegInit());
        // A repeated call has to succeed as well; probesRunConcurrently makes further calls from
        // its threads.
        QVERIFY(FFMpegInit());
        cover = Fixtures::makePicture(path(QStringLiteral("cover.png")));
        QVERIFY(!cover.isEmpty());
        plainMp3 = audio(QStringLiteral("plain.mp3"));
        QVERIFY(!plainMp3.isEmpty());
    }

    // Each row pairs a file with what the probe must report for it. Rows that pass no rate or
    // channel options expect the fixture's mono sound, at 44100 Hz except for Opus.
    void probeFormats_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<double>("samplerate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<double>("bitrate"); // 0: any plausible rate
        QTest::addColumn<bool>("isAudio");
        const QString br128 = QStringLiteral("128k");
        const QString ba = QStringLiteral("-b:a");

        QTest::newRow("mp3") << audio(QStringLiteral("a.mp3"), {ba, br128}) << "mp3" << 44100.0 << 1
                             << 128000.0 << true;
        QTest::newRow("mp3 stereo 48 kHz")
            << audio(QStringLiteral("s.mp3"),
                     {QStringLiteral("-ac"), QStringLiteral("2"), QStringLiteral("-ar"),
                      QStringLiteral("48000"), ba, QStringLiteral("192k")})
            << "mp3" << 48000.0 << 2 << 192000.0 << true;
        QTest::newRow("m4a") << audio(QStringLiteral("a.m4a"), {ba, br128}) << "aac" << 44100.0 << 1
                             << 128000.0 << true;
        QTest::newRow("aac adts") << audio(QStringLiteral("a.aac")) << "aac" << 44100.0 << 1 << 0.0 << true;
        QTest::newRow("flac") << audio(QStringLiteral("a.flac")) << "flac" << 44100.0 << 1 << 0.0 << true;
        // Uncompressed sound has an exact rate: 44100 samples * 16 bits * 1 channel = 705600.
        QTest::newRow("wav") << audio(QStringLiteral("a.wav")) << "pcm_s16le" << 44100.0 << 1 << 705600.0
                             << true;
        // Here it is 44100 * 24 * 2 = 2116800.
        QTest::newRow("wav 24-bit stereo")
            << audio(QStringLiteral("b.wav"), {QStringLiteral("-c:a"), QStringLiteral("pcm_s24le"),
                                               QStringLiteral("-ac"), QStringLiteral("2")})
            << "pcm_s24le" << 44100.0 << 2 << 2116800.0 << true;
        QTest::newRow("ogg") << audio(QStringLiteral("a.ogg"), {QStringLiteral("-ac"), QStringLiteral("2")})
                             << "vorbis" << 44100.0 << 2 << 0.0 << true;
        // Opus decodes at 48 kHz, so this row differs from the 44100 of the others without rate
        // options.
        QTest::newRow("opus") << audio(QStringLiteral("a.opus")) << "opus" << 48000.0 << 1 << 0.0 << true;
        QTest::newRow("wma") << audio(QStringLiteral("a.wma"), {ba, br128}) << "wmav2" << 44100.0 << 1
                             << 128000.0 << true;
        QTest::newRow("ac3") << audio(QStringLiteral("a.ac3"), {ba, br128}) << "ac3" << 44100.0 << 1
                             << 128000.0 << true;
        QTest::newRow("mp2") << audio(QStringLiteral("a.mp2"), {ba, br128}) << "mp2" << 44100.0 << 1
                             << 128000.0 << true;
        QTest::newRow("aiff") << audio(QStringLiteral("a.aiff")) << "pcm_s16be" << 44100.0 << 1 << 705600.0
                              << true;
        // A real video track makes the item a video, though the codec, rate and channels are still
        // those of its sound.
        QTest::newRow("mkv with video")
            << audio(QStringLiteral("v.mkv"),
                     kVideoInput + QStringList{QStringLiteral("-c:v"), QStringLiteral("mpeg4"),
                                               QStringLiteral("-c:a"), QStringLiteral("libvorbis")})
            << "vorbis" << 44100.0 << 1 << 0.0 << false;
        QTest::newRow("mp4 with video")
            << audio(QStringLiteral("v.mp4"),
                     kVideoInput + QStringList{QStringLiteral("-c:v"), QStringLiteral("libx264"), ba, br128})
            << "aac" << 44100.0 << 1 << 128000.0 << false;
        // FFmpeg presents an embedded cover as a video stream too. These rows make sure that such
        // a picture does not turn a song into a video.
        QTest::newRow("mp3 with cover")
            << audio(QStringLiteral("c.mp3"),
                     withCover({QStringLiteral("-id3v2_version"), QStringLiteral("3"), ba, br128}))
            << "mp3" << 44100.0 << 1 << 128000.0 << true;
        QTest::newRow("m4a with cover") << audio(QStringLiteral("c.m4a"), withCover({ba, br128})) << "aac"
                                        << 44100.0 << 1 << 128000.0 << true;
        QTest::newRow("flac with cover")
            << audio(QStringLiteral("c.flac"), withCover({})) << "flac" << 44100.0 << 1 << 0.0 << true;
    }

    void probeFormats()
    {
        QFETCH(QString, file);
        QFETCH(QString, codec);
        QFETCH(double, samplerate);
        QFETCH(int, channels);
        QFETCH(double, bitrate);
        QFETCH(bool, isAudio);
        QVERIFY(!file.isEmpty());

        const Probe p = probe(file);
        QVERIFY2(p.ok, qPrintable(p.error));
        QVERIFY(p.error.isEmpty());
        const LSMedia &m = *p.media;
        QCOMPARE(m.strAudioCodecName(), codec);
        QCOMPARE(m.audioSamplerate(), samplerate);
        QCOMPARE(m.audioChannels(), channels);
        // Encoders pad to whole frames, so the length is not exact: one mp3 frame of 1152 samples
        // is about 26 ms at 44100 Hz.
        QVERIFY2(qAbs(m.duration() - 2.0) < 0.1, qPrintable(QString::number(m.duration())));
        // A stated rate may be off by a tenth, so 128000 accepts 115200 to 140800. Formats without
        // one only need a value between 4000 and 1500000.
        if (bitrate > 0)
            QVERIFY2(qAbs(m.audioBitrate() - bitrate) <= bitrate * 0.1,
                     qPrintable(QString::number(m.audioBitrate())));
        else
            QVERIFY2(m.audioBitrate() > 4000 && m.audioBitrate() < 1500000,
                     qPrintable(QString::number(m.audioBitrate())));
        if (isAudio)
            QCOMPARE(m.eumMediaType(), TQMediaType::Audio);
        else
            QCOMPARE(m.eumMediaType(), TQMediaType::Video);
        QCOMPARE(m.filePath(), file);

        // A second reader agrees on the stream.
        const QJsonObject info = Fixtures::ffprobe(file);
        const QJsonObject stream = firstAudioStream(info);
        QCOMPARE(stream.value(QLatin1String("codec_name")).toString(), m.strAudioCodecName());
        // ffprobe writes the sample rate and the duration as strings but the channel count as a
        // number, hence the different conversions.
        QCOMPARE(stream.value(QLatin1String("sample_rate")).toString().toDouble(), m.audioSamplerate());
        QCOMPARE(stream.value(QLatin1String("channels")).toInt(), m.audioChannels());
        const double ffDuration = info.value(QLatin1String("format"))
                                      .toObject()
                                      .value(QLatin1String("duration"))
                                      .toString()
                                      .toDouble();
        QVERIFY2(qAbs(m.duration() - ffDuration) < 0.1, qPrintable(QString::number(ffDuration)));
    }

    void probeNamesAsTheyAre_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("accents") << QStringLiteral("Čeština été ñ.mp3");
        QTest::newRow("cjk") << QStringLiteral("日本語の歌.flac");
        // This character lies outside the basic plane and takes two UTF-16 units in a QString, but
        // four bytes in UTF-8.
        QTest::newRow("emoji") << QStringLiteral("\U0001F3B5 tune.m4a");
        QTest::newRow("quotes, blanks") << QStringLiteral("it's \"a\"  b .ogg");
        QTest::newRow("leading dash") << QStringLiteral("-i.wav");
        QTest::newRow("format specifiers") << QStringLiteral("%s %d %n %1.mp3");
        QTest::newRow("protocol-like") << QStringLiteral("concat:a.mp3|b.mp3");
        QTest::newRow("no extension") << QStringLiteral("noext");
    }

    void probeNamesAsTheyAre()
    {
        QFETCH(QString, name);
        const QString target = path(name);
        // QFile::copy refuses to overwrite, so a file left under this name would make the copy
        // fail.
        QFile::remove(target);
        QVERIFY(QFile::copy(plainMp3, target));
        const Probe p = probe(target);
        QVERIFY2(p.ok, qPrintable(p.error));
        // The content is the plain mp3 whatever the name ends in, so the flac, m4a, ogg and wav
        // names must yield mp3 as well.
        QCOMPARE(p.media->strAudioCodecName(), QStringLiteral("mp3"));
        QVERIFY(qAbs(p.media->duration() - 2.0) < 0.1);
    }

    // Each row is a file that must be refused. The reason is a fragment of the message, and it
    // stays empty where the wording does not matter.
    void probeErrors_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason"); // a word the message must hold; empty: any message

        const QString wav = audio(QStringLiteral("whole.wav"));
        const QString m4a = audio(QStringLiteral("whole.m4a"));
        const QString flac = audio(QStringLiteral("whole.flac"));
        const QString mp3 = plainMp3;

        QTest::newRow("missing") << path(QStringLiteral("nothing-here.mp3")) << "exist";
        QTest::newRow("empty path") << QString() << "exist";
        // The folder is named like a song, so the extension alone must not get it through.
        QDir(dir.path()).mkdir(QStringLiteral("folder.mp3"));
        QTest::newRow("folder") << path(QStringLiteral("folder.mp3")) << "folder";
        writeText(path(QStringLiteral("empty.mp3")), {});
        QTest::newRow("empty file") << path(QStringLiteral("empty.mp3")) << "empty";
        writeText(path(QStringLiteral("notes.txt")), "Shopping list\nmilk\nbread\n");
        QTest::newRow("text file") << path(QStringLiteral("notes.txt")) << "";
        writeText(path(QStringLiteral("notes.mp3")), "Not a song at all, just words.\n");
        QTest::newRow("text named mp3") << path(QStringLiteral("notes.mp3")) << "";
        QTest::newRow("truncated m4a")
            << truncated(m4a, path(QStringLiteral("cut.m4a")), QFileInfo(m4a).size() / 2) << "damaged";
        // 20 bytes hold the 12-byte RIFF header and one 8-byte chunk header, but nothing of that
        // chunk's body.
        QTest::newRow("truncated wav header") << truncated(wav, path(QStringLiteral("cut.wav")), 20) << "";
        // 30 bytes end inside the stream information, which runs to byte 42.
        QTest::newRow("truncated flac header") << truncated(flac, path(QStringLiteral("cut.flac")), 30) << "";
        QTest::newRow("truncated mp3 header") << truncated(mp3, path(QStringLiteral("cut.mp3")), 40) << "";
        // Mapping 1:v takes the picture input alone, which leaves the generated sound out of the
        // file.
        QTest::newRow("video only") << Fixtures::makeAudio(path(QStringLiteral("silent.mkv")), 1.0,
                                                           kVideoInput + QStringList{QStringLiteral("-map"),
                                                                                     QStringLiteral("1:v"),
                                                                                     QStringLiteral("-c:v"),
                                                                                     QStringLiteral("mpeg4")})
                                    << "no audio stream";
        QTest::newRow("picture") << cover << "no audio stream";
        const QString fifo = path(QStringLiteral("pipe.mp3"));
        ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
        // A plain open of a fifo for reading waits for a writer, and none comes here, so a probe
        // that did this would hang.
        QTest::newRow("fifo") << fifo << "regular";
        // The device never reaches an end, so the probe must turn it away by its kind.
        QTest::newRow("device") << QStringLiteral("/dev/zero") << "regular";
        // The target is never created, so the link exists but leads nowhere, and
        // QFileInfo::exists, which follows links, is false for it.
        QFile::link(path(QStringLiteral("gone.mp3")), path(QStringLiteral("dangling.mp3")));
        QTest::newRow("dangling link") << path(QStringLiteral("dangling.mp3")) << "exist";
        const QString locked = path(QStringLiteral("locked.mp3"));
        QFile::copy(mp3, locked);
        QFile::setPermissions(locked, QFileDevice::Permissions{});
        QTest::newRow("unreadable") << locked << "cannot be opened";
    }

    void probeErrors()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        const QByteArray tag = QTest::currentDataTag();
        // Permissions do not stop root, so the unreadable file would open and the row would prove
        // nothing.
        if (tag == "unreadable" && ::geteuid() == 0)
            QSKIP("root reads any file");
        // These three rows are about a path that leads to no file. For the others a missing file
        // means that the fixture failed, which would otherwise pass as an expected error.
        if (tag != "missing" && tag != "empty path" && tag != "dangling link")
            QVERIFY2(!file.isEmpty() && QFileInfo(file).exists(), "fixture");

        LSMedia media;
        media.setFilePath(file);
        // The item and the message start with values that the probe would not produce by chance.
        // After the failure the item must still hold them, while the message must have been
        // replaced.
        media.setDuration(7);
        media.setAudioBitrate(8);
        media.setEumMediaType(TQMediaType::Video);
        QString error = QStringLiteral("stale");
        QVERIFY(!KSMediaInfo::dumpMediaInfoError(media, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(error != QLatin1String("stale"));
        if (!reason.isEmpty())
            QVERIFY2(error.contains(reason, Qt::CaseInsensitive), qPrintable(error));
        // A failed probe leaves the item as it was.
        QCOMPARE(media.duration(), 7.0);
        QCOMPARE(media.audioBitrate(), 8.0);
        QCOMPARE(media.eumMediaType(), TQMediaType::Video);
        QVERIFY(media.strAudioCodecName().isEmpty());
    }

    void errorIsClearedOnSuccess()
    {
        LSMedia media;
        media.setFilePath(plainMp3);
        QString error = QStringLiteral("left over");
        QVERIFY(KSMediaInfo::dumpMediaInfoError(media, &error));
        QVERIFY(error.isEmpty());
        // The message pointer is optional, and an item that was filled before can be probed again.
        QVERIFY(KSMediaInfo::dumpMediaInfoError(media, nullptr));
    }

    // Rows with an empty second column must fail. Those from addOversizedTags name the ordinary
    // file whose results they must match. The big files are mostly holes, so they take little disk
    // space where the file system supports that.
    void hostileInputIsBounded_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("like"); ///< the file it must probe as; empty: the probe fails
        const qint64 gib = 1LL << 30;

        writeSparse(path(QStringLiteral("zeros.mp3")), {}, gib);
        QTest::newRow("1 GiB of zeros as mp3") << path(QStringLiteral("zeros.mp3")) << QString();
        writeSparse(path(QStringLiteral("zeros")), QByteArray(1, '\x01'), gib);
        QTest::newRow("1 GiB of zeros, no extension") << path(QStringLiteral("zeros")) << QString();

        // An ID3 tag of the largest size the header can state, and nothing in it.
        writeSparse(path(QStringLiteral("id3.mp3")), QByteArray("ID3\x03\x00\x00\x7f\x7f\x7f\x7f", 10), gib);
        // The four size bytes carry seven bits each, so 7f 7f 7f 7f states 268435455 bytes. The
        // file is 1 GiB, so the tag ends inside it and only zeros follow.
        QTest::newRow("huge ID3 tag") << path(QStringLiteral("id3.mp3")) << QString();

        // A movie header box that claims most of a gigabyte.
        const QByteArray mp4 = be32(20) + "ftypisom" + be32(0x200) + "isom" + be32(0x3ffffff0) + "moov" +
                               be32(0x3fffff00) + "trak" + be32(0x3ffff000) + "mdia";
        // The first box is complete: 20 bytes for its size, type, brand, version and one
        // compatible brand. The three after it are nested, each stating a little less than its
        // parent: 0x3ffffff0, 0x3fffff00, 0x3ffff000.
        writeSparse(path(QStringLiteral("moov.m4a")), mp4, gib);
        QTest::newRow("huge moov box") << path(QStringLiteral("moov.m4a")) << QString();

        // A WAVE whose chunks claim sizes far past the file's end, and one that loops
        // on a chunk of size zero.
        const QByteArray riff = QByteArray("RIFF") + le32(0xfffffff0) + "WAVE" + "LIST" + le32(0xfffffff0);
        writeSparse(path(QStringLiteral("list.wav")), riff, gib);
        QTest::newRow("huge RIFF chunk") << path(QStringLiteral("list.wav")) << QString();
        QByteArray loop = QByteArray("RIFF") + le32(0xfffffff0) + "WAVE";
        // 4096 headers of 8 bytes make 32 KiB of empty chunks. A reader that moved on by the
        // stated size alone, without the header, would stay on the first one.
        for (int i = 0; i < 4096; ++i)
            loop += QByteArray("junk") + le32(0);
        writeSparse(path(QStringLiteral("loop.wav")), loop, 64LL << 20);
        QTest::newRow("zero-size RIFF chunks") << path(QStringLiteral("loop.wav")) << QString();

        // Scripts and playlists that point elsewhere: nothing else is opened.
        const QString real = path(QStringLiteral("pointed-to.mp3"));
        // The file that the lists name is a good mp3, so a probe that followed a list could
        // succeed and the row would notice it.
        QFile::copy(plainMp3, real);
        writeText(path(QStringLiteral("list.ffconcat")), "ffconcat version 1.0\nfile /dev/zero\n");
        QTest::newRow("concat naming /dev/zero") << path(QStringLiteral("list.ffconcat")) << QString();
        writeText(path(QStringLiteral("real.ffconcat")), "ffconcat version 1.0\nfile 'pointed-to.mp3'\n");
        QTest::newRow("concat naming a real file") << path(QStringLiteral("real.ffconcat")) << QString();
        // The playlist names a network address first and then the real local file; neither may
        // turn it into a playable item.
        writeText(path(QStringLiteral("list.m3u8")),
                  "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\nhttp://127.0.0.1:9/a.mp3\n#EXTINF:10,\n" +
                      QFile::encodeName(real) + "\n#EXT-X-ENDLIST\n");
        QTest::newRow("hls playlist") << path(QStringLiteral("list.m3u8")) << QString();

        // These rows go into the table opened above, so they use the same two columns and the call
        // must stay in this slot.
        addOversizedTags();
    }

    void hostileInputIsBounded()
    {
        QFETCH(QString, file);
        QFETCH(QString, like);
        QVERIFY(QFileInfo(file).exists());
        // The counter is read right before and after the one probe. The probe of the ordinary file
        // further down is therefore not charged to it.
        const qint64 before = bytesReadByProcess();
        const Probe p = probe(file);
        const qint64 read = bytesReadByProcess() - before;
        if (like.isEmpty()) {
            QVERIFY(!p.ok);
            QVERIFY(!p.error.isEmpty());
        } else {
            QVERIFY2(p.ok, qPrintable(p.error));
            const Probe base = probe(like);
            QVERIFY(base.ok);
            // Stepping over the tag must not change the result, so the values are compared with
            // those of the ordinary file and not with constants.
            QCOMPARE(p.media->strAudioCodecName(), base.media->strAudioCodecName());
            QCOMPARE(p.media->duration(), base.media->duration());
            QCOMPARE(p.media->audioSamplerate(), base.media->audioSamplerate());
            QCOMPARE(p.media->audioChannels(), base.media->audioChannels());
            // The pictures add 78643220 bytes to two seconds of sound, about 315 Mbit/s, so the
            // two rates cannot agree.
            if (!file.endsWith(QLatin1String(".flac"))) // FLAC's rate is the file's size over its duration
                QCOMPARE(p.media->audioBitrate(), base.media->audioBitrate());
        }
        // The read budget plus the little that the test harness reads itself.
        QVERIFY2(before >= 0, "no /proc/self/io");
        // The limit is 83886080 bytes. A 250 MB tag read in full would go far beyond it, so the
        // probe has to seek past such a tag.
        QVERIFY2(read < 80LL * 1024 * 1024, qPrintable(QString::number(read) + QLatin1Char(' ') + p.error));
    }

    // Four threads make 25 probes each over four formats. Thread t starts at file t and goes
    // round, so thread 1 takes files 1, 2, 3, 0 and so on; different formats are probed side by
    // side and the same file can be open in several threads.
    void probesRunConcurrently()
    {
        const QStringList files{audio(QStringLiteral("t1.mp3")), audio(QStringLiteral("t2.flac")),
                                audio(QStringLiteral("t3.m4a")), audio(QStringLiteral("t4.ogg"))};
        std::vector<std::thread> threads;
        // The threads only count. A failing QCOMPARE inside the lambda would return from the
        // lambda alone, so the check waits until the threads have ended.
        std::atomic<int> failures{0};
        for (int t = 0; t < 4; ++t) {
            // t is captured by value because the loop goes on changing it while the thread runs.
            // The rest is captured by reference and must outlive the threads.
            threads.emplace_back([&, t] {
                FFMpegInit();
                for (int i = 0; i < 25; ++i) {
                    const Probe p = probe(files.at((t + i) % files.size()));
                    if (!p.ok || qAbs(p.media->duration() - 2.0) > 0.1 ||
                        p.media->audioSamplerate() != 44100.0)
                        ++failures;
                }
            });
        }
        // The join must come before the locals go out of scope, and destroying a thread that was
        // not joined would end the program.
        for (auto &t : threads)
            t.join();
        QCOMPARE(failures.load(), 0);
    }
};

QTEST_GUILESS_MAIN(TestMediaEngine)
#include "tst_mediaengine.moc"
