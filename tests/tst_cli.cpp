/*
 * Runs the command line program as a separate process and checks its output, the order of its
 * results and its exit status. initTestCase() creates the media files and the bad inputs once in a
 * temporary folder, and the tests share them, so a new file must stay out of the folders that
 * other tests list. runCli() returns the raw output together with one parsed object per JSON line.
 * Expected values come from ffprobe or from what the files were made with. The status is 0 when
 * every path worked, 1 when at least one failed and 2 when the arguments were wrong.
 */
#include "BuildInfo.h"
#include "CliRunner.h"
#include "Fixtures.h"
#include "TagFixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <sys/stat.h>

namespace
{

// The keys of a successful probe line in the order they are written. The order is checked on the
// raw line, because QJsonObject sorts its keys and so loses it.
const QStringList kProbeKeys{QStringLiteral("path"),
                             QStringLiteral("ok"),
                             QStringLiteral("duration"),
                             QStringLiteral("audioBitrate"),
                             QStringLiteral("audioSamplerate"),
                             QStringLiteral("audioChannels"),
                             QStringLiteral("codec"),
                             QStringLiteral("mediaType"),
                             QStringLiteral("fileSize"),
                             QStringLiteral("lastModified")};
// A file without tags must show the same keys, with null for text it does not have.
const QStringList kTagKeys{
    QStringLiteral("path"),        QStringLiteral("ok"),        QStringLiteral("fileType"),
    QStringLiteral("tagVersion"),  QStringLiteral("title"),     QStringLiteral("artist"),
    QStringLiteral("albumArtist"), QStringLiteral("album"),     QStringLiteral("composer"),
    QStringLiteral("genre"),       QStringLiteral("date"),      QStringLiteral("track"),
    QStringLiteral("copyright"),   QStringLiteral("publisher"), QStringLiteral("comment"),
    QStringLiteral("lyric"),       QStringLiteral("writable"),  QStringLiteral("readOnly"),
    QStringLiteral("artwork")};

// Replaces an existing file. A short write counts as failure, so a test never runs on a partly
// written input.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

// The members are filled in by initTestCase() and read by the tests. The temporary folder goes
// away with the object, after cleanupTestCase() has run.
class TestCli : public QObject
{
    Q_OBJECT

private:
    // Joins the names without looking at the disk, so it also serves for files that are yet to be
    // made or are meant to be missing.
    QString path(const QString &name) const { return dir.filePath(name); }
    // The byte 0xE9 is an accented e in Latin-1, but followed by a dot it is not valid UTF-8. The
    // result is a QByteArray because a QString could not carry that byte through to the file
    // system.
    QByteArray latin1Name() const
    {
        return QFile::encodeName(path(QStringLiteral("latin1/"))) + "caf\xe9.mp3";
    }

    QTemporaryDir dir;
    QString tone;   ///< 1 s mp3, no tags of its own
    QString tagged; ///< mp3 with text tags and a PNG cover
    QString cover;
    QString aac;
    // Has a picture stream beside the sound, so it must be reported with another media type than
    // the two audio files.
    QString video;
    // Blanks, both kinds of quotes and a dollar sign: the name arrives intact only if nothing on
    // the way splits, unquotes or expands it.
    const QString weirdName = QStringLiteral("a b 'q' \"d\" $HOME.mp3");

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        // Fails early with a clear message; an unset variable gives an empty path, which is not
        // executable.
        QVERIFY2(QFileInfo(qEnvironmentVariable("TONQUIL_CLI")).isExecutable(), "TONQUIL_CLI is not set");
        QVERIFY(dir.isValid());
        // Made first, because the cover is an input for the tagged file below.
        cover = Fixtures::makePicture(path(QStringLiteral("cover.png")));
        tone = Fixtures::makeAudio(path(QStringLiteral("tone.mp3")));
        aac = Fixtures::makeAudio(path(QStringLiteral("tone.m4a")));
        // The extra arguments add a generated blue picture of 64 by 64 pixels at 10 frames per
        // second, and -shortest ends the file with the shorter stream.
        video = Fixtures::makeAudio(path(QStringLiteral("video.mp4")), 1.0,
                                    {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                     QStringLiteral("color=c=blue:s=64x64:d=1:r=10"), QStringLiteral("-c:v"),
                                     QStringLiteral("mpeg4"), QStringLiteral("-c:a"), QStringLiteral("aac"),
                                     QStringLiteral("-shortest")});
        // The cover goes in with "copy", and tagsReportsTextAndCover() relies on the embedded
        // picture having exactly the size of cover.png. For an MP3, ffmpeg takes the picture type
        // from the stream's comment, here the front cover.
        tagged = Fixtures::makeAudio(path(QStringLiteral("tagged.mp3")), 1.0,
                                     Fixtures::coverArgs(cover, QStringLiteral("copy")) + QStringList{
                                      QStringLiteral("-id3v2_version"),
                                      QStringLiteral("3"),
                                      QStringLiteral("-metadata:s:v"),
                                      QStringLiteral("comment=Cover (front)"),
                                      QStringLiteral("-metadata"),
                                      QStringLiteral("title=Test Title"),
                                      QStringLiteral("-metadata"),
                                      QStringLiteral("artist=Test Artist"),
                                      QStringLiteral("-metadata"),
                                      QStringLiteral("album=Test Album"),
                                      QStringLiteral("-metadata"),
                                      QStringLiteral("genre=Jazz"),
                                      QStringLiteral("-metadata"),
                                      QStringLiteral("track=3")});
        QVERIFY(!cover.isEmpty() && !tone.isEmpty() && !aac.isEmpty() && !video.isEmpty() &&
                !tagged.isEmpty());

        // Bad inputs.
        QFile sourceMp3(tone), sourceM4a(aac);
        QVERIFY(sourceMp3.open(QIODevice::ReadOnly) && sourceM4a.open(QIODevice::ReadOnly));
        const QByteArray mp3 = sourceMp3.readAll(), m4a = sourceM4a.readAll();
        QVERIFY(writeFile(path(QStringLiteral("empty.mp3")), {}));
        // 25 bytes repeated 40 times give 1000 bytes, so this file must fail for its content and
        // not for being empty.
        QVERIFY(writeFile(path(QStringLiteral("text.mp3")),
                          QByteArray("just some text, no audio\n").repeated(40)));
        QVERIFY(writeFile(path(QStringLiteral("truncated.mp3")), mp3.left(1500)));
        QVERIFY(writeFile(path(QStringLiteral("truncated.m4a")), m4a.left(1500)));
        QVERIFY(writeFile(path(weirdName), mp3));
        // Named by its relative path, this file looks like an option, which is why some runs below
        // need "--" before it.
        QVERIFY(writeFile(path(QStringLiteral("-lead.mp3")), mp3));
        // Opening a pipe for reading normally blocks until a writer appears, and none ever does.
        // The program has to look at the file type first or the run would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("fifo.mp3"))).constData(), 0600), 0);
        // One folder with nothing in it and one with only a text file; both must lead to the same
        // message that there are no media files.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("emptyFolder")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("textFolder")));
        QVERIFY(writeFile(path(QStringLiteral("textFolder/notes.txt")), "notes\n"));

        // A folder tree: two media files and a text file.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("tree/sub")));
        QVERIFY(QFile::copy(tone, path(QStringLiteral("tree/a.mp3"))));
        QVERIFY(QFile::copy(aac, path(QStringLiteral("tree/sub/b.m4a"))));
        QVERIFY(writeFile(path(QStringLiteral("tree/notes.txt")), "notes\n"));

        // A name that is not UTF-8, alone in its folder.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("latin1")));
        // fopen() takes the name as raw bytes, whereas QFile would need it as a QString.
        FILE *raw = std::fopen(latin1Name().constData(), "wb");
        QVERIFY(raw);
        std::fwrite(mp3.constData(), 1, size_t(mp3.size()), raw);
        std::fclose(raw);
    }

    void cleanupTestCase()
    {
        // Qt cannot name this file to remove it with the folder.
        std::remove(latin1Name().constData());
    }

    void formatsJson()
    {
        const CliRun run = runCli({QStringLiteral("formats"), QStringLiteral("--json")});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.allJson);
        // Guards the three positions read below; MP3, AAC and Ringtone have to lead the list in
        // this order.
        QVERIFY(run.lines.size() >= 3);
        QCOMPARE(run.lines.at(0).value(QLatin1String("name")).toString(), QStringLiteral("MP3"));
        QCOMPARE(run.lines.at(1).value(QLatin1String("name")).toString(), QStringLiteral("AAC"));
        QCOMPARE(run.lines.at(2).value(QLatin1String("name")).toString(), QStringLiteral("Ringtone"));
        const QStringList keys{
            QStringLiteral("name"),          QStringLiteral("description"), QStringLiteral("extension"),
            QStringLiteral("encoder"),       QStringLiteral("sampleRates"), QStringLiteral("bitRates"),
            QStringLiteral("channels"),      QStringLiteral("sampleRate"),  QStringLiteral("bitRate"),
            QStringLiteral("channelLayout"), QStringLiteral("addToLibrary")};
        // Pairs each list of choices with the key of its default: the value of "sampleRate" has to
        // be in "sampleRates", and so on. QJsonValue compares types too, so a number would not
        // match a string with the same digits.
        const QList<QPair<QString, QString>> defaults{
            {QStringLiteral("sampleRates"), QStringLiteral("sampleRate")},
            {QStringLiteral("bitRates"), QStringLiteral("bitRate")},
            {QStringLiteral("channels"), QStringLiteral("channelLayout")}};
        for (qsizetype i = 0; i < run.lines.size(); ++i) {
            const QJsonObject format = run.lines.at(i);
            const QString name = format.value(QLatin1String("name")).toString();
            QVERIFY2(keysInOrder(run.rawLines.at(i), keys), run.rawLines.at(i).constData());
            QVERIFY2(!format.value(QLatin1String("extension")).toString().isEmpty(), qPrintable(name));
            bool useSource = false;
            for (const auto &[list, value] : defaults) {
                const QJsonArray choices = format.value(list).toArray();
                QVERIFY2(choices.contains(format.value(value)), qPrintable(name + QLatin1Char(' ') + value));
                // One list with "Use Source" is enough, as a format need not offer it for each
                // setting.
                useSource = useSource || choices.contains(QStringLiteral("Use Source"));
            }
            QVERIFY2(useSource, qPrintable(name));
            const QJsonValue library = format.value(QLatin1String("addToLibrary"));
            // Needed before the range check, because toInt() gives 0 for anything that is not a
            // number and 0 is within the range.
            QVERIFY(library.isDouble());
            QVERIFY(library.toInt() >= -1 && library.toInt() <= 1);
        }

        const CliRun text = runCli({QStringLiteral("formats")});
        QCOMPARE(text.exitCode, 0);
        // The plain form starts with the bare name of the first format on a line of its own.
        QVERIFY(text.out.startsWith("MP3\n"));
        QVERIFY(text.err.isEmpty());
    }

    void probeReportsWhatFfprobeSees()
    {
        // The switch stands between two paths, so this also shows that options and paths may be
        // mixed after the command.
        const CliRun run = runCli({QStringLiteral("probe"), tone, QStringLiteral("--json"), aac, video});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.allJson);
        QCOMPARE(run.lines.size(), 3);
        const QStringList files{tone, aac, video};
        // Line i must belong to file i, which holds only if the results come in the order of the
        // arguments.
        for (qsizetype i = 0; i < files.size(); ++i) {
            const QJsonObject line = run.lines.at(i);
            QVERIFY2(keysInOrder(run.rawLines.at(i), kProbeKeys), run.rawLines.at(i).constData());
            QCOMPARE(line.value(QLatin1String("path")).toString(), files.at(i));
            QCOMPARE(line.value(QLatin1String("ok")).toBool(), true);

            const QJsonObject probe = Fixtures::ffprobe(files.at(i));
            QJsonObject audio;
            // The video file also has a picture stream, so the audio stream has to be picked by
            // its type and not by position.
            for (const QJsonValue &stream : probe.value(QLatin1String("streams")).toArray()) {
                if (stream.toObject().value(QLatin1String("codec_type")).toString() == QLatin1String("audio"))
                    audio = stream.toObject();
            }
            const double duration = probe.value(QLatin1String("format"))
                                        .toObject()
                                        .value(QLatin1String("duration"))
                                        .toString()
                                        .toDouble();
            // The two may measure the length slightly differently, so 0.05 s of a file of about 1
            // s is allowed.
            QVERIFY(qAbs(line.value(QLatin1String("duration")).toDouble() - duration) < 0.05);
            QCOMPARE(line.value(QLatin1String("audioSamplerate")).toDouble(),
                     audio.value(QLatin1String("sample_rate")).toString().toDouble());
            QCOMPARE(line.value(QLatin1String("audioChannels")).toInt(),
                     audio.value(QLatin1String("channels")).toInt());
            QCOMPARE(line.value(QLatin1String("codec")).toString(),
                     audio.value(QLatin1String("codec_name")).toString());
            // The rate is in bits per second: 128 kbit/s has to appear as about 128000, and a
            // value given in kbit/s would fail.
            QVERIFY(line.value(QLatin1String("audioBitrate")).toDouble() > 1000);
            // JSON numbers are read as doubles, which hold whole numbers of this size exactly.
            QCOMPARE(line.value(QLatin1String("fileSize")).toDouble(), double(QFileInfo(files.at(i)).size()));
            QVERIFY(!line.value(QLatin1String("lastModified")).toString().isEmpty());
        }
        // 1 stands for the files with sound alone; for the video file any other value is accepted.
        QCOMPARE(run.lines.at(0).value(QLatin1String("mediaType")).toInt(), 1);
        QCOMPARE(run.lines.at(1).value(QLatin1String("mediaType")).toInt(), 1);
        QVERIFY(run.lines.at(2).value(QLatin1String("mediaType")).toInt() != 1);
    }

    void tagsReportsTextAndCover()
    {
        const CliRun run = runCli({QStringLiteral("tags"), QStringLiteral("--json"), tagged, tone});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.allJson);
        QCOMPARE(run.lines.size(), 2);
        QVERIFY2(keysInOrder(run.rawLines.at(0), kTagKeys), run.rawLines.at(0).constData());
        QVERIFY2(keysInOrder(run.rawLines.at(1), kTagKeys), run.rawLines.at(1).constData());

        const QJsonObject line = run.lines.at(0);
        const QJsonObject probed = Fixtures::ffprobeTags(tagged);
        QCOMPARE(line.value(QLatin1String("path")).toString(), tagged);
        QCOMPARE(line.value(QLatin1String("fileType")).toInt(), 0);
        QVERIFY(line.value(QLatin1String("tagVersion")).toString().contains(QLatin1String("ID3v2")));
        for (const char *key : {"title", "artist", "album", "genre", "track"}) {
            const QLatin1String k(key);
            // Two missing values would both read as empty strings and compare equal, so the value
            // must first be shown to exist.
            QVERIFY2(!line.value(k).toString().isEmpty(), key);
            QCOMPARE(line.value(k).toString(), probed.value(k).toString());
        }
        QCOMPARE(line.value(QLatin1String("title")).toString(), QStringLiteral("Test Title"));
        // Text that is not in the file is written as null. A key left out would read as undefined,
        // for which isNull() is false, so this also proves that the key is there.
        QVERIFY(line.value(QLatin1String("composer")).isNull());
        QVERIFY(line.value(QLatin1String("lyric")).isNull());
        const QJsonObject artwork = line.value(QLatin1String("artwork")).toObject();
        QCOMPARE(artwork.value(QLatin1String("count")).toInt(), Fixtures::ffprobePictureCount(tagged));
        // The comparison with ffprobe alone would also hold if both found nothing, so the count is
        // pinned as well.
        QCOMPARE(artwork.value(QLatin1String("count")).toInt(), 1);
        QCOMPARE(artwork.value(QLatin1String("mime")).toString(), QStringLiteral("image/png"));
        // Holds because the picture was embedded without encoding it again.
        QCOMPARE(artwork.value(QLatin1String("bytes")).toDouble(), double(QFileInfo(cover).size()));

        const QJsonObject plain = run.lines.at(1);
        QVERIFY(plain.value(QLatin1String("title")).isNull());
        QVERIFY(plain.value(QLatin1String("artist")).isNull());
        // Without a picture, artwork is still an object: count and bytes are 0 and mime is null.
        const QJsonObject none = plain.value(QLatin1String("artwork")).toObject();
        QCOMPARE(none.value(QLatin1String("count")).toInt(), 0);
        QVERIFY(none.value(QLatin1String("mime")).isNull());
        QCOMPARE(none.value(QLatin1String("bytes")).toInt(), 0);
    }

    // Covers two cases that the ffmpeg-made files do not: a file whose reported tag version is
    // ID3v1, and a FLAC file with the artist given twice.
    void tagsOfId3v1AndRepeatedValues()
    {
        const QString v1 = TagFixtures::makeMp3WithoutId3v2(
            path(QStringLiteral("v1.mp3")),
            {QStringLiteral("Old Title"), QStringLiteral("Old Artist"), QStringLiteral("Old Album"), {}, 0,
             0},
            false);
        const QString flac = TagFixtures::makeFlacWithArtists(
            path(QStringLiteral("artists.flac")), {QStringLiteral("piman"), QStringLiteral("jzig")},
            QStringLiteral("Two"));
        QVERIFY(!v1.isEmpty() && !flac.isEmpty());

        const CliRun json = runCli({QStringLiteral("tags"), QStringLiteral("--json"), v1, flac});
        QCOMPARE(json.exitCode, 0);
        QCOMPARE(json.lines.size(), 2);
        QCOMPARE(json.lines.at(0).value(QLatin1String("tagVersion")).toString(), QStringLiteral("ID3v1"));
        QCOMPARE(json.lines.at(0).value(QLatin1String("title")).toString(), QStringLiteral("Old Title"));
        QCOMPARE(json.lines.at(0).value(QLatin1String("artist")).toString(), QStringLiteral("Old Artist"));
        QCOMPARE(json.lines.at(0).value(QLatin1String("album")).toString(), QStringLiteral("Old Album"));
        // Repeated values are joined into one string with a semicolon and a blank, in the order of
        // the file.
        QCOMPARE(json.lines.at(1).value(QLatin1String("artist")).toString(), QStringLiteral("piman; jzig"));

        const CliRun text = runCli({QStringLiteral("tags"), v1, flac});
        QCOMPARE(text.exitCode, 0);
        QVERIFY2(text.out.contains("Old Title") && text.out.contains("Old Album"), text.out.constData());
        // The leading blank and the newline make sure that the value stands as a whole at the end
        // of its line.
        QVERIFY2(text.out.contains(" piman; jzig\n"), text.out.constData());
    }

    void folderExpands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("probe") << QStringLiteral("probe");
        QTest::newRow("tags") << QStringLiteral("tags");
    }
    // Runs both commands on the folder tree. The subfolder must be entered and notes.txt left out
    // without an error, so two paths remain and the status is 0.
    void folderExpands()
    {
        QFETCH(QString, command);
        const CliRun run = runCli({command, QStringLiteral("--json"), path(QStringLiteral("tree"))});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.allJson);
        QStringList paths;
        for (const QJsonObject &line : run.lines) {
            QCOMPARE(line.value(QLatin1String("ok")).toBool(), true);
            // Evens out details such as doubled slashes, so the test does not depend on how the
            // program joins folder and name.
            paths << QDir::cleanPath(line.value(QLatin1String("path")).toString());
        }
        // Sorted because this test does not fix the order of files within a folder.
        paths.sort();
        QCOMPARE(paths,
                 QStringList({path(QStringLiteral("tree/a.mp3")), path(QStringLiteral("tree/sub/b.m4a"))}));
    }

    void resultsFollowArgumentOrder()
    {
        const QString missing = path(QStringLiteral("missing.mp3"));
        const CliRun run = runCli({QStringLiteral("probe"), missing, QStringLiteral("--json"), tone,
                                   path(QStringLiteral("tree")), tagged});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.allJson);
        // One line each for missing, tone and tagged and two for the tree, so tagged lands at
        // index 4. The failed path keeps its place in front instead of moving to the end.
        QCOMPARE(run.lines.size(), 5);
        QCOMPARE(run.lines.at(0).value(QLatin1String("path")).toString(), missing);
        // The default of true makes a line without the key fail, as it would otherwise pass for a
        // reported failure.
        QCOMPARE(run.lines.at(0).value(QLatin1String("ok")).toBool(true), false);
        QCOMPARE(run.lines.at(1).value(QLatin1String("path")).toString(), tone);
        QCOMPARE(run.lines.at(4).value(QLatin1String("path")).toString(), tagged);
    }

    void exitStatus_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("expected");
        // Placeholders that exitStatus() replaces with the paths of the test tone and of a file
        // that does not exist.
        const QString good = QStringLiteral("%GOOD%"), missing = QStringLiteral("%MISSING%");
        QTest::newRow("no arguments") << QStringList{} << 2;
        QTest::newRow("unknown command") << QStringList{QStringLiteral("transmogrify")} << 2;
        QTest::newRow("probe without paths")
            << QStringList{QStringLiteral("probe"), QStringLiteral("--json")} << 2;
        QTest::newRow("tags without paths") << QStringList{QStringLiteral("tags")} << 2;
        QTest::newRow("formats with a path") << QStringList{QStringLiteral("formats"), good} << 2;
        // The path is good, but wrong arguments win: the status is 2 and nothing is printed on
        // standard output.
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("probe"), QStringLiteral("--bogus"), good} << 2;
        QTest::newRow("value on a switch")
            << QStringList{QStringLiteral("probe"), QStringLiteral("--json=1"), good} << 2;
        // The file exists in the folder the program runs in. It is the dash that makes this an
        // option; the last row passes the same name after "--" and succeeds.
        QTest::newRow("dash path without --")
            << QStringList{QStringLiteral("probe"), QStringLiteral("-lead.mp3")} << 2;
        QTest::newRow("unknown option before command")
            << QStringList{QStringLiteral("--x"), QStringLiteral("probe"), good} << 2;
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0;
        QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0;
        QTest::newRow("-V") << QStringList{QStringLiteral("-V")} << 0;
        // --version is accepted in place of a command but not after one, unlike the help option in
        // the next row.
        QTest::newRow("version after a command")
            << QStringList{QStringLiteral("probe"), QStringLiteral("--version"), good} << 2;
        QTest::newRow("command help") << QStringList{QStringLiteral("tags"), QStringLiteral("-h")} << 0;
        QTest::newRow("formats") << QStringList{QStringLiteral("formats")} << 0;
        QTest::newRow("probe good") << QStringList{QStringLiteral("probe"), good} << 0;
        QTest::newRow("json before command")
            << QStringList{QStringLiteral("--json"), QStringLiteral("probe"), good} << 0;
        QTest::newRow("tags good") << QStringList{QStringLiteral("tags"), good, QStringLiteral("--json")}
                                   << 0;
        // One failed path among good ones is enough for status 1.
        QTest::newRow("probe good and missing") << QStringList{QStringLiteral("probe"), good, missing} << 1;
        QTest::newRow("tags missing")
            << QStringList{QStringLiteral("tags"), QStringLiteral("--json"), missing} << 1;
        QTest::newRow("dash path after --")
            << QStringList{QStringLiteral("probe"), QStringLiteral("--"), QStringLiteral("-lead.mp3")} << 0;
    }
    void exitStatus()
    {
        QFETCH(QStringList, args);
        QFETCH(int, expected);
        args.replaceInStrings(QStringLiteral("%GOOD%"), tone);
        args.replaceInStrings(QStringLiteral("%MISSING%"), path(QStringLiteral("missing.mp3")));
        // Starts the program in the temporary folder, where the relative name -lead.mp3 can be
        // found.
        const CliRun run = runCli(args, RunSetup{{}, dir.path(), {}, {}});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, expected);
        if (expected == 2) {
            // What is wrong, then where the help is; not the help itself.
            QVERIFY(run.out.isEmpty());
            const QList<QByteArray> lines = run.err.trimmed().split('\n');
            // Exactly one line of complaint and one hint, so a usage error does not bury its
            // reason under the full help.
            QCOMPARE(lines.size(), 2);
            QVERIFY2(lines.first().startsWith("tonquil-cli: "), run.err.constData());
            // value() gives a null string when there are no arguments, which then leads to the
            // general hint.
            const QString command = args.value(0);
            // The hint names the command only if that came first: "probe --bogus" points to
            // 'tonquil-cli probe --help', while "--x probe" points to 'tonquil-cli --help'.
            const bool named = QStringList{QStringLiteral("formats"), QStringLiteral("probe"),
                                           QStringLiteral("tags"), QStringLiteral("convert")}
                                   .contains(command);
            QCOMPARE(QString::fromUtf8(lines.last()),
                     named ? QStringLiteral("Try 'tonquil-cli %1 --help'.").arg(command)
                           : QStringLiteral("Try 'tonquil-cli --help'."));
        }
        // The version macro is joined to the neighbouring literals at compile time, so it has to
        // be a string literal itself.
        if (args == QStringList{QStringLiteral("--version")} || args == QStringList{QStringLiteral("-V")})
            QCOMPARE(run.out, QByteArray("tonquil-cli " TONQUIL_VERSION_STRING "\n"));
        // The help row is told apart by its tag, since other rows also expect status 0 but print
        // something else.
        if (qstrcmp(QTest::currentDataTag(), "help") == 0) {
            QVERIFY(run.out.contains("Usage: tonquil-cli"));
            QVERIFY(run.out.contains("probe") && run.out.contains("tags") && run.out.contains("formats"));
        }
    }

    void badInput_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<int>("ok"); ///< 1 success, 0 failure, -1 either, as long as it is reported
        // Text that the error must contain. An empty one is found in any string, so such rows ask
        // only for some message.
        QTest::addColumn<QString>("reason");
        const QString probe = QStringLiteral("probe"), tags = QStringLiteral("tags");
        const QString missing = QStringLiteral("missing.mp3"), empty = QStringLiteral("empty.mp3");
        const QString fifo = QStringLiteral("fifo.mp3"), text = QStringLiteral("text.mp3");
        QTest::newRow("probe missing") << probe << missing << 0 << QStringLiteral("No such file");
        QTest::newRow("tags missing") << tags << missing << 0 << QStringLiteral("No such file");
        QTest::newRow("probe empty file") << probe << empty << 0 << QStringLiteral("empty");
        QTest::newRow("tags empty file") << tags << empty << 0 << QStringLiteral("empty");
        QTest::newRow("probe text as mp3") << probe << text << 0 << QString();
        QTest::newRow("tags text as mp3") << tags << text << 0 << QString();
        QTest::newRow("probe truncated m4a") << probe << QStringLiteral("truncated.m4a") << 0 << QString();
        QTest::newRow("tags truncated m4a") << tags << QStringLiteral("truncated.m4a") << -1 << QString();
        // MP3 is a run of separate frames, so the first 1500 bytes may still be playable; either
        // result is accepted if it is reported properly.
        QTest::newRow("probe truncated mp3") << probe << QStringLiteral("truncated.mp3") << -1 << QString();
        QTest::newRow("probe fifo") << probe << fifo << 0 << QStringLiteral("regular file");
        QTest::newRow("tags fifo") << tags << fifo << 0 << QStringLiteral("regular file");
        QTest::newRow("probe empty folder")
            << probe << QStringLiteral("emptyFolder") << 0 << QStringLiteral("No media files");
        QTest::newRow("tags folder without media")
            << tags << QStringLiteral("textFolder") << 0 << QStringLiteral("No media files");
        QTest::newRow("probe blanks quotes dollar") << probe << weirdName << 1 << QString();
        QTest::newRow("tags blanks quotes dollar") << tags << weirdName << 1 << QString();
        QTest::newRow("probe leading dash") << probe << QStringLiteral("-lead.mp3") << 1 << QString();
        // An empty argument counts as a path that does not exist. It must not be dropped or taken
        // for the current folder.
        QTest::newRow("tags empty argument") << tags << QString() << 0 << QStringLiteral("No such file");
    }
    void badInput()
    {
        QFETCH(QString, command);
        QFETCH(QString, argument);
        QFETCH(int, ok);
        QFETCH(QString, reason);
        // The "--" keeps names with a leading dash from being read as options, so every row can
        // use the same command line.
        const CliRun run = runCli({command, QStringLiteral("--json"), QStringLiteral("--"), argument},
                                  RunSetup{{}, dir.path(), {}, {}});
        QVERIFY(run.finished);
        QVERIFY2(run.allJson, run.out.constData());
        QCOMPARE(run.lines.size(), 1);
        const QJsonObject line = run.lines.first();
        // The path is echoed just as it was given, relative and unresolved, so a caller can match
        // results to its arguments.
        QCOMPARE(line.value(QLatin1String("path")).toString(), argument);
        const bool succeeded = line.value(QLatin1String("ok")).toBool();
        // Checked for the rows with an open outcome too: the exit status and the ok field must
        // never disagree.
        QCOMPARE(run.exitCode, succeeded ? 0 : 1);
        if (ok != -1)
            QCOMPARE(int(succeeded), ok);
        if (!succeeded) {
            // A failed line has its own shorter set of keys, with the message in place of the
            // media data.
            QVERIFY(keysInOrder(run.rawLines.first(),
                                {QStringLiteral("path"), QStringLiteral("ok"), QStringLiteral("error")}));
            const QString error = line.value(QLatin1String("error")).toString();
            QVERIFY(!error.isEmpty());
            QVERIFY2(error.contains(reason, Qt::CaseInsensitive), qPrintable(error));
        }
    }

    void nameThatIsNotUtf8()
    {
        // From a folder listing ...
        const CliRun listed =
            runCli({QStringLiteral("probe"), QStringLiteral("--json"), path(QStringLiteral("latin1"))});
        QVERIFY(listed.finished);
        QCOMPARE(listed.exitCode, 1);
        QVERIFY(listed.allJson);
        QCOMPARE(listed.lines.size(), 1);
        // The undecodable byte is shown as the replacement character, which keeps the line valid
        // JSON. The printed path therefore no longer names the file.
        QVERIFY(listed.lines.first()
                    .value(QLatin1String("path"))
                    .toString()
                    .contains(QChar::ReplacementCharacter));
        QVERIFY(
            listed.lines.first().value(QLatin1String("error")).toString().contains(QLatin1String("UTF-8")));

        // ... and as an argument (xargs hands over the raw bytes).
        RunSetup setup;
        // QProcess takes its arguments as QString and could not pass the lone byte. With -0, xargs
        // reads the name from its input up to a zero byte or the end, and appends it unchanged as
        // the last argument.
        setup.program = QStringLiteral("xargs");
        setup.input = latin1Name();
        const CliRun direct = runCli({QStringLiteral("-0"), qEnvironmentVariable("TONQUIL_CLI"),
                                      QStringLiteral("tags"), QStringLiteral("--json")},
                                     setup);
        // The exit status is not compared here, because it would be the one of xargs and not that
        // of the program.
        QVERIFY(direct.finished);
        QVERIFY(direct.allJson);
        QCOMPARE(direct.lines.size(), 1);
        QCOMPARE(direct.lines.first().value(QLatin1String("ok")).toBool(true), false);
        QVERIFY(
            direct.lines.first().value(QLatin1String("error")).toString().contains(QLatin1String("UTF-8")));
    }

    /// JSON gives the instant in ISO 8601 with the zone's offset; the text keeps the file
    /// list's date text in every locale.
    void lastModified_data()
    {
        // All rows use the same instant, 09:07 UTC on 5 March 2014. Berlin is one hour ahead in
        // winter, so 10:07 with +01:00; St. John's is three and a half hours behind, so 05:37 with
        // -03:30. UTC is written as +00:00, not as Z. The text form puts the day before the month
        // and pads nothing, hence "5/3/14 9:7 AM".
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("text");
        QTest::newRow("en_US.UTF-8, UTC")
            << QStringLiteral("en_US.UTF-8") << QStringLiteral("UTC")
            << QStringLiteral("2014-03-05T09:07:00+00:00") << QStringLiteral("5/3/14 9:7 AM");
        QTest::newRow("C.UTF-8, Berlin")
            << QStringLiteral("C.UTF-8") << QStringLiteral("Europe/Berlin")
            << QStringLiteral("2014-03-05T10:07:00+01:00") << QStringLiteral("5/3/14 10:7 AM");
        QTest::newRow("C, St. John's")
            << QStringLiteral("C") << QStringLiteral("America/St_Johns")
            << QStringLiteral("2014-03-05T05:37:00-03:30") << QStringLiteral("5/3/14 5:37 AM");
    }
    void lastModified()
    {
        QFETCH(QString, locale);
        QFETCH(QString, zone);
        QFETCH(QString, json);
        QFETCH(QString, text);
        const QString dated = path(QStringLiteral("dated.mp3"));
        // The first row makes the file and later rows reuse it. It lies beside the folders that
        // other tests list, so it does not add to their results.
        if (!QFileInfo::exists(dated)) {
            QVERIFY(QFile::copy(tone, dated));
            QFile file(dated);
            // The file must be open for its time to be set, and this mode keeps the content, which
            // opening it for writing alone would cut to nothing.
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Given in UTC so that the instant does not depend on the time zone of the machine
            // that runs the tests.
            QVERIFY(file.setFileTime(QDateTime(QDate(2014, 3, 5), QTime(9, 7), Qt::UTC),
                                     QFileDevice::FileModificationTime));
        }
        RunSetup setup;
        // LC_ALL overrides the other locale variables that may be set around the test, and TZ
        // decides the zone of the started program.
        setup.env = {{QStringLiteral("LANG"), locale},
                     {QStringLiteral("LC_ALL"), locale},
                     {QStringLiteral("TZ"), zone}};
        const CliRun run = runCli({QStringLiteral("probe"), QStringLiteral("--json"), dated}, setup);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines.size(), 1);
        QCOMPARE(run.lines.first().value(QLatin1String("lastModified")).toString(), json);
        const CliRun plain = runCli({QStringLiteral("probe"), dated}, setup);
        QCOMPARE(plain.exitCode, 0);
        // The newline is part of the search, so the date must end the line and nothing, such as a
        // zone, may follow it.
        QVERIFY2(plain.out.contains(QByteArray(QByteArray("Last modified:    ") + text.toUtf8() + '\n')),
                 plain.out.constData());
    }

    void textOutput()
    {
        const QString missing = path(QStringLiteral("missing.mp3"));
        const CliRun run = runCli({QStringLiteral("probe"), tone, missing});
        QCOMPARE(run.exitCode, 1);
        // In the plain form each result is headed by its path, so the output starts with the first
        // file.
        QVERIFY(run.out.startsWith(QByteArray(tone.toUtf8() + '\n')));
        QVERIFY(run.out.contains("Duration:"));
        // A failed path shows up on standard error alone, with the path in front of the reason, so
        // the regular output stays usable when it is redirected.
        QVERIFY(!run.out.contains("missing.mp3"));
        QVERIFY2(run.err.contains(QByteArray(missing.toUtf8() + ": No such file")), run.err.constData());

        // The plain form carries the tag text as well as the type of the cover picture.
        const CliRun tags = runCli({QStringLiteral("tags"), tagged});
        QCOMPARE(tags.exitCode, 0);
        QVERIFY(tags.out.contains("Test Title"));
        QVERIFY(tags.out.contains("image/png"));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
