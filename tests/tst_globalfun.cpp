/*
 * Checks the shared helper functions for time texts, folder listings, output names, identifiers,
 * version numbers and default folders. Most tests are table-driven: a _data() function supplies
 * the rows and the function of the same name runs once per row. File tests build a small tree in a
 * temporary folder with touch() and compare the returned paths with it. Two tests alter state that
 * outlives them within the process: guid() rewrites a stored setting, and homeAndOutputFolders()
 * redirects environment variables and puts them back before comparing.
 */
#include "core/Shared/TQFileLocalManager.h"
#include "Fixtures.h"
#include "core/Services/KSConfigManager.h"
#include "core/Shared/GlobalFun.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"

#include <QRegularExpression>
#include <QtTest>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Creates an empty file along with its missing parent folders; an existing file is emptied. A
// failed QVERIFY2 returns from this helper alone, so the calling test is marked as failed but
// carries on.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

/// The expected listing, walked with Qt's own unsorted directory reader.
void expectedListing(const QString &folder, const QStringList &filter, QSet<QString> &seen, QStringList &out)
{
    // Hidden and System are both needed: the first brings in dot files, the second dangling links,
    // which the exists() test below must then reject.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &info : entries) {
        if (info.isDir()) {
            // Canonical paths resolve links, so a folder reached by two routes is walked once and
            // a link cycle ends. The caller has to put the root into seen, or a link back to it
            // would be walked again.
            if (!seen.contains(info.canonicalFilePath())) {
                seen.insert(info.canonicalFilePath());
                expectedListing(info.filePath(), filter, seen, out);
            }
        } else if (info.exists() && info.fileName().lastIndexOf(QLatin1Char('.')) > 0 &&
                   filter.contains(info.suffix(), Qt::CaseInsensitive)) {
            out.append(info.filePath());
        }
    }
}

} // namespace

class TestGlobalFun : public QObject
{
    Q_OBJECT

private slots:
    // Has to run before guid(), which removes and rewrites a key in the settings that
    // TQSettings::open() returns.
    void initTestCase() { Fixtures::isolateSettings(); }

    void timeString_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << QStringLiteral("00:00:00");
        // Fractions are cut off, not rounded: rounding 59.999 would carry over into 00:01:00.
        QTest::newRow("fraction dropped") << 59.999 << QStringLiteral("00:00:59");
        QTest::newRow("minute and second") << 61.0 << QStringLiteral("00:01:01");
        QTest::newRow("just below an hour") << 3599.9 << QStringLiteral("00:59:59");
        QTest::newRow("one hour") << 3600.0 << QStringLiteral("01:00:00");
        // 3723.4 is 1 * 3600 + 2 * 60 + 3.4, which gives 01:02:03.
        QTest::newRow("mixed") << 3723.4 << QStringLiteral("01:02:03");
        // Hours do not wrap into days and may take more than two digits: 360000 / 3600 = 100.
        QTest::newRow("hundred hours") << 360000.0 << QStringLiteral("100:00:00");
        // Values without a sensible clock time, meaning negative, NaN and infinite ones, all read
        // as zero.
        QTest::newRow("negative") << -5.0 << QStringLiteral("00:00:00");
        QTest::newRow("nan") << qQNaN() << QStringLiteral("00:00:00");
        QTest::newRow("infinite") << qInf() << QStringLiteral("00:00:00");
    }
    void timeString()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(GlobalFun::getTimeStringBySecond(seconds), text);
    }

    void secondsFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("seconds");
        QTest::newRow("hh:mm:ss") << QStringLiteral("00:01:02") << 62.0;
        QTest::newRow("hours") << QStringLiteral("02:00:00") << 7200.0;
        // Fields need no leading zeros and the seconds may have a fraction: 3600 + 120 + 3.5 =
        // 3723.5.
        QTest::newRow("decimal seconds") << QStringLiteral("1:2:3.5") << 3723.5;
        // Fields are counted from the left, starting with hours. A lone "5" is therefore 5 * 3600
        // = 18000, and "0:30" below is thirty minutes, not thirty seconds.
        QTest::newRow("no colon is hours") << QStringLiteral("5") << 18000.0;
        QTest::newRow("two fields") << QStringLiteral("0:30") << 1800.0;
        QTest::newRow("extra fields ignored") << QStringLiteral("00:00:10:99") << 10.0;
        QTest::newRow("empty") << QString() << 0.0;
        // A bad field counts as 0 without spoiling the others, so the middle "01" still adds 60.
        QTest::newRow("not a number counts 0") << QStringLiteral("aa:01:xx") << 60.0;
        QTest::newRow("transcoder N/A") << QStringLiteral("N/A bitr") << 0.0;
        QTest::newRow("infinity counts 0") << QStringLiteral("inf:00:01") << 1.0;
    }
    void secondsFromText()
    {
        QFETCH(QString, text);
        QFETCH(double, seconds);
        QCOMPARE(GlobalFun::getSecondsByTimeString(text), seconds);
    }

    // Checks one mixed tree in two ways: as a set against the independent walker, then as an exact
    // sequence. The tree holds names with no usable extension, a folder named like an audio file,
    // and links to files.
    void listingOrderAndFilter()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        touch(root + QStringLiteral("/A.MP3"));
        touch(root + QStringLiteral("/b.txt"));
        touch(root + QStringLiteral("/sub/c.flac"));
        touch(root + QStringLiteral("/sub/deeper/e.Wav"));
        touch(root + QStringLiteral("/sub/skip.doc"));
        touch(root + QStringLiteral("/z.m4a"));
        touch(root + QStringLiteral("/.hidden.ogg"));
        touch(root + QStringLiteral("/mp3"));
        touch(root + QStringLiteral("/.mp3"));
        touch(root + QStringLiteral("/trailing."));
        touch(root + QStringLiteral("/folder.mp3/inner.aac"));
        // A link to a file is listed under its own name, while one whose target is missing must
        // not appear.
        QVERIFY(QFile::link(root + QStringLiteral("/A.MP3"), root + QStringLiteral("/link.mp3")));
        QVERIFY(QFile::link(root + QStringLiteral("/nowhere"), root + QStringLiteral("/dead.mp3")));

        const QStringList filter = KSConfigManager::getSupportedFmts();
        const QStringList listed = GlobalFun::fileListAtDirenctoryFilter(root, filter);
        // The root counts as visited from the start, as expectedListing() requires.
        QSet<QString> seen{QFileInfo(root).canonicalFilePath()};
        QStringList walked;
        expectedListing(root, filter, seen, walked);
        // Compared as sets because the walker reads folders unsorted; the order is checked
        // separately below.
        QCOMPARE(QSet<QString>(listed.begin(), listed.end()), QSet<QString>(walked.begin(), walked.end()));
        // Each folder in file-manager order, depth-first.
        QStringList inOrder;
        // A folder's files appear at the place where the folder itself sorts. folder.mp3 is
        // entered rather than listed, so inner.aac comes between A.MP3 and link.mp3.
        for (const char *name : {"/.hidden.ogg", "/A.MP3", "/folder.mp3/inner.aac", "/link.mp3",
                                 "/sub/c.flac", "/sub/deeper/e.Wav", "/z.m4a"})
            inOrder << root + QLatin1String(name);
        QCOMPARE(listed, inOrder);

        const QStringList names{QStringLiteral("A.MP3"),       QStringLiteral("c.flac"),
                                QStringLiteral("e.Wav"),       QStringLiteral("z.m4a"),
                                QStringLiteral(".hidden.ogg"), QStringLiteral("inner.aac"),
                                QStringLiteral("link.mp3")};
        QStringList listedNames;
        for (const QString &path : listed)
            listedNames.append(QFileInfo(path).fileName());
        QCOMPARE(QSet<QString>(listedNames.begin(), listedNames.end()),
                 QSet<QString>(names.begin(), names.end()));
        QVERIFY(listed.contains(root + QStringLiteral("/sub/deeper/e.Wav")));

        // Upper-case filter items match lower-case names as well.
        QCOMPARE(GlobalFun::fileListAtDirenctoryFilter(root, {QStringLiteral("FLAC")}),
                 QStringList{root + QStringLiteral("/sub/c.flac")});
        // An empty filter matches nothing; it does not mean "all files".
        QVERIFY(GlobalFun::fileListAtDirenctoryFilter(root, {}).isEmpty());
        // A root that is a plain file, or that does not exist, gives an empty list.
        QVERIFY(GlobalFun::fileListAtDirenctoryFilter(root + QStringLiteral("/A.MP3"), filter).isEmpty());
        QVERIFY(GlobalFun::fileListAtDirenctoryFilter(root + QStringLiteral("/missing"), filter).isEmpty());
    }

    // Four files and four folders with alternating names tell depth-first from breadth-first
    // order. Breadth-first would give a.mp3, b.mp3, c.mp3 and d.mp3 before any x.mp3; here the
    // contents of adir must come straight after a.mp3.
    void listingIsDepthFirst()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        for (const char *name : {"a", "b", "c", "d"}) {
            touch(root + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".mp3"));
            touch(root + QLatin1Char('/') + QLatin1String(name) + QStringLiteral("dir/x.mp3"));
            touch(root + QLatin1Char('/') + QLatin1String(name) + QStringLiteral("dir/y.mp3"));
        }
        QStringList expected;
        for (const char *name : {"a", "b", "c", "d"}) {
            const QString prefix = root + QLatin1Char('/') + QLatin1String(name);
            expected << prefix + QStringLiteral(".mp3") << prefix + QStringLiteral("dir/x.mp3")
                     << prefix + QStringLiteral("dir/y.mp3");
        }
        QCOMPARE(GlobalFun::fileListAtDirenctoryFilter(root, {QStringLiteral("mp3")}), expected);
    }

    void listingOrder_data()
    {
        QTest::addColumn<QStringList>("names"); ///< created in this order; "x/" is a folder with a.mp3
        QTest::addColumn<QStringList>("expected");
        // Packs several names into one literal, split at "|". fromUtf8() is needed for the
        // accented row.
        auto list = [](const char *text) { return QString::fromUtf8(text).split(QLatin1Char('|')); };
        // Plain text order would put "10" before "2" and upper case before lower case; the
        // expected order shows neither.
        QTest::newRow("numbers by value, case ignored")
            << list("track 10.mp3|Track 2.mp3|track 1.mp3") << list("track 1.mp3|Track 2.mp3|track 10.mp3");
        QTest::newRow("disc folders") << list("CD10/|cd2/|CD1/") << list("CD1/a.mp3|cd2/a.mp3|CD10/a.mp3");
        // A leading zero does not change the value, so 01 sorts as 1, ahead of 9.
        QTest::newRow("leading numbers")
            << list("10.mp3|9.mp3|100.mp3|01.mp3") << list("01.mp3|9.mp3|10.mp3|100.mp3");
        QTest::newRow("folders sort among files") << list("b.mp3|a/|c.mp3") << list("a/a.mp3|b.mp3|c.mp3");
        // Ignoring case leaves these two names tied, and the byte values settle it: "A" is 0x41
        // and "a" is 0x61. The row needs a file system that tells the two names apart.
        QTest::newRow("names equal but for case keep byte order")
            << list("a.mp3|A.mp3") << list("A.mp3|a.mp3");
        QTest::newRow("accents beside their letter")
            << list("Zoo.mp3|Émile.mp3|eagle.mp3|f.mp3") << list("eagle.mp3|Émile.mp3|f.mp3|Zoo.mp3");
    }
    void listingOrder()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        for (const QString &name : names)
            touch(dir.path() + QLatin1Char('/') +
                  (name.endsWith(QLatin1Char('/')) ? name + QStringLiteral("a.mp3") : name));
        QStringList listed;
        // Cuts off the root and the slash after it, so rows can state relative paths.
        for (const QString &path : GlobalFun::fileListAtDirenctoryFilter(dir.path(), {QStringLiteral("mp3")}))
            listed << path.mid(dir.path().size() + 1);
        QCOMPARE(listed, expected);
    }

    // Covers a link to the root, a folder linking to itself, a second name for a folder and a link
    // leading out of the tree. The first three must not repeat any file, yet the outside folder is
    // still followed.
    void listingStopsAtLinkCycles()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        touch(root + QStringLiteral("/top.mp3"));
        touch(root + QStringLiteral("/sub/inner.mp3"));
        QVERIFY(QFile::link(root, root + QStringLiteral("/sub/back-to-root")));
        QVERIFY(QFile::link(root + QStringLiteral("/sub"), root + QStringLiteral("/sub/self")));
        QVERIFY(QFile::link(root + QStringLiteral("/sub"), root + QStringLiteral("/alias")));
        QTemporaryDir outside;
        touch(outside.path() + QStringLiteral("/far.mp3"));
        QVERIFY(QFile::link(outside.path(), root + QStringLiteral("/sub/outside")));

        const QStringList listed = GlobalFun::fileListAtDirenctoryFilter(root, {QStringLiteral("mp3")});
        // Just the file names are compared, since inner.mp3 can be reached both through sub and
        // through alias and the test does not fix which path is reported.
        QStringList names;
        for (const QString &path : listed)
            names.append(QFileInfo(path).fileName());
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("far.mp3"), QStringLiteral("inner.mp3"),
                                     QStringLiteral("top.mp3")}));
    }

    void listingUnreadableFolder()
    {
        // Root can read the folder whatever its mode, so the locked case could not be produced.
        if (geteuid() == 0)
            QSKIP("permissions do not apply to root");
        QTemporaryDir dir;
        touch(dir.path() + QStringLiteral("/ok.mp3"));
        touch(dir.path() + QStringLiteral("/locked/hidden.mp3"));
        // With write permission alone the folder can be neither read nor entered. The listing has
        // to skip it and still return the files beside it.
        QVERIFY(QFile::setPermissions(dir.path() + QStringLiteral("/locked"), QFileDevice::WriteOwner));
        const QStringList listed = GlobalFun::fileListAtDirenctoryFilter(dir.path(), {QStringLiteral("mp3")});
        // Restored before the comparison because a failing QCOMPARE returns at once, and
        // QTemporaryDir could not then empty the locked folder on cleanup.
        QFile::setPermissions(dir.path() + QStringLiteral("/locked"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(listed, QStringList{dir.path() + QStringLiteral("/ok.mp3")});
    }

    void listingNames()
    {
        QTemporaryDir dir;
        const QString unicode = dir.path() + QStringLiteral("/Ünïcödé 日本 song.mp3");
        touch(unicode);
        // A name that is not valid UTF-8 (Latin-1 e acute).
        const QByteArray latin1 = QFile::encodeName(dir.path()) + "/caf\xe9.mp3";
        // Uses the system call because the name must reach the disk as raw bytes; a path given to
        // QFile is a QString and would be encoded again.
        const int fd = ::open(latin1.constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);

        const QStringList listed = GlobalFun::fileListAtDirenctoryFilter(dir.path(), {QStringLiteral("mp3")});
        QCOMPARE(listed.size(), 2);
        QVERIFY(listed.contains(unicode));
        QVERIFY(QFileInfo::exists(unicode));
        // The order of the two results is left open, so the one that is not the Unicode name is
        // picked here. Its odd byte has no exact QString form, which is why just the start and the
        // end are checked.
        const QString other = listed.at(listed.at(0) == unicode ? 1 : 0);
        QVERIFY(other.startsWith(dir.path() + QStringLiteral("/caf")));
        QVERIFY(other.endsWith(QStringLiteral(".mp3")));
    }

    void makeSureFolderExists()
    {
        QTemporaryDir dir;
        // An empty path is refused rather than taken as the current folder.
        QVERIFY(!GlobalFun::MakeSureFolderExsist(QString()));

        const QString existing = dir.path() + QStringLiteral("/existing");
        touch(existing + QStringLiteral("/keep.txt"));
        // Adding or removing an entry would change the folder's modification time, so an equal
        // time shows that an existing folder is left alone.
        const QDateTime before = QFileInfo(existing).lastModified();
        QVERIFY(GlobalFun::MakeSureFolderExsist(existing));
        QCOMPARE(QFileInfo(existing).lastModified(), before);
        QVERIFY(QFileInfo::exists(existing + QStringLiteral("/keep.txt")));

        const QString deep = dir.path() + QStringLiteral("/a/b/c/d");
        QVERIFY(GlobalFun::MakeSureFolderExsist(deep));
        QVERIFY(QFileInfo(deep).isDir());

        const QString file = dir.path() + QStringLiteral("/plain");
        touch(file);
        // A file occupying the name is a failure, and it must survive the attempt. A path below a
        // file fails too, as a file cannot hold a folder.
        QVERIFY(!GlobalFun::MakeSureFolderExsist(file));
        QVERIFY(QFileInfo(file).isFile());
        QVERIFY(!GlobalFun::MakeSureFolderExsist(file + QStringLiteral("/below")));

        // A link to a folder counts as an existing folder.
        QVERIFY(QFile::link(existing, dir.path() + QStringLiteral("/linked")));
        QVERIFY(GlobalFun::MakeSureFolderExsist(dir.path() + QStringLiteral("/linked")));
    }

    // In taken, a trailing "/" stands for a folder and a trailing "@" for a dangling link; other
    // names become plain files. Paths are relative to the temporary folder that freeOutputName()
    // creates for the row.
    void freeOutputName_data()
    {
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("expected");
        const QString song = QStringLiteral("song.mp3");
        const QString mp3 = QStringLiteral("mp3");
        QTest::newRow("free") << QStringList{} << song << mp3 << song;
        QTest::newRow("extension added") << QStringList{} << QStringLiteral("song") << mp3 << song;
        QTest::newRow("other extension kept, new one added")
            << QStringList{} << QStringLiteral("song.m4a") << mp3 << QStringLiteral("song.m4a.mp3");
        // The extension must match exactly to count as present, so "song.MP3" gets a second one.
        QTest::newRow("extension compared with case")
            << QStringList{} << QStringLiteral("song.MP3") << mp3 << QStringLiteral("song.MP3.mp3");
        QTest::newRow("first clash") << QStringList{song} << song << mp3 << QStringLiteral("song(1).mp3");
        QTest::newRow("second clash") << QStringList{song, QStringLiteral("song(1).mp3")} << song << mp3
                                      << QStringLiteral("song(2).mp3");
        QTest::newRow("third clash") << QStringList{song, QStringLiteral("song(1).mp3"),
                                                    QStringLiteral("song(2).mp3")}
                                     << song << mp3 << QStringLiteral("song(3).mp3");
        // A name already ending in "(1)" goes on counting from there instead of becoming
        // "song(1)(1).mp3". Other numbers are treated as part of the title, as the next row shows
        // with "(5)".
        QTest::newRow("name ending in (1) goes on with (2)")
            << QStringList{QStringLiteral("song(1).mp3")} << QStringLiteral("song(1).mp3") << mp3
            << QStringLiteral("song(2).mp3");
        QTest::newRow("other counter gets a tag")
            << QStringList{QStringLiteral("song(5).mp3")} << QStringLiteral("song(5).mp3") << mp3
            << QStringLiteral("song(5)(1).mp3");
        // The second taken file sets a trap: if counting changed the "(1)" of the folder, the
        // result would move into dir(2). The number belongs in the file name alone.
        QTest::newRow("folder with (1) untouched")
            << QStringList{QStringLiteral("dir(1)/song.mp3"), QStringLiteral("dir(2)/song(1).mp3")}
            << QStringLiteral("dir(1)/song.mp3") << mp3 << QStringLiteral("dir(1)/song(1).mp3");
        QTest::newRow("folder at the name counts as taken")
            << QStringList{QStringLiteral("song.mp3/")} << song << mp3 << QStringLiteral("song(1).mp3");
        // An ordinary existence test follows the link and reports the name as free, so links need
        // a check of their own.
        QTest::newRow("dangling link counts as taken")
            << QStringList{QStringLiteral("song.mp3@")} << song << mp3 << QStringLiteral("song(1).mp3");
        // With no extension requested the number goes at the end and no dot is added.
        QTest::newRow("no extension asked") << QStringList{QStringLiteral("notes")} << QStringLiteral("notes")
                                            << QString() << QStringLiteral("notes(1)");
        // One name may hold 255 bytes of UTF-8; a longer one is shortened before "(n)" and the extension.
        const QString a251 = QString(251, u'a'), a248 = QString(248, u'a'), a247 = QString(247, u'a');
        // 251 letters plus the 4 bytes of ".mp3" make exactly 255, so nothing is cut.
        QTest::newRow("255 bytes fit")
            << QStringList{} << a251 + QStringLiteral(".mp3") << mp3 << a251 + QStringLiteral(".mp3");
        // "(1).mp3" takes 7 bytes, which leaves 255 - 7 = 248 for the name.
        QTest::newRow("long name clash is shortened")
            << QStringList{a251 + QStringLiteral(".mp3")} << a251 + QStringLiteral(".mp3") << mp3
            << a248 + QStringLiteral("(1).mp3");
        // The shortened name may be taken as well, so counting has to go on after the cut.
        QTest::newRow("long name second clash")
            << QStringList{a251 + QStringLiteral(".mp3"), a248 + QStringLiteral("(1).mp3")}
            << a251 + QStringLiteral(".mp3") << mp3 << a248 + QStringLiteral("(2).mp3");
        QTest::newRow("too long from the start")
            << QStringList{} << QString(300, u'a') << mp3 << a251 + QStringLiteral(".mp3");
        // Each é takes 2 bytes, so 126 of them plus ".mp3" make 256, one too many. Removing a
        // whole character gives 254; cutting a single byte would leave broken UTF-8.
        QTest::newRow("cut between two-byte characters")
            << QStringList{} << QString(126, u'é') << mp3 << QString(125, u'é') + QStringLiteral(".mp3");
        // The flag is two code points of 4 bytes each, giving 247 + 8 + 4 = 259 bytes. Dropping
        // one of them would fit at exactly 255 but leave half a flag, so both must go.
        QTest::newRow("a flag stays whole")
            << QStringList{} << a247 + QStringLiteral("🇩🇪") << mp3 << a247 + QStringLiteral(".mp3");
    }
    void freeOutputName()
    {
        QFETCH(QStringList, taken);
        QFETCH(QString, path);
        QFETCH(QString, ext);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString root = dir.path() + QLatin1Char('/');
        // Sets up the occupied names according to the suffix notation of the data table;
        // chopped(1) removes the "@" before the link is made.
        for (const QString &name : taken) {
            if (name.endsWith(QLatin1Char('/')))
                QVERIFY(QDir().mkpath(root + name));
            else if (name.endsWith(QLatin1Char('@')))
                QVERIFY(QFile::link(root + QStringLiteral("nowhere"), root + name.chopped(1)));
            else
                touch(root + name);
        }
        QDir().mkpath(QFileInfo(root + path).absolutePath());
        QCOMPARE(GlobalFun::makeSureFullPathIdenticalAndHaveExtention(root + path, ext), root + expected);
    }

    void guid()
    {
        // Upper-case hexadecimal in groups of 8, 4, 4, 4 and 12, without braces.
        const QRegularExpression form(
            QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
        const QString first = GlobalFun::getGUID();
        QVERIFY2(form.match(first).hasMatch(), qPrintable(first));
        // A second call must return the stored value, not generate another.
        QCOMPARE(GlobalFun::getGUID(), first);
        // Saved at once: a reader of the settings file sees it.
        QSettings reader(TQSettings::open()->fileName(), QSettings::IniFormat);
        QCOMPARE(reader.value(SettingsKeys::Guid).toString(), first);

        // Once the key is gone, the next call has to create and store a different value. A copy
        // kept in memory would make this part fail.
        TQSettings::open()->remove(SettingsKeys::Guid);
        const QString second = GlobalFun::getGUID();
        QVERIFY(form.match(second).hasMatch());
        QVERIFY(second != first);
        QCOMPARE(TQSettings::open()->value(SettingsKeys::Guid).toString(), second);
    }

    // Missing parts are filled with 0 and parts beyond the third are dropped, so the result has
    // three numbers even for an empty text.
    void versionPadding_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("padded");
        QTest::newRow("two parts") << QStringLiteral("2.1") << QStringLiteral("2.1.0");
        QTest::newRow("four parts") << QStringLiteral("1.2.3.4") << QStringLiteral("1.2.3");
        QTest::newRow("three parts") << QStringLiteral("1.2.3") << QStringLiteral("1.2.3");
        QTest::newRow("one part") << QStringLiteral("7") << QStringLiteral("7.0.0");
        QTest::newRow("empty") << QString() << QStringLiteral("0.0.0");
    }
    void versionPadding()
    {
        QFETCH(QString, version);
        QFETCH(QString, padded);
        QCOMPARE(GlobalFun::padVersionToThreeParts(version), padded);
    }

    void appVersions()
    {
        const QString version = GlobalFun::getAppVersion();
        // The build number is appended as a fourth part, so the version itself has to keep to
        // three.
        QCOMPARE(version.split(QLatin1Char('.')).size(), 3);
        QVERIFY(!GlobalFun::getAppBuildNumber().isEmpty());
        QCOMPARE(GlobalFun::getAppBuildVersion(),
                 version + QLatin1Char('.') + GlobalFun::getAppBuildNumber());
        QVERIFY(!GlobalFun::bundleID().isEmpty());
    }

    void releaseNumbers_data()
    {
        QTest::addColumn<QByteArray>("release");
        QTest::addColumn<int>("read");
        QTest::addColumn<uint>("major");
        QTest::addColumn<uint>("minor");
        QTest::addColumn<uint>("bugFix");
        // A marker that no row expects as a parsed value. Where it is still there afterwards, the
        // parser left that output untouched.
        const uint unset = 99;
        // Parsing ends after the third number, so the 18 behind the dash is not read.
        QTest::newRow("debian") << QByteArray("6.1.0-18-amd64") << 3 << 6u << 1u << 0u;
        QTest::newRow("plus suffix") << QByteArray("4.19.0+1") << 3 << 4u << 19u << 0u;
        QTest::newRow("two numbers") << QByteArray("5.15") << 2 << 5u << 15u << unset;
        // Reading stops at the first field that is not a number; the 1 after "x" is not moved up
        // into the minor place.
        QTest::newRow("stops at a word") << QByteArray("6.x.1") << 1 << 6u << unset << unset;
        QTest::newRow("nothing") << QByteArray("linux") << 0 << unset << unset << unset;
        QTest::newRow("empty") << QByteArray() << 0 << unset << unset << unset;
        // The first field exceeds the 32-bit unsigned maximum of 4294967295, so it counts as
        // unreadable and the valid fields after it are not reached.
        QTest::newRow("too large") << QByteArray("99999999999.1.2") << 0 << unset << unset << unset;
    }
    void releaseNumbers()
    {
        QFETCH(QByteArray, release);
        QFETCH(int, read);
        QFETCH(uint, major);
        QFETCH(uint, minor);
        QFETCH(uint, bugFix);
        // Must hold the same value as unset in the data function, or the rows with unwritten
        // outputs would fail.
        unsigned a = 99, b = 99, c = 99;
        QCOMPARE(GlobalFun::parseReleaseNumbers(release, &a, &b, &c), read);
        QCOMPARE(a, major);
        QCOMPARE(b, minor);
        QCOMPARE(c, bugFix);
        // Missing out-parameters are skipped.
        QCOMPARE(GlobalFun::parseReleaseNumbers(release, nullptr, nullptr, nullptr), read);
    }

    void systemVersion()
    {
        const QString text = GlobalFun::getSystemVersionString();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(text).hasMatch(),
                 qPrintable(text));
        const QString kernel = QSysInfo::kernelVersion();
        // The kernel's own text can carry a suffix such as "-18-amd64", so just the leading number
        // is compared.
        QCOMPARE(text.section(QLatin1Char('.'), 0, 0), kernel.section(QLatin1Char('.'), 0, 0));
    }

    void homeAndOutputFolders()
    {
        // The passwd entry names the real home; the output folders follow $HOME and its
        // user-dirs.dirs (a German desktop's Musik).
        const struct passwd *pw = getpwuid(getuid());
        QVERIFY(pw);
        QTemporaryDir home;
        // Kept so the redirected environment can be put back for whatever runs later in this
        // process.
        const QByteArray savedHome = qgetenv("HOME");
        const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
        touch(home.path() + QStringLiteral("/.config/user-dirs.dirs"));
        QFile dirs(home.path() + QStringLiteral("/.config/user-dirs.dirs"));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_VIDEOS_DIR=\"$HOME/Filme\"\n");
        dirs.close();
        // Results are gathered while HOME points to the temporary folder and compared after it is
        // restored, since a failing QCOMPARE would return with the redirection still in place.
        const QString real = RealHomeDirectory();
        const QString mp3 = TQFileLocalManager::getDefaultOutputDir(QStringLiteral("MP3"));
        const QString unused = TQFileLocalManager::getDefaultOutputDir(QStringLiteral("No Such Format 7f3a"));
        const QString upper = TQFileLocalManager::getDefaultUpperOutputDir();
        const QString converted = TQFileLocalManager::getAudioConvertedDir();
        // A FIFO there would block QStandardPaths; the defaults stand in for it.
        QVERIFY(dirs.remove());
        QVERIFY(::mkfifo(QFile::encodeName(dirs.fileName()).constData(), 0600) == 0);
        // Opening a FIFO for reading waits until a writer appears, and there is none, so the test
        // would hang here if the file were opened that way.
        const QString withFifo = TQFileLocalManager::getDefaultOutputDir(QStringLiteral("MP3"));
        qputenv("HOME", savedHome);
        qputenv("XDG_CONFIG_HOME", savedConfig);

        // HOME named the temporary folder during the call, so a match with the passwd entry shows
        // that the variable was not used.
        QCOMPARE(real, QFile::decodeName(pw->pw_dir));
        const QString base = home.path() + QStringLiteral("/Musik/Tonquil");
        QCOMPARE(mp3, base + QStringLiteral("/MP3"));
        QCOMPARE(unused, base + QStringLiteral("/No Such Format 7f3a"));
        // Asking for a format's folder returns the path without creating it. The same holds for
        // the converted folder below, while the upper folder does exist after these calls.
        QVERIFY(!QFileInfo::exists(unused));
        QCOMPARE(upper, base);
        QVERIFY(QFileInfo(base).isDir());
        QCOMPARE(converted, home.path() + QStringLiteral("/Filme/Tonquil/Audio Converted"));
        QVERIFY(!QFileInfo::exists(converted));
        // With user-dirs.dirs unusable, the standard name "Music" replaces the configured "Musik",
        // still under the redirected HOME.
        QCOMPARE(withFifo, home.path() + QStringLiteral("/Music/Tonquil/MP3"));
    }
};

// Provides main() with a QCoreApplication, so no display is needed. The .moc include after it
// supplies the code for a Q_OBJECT class declared in a source file.
QTEST_GUILESS_MAIN(TestGlobalFun)
#include "tst_globalfun.moc"
