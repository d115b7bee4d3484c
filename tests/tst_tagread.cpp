/*
 * Checks how the tag reader, the probe and the converter treat tags that claim a huge size, covers
 * that do not decode, and tags that ffmpeg reads where TagLib does not. The files made here start
 * as short tones from ffmpeg, some extended with hand-built headers, and share one temporary
 * directory. Qt Test runs the slots in declaration order, and three later tests reuse files that
 * the table of skipsTagsThatClaimTooMuch leaves behind, so that table has to run first. Some tests
 * use the handle classes directly; others run the command line program and compare its JSON lines
 * with ffprobe or with the plain tone.
 */
#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Engine/Probe/KSPictureCheck.h"
#include "core/Engine/Tags/VLMAudioFile.h"
#include "core/Engine/Tags/VLMAudioFileMgr.h"

#include "CliRunner.h"
#include "Fixtures.h"
#include "LogCapture.h"

#include <QCborMap>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

using Fixtures::be32;
using Fixtures::le32;

// A missing key and a value that is not a string both give an empty string, so a caller that must
// tell "absent" from "empty" has to test for the key or for a non-empty result itself.
QString text(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toString();
}

} // namespace

// The directory is a member, so files made by one test function stay for the following ones and
// vanish with the object. The slots from refusesToWriteIntoAnOversizedTag to
// oggCommentsOverTheLimitAreNamed count on that: run on their own, they find none of their input.
class TestTagRead : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
    // A tone of 0.2 s at 8000 Hz keeps the audio tiny beside the claimed tag sizes. The path
    // depends on the suffix alone, so two calls with the same suffix name the same file even when
    // their extra arguments differ.
    QString tone(const QString &suffix, const QStringList &args = {})
    {
        return Fixtures::makeAudio(path(QStringLiteral("tone.") + suffix), 0.2,
                                   QStringList{QStringLiteral("-ar"), QStringLiteral("8000")} + args);
    }

private slots:
    void initTestCase();
    void skipsTagsThatClaimTooMuch_data();
    void skipsTagsThatClaimTooMuch();
    void refusesToWriteIntoAnOversizedTag();
    void oversizedTagsStillProbeAndConvert();
    void oggCommentsOverTheLimitAreNamed();
    void checksCoverPictures_data();
    void checksCoverPictures();
    void leavesOutCoversThatDoNotDecode();
    void readsWhatFfmpegReads_data();
    void readsWhatFfmpegReads();
    void readOnlyValuesSurviveTheArchive();
    void outputsKeepWhatTheTranscoderCopies();
};

void TestTagRead::initTestCase()
{
    Fixtures::isolateSettings();
    // A failure in initTestCase makes Qt Test skip the other test functions, so none of them runs
    // without a usable directory.
    QVERIFY(dir.isValid());
}

// Each row gives a file, the type that must still be recognised, and the words by which the log
// names the refused part. writeSparse takes pieces with their offsets and a total size, so
// hundreds of megabytes of claimed tag need just a few real bytes. Rows whose claim fits the file
// show that the size itself is refused, not a truncated file.
void TestTagRead::skipsTagsThatClaimTooMuch_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("what");

    const QByteArray wav = Fixtures::readAll(tone(QStringLiteral("wav")));
    const QByteArray aiff = Fixtures::readAll(tone(QStringLiteral("aiff")));
    const QByteArray mp3 = Fixtures::readAll(tone(QStringLiteral("mp3")));
    const QByteArray flac = Fixtures::readAll(tone(QStringLiteral("flac")));
    QVERIFY(!wav.isEmpty() && !aiff.isEmpty() && !mp3.isEmpty() && !flac.isEmpty());

    // Appends a LIST chunk whose claim ends exactly at the end of the file: 8 bytes of chunk
    // header plus the claimed size. The row name doubles as the file name, so there is no suffix
    // and the type has to come from the content; oversizedTagsStillProbeAndConvert finds the files
    // by these names. The claim is widened to qint64 because 0xF0000000 (4,026,531,840) does not
    // fit a signed 32-bit integer.
    auto addWavList = [&](const char *name, quint32 claimed) {
        const QString file = path(QLatin1String(name));
        const QByteArray list = "LIST" + le32(claimed) + "INFOINAM" + le32(4) + QByteArray("abc\0", 4);
        QVERIFY(Fixtures::writeSparse(file, {{0, wav + list}}, wav.size() + 8 + qint64(claimed)));
        QTest::newRow(name) << file << int(VLMFileTypeWAV) << QStringLiteral("LIST chunk");
    };
    addWavList("wav LIST of 0xF0000000 bytes", 0xF0000000u);
    addWavList("wav LIST of 256 MB", 256u << 20);

    const QString aiffFile = path(QStringLiteral("chunk.aiff"));
    // AIFF sizes are big-endian, hence be32 where the WAV rows use le32. The chunk holds 200 << 20
    // = 209,715,200 bytes after its 8-byte header.
    QVERIFY(Fixtures::writeSparse(aiffFile, {{0, aiff + "APPL" + be32(200u << 20)}},
                                  aiff.size() + 8 + (200 << 20)));
    QTest::newRow("aiff chunk of 200 MB") << aiffFile << int(VLMFileTypeAIFF) << QStringLiteral("APPL chunk");

    const quint32 id3Size = 250u << 20;
    const QString id3File = path(QStringLiteral("id3v2.mp3"));
    const QByteArray id3 = Fixtures::id3v2PictureHead(id3Size);
    // The size in an ID3v2 header does not count the 10 bytes of the header itself, so the audio
    // starts at 10 + 262,144,000 = 262,144,010. At any other offset the tag would not end where
    // the MP3 begins.
    QVERIFY(Fixtures::writeSparse(id3File, {{0, id3}, {10 + id3Size, mp3}}, 10 + id3Size + mp3.size()));
    QTest::newRow("mp3 ID3v2 of 250 MB") << id3File << int(VLMFileTypeMP3) << QStringLiteral("ID3v2 tag");

    const QString apeFile = path(QStringLiteral("apetag.mp3"));
    // An APE tag is found through its 32-byte footer at the end of the file, so here the audio
    // comes first and the footer last. The size field counts the footer but the gap before it is
    // the full 200 MB, which leaves the start of the tag 32 bytes behind the audio.
    const QByteArray footer =
        "APETAGEX" + le32(2000) + le32(200u << 20) + le32(1) + le32(0) + QByteArray(8, '\0');
    const qint64 apeEnd = mp3.size() + (200 << 20);
    QVERIFY(Fixtures::writeSparse(apeFile, {{0, mp3}, {apeEnd, footer}}, apeEnd + footer.size()));
    QTest::newRow("mp3 APE tag of 200 MB") << apeFile << int(VLMFileTypeMP3) << QStringLiteral("APE tag");

    // Five application blocks of 16 MB each, the most a FLAC block can claim.
    const QString flacFile = path(QStringLiteral("blocks.flac"));
    // The first 42 bytes are the "fLaC" marker (4), one block header (4) and the STREAMINFO body
    // (34). They are kept from a real file so that the stream still describes valid audio.
    QList<QPair<qint64, QByteArray>> parts{{0, flac.left(4 + 4 + 34)}};
    parts[0].second[4] = char(0); // STREAMINFO is no longer the last block
    qint64 at = parts[0].second.size();
    constexpr quint32 kBlock = 0xFFFFFF;
    for (int i = 0; i < 5; ++i) {
        // be32(0xFFFFFF) gives the bytes 00 FF FF FF: the low three are the block length, and the
        // first is then overwritten with the block type 2. The fifth block also sets the top bit,
        // 0x80, which marks the last metadata block. Five blocks make 5 * 16,777,215 = 83,886,075
        // bytes, although no single block exceeds what the format allows.
        QByteArray header = be32(kBlock);
        header[0] = char(i == 4 ? 0x82 : 0x02);
        parts.append({at, header});
        at += 4 + kBlock;
    }
    QVERIFY(Fixtures::writeSparse(flacFile, parts, at + 1024));
    QTest::newRow("flac metadata of 80 MB")
        << flacFile << int(VLMFileTypeFLAC) << QStringLiteral("FLAC metadata");

    const QString mp4File = path(QStringLiteral("moov.m4a"));
    // The ftyp atom is 4 + 8 + 4 + 4 = 20 bytes, the size it states. Inside moov, its own header
    // and the bare mvhd header take 16 bytes; udta then claims 24 bytes less than moov, so it ends
    // 8 bytes before moov does and stays within its parent.
    const QByteArray ftyp = be32(20) + "ftypM4A " + be32(0) + "M4A ";
    const QByteArray moov = be32(100u << 20) + "moov" + be32(8) + "mvhd" + be32((100u << 20) - 24) + "udta";
    QVERIFY(Fixtures::writeSparse(mp4File, {{0, ftyp + moov}}, ftyp.size() + (100 << 20)));
    QTest::newRow("mp4 moov of 100 MB") << mp4File << int(VLMFileTypeMP4) << QStringLiteral("moov atom");

    // A comment header over 1,040 pages of 255 full segments each, about 67 MB.
    const QByteArray ogg =
        Fixtures::readAll(tone(QStringLiteral("ogg"), {QStringLiteral("-c:a"), QStringLiteral("libvorbis")}));
    QVERIFY(ogg.startsWith("OggS"));
    // An Ogg page has 27 fixed bytes, then one length byte per segment. Byte 26 is the segment
    // count and byte 27 the length of the first segment, which is the whole body when the count is
    // 1. With a 30-byte Vorbis identification header this is 27 + 1 + 30 = 58.
    const qint64 firstPage = 27 + uchar(ogg[26]) + uchar(ogg[27]); // one segment: the identification header
    const QString oggFile = path(QStringLiteral("comment.ogg"));
    QList<QPair<qint64, QByteArray>> pages{{0, ogg.left(firstPage)}};
    qint64 pagePos = firstPage;
    constexpr qint64 kPageBody = 255 * 255;
    for (int i = 0; i < 1040; ++i) {
        // Pages after the first carry flag 1, "continues a packet", and reuse the serial number at
        // bytes 14 to 17 of the real stream, so that they belong to it. A segment length of 255
        // means that the packet goes on, so with 255 of them on every page the comment packet
        // never ends. The bodies add up to 1040 * 65,025 = 67,626,000 bytes, just above 64 MB
        // (67,108,864).
        QByteArray header = QByteArray("OggS\0", 5) + char(i ? 1 : 0) + QByteArray(8, '\0') + ogg.mid(14, 4) +
                            le32(quint32(i + 1)) + le32(0) + char(255u);
        header.append(QByteArray(255, char(255u)));
        pages.append({pagePos, header});
        pagePos += header.size() + kPageBody;
    }
    QVERIFY(Fixtures::writeSparse(oggFile, pages, pagePos));
    QTest::newRow("ogg comment header of 67 MB")
        << oggFile << int(VLMFileTypeOggVorbis) << QStringLiteral("Ogg comment header");

    const QString asfFile = path(QStringLiteral("header.wma"));
    const QByteArray guid = QByteArray::fromHex("3026b2758e66cf11a6d900aa0062ce6c");
    // The object size is a 64-bit little-endian number written as two halves, low half first:
    // 0x7FFFFFFF00, about 550 billion. The file has 30 + 1024 = 1054 bytes, so in this row the
    // claim goes far beyond the end of the file.
    QByteArray asf = guid + le32(0xFFFFFF00u) + le32(0x7F) + le32(6) + QByteArray(2, '\0');
    asf.append(QByteArray(1024, '\0'));
    QVERIFY(Fixtures::writeSparse(asfFile, {{0, asf}}, asf.size()));
    QTest::newRow("asf header object beyond the file")
        << asfFile << int(VLMFileTypeASF) << QStringLiteral("ASF header object");
}

void TestTagRead::skipsTagsThatClaimTooMuch()
{
    QFETCH(QString, file);
    QFETCH(int, type);
    QFETCH(QString, what);
    // The capture has to exist before the handle is made, since the refusal may be logged while
    // the file is being opened.
    LogCapture log;
    const std::shared_ptr<VLMAudioFile> h =
        VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(file, true);
    QVERIFY(h);
    QCOMPARE(h->eumFileType(), type);
    // An oversized tag does not cost the handle: it is made and typed, but offers no writable tag
    // and no artwork. albumImg() is called before the messages are counted, so a lazy artwork read
    // that refuses the same tag a second time would make the count 2 and fail.
    QVERIFY(!h->hasWritableTag());
    QVERIFY(h->albumImg().isEmpty());
    QCOMPARE(log.matching(QStringLiteral("not read")).size(), 1);
    QVERIFY2(log.matching(what).size() == 1, qPrintable(log.lines().join(QLatin1Char('\n'))));
}

void TestTagRead::refusesToWriteIntoAnOversizedTag()
{
    const QString out = path(QStringLiteral("id3v2.mp3")); // made by the table above
    // Proves that the earlier table left its file in place. Without this check a missing target
    // would make saveNew fail as well, and the test would pass for the wrong reason.
    QVERIFY(QFileInfo(out).size() > (250 << 20));
    const std::shared_ptr<VLMAudioFile> source =
        VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(tone(QStringLiteral("flac")), true);
    QVERIFY(source);
    source->setTitle(QStringLiteral("x"));
    QString error;
    QVERIFY(!source->saveNew(out, &error));
    QVERIFY(!error.isEmpty());
}

void TestTagRead::oversizedTagsStillProbeAndConvert()
{
    // Made by the table above, each from a tone. Two are only probed: the ffmpeg program
    // itself reads the WAV's LIST chunk for many seconds and searches all of the APE tag
    // for frames.
    const QList<QPair<QString, QString>> probed{
        {QStringLiteral("wav LIST of 0xF0000000 bytes"), QStringLiteral("tone.wav")},
        {QStringLiteral("apetag.mp3"), QStringLiteral("tone.mp3")},
        {QStringLiteral("wav LIST of 256 MB"), QStringLiteral("tone.wav")},
        {QStringLiteral("chunk.aiff"), QStringLiteral("tone.aiff")},
        {QStringLiteral("id3v2.mp3"), QStringLiteral("tone.mp3")},
    };
    QStringList args{QStringLiteral("probe"), QStringLiteral("--json")};
    // Each oversized file is followed by the plain tone it was built from, so output lines i and i
    // + 1 describe one pair. The comparison below depends on the program keeping the order of its
    // arguments.
    for (const auto &[file, like] : probed)
        args << path(file) << path(like);
    const CliRun probe = runCli(args);
    QVERIFY(probe.finished);
    QCOMPARE(probe.exitCode, 0);
    QCOMPARE(probe.lines.size(), 2 * probed.size());
    for (qsizetype i = 0; i < probe.lines.size(); i += 2) {
        QJsonObject ours = probe.lines.at(i);
        QJsonObject like = probe.lines.at(i + 1);
        // These three values differ between any two files. Everything else the probe prints has to
        // be identical, so a tag that leaks into the duration or the stream data shows up as a
        // difference.
        for (const char *key : {"path", "fileSize", "lastModified"}) {
            ours.remove(QLatin1String(key));
            like.remove(QLatin1String(key));
        }
        QCOMPARE(ours, like);
    }

    const QStringList converted{path(QStringLiteral("wav LIST of 256 MB")),
                                path(QStringLiteral("chunk.aiff")), path(QStringLiteral("id3v2.mp3"))};
    const QString out = path(QStringLiteral("oversized-out"));
    const CliRun run =
        runCli(QStringList{QStringLiteral("convert"), QStringLiteral("--format"), QStringLiteral("MP3"),
                           QStringLiteral("--json"), QStringLiteral("--output"), out} +
                   converted,
               {.timeoutMs = 60000});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines.size(), converted.size() + 1); // and the summary
    for (const QJsonObject &line : run.lines.mid(0, converted.size())) {
        QCOMPARE(text(line, "state"), QStringLiteral("converted"));
        // Finished files are accepted in any order; a line just has to name one of the inputs.
        QVERIFY(converted.contains(text(line, "source")));
        const QString output = text(line, "output");
        QVERIFY(KSMediaInfo::holdsAudioPacket(output));
        const double seconds = Fixtures::ffprobe(output)
                                   .value(QLatin1String("format"))
                                   .toObject()
                                   .value(QLatin1String("duration"))
                                   .toString()
                                   .toDouble();
        // The tone lasts 0.2 s and MP3 adds some padding, hence the range. A converter that took
        // the huge tag area for audio would give a much longer file, and one that lost the audio a
        // shorter one.
        QVERIFY2(seconds > 0.15 && seconds < 0.5, qPrintable(output));
    }
}

/// The comments of an Ogg stream are inside the stream and cannot be stepped over: the
/// probe refuses them and says that the tags are too large, not that the file is damaged.
void TestTagRead::oggCommentsOverTheLimitAreNamed()
{
    const QString ogg = path(QStringLiteral("comment.ogg")); // made by the table above
    QVERIFY(QFileInfo(ogg).size() > (64 << 20));
    const CliRun run = runCli({QStringLiteral("probe"), QStringLiteral("--json"), ogg});
    QVERIFY(run.finished);
    // A refused file still gets its JSON line, with an "error" text, while the exit code reports
    // the failure.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.lines.size(), 1);
    const QString error = text(run.lines.first(), "error");
    QVERIFY2(error.contains(QStringLiteral("the tags are larger than 64 MB")), qPrintable(error));
    QVERIFY2(!error.contains(QStringLiteral("damaged")), qPrintable(error));
}

void TestTagRead::checksCoverPictures_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("decodes");
    QByteArray images[4];
    const char *suffixes[] = {"png", "jpg", "bmp", "gif"};
    for (int i = 0; i < 4; ++i) {
        images[i] =
            Fixtures::readAll(Fixtures::makePicture(path(QStringLiteral("p.") + QLatin1String(suffixes[i]))));
        QVERIFY(!images[i].isEmpty());
        QTest::newRow(suffixes[i]) << images[i] << true;
    }
    // 40 bytes hold the PNG signature (8) and the whole IHDR chunk (25) and stop inside the next
    // chunk. The dimensions can be read but no pixels can, so a check that stops at the header
    // would wrongly accept the data.
    QTest::newRow("png cut after its header") << images[0].left(40) << false;
    QTest::newRow("jpeg signature, then noise")
        << (QByteArray("\xFF\xD8\xFF\xE0") + QByteArray(4000, 'x')) << false;
    QTest::newRow("bmp signature, then noise") << (QByteArray("BM") + QByteArray(200, '\x7F')) << false;
    QTest::newRow("text") << QByteArray("not a picture at all") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestTagRead::checksCoverPictures()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, decodes);
    QCOMPARE(KSPictureCheck::decodes(data), decodes);
}

void TestTagRead::leavesOutCoversThatDoNotDecode()
{
    const std::shared_ptr<VLMAudioFile> source =
        VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(tone(QStringLiteral("flac")), true);
    QVERIFY(source);
    const QByteArray good = Fixtures::readAll(Fixtures::makePicture(path(QStringLiteral("good.png"))));
    // The picture has a correct PNG signature and MIME type, so nothing but decoding can tell that
    // it is bad.
    const VLMPicture bad{QByteArray("\x89PNG\r\n\x1A\n", 8) + QByteArray(500, '\x01'),
                         QStringLiteral("image/png")};
    source->setAlbumImg({{good, QStringLiteral("image/png")}, bad});
    const QString out = Fixtures::makeAudio(path(QStringLiteral("cover-out.mp3")), 0.2);
    // Capturing starts after setAlbumImg, so the one message counted below comes from saveNew. The
    // target is a fresh MP3 made without a cover, so the picture found in it afterwards was
    // written by this call.
    LogCapture log;
    QVERIFY(source->saveNew(out));
    QCOMPARE(log.matching(QStringLiteral("does not decode")).size(), 1);
    const std::shared_ptr<VLMAudioFile> written =
        VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(out, true);
    QVERIFY(written);
    const VLMPictureList pictures = written->albumImg();
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures.first().data, good);
}

// "writable" says whether the program reports a tag it can write to, and "readOnly" lists the
// values it shows but cannot change there. The two are independent: a file may have a writable tag
// and still show values that come from elsewhere. The lists are alphabetical because the test
// compares them in order.
void TestTagRead::readsWhatFfmpegReads_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QStringList>("readOnly");
    const QStringList tags{QStringLiteral("-metadata"), QStringLiteral("title=Made Title"),
                           QStringLiteral("-metadata"), QStringLiteral("artist=Made Artist"),
                           QStringLiteral("-metadata"), QStringLiteral("album=Made Album")};
    const QStringList all{QStringLiteral("album"), QStringLiteral("artist"), QStringLiteral("title")};
    QTest::newRow("matroska") << tone(QStringLiteral("mka"), tags) << false << all;
    QTest::newRow("webm") << tone(QStringLiteral("webm"),
                                  QStringList{QStringLiteral("-c:a"), QStringLiteral("libopus")} + tags)
                          << false << all;
    QTest::newRow("tta with APE tag") << tone(QStringLiteral("tta"), tags) << false << all;
    QTest::newRow("aiff-c with NAME and AUTH")
        << tone(QStringLiteral("aifc"),
                {QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"), QStringLiteral("-f"),
                 QStringLiteral("aiff"), QStringLiteral("-metadata"), QStringLiteral("title=Made Title"),
                 QStringLiteral("-metadata"), QStringLiteral("author=Made Author")})
        << true << QStringList{QStringLiteral("artist"), QStringLiteral("title")};
    QTest::newRow("ape with ID3v2") << QFINDTESTDATA("data/ape_id3v2.ape") << true << all;
    QTest::newRow("dsf with ID3v2") << QFINDTESTDATA("data/dsf_id3v2.dsf") << false << all;
    QTest::newRow("flac with two comment blocks")
        << QFINDTESTDATA("data/flac_two_comments.flac") << true
        << QStringList{QStringLiteral("album"), QStringLiteral("genre")};
    // TagLib refuses a FLAC with an empty application block; FFmpeg reads it.
    QByteArray flac = Fixtures::readAll(tone(QStringLiteral("flac"), tags));
    QVERIFY(flac.startsWith("fLaC"));
    // Offset 42 is the end of STREAMINFO, which must stay the first block. The four inserted bytes
    // are a complete block header: type 2, not last, length 0.
    flac.insert(4 + 4 + 34, QByteArray("\x02\0\0\0", 4));
    const QString refused = path(QStringLiteral("refused.flac"));
    QFile out(refused);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(flac) == flac.size());
    out.close();
    QTest::newRow("flac TagLib refuses") << refused << false << all;
    QTest::newRow("mp3 with ID3v2: TagLib alone")
        << tone(QStringLiteral("mp3"), tags) << true << QStringList();
}

void TestTagRead::readsWhatFfmpegReads()
{
    QFETCH(QString, file);
    QFETCH(bool, writable);
    QFETCH(QStringList, readOnly);
    // QFINDTESTDATA gives an empty string when it finds nothing, so a lost data file is reported
    // here rather than as a difference in tags.
    QVERIFY(QFileInfo::exists(file));
    const CliRun run = runCli({QStringLiteral("tags"), QStringLiteral("--json"), file});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines.size(), 1);
    const QJsonObject ours = run.lines.first();
    const QJsonObject floor = Fixtures::ffprobeTags(file);
    // Both sides give an empty string for an absent tag, so without this check a file that lost
    // its tags would compare as equal.
    QVERIFY(!text(floor, "title").isEmpty());
    QCOMPARE(text(ours, "title"), text(floor, "title"));
    // The AIFF row stores its artist as "author", and ffprobe reports it under that name while the
    // program shows it as the artist.
    QCOMPARE(text(ours, "artist"),
             floor.contains(QLatin1String("artist")) ? text(floor, "artist") : text(floor, "author"));
    QCOMPARE(text(ours, "album"), text(floor, "album"));
    QCOMPARE(ours.value(QLatin1String("writable")).toBool(), writable);
    QStringList shown;
    for (const QJsonValue &v : ours.value(QLatin1String("readOnly")).toArray())
        shown << v.toString();
    QCOMPARE(shown, readOnly);
}

void TestTagRead::readOnlyValuesSurviveTheArchive()
{
    const std::shared_ptr<VLMAudioFile> h =
        VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(QFINDTESTDATA("data/dsf_id3v2.dsf"), true);
    QVERIFY(h);
    QCborMap coder;
    h->encodeWithCoder(coder);
    const std::shared_ptr<VLMAudioFile> back = VLMAudioFile::initWithCoder(coder);
    QVERIFY(back);
    QCOMPARE(back->title(), QStringLiteral("Fixture Title"));
    // The fixture has no writable tag, so its title can only come back if the archive carries the
    // read-only values and their names.
    QCOMPARE(back->readOnlyTags(), h->readOnlyTags());
    QVERIFY(!back->hasWritableTag());
    QVERIFY(back->dicReadInfo().isEmpty()); // nothing of it is ever written into an output
}

void TestTagRead::outputsKeepWhatTheTranscoderCopies()
{
    const QString source = QFINDTESTDATA("data/flac_two_comments.flac");
    const QString out = path(QStringLiteral("converted"));
    const CliRun run = runCli({QStringLiteral("convert"), QStringLiteral("--format"), QStringLiteral("MP3"),
                               QStringLiteral("--json"), QStringLiteral("--output"), out, source},
                              {.timeoutMs = 60000});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    // Album and genre of this fixture are the read-only values in the table of
    // readsWhatFfmpegReads_data. The handle does not write them, so they are in the MP3 only if
    // the tag step leaves alone what ffmpeg copied.
    const QJsonObject tags = Fixtures::ffprobeTags(out + QStringLiteral("/flac_two_comments.mp3"));
    QCOMPARE(text(tags, "title"), QStringLiteral("Fixture Title"));
    QCOMPARE(text(tags, "album"), QStringLiteral("Fixture Album"));
    QCOMPARE(text(tags, "genre"), QStringLiteral("Second Block"));
}

QTEST_GUILESS_MAIN(TestTagRead)
#include "tst_tagread.moc"
