// Real-world shapes converted end to end with the real ffmpeg, each output held
// against plain ffmpeg run with the very same argument vector.
#include "core/Conversion/ConvertOperation.h"
#include "core/Conversion/TQTranscoderCommand.h"
#include "core/Conversion/OperationQueue.h"
#include "ConversionFixtures.h"
#include "core/Engine/Tags/VLMAudioFile.h"
#include "core/Engine/Tags/VLMAudioFileMgr.h"
#include "Fixtures.h"
#include "core/Model/LSMedia.h"
#include "TagFixtures.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace ConversionFixtures;

namespace
{

using OperationPtr = std::shared_ptr<ConvertOperation>;

// Runs one conversion to its end, blocking the caller. The result is read from the entry's
// mediaInfo, and the output path from the returned operation, which was given just the folder.
OperationPtr convert(const TQMusicInfoPtr &entry, const QString &folder)
{
    auto operation = std::make_shared<ConvertOperation>(entry);
    operation->setStrOutFilePath(folder);
    OperationQueue queue;
    queue.addOperation(operation);
    queue.waitUntilAllOperationsAreFinished();
    return operation;
}

/// Plain ffmpeg with the argument vector the operation hands its transcoder.
bool convertPlainly(const TQMusicInfoPtr &entry, const QString &output)
{
    // The vector starts with the program name, so it is split into program and arguments before
    // running. mediaInfo is dereferenced and must not be null.
    const QStringList args =
        TQTranscoderCommand::transcoderArguments(QStringLiteral("ffmpeg"), *entry->mediaInfo, output);
    return Fixtures::run(args.first(), args.mid(1));
}

// Gives the encoder settings for an extension: m4a needs AAC named explicitly, while mp3 stays
// with the defaults of EntryOptions.
EntryOptions optionsFor(const QString &ext)
{
    EntryOptions options;
    options.ext = ext;
    if (ext == QLatin1String("m4a")) {
        options.format = QStringLiteral("AAC");
        options.codec = QStringLiteral("aac");
    }
    return options;
}

/// Audio packets that ffprobe counts in the file; -1 when it cannot open it.
int audioPackets(const QString &path)
{
    QByteArray out;
    if (!Fixtures::run(QStringLiteral("ffprobe"),
                       {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                        QStringLiteral("a"), QStringLiteral("-count_packets"),
                        QStringLiteral("-show_entries"), QStringLiteral("stream=nb_read_packets"),
                        QStringLiteral("-of"), QStringLiteral("csv=p=0"), path},
                       &out))
        return -1;
    // Without an audio stream ffprobe prints no number, the parse fails and the result is 0.
    // Several audio streams would print several lines and end there too, so this suits files with
    // a single one.
    bool ok = false;
    const int packets = QString::fromUtf8(out).trimmed().toInt(&ok);
    return ok ? packets : 0;
}

} // namespace

// Sources are built once in initTestCase and then read by all rows. Each row converts its source
// twice, through the operation and through plain ffmpeg, and compares the two results.
class TestRealWorld : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void outputHoldsAtLeastWhatFfmpegGives_data();
    void outputHoldsAtLeastWhatFfmpegGives();
    void outputWithoutAudioFails_data();
    void outputWithoutAudioFails();

private:
    // Builds the path without creating or checking the file; initTestCase must have written it.
    QString source(const QString &name) const { return work.filePath(QStringLiteral("src/") + name); }

    QTemporaryDir work;
    QString outDir;
    QString plainDir;
};

void TestRealWorld::initTestCase()
{
    Fixtures::isolateSettings();
    QVERIFY(work.isValid());
    // The folder has to exist before the fixture makers write into it.
    QVERIFY(QDir().mkpath(work.filePath(QStringLiteral("src"))));
    const TagFixtures::BasicTags basic{QStringLiteral("Old Title"),
                                       QStringLiteral("Old Artist"),
                                       QStringLiteral("Old Album"),
                                       QStringLiteral("Jazz"),
                                       1999,
                                       7};
    // The two files differ in the last argument: the rows below treat the first as ID3v1 only and
    // the second as APE plus ID3v1.
    QVERIFY(!TagFixtures::makeMp3WithoutId3v2(source(QStringLiteral("id3v1.mp3")), basic, false).isEmpty());
    QVERIFY(!TagFixtures::makeMp3WithoutId3v2(source(QStringLiteral("ape.mp3")), basic, true).isEmpty());
    QVERIFY(!TagFixtures::makeFlacWithArtists(source(QStringLiteral("artists.flac")),
                                              {QStringLiteral("piman"), QStringLiteral("jzig")},
                                              QStringLiteral("Two Artists"))
                 .isEmpty());
    // Types whose tags our reader does not take: ffmpeg writes APEv2 into TTA, Matroska
    // tags, and AIFF text chunks (NAME, AUTH, ...).
    const QStringList plainTags{QStringLiteral("-metadata"), QStringLiteral("title=Their Title"),
                                QStringLiteral("-metadata"), QStringLiteral("artist=Their Artist"),
                                QStringLiteral("-metadata"), QStringLiteral("album=Their Album"),
                                QStringLiteral("-metadata"), QStringLiteral("genre=Folk")};
    // The extension selects the container, so one set of tags is stored in three different ways.
    for (const QString &name :
         {QStringLiteral("ape.tta"), QStringLiteral("tags.mka"), QStringLiteral("text.aiff")})
        QVERIFY(!Fixtures::makeAudio(source(name), 0.5, plainTags).isEmpty());
    // Makes sure that the AIFF really carries a title, as its rows would otherwise test nothing.
    QCOMPARE(
        Fixtures::ffprobeTags(source(QStringLiteral("text.aiff"))).value(QLatin1String("title")).toString(),
        QStringLiteral("Their Title"));

    // Too short to encode: a WAV without samples, a WMA of 10 ms.
    QVERIFY(!Fixtures::makeAudio(source(QStringLiteral("empty.wav")), 0.5,
                                 {QStringLiteral("-frames:a"), QStringLiteral("0"),
                                  QStringLiteral("-metadata"), QStringLiteral("title=Empty")})
                 .isEmpty());
    QVERIFY(!Fixtures::makeAudio(source(QStringLiteral("short.wma")), 0.01,
                                 {QStringLiteral("-metadata"), QStringLiteral("title=Short")})
                 .isEmpty());
}

// The two results go to separate folders, so that outputWithoutAudioFails can expect outDir to be
// empty even though plain ffmpeg left a file.
void TestRealWorld::init()
{
    QString tag = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        tag += QLatin1Char('-') + QString::number(qHash(QString::fromUtf8(QTest::currentDataTag())));
    outDir = work.filePath(QStringLiteral("ours-") + tag);
    plainDir = work.filePath(QStringLiteral("plain-") + tag);
    QVERIFY(QDir().mkpath(outDir));
    QVERIFY(QDir().mkpath(plainDir));
}

// Six source shapes times two output types make twelve rows. An empty album means that it is not
// checked, whereas an empty artist is a real expectation: our reader must find none.
void TestRealWorld::outputHoldsAtLeastWhatFfmpegGives_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("artist"); ///< as our reader gives it back from the output
    QTest::addColumn<QString>("album");

    for (const QString &ext : {QStringLiteral("mp3"), QStringLiteral("m4a")}) {
        // addRow formats the name, for example "id3v1 only mp3 to m4a", which keeps names unique
        // across both types. ext is captured by reference, which is fine as the lambda does not
        // outlive the iteration.
        auto row = [&ext](const char *what) -> QTestData & {
            return QTest::addRow("%s to %s", what, qPrintable(ext));
        };
        row("id3v1 only mp3") << "id3v1.mp3" << ext << "Old Title"
                              << "Old Artist"
                              << "Old Album";
        row("ape and id3v1 mp3") << "ape.mp3" << ext << "Old Title"
                                 << "Old Artist"
                                 << "Old Album";
        // Two separate artist entries come back from our reader as one string, joined with a
        // semicolon and a space.
        row("flac with two artists") << "artists.flac" << ext << "Two Artists"
                                     << "piman; jzig" << QString();
        row("tta with ape") << "ape.tta" << ext << "Their Title"
                            << "Their Artist"
                            << "Their Album";
        row("matroska audio") << "tags.mka" << ext << "Their Title"
                              << "Their Artist"
                              << "Their Album";
        // ffmpeg writes the artist into AUTH, which it reads back as "author".
        row("aiff text chunks") << "text.aiff" << ext << "Their Title" << QString() << QString();
    }
}

// Treats plain ffmpeg's tags as a floor: the operation may add tags but must not lose one that
// ffmpeg alone would have kept.
void TestRealWorld::outputHoldsAtLeastWhatFfmpegGives()
{
    QFETCH(QString, name);
    QFETCH(QString, ext);
    QFETCH(QString, title);
    QFETCH(QString, artist);
    QFETCH(QString, album);

    const TQMusicInfoPtr entry = makeEntry(source(name), optionsFor(ext));
    QVERIFY(entry->metHandler);
    const OperationPtr operation = convert(entry, outDir);
    QCOMPARE(entry->mediaInfo->eumCvtState(), TQConvertState::Converted);
    const QString ours = operation->strOutFilePath();
    const QString plain = plainDir + QStringLiteral("/plain.") + ext;
    QVERIFY(convertPlainly(entry, plain));

    const QJsonObject floor = Fixtures::ffprobeTags(plain);
    const QJsonObject oursTags = Fixtures::ffprobeTags(ours);
    // If the floor lacked a title, the comparison below could pass without showing much, so this
    // is checked first.
    QVERIFY2(floor.contains(QLatin1String("title")), "plain ffmpeg keeps the title");
    const QStringList missing = TagFixtures::missingTags(floor, oursTags);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("lost: ") + missing.join(QLatin1Char(' '))));
    QCOMPARE(oursTags.value(QLatin1String("title")).toString(), title);
    if (!album.isEmpty())
        QCOMPARE(oursTags.value(QLatin1String("album")).toString(), album);
    // Good tags alone are not enough, since a file may carry them and still hold no sound.
    QVERIFY(audioPackets(ours) > 0);

    // Reads the output again with the project's own reader, as ffprobe and that reader may present
    // the same tag differently. The artist is compared here alone, in the joined form.
    const auto written = VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(ours, true);
    QVERIFY(written);
    QCOMPARE(written->title(), title);
    QCOMPARE(written->artist(), artist);
}

void TestRealWorld::outputWithoutAudioFails_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ext");
    QTest::newRow("empty wav to mp3") << "empty.wav"
                                      << "mp3";
    QTest::newRow("10 ms wma to mp3") << "short.wma"
                                      << "mp3";
    QTest::newRow("empty wav to m4a") << "empty.wav"
                                      << "m4a";
}

void TestRealWorld::outputWithoutAudioFails()
{
    QFETCH(QString, name);
    QFETCH(QString, ext);
    const TQMusicInfoPtr entry = makeEntry(source(name), optionsFor(ext));

    // Plain ffmpeg ends with status 0 and leaves a file without an audio packet.
    const QString plain = plainDir + QStringLiteral("/plain.") + ext;
    // This must succeed: it shows that the exit status cannot reveal the problem and that the
    // operation has to look at the audio itself.
    QVERIFY(convertPlainly(entry, plain));
    QVERIFY(QFileInfo(plain).size() > 0);
    // Covers both outcomes of the helper: 0 for no packets and -1 for a file that ffprobe cannot
    // open.
    QVERIFY(audioPackets(plain) <= 0);

    // The pattern fixes just the start of the message, leaving the rest free to vary. It has to be
    // registered before the conversion, and the test fails if no such message appears.
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^The transcoder wrote no audio")));
    convert(entry, outDir);
    QCOMPARE(entry->mediaInfo->eumCvtState(), TQConvertState::Failed);
    // A failed conversion must not leave its useless file behind.
    QCOMPARE(folderEntries(outDir), QStringList());
}

QTEST_GUILESS_MAIN(TestRealWorld)
#include "tst_realworld.moc"
