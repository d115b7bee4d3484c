// Media items and list entries: defaults, equality, deep copies, keyed archives.
#include "Fixtures.h"

#include "core/Engine/Tags/VLMAudioFile.h"
#include "core/Engine/Tags/VLMAudioFileMgr.h"
#include "core/Model/LSMedia.h"
#include "core/Model/TQMusicInfo.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

namespace
{

// The keys an archived media item must have, with no extras. The channel key is spelled
// iAOChannels while the accessor is iAOChanels, so one cannot be derived from the other. A newly
// archived field needs its key here and a line in compareArchivedFields.
const QStringList kMediaKeys{
    QStringLiteral("filePath"),        QStringLiteral("duration"),      QStringLiteral("audioBitrate"),
    QStringLiteral("audioSamplerate"), QStringLiteral("audioChannels"), QStringLiteral("strAudioCodecName"),
    QStringLiteral("strLastModified"), QStringLiteral("dFileSize"),     QStringLiteral("eumCvtState"),
    QStringLiteral("eumMediaType"),    QStringLiteral("dAOBitrate"),    QStringLiteral("dAOSamplerate"),
    QStringLiteral("iAOChannels"),     QStringLiteral("vOACodecName"),  QStringLiteral("strOutFileExt"),
    QStringLiteral("strOutFileName")};

// Some keys differ from the field names: strFilePath is stored as strSourceFilePath, strMusicName
// as MusicName and metHandler as metInfo. The entry's own eumCvtState has no key; the state that
// is archived is the one inside mediaInfo.
const QStringList kEntryKeys{QStringLiteral("strSourceFilePath"),  QStringLiteral("mediaInfo"),
                             QStringLiteral("MusicName"),          QStringLiteral("metInfo"),
                             QStringLiteral("strMusicType"),       QStringLiteral("dConvertProgress"),
                             QStringLiteral("bIsSendingToiTunes"), QStringLiteral("striTunesPlaylistName")};

// A key that is not text turns into an empty string, which is in neither key list, so it shows up
// as a mismatch when the sets are compared.
QSet<QString> keysOf(const QCborMap &map)
{
    QSet<QString> keys;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        keys.insert(it.key().toString());
    return keys;
}

/// A media item with every field set to a value of its own.
std::shared_ptr<LSMedia> filledMedia(const QString &path)
{
    // bSampeQuality stays at its initial true here; a test that needs the other value clears it
    // itself.
    auto m = std::make_shared<LSMedia>();
    m->setFilePath(path);
    m->setDuration(12.5);
    // Source and output figures differ, so code that mixes up the two groups is caught: 128000
    // against 192, 44100 against 48000, 2 channels against 1 and mp3 against aac.
    m->setAudioBitrate(128000);
    m->setAudioSamplerate(44100);
    m->setAudioChannels(2);
    m->setStrAudioCodecName(QStringLiteral("mp3"));
    m->setEumMediaType(TQMediaType::Video);
    m->setIAOChanels(1);
    m->setEumCvtState(TQConvertState::Converted);
    m->setStrLastModified(QStringLiteral("3/4/24 13:5 PM"));
    m->setDFileSize(123456);
    m->setDAOBitrate(192);
    m->setDAOSamplerate(48000);
    m->setVOACodecName(QStringLiteral("aac"));
    // The progress, the time left and the description are copied but not archived. They need
    // values other than zero or empty, or the tests could not tell a copy from a decoded item.
    m->setDProgress(42);
    m->setDLeftTime(17);
    m->setStrDescription(QStringLiteral("described"));
    m->setStrOutFileName(QStringLiteral("song"));
    m->setStrOutFileExt(QStringLiteral("m4a"));
    return m;
}

// Covers the fields that have a key in kMediaKeys. A failing QCOMPARE returns from this helper
// alone: the test is marked as failed, but its remaining lines still run.
void compareArchivedFields(const LSMedia &a, const LSMedia &b)
{
    QCOMPARE(a.filePath(), b.filePath());
    QCOMPARE(a.duration(), b.duration());
    QCOMPARE(a.audioBitrate(), b.audioBitrate());
    QCOMPARE(a.audioSamplerate(), b.audioSamplerate());
    QCOMPARE(a.audioChannels(), b.audioChannels());
    QCOMPARE(a.strAudioCodecName(), b.strAudioCodecName());
    QCOMPARE(a.eumMediaType(), b.eumMediaType());
    QCOMPARE(a.iAOChanels(), b.iAOChanels());
    QCOMPARE(a.eumCvtState(), b.eumCvtState());
    QCOMPARE(a.strLastModified(), b.strLastModified());
    QCOMPARE(a.dFileSize(), b.dFileSize());
    QCOMPARE(a.dAOBitrate(), b.dAOBitrate());
    QCOMPARE(a.dAOSamplerate(), b.dAOSamplerate());
    QCOMPARE(a.vOACodecName(), b.vOACodecName());
    QCOMPARE(a.strOutFileName(), b.strOutFileName());
    QCOMPARE(a.strOutFileExt(), b.strOutFileExt());
}

// Encodes a value built by hand without going through archiveEntries, so a test can choose any
// shape for the data.
QByteArray cbor(const QCborValue &v)
{
    return v.toCbor();
}

// QByteArray takes the count first, the reverse of this helper's order, and swapped arguments
// would still compile.
QByteArray repeated(char byte, int count)
{
    return QByteArray(count, byte);
}

} // namespace

// Tests the two record classes and their archive format. One tagged audio file is written at the
// start, filledEntry builds entries on it, and the helpers after it turn such an entry into valid
// or altered archive bytes. The tests share just the folder and the file path, and each builds its
// own records.
class TestRecords : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Set once by initTestCase and only read afterwards. The file has to exist before filledEntry
    // is called, because the tag handle is created from it.
    QString taggedFile;

    // Each call builds a new entry, item and tag handle, so two results can be edited
    // independently. The entry's state is Converting while its item's state is Converted, which
    // keeps the two state fields distinguishable.
    TQMusicInfoPtr filledEntry() const
    {
        auto e = std::make_shared<TQMusicInfo>();
        e->strFilePath = taggedFile;
        e->strMusicName = QStringLiteral("Tune");
        e->mediaInfo = filledMedia(taggedFile);
        e->strMusicType = QStringLiteral("AAC");
        e->eumCvtState = TQConvertState::Converting;
        e->dConvertProgress = 55.5;
        e->bIsSendingToiTunes = true;
        e->striTunesPlaylistName = QStringLiteral("Tonquil");
        e->metHandler = VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(taggedFile, true);
        return e;
    }

    /// The archive of one filled entry, as a map that the malformed cases edit.
    QCborMap entryMap() const
    {
        QCborMap map;
        filledEntry()->encodeWithCoder(map);
        return map;
    }

    // An archive is an array even when it holds a single entry, so the map is wrapped before it is
    // encoded.
    static QByteArray arrayOf(const QCborMap &entry) { return cbor(QCborArray{entry}); }

    QByteArray withMedia(const QString &key, const QCborValue &value) const
    {
        QCborMap e = entryMap();
        // toMap returns a copy, so the edited item has to be inserted back into the entry. Without
        // that step the archive would stay valid and the row would test nothing.
        QCborMap media = e.value(QLatin1String("mediaInfo")).toMap();
        media.insert(key, value);
        e.insert(QLatin1String("mediaInfo"), media);
        return arrayOf(e);
    }

    QByteArray withEntry(const QString &key, const QCborValue &value) const
    {
        QCborMap e = entryMap();
        // insert replaces the value of an existing key, so the result differs from a valid entry
        // in this key alone.
        e.insert(key, value);
        return arrayOf(e);
    }

    QByteArray withoutEntry(const QString &key) const
    {
        QCborMap e = entryMap();
        e.remove(key);
        return arrayOf(e);
    }

private slots:
    // Runs before the other tests, and a failure here keeps them from running. The last check
    // creates a tag handle once, so a file whose tags cannot be read is reported here and not as a
    // null handle later on.
    void initTestCase()
    {
        Fixtures::isolateSettings();
        QVERIFY(dir.isValid());
        taggedFile = Fixtures::makeAudio(dir.filePath(QStringLiteral("tagged.mp3")), 1.0,
                                         {QStringLiteral("-metadata"), QStringLiteral("title=Original")});
        QVERIFY(!taggedFile.isEmpty());
        QVERIFY(VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(taggedFile, true));
    }

    // A new item starts with bSampeQuality true, whereas archiveRoundTrip expects false from a
    // decoded one. Changing this default must not change what decoding yields.
    void newRecordsHaveDefaults()
    {
        const LSMedia m;
        QVERIFY(m.bSampeQuality());
        QCOMPARE(m.eumCvtState(), TQConvertState::NotStarted);
        QCOMPARE(m.iAOChanels(), 0);
        QCOMPARE(m.eumMediaType(), TQMediaType::Unknown);
        QCOMPARE(m.duration(), 0.0);
        QCOMPARE(m.audioBitrate(), 0.0);
        QCOMPARE(m.dFileSize(), 0.0);
        QCOMPARE(m.dAOBitrate(), 0.0);
        QCOMPARE(m.dAOSamplerate(), 0.0);
        QCOMPARE(m.dProgress(), 0.0);
        QCOMPARE(m.dLeftTime(), 0.0);
        QVERIFY(m.filePath().isEmpty() && m.strAudioCodecName().isEmpty() && m.strLastModified().isEmpty() &&
                m.vOACodecName().isEmpty() && m.strDescription().isEmpty() && m.strOutFileName().isEmpty() &&
                m.strOutFileExt().isEmpty());

        const TQMusicInfo e;
        QCOMPARE(e.eumCvtState, TQConvertState::NotStarted);
        QVERIFY(!e.bIsSendingToiTunes);
        QVERIFY(e.strFilePath.isEmpty() && e.strMusicName.isEmpty() && e.strMusicType.isEmpty() &&
                e.striTunesPlaylistName.isEmpty());
        // Both pointers start out null, so code that receives a new entry has to fill or test them
        // before use.
        QVERIFY(!e.mediaInfo && !e.metHandler);
    }

    // An entry is identified by its path and format together, compared as exact text: /m/A.mp3 and
    // /m/a.mp3 differ, and so do aac and AAC.
    void equality_data()
    {
        QTest::addColumn<QString>("pathA");
        QTest::addColumn<QString>("typeA");
        QTest::addColumn<QString>("pathB");
        QTest::addColumn<QString>("typeB");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same row") << "/m/a.mp3"
                                  << "AAC"
                                  << "/m/a.mp3"
                                  << "AAC" << true;
        // One source can be listed under several formats, so a matching path is not enough to make
        // two rows equal.
        QTest::newRow("same file, two tabs") << "/m/a.mp3"
                                             << "AAC"
                                             << "/m/a.mp3"
                                             << "MP3" << false;
        QTest::newRow("two files, one tab") << "/m/a.mp3"
                                            << "AAC"
                                            << "/m/b.mp3"
                                            << "AAC" << false;
        QTest::newRow("case differs") << "/m/A.mp3"
                                      << "AAC"
                                      << "/m/a.mp3"
                                      << "AAC" << false;
        QTest::newRow("tab case differs") << "/m/a.mp3"
                                          << "aac"
                                          << "/m/a.mp3"
                                          << "AAC" << false;
    }

    void equality()
    {
        QFETCH(QString, pathA);
        QFETCH(QString, typeA);
        QFETCH(QString, pathB);
        QFETCH(QString, typeB);
        QFETCH(bool, equal);
        TQMusicInfo a, b;
        a.strFilePath = pathA;
        a.strMusicType = typeA;
        b.strFilePath = pathB;
        b.strMusicType = typeB;
        // Other fields do not matter.
        a.strMusicName = QStringLiteral("x");
        b.eumCvtState = TQConvertState::Converting;
        // Asked from both sides, because the answer must not depend on which entry is the
        // receiver.
        QCOMPARE(a.isEqualToMusic(b), equal);
        QCOMPARE(b.isEqualToMusic(a), equal);
    }

    void mediaCopyCarriesEveryField()
    {
        const auto original = filledMedia(QStringLiteral("/m/a.mp3"));
        // The flag starts as true, so it has to be cleared for the copy to prove that it was
        // carried over and not just initialised.
        original->setBSampeQuality(false);
        const auto copy = original->copy();
        QVERIFY(copy && copy.get() != original.get());
        compareArchivedFields(*copy, *original);
        // compareArchivedFields leaves out the flag, the progress, the time left and the
        // description, so they are checked one by one.
        QVERIFY(!copy->bSampeQuality());
        QCOMPARE(copy->dProgress(), 42.0);
        QCOMPARE(copy->dLeftTime(), 17.0);
        QCOMPARE(copy->strDescription(), QStringLiteral("described"));
    }

    // A copy owns its own item and tag handle. isEqualToMusic looks at path and format alone,
    // which is why the other fields need separate comparisons.
    void entryCopyIsIndependent()
    {
        const auto original = filledEntry();
        QVERIFY(original->metHandler);
        const auto copy = original->copy();
        QVERIFY(copy->isEqualToMusic(*original));
        QCOMPARE(copy->strMusicName, original->strMusicName);
        QCOMPARE(copy->dConvertProgress, 55.5);
        QVERIFY(copy->bIsSendingToiTunes);
        QCOMPARE(copy->striTunesPlaylistName, original->striTunesPlaylistName);
        // Shared pointers compare by address, so this demands a second item and not another
        // reference to the first.
        QVERIFY(copy->mediaInfo && copy->mediaInfo != original->mediaInfo);
        QVERIFY(copy->metHandler && copy->metHandler != original->metHandler);
        QCOMPARE(copy->metHandler->title(), QStringLiteral("Original"));

        // Writes to the copy and then reads the original. If the item were shared, the original
        // would show Converting and "renamed" in place of Converted and "song".
        copy->mediaInfo->setEumCvtState(TQConvertState::Converting);
        copy->mediaInfo->setStrOutFileName(QStringLiteral("renamed"));
        copy->metHandler->setTitle(QStringLiteral("Changed"));
        QCOMPARE(original->mediaInfo->eumCvtState(), TQConvertState::Converted);
        QCOMPARE(original->mediaInfo->strOutFileName(), QStringLiteral("song"));
        QCOMPARE(original->metHandler->title(), QStringLiteral("Original"));

        // An entry without item or handle copies as such.
        TQMusicInfo bare;
        const auto bareCopy = bare.copy();
        QVERIFY(!bareCopy->mediaInfo && !bareCopy->metHandler);
        QCOMPARE(bareCopy->eumCvtState, TQConvertState::NotStarted);
    }

    void archiveHasTheKeys()
    {
        const auto entry = filledEntry();
        QCborMap map;
        entry->encodeWithCoder(map);
        // Comparing whole sets fails on an extra key as well as on an absent one, so a new key
        // cannot slip into the format unnoticed.
        QCOMPARE(keysOf(map), QSet<QString>(kEntryKeys.begin(), kEntryKeys.end()));
        QVERIFY(map.value(QLatin1String("mediaInfo")).isMap());
        QVERIFY(map.value(QLatin1String("metInfo")).isMap());
        QCOMPARE(map.value(QLatin1String("dConvertProgress")).toDouble(), 55.5);
        QVERIFY(map.value(QLatin1String("bIsSendingToiTunes")).isBool());

        const QCborMap media = map.value(QLatin1String("mediaInfo")).toMap();
        QCOMPARE(keysOf(media), QSet<QString>(kMediaKeys.begin(), kMediaKeys.end()));
        // This is the output channel count set by filledMedia, not the source count of 2.
        QCOMPARE(media.value(QLatin1String("iAOChannels")).toInteger(), 1);
        QCOMPARE(media.value(QLatin1String("eumMediaType")).toInteger(), 2);
        // 192 is a whole number, yet it has to be stored as a floating-point value and not as an
        // integer.
        QVERIFY(media.value(QLatin1String("dAOBitrate")).isDouble());
    }

    // With both spellings present and different, the key with the double n decides: the result is
    // 6, not 3. The map holds nothing else, so an item also decodes when its other keys are
    // absent.
    void channelsAreReadFromTheirKey()
    {
        QCborMap media;
        media.insert(QLatin1String("iAOChannels"), 6);
        media.insert(QLatin1String("iAOChanels"), 3);
        const auto decoded = LSMedia::decode(media);
        QVERIFY(decoded);
        QCOMPARE(decoded->iAOChanels(), 6);
    }

    // A stored number need not survive loading and saving: 9 is read as Video and written back as
    // 2.
    void mediaTypeNumbers_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<TQMediaType>("type");
        QTest::addColumn<int>("written");
        QTest::newRow("not probed") << 0 << TQMediaType::Unknown << 0;
        QTest::newRow("audio") << 1 << TQMediaType::Audio << 1;
        QTest::newRow("video") << 2 << TQMediaType::Video << 2;
        QTest::newRow("another number is video") << 9 << TQMediaType::Video << 2;
    }
    void mediaTypeNumbers()
    {
        QFETCH(int, stored);
        QFETCH(TQMediaType, type);
        QFETCH(int, written);
        QCborMap media;
        media.insert(QLatin1String("eumMediaType"), stored);
        const auto decoded = LSMedia::decode(media);
        QVERIFY(decoded);
        QCOMPARE(decoded->eumMediaType(), type);
        QCborMap again;
        decoded->encodeWithCoder(again);
        QCOMPARE(again.value(QLatin1String("eumMediaType")).toInteger(), written);
    }

    void archiveRoundTrip()
    {
        const auto original = filledEntry();
        // The second entry has no tag handle and a different path and format, so one archive mixes
        // an entry with tags and one without.
        auto untagged = filledEntry();
        untagged->strFilePath = QStringLiteral("/m/other.flac");
        untagged->strMusicType = QStringLiteral("Ringtone");
        untagged->metHandler.reset();
        // Set to true before archiving and expected as false after decoding, which shows that the
        // flag is not stored.
        untagged->mediaInfo->setBSampeQuality(true);

        const QByteArray data = TQMusicInfo::archiveEntries({original, untagged});
        const auto decoded = TQMusicInfo::unarchiveEntries(data);
        QVERIFY(decoded);
        QCOMPARE(decoded->size(), 2);

        // Entries come back in the order in which they were given, so index 0 is the tagged one.
        const TQMusicInfo &e = *decoded->at(0);
        QVERIFY(e.isEqualToMusic(*original));
        QCOMPARE(e.strMusicName, original->strMusicName);
        QCOMPARE(e.dConvertProgress, 55.5);
        QVERIFY(e.bIsSendingToiTunes);
        QCOMPARE(e.striTunesPlaylistName, original->striTunesPlaylistName);
        QVERIFY(e.mediaInfo && e.mediaInfo != original->mediaInfo);
        compareArchivedFields(*e.mediaInfo, *original->mediaInfo);
        // Not archived: zero or empty, and no creation defaults.
        QVERIFY(!e.mediaInfo->bSampeQuality());
        // filledMedia set 42 and 17 here, so a zero means that the value was dropped on the way.
        QCOMPARE(e.mediaInfo->dProgress(), 0.0);
        QCOMPARE(e.mediaInfo->dLeftTime(), 0.0);
        QVERIFY(e.mediaInfo->strDescription().isEmpty());
        QVERIFY(e.metHandler);
        QCOMPARE(e.metHandler->title(), QStringLiteral("Original"));

        const TQMusicInfo &u = *decoded->at(1);
        QVERIFY(u.isEqualToMusic(*untagged));
        QVERIFY(!u.metHandler);
        QVERIFY(!u.mediaInfo->bSampeQuality());

        // An empty list is a valid archive. Its result holds a value with no entries, which
        // callers must tell apart from the result without a value that malformed data gives.
        const auto empty = TQMusicInfo::unarchiveEntries(TQMusicInfo::archiveEntries({}));
        QVERIFY(empty && empty->isEmpty());
    }

    void descriptions()
    {
        const auto m = filledMedia(QStringLiteral("/m/a b.mp3"));
        // The description contains the object's address in lowercase hexadecimal, so the expected
        // text is built from the live pointer.
        const QString address = QStringLiteral("0x%1").arg(quintptr(m.get()), 0, 16);
        QCOMPARE(m->description(),
                 QStringLiteral("id:") + address + QStringLiteral(", filePath = /m/a b.mp3"));

        TQMusicInfo e;
        e.strMusicName = QStringLiteral("Tune");
        e.strMusicType = QStringLiteral("AAC");
        e.mediaInfo = m;
        // strFilePath is not set on this entry, so the printed path comes from its item. Numbers
        // carry six decimals, and the channel count is the source's 2, not the output's 1. The
        // spelling and the run of spaces belong to the expected text.
        QCOMPARE(e.description(),
                 QStringLiteral("P = 0x%1, path = /m/a b.mp3, name = Tune, sample = 44100.000000, "
                                "birat = 128000.000000,             channel = 2, inFormateType = AAC")
                     .arg(quintptr(&e), 0, 16));
        // The address of a temporary is not known beforehand, so a pattern stands in for the exact
        // text. Without an item the path is empty, and the pattern leaves the rest of the line
        // open.
        QVERIFY(QRegularExpression(QStringLiteral("^P = 0x[0-9a-f]+, path = , "))
                    .match(TQMusicInfo().description())
                    .hasMatch());
    }

    // Rows made with the entry and item helpers change one thing in a valid archive, so a
    // rejection can be put down to that change. The other rows are raw bytes or whole values of
    // the wrong shape.
    void malformedArchivesFail_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray valid = arrayOf(entryMap());
        const double nan = std::numeric_limits<double>::quiet_NaN();

        QTest::newRow("no bytes") << QByteArray();
        // 0xff is the CBOR break code, which cannot begin a value. The length of 11 takes in the
        // literal's closing null byte.
        QTest::newRow("not cbor") << QByteArray("\xff\xfe garbage", 11);
        // CBOR reads the opening bracket, 0x5b, as a byte string with an eight-byte length, not as
        // an array.
        QTest::newRow("plain text") << QByteArray("[{\"strSourceFilePath\": \"/a\"}]");
        QTest::newRow("truncated") << valid.left(valid.size() / 2);
        // A zero byte is itself a complete CBOR integer, so the row fails because something
        // follows the array. The explicit length is needed to keep the null byte.
        QTest::newRow("trailing bytes") << valid + QByteArray("\x00", 1);
        QTest::newRow("two arrays") << valid + valid;
        QTest::newRow("a map, not an array") << cbor(entryMap());
        QTest::newRow("array of numbers") << cbor(QCborArray{1, 2, 3});
        QTest::newRow("array of arrays") << cbor(QCborArray{QCborArray{}});
        // One bad element rejects the whole archive; the good entry is not returned on its own.
        QTest::newRow("one good, one bad") << cbor(QCborArray{entryMap(), 7});
        QTest::newRow("path not text") << withEntry(QStringLiteral("strSourceFilePath"), 5);
        QTest::newRow("path missing") << withoutEntry(QStringLiteral("strSourceFilePath"));
        QTest::newRow("name not text") << withEntry(QStringLiteral("MusicName"), QCborArray{});
        QTest::newRow("format not text") << withEntry(QStringLiteral("strMusicType"), true);
        QTest::newRow("progress not a number")
            << withEntry(QStringLiteral("dConvertProgress"), QStringLiteral("50"));
        // NaN is encoded as a proper CBOR double, so checking the type is not enough and the value
        // has to be tested too.
        QTest::newRow("progress NaN") << withEntry(QStringLiteral("dConvertProgress"), nan);
        QTest::newRow("flag not bool") << withEntry(QStringLiteral("bIsSendingToiTunes"), 1);
        // A null under the key is not treated as an empty text.
        QTest::newRow("playlist null")
            << withEntry(QStringLiteral("striTunesPlaylistName"), QCborValue(nullptr));
        QTest::newRow("item missing") << withoutEntry(QStringLiteral("mediaInfo"));
        QTest::newRow("item not a map") << withEntry(QStringLiteral("mediaInfo"), QStringLiteral("item"));
        QTest::newRow("item is an array") << withEntry(QStringLiteral("mediaInfo"), QCborArray{QCborMap{}});
        QTest::newRow("tags not a map") << withEntry(QStringLiteral("metInfo"), 3);
        QTest::newRow("tags nested in tags") << withEntry(QStringLiteral("metInfo"), QCborArray{entryMap()});
        QTest::newRow("item duration text") << withMedia(QStringLiteral("duration"), QStringLiteral("12"));
        // A QByteArray becomes a CBOR byte string, which is a different type from text even when
        // the characters are the same.
        QTest::newRow("item path not text") << withMedia(QStringLiteral("filePath"), QByteArray("/a"));
        QTest::newRow("item channels fractional") << withMedia(QStringLiteral("iAOChannels"), 2.5);
        QTest::newRow("item channels text") << withMedia(QStringLiteral("iAOChannels"), QStringLiteral("2"));
        // 1 shifted by 40 is 1099511627776, beyond the 32-bit maximum of 2147483647, so narrowing
        // it without a range check would yield another number. The cast to qint64 keeps the shift
        // itself in range.
        QTest::newRow("item state out of range") << withMedia(QStringLiteral("eumCvtState"), qint64(1) << 40);
        QTest::newRow("item media type map") << withMedia(QStringLiteral("eumMediaType"), QCborMap{});
        QTest::newRow("item size infinite")
            << withMedia(QStringLiteral("dFileSize"), std::numeric_limits<double>::infinity());
        QTest::newRow("item nested entry") << withMedia(QStringLiteral("vOACodecName"), entryMap());
        {
            // The regular keys stay in place and valid, so the entry can fail only because of the
            // added key that is not text.
            QCborMap e = entryMap();
            e.insert(42, QStringLiteral("number key"));
            QTest::newRow("number as a key") << arrayOf(e);
            QCborMap media = entryMap().value(QLatin1String("mediaInfo")).toMap();
            media.insert(QCborValue(QByteArray("k")), 1);
            e = entryMap();
            e.insert(QLatin1String("mediaInfo"), media);
            QTest::newRow("bytes as an item key") << arrayOf(e);
        }
        // Headers that claim more than the data holds.
        QTest::newRow("huge array") << QByteArray("\x9b\xff\xff\xff\xff\xff\xff\xff\xff", 9);
        // An array of one map that claims 2^63 - 1 pairs. Doubling that to count keys and values
        // would not fit in a signed 64-bit number, and reserving memory for it must not be tried.
        QTest::newRow("huge map in array") << QByteArray("\x81\xbb\x7f\xff\xff\xff\xff\xff\xff\xff", 10);
        QTest::newRow("huge text key") << QByteArray("\x81\xa1\x7b\x3f\xff\xff\xff\xff\xff\xff\xff", 11);
        // 0x9f opens an array of unstated length that runs until a break byte. Two empty arrays
        // follow, and then the data ends without the break.
        QTest::newRow("endless array") << QByteArray("\x9f\x80\x80", 3);
        // Nesting far deeper than any entry.
        QTest::newRow("deep arrays") << repeated('\x81', 100000) + QByteArray("\x80", 1);
        // Each repeat is a map with one pair whose key is "k" and whose value is the next map; the
        // final zero is the innermost value. The bytes are well formed, so the risk lies in
        // recursion that uses up the stack.
        QTest::newRow("deep maps") << QByteArray("\x81", 1) + QByteArray("\xa1\x61k", 3).repeated(50000) +
                                          QByteArray("\x00", 1);
        QTest::newRow("deep value in entry")
            << QByteArray("\x81\xa1\x69MusicName", 11) + repeated('\x81', 50000) + QByteArray("\x80", 1);
        {
            // An empty map takes one byte, so here the claimed count is true. The entries fail
            // because they lack a path and an item.
            QCborArray many;
            for (int i = 0; i < 100000; ++i)
                many.append(QCborMap{});
            QTest::newRow("many empty entries") << cbor(many);
        }
    }

    void malformedArchivesFail()
    {
        QFETCH(QByteArray, data);
        QVERIFY(!TQMusicInfo::unarchiveEntries(data).has_value());
    }

    void damagedArchivesNeverCrash()
    {
        const QByteArray valid = TQMusicInfo::archiveEntries({filledEntry()});
        QVERIFY(TQMusicInfo::unarchiveEntries(valid));
        // Tries each proper prefix, from no bytes up to all but the last one.
        for (int cut = 0; cut < valid.size(); ++cut)
            QVERIFY(!TQMusicInfo::unarchiveEntries(valid.left(cut)));
        // Flipped bytes may or may not decode; whatever decodes is a whole entry.
        for (int i = 0; i < valid.size(); ++i) {
            // The masks flip the lowest bit, the highest bit and all bits of one byte: 0x61
            // becomes 0x60, 0xe1 and 0x9e.
            for (char mask : {'\x01', '\x80', '\xff'}) {
                // Starts from the valid bytes again, so the damage does not add up from one round
                // to the next.
                QByteArray damaged = valid;
                damaged[i] = char(damaged[i] ^ mask);
                const auto decoded = TQMusicInfo::unarchiveEntries(damaged);
                if (decoded) {
                    for (const auto &entry : *decoded)
                        QVERIFY(entry && entry->mediaInfo);
                }
            }
        }
    }
};

// Runs the tests with a core application and no GUI. The moc include after it is needed because
// the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
