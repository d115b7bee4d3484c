// The settings file and user-dirs.dirs as they are found on disk: FIFOs, links, damage,
// files far larger than any settings need.
#include "core/Shared/TQUserDirs.h"
#include "LogCapture.h"
#include "core/Shared/TQSettings.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Replaces the whole content and has the bytes in the file on return, since it is closed there. A
// failed QVERIFY2 leaves only this helper: the failure is recorded, but the calling test goes on.
void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList damagedCopies(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("Tonquil.ini.damaged-*")}, QDir::Files | QDir::Hidden);
}

// The quote on the broken line is never closed, so a reader would take the two lines after it into
// that value. The quote row expects both of those keys back and the broken key gone.
const QByteArray kQuoteDamage = "[General]\nguid=ABC\nbroken=\"no end\nDEFAULT_OUTPUT_PATH_KEY=/music/out\n"
                                "com.tq.iTunesPlaylistNameKey=Mine\n";
/// An unterminated section header is the one damage QSettings itself reports.
const QByteArray kLineDamage = "[General]\nguid=ABC\n[Broken\nDEFAULT_OUTPUT_PATH_KEY=/music/out\n";

} // namespace

// Each test points XDG_CONFIG_HOME at a temporary folder of its own before it asks for a path. The
// variable stays set afterwards while the folder is deleted, so a new test must set it too and
// can't rely on the last one.
class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void pathIsQSettingsOwn()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        const QSettings own(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tonquil"),
                            QStringLiteral("Tonquil"));
        QCOMPARE(TQSettings::filePath(), own.fileName());
    }

    // Two outcomes are told apart. Where the file, its link target or the lock is no regular file,
    // the settings live in memory and the disk is left alone; a damaged or oversized file is
    // copied aside once and a usable one takes over. The ordinary link is the row with neither.
    void settingsFile_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("inMemory");
        QTest::addColumn<int>("copies");     ///< Tonquil.ini.damaged-* files afterwards
        QTest::addColumn<QString>("kept");   ///< key=value pairs read back, "|" between
        QTest::addColumn<QString>("logged"); ///< the one log line's text
        QTest::newRow("FIFO") << "fifo" << true << 0 << ""
                              << "not a regular file";
        QTest::newRow("link to a FIFO") << "link-fifo" << true << 0 << ""
                                        << "not a regular file";
        QTest::newRow("link to a folder") << "link-folder" << true << 0 << ""
                                          << "not a regular file";
        QTest::newRow("FIFO at the lock file") << "lock-fifo" << true << 0 << ""
                                               << "not a regular file";
        QTest::newRow("unterminated quote")
            << "quote" << false << 1
            << "guid=ABC|DEFAULT_OUTPUT_PATH_KEY=/music/out|com.tq.iTunesPlaylistNameKey=Mine"
            << "damaged";
        // The open header [Broken is closed rather than dropped, so the key after it comes back
        // under Broken instead of General.
        QTest::newRow("line QSettings rejects")
            << "line" << false << 1 << "guid=ABC|Broken/DEFAULT_OUTPUT_PATH_KEY=/music/out"
            << "damaged";
        QTest::newRow("quote damage through a link")
            << "link-quote" << false << 1 << "guid=ABC|com.tq.iTunesPlaylistNameKey=Mine"
            << "damaged";
        QTest::newRow("over 1 MB") << "big" << false << 1 << ""
                                   << "larger than 1 MB";
        QTest::newRow("over 1 MB through a link") << "link-big" << false << 1 << ""
                                                  << "larger than 1 MB";
        QTest::newRow("link to a regular file") << "link-regular" << false << 0 << "guid=ABC"
                                                << "";
    }
    void settingsFile()
    {
        QFETCH(QString, setup);
        QFETCH(bool, inMemory);
        QFETCH(int, copies);
        QFETCH(QString, kept);
        QFETCH(QString, logged);
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        const QString path = TQSettings::filePath();
        const QString folder = QFileInfo(path).path();
        // Lies outside the settings folder, so a copy counted there was made beside the link and
        // not beside its target.
        const QString target = config.path() + QStringLiteral("/elsewhere/target");
        QDir().mkpath(folder);
        QDir().mkpath(QFileInfo(target).path());
        QByteArray original;
        auto link = [&] { QVERIFY(QFile::link(target, path)); };
        if (setup == QLatin1String("fifo")) {
            // A plain open for reading blocks on a FIFO until a writer comes, so code that opened
            // the file first and looked at its type afterwards would hang here.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (setup == QLatin1String("link-fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
            link();
        } else if (setup == QLatin1String("link-folder")) {
            QVERIFY(QDir().mkpath(target));
            link();
        } else if (setup == QLatin1String("lock-fifo")) {
            write(path, "[General]\nguid=ABC\n");
            QCOMPARE(::mkfifo(QFile::encodeName(path + QStringLiteral(".lock")).constData(), 0600), 0);
        } else if (setup == QLatin1String("quote") || setup == QLatin1String("line")) {
            original = setup == QLatin1String("quote") ? kQuoteDamage : kLineDamage;
            write(path, original);
        } else if (setup == QLatin1String("link-quote")) {
            original = "[General]\nguid=ABC\nx=\"open\ncom.tq.iTunesPlaylistNameKey=Mine\n";
            write(target, original);
            link();
        } else if (setup == QLatin1String("big") || setup == QLatin1String("link-big")) {
            const QString file = setup == QLatin1String("big") ? path : target;
            write(file, "[General]\nguid=ABC\n");
            // Grows 19 valid bytes to 2,097,152, about twice the limit, by a hole that reads as
            // zeros. The log line has to name the size as the reason, as the text at the start is
            // good.
            QCOMPARE(::truncate(QFile::encodeName(file).constData(), 2 * 1024 * 1024), 0); // sparse
            original = readAll(file);
            if (setup == QLatin1String("link-big"))
                link();
        } else if (setup == QLatin1String("link-regular")) {
            write(target, "[General]\nguid=ABC\n");
            link();
        }
        const bool wasLink = QFileInfo(path).isSymLink();

        LogCapture log;
        {
            // The handle is gone before the next open(), so the value must come back from the
            // store itself. In the memory rows this shows that separate handles share one set of
            // settings.
            auto settings = TQSettings::open();
            settings->setValue(QStringLiteral("written"), 7);
        }
        QCOMPARE(TQSettings::open()->value(QStringLiteral("written")).toInt(), 7);
        QCOMPARE(TQSettings::inMemory(), inMemory);
        const QStringList lines = log.matching(QStringLiteral("settings file"));
        if (logged.isEmpty()) {
            QVERIFY2(lines.isEmpty(), qPrintable(lines.join(u'\n')));
        } else {
            // open() has run twice by now, so one line also means that the second call did not log
            // again.
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines.first().contains(logged), qPrintable(lines.first()));
        }

        const QStringList found = damagedCopies(folder);
        QCOMPARE(found.size(), copies);
        if (copies == 1) {
            QVERIFY(QRegularExpression(QStringLiteral("^Tonquil\\.ini\\.damaged-\\d{8}-\\d{6}$"))
                        .match(found.first())
                        .hasMatch());
            QCOMPARE(readAll(folder + QLatin1Char('/') + found.first()), original);
        }
        for (const QString &pair : kept.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            const QString key = pair.section(QLatin1Char('='), 0, 0);
            QCOMPARE(TQSettings::open()->value(key).toString(), pair.section(QLatin1Char('='), 1));
        }
        QCOMPARE(QFileInfo(path).isSymLink(), wasLink); // a link is written through, never replaced
        if (inMemory) {
            // Nothing was put in the FIFO's or folder's place, nor written to the file.
            QCOMPARE(QFileInfo(path).isFile(), setup == QLatin1String("lock-fifo"));
            // Only the lock-fifo row gets past this check, which also keeps readAll away from a
            // FIFO, where it would block.
            if (QFileInfo(path).isFile())
                QVERIFY(!readAll(path).contains("written"));
        } else {
            // What QSettings now reads from disk holds the kept keys and the new one.
            const QSettings disk(path, QSettings::IniFormat);
            // QSettings reports a format error for lines it rejects, so this shows that the mended
            // file parses.
            QCOMPARE(disk.status(), QSettings::NoError);
            QCOMPARE(disk.value(QStringLiteral("written")).toInt(), 7);
            QVERIFY(!disk.contains(QStringLiteral("broken")));
            QVERIFY(QFileInfo(path).size() < 1024);
        }
        // A second look at the repaired file neither copies nor logs again.
        log.clear();
        TQSettings::open();
        QCOMPARE(damagedCopies(folder).size(), copies);
        QVERIFY(log.matching(QStringLiteral("settings file")).isEmpty());
    }

    /// Lines QSettings rejects are mended on the disk by the check alone, with no key
    /// written afterwards; a file that reads cleanly is left as it is.
    void repairIsMadeOnTheDisk_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QByteArray>("repaired"); ///< equal to original: not damaged
        QTest::addColumn<QString>("kept");        ///< key=value pairs read back, "|" between
        // Only the missing bracket is added, which keeps bitrate in the MP3 section.
        QTest::newRow("open section header")
            << QByteArray("[General]\nguid=ABC\n[MP3\nbitrate=192\n")
            << QByteArray("[General]\nguid=ABC\n[MP3]\nbitrate=192\n") << "guid=ABC|MP3/bitrate=192";
        QTest::newRow("open header, CRLF and spaces")
            << QByteArray("[General]\r\nguid=ABC\r\n  [MP3 \r\nbitrate=192\r\n")
            << QByteArray("[General]\r\nguid=ABC\r\n[MP3]\r\nbitrate=192\r\n") << "guid=ABC|MP3/bitrate=192";
        QTest::newRow("open header on the last line")
            << QByteArray("[General]\nguid=ABC\n[MP3") << QByteArray("[General]\nguid=ABC\n[MP3]\n")
            << "guid=ABC";
        // With a line to remove, the # line goes too and x=1 stays. In the next row the ; line
        // survives, because that file isn't touched.
        QTest::newRow("line without a key") << QByteArray("[General]\nguid=ABC\nstray words\n# note\nx=1\n")
                                            << QByteArray("[General]\nguid=ABC\nx=1\n") << "guid=ABC|x=1";
        // The backslash at the line end joins ABC and DEF into ABCDEF. A check that looked at each
        // line alone would take DEF for a line without a key.
        QTest::newRow("continued value is no damage")
            << QByteArray("[General]\nguid=ABC\\\nDEF\n; note\n")
            << QByteArray("[General]\nguid=ABC\\\nDEF\n; note\n") << "guid=ABCDEF";
    }
    void repairIsMadeOnTheDisk()
    {
        QFETCH(QByteArray, original);
        QFETCH(QByteArray, repaired);
        QFETCH(QString, kept);
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        const QString path = TQSettings::filePath();
        const QString folder = QFileInfo(path).path();
        write(path, original);
        const bool damaged = original != repaired;

        LogCapture log;
        // The returned settings are dropped at once and no value is set, so the repair on disk has
        // to come from open() itself.
        TQSettings::open();
        QCOMPARE(log.matching(QStringLiteral("was damaged and is repaired")).size(), damaged ? 1 : 0);
        // Compared as raw bytes, because QSettings could read the same values from a file laid out
        // otherwise.
        QCOMPARE(readAll(path), repaired);
        QCOMPARE(damagedCopies(folder).size(), damaged ? 1 : 0);
        for (const QString &pair : kept.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            QCOMPARE(TQSettings::open()->value(pair.section(QLatin1Char('='), 0, 0)).toString(),
                     pair.section(QLatin1Char('='), 1));
        // The next start finds nothing to repair.
        log.clear();
        TQSettings::open();
        QVERIFY2(log.matching(QStringLiteral("settings file")).isEmpty(),
                 qPrintable(log.lines().join(u'\n')));
        QCOMPARE(readAll(path), repaired);
    }

    /// The check must never take what QSettings itself writes for damage: it would drop a key.
    void writtenValuesAreNeverDamage()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        QByteArray binary;
        for (int i = 0; i < 256; ++i)
            binary.append(char(i));
        // The values hold what a damage check could trip over: lone quotes, backslashes before
        // quotes, line breaks, separators, blanks at the ends, an empty list entry and letters
        // beyond ASCII.
        const QVariantMap values{
            {QStringLiteral("quotes"), QStringLiteral("say \"hi\" and \"")},
            {QStringLiteral("odd/\"key"), QStringLiteral("x")},
            {QStringLiteral("backslash"), QStringLiteral("C:\\path\\\"q")},
            {QStringLiteral("newline"), QStringLiteral("one\n\"two\r\nthree")},
            {QStringLiteral("punctuation"), QStringLiteral("  a;b,c=d\"  ")},
            {QStringLiteral("list"), QStringList{QStringLiteral("\"a"), QStringLiteral("b,\""), QString()}},
            {QStringLiteral("bytes"), binary},
            {QStringLiteral("unicode"), QStringLiteral("日本 \u201cquoted\u201d é")},
        };
        {
            // Written by plain QSettings, not TQSettings. The block matters: the destructor
            // flushes to disk, so the file is complete before open() checks it.
            QSettings direct(TQSettings::filePath(), QSettings::IniFormat);
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                direct.setValue(it.key(), it.value());
        }
        LogCapture log;
        auto settings = TQSettings::open();
        // Compared as variants, so the list must return as a list and the bytes as a byte array,
        // not only as similar text.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            QCOMPARE(settings->value(it.key()), it.value());
        QVERIFY(damagedCopies(QFileInfo(TQSettings::filePath()).path()).isEmpty());
        QVERIFY(log.matching(QStringLiteral("settings file")).isEmpty());
    }

    // Only the file names the folder Musik, and Music is the fallback, so the result tells whether
    // the file was used.
    void userDirs_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("music"); ///< below the home folder
        QTest::newRow("regular") << "regular"
                                 << "Musik";
        QTest::newRow("FIFO") << "fifo"
                              << "Music";
        QTest::newRow("over 1 MB") << "big"
                                   << "Music";
        QTest::newRow("absent") << "absent"
                                << "Music";
    }
    void userDirs()
    {
        QFETCH(QString, setup);
        QFETCH(QString, music);
        QTemporaryDir home;
        const QByteArray savedHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
        const QString dirs = TQUserDirs::userDirsFile();
        QCOMPARE(dirs, home.path() + QStringLiteral("/.config/user-dirs.dirs"));
        QDir().mkpath(QFileInfo(dirs).path());
        if (setup == QLatin1String("regular")) {
            write(dirs, "XDG_MUSIC_DIR=\"$HOME/Musik\"\n");
        } else if (setup == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(dirs).constData(), 0600), 0);
        } else if (setup == QLatin1String("big")) {
            // The entry at the head of the file is valid, so getting Music back shows that the
            // size alone ruled it out.
            write(dirs, "XDG_MUSIC_DIR=\"$HOME/Musik\"\n");
            QCOMPARE(::truncate(QFile::encodeName(dirs).constData(), 2 * 1024 * 1024), 0);
        }
        // Has to run while HOME still names the temporary folder, since the result is expected
        // below it both for the $HOME entry and for the fallback.
        const QString found = TQUserDirs::writableLocation(QStandardPaths::MusicLocation);
        // Restored ahead of the comparison, because a failing QCOMPARE returns from the test at
        // once.
        qputenv("HOME", savedHome);
        QCOMPARE(found, home.path() + QLatin1Char('/') + music);
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
