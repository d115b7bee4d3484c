/*
 * Checks how TQTranscoderCommand builds the ffmpeg argument list from an LSMedia and how it picks
 * the ffmpeg program to run. The argument tests only compare lists and start no process. The
 * lookup test lays out a small folder tree for each row, points PATH into it for the length of one
 * call, and compares the path returned.
 */
#include "core/Conversion/TQTranscoderCommand.h"
#include "ConversionFixtures.h"
#include "core/Model/LSMedia.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace ConversionFixtures;

class TestTranscoderCommand : public QObject
{
    Q_OBJECT
private slots:
    void argumentVector_data();
    void argumentVector();
    void losslessEncoderKeepsChannelChoice_data();
    void losslessEncoderKeepsChannelChoice();
    void transcoderBesideElseOnPath_data();
    void transcoderBesideElseOnPath();

private:
    // Shared by all rows and deleted with the test object, so each row needs its own subfolder to
    // stay independent.
    QTemporaryDir work;
};

// Rates and bitrates are expected with two decimals. Above 192 kbps the channel count is forced to
// 2, whatever the media asks for; up to and including 192 it is passed on.
void TestTranscoderCommand::argumentVector_data()
{
    QTest::addColumn<double>("bitrate");
    QTest::addColumn<double>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("rateText");
    QTest::addColumn<QString>("bitrateText");
    QTest::addColumn<QString>("channelText");
    QTest::newRow("128 kbps mono") << 128.0 << 44100.0 << 1 << "44100.00"
                                   << "128.00k"
                                   << "1";
    QTest::newRow("192.0 keeps channels") << 192.0 << 48000.0 << 1 << "48000.00"
                                          << "192.00k"
                                          << "1";
    // Just over the limit: 192.01 turns the requested 1 channel into 2, while 192.0 in the row
    // above leaves it at 1.
    QTest::newRow("192.01 gives stereo") << 192.01 << 48000.0 << 1 << "48000.00"
                                         << "192.01k"
                                         << "2";
    // The forced value also lowers a count: six channels become 2.
    QTest::newRow("320 six channels") << 320.0 << 44100.0 << 6 << "44100.00"
                                      << "320.00k"
                                      << "2";
    // Rounded, not cut off: 95.999 becomes 96.00 and 22050.555 becomes 22050.56.
    QTest::newRow("fractions rounded") << 95.999 << 22050.555 << 2 << "22050.56"
                                       << "96.00k"
                                       << "2";
}

void TestTranscoderCommand::argumentVector()
{
    QFETCH(double, bitrate);
    QFETCH(double, sampleRate);
    QFETCH(int, channels);
    QFETCH(QString, rateText);
    QFETCH(QString, bitrateText);
    QFETCH(QString, channelText);
    LSMedia media;
    // Both paths contain a space and must each stay one list item, with no quotes added, because
    // the list is passed on without a shell.
    media.setFilePath(QStringLiteral("/music/a b.flac"));
    media.setVOACodecName(QStringLiteral("aac"));
    media.setDAOBitrate(bitrate);
    media.setDAOSamplerate(sampleRate);
    media.setIAOChanels(channels);
    const QStringList args = TQTranscoderCommand::transcoderArguments(QStringLiteral("/bin/ffmpeg"), media,
                                                                      QStringLiteral("/out/a b.m4a"));
    // Order counts, as ffmpeg applies options to the next file named: those after the input shape
    // the output. level+info puts the level, such as [error], in front of each log message, and -y
    // overwrites an existing output without asking.
    const QStringList expected{QStringLiteral("/bin/ffmpeg"),
                               QStringLiteral("-i"),
                               QStringLiteral("/music/a b.flac"),
                               QStringLiteral("-vn"),
                               QStringLiteral("-acodec"),
                               QStringLiteral("aac"),
                               QStringLiteral("-ar"),
                               rateText,
                               QStringLiteral("-b:a"),
                               bitrateText,
                               QStringLiteral("-ac"),
                               channelText,
                               QStringLiteral("-loglevel"),
                               QStringLiteral("level+info"),
                               QStringLiteral("-y"),
                               QStringLiteral("/out/a b.m4a")};
    QCOMPARE(args, expected);
}

void TestTranscoderCommand::losslessEncoderKeepsChannelChoice_data()
{
    // These codecs are exempt from the forced 2 channels. The libmp3lame row is the counterpart:
    // same media, but the limit applies.
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("channelText");
    QTest::newRow("flac") << "flac"
                          << "1";
    QTest::newRow("alac") << "alac"
                          << "1";
    QTest::newRow("pcm_s16le") << "pcm_s16le"
                               << "1";
    QTest::newRow("pcm_s16be") << "pcm_s16be"
                               << "1";
    QTest::newRow("libmp3lame") << "libmp3lame"
                                << "2";
}

void TestTranscoderCommand::losslessEncoderKeepsChannelChoice()
{
    QFETCH(QString, codec);
    QFETCH(QString, channelText);
    LSMedia media;
    media.setFilePath(QStringLiteral("/music/a.wav"));
    media.setVOACodecName(codec);
    // Far above 192, so without the exemption each row would yield 2 channels.
    media.setDAOBitrate(1411.2);
    media.setDAOSamplerate(44100.0);
    media.setIAOChanels(1);
    const QStringList args = TQTranscoderCommand::transcoderArguments(QStringLiteral("/bin/ffmpeg"), media,
                                                                      QStringLiteral("/out/a.x"));
    // Item 11 is the value after -ac, counting the program as item 0. Adding or dropping an
    // argument before it moves this index.
    QCOMPARE(args.at(11), channelText);
}

void TestTranscoderCommand::transcoderBesideElseOnPath_data()
{
    QTest::addColumn<QString>("beside"); // what lies in the folder under the name ffmpeg
    QTest::addColumn<bool>("onPath");    // whether a folder on PATH holds an executable ffmpeg
    QTest::addColumn<QString>("expected");
    QTest::newRow("beside wins over PATH") << "program" << true << "beside";
    QTest::newRow("beside without PATH") << "program" << false << "beside";
    QTest::newRow("nothing beside") << "" << true << "path";
    QTest::newRow("not executable beside") << "plain file" << true << "path";
    // The name exists in the folder but leads nowhere, so finding a directory entry is not enough.
    QTest::newRow("dangling link beside") << "dangling link" << true << "path";
    // Folders normally carry the execute bit, so a check of permissions alone would accept this
    // one.
    QTest::newRow("folder beside") << "folder" << true << "path";
    // With no candidate at all the answer is still the path in the application folder, not an
    // empty string.
    QTest::newRow("nowhere names the beside path") << "" << false << "beside";
}

void TestTranscoderCommand::transcoderBesideElseOnPath()
{
    QFETCH(QString, beside);
    QFETCH(bool, onPath);
    QFETCH(QString, expected);
    // A folder of its own per row.
    const QString root = work.filePath(
        QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
    const QString app = root + QStringLiteral("/app");
    const QString bin = root + QStringLiteral("/bin");
    QVERIFY(QDir().mkpath(app) && QDir().mkpath(bin));
    const QString besidePath = app + QStringLiteral("/ffmpeg");
    // An empty value matches no branch and leaves the folder without an ffmpeg entry. The plain
    // file is created by opening it and gets no execute bit.
    if (beside == QLatin1String("program"))
        QVERIFY(!writeScript(besidePath, "exit 0").isEmpty());
    else if (beside == QLatin1String("plain file"))
        QVERIFY(QFile(besidePath).open(QIODevice::WriteOnly));
    else if (beside == QLatin1String("dangling link"))
        QVERIFY(QFile::link(root + QStringLiteral("/gone"), besidePath));
    else if (beside == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(besidePath));
    const QString pathProgram = bin + QStringLiteral("/ffmpeg");
    if (onPath)
        QVERIFY(!writeScript(pathProgram, "exit 0").isEmpty());

    const QByteArray savedPath = qgetenv("PATH");
    // PATH is replaced, not extended, so an ffmpeg installed on the machine cannot be found and
    // change the result.
    qputenv("PATH", QFile::encodeName(bin));
    const QString found = TQTranscoderCommand::transcoderPathIn(app);
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the later rows with the wrong PATH.
    qputenv("PATH", savedPath);
    QCOMPARE(found, expected == QLatin1String("beside") ? besidePath : pathProgram);
}

QTEST_GUILESS_MAIN(TestTranscoderCommand)
#include "tst_transcodercommand.moc"
