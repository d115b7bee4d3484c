// tonquil-cli on input that could mislead it: names the transcoder could read as
// protocols, names at the byte limit, folders that give nothing, a user without a
// passwd entry, settings files that would block.
#include "CliRunner.h"
#include "Fixtures.h"

#include <QtTest>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Used where a test starts the program itself, through a QProcess of its own or behind setpriv,
// instead of leaving the choice of program to runCli().
const QString kCli = qEnvironmentVariable("TONQUIL_CLI");

QString stateOf(const QJsonObject &line)
{
    return line.value(QLatin1String("state")).toString();
}

/// Copies a file into folder fd under name, through the descriptor (the folder's path
/// may be too long for the kernel).
bool copyInto(int folder, const QByteArray &name, const QString &from)
{
    const QByteArray bytes = Fixtures::readAll(from);
    // O_EXCL turns a name that already exists into an error, so a test cannot go on with an older
    // file by mistake.
    const int fd = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // One write() is expected to take the whole file; a short count is reported as failure.
    const bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    ::close(fd);
    return ok;
}

/// Reads a file of folder fd out to path, to check it with ffprobe.
bool copyOut(int folder, const QByteArray &name, const QString &to)
{
    const int fd = ::openat(folder, name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly)) {
        ::close(fd);
        return false;
    }
    char buffer[65536];
    ssize_t n;
    // read() gives 0 at the end of the file and -1 on an error, and both end the loop.
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        out.write(buffer, n);
    ::close(fd);
    // An empty copy counts as a failure, so an output that exists but holds nothing does not pass.
    return out.size() > 0;
}

/// Removes name below the folder at parent, through descriptors.
void removeTree(int parent, const QByteArray &name)
{
    // A plain file fails O_DIRECTORY and a symbolic link fails O_NOFOLLOW, so the walk cannot
    // leave the tree through a link. In both cases only the unlinkat() at the end is tried.
    const int fd = ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        // closedir() also closes the descriptor given to fdopendir(). The duplicate is spent on
        // that, and fd stays open for the unlinkat() calls below.
        if (DIR *listing = ::fdopendir(::dup(fd))) {
            // The names are copied out first and the deleting starts after the listing is closed,
            // because the entry that readdir() returns may be overwritten by the next call and the
            // folder should not change under it.
            QList<QByteArray> names;
            while (const dirent *entry = ::readdir(listing))
                if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                    names << QByteArray(entry->d_name);
            ::closedir(listing);
            // With flags of 0, unlinkat() removes files and links but fails on a folder, which
            // then goes to the recursion. Names are resolved against the descriptor of their
            // parent, so no full path is built and PATH_MAX does not limit the depth; one
            // descriptor stays open per level.
            for (const QByteArray &inner : names)
                if (::unlinkat(fd, inner.constData(), 0) != 0)
                    removeTree(fd, inner);
        }
        ::close(fd);
    }
    ::unlinkat(parent, name.constData(), AT_REMOVEDIR);
}

// Only the parent needs a path the kernel accepts. Everything under it is reached through
// descriptors by the other overload.
void removeTree(const QByteArray &parentPath, const QByteArray &name)
{
    const int parent = ::open(parentPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    removeTree(parent, name);
    ::close(parent);
}

// Goes by what ffprobe reports: at least one stream and a duration above 0.2 seconds. The tones
// last 0.5 seconds, so codec padding and rounding do not matter, while a missing duration becomes
// 0.0 and fails.
bool decodes(const QString &path)
{
    const QJsonObject probe = Fixtures::ffprobe(path);
    const QJsonArray streams = probe.value(QLatin1String("streams")).toArray();
    return !streams.isEmpty() && probe.value(QLatin1String("format"))
                                         .toObject()
                                         .value(QLatin1String("duration"))
                                         .toString()
                                         .toDouble() > 0.2;
}

} // namespace

// The three tones are made once and stay as they are. A test that needs an odd name, other
// permissions or a changed file works on a copy or makes its own source.
class TestCliHostile : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString flac, ogg, mp3;

    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        flac = Fixtures::makeAudio(path(QStringLiteral("tone.flac")), 0.5);
        ogg = Fixtures::makeAudio(path(QStringLiteral("tone.ogg")), 0.5);
        mp3 = Fixtures::makeAudio(path(QStringLiteral("tone.mp3")), 0.5);
        QVERIFY(!flac.isEmpty() && !ogg.isEmpty() && !mp3.isEmpty());
    }

    /// From a working folder longer than PATH_MAX, Qt cannot make relative paths absolute.
    void protocolNamesFromADeepFolder()
    {
        int deep = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(deep >= 0);
        // 250 bytes stay below the limit of 255 for a single name, so each mkdirat() is acceptable
        // to the kernel, while the 18 levels add up to 4518 bytes.
        const QByteArray level(250, 'd');
        for (int i = 0; i < 18; ++i) { // 18 x 251 bytes: past PATH_MAX (4096)
            QVERIFY(::mkdirat(deep, level.constData(), 0755) == 0 || errno == EEXIST);
            // The next level is opened through the current one before that is closed; with the
            // path growing too long, the descriptor is the only hold on the folder. After the loop
            // deep refers to the innermost level.
            const int next = ::openat(deep, level.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(deep);
            QVERIFY(next >= 0);
            deep = next;
        }
        // These are ordinary file names that ffmpeg would read as something else: pipe:0 as
        // standard input, concat: as a list of parts split at the bar, http: as a network address.
        // The second member is the tone whose content the file gets.
        const QList<QPair<QByteArray, QString>> sources{
            {"pipe:0.ogg", ogg}, {"concat:a|b.mp3", mp3}, {"http:x.mp3", mp3}};
        for (const auto &[name, from] : sources)
            QVERIFY(copyInto(deep, name, from));

        // This run needs its own QProcess, because the working folder can only be entered by
        // descriptor; setWorkingDirectory() takes a path.
        QProcess process;
        process.setProgram(kCli);
        // Both the output folder and the sources are given relative to the deep folder, so the CLI
        // has to cope with them without an absolute path.
        QStringList args{QStringLiteral("convert"), QStringLiteral("--format"), QStringLiteral("MP3"),
                         QStringLiteral("--json"),  QStringLiteral("--output"), QStringLiteral("out")};
        for (const auto &source : sources)
            args << QString::fromUtf8(source.first);
        process.setArguments(args);
        // This runs in the child before the CLI is executed, when deep is still open despite
        // O_CLOEXEC. If the folder cannot be entered, exit code 99 fails the check for 0 below,
        // instead of the CLI running in the wrong place.
        process.setChildProcessModifier([deep] {
            if (::fchdir(deep) != 0)
                ::_exit(99);
        });
        process.start();
        QVERIFY(process.waitForStarted());
        // If pipe:0.ogg were taken for standard input, the transcoder would read this text and its
        // conversion would fail. Closing the channel gives such a reader an end of file, so it
        // would not wait until the timeout.
        process.write("not audio: a transcoder reading its standard input gets this\n");
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(60000));
        CliRun run;
        run.out = process.readAllStandardOutput();
        parseCliOutput(run);
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(run.lines.size(), 4);
        QSet<QString> converted;
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(stateOf(run.lines.at(i)), QStringLiteral("converted"));
            converted.insert(run.lines.at(i).value(QLatin1String("source")).toString());
        }
        // Sources are reported as they were given, without a folder in front. A set is compared
        // because the order in which the conversions end does not matter.
        QCOMPARE(converted, (QSet<QString>{QStringLiteral("pipe:0.ogg"), QStringLiteral("concat:a|b.mp3"),
                                           QStringLiteral("http:x.mp3")}));
        const int out = ::openat(deep, "out", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(out >= 0);
        for (const QByteArray name : {"pipe:0.mp3", "concat:a|b.mp3", "http:x.mp3"}) {
            // The copy gets a plain name made from a hash, at a path short enough for ffprobe to
            // open.
            const QString copy =
                path(QStringLiteral("deep-") + QString::number(qHash(name)) + QStringLiteral(".mp3"));
            QVERIFY2(copyOut(out, name, copy), name.constData());
            QVERIFY2(decodes(copy), name.constData());
        }
        ::close(out);
        ::close(deep);
        removeTree(QFile::encodeName(dir.path()), level); // QTemporaryDir cannot, past PATH_MAX
    }

    void longNames()
    {
        // 251 bytes of name: the first output fits; NAME(1).mp3 and the hidden part file do not.
        const QString name = QString(125, u'é') + QStringLiteral("x");
        // In UTF-8 é takes two bytes: 125 x 2 + 1 = 251. With ".mp3" that is exactly the 255 a
        // name may have, with "(1).mp3" it would be 258, and as ".NAME.tonquil-part.mp3" 269.
        QCOMPARE(QFile::encodeName(name).size(), 251);
        const QString source = path(name + QStringLiteral(".ogg"));
        QVERIFY(QFile::copy(ogg, source));
        const QString out = path(QStringLiteral("out-long"));
        const QStringList args{QStringLiteral("convert"),
                               QStringLiteral("--format"),
                               QStringLiteral("MP3"),
                               QStringLiteral("--json"),
                               QStringLiteral("--output"),
                               out,
                               source};
        const CliRun first = runCli(args, {.timeoutMs = 60000});
        // value(0) gives an empty object when there is no line at all, so a run without output
        // fails this comparison instead of stopping the program on an index out of range.
        QCOMPARE(stateOf(first.lines.value(0)), QStringLiteral("converted"));
        QCOMPARE(first.lines.value(0).value(QLatin1String("output")).toString(),
                 out + QLatin1Char('/') + name + QStringLiteral(".mp3"));

        // The same command without --skip-existing must not overwrite the first output, so it
        // needs a numbered name, and for that the base has to be shortened.
        const CliRun second = runCli(args, {.timeoutMs = 60000});
        QCOMPARE(stateOf(second.lines.value(0)), QStringLiteral("converted"));
        const QString secondName =
            QFileInfo(second.lines.value(0).value(QLatin1String("output")).toString()).fileName();
        // 124 x 2 bytes plus 7 for "(1).mp3" make 255. One more é would give 257, and cutting at a
        // byte in the middle of it would leave a broken character.
        QCOMPARE(secondName,
                 QString(124, u'é') + QStringLiteral("(1).mp3")); // cut before the "x", at a character
        QVERIFY(QFile::encodeName(secondName).size() <= 255);

        // A changed source replaces its output through the hidden part file.
        const QString firstOutput = out + QLatin1Char('/') + name + QStringLiteral(".mp3");
        QFile old(firstOutput);
        QVERIFY(old.open(QIODevice::ReadWrite));
        // An hour back makes the output older than its source, which was copied only moments ago.
        // That is what leads --skip-existing to convert again instead of skipping.
        QVERIFY(
            old.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        old.close();
        const CliRun replaced =
            runCli(args + QStringList{QStringLiteral("--skip-existing")}, {.timeoutMs = 60000});
        QCOMPARE(stateOf(replaced.lines.value(0)), QStringLiteral("converted"));
        QCOMPARE(replaced.lines.value(0).value(QLatin1String("output")).toString(), firstOutput);
        // The old file was dated an hour back, so a time within the last ten minutes shows that it
        // was really replaced.
        QVERIFY(QFileInfo(firstOutput).lastModified() > QDateTime::currentDateTime().addSecs(-600));
        QCOMPARE(Fixtures::fileNames(out).size(), 2); // nothing partial left
    }

    /// An output folder that cannot be made is named in every entry's reason, not the source.
    void failureSaysWhy_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("reason");
        // This folder is relative and is placed below dir, where the test makes plain-file an
        // empty file. Creating a folder under it then fails with ENOTDIR.
        QTest::newRow("below a plain file")
            << QStringLiteral("plain-file/out") << QStringLiteral("Not a directory");
        // The kernel refuses new folders in /proc even to root, so this row does not depend on who
        // runs the tests.
        QTest::newRow("in /proc") << QStringLiteral("/proc/x") << QStringLiteral("No such file or directory");
    }
    void failureSaysWhy()
    {
        QFETCH(QString, folder);
        QFETCH(QString, reason);
        const QString blocker = path(QStringLiteral("plain-file"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // QTemporaryDir::filePath() only accepts relative names, so the absolute /proc folder is
        // used as it stands.
        const QString output = folder.startsWith(QLatin1Char('/')) ? folder : path(folder);
        const QString expected =
            QStringLiteral("The output folder %1 cannot be made: %2").arg(output, reason);
        const CliRun run =
            runCli({QStringLiteral("convert"), QStringLiteral("--format"), QStringLiteral("MP3"),
                    QStringLiteral("--json"), QStringLiteral("--output"), output, mp3, ogg},
                   {.timeoutMs = 60000});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.lines.size(), 3);
        // The folder is shared by both sources, so both lines must carry the same reason,
        // including the folder's full path.
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(stateOf(run.lines.at(i)), QStringLiteral("failed"));
            QCOMPARE(run.lines.at(i).value(QLatin1String("error")).toString(), expected);
        }
        QCOMPARE(run.lines.last().value(QLatin1String("failed")).toInt(), 2);
        // In text mode the same sentence has to appear on stderr, where it is part of a longer
        // output, hence contains() instead of an exact comparison.
        const CliRun text = runCli({QStringLiteral("convert"), QStringLiteral("--format"),
                                    QStringLiteral("MP3"), QStringLiteral("--output"), output, mp3});
        QCOMPARE(text.exitCode, 1);
        QVERIFY2(text.err.contains(expected.toUtf8()), text.err.constData());
    }

    /// Results that cannot be written make the run fail, with the reason on stderr.
    void unwritableOutputFails_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("formats") << QStringList{QStringLiteral("formats")};
        QTest::newRow("formats --json") << QStringList{QStringLiteral("formats"), QStringLiteral("--json")};
        QTest::newRow("help") << QStringList{QStringLiteral("--help")};
        QTest::newRow("version") << QStringList{QStringLiteral("--version")};
        // The names between percent signs are placeholders; the test puts in real paths before it
        // starts the CLI.
        QTest::newRow("probe") << QStringList{QStringLiteral("probe"), QStringLiteral("%MP3%")};
        QTest::newRow("convert") << QStringList{QStringLiteral("convert"),  QStringLiteral("--format"),
                                                QStringLiteral("MP3"),      QStringLiteral("--json"),
                                                QStringLiteral("--output"), QStringLiteral("%OUT%"),
                                                QStringLiteral("%MP3%")};
    }
    void unwritableOutputFails()
    {
        QFETCH(QStringList, args);
        args.replaceInStrings(QStringLiteral("%MP3%"), mp3);
        args.replaceInStrings(QStringLiteral("%OUT%"), path(QStringLiteral("out-full")));
        QProcess process;
        // Writes to /dev/full fail with ENOSPC. Since output is usually buffered, the error may
        // show up only when the buffer is flushed at the end, and the exit code must reflect it
        // even then.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(kCli, args);
        QVERIFY(process.waitForFinished(60000));
        // An exit code means something only after a normal exit, so a crash is ruled out first.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        const QByteArray err = process.readAllStandardError();
        QVERIFY2(err.contains("tonquil-cli: cannot write the output: No space left on device"),
                 err.constData());
    }

    void everyPathGetsOneResult_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("convert") << QStringLiteral("convert");
        QTest::newRow("probe") << QStringLiteral("probe");
        QTest::newRow("tags") << QStringLiteral("tags");
    }
    void everyPathGetsOneResult()
    {
        QFETCH(QString, command);
        // A folder with a media extension in its name: it must be recognised as a folder and,
        // being empty, still get a line of its own.
        const QString folder = path(QStringLiteral("x.mp3"));
        QVERIFY(QDir().mkpath(folder));
        QStringList args{command, QStringLiteral("--json")};
        if (command == QLatin1String("convert"))
            args << QStringLiteral("--format") << QStringLiteral("MP3") << QStringLiteral("--output")
                 << path(QStringLiteral("out-empty"));
        // The folder comes first so that its result is the first line. The good file after it must
        // still be handled, though one failing path is enough for exit code 1.
        const CliRun run = runCli(args << folder << mp3, {.timeoutMs = 60000});
        QCOMPARE(run.exitCode, 1);
        const int results = command == QLatin1String("convert") ? 2 : 2;
        // convert closes with a summary line and the other two commands do not: three lines
        // against two.
        QCOMPARE(run.lines.size(), results + (command == QLatin1String("convert") ? 1 : 0));
        const QJsonObject first = run.lines.first();
        const QString key =
            command == QLatin1String("convert") ? QStringLiteral("source") : QStringLiteral("path");
        QCOMPARE(first.value(key).toString(), folder);
        QCOMPARE(first.value(QLatin1String("error")).toString(), QStringLiteral("No media files in folder"));
    }

    void paddedFlacHasAPlausibleBitRate_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("channels");
        QTest::newRow("2 s stereo") << 2.0 << QStringLiteral("2");
        // So short that reading the stream information runs on into the zeros.
        QTest::newRow("0.5 s mono") << 0.5 << QStringLiteral("1");
    }
    void paddedFlacHasAPlausibleBitRate()
    {
        QFETCH(double, seconds);
        QFETCH(QString, channels);
        // The channel count in the name keeps the rows apart, as plain-2.flac and plain-1.flac, so
        // one row does not pick up the other's file.
        const QString plainFlac = Fixtures::makeAudio(path(QStringLiteral("plain-%1.flac").arg(channels)),
                                                      seconds, {QStringLiteral("-ac"), channels});
        QVERIFY(!plainFlac.isEmpty());
        const QString padded = path(QStringLiteral("padded-%1.flac").arg(channels));
        QVERIFY(QFile::copy(plainFlac, padded));
        // The LL suffix keeps the product in 64 bits, as 2 GiB is one more than an int can hold.
        // Dividing that size by the 2 seconds of the first row would give about 8.6 Gbit/s, the
        // kind of figure the checks below reject.
        QVERIFY(
            QFile::resize(padded, QFileInfo(plainFlac).size() + 2LL * 1024 * 1024 * 1024)); // sparse zeros
        const CliRun run = runCli({QStringLiteral("probe"), QStringLiteral("--json"), plainFlac, padded});
        QCOMPARE(run.exitCode, 0);
        const double plain = run.lines.value(0).value(QLatin1String("audioBitrate")).toDouble();
        const double rate = run.lines.value(1).value(QLatin1String("audioBitrate")).toDouble();
        const QJsonObject line = run.lines.value(1);
        // The ceiling is uncompressed audio at 32 bits per sample: 44,100 Hz with two channels
        // would give 2,822,400 bits per second. A FLAC stream should not need more.
        const double pcm = 32.0 * line.value(QLatin1String("audioSamplerate")).toDouble() *
                           line.value(QLatin1String("audioChannels")).toDouble();
        QVERIFY2(rate > 0 && rate <= pcm, qPrintable(QString::number(rate)));
        // The unpadded file is the reference. The padded one may come out a little different, but
        // zeros after the audio must not double the rate.
        QVERIFY2(rate < 2 * plain, qPrintable(QStringLiteral("%1 vs %2").arg(rate).arg(plain)));
    }

    /// Containers and CI runners often run under a user id that the passwd database lacks.
    void userWithoutPasswdEntry()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to take another user id");
        if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            QSKIP("setpriv is not installed");
        // The --reuid and --regid strings below repeat this number and have to change with it.
        constexpr uid_t kUid = 54321;
        const QString home = path(QStringLiteral("home-54321"));
        QVERIFY(QDir().mkpath(home));
        // The test creates the folder as root, so it is handed over; otherwise the CLI could not
        // make its output folder there.
        QVERIFY(::chown(QFile::encodeName(home).constData(), kUid, kUid) == 0);
        const QString locked = path(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(locked));
        QVERIFY(QFile::copy(mp3, locked + QStringLiteral("/a.mp3")));
        // Set after the file is copied in. Only the owner, root, may enter, so the other user
        // cannot even list the folder.
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner));
        const QString source = path(QStringLiteral("open.mp3"));
        QVERIFY(QFile::copy(mp3, source));
        QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::ReadOther |
                                          QFileDevice::ReadGroup | QFileDevice::WriteOwner);
        // QTemporaryDir makes its folder private to the owner. Others need the execute bit to
        // reach home and open.mp3 inside it, or the run would fail for a reason this test is not
        // about.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ExeOther |
                                              QFileDevice::ReadOther);

        // --clear-groups drops root's supplementary groups, which could still grant access. kCli
        // stands last, so setpriv executes it with the arguments appended after it.
        const QStringList priv{QStringLiteral("--reuid=54321"), QStringLiteral("--regid=54321"),
                               QStringLiteral("--clear-groups"), kCli};
        RunSetup setup;
        setup.program = QStringLiteral("setpriv");
        // Without a passwd entry the home folder can only be learned from the environment, and the
        // inherited HOME would be that of root.
        setup.env = {{QStringLiteral("HOME"), home},
                     {QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config")},
                     {QStringLiteral("TONQUIL_LOG"), QStringLiteral("1")}};
        setup.workingDirectory = home;
        setup.timeoutMs = 60000;
        // No --output is given, so the run must find its default folder, Music/Tonquil, below the
        // HOME set above.
        const CliRun run =
            runCli(priv + QStringList{QStringLiteral("convert"), QStringLiteral("--format"),
                                      QStringLiteral("MP3"), QStringLiteral("--json"), source, locked},
                   setup);
        QVERIFY2(run.finished, run.err.constData());
        QCOMPARE(run.lines.size(), 3);
        QMap<QString, QJsonObject>
            bySource; // a folder that gives nothing is reported before any conversion ends
        // The summary has no source key and lands under the empty string, where it is not looked
        // up.
        for (const QJsonObject &line : run.lines)
            bySource.insert(line.value(QLatin1String("source")).toString(), line);
        QCOMPARE(stateOf(bySource.value(source)), QStringLiteral("converted"));
        QCOMPARE(bySource.value(source).value(QLatin1String("output")).toString(),
                 home + QStringLiteral("/Music/Tonquil/open.mp3"));
        QCOMPARE(bySource.value(locked).value(QLatin1String("error")).toString(),
                 QStringLiteral("Permission denied"));
        QVERIFY(decodes(home + QStringLiteral("/Music/Tonquil/open.mp3")));

        const CliRun probe =
            runCli(priv + QStringList{QStringLiteral("probe"), QStringLiteral("--json"), locked}, setup);
        QCOMPARE(probe.lines.value(0).value(QLatin1String("error")).toString(),
                 QStringLiteral("Permission denied"));
    }

    void settingsFifosDoNotBlock()
    {
        QTemporaryDir config;
        QVERIFY(QDir().mkpath(config.path() + QStringLiteral("/Tonquil")));
        // Opening a FIFO for reading normally waits for a writer, and none comes here. A program
        // that opens its settings file without checking what it is would hang.
        QCOMPARE(
            ::mkfifo(QFile::encodeName(config.path() + QStringLiteral("/Tonquil/Tonquil.ini")).constData(),
                     0600),
            0);
        QCOMPARE(
            ::mkfifo(QFile::encodeName(config.path() + QStringLiteral("/user-dirs.dirs")).constData(), 0600),
            0);
        // The time limit keeps a blocked run from holding up the test, and the checks of finished
        // then report it.
        RunSetup setup{.env = {{QStringLiteral("XDG_CONFIG_HOME"), config.path()}}, .timeoutMs = 30000};
        const CliRun formats = runCli({QStringLiteral("formats"), QStringLiteral("--json")}, setup);
        QVERIFY(formats.finished);
        QCOMPARE(formats.exitCode, 0);
        // convert is tried as well as formats, because it goes on to use the settings and make an
        // output folder, and both FIFOs are still in place.
        const CliRun convert = runCli({QStringLiteral("convert"), QStringLiteral("--format"),
                                       QStringLiteral("MP3"), QStringLiteral("--json"),
                                       QStringLiteral("--output"), path(QStringLiteral("out-fifo")), mp3},
                                      setup);
        QVERIFY(convert.finished);
        QCOMPARE(stateOf(convert.lines.value(0)), QStringLiteral("converted"));
    }

    void helpFitsEightyColumns_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("program") << QStringList{QStringLiteral("--help")};
        for (const char *command : {"formats", "probe", "tags", "convert"})
            QTest::newRow(command) << QStringList{QLatin1String(command), QStringLiteral("--help")};
    }
    void helpFitsEightyColumns()
    {
        QFETCH(QStringList, args);
        const CliRun run = runCli(args);
        QCOMPARE(run.exitCode, 0);
        // Decoding comes first so that size() counts characters; in bytes, a line with a non-ASCII
        // character would seem longer than it is on screen.
        const QString text = QString::fromUtf8(run.out);
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString &line : lines)
            QVERIFY2(line.size() <= 80, qPrintable(line));
        // No settings key; the exit statuses once, signals included.
        QVERIFY2(!text.contains(QLatin1String("com.tq.")), qPrintable(text));
        QCOMPARE(text.count(QLatin1String("Exit status")), 1);
        // A process ended by a signal is reported as 128 plus the signal's number: SIGTERM is 15,
        // hence 143.
        QVERIFY(text.contains(QLatin1String("143 SIGTERM")));
        if (args.first() == QLatin1String("convert")) {
            // A screen: the synopsis, one line per option, and the manual for the rules.
            QVERIFY2(lines.size() <= 31, qPrintable(text));
            QVERIFY(lines.first().startsWith(QLatin1String("Usage: tonquil-cli convert --format NAME")));
            QVERIFY(text.contains(QLatin1String("man tonquil-cli")));
            const qsizetype options = lines.indexOf(QStringLiteral("Options:"));
            QVERIFY(options > 0);
            // An entry has two spaces, an option, perhaps its long form and a value name in
            // capitals, then at least two spaces and the description: "  -x, --example NAME  Text"
            // matches. A description wrapped onto a second line does not, which enforces one line
            // per option.
            static const QRegularExpression option(QStringLiteral("^  -\\S*(, --\\S+)?( [A-Z]+)?  +\\S"));
            // The list of options ends at the first blank line or at the end of the text.
            for (qsizetype i = options + 1; i < lines.size() && !lines.at(i).isEmpty(); ++i)
                QVERIFY2(option.match(lines.at(i)).hasMatch(), qPrintable(lines.at(i)));
        }
        // Only the "program" row has a single argument; the other rows name a command before
        // --help.
        if (args.size() == 1) {
            QVERIFY(text.contains(QLatin1String("-V, --version")));
            QVERIFY(text.contains(QLatin1String("man tonquil-cli")));
            // Each command's usage on one line, its description indented below it.
            for (const char *command : {"formats", "probe", "tags", "convert"}) {
                // After the command's name the pattern wants a space or the end of the line, so a
                // longer word that merely begins with it is not found.
                const qsizetype at = lines.indexOf(
                    QRegularExpression(QStringLiteral("^  %1( .*)?$").arg(QLatin1String(command))));
                QVERIFY2(at >= 0, command);
                // value() gives an empty string past the last line, so a command listed without a
                // description fails here. More than ten characters are required below, so the
                // indentation alone is not enough.
                QVERIFY(lines.value(at + 1).startsWith(QStringLiteral("      ")));
                QVERIFY(lines.value(at + 1).trimmed().size() > 10);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestCliHostile)
#include "tst_cli_hostile.moc"
