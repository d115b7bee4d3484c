/*
 * Checks that VLMAudioFile handles read, edit, copy, archive and write tags correctly across the
 * supported audio types. initTestCase makes one tagged source per suffix and records its hash; the
 * tests open these sources, change values in memory and write into fresh output files. Copied tags
 * are checked with ffprobe as well as by opening the output again, so a reader and a writer that
 * share a mistake cannot hide it. The sources are shared by the whole run and must not be changed,
 * which the last slot verifies.
 */
#include "core/Conversion/TQPostConversion.h"
#include "core/Engine/Tags/VLMAudioFile.h"
#include "core/Engine/Tags/VLMAudioFileMgr.h"

#include "Fixtures.h"
#include "TagFixtures.h"

#include <QCborArray>
#include <QCborValue>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonObject>
#include <QtTest>
#include <sys/stat.h>
#include <thread>

using Handle = std::shared_ptr<VLMAudioFile>;

namespace
{

// The accent, the symbol outside Latin-1 and the quotes make a wrong text encoding or a lost
// character visible in each test that compares the title.
const QString kTitle = QStringLiteral("Tïtle ✓ 'q'");
// The line break has to survive too; a format or a step that cuts text at the first line would
// fail the lyrics checks.
const QString kLyrics = QStringLiteral("First line\nSecond line");

// A file that cannot be opened gives an empty array, while an existing empty file gives a full
// 32-byte hash. A missing file therefore compares as unchanged as long as it stays missing, and as
// changed if a test creates it by accident.
QByteArray fileHash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Failure and an empty file look the same here, so callers need to know that the file exists. The
// two pictures are checked in initTestCase for that reason.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True means that every byte was accepted. The file is closed when f goes out of scope, so it is
// complete by the time the caller opens it through another handle.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

/// Header-only Monkey's Audio file (descriptor, header, one seek entry, one frame):
/// enough for TagLib and ffmpeg to accept it as APE, since ffmpeg has no APE encoder.
QByteArray monkeysAudio()
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, and the fields of this format are
    // little-endian.
    s.setByteOrder(QDataStream::LittleEndian);
    // These sizes are both written into the descriptor and used to lay out the file, so they have
    // to match the bytes written below. The total is 52 + 24 + 4 + 256 = 336 bytes.
    const quint32 descriptor = 52, header = 24, seekTable = 4, audio = 256;
    // writeRawData is needed because the stream operator would put a length in front of the text.
    // The descriptor then adds up to 4 + 2 + 2 + 7 * 4 + 16 = 52 bytes.
    s.writeRawData("MAC ", 4);
    s << quint16(3990) << quint16(0) << descriptor << header << seekTable << quint32(0) << audio << quint32(0)
      << quint32(0);
    s.writeRawData(QByteArray(16, '\0').constData(), 16);
    // The 24-byte header: one frame with 1024 blocks, 16 bits, two channels, 44100 Hz. As there is
    // a single frame, the figure of 73728 blocks per full frame does not add to the length, which
    // is 1024 / 44100, about 0.02 s.
    s << quint16(2000) << quint16(0) << quint32(73728) << quint32(1024) << quint32(1) << quint16(16)
      << quint16(2) << quint32(44100);
    // The one seek entry is the offset of the frame, 52 + 24 + 4 = 80, directly behind the seek
    // table itself.
    s << quint32(descriptor + header + seekTable);
    s.writeRawData(QByteArray(int(audio), '\0').constData(), int(audio));
    return out;
}

// Builds the -metadata arguments for a source. The values are the ones that readsTheTagsOfEachType
// and copiesTagsIntoAnotherType expect, so a change here has to be made there too. Track is "3/9"
// so that a reader or writer that drops the total is noticed.
QStringList metadataArgs(bool withLyrics)
{
    QStringList args;
    const QList<QPair<QString, QString>> tags{
        {QStringLiteral("title"), kTitle},
        {QStringLiteral("artist"), QStringLiteral("Artist")},
        {QStringLiteral("album_artist"), QStringLiteral("Album Artist")},
        {QStringLiteral("album"), QStringLiteral("Album")},
        {QStringLiteral("composer"), QStringLiteral("Composer")},
        {QStringLiteral("genre"), QStringLiteral("Genre")},
        {QStringLiteral("date"), QStringLiteral("2001")},
        {QStringLiteral("track"), QStringLiteral("3/9")},
        {QStringLiteral("copyright"), QStringLiteral("Copyright")},
        {QStringLiteral("publisher"), QStringLiteral("Publisher")},
        {QStringLiteral("comment"), QStringLiteral("Comment")}};
    for (const auto &[k, v] : tags)
        args << QStringLiteral("-metadata") << k + QLatin1Char('=') + v;
    if (withLyrics)
        args << QStringLiteral("-metadata") << QStringLiteral("lyrics=") + kLyrics;
    return args;
}

// Adds the picture as a second input: input 0 is the tone that makeAudio supplies, input 1 the
// picture. Copying the video stream keeps the image bytes as they are, which lets the tests
// compare the stored cover with the picture file byte for byte. Since this contains an input,
// output options such as the codec and the metadata have to come after it.
QStringList pictureArgs(const QString &picture)
{
    return {QStringLiteral("-i"),
            picture,
            QStringLiteral("-map"),
            QStringLiteral("0"),
            QStringLiteral("-map"),
            QStringLiteral("1"),
            QStringLiteral("-c:v"),
            QStringLiteral("copy"),
            QStringLiteral("-disposition:v"),
            QStringLiteral("attached_pic")};
}

/// The first ffprobe tag whose key names lyrics ("lyrics", "lyrics-eng", "wm/lyrics").
QString probedLyrics(const QJsonObject &tags)
{
    for (auto it = tags.begin(); it != tags.end(); ++it) {
        // The comparison is case-sensitive and counts on lower-case keys. When several keys match,
        // the first in the sorted order of the JSON object wins.
        if (it.key().contains(QLatin1String("lyrics")))
            return it.value().toString();
    }
    return {};
}

/// What the conversion step does with a source handle and a new output file.
bool copyTagsLikeTheConversion(const Handle &source, const QString &outPath)
{
    // Opened without reading its tags, so the output handle holds just what the copy puts into it.
    // The values ffmpeg wrote then remain in the file unless the source replaces or removes them,
    // as absentValuesLeaveTheOutputsOwn checks.
    const Handle output = VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(outPath, false);
    if (!output)
        return false;
    output->setStatus(1);
    // Returns before anything is written when the output's type cannot hold tags.
    if (output->eumFileType() == VLMFileTypeNoTag)
        return false;
    TQPostConversion::copyTagsFromTo(*source, *output);
    return output->saveNew(outPath);
}

/// Calls everything on a handle; used on handles of broken files, where only "no crash" counts.
void exercise(const Handle &h, const QString &scratchOutput)
{
    (void)h->title();
    (void)h->lyric();
    (void)h->dicMap();
    (void)h->dicReadInfo();
    (void)h->albumImg();
    (void)h->bitrate();
    (void)h->strTagVersion();
    // Changing a value first gives saveNew something to write even when the broken file had no
    // tags. Its result is ignored, because either outcome is acceptable for such a source.
    h->setTitle(QStringLiteral("x"));
    (void)h->saveNew(scratchOutput);
    QCborMap archive;
    // Archives a copy rather than the handle, so copying is covered as well. Whatever was read
    // from a broken file must still form an archive that the decoder accepts.
    h->copy()->encodeWithCoder(archive);
    QVERIFY(VLMAudioFile::initWithCoder(archive));
}

} // namespace

// Holds the fixtures that the slots share. The slots run in declaration order after initTestCase;
// sourcesStayByteIdentical has to remain the last one, or it would not cover the tests behind it.
// Tests that need to replace, delete or overwrite a file work on a copy or on a new output.
class TestTags : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString png;
    QString jpeg;
    QMap<QString, QString> sources; ///< suffix -> tagged source made by ffmpeg
    // Keyed by the full path of the source, not by its suffix as in the map above.
    QMap<QString, QByteArray> sourceHashes;
    // Counts up through the whole run and is not reset between tests, so the names from fresh()
    // stay unique.
    int counter = 0;

    QString path(const QString &name) const { return dir.filePath(name); }
    // The counter gives out1.mp3, then out2.m4a, and so on, so that no test picks up an output
    // that an earlier one has written. The file itself is not created here.
    QString fresh(const QString &suffix)
    {
        return path(QStringLiteral("out%1.%2").arg(++counter).arg(suffix));
    }

    /// An untagged file of the type, as a conversion would leave it.
    QString plainOutput(const QString &suffix)
    {
        // "-map_metadata -1" tells ffmpeg to carry over no metadata, so tags found later come from
        // the code under test. The APE case is written by hand and returns before any ffmpeg
        // arguments are built. An empty string reports that the file could not be made.
        const QString out = fresh(suffix);
        if (suffix == QLatin1String("ape"))
            return writeFile(out, monkeysAudio()) ? out : QString();
        QStringList args{QStringLiteral("-map_metadata"), QStringLiteral("-1")};
        if (suffix == QLatin1String("opus"))
            args << QStringLiteral("-c:a") << QStringLiteral("libopus");
        else if (suffix == QLatin1String("m4a"))
            args << QStringLiteral("-c:a") << QStringLiteral("aac");
        return Fixtures::makeAudio(out, 0.3, args);
    }

    // Opens a file with its text tags read at once; artwork is still loaded later, on demand. The
    // result is null for a file that is not recognised, so callers check it wherever that can
    // happen.
    Handle open(const QString &file)
    {
        return VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(file, true);
    }

private slots:
    void initTestCase();
    void readsTheTagsOfEachType_data();
    void readsTheTagsOfEachType();
    void mapsGenericNamesToNativeKeys_data();
    void mapsGenericNamesToNativeKeys();
    void everyTaggableTypeMapsEveryGenericName();
    void copiesTagsIntoAnotherType_data();
    void copiesTagsIntoAnotherType();
    void editedValuesReplaceTheOutputsTags_data();
    void editedValuesReplaceTheOutputsTags();
    void readsTagsOutsideId3v2_data();
    void readsTagsOutsideId3v2();
    void keepsRepeatedValuesApart_data();
    void keepsRepeatedValuesApart();
    void absentValuesLeaveTheOutputsOwn();
    void saveNewTranslatesKeysForAnotherType();
    void neverWritesTheSourceFile();
    void outputHandleStartsEmpty();
    void readsArtworkOnlyWhenAsked();
    void missingSourceGivesNoArtwork();
    void copiesAreIndependent();
    void archiveRoundTrip();
    void archiveKeepsValueListsAndRemovals();
    void decodedHandleLoadsArtworkFromItsPath();
    void rejectsMalformedArchives_data();
    void rejectsMalformedArchives();
    void decodedHandleWithHostilePathIsHarmless();
    void handlesBadFiles_data();
    void handlesBadFiles();
    void refusesToWriteIntoAFileWithoutTags();
    void readsAFileNameWithNonAsciiCharacters();
    void concurrentCallsAreSafe();
    void sourcesStayByteIdentical();
};

void TestTags::initTestCase()
{
    Fixtures::isolateSettings();
    QVERIFY(dir.isValid());
    png = Fixtures::makePicture(path(QStringLiteral("cover.png")));
    jpeg = Fixtures::makePicture(path(QStringLiteral("cover.jpg")));
    // An empty path here stops the run early, because the cover comparisons in later tests would
    // otherwise set empty data against empty data.
    QVERIFY(!png.isEmpty() && !jpeg.isEmpty());

    // One recipe per source. The two flags have to agree with the table of
    // readsTheTagsOfEachType_data: "picture" with its picture count, and "lyrics" with the rows
    // marked as a full set.
    struct Make {
        QString suffix;
        QStringList codec;
        bool picture;
        bool lyrics;
    };
    const QList<Make> makes{
        {QStringLiteral("mp3"), {}, true, true},
        {QStringLiteral("m4a"), {QStringLiteral("-c:a"), QStringLiteral("aac")}, true, true},
        {QStringLiteral("flac"), {}, true, true},
        {QStringLiteral("ogg"), {QStringLiteral("-c:a"), QStringLiteral("libvorbis")}, false, true},
        {QStringLiteral("opus"), {QStringLiteral("-c:a"), QStringLiteral("libopus")}, false, true},
        {QStringLiteral("wv"), {}, false, true},
        {QStringLiteral("wma"), {}, false, true},
        {QStringLiteral("wav"), {}, false, false},
        {QStringLiteral("aiff"), {QStringLiteral("-write_id3v2"), QStringLiteral("1")}, true, true},
    };
    for (const Make &m : makes) {
        // The picture arguments go first because they contain an input; codec and metadata are
        // output options and must follow it. The AIFF recipe needs its extra option, as ffmpeg
        // writes an ID3v2 chunk into AIFF only on request.
        QStringList args = m.picture ? pictureArgs(png) : QStringList();
        args << m.codec << metadataArgs(m.lyrics);
        const QString file = Fixtures::makeAudio(path(QStringLiteral("source.") + m.suffix), 0.5, args);
        QVERIFY2(!file.isEmpty(), qPrintable(m.suffix));
        sources.insert(m.suffix, file);
        // The hash is taken before any test has opened the file, so it describes the bytes exactly
        // as ffmpeg left them.
        sourceHashes.insert(file, fileHash(file));
    }
}

// One row per source suffix. The tag version is the text the handle reports for the tags it found,
// so the WAV row says "INFO" although new tags for that type use ID3v2 names, as the key table
// further down shows.
void TestTags::readsTheTagsOfEachType_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("tagVersion");
    QTest::addColumn<bool>("fullSet"); ///< album artist, composer, publisher and lyrics too
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("sampleRate");

    QTest::newRow("mp3") << "mp3" << int(VLMFileTypeMP3) << "ID3v2.4" << true << 1 << 44100;
    // ffmpeg's MP4 writer has no publisher atom.
    QTest::newRow("m4a") << "m4a" << int(VLMFileTypeMP4) << "MP4" << false << 1 << 44100;
    QTest::newRow("flac") << "flac" << int(VLMFileTypeFLAC) << "Xiph" << true << 1 << 44100;
    QTest::newRow("ogg") << "ogg" << int(VLMFileTypeOggVorbis) << "Xiph" << true << 0 << 44100;
    // Opus decodes at 48000 Hz whatever the rate of the input was, so this row differs from the
    // other ones.
    QTest::newRow("opus") << "opus" << int(VLMFileTypeOpus) << "Xiph" << true << 0 << 48000;
    QTest::newRow("wavpack") << "wv" << int(VLMFileTypeWavPack) << "APE" << true << 0 << 44100;
    QTest::newRow("wma") << "wma" << int(VLMFileTypeASF) << "ASF" << true << 0 << 44100;
    // ffmpeg writes a RIFF INFO list, which has no album artist, composer, publisher or lyrics.
    QTest::newRow("wav") << "wav" << int(VLMFileTypeWAV) << "INFO" << false << 0 << 44100;
    QTest::newRow("aiff") << "aiff" << int(VLMFileTypeAIFF) << "ID3v2.4" << true << 1 << 44100;
}

void TestTags::readsTheTagsOfEachType()
{
    QFETCH(QString, suffix);
    QFETCH(int, type);
    QFETCH(QString, tagVersion);
    QFETCH(bool, fullSet);
    QFETCH(int, pictures);
    QFETCH(int, sampleRate);

    const Handle h = open(sources.value(suffix));
    QVERIFY(h);
    QCOMPARE(h->eumFileType(), type);
    QCOMPARE(h->strTagVersion(), tagVersion);
    QCOMPARE(h->title(), kTitle);
    QCOMPARE(h->artist(), QStringLiteral("Artist"));
    QCOMPARE(h->album(), QStringLiteral("Album"));
    QCOMPARE(h->genre(), QStringLiteral("Genre"));
    QCOMPARE(h->date(), QStringLiteral("2001"));
    QCOMPARE(h->track(), QStringLiteral("3/9"));
    QCOMPARE(h->copyright(), QStringLiteral("Copyright"));
    QCOMPARE(h->comment(), QStringLiteral("Comment"));
    // Types without the full set are not checked for these four values, because ffmpeg did not
    // store them all: the M4A lacks the publisher, the WAV lacks all four.
    if (fullSet) {
        QCOMPARE(h->albumArtist(), QStringLiteral("Album Artist"));
        QCOMPARE(h->composer(), QStringLiteral("Composer"));
        QCOMPARE(h->publisher(), QStringLiteral("Publisher"));
        QCOMPARE(h->lyric(), kLyrics);
    }
    QVERIFY(h->bitrate() > 0);
    QCOMPARE(h->sampleRate(), sampleRate);

    const VLMPictureList art = h->albumImg();
    QCOMPARE(art.size(), pictures);
    if (pictures) {
        // The exact bytes and not just the count are compared, so a cover that was encoded again
        // on the way would fail.
        QCOMPARE(art.last().data, readAll(png));
        QCOMPARE(art.last().mime, QStringLiteral("image/png"));
        // The artwork appears among the raw values too, under the native key, as the same picture
        // list that albumImg() returns.
        QCOMPARE(h->dicReadInfo().value(h->dicMap().value(VLMTag::Artwork)).value<VLMPictureList>(), art);
    }
    // Every generic value shows in dicReadInfo under this type's key.
    const QMap<QString, QVariant> info = h->dicReadInfo();
    QCOMPARE(info.value(h->dicMap().value(VLMTag::Title)).toString(), kTitle);
    QCOMPARE(info.value(h->dicMap().value(VLMTag::Comment)).toString(), QStringLiteral("Comment"));
}

// Pins the native key of a generic name for each type. These keys are what dicReadInfo uses and
// what saveNew writes, so a changed spelling would put values where other programs do not look for
// them.
void TestTags::mapsGenericNamesToNativeKeys_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("generic");
    QTest::addColumn<QString>("key");

    const QString copyright = QString::fromUtf8("\xC2\xA9");
    QTest::newRow("mp3 title") << "mp3" << VLMTag::Title << "TIT2";
    QTest::newRow("mp3 album artist") << "mp3" << VLMTag::AlbumArtist << "TPE2";
    QTest::newRow("mp3 comment") << "mp3" << VLMTag::Comment << "COMM";
    QTest::newRow("mp3 lyric") << "mp3" << VLMTag::Lyric << "USLT";
    QTest::newRow("mp3 artwork") << "mp3" << VLMTag::Artwork << "APIC";
    QTest::newRow("m4a title") << "m4a" << VLMTag::Title << copyright + QStringLiteral("nam");
    QTest::newRow("m4a track") << "m4a" << VLMTag::Track << "trkn";
    QTest::newRow("m4a lyric") << "m4a" << VLMTag::Lyric << copyright + QStringLiteral("lyr");
    QTest::newRow("m4a artwork") << "m4a" << VLMTag::Artwork << "covr";
    QTest::newRow("flac title") << "flac" << VLMTag::Title << "TITLE";
    QTest::newRow("flac artwork") << "flac" << VLMTag::Artwork << "PICTURE";
    QTest::newRow("ogg lyric") << "ogg" << VLMTag::Lyric << "LYRICS";
    QTest::newRow("ogg artwork") << "ogg" << VLMTag::Artwork << "METADATA_BLOCK_PICTURE";
    QTest::newRow("opus track") << "opus" << VLMTag::Track << "TRACKNUMBER";
    QTest::newRow("opus artwork") << "opus" << VLMTag::Artwork << "METADATA_BLOCK_PICTURE";
    QTest::newRow("wavpack title") << "wv" << VLMTag::Title << "Title";
    QTest::newRow("wavpack artwork") << "wv" << VLMTag::Artwork << "Cover Art (Front)";
    QTest::newRow("wma artist") << "wma" << VLMTag::Artist << "Author";
    QTest::newRow("wma album") << "wma" << VLMTag::Album << "WM/AlbumTitle";
    QTest::newRow("wma lyric") << "wma" << VLMTag::Lyric << "WM/Lyrics";
    QTest::newRow("wma artwork") << "wma" << VLMTag::Artwork << "WM/Picture";
    // The table depends on the type of the file and not on the tag found in it: the WAV source has
    // an INFO list, yet its keys are ID3v2 frame names.
    QTest::newRow("wav title") << "wav" << VLMTag::Title << "TIT2";
    QTest::newRow("wav artwork") << "wav" << VLMTag::Artwork << "APIC";
    QTest::newRow("aiff lyric") << "aiff" << VLMTag::Lyric << "USLT";
}

void TestTags::mapsGenericNamesToNativeKeys()
{
    QFETCH(QString, suffix);
    QFETCH(QString, generic);
    QFETCH(QString, key);
    const Handle h = open(sources.value(suffix));
    QVERIFY(h);
    QCOMPARE(h->dicMap().value(generic), key);
}

void TestTags::everyTaggableTypeMapsEveryGenericName()
{
    const QStringList generics{VLMTag::Title,     VLMTag::Artist,    VLMTag::AlbumArtist, VLMTag::Album,
                               VLMTag::Composer,  VLMTag::Genre,     VLMTag::Date,        VLMTag::Track,
                               VLMTag::Copyright, VLMTag::Publisher, VLMTag::Comment,     VLMTag::Lyric,
                               VLMTag::Artwork,   VLMTag::ReplayGainTrackGain, VLMTag::ReplayGainTrackPeak,
                               VLMTag::ReplayGainAlbumGain, VLMTag::ReplayGainAlbumPeak,
                               VLMTag::Disc,      VLMTag::Isrc,      VLMTag::Barcode};
    // The nine sources do not include APE, since ffmpeg cannot encode it, so the hand-made file is
    // added as the tenth.
    QStringList files = sources.values();
    const QString ape = plainOutput(QStringLiteral("ape"));
    files << ape;
    for (const QString &file : files) {
        const Handle h = open(file);
        QVERIFY2(h, qPrintable(file));
        const QMap<QString, QString> map = h->dicMap();
        for (const QString &g : generics)
            QVERIFY2(!map.value(g).isEmpty(), qPrintable(file + QLatin1Char(' ') + g));
        // One key per generic name, or a copy could not tell them apart.
        const QStringList keys = map.values();
        // There are 20 generic names, so 20 different keys are expected. The comparison also fails
        // when a type maps a further name that is not in the list above, which is a reminder to
        // extend the list along with the map.
        QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()).size(), generics.size());
    }
    // Confirms that the hand-made file is taken for APE, so that the loop has really tested that
    // type's map.
    QCOMPARE(open(ape)->eumFileType(), int(VLMFileTypeAPE));
}

// The sources in this table, mp3, flac, m4a and aiff, have both a cover and lyrics, which the test
// expects in each output. A new row needs a source that has them as well.
void TestTags::copiesTagsIntoAnotherType_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    /// ffprobe shows lyrics and picture (it ignores a WAV's ID3 chunk when there is an INFO list)
    QTest::addColumn<bool>("probeAll");

    QTest::newRow("mp3 to m4a") << "mp3"
                                << "m4a" << true;
    QTest::newRow("mp3 to opus") << "mp3"
                                 << "opus" << true;
    QTest::newRow("mp3 to ogg") << "mp3"
                                << "ogg" << true;
    QTest::newRow("mp3 to flac") << "mp3"
                                 << "flac" << true;
    QTest::newRow("mp3 to wavpack") << "mp3"
                                    << "wv" << true;
    QTest::newRow("mp3 to ape") << "mp3"
                                << "ape" << true;
    QTest::newRow("mp3 to wma") << "mp3"
                                << "wma" << true;
    QTest::newRow("mp3 to aiff") << "mp3"
                                 << "aiff" << true;
    QTest::newRow("mp3 to wav") << "mp3"
                                << "wav" << false;
    QTest::newRow("flac to mp3") << "flac"
                                 << "mp3" << true;
    QTest::newRow("m4a to opus") << "m4a"
                                 << "opus" << true;
    QTest::newRow("m4a to mp3") << "m4a"
                                << "mp3" << true;
    QTest::newRow("aiff to flac") << "aiff"
                                  << "flac" << true;
}

void TestTags::copiesTagsIntoAnotherType()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, probeAll);

    const Handle source = open(sources.value(from));
    QVERIFY(source);
    const QString out = plainOutput(to);
    QVERIFY(!out.isEmpty());
    // The source keys belong to one type and the output keys to another, so this passes only if
    // each value is translated through its generic name.
    QVERIFY(copyTagsLikeTheConversion(source, out));

    const QJsonObject probed = Fixtures::ffprobeTags(out);
    QCOMPARE(probed.value(QLatin1String("title")).toString(), kTitle);
    QCOMPARE(probed.value(QLatin1String("artist")).toString(), QStringLiteral("Artist"));
    QCOMPARE(probed.value(QLatin1String("album")).toString(), QStringLiteral("Album"));
    QCOMPARE(probed.value(QLatin1String("comment")).toString(), QStringLiteral("Comment"));
    if (probeAll) {
        QCOMPARE(probedLyrics(probed), kLyrics);
        QCOMPARE(Fixtures::ffprobePictureCount(out), 1);
    }

    // Our own reader sees every generic value and the very picture bytes.
    const Handle result = open(out);
    QVERIFY(result);
    QCOMPARE(result->title(), kTitle);
    QCOMPARE(result->albumArtist(), QStringLiteral("Album Artist"));
    QCOMPARE(result->composer(), QStringLiteral("Composer"));
    QCOMPARE(result->genre(), QStringLiteral("Genre"));
    QCOMPARE(result->date(), QStringLiteral("2001"));
    QCOMPARE(result->track(), QStringLiteral("3/9"));
    QCOMPARE(result->copyright(), QStringLiteral("Copyright"));
    // Compared with the source and not with a fixed text, because the M4A source has no publisher.
    // In those rows the output must have none either.
    QCOMPARE(result->publisher(), source->publisher());
    QCOMPARE(result->lyric(), kLyrics);
    const VLMPictureList art = result->albumImg();
    QCOMPARE(art.size(), 1);
    // The cover has passed from one container format to another and must still be the original
    // file, with its MIME type kept or found again.
    QCOMPARE(art.last().data, readAll(png));
    QCOMPARE(art.last().mime, QStringLiteral("image/png"));
}

// The codec column is needed because each output is encoded from the MP3 source, tags included,
// and not made by plainOutput, which would strip them.
void TestTags::editedValuesReplaceTheOutputsTags_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("codec");
    QTest::addColumn<bool>("probeAll");

    QTest::newRow("m4a") << "m4a" << QStringList{QStringLiteral("-c:a"), QStringLiteral("aac")} << true;
    QTest::newRow("mp3") << "mp3" << QStringList() << true;
    QTest::newRow("opus") << "opus" << QStringList{QStringLiteral("-c:a"), QStringLiteral("libopus")} << true;
    QTest::newRow("flac") << "flac" << QStringList() << true;
    QTest::newRow("wma") << "wma" << QStringList() << true;
    QTest::newRow("wav") << "wav" << QStringList() << false;
}

void TestTags::editedValuesReplaceTheOutputsTags()
{
    QFETCH(QString, suffix);
    QFETCH(QStringList, codec);
    QFETCH(bool, probeAll);

    const Handle source = open(sources.value(QStringLiteral("mp3")));
    QVERIFY(source);
    source->setTitle(QStringLiteral("Edited ✓"));
    // A null string is a removal and not just a missing value: the handle remembers it, and the
    // output's own comment has to go. A value the source never had is treated differently, see
    // absentValuesLeaveTheOutputsOwn.
    source->setComment(QString()); // removed by the user
    source->setLyric(QStringLiteral("New lyrics"));
    const VLMPicture cover{readAll(jpeg), QStringLiteral("image/jpeg")};
    source->setAlbumImg({cover});
    QCOMPARE(source->title(), QStringLiteral("Edited ✓"));
    QVERIFY(source->comment().isNull());
    // An edit shows at once under the native key as well, so the typed getters and the raw map
    // cannot drift apart.
    QCOMPARE(source->dicReadInfo().value(QStringLiteral("TIT2")).toString(), QStringLiteral("Edited ✓"));

    // ffmpeg carries the source's old tags into its output, each type in its own spelling;
    // ours must replace them.
    const QString out = fresh(suffix);
    // The MP3 source becomes input 1, behind the tone. Mapping "1:a" takes its audio without the
    // cover, and "-map_metadata 1" copies its old tags. A picture found later was therefore
    // written by the tag step.
    QVERIFY(!Fixtures::makeAudio(out, 0.3,
                                 QStringList{QStringLiteral("-i"), sources.value(QStringLiteral("mp3")),
                                             QStringLiteral("-map"), QStringLiteral("1:a"),
                                             QStringLiteral("-map_metadata"), QStringLiteral("1")}
                                     << codec)
                 .isEmpty());
    // Makes sure that the old comment really is in the output. If ffmpeg had not copied it, the
    // check for its removal below would pass without testing anything.
    QCOMPARE(Fixtures::ffprobeTags(out).value(QLatin1String("comment")).toString(),
             QStringLiteral("Comment"));
    QVERIFY(copyTagsLikeTheConversion(source, out));

    const QJsonObject probed = Fixtures::ffprobeTags(out);
    QCOMPARE(probed.value(QLatin1String("title")).toString(), QStringLiteral("Edited ✓"));
    QVERIFY2(!probed.contains(QLatin1String("comment")),
             qPrintable(probed.value(QLatin1String("comment")).toString()));
    QCOMPARE(probed.value(QLatin1String("artist")).toString(), QStringLiteral("Artist"));
    if (probeAll) {
        QCOMPARE(probedLyrics(probed), QStringLiteral("New lyrics"));
        QCOMPARE(Fixtures::ffprobePictureCount(out), 1);
    }
    const Handle result = open(out);
    QCOMPARE(result->title(), QStringLiteral("Edited ✓"));
    QVERIFY(result->comment().isNull());
    QCOMPARE(result->lyric(), QStringLiteral("New lyrics"));
    // The whole list is compared, so the new JPEG must have replaced the source's PNG and not been
    // added beside it.
    QCOMPARE(result->albumImg(), VLMPictureList{cover});

    // Removing the artwork removes it from the output.
    source->setAlbumImg({});
    // An empty list counts as a removal, like a null text. The same output is written a second
    // time here, so this also shows that saving over tags from an earlier save works.
    QVERIFY(copyTagsLikeTheConversion(source, out));
    QVERIFY(open(out)->albumImg().isEmpty());
    if (probeAll)
        QCOMPARE(Fixtures::ffprobePictureCount(out), 0);
}

// Both rows are MP3 files without an ID3v2 tag. The expected version text lists the tags found,
// with APE named before ID3v1.
void TestTags::readsTagsOutsideId3v2_data()
{
    QTest::addColumn<bool>("withApe");
    QTest::addColumn<QString>("tagVersion");
    QTest::newRow("id3v1 only") << false << "ID3v1";
    QTest::newRow("ape and id3v1") << true << "APE ID3v1";
}

void TestTags::readsTagsOutsideId3v2()
{
    QFETCH(bool, withApe);
    QFETCH(QString, tagVersion);
    // The values fit the narrow fields of ID3v1: short texts, a year, a track number without a
    // total, and a genre from its fixed list, since ID3v1 stores the genre as a number.
    const TagFixtures::BasicTags tags{QStringLiteral("Old Title"),
                                      QStringLiteral("Old Artist"),
                                      QStringLiteral("Old Album"),
                                      QStringLiteral("Jazz"),
                                      1999,
                                      7};
    const QString file = TagFixtures::makeMp3WithoutId3v2(fresh(QStringLiteral("mp3")), tags, withApe);
    QVERIFY(!file.isEmpty());
    const QByteArray before = fileHash(file);
    const Handle h = open(file);
    QVERIFY(h);
    QCOMPARE(h->strTagVersion(), tagVersion);
    QCOMPARE(h->title(), QStringLiteral("Old Title"));
    QCOMPARE(h->artist(), QStringLiteral("Old Artist"));
    QCOMPARE(h->album(), QStringLiteral("Old Album"));
    QCOMPARE(h->genre(), QStringLiteral("Jazz"));
    QCOMPARE(h->date(), QStringLiteral("1999"));
    QCOMPARE(h->track(), QStringLiteral("7"));
    // Older tags are presented under the ID3v2 key of the type, so the rest of the code needs no
    // special case for them and a copy can translate them like other values.
    QCOMPARE(h->dicReadInfo().value(QStringLiteral("TIT2")).toString(), QStringLiteral("Old Title"));
    QCOMPARE(fileHash(file), before); // reading wrote nothing

    // Copied into an output as ID3v2 frames; ffprobe agrees.
    const QString out = plainOutput(QStringLiteral("mp3"));
    // The handle for a file with just old tags serves as a normal source. The target was made
    // without metadata, so what ffprobe finds below came through the copy.
    QVERIFY(copyTagsLikeTheConversion(h, out));
    const QJsonObject probed = Fixtures::ffprobeTags(out);
    QCOMPARE(probed.value(QLatin1String("title")).toString(), QStringLiteral("Old Title"));
    QCOMPARE(probed.value(QLatin1String("artist")).toString(), QStringLiteral("Old Artist"));
    QCOMPARE(probed.value(QLatin1String("album")).toString(), QStringLiteral("Old Album"));
}

// "apart" is false for the two types where the handle stores one joined text instead of a list of
// values.
void TestTags::keepsRepeatedValuesApart_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("apart"); ///< the format holds several values

    QTest::newRow("mp3 (ID3v2.4)") << "mp3" << true;
    QTest::newRow("flac") << "flac" << true;
    QTest::newRow("ogg") << "ogg" << true;
    QTest::newRow("opus") << "opus" << true;
    QTest::newRow("wavpack (APE)") << "wv" << true;
    QTest::newRow("ape") << "ape" << true;
    QTest::newRow("aiff (ID3v2.4)") << "aiff" << true;
    QTest::newRow("m4a") << "m4a" << false;
    QTest::newRow("wma") << "wma" << false;
}

void TestTags::keepsRepeatedValuesApart()
{
    QFETCH(QString, suffix);
    QFETCH(bool, apart);
    const QStringList artists{QStringLiteral("piman"), QStringLiteral("jzig")};
    const QString flac =
        TagFixtures::makeFlacWithArtists(fresh(QStringLiteral("flac")), artists, QStringLiteral("Two"));
    QVERIFY(!flac.isEmpty());
    const Handle source = open(flac);
    QVERIFY(source);
    // The getter joins several values with "; " for display, while the raw map keeps them as a
    // list. Tests and callers that need the single values have to use the map.
    QCOMPARE(source->artist(), QStringLiteral("piman; jzig"));
    QCOMPARE(source->dicReadInfo().value(QStringLiteral("ARTIST")).toStringList(), artists);
    source->setArtist(source->artist()); // an editor setting back what it shows changes nothing
    QCOMPARE(source->dicReadInfo().value(QStringLiteral("ARTIST")).toStringList(), artists);

    const QString out = plainOutput(suffix);
    QVERIFY(!out.isEmpty());
    QVERIFY(copyTagsLikeTheConversion(source, out));
    const Handle result = open(out);
    QVERIFY(result);
    QCOMPARE(result->artist(), QStringLiteral("piman; jzig"));
    // The key is looked up through the output's own map, because "ARTIST" is the spelling of the
    // FLAC source and not that of, say, an MP3.
    const QVariant stored = result->dicReadInfo().value(result->dicMap().value(VLMTag::Artist));
    if (apart)
        QCOMPARE(stored.toStringList(), artists);
    else
        QCOMPARE(stored.toString(), QStringLiteral("piman; jzig"));
    // In the file's bytes: two values, or one text joined with "; " (UTF-16 in ASF).
    const QByteArray bytes = readAll(out);
    const bool xiph =
        suffix == QLatin1String("flac") || suffix == QLatin1String("ogg") || suffix == QLatin1String("opus");
    if (!apart) {
        const QString joined = QStringLiteral("piman; jzig");
        // The text has 11 characters, so 22 bytes of UTF-16. utf16() uses the byte order of the
        // machine, which matches the little-endian text of ASF on little-endian hardware.
        const QByteArray utf16(reinterpret_cast<const char *>(joined.utf16()), joined.size() * 2);
        QVERIFY(bytes.contains(suffix == QLatin1String("wma") ? utf16 : joined.toUtf8()));
    } else if (xiph) {
        QVERIFY(bytes.contains("ARTIST=piman") && bytes.contains("ARTIST=jzig"));
    } else {
        // ID3v2.4 and APE separate values with a zero byte. The length 10 (5 + 1 + 4) has to be
        // given, or the array would end at that zero and the search would find "piman" alone.
        QVERIFY(bytes.contains(QByteArray("piman\0jzig", 10)));
    }
    // ffprobe (the FFmpeg 5 readers) joins Xiph fields with ";" and gives only the first
    // value of an ID3v2.4 frame or APE item; never one artist named "piman jzig".
    const QString probed = Fixtures::ffprobeTags(out).value(QLatin1String("artist")).toString();
    QVERIFY2(probed.startsWith(QLatin1String("piman")) && !probed.contains(QLatin1String("piman jzig")),
             qPrintable(probed));
    // ID3v2.4 and APE outputs are left out here because ffprobe shows just their first value. In
    // the other types both names must be visible to it.
    if (xiph || !apart)
        QVERIFY2(probed.contains(QLatin1String("jzig")), qPrintable(probed));
}

void TestTags::absentValuesLeaveTheOutputsOwn()
{
    // An output with tags that the source handle does not have, as ffmpeg leaves it.
    const QString out = fresh(QStringLiteral("mp3"));
    // The output brings three tags and the source covers the three possible cases: the title is
    // present in both and replaced, the genre is removed in the source and so removed here, and
    // the album is unknown to the source and so kept.
    QVERIFY(!Fixtures::makeAudio(out, 0.3,
                                 {QStringLiteral("-metadata"), QStringLiteral("title=Theirs"),
                                  QStringLiteral("-metadata"), QStringLiteral("album=Their Album"),
                                  QStringLiteral("-metadata"), QStringLiteral("genre=Folk")})
                 .isEmpty());
    const QString src = fresh(QStringLiteral("flac"));
    QVERIFY(!Fixtures::makeAudio(src, 0.3,
                                 {QStringLiteral("-metadata"), QStringLiteral("title=Ours"),
                                  QStringLiteral("-metadata"), QStringLiteral("genre=Jazz")})
                 .isEmpty());
    const Handle source = open(src);
    // The source had a genre and it is now set to null, which is recorded as a removal. The album
    // was never set and leaves no such record; that difference decides what happens to the output.
    source->setGenre(QString()); // removed by the user: removed from the output too
    QVERIFY(copyTagsLikeTheConversion(source, out));
    const QJsonObject probed = Fixtures::ffprobeTags(out);
    QCOMPARE(probed.value(QLatin1String("title")).toString(), QStringLiteral("Ours"));
    QCOMPARE(probed.value(QLatin1String("album")).toString(), QStringLiteral("Their Album"));
    QVERIFY2(!probed.contains(QLatin1String("genre")),
             qPrintable(probed.value(QLatin1String("genre")).toString()));

    // A handle of a type without tags copies nothing and removes nothing.
    const QString tta = Fixtures::makeAudio(fresh(QStringLiteral("tta")), 0.3,
                                            {QStringLiteral("-metadata"), QStringLiteral("title=Tta")});
    const Handle none = open(tta);
    QVERIFY(none);
    QCOMPARE(none->eumFileType(), int(VLMFileTypeNoTag));
    // The copy succeeds even though it has nothing to carry over. The output still shows the title
    // from the copy before it, so an empty source must not be read as "remove everything".
    QVERIFY(copyTagsLikeTheConversion(none, out));
    QCOMPARE(Fixtures::ffprobeTags(out).value(QLatin1String("title")).toString(), QStringLiteral("Ours"));
    QCOMPARE(Fixtures::ffprobeTags(out).value(QLatin1String("album")).toString(),
             QStringLiteral("Their Album"));
}

// Saves an MP3 handle straight into a FLAC file, without copyTagsFromTo and without an output
// handle. saveNew therefore has to see for itself that the target has another type and turn ID3v2
// frame names into Xiph ones.
void TestTags::saveNewTranslatesKeysForAnotherType()
{
    const Handle source = open(sources.value(QStringLiteral("mp3")));
    const QString out = plainOutput(QStringLiteral("flac"));
    QString error;
    QVERIFY2(source->saveNew(out, &error), qPrintable(error));
    const Handle result = open(out);
    QCOMPARE(result->title(), kTitle);
    QCOMPARE(result->lyric(), kLyrics);
    QCOMPARE(result->albumImg().size(), 1);
}

void TestTags::neverWritesTheSourceFile()
{
    const QString src = sources.value(QStringLiteral("flac"));
    const Handle source = open(src);
    // The edit makes sure that a write would change the bytes; otherwise a save that wrongly went
    // through might leave the hash as it was.
    source->setTitle(QStringLiteral("changed"));
    QString error;
    QVERIFY(!source->saveNew(src, &error));
    QVERIFY(!error.isEmpty());
    // Nor through another name of the same file.
    const QString link = path(QStringLiteral("link-to-source.flac"));
    // QFile::link makes a symbolic link here, so comparing path texts would not reveal that both
    // names mean the same file. The copy of the handle has to refuse as well, which means that it
    // keeps the knowledge of its source.
    QVERIFY(QFile::link(src, link));
    QVERIFY(!source->saveNew(link));
    QVERIFY(!source->copy()->saveNew(link));
    QCOMPARE(fileHash(src), sourceHashes.value(src));
}

// With the second argument false the type is detected but no values are read. The conversion
// relies on this: an output handle that held the old values would write them back as if they came
// from the source. Null, not an empty text, stands for an absent value.
void TestTags::outputHandleStartsEmpty()
{
    const Handle h =
        VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(sources.value(QStringLiteral("mp3")), false);
    QVERIFY(h);
    QCOMPARE(h->eumFileType(), int(VLMFileTypeMP3));
    QVERIFY(h->title().isNull());
    QVERIFY(h->albumImg().isEmpty());
    QVERIFY(h->dicReadInfo().isEmpty());
    QVERIFY(h->strTagVersion().isEmpty());
}

void TestTags::readsArtworkOnlyWhenAsked()
{
    const QString file = path(QStringLiteral("lazy.mp3"));
    // The test replaces and deletes its file, so it works on a copy and leaves the shared source
    // alone.
    QVERIFY(QFile::copy(sources.value(QStringLiteral("mp3")), file));
    const Handle h = open(file);
    QVERIFY(h);
    // Copied before any artwork has been loaded, so the copy must take over the "not read yet"
    // state and load the picture by itself later.
    const Handle early = h->copy();

    // Replace the file with one whose picture and title differ.
    const QString other = Fixtures::makeAudio(path(QStringLiteral("other.mp3")), 0.3,
                                              pictureArgs(jpeg) << QStringLiteral("-metadata")
                                                                << QStringLiteral("title=Other"));
    QVERIFY(!other.isEmpty());
    // QFile::copy does not overwrite an existing file, so the old one has to be removed first.
    QVERIFY(QFile::remove(file));
    QVERIFY(QFile::copy(other, file));

    // The text was read when the handle was made, the artwork only now.
    QCOMPARE(h->title(), kTitle);
    // The JPEG of the second file appears next to the title of the first. This proves that the
    // artwork was not read when the handle was made.
    QCOMPARE(h->albumImg().last().data, readAll(jpeg));
    // For a handle that has not loaded its artwork yet, asking for the raw map triggers the read
    // just as albumImg() does.
    QCOMPARE(early->dicReadInfo().value(QStringLiteral("APIC")).value<VLMPictureList>().last().data,
             readAll(jpeg));

    // Read once: later changes of the file no longer matter.
    QVERIFY(QFile::remove(file));
    // The file no longer exists, so the picture has to come from what the handle kept after the
    // first read.
    QCOMPARE(h->albumImg().last().data, readAll(jpeg));
}

void TestTags::missingSourceGivesNoArtwork()
{
    const QString file = path(QStringLiteral("gone.m4a"));
    QVERIFY(QFile::copy(sources.value(QStringLiteral("m4a")), file));
    const Handle h = open(file);
    // Removed between opening and the first request for artwork, the moment at which lazy loading
    // depends on the file.
    QVERIFY(QFile::remove(file));
    QVERIFY(h->albumImg().isEmpty());
    QCOMPARE(h->title(), kTitle);
    // The failed read must not leave an empty picture list under the key, since users of the map
    // could take that for a value.
    QVERIFY(!h->dicReadInfo().contains(QStringLiteral("covr")));
}

void TestTags::copiesAreIndependent()
{
    const Handle a = open(sources.value(QStringLiteral("mp3")));
    // Copied while the artwork is still unloaded and before either side is edited, so the two
    // handles start out equal and each later change belongs to one of them.
    const Handle b = a->copy();
    QVERIFY(b && b.get() != a.get());
    QCOMPARE(b->title(), kTitle);
    b->setTitle(QStringLiteral("B"));
    b->setAlbumImg({});
    b->setReadInfoValue(QStringLiteral("TXXX:extra"), QStringLiteral("only b"));
    a->setArtist(QStringLiteral("A only"));

    // Edits are checked in both directions: those made to b must not show in a, and the new artist
    // of a must not show in b. The key "TXXX:extra" covers values set directly in the raw map.
    QCOMPARE(a->title(), kTitle);
    QCOMPARE(a->albumImg().size(), 1); // the copy's removal does not reach the original
    QVERIFY(!a->dicReadInfo().contains(QStringLiteral("TXXX:extra")));
    QCOMPARE(b->artist(), QStringLiteral("Artist"));
    QVERIFY(b->albumImg().isEmpty());
    b->setStatus(7);
    // Zero is the status of a handle on which it has not been set.
    QCOMPARE(a->status(), 0);
}

void TestTags::archiveRoundTrip()
{
    const Handle h = open(sources.value(QStringLiteral("flac")));
    h->setTitle(QStringLiteral("Archived"));
    h->setStatus(1);
    // Asking for the artwork loads it, and artwork that is loaded goes into the archive.
    // decodedHandleLoadsArtworkFromItsPath covers the other case.
    const VLMPictureList art = h->albumImg();
    QCOMPARE(art.size(), 1);

    QCborMap coder;
    h->encodeWithCoder(coder);
    // Through bytes, as a drag carries it.
    const QCborMap decodedMap = QCborValue::fromCbor(QCborValue(coder).toCbor()).toMap();
    const Handle d = VLMAudioFile::initWithCoder(decodedMap);
    QVERIFY(d);
    QCOMPARE(d->filePath(), h->filePath());
    QCOMPARE(d->eumFileType(), int(VLMFileTypeFLAC));
    QCOMPARE(d->status(), 1);
    QCOMPARE(d->title(), QStringLiteral("Archived"));
    QCOMPARE(d->lyric(), kLyrics);
    QCOMPARE(d->bitrate(), h->bitrate());
    QCOMPARE(d->sampleRate(), 44100);
    QCOMPARE(d->strTagVersion(), QStringLiteral("Xiph"));
    QCOMPARE(d->albumImg(), art);
    // Compares the complete raw map, so values without a getter of their own and the picture list
    // have to return with the same types as well.
    QCOMPARE(d->dicReadInfo(), h->dicReadInfo());
}

void TestTags::archiveKeepsValueListsAndRemovals()
{
    const QStringList artists{QStringLiteral("piman"), QStringLiteral("jzig")};
    const Handle h =
        open(TagFixtures::makeFlacWithArtists(fresh(QStringLiteral("flac")), artists, QStringLiteral("Two")));
    QVERIFY(h);
    // Setting the title to null removes it from the values and records its native key, "TITLE", as
    // removed. Both the archive and a copy have to keep that record, or the removal would be
    // forgotten on the way to the output.
    h->setTitle(QString());
    QCborMap coder;
    h->encodeWithCoder(coder);
    const Handle d = VLMAudioFile::initWithCoder(QCborValue::fromCbor(QCborValue(coder).toCbor()).toMap());
    QVERIFY(d);
    QCOMPARE(d->dicReadInfo().value(QStringLiteral("ARTIST")).toStringList(), artists);
    QCOMPARE(d->removedKeys(), QStringList{QStringLiteral("TITLE")});
    QCOMPARE(h->copy()->removedKeys(), QStringList{QStringLiteral("TITLE")});

    // The removal still reaches an output that ffmpeg gave the old title.
    const QString out = fresh(QStringLiteral("mp3"));
    QVERIFY(
        !Fixtures::makeAudio(out, 0.3, {QStringLiteral("-metadata"), QStringLiteral("title=Two")}).isEmpty());
    // The recorded key is a Xiph name while the output is an MP3, so removals need the same
    // translation as values do. The output was given the title "Two" first, so that there is
    // something to remove.
    QVERIFY(copyTagsLikeTheConversion(d, out));
    QVERIFY(!Fixtures::ffprobeTags(out).contains(QLatin1String("title")));
    QCOMPARE(open(out)->artist(), QStringLiteral("piman; jzig"));
}

void TestTags::decodedHandleLoadsArtworkFromItsPath()
{
    const Handle h = open(sources.value(QStringLiteral("m4a")));
    QCborMap coder;
    h->encodeWithCoder(coder); // artwork not loaded yet: not in the archive
    const Handle d = VLMAudioFile::initWithCoder(coder);
    QVERIFY(d);
    // The archive holds no picture but says that none was loaded, so the decoded handle reads it
    // from the stored path on the first request.
    QCOMPARE(d->albumImg().size(), 1);
    QCOMPARE(d->albumImg().last().data, readAll(png));

    // An archive whose artwork was removed keeps it removed.
    const Handle cleared = open(sources.value(QStringLiteral("m4a")));
    cleared->setAlbumImg({});
    QCborMap clearedCoder;
    cleared->encodeWithCoder(clearedCoder);
    // Here the artwork counts as loaded and empty. If the archive did not keep that state, the
    // decoded handle would read the cover from the file again and undo the removal.
    QVERIFY(VLMAudioFile::initWithCoder(clearedCoder)->albumImg().isEmpty());
}

// Every row but the empty one starts from one valid archive and changes a single thing, so a
// refusal can be put down to that change.
void TestTags::rejectsMalformedArchives_data()
{
    QTest::addColumn<QCborMap>("archive");

    QCborMap good;
    {
        const Handle h = open(sources.value(QStringLiteral("mp3")));
        (void)h->albumImg();
        h->encodeWithCoder(good);
    }
    // The starting point must be accepted. If it were refused, the rows built from it would pass
    // without testing their own defect.
    QVERIFY(VLMAudioFile::initWithCoder(good));
    const QString info = QStringLiteral("dicReadInfo");
    // Each helper works on its own copy of the valid archive, so the rows do not influence each
    // other. insert() replaces the value if the key exists.
    auto with = [&good](const QString &key, const QCborValue &value) {
        QCborMap m = good;
        m.insert(key, value);
        return m;
    };
    // The inner map is a value and not a reference: it has to be taken out, changed and put back,
    // or the change would be lost.
    auto withInfo = [&good, &info](const QString &key, const QCborValue &value) {
        QCborMap m = good;
        QCborMap i = m.value(info).toMap();
        i.insert(key, value);
        m.insert(info, i);
        return m;
    };
    auto without = [&good](const QString &key) {
        QCborMap m = good;
        m.remove(key);
        return m;
    };
    auto picture = [](const QCborValue &data) { return QCborMap{{QStringLiteral("data"), data}}; };
    QCborArray manyPictures;
    // 65 pictures, each tiny and valid on its own, so the number alone has to cause the refusal.
    // The 1025 text values below do the same for the number of keys.
    for (int i = 0; i < 65; ++i)
        manyPictures.append(picture(QByteArray("x")));
    QCborMap manyKeys;
    for (int i = 0; i < 1025; ++i)
        manyKeys.insert(QStringLiteral("K%1").arg(i), QStringLiteral("v"));
    QCborMap nonTextKey = good;
    // An integer as a key is valid CBOR, but the archive uses text keys throughout.
    nonTextKey.insert(42, 1);

    QTest::newRow("empty") << QCborMap();
    QTest::newRow("no path") << without(QStringLiteral("strFilePath"));
    QTest::newRow("path not text") << with(QStringLiteral("strFilePath"), 5);
    QTest::newRow("empty path") << with(QStringLiteral("strFilePath"), QString());
    QTest::newRow("huge path") << with(QStringLiteral("strFilePath"), QString(100000, QLatin1Char('a')));
    QTest::newRow("no type") << without(QStringLiteral("eumFileType"));
    QTest::newRow("type as text") << with(QStringLiteral("eumFileType"), QStringLiteral("0"));
    QTest::newRow("type out of range") << with(QStringLiteral("eumFileType"), 99);
    QTest::newRow("negative type") << with(QStringLiteral("eumFileType"), -1);
    // 2^40 has 32 zero bits at its low end, so cutting it down to an int would give 0, a type
    // number that decodedHandleWithHostilePathIsHarmless uses in an accepted archive. The range
    // has to be checked on the 64-bit value.
    QTest::newRow("type beyond int") << with(QStringLiteral("eumFileType"), qint64(1) << 40);
    QTest::newRow("status as double") << with(QStringLiteral("iStatus"), 1.5);
    QTest::newRow("negative bit rate") << with(QStringLiteral("iBitrate"), -128);
    QTest::newRow("flag not bool") << with(QStringLiteral("bArtworkLoaded"), QStringLiteral("yes"));
    QTest::newRow("info not a map") << with(info, QStringLiteral("x"));
    QTest::newRow("info nested junk") << with(info, QCborArray{QCborArray{QCborArray{}}});
    QTest::newRow("text value is a map") << withInfo(QStringLiteral("TIT2"), QCborMap{{1, 2}});
    QTest::newRow("text value nested") << withInfo(QStringLiteral("TIT2"), QCborArray{QCborArray{}});
    QTest::newRow("text value is a number") << withInfo(QStringLiteral("TIT2"), 3);
    // 17 * 1024 * 1024 = 17,825,792 characters in one value: the right type, refused for its
    // length.
    QTest::newRow("huge text") << withInfo(QStringLiteral("TIT2"),
                                           QString(17 * 1024 * 1024, QLatin1Char('x')));
    QTest::newRow("too many keys") << with(info, manyKeys);
    QTest::newRow("key not text") << nonTextKey;
    QTest::newRow("artwork not a list") << withInfo(QStringLiteral("APIC"), QStringLiteral("x"));
    QTest::newRow("picture not a map") << withInfo(QStringLiteral("APIC"), QCborArray{1});
    QTest::newRow("picture data text")
        << withInfo(QStringLiteral("APIC"), QCborArray{picture(QStringLiteral("x"))});
    QTest::newRow("picture data empty")
        << withInfo(QStringLiteral("APIC"), QCborArray{picture(QByteArray())});
    // This row and the next keep valid picture data and spoil just the entry beside it, so a check
    // that looks at the data alone would let them through.
    QTest::newRow("picture mime number") << withInfo(
        QStringLiteral("APIC"),
        QCborArray{QCborMap{{QStringLiteral("data"), QByteArray("x")}, {QStringLiteral("mime"), 1}}});
    QTest::newRow("picture unknown key") << withInfo(
        QStringLiteral("APIC"),
        QCborArray{QCborMap{{QStringLiteral("data"), QByteArray("x")}, {QStringLiteral("junk"), 1}}});
    QTest::newRow("too many pictures") << withInfo(QStringLiteral("APIC"), manyPictures);
}

void TestTags::rejectsMalformedArchives()
{
    QFETCH(QCborMap, archive);
    // A refusal is a null handle. An archive is taken as a whole or not at all; damaged parts are
    // not skipped.
    QVERIFY(!VLMAudioFile::initWithCoder(archive));
}

void TestTags::decodedHandleWithHostilePathIsHarmless()
{
    // A pipe must not block the lazy artwork read; a missing file gives no artwork.
    const QString fifo = path(QStringLiteral("pipe.mp3"));
    // Opening a pipe for reading normally waits until someone opens it for writing. Nobody does
    // here, so a reader that does not look at the kind of file first would hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &target : {fifo, path(QStringLiteral("missing.mp3")), dir.path()}) {
        // Path and type are enough for a valid archive. With no artwork state in it, the request
        // below has to try the path, which is a pipe, a missing file or a folder.
        QCborMap coder{{QStringLiteral("strFilePath"), target}, {QStringLiteral("eumFileType"), 0}};
        const Handle d = VLMAudioFile::initWithCoder(coder);
        QVERIFY(d);
        QVERIFY(d->albumImg().isEmpty());
        QVERIFY(d->title().isNull());
        // The target is the handle's own path, and none of the three is a file that tags could be
        // written into.
        QVERIFY(!d->saveNew(target));
    }
}

// -2 stands for cut files, where it depends on the reader how much it can still use; those rows
// just require that no call crashes and that the file stays unchanged.
void TestTags::handlesBadFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("expected"); ///< a file type, -1 for no handle, -2 for either

    const QByteArray mp3 = readAll(sources.value(QStringLiteral("mp3")));
    const QByteArray m4a = readAll(sources.value(QStringLiteral("m4a")));
    const QByteArray flac = readAll(sources.value(QStringLiteral("flac")));
    auto made = [this](const QString &name, const QByteArray &data) {
        const QString p = path(name);
        return writeFile(p, data) ? p : QString();
    };
    QDir(dir.path()).mkdir(QStringLiteral("folder.mp3"));
    QByteArray noise(4096, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    const QString ac3 = Fixtures::makeAudio(path(QStringLiteral("real.ac3")), 0.3);

    QTest::newRow("missing") << path(QStringLiteral("nothing.mp3")) << -1;
    QTest::newRow("empty path") << QString() << -1;
    QTest::newRow("folder") << path(QStringLiteral("folder.mp3")) << -1;
    QTest::newRow("text named mp3") << made(QStringLiteral("text.mp3"), "just some text\n") << -1;
    QTest::newRow("text named m4a") << made(QStringLiteral("text.m4a"), "just some text\n") << -1;
    QTest::newRow("text file") << made(QStringLiteral("notes.txt"), "just some text\n") << -1;
    QTest::newRow("empty mp3") << made(QStringLiteral("empty.mp3"), {}) << -1;
    QTest::newRow("empty ac3") << made(QStringLiteral("empty.ac3"), {}) << -1;
    QTest::newRow("noise named ogg") << made(QStringLiteral("noise.ogg"), noise) << -1;
    QTest::newRow("truncated mp3") << made(QStringLiteral("cut.mp3"), mp3.left(300)) << -2;
    QTest::newRow("truncated m4a") << made(QStringLiteral("cut.m4a"), m4a.left(m4a.size() / 2)) << -2;
    // 60 bytes reach past the 42 bytes of marker and STREAMINFO, so the audio properties are
    // intact while the next metadata block is cut.
    QTest::newRow("truncated flac") << made(QStringLiteral("cut.flac"), flac.left(60)) << -2;
    // The content decides the type and not the suffix: FLAC data under an .mp3 name must be
    // reported as FLAC.
    QTest::newRow("flac named mp3") << made(QStringLiteral("misnamed.mp3"), flac) << int(VLMFileTypeFLAC);
    QTest::newRow("ac3") << ac3 << int(VLMFileTypeNoTag);
}

void TestTags::handlesBadFiles()
{
    QFETCH(QString, file);
    QFETCH(int, expected);
    const QByteArray before = file.isEmpty() ? QByteArray() : fileHash(file);
    // Both ways of opening are tried, since one reads the tags at once and the other just finds
    // the type; the result must be null or of the expected type in either case.
    for (bool dump : {true, false}) {
        const Handle h = VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(file, dump);
        if (expected == -1)
            QVERIFY(!h);
        else if (expected >= 0)
            QVERIFY(h && h->eumFileType() == expected);
        // A new output is made for each call, so a write from a broken source goes into a valid
        // MP3 and not into the file being tested.
        if (h)
            exercise(h, plainOutput(QStringLiteral("mp3")));
    }
    // Neither opening, reading nor saving elsewhere may have touched the broken file. For a
    // missing file both hashes are empty, so this also fails if the file was created.
    if (!file.isEmpty())
        QCOMPARE(fileHash(file), before);
}

void TestTags::refusesToWriteIntoAFileWithoutTags()
{
    const Handle source = open(sources.value(QStringLiteral("mp3")));
    const QString ac3 = Fixtures::makeAudio(fresh(QStringLiteral("ac3")), 0.3);
    const Handle output = VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(ac3, false);
    QVERIFY(output);
    QCOMPARE(output->eumFileType(), int(VLMFileTypeNoTag));
    // A type without tags has no native keys, so there is nothing a value could be translated to.
    QVERIFY(output->dicMap().isEmpty());
    const QByteArray before = fileHash(ac3);
    // The refusal must not depend on the handle: both the one opened on the AC-3 file and one with
    // real tags to write have to fail.
    QVERIFY(!output->saveNew(ac3));
    QVERIFY(!source->saveNew(ac3));
    const QString text = path(QStringLiteral("target.m4a"));
    // Named like an MP4 but containing plain text. A writer that went by the suffix could damage
    // it, so the content is compared afterwards.
    QVERIFY(writeFile(text, "text"));
    QVERIFY(!source->saveNew(text));
    QCOMPARE(fileHash(ac3), before);
    QCOMPARE(readAll(text), QByteArray("text"));
}

void TestTags::readsAFileNameWithNonAsciiCharacters()
{
    // The name mixes characters outside ASCII with quotes, spaces and a dollar sign, so a wrong
    // file name encoding or a pass through a shell would make the file impossible to find.
    const QString file = path(QStringLiteral("Café ✓ \"quoted\" $x.mp3"));
    QVERIFY(QFile::copy(sources.value(QStringLiteral("mp3")), file));
    const Handle h = open(file);
    QVERIFY(h);
    QCOMPARE(h->title(), kTitle);
    QCOMPARE(h->albumImg().size(), 1);
    const QString named = path(QStringLiteral("Résumé ✓.m4a"));
    // The output is made under a simple name and then renamed, so that a failure here points to
    // the tag writer and not to the way ffmpeg was called.
    QVERIFY(QFile::rename(plainOutput(QStringLiteral("m4a")), named));
    QVERIFY(h->saveNew(named));
    QCOMPARE(open(named)->title(), kTitle);
}

void TestTags::concurrentCallsAreSafe()
{
    const Handle h = open(sources.value(QStringLiteral("flac")));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The lambda captures the shared pointer by value: each thread owns a reference, but all
        // four work on the same handle, which is the point of the test.
        threads.emplace_back([h, t] {
            for (int i = 0; i < 200; ++i) {
                h->setTitle(QStringLiteral("t%1-%2").arg(t).arg(i));
                (void)h->title();
                (void)h->dicReadInfo();
                (void)h->albumImg();
                QCborMap coder;
                h->copy()->encodeWithCoder(coder);
                // True for i = 0, 50, 100 and 150, so each thread writes the artwork four times.
                // It puts back the list it has just read, so the count stays at one however the
                // threads interleave.
                if (i % 50 == 0)
                    h->setAlbumImg(h->albumImg());
            }
        });
    }
    // All threads have to be joined before the results are read, and a std::thread that is
    // destroyed while still joinable ends the program.
    for (std::thread &t : threads)
        t.join();
    // Which thread writes last is not determined, so just the common start of the titles is
    // checked. A torn or lost text would not begin with "t".
    QVERIFY(h->title().startsWith(QLatin1Char('t')));
    QCOMPARE(h->albumImg().size(), 1);
}

void TestTags::sourcesStayByteIdentical()
{
    // Runs after the other tests and compares each source with the hash from initTestCase, so a
    // write that slipped through anywhere in the run is found here. The message names the file but
    // not the test that changed it.
    for (auto it = sourceHashes.cbegin(); it != sourceHashes.cend(); ++it)
        QVERIFY2(fileHash(it.key()) == it.value(), qPrintable(it.key()));
}

QTEST_GUILESS_MAIN(TestTags)
#include "tst_tags.moc"
