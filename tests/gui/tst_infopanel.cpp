/*
 * Checks the file information panel and the drawer it slides in with, mostly against small audio
 * files that ffmpeg makes at the start. A test takes an entry from the loader or builds one by
 * hand, gives it to a panel with setMusicInfo and then calls updateInfo, since the shown fields
 * change only with the second call. Expected texts are written as literals in data rows, apart
 * from some read back from the file. The drawer tests build a host widget of their own and choose
 * whether slides are animated, a setting shared by the whole application. Requests to open a file
 * URL end in a recorder instead of the desktop.
 */
#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Engine/Tags/VLMAudioFile.h"
#include "Fixtures.h"
#include "core/Import/LSMediaLoader.h"
#include "core/Model/LSMedia.h"
#include "gui/Widgets/TQElidedLabel.h"
#include "gui/FileInfo/TQInfoDrawer.h"
#include "gui/FileInfo/TQFileInfoFields.h"
#include "gui/FileInfo/TQFileInfoViewController.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCborMap>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QUrl>

#include <limits>

using FieldMap = QMap<QString, QString>;

namespace
{

/// Catches what the desktop would open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // Called by its name as a string from initTestCase, so it has to remain a slot that takes a
    // QUrl.
    void open(const QUrl &url) { opened.append(url); }
};

/// An entry as the loader leaves it: probed, sized, dated and with its tag handle.
TQMusicInfoPtr loadedEntry(const QString &path)
{
    auto entry = std::make_shared<TQMusicInfo>();
    entry->strFilePath = path;
    entry->mediaInfo = std::make_shared<LSMedia>();
    entry->mediaInfo->setFilePath(path);
    LSMediaLoader loader;
    // The wait has to come before the loader goes out of scope and before the caller reads what
    // was probed.
    loader.loadMediasWithMediaArray({entry});
    loader.waitUntilDone();
    return entry;
}

/// An entry with a media record only, its numbers set by hand.
TQMusicInfoPtr mediaEntry(const QString &path, int channels, double bitsPerSecond, double hz, double bytes,
                          TQMediaType mediaType = TQMediaType::Audio)
{
    auto entry = std::make_shared<TQMusicInfo>();
    entry->strFilePath = path;
    entry->mediaInfo = std::make_shared<LSMedia>();
    LSMedia &media = *entry->mediaInfo;
    media.setFilePath(path);
    media.setAudioChannels(channels);
    media.setAudioBitrate(bitsPerSecond);
    media.setAudioSamplerate(hz);
    media.setDFileSize(bytes);
    media.setEumMediaType(mediaType);
    // From here on the values are the same for each row. No tag handle is attached, so the numbers
    // shown can come from the media record alone.
    media.setStrAudioCodecName(QStringLiteral("pcm_s16le"));
    media.setDuration(75.4);
    media.setStrLastModified(QStringLiteral("2024-05-06 07:08:09"));
    return entry;
}

/// The entry's tag handle as a drag carries it, with some archived values replaced;
/// false when the archive has no such key or does not decode.
bool retag(TQMusicInfo &entry, const QVariantMap &values)
{
    QCborMap coder;
    entry.metHandler->encodeWithCoder(coder);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // An unknown key ends the call before the handle is replaced, so a misspelt key in a data
        // row fails the test instead of being added unnoticed.
        if (!coder.contains(it.key()))
            return false;
        coder.insert(it.key(), QCborValue::fromVariant(it.value()));
    }
    // The entry gets a new handle decoded from the changed archive; the old one is not edited. If
    // decoding fails the entry is left with a null handle.
    entry.metHandler = VLMAudioFile::initWithCoder(coder);
    return entry.metHandler != nullptr;
}

// Returns the path, or an empty string after a warning that names the file. QVERIFY returns
// without a value and cannot be used here, so the caller has to check for the empty string.
QString ffmpegOk(const QString &path, const QStringList &args = {}, double seconds = 1.0)
{
    const QString made = Fixtures::makeAudio(path, seconds, args);
    if (made.isEmpty())
        qWarning("could not make %s", qPrintable(path));
    return made;
}

/// A table of expected field texts, written as literals.
FieldMap fields(std::initializer_list<std::pair<const char *, const char *>> pairs)
{
    // Field names are the keys, so a name written twice in a row keeps only the later text. The
    // literals are read as UTF-8, which the accented artist name needs.
    FieldMap map;
    for (const auto &[name, text] : pairs)
        map.insert(QString::fromUtf8(name), QString::fromUtf8(text));
    return map;
}

// Builds two separate arguments: title and Song Title give "-metadata" and "title=Song Title". No
// shell takes them apart, so spaces and markup need no quoting.
QStringList meta(const QString &key, const QString &value)
{
    return {QStringLiteral("-metadata"), key + QLatin1Char('=') + value};
}

} // namespace

class TestInfoPanel : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // Maps the readable names used in the data rows to the paths of the generated files. A name
    // that is not in it gives an empty path.
    QHash<QString, QString> files;
    // Registered as the handler for file URLs during the whole run and emptied before each test.
    UrlRecorder recorder;

    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    // Loads a fresh entry at each call, so a test may retag it or change its pictures without
    // touching another test's entry. "no tag object" is not a file: it is the tagged file with its
    // handle dropped, which leaves the probed numbers but no tags.
    TQMusicInfoPtr entryNamed(const QString &key)
    {
        if (key == QLatin1String("no tag object")) {
            TQMusicInfoPtr entry = loadedEntry(files.value(QStringLiteral("tagged")));
            entry->metHandler.reset();
            return entry;
        }
        return loadedEntry(files.value(key));
    }

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        // Must come before the first file is loaded.
        FFMpegInit();
        // Numbers must not follow the desktop's locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // From here a request to open a file URL reaches the recorder's open slot and starts no
        // program.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");

        const QString cover = path("cover.png");
        // A single frame of 160 by 120 pixels. The artwork test relies on this 4:3 shape.
        QVERIFY(Fixtures::run(QStringLiteral("ffmpeg"),
                              {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                               QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                               QStringLiteral("-i"), QStringLiteral("testsrc=s=160x120:d=1"),
                               QStringLiteral("-frames:v"), QStringLiteral("1"), cover}));
        // A constant 320 kbit/s without the Xing header frame; several rows expect exactly
        // 320kbps.
        const QStringList b320{QStringLiteral("-b:a"), QStringLiteral("320k"), QStringLiteral("-write_xing"),
                               QStringLiteral("0")};
        files.insert(QStringLiteral("tagged"),
                     ffmpegOk(path("tagged.mp3"),
                              Fixtures::coverArgs(cover, QStringLiteral("copy")) + b320 +
                                  meta(QStringLiteral("title"), QStringLiteral("Song Title")) +
                                  meta(QStringLiteral("artist"), QStringLiteral("Ärtist")) +
                                  meta(QStringLiteral("album"), QStringLiteral("Album B")) +
                                  QStringList{QStringLiteral("-write_id3v1"), QStringLiteral("1"),
                                              QStringLiteral("-write_apetag"), QStringLiteral("1")}));
        // Has no title tag and two dots in its name, so the title has to come from the name with
        // just the last extension removed.
        files.insert(
            QStringLiteral("one tag word"),
            ffmpegOk(path("My Song.v2.m4a"), meta(QStringLiteral("artist"), QStringLiteral("Solo"))));
        files.insert(QStringLiteral("five channels"),
                     ffmpegOk(path("five.flac"), {QStringLiteral("-ac"), QStringLiteral("5")}));
        // The capital in the extension is intended: the row expects the kind in capitals
        // throughout. The generated picture stream makes it a video file with AAC sound.
        files.insert(QStringLiteral("mixed-case video"),
                     ffmpegOk(path("clip.Mp4"),
                              {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("color=c=blue:s=64x64:d=1:r=10"), QStringLiteral("-c:v"),
                               QStringLiteral("mpeg4"), QStringLiteral("-c:a"), QStringLiteral("aac"),
                               QStringLiteral("-shortest")}));
        // The title mixes tags, right-to-left letters, a combining accent and a character outside
        // the basic plane.
        files.insert(QStringLiteral("markup and scripts"),
                     ffmpegOk(path("plain.mp3"), meta(QStringLiteral("title"),
                                                      QStringLiteral("<b>x</b> \u05E9\u05DC\u05D5\u05DD "
                                                                     "e\u0301 \U0001F3B5"))));
        // The files are checked together at the end; the warning from ffmpegOk has already named
        // the one that failed.
        for (const QString &file : std::as_const(files))
            QVERIFY(!file.isEmpty());
    }

    // The recorder is a member of the test object, so its registration is taken back before it is
    // destroyed.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    void init() { recorder.opened.clear(); }

    // A row lists only the fields it is about. The checks that hold for each file stand in the
    // test function itself.
    void fieldsFromRealFiles_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QVariantMap>("retagged"); ///< archived tag values replaced, as a drag restores them
        QTest::addColumn<FieldMap>("expected");
        // The exact text the panel shows for a missing value.
        const char *u = "Unknow";
        const QVariantMap asLoaded;
        QTest::newRow("tags, two tag words, 320 kbps") << "tagged" << asLoaded
                                                       << fields({{"_tfInfoTitle", "Song Title"},
                                                                  {"_tfInfoArtist", "Ärtist"},
                                                                  {"_tfInfoAlbum", "Album B"},
                                                                  {"_tfInfoKind", "MP3 audio file"},
                                                                  {"_tfInfoFormat", "MP3"},
                                                                  {"_tfInfoEncodeWith", "MP3"},
                                                                  {"_tfInfoChannels", "Mono"},
                                                                  {"_tfInfoChannelsMod", "1"},
                                                                  {"_tfInfoBitRate", "320kbps"},
                                                                  {"_tfInfoBitRateMode", "mod"},
                                                                  {"_tfInfoSampleRate", "44.1kHz"},
                                                                  {"_tfInfoLength", "00:00:01"},
                                                                  {"_tfInfoTagFmt", "ID3V2.4"},
                                                                  {"_tfInfoId3Tag", "ID3v1"}});
        // The first word of the version goes to one field and the second to the other, while the
        // third is shown in neither. The tag's 192 and 48000 win over the 320 kbit/s and 44100 Hz
        // of the audio.
        QTest::newRow("three tag words, tag numbers win")
            << "tagged"
            << QVariantMap{{QStringLiteral("strTagVersion"), QStringLiteral("ID3v2.3 APE ID3v1")},
                           {QStringLiteral("iBitrate"), 192},
                           {QStringLiteral("iSampleRate"), 48000}}
            << fields({{"_tfInfoTagFmt", "ID3V2.3"},
                       {"_tfInfoId3Tag", "APE"},
                       {"_tfInfoBitRate", "192kbps"},
                       {"_tfInfoSampleRate", "48.0kHz"}});
        // A zero in the tag counts as not known, so both numbers come from the media record. The
        // title still comes from the tag.
        QTest::newRow("tag numbers 0 fall back, no tag version")
            << "tagged"
            << QVariantMap{{QStringLiteral("strTagVersion"), QString()},
                           {QStringLiteral("iBitrate"), 0},
                           {QStringLiteral("iSampleRate"), 0}}
            << fields({{"_tfInfoTagFmt", u},
                       {"_tfInfoId3Tag", u},
                       {"_tfInfoBitRate", "320kbps"},
                       {"_tfInfoSampleRate", "44.1kHz"},
                       {"_tfInfoTitle", "Song Title"}});
        // Without a handle the title is the file's base name, and the two rates still have the
        // media record to come from.
        QTest::newRow("no tag object") << "no tag object" << asLoaded
                                       << fields({{"_tfInfoTitle", "tagged"},
                                                  {"_tfInfoArtist", u},
                                                  {"_tfInfoAlbum", u},
                                                  {"_tfInfoTagFmt", u},
                                                  {"_tfInfoId3Tag", u},
                                                  {"_tfInfoBitRate", "320kbps"},
                                                  {"_tfInfoSampleRate", "44.1kHz"}});
        // A single word fills the first tag field and leaves the second unknown.
        QTest::newRow("one tag word, title from the name") << "one tag word" << asLoaded
                                                           << fields({{"_tfInfoTitle", "My Song.v2"},
                                                                      {"_tfInfoArtist", "Solo"},
                                                                      {"_tfInfoAlbum", u},
                                                                      {"_tfInfoTagFmt", "MP4"},
                                                                      {"_tfInfoId3Tag", u},
                                                                      {"_tfInfoFormat", "AAC"},
                                                                      {"_tfInfoKind", "M4A audio file"}});
        QTest::newRow("five channels") << "five channels" << asLoaded
                                       << fields({{"_tfInfoChannels", "5 channels"},
                                                  {"_tfInfoChannelsMod", "5"},
                                                  {"_tfInfoFormat", "FLAC"}});
        // The kind follows the container and its picture, whereas the format names the audio
        // codec.
        QTest::newRow("mixed-case video extension")
            << "mixed-case video" << asLoaded
            << fields({{"_tfInfoKind", "MP4 video file"}, {"_tfInfoFormat", "AAC"}});
        // The markup is expected back letter for letter, neither interpreted nor escaped.
        QTest::newRow("markup, right-to-left, combining, emoji")
            << "markup and scripts" << asLoaded
            << fields({{"_tfInfoTitle", "<b>x</b> \u05E9\u05DC\u05D5\u05DD e\u0301 \U0001F3B5"}});
    }
    // Loads the entry, replaces tag values where the row asks for it, and compares what the panel
    // shows after updateInfo.
    void fieldsFromRealFiles()
    {
        QFETCH(QString, entry);
        QFETCH(QVariantMap, retagged);
        QFETCH(FieldMap, expected);
        const TQMusicInfoPtr music = entryNamed(entry);
        if (!retagged.isEmpty()) {
            QVERIFY(retag(*music, retagged));
        }
        // Proves that the file was really probed; otherwise rows that expect an unknown value
        // could pass for the wrong reason.
        QVERIFY(music->mediaInfo->duration() > 0);
        TQFileInfoViewController panel;
        panel.setMusicInfo(music);
        QCOMPARE(panel.musicInfo(), music);
        panel.updateInfo();
        // The field name is appended to both sides so that a mismatch says which field failed, as
        // in "Mono _tfInfoChannels".
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(panel.fieldText(it.key()) + QLatin1Char(' ') + it.key(),
                     it.value() + QLatin1Char(' ') + it.key());

        // Every field is there, shows plain text and carries facts of this file.
        const QString where = music->mediaInfo->filePath();
        QCOMPARE(panel.fieldText(QStringLiteral("_tfInfoWhere")), where);
        // Bytes divided by 1048576, with one decimal. asprintf writes a point whatever the default
        // locale, and the panel must do the same under the German one set above.
        QCOMPARE(panel.fieldText(QStringLiteral("_tfInfoFileSize")),
                 QString::asprintf("%.1fM", double(QFileInfo(where).size()) / 1048576.0));
        QCOMPARE(panel.fieldText(QStringLiteral("_tfInfoDateMdf")), music->mediaInfo->strLastModified());
        const QList<TQElidedLabel *> fields = panel.findChildren<TQElidedLabel *>();
        // A field added to the panel or removed from it has to be counted here too.
        QCOMPARE(fields.size(), 17);
        for (const TQElidedLabel *field : fields) {
            QCOMPARE(field->textFormat(), Qt::PlainText);
            QVERIFY(field->textInteractionFlags() & Qt::TextSelectableByMouse);
            // A screen reader gets the whole value even where the label shows a shortened one.
            QCOMPARE(field->accessibleName(), field->fullText());
        }
    }

    // Each row gives raw numbers as the probe would store them: bits per second, hertz and bytes.
    void numbersFromTheMediaRecord_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<double>("bitsPerSecond");
        QTest::addColumn<double>("hz");
        QTest::addColumn<double>("bytes");
        QTest::addColumn<FieldMap>("expected");
        const char *u = "Unknow";
        // 127600 / 1000 is 127.6 and rounds up to 128; 3145728 / 1048576 is exactly 3.0.
        QTest::newRow("3 MiB, 44100 Hz, bit rate rounded") << 2 << 127600.0 << 44100.0 << 3145728.0
                                                           << fields({{"_tfInfoFileSize", "3.0M"},
                                                                      {"_tfInfoSampleRate", "44.1kHz"},
                                                                      {"_tfInfoBitRate", "128kbps"},
                                                                      {"_tfInfoChannels", "Stereo"},
                                                                      {"_tfInfoChannelsMod", "2"}});
        // The counterpart: 127.4 rounds down to 127. One channel reads Mono, two read Stereo, and
        // higher counts are written as a number.
        QTest::newRow("rounded down, 48 kHz, 1.5 MiB") << 1 << 127400.0 << 48000.0 << 1572864.0
                                                       << fields({{"_tfInfoBitRate", "127kbps"},
                                                                  {"_tfInfoSampleRate", "48.0kHz"},
                                                                  {"_tfInfoFileSize", "1.5M"},
                                                                  {"_tfInfoChannels", "Mono"}});
        // 5.0e9 / 1048576 is about 4768.37, shown as 4768.4M. Formatting by the German locale
        // would give 9.216 for the bit rate and a comma in the size.
        QTest::newRow("large numbers are not grouped") << 6 << 9216000.0 << 384000.0 << 5.0e9
                                                       << fields({{"_tfInfoBitRate", "9216kbps"},
                                                                  {"_tfInfoSampleRate", "384.0kHz"},
                                                                  {"_tfInfoFileSize", "4768.4M"},
                                                                  {"_tfInfoChannels", "6 channels"}});
        // Zero means unknown for the rates, the size and the channel name, but the plain channel
        // count still shows 0.
        QTest::newRow("nothing probed") << 0 << 0.0 << 0.0 << 0.0
                                        << fields({{"_tfInfoBitRate", u},
                                                   {"_tfInfoSampleRate", u},
                                                   {"_tfInfoFileSize", u},
                                                   {"_tfInfoChannels", u},
                                                   {"_tfInfoChannelsMod", "0"}});
        // NaN compares false with any number, so a test for zero or less would let it through, and
        // infinity is greater than zero. Both have to be caught as not finite; the size of -1
        // covers the negative case.
        QTest::newRow("not a number")
            << 1 << std::numeric_limits<double>::quiet_NaN() << std::numeric_limits<double>::infinity()
            << -1.0 << fields({{"_tfInfoBitRate", u}, {"_tfInfoSampleRate", u}, {"_tfInfoFileSize", u}});
    }
    void numbersFromTheMediaRecord()
    {
        QFETCH(int, channels);
        QFETCH(double, bitsPerSecond);
        QFETCH(double, hz);
        QFETCH(double, bytes);
        QFETCH(FieldMap, expected);
        // The texts are asked for directly, without a panel. The entry is a temporary that lives
        // until the end of this statement, which is long enough because the texts are held in a
        // hash of their own.
        const QHash<QString, QString> texts = TQFileInfoFields::textsForEntry(
            mediaEntry(QStringLiteral("/music/a.wav"), channels, bitsPerSecond, hz, bytes).get());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(texts.value(it.key()) + QLatin1Char(' ') + it.key(),
                     it.value() + QLatin1Char(' ') + it.key());
    }

    // The same two numbers go to both functions, which read them in different units.
    void tagNumbersWinWhenPositive_data()
    {
        QTest::addColumn<int>("tagValue"); ///< kbit/s for the bit rate, Hz for the sample rate
        QTest::addColumn<double>("mediaValue");
        QTest::addColumn<QString>("bitRate");
        QTest::addColumn<QString>("sampleRate");
        // 44100 is taken as kbit/s by one function and as Hz by the other, hence 44100kbps beside
        // 44.1kHz. The media value must not show in either.
        QTest::newRow("tag wins") << 44100 << 999999.0 << "44100kbps"
                                  << "44.1kHz";
        QTest::newRow("tag 0 falls back") << 0 << 64000.0 << "64kbps"
                                          << "64.0kHz";
        // 22050 / 1000 is 22.05: the bit rate has no decimals and gives 22, the sample rate keeps
        // one and gives 22.1.
        QTest::newRow("negative tag falls back") << -1 << 22050.0 << "22kbps"
                                                 << "22.1kHz";
    }
    void tagNumbersWinWhenPositive()
    {
        QFETCH(int, tagValue);
        QFETCH(double, mediaValue);
        QFETCH(QString, bitRate);
        QFETCH(QString, sampleRate);
        QCOMPARE(TQFileInfoFields::bitRateText(tagValue, mediaValue), bitRate);
        QCOMPARE(TQFileInfoFields::sampleRateText(tagValue, mediaValue), sampleRate);
    }

    // Covers a panel that was never given an entry, then one whose entry has an empty media
    // record. Both must show the unknown text and not fail.
    void entryAbsentOrBare()
    {
        TQFileInfoViewController panel;
        QPushButton *reveal = panel.findChild<QPushButton *>(QStringLiteral("_btnInfoReveal"));
        QVERIFY(reveal);
        const QStringList names{QStringLiteral("_tfInfoTitle"), QStringLiteral("_tfInfoKind"),
                                QStringLiteral("_tfInfoLength"), QStringLiteral("_tfInfoWhere"),
                                QStringLiteral("_tfInfoDateMdf")};
        for (const QString &name : names)
            QCOMPARE(panel.fieldText(name), TQFileInfoFields::unknownText());
        // This field holds a fixed text and does not depend on an entry.
        QCOMPARE(panel.fieldText(QStringLiteral("_tfInfoBitRateMode")), QStringLiteral("mod"));
        // A field name that does not exist gives a null string, which sets it apart from a field
        // whose value is unknown.
        QVERIFY(panel.fieldText(QStringLiteral("_tfNoSuchField")).isNull());
        QVERIFY(!reveal->isEnabled());
        // Called directly, since a click on the disabled button would not get this far. The short
        // wait gives a delayed request time to arrive.
        panel.clickOpenFile();
        QTest::qWait(50);
        QVERIFY(recorder.opened.isEmpty());

        // A media record without a path, kind or length.
        auto bare = std::make_shared<TQMusicInfo>();
        bare->mediaInfo = std::make_shared<LSMedia>();
        panel.setMusicInfo(bare);
        panel.updateInfo();
        QCOMPARE(panel.fieldText(QStringLiteral("_tfInfoTitle")), TQFileInfoFields::unknownText());
        // Without a path there is no extension to put before the kind, and a new media record
        // counts as video.
        QCOMPARE(panel.fieldText(QStringLiteral("_tfInfoKind")), QStringLiteral("video file"));
        QCOMPARE(panel.fieldText(QStringLiteral("_tfInfoLength")), TQFileInfoFields::unknownText());
        QCOMPARE(panel.fieldText(QStringLiteral("_tfInfoWhere")), TQFileInfoFields::unknownText());
    }

    // Fills one panel with three entries in turn, so that it also shows what happens to the
    // earlier picture.
    void artworkIsTheFittedCover()
    {
        TQFileInfoViewController panel;
        auto *artwork = panel.findChild<QLabel *>(QStringLiteral("_ivInfoArtwork"));
        QVERIFY(artwork);
        panel.setMusicInfo(entryNamed(QStringLiteral("tagged")));
        panel.updateInfo();
        const QImage shown = artwork->pixmap().toImage();
        QVERIFY(!shown.isNull());
        // The pixmap is measured in device pixels, so the limit is scaled by its ratio: at ratio 2
        // it may be twice as wide as the side.
        QVERIFY(shown.width() <= TQFileInfoViewController::kArtworkSide * shown.devicePixelRatio());
        // 4:3 in a square: bands above and below, picture across the middle.
        QCOMPARE(qAlpha(shown.pixel(shown.width() / 2, 1)), 0);
        // The 160 by 120 cover takes the full width and three quarters of the height, which leaves
        // an eighth of the square clear at the top and at the bottom.
        QCOMPARE(qAlpha(shown.pixel(shown.width() / 2, shown.height() / 2)), 255);
        QCOMPARE(qAlpha(shown.pixel(1, shown.height() / 2)), 255);

        // The next entry has none: the old cover must not stay.
        panel.setMusicInfo(entryNamed(QStringLiteral("five channels")));
        panel.updateInfo();
        QVERIFY(artwork->pixmap().isNull());
        // Where there is no picture the label shows a text in its place.
        QVERIFY(!artwork->text().isEmpty());
        // A snapshot: setting the entry alone changes nothing shown.
        panel.setMusicInfo(entryNamed(QStringLiteral("tagged")));
        QVERIFY(artwork->pixmap().isNull());
        QCOMPARE(panel.fieldText(QStringLiteral("_tfInfoFormat")), QStringLiteral("FLAC"));
    }

    // Only the last picture counts: if it cannot be decoded, nothing is shown, even with a good
    // one before it.
    void coverIsTheLastPicture_data()
    {
        QTest::addColumn<bool>("junkLast");
        QTest::addColumn<bool>("shown");
        QTest::newRow("undecodable cover after a good picture") << true << false;
        QTest::newRow("good cover after an undecodable picture") << false << true;
    }
    void coverIsTheLastPicture()
    {
        QFETCH(bool, junkLast);
        QFETCH(bool, shown);
        const TQMusicInfoPtr entry = entryNamed(QStringLiteral("tagged"));
        const VLMPictureList pictures = entry->metHandler->albumImg();
        // The file has to start with just the one cover, or the lists built below would not have
        // the order the rows describe.
        QCOMPARE(pictures.size(), 1);
        // The bytes begin with the real PNG signature and the type says PNG, so neither gives the
        // fault away; only decoding does.
        const VLMPicture junk{QByteArrayLiteral("\x89PNG\r\n\x1a\nnot really a picture"),
                              QStringLiteral("image/png")};
        entry->metHandler->setAlbumImg(junkLast ? VLMPictureList{pictures.first(), junk}
                                                : VLMPictureList{junk, pictures.first()});
        TQFileInfoViewController panel;
        panel.setMusicInfo(entry);
        panel.updateInfo();
        QCOMPARE(!panel.findChild<QLabel *>(QStringLiteral("_ivInfoArtwork"))->pixmap().isNull(), shown);
    }

    // A long path and a long title have to be cut for display without widening the panel, while
    // tool tip, full text and clipboard keep the whole value.
    void longValuesElideAndStayWhole()
    {
        QTemporaryDir deep;
        // The slash inside the closing tag is a path separator too, so this makes one directory
        // level more than it seems to.
        const QString folder =
            deep.filePath(QString(8, QLatin1Char('d')) + QStringLiteral("/<i>folder</i> with a long name/"
                                                                        "and another level"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = ffmpegOk(
            folder + QStringLiteral("/the end.mp3"),
            meta(QStringLiteral("title"), QStringLiteral("<b>Bold?</b> ") + QString(60, QLatin1Char('x'))));
        QVERIFY(!file.isEmpty());

        // Without a host the drawer is a window of its own, so the test gives it its size by hand.
        TQInfoDrawer drawer(nullptr);
        auto *panel = new TQFileInfoViewController;
        drawer.setContentView(panel);
        drawer.resize(TQInfoDrawer::kContentWidth + TQInfoDrawer::kShadowWidth, TQInfoDrawer::kContentHeight);
        drawer.show();
        panel->setMusicInfo(loadedEntry(file));
        panel->updateInfo();
        // Labels are cut to their laid-out width, so elision is checked only once the window is on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(&drawer));
        QVERIFY2(panel->width() <= TQInfoDrawer::kContentWidth, qPrintable(QString::number(panel->width())));

        auto *where = panel->findChild<TQElidedLabel *>(QStringLiteral("_tfInfoWhere"));
        QVERIFY(where->isElided());
        QVERIFY(where->text().contains(QChar(0x2026)));
        // The path is cut in the middle: its beginning and the file name both stay readable.
        QVERIFY(where->text().endsWith(QStringLiteral("the end.mp3")));
        QVERIFY(where->text().startsWith(deep.path().left(4)));
        QCOMPARE(where->fullText(), file);

        auto *title = panel->findChild<TQElidedLabel *>(QStringLiteral("_tfInfoTitle"));
        QVERIFY(title->isElided());
        QTextDocument tip;
        // Read as rich text, the tip must give back the title exactly, so its angle brackets have
        // to be escaped. Unescaped, the bold tags would vanish from the plain text.
        tip.setHtml(title->toolTip());
        QCOMPARE(tip.toPlainText(), title->fullText());
        QVERIFY(title->fullText().startsWith(QStringLiteral("<b>Bold?</b> ")));

        // Copying an elided value copies all of it.
        title->setFocus();
        // Three characters of the shortened text are selected, yet the copy below has to deliver
        // the full title.
        title->setSelection(0, 3);
        QTest::keySequence(title, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), title->fullText());
    }

    void revealAsksTheDesktop()
    {
        TQFileInfoViewController panel;
        const QString file = files.value(QStringLiteral("tagged"));
        panel.setMusicInfo(loadedEntry(file));
        panel.updateInfo();
        QPushButton *reveal = panel.findChild<QPushButton *>(QStringLiteral("_btnInfoReveal"));
        QVERIFY(reveal->isEnabled());
        QCOMPARE(QAccessible::queryAccessibleInterface(reveal)->text(QAccessible::Name),
                 QStringLiteral("Show in File Manager"));
        // The request may arrive after the click returns, so the check polls. It expects one URL,
        // that of the folder and not of the file.
        QTest::mouseClick(reveal, Qt::LeftButton);
        // No session bus here: the fallback opens the folder that holds the file.
        QTRY_COMPARE(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(dir.path())});
    }

    void toggleOpensThenCloses_data()
    {
        QTest::addColumn<bool>("animated");
        QTest::addColumn<QList<int>>("states");
        // An animated drawer reports the slide as a state of its own in each direction; without
        // animation it goes straight to the end state.
        QTest::newRow("sliding") << true
                                 << QList<int>{TQInfoDrawer::Opening, TQInfoDrawer::Open,
                                               TQInfoDrawer::Closing, TQInfoDrawer::Closed};
        QTest::newRow("no animations") << false << QList<int>{TQInfoDrawer::Open, TQInfoDrawer::Closed};
    }
    // Runs one full cycle of opening and closing and compares the recorded states with the row.
    void toggleOpensThenCloses()
    {
        QFETCH(bool, animated);
        QFETCH(QList<int>, states);
        setAnimations(animated);
        QWidget host;
        host.resize(800, 600);
        // Covers the whole host, as a file list would, so the drawer has to come out on top of it.
        auto *list = new QWidget(&host);
        list->setGeometry(host.rect());
        TQInfoDrawer drawer(&host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Connected before the first toggle so that no change of state is missed.
        QSignalSpy spy(&drawer, &TQInfoDrawer::stateChanged);
        QVERIFY(drawer.isClosed());
        QVERIFY(!drawer.isVisible());

        drawer.toggle();
        QTRY_COMPARE(drawer.state(), TQInfoDrawer::Open);
        QVERIFY(drawer.isVisible());
        // The right edge is flush with the host: the left one is 800 less the widths of content
        // and shadow.
        const QRect open(800 - TQInfoDrawer::kContentWidth - TQInfoDrawer::kShadowWidth, 0,
                         TQInfoDrawer::kContentWidth + TQInfoDrawer::kShadowWidth,
                         TQInfoDrawer::kContentHeight);
        QCOMPARE(drawer.geometry(), open);
        QCOMPARE(host.childAt(790, 10) == list, false); // above the list
        // A state reported for this second open would appear in the list compared at the end.
        drawer.open();                                  // already open: nothing
        drawer.toggle();
        QTRY_VERIFY(drawer.isClosed());
        QVERIFY(!drawer.isVisible());
        // A closed drawer waits just outside, its left edge on the host's right edge.
        QCOMPARE(drawer.geometry().left(), 800);

        QList<int> seen;
        for (const QList<QVariant> &signal : std::as_const(spy))
            seen.append(signal.first().value<TQInfoDrawer::State>());
        QCOMPARE(seen, states);

        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&drawer);
        QCOMPARE(face->role(), QAccessible::Pane);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("File Info"));
    }

    // Changing direction during a slide must end in the state asked for last, not in the one the
    // first slide was heading for.
    void reversedSlideEndsWhereAsked()
    {
        setAnimations(true);
        QWidget host;
        host.resize(800, 600);
        TQInfoDrawer drawer(&host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        drawer.open();
        // Read without returning to the event loop, so the state has to change within the call
        // itself.
        QCOMPARE(drawer.state(), TQInfoDrawer::Opening);
        // Waits until part of the drawer has entered the host, so that the reversal happens in the
        // middle of the slide.
        QTRY_VERIFY(drawer.geometry().left() < host.width());
        drawer.toggle();
        QCOMPARE(drawer.state(), TQInfoDrawer::Closing);
        QTRY_COMPARE(drawer.state(), TQInfoDrawer::Closed);
        QVERIFY(!drawer.isVisible());
        // Three requests with no event handling in between: the last one decides.
        drawer.open();
        drawer.close();
        drawer.open();
        QTRY_COMPARE(drawer.state(), TQInfoDrawer::Open);
        // QRect::right() is left + width - 1, so a drawer flush with an 800 wide host ends at 799.
        QCOMPARE(drawer.geometry().right(), host.width() - 1);
    }

    void followsTheHostsSize_data()
    {
        QTest::addColumn<bool>("animated");
        QTest::newRow("open") << false;
        QTest::newRow("resized while sliding") << true;
    }
    // Resizes the host while the drawer is opening or open, then again after it has closed.
    void followsTheHostsSize()
    {
        QFETCH(bool, animated);
        setAnimations(animated);
        QWidget host;
        host.resize(800, 700);
        TQInfoDrawer drawer(&host);
        drawer.setContentView(new TQFileInfoViewController);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        drawer.open();
        // With animations on the slide is still under way here, so its end point has to move with
        // the new width.
        host.resize(1000, 400);
        QTRY_COMPARE(drawer.state(), TQInfoDrawer::Open);
        // The host is now lower than the drawer's normal height, so the height is limited to 400.
        QCOMPARE(drawer.geometry(), QRect(1000 - TQInfoDrawer::kContentWidth - TQInfoDrawer::kShadowWidth, 0,
                                          TQInfoDrawer::kContentWidth + TQInfoDrawer::kShadowWidth, 400));
        // The panel is taller than the host now: it scrolls.
        auto *scroll = drawer.findChild<QScrollArea *>();
        // The scroll range follows from the layout, which may settle only after the resize, hence
        // the polling.
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);

        host.resize(900, 800);
        // With room again the drawer returns to its normal height. There is no wait, so it has to
        // follow within the resize itself.
        QCOMPARE(drawer.geometry().height(), TQInfoDrawer::kContentHeight);
        QCOMPARE(drawer.geometry().right(), 899);
        drawer.close();
        QTRY_VERIFY(drawer.isClosed());
        host.resize(1200, 800);
        // The closed drawer moves along as well. Left at 900 it would lie inside the wider host
        // and start its next slide from there.
        QCOMPARE(drawer.geometry().left(), 1200);
        QVERIFY(!drawer.isVisible());
    }

    // Escape belongs to the drawer only while the focus is inside it.
    void escapeClosesFromInside()
    {
        // Without a slide the closed state can be checked directly after the key press.
        setAnimations(false);
        QWidget host;
        host.resize(800, 600);
        auto *outside = new QLineEdit(&host);
        // Stands for a shortcut of the window on the same key; its count tells which side handled
        // the press.
        auto *windowEscape = new QAction(&host);
        windowEscape->setShortcut(Qt::Key_Escape);
        host.addAction(windowEscape);
        QSignalSpy windowEscapes(windowEscape, &QAction::triggered);
        TQInfoDrawer drawer(&host);
        auto *panel = new TQFileInfoViewController;
        drawer.setContentView(panel);
        host.show();
        // Focus and shortcuts need an active window; being visible is not enough.
        QVERIFY(QTest::qWaitForWindowActive(&host));
        // Set before opening, because closing has to give the focus back to this field.
        outside->setFocus();
        drawer.open();

        // Outside the drawer Escape is the window's.
        QTest::keyClick(outside, Qt::Key_Escape);
        QCOMPARE(windowEscapes.size(), 1);
        QVERIFY(!drawer.isClosed());

        auto *title = panel->findChild<TQElidedLabel *>(QStringLiteral("_tfInfoTitle"));
        title->setFocus();
        QCOMPARE(QApplication::focusWidget(), title);
        QTest::keyClick(title, Qt::Key_Escape);
        QVERIFY(drawer.isClosed());
        // Still one: the drawer used up the second Escape, and the window's action did not fire as
        // well.
        QCOMPARE(windowEscapes.size(), 1);
        QCOMPARE(QApplication::focusWidget(), outside);
    }

    // Compares nothing with a stored picture. It saves the open drawer in a light and a dark
    // palette, side by side, for a person to look at.
    void screenshot()
    {
        setAnimations(false);
        const TQMusicInfoPtr entry = entryNamed(QStringLiteral("tagged"));
        QList<QImage> shots;
        // The palette belongs to the whole application, so the first one is kept and put back
        // after the loop.
        const QPalette light = QApplication::palette();
        for (const bool dark : {false, true}) {
            QApplication::setPalette(dark ? darkPalette() : light);
            QWidget host;
            host.resize(560, 600);
            host.setAutoFillBackground(true);
            TQInfoDrawer drawer(&host);
            auto *panel = new TQFileInfoViewController;
            drawer.setContentView(panel);
            panel->setMusicInfo(entry);
            panel->updateInfo();
            host.show();
            QVERIFY(QTest::qWaitForWindowExposed(&host));
            drawer.open();
            // Lets pending layout and paint events run before the picture is taken.
            QCoreApplication::processEvents();
            shots.append(host.grab().toImage());
        }
        QApplication::setPalette(light);
        // Both pictures come from hosts of equal size, so twice the width of the first holds the
        // pair.
        QImage sheet(shots.first().width() * 2, shots.first().height(), QImage::Format_RGB32);
        QPainter painter(&sheet);
        painter.drawImage(0, 0, shots.at(0));
        painter.drawImage(shots.first().width(), 0, shots.at(1));
        painter.end();
        // If the variable is not set, the picture goes to the temporary folder and disappears with
        // it.
        const QString out =
            qEnvironmentVariable("TONQUIL_BUILD_DIR", dir.path()) + QStringLiteral("/infopanel.png");
        QVERIFY(sheet.save(out));
    }

private:
    // UI_General is the master switch: Qt reports a single effect as enabled only while it is on
    // too, so both are set together. The setting outlives a test, which is why each test that
    // depends on it sets it first.
    static void setAnimations(bool on)
    {
        QApplication::setEffectEnabled(Qt::UI_General, on);
        QApplication::setEffectEnabled(Qt::UI_AnimateCombo, on);
        QCOMPARE(QApplication::isEffectEnabled(Qt::UI_AnimateCombo), on);
    }

    // The constructor derives the roles from one grey, and the calls after it replace those that
    // matter here. Without a colour group, setColor changes active, inactive and disabled alike.
    static QPalette darkPalette()
    {
        QPalette p(QColor(53, 53, 53));
        p.setColor(QPalette::Window, QColor(45, 45, 48));
        p.setColor(QPalette::WindowText, QColor(230, 230, 230));
        p.setColor(QPalette::Base, QColor(30, 30, 30));
        p.setColor(QPalette::Text, QColor(230, 230, 230));
        p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
        return p;
    }
};

// Written out in place of QTEST_MAIN, because the variable has to be set before the application
// object exists and anything can connect to the bus.
int main(int argc, char **argv)
{
    // No file manager may be asked: the session bus points nowhere.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tonquil-test-bus");
    QApplication app(argc, argv);
    TestInfoPanel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_infopanel.moc"
