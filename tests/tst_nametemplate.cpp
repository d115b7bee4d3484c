/*
 * Checks how file name templates are expanded and validated, first by calling TQNameTemplate
 * directly and then through the settings and the command line. The direct tests are tables: a row
 * gives a template and tag values with the expected path, or a template with a piece of the
 * expected error text. The later tests cover what surrounds the template: a bad one must end the
 * command before output is made, one stored in the settings must be dropped if it nests too deep,
 * and a good one must lead a second run to the files of the first.
 */
#include "CliRunner.h"
#include "core/Conversion/TQConversionScheduler.h"
#include "core/Conversion/TQNameTemplate.h"
#include "Fixtures.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"

#include <QtTest>

using Values = TQNameTemplate::Values;

namespace
{

/// "artist=A;title=T" as template values.
Values valuesFrom(const QString &text)
{
    // Each pair is cut at its first "=", so a value may hold more of them, but no ";". Spaces
    // around a value are kept, which the trimming rows need. A pair without "=" becomes both key
    // and value, as left(-1) and mid(0) return the whole text.
    Values values;
    for (const QString &pair : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype at = pair.indexOf(QLatin1Char('='));
        values.insert(pair.left(at), pair.mid(at + 1));
    }
    return values;
}

/// {title} inside levels of brackets.
QString nested(int levels)
{
    // nested(2) is "[[{title}]]".
    return QString(levels, QLatin1Char('[')) + QStringLiteral("{title}") + QString(levels, QLatin1Char(']'));
}

} // namespace

// The temporary directory holds the sources and outputs of the tests that start the command line
// program; the table tests never touch it.
class TestNameTemplate : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    // Must come first: a later test writes a template into the settings and removes it again,
    // which must not reach the user's own.
    void initTestCase() { Fixtures::isolateSettings(); }

    void expand_data()
    {
        QTest::addColumn<QString>("nameTemplate");
        QTest::addColumn<Values>("values");
        QTest::addColumn<bool>("safe");
        QTest::addColumn<QString>("expected");
        // "track=3/10" is read as 3 and padded to two digits, giving "03". The bracket takes its "
        // - " along when the track is missing.
        const QString library = QStringLiteral("{artist}/{album}/[{track:02} - ]{title}");
        QTest::newRow("tagged") << library
                                << valuesFrom(QStringLiteral("artist=A;album=B;track=3/10;title=T")) << true
                                << QStringLiteral("A/B/03 - T");
        // Artist and album have fixed names to fall back on, while the title takes the source's
        // name, here "song". The track has no fallback, so its bracket disappears.
        QTest::newRow("untagged falls back")
            << library << Values{} << true << QStringLiteral("Unknown Artist/Unknown Album/song");
        QTest::newRow("album artist from artist")
            << QStringLiteral("{albumartist}/{title}") << valuesFrom(QStringLiteral("artist=X;title=T"))
            << true << QStringLiteral("X/T");
        QTest::newRow("album artist of its own")
            << QStringLiteral("{albumartist}/{title}")
            << valuesFrom(QStringLiteral("albumartist=Y;artist=X;title=T")) << true << QStringLiteral("Y/T");
        // A number field takes the leading number of its tag: "2/3" gives 2, "2004-05-01" gives
        // 2004, and "07" without padding gives 7.
        QTest::newRow("numbers only") << QStringLiteral("{disc}-{track} {year}")
                                      << valuesFrom(QStringLiteral("disc=2/3;track=07;year=2004-05-01"))
                                      << true << QStringLiteral("2-7 2004");
        QTest::newRow("padding") << QStringLiteral("[{disc:02}-]{track:02}")
                                 << valuesFrom(QStringLiteral("disc=1;track=5")) << true
                                 << QStringLiteral("01-05");
        // The artist is known but the year is not, so the whole bracket goes, artist included.
        QTest::newRow("bracket needs every field")
            << QStringLiteral("[{artist} {year} - ]{title}") << valuesFrom(QStringLiteral("artist=A;title=T"))
            << true << QStringLiteral("T");
        // A missing field drops its own bracket and not the one around it: "[ ({year})]" goes,
        // "B/" stays. The example also shows that a folder separator may stand inside a bracket.
        QTest::newRow("nested brackets")
            << QStringLiteral("[{album}[ ({year})]/]{title}") << valuesFrom(QStringLiteral("album=B;title=T"))
            << true << QStringLiteral("B/T");
        // A track of 0 counts as missing, so the bracket and its space go and no "0 song" comes
        // out.
        QTest::newRow("track 0 is no track")
            << QStringLiteral("[{track} ]{filename}") << valuesFrom(QStringLiteral("track=0")) << true
            << QStringLiteral("song");
        // A slash inside a value becomes "_", so a tag cannot add a folder level; only slashes of
        // the template do. The control character 0x07 at the end is replaced too, which gives the
        // last "_".
        QTest::newRow("unsafe characters")
            << QStringLiteral("{artist}/{title}")
            << valuesFrom(QStringLiteral("artist=AC/DC;title=a\\b:c*d?e\"f<g>h|i") + QChar(0x07)) << true
            << QStringLiteral("AC_DC/a_b_c_d_e_f_g_h_i_");
        // Trimming goes on until neither a space nor a dot is left at the end: "  Hi. . " becomes
        // "Hi".
        QTest::newRow("spaces and dots trimmed")
            << QStringLiteral("{artist}/{title}")
            << valuesFrom(QStringLiteral("artist= The Band. ;title=  Hi. . ")) << true
            << QStringLiteral("The Band/Hi");
        // Nothing is left of ".." and "." after trimming, so they are handled like missing tags
        // and cannot act as path steps.
        QTest::newRow("dot values take the fallback")
            << QStringLiteral("{album}/{title}") << valuesFrom(QStringLiteral("album=..;title=.")) << true
            << QStringLiteral("Unknown Album/song");
        // The genre has no fallback name. Left empty, the component would make the result "/T", an
        // absolute path, so "_" takes its place.
        QTest::newRow("empty folder component")
            << QStringLiteral("{genre}/{title}") << valuesFrom(QStringLiteral("title=T")) << true
            << QStringLiteral("_/T");
        // Windows reserves these names in any letter case and also with an extension. The
        // underscore therefore goes before the first dot: "aux.live" becomes "aux_.live", as
        // "aux.live_" would still be reserved.
        QTest::newRow("device names") << QStringLiteral("{album}/{artist}/{title}")
                                      << valuesFrom(QStringLiteral("album=con;artist=COM9;title=aux.live"))
                                      << true << QStringLiteral("con_/COM9_/aux_.live");
        // CONSOLE merely starts with a reserved name and COM0 is not treated as one, so both stay.
        QTest::newRow("not device names")
            << QStringLiteral("{album}/{title}") << valuesFrom(QStringLiteral("album=CONSOLE;title=COM0"))
            << true << QStringLiteral("CONSOLE/COM0");
        // With safe off, colons, question marks, outer spaces and device names stay. The slash in
        // a value is still replaced, because it would split the name into two folders.
        QTest::newRow("any characters") << QStringLiteral("{artist}/{album}/{title}")
                                        << valuesFrom(QStringLiteral("artist=AC/DC;album=CON;title= a:b? "))
                                        << false << QStringLiteral("AC_DC/CON/ a:b? ");
        QTest::newRow("any characters still no dot dot")
            << QStringLiteral("{album}/{title}") << valuesFrom(QStringLiteral("album=..;title=T")) << false
            << QStringLiteral("Unknown Album/T");
        // A folder gets no extension or suffix, so it may use the full 255 bytes; with plain ASCII
        // that is 255 characters.
        const QString longFolder(300, QLatin1Char('a'));
        QTest::newRow("300-character folder")
            << QStringLiteral("{album}/x") << valuesFrom(QStringLiteral("album=") + longFolder) << true
            << QString(255, QLatin1Char('a')) + QStringLiteral("/x");
        // 255 bytes less the room for ".mp3" and the free-name suffix: 220 bytes.
        const QString accents = QString(300, QChar(0xe9));
        // U+00E9 takes two bytes in UTF-8, so 220 bytes hold 110 of them. The limit counts bytes,
        // not characters.
        QTest::newRow("300-character title, two bytes each")
            << QStringLiteral("{title}") << valuesFrom(QStringLiteral("title=") + accents) << true
            << QString(110, QChar(0xe9));
        // This character takes four bytes in UTF-8 and two QChars in a QString. 220 / 4 = 55
        // characters fit, which is left(55 * 2) in QChars. A cut in the middle of a pair would
        // leave half a character.
        QString emoji;
        for (int i = 0; i < 300; ++i)
            emoji += QString::fromUcs4(U"\U0001F3B5", 1);
        QTest::newRow("300 four-byte characters cut whole")
            << QStringLiteral("{title}") << valuesFrom(QStringLiteral("title=") + emoji) << true
            << emoji.left(55 * 2);
        // 219 letters, two spaces and "c" are 222 bytes. The cut at 220 leaves one space at the
        // end, so trimming has to happen after cutting as well.
        QTest::newRow("cut leaves no trailing space")
            << QStringLiteral("{title}")
            << valuesFrom(QStringLiteral("title=") + QString(219, QLatin1Char('b')) + QStringLiteral("  c"))
            << true << QString(219, QLatin1Char('b'));
    }
    void expand()
    {
        QFETCH(QString, nameTemplate);
        QFETCH(Values, values);
        QFETCH(bool, safe);
        QFETCH(QString, expected);
        // "song" is the source's name for the title fallback, and "mp3" is the extension that room
        // is kept for.
        const QString name =
            TQNameTemplate::expand(nameTemplate, values, QStringLiteral("song"), safe, QStringLiteral("mp3"));
        QCOMPARE(name, expected);
        const QStringList components = name.split(QLatin1Char('/'));
        for (const QString &component : components)
            QVERIFY(component.toUtf8().size() <= 255);
        // The file name must still fit after ".mp3" (4 bytes) and a suffix such as "(999)" (5
        // bytes) are added. A title cut to 220 bytes comes to 229.
        QVERIFY(components.last().toUtf8().size() + 4 + 5 <= 255);
    }

    void validate_data()
    {
        // An empty second column means that the template is valid; otherwise it is a piece of text
        // the error must contain.
        QTest::addColumn<QString>("nameTemplate");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("valid") << QStringLiteral("{artist}/[{disc}-]{track:02} {title}") << QString();
        QTest::newRow("unknown field") << QStringLiteral("{artist}/{bogus}") << QStringLiteral("{bogus}");
        QTest::newRow("open brace") << QStringLiteral("{title") << QStringLiteral("not closed");
        // The message has to show the stray character in quotes, so the quotes are part of the
        // text looked for.
        QTest::newRow("stray brace") << QStringLiteral("title}") << QStringLiteral("\"}\"");
        QTest::newRow("open bracket") << QStringLiteral("[{track} - {title}") << QStringLiteral("not closed");
        QTest::newRow("stray bracket") << QStringLiteral("{title}]") << QStringLiteral("\"]\"");
        QTest::newRow("absolute") << QStringLiteral("/music/{title}") << QStringLiteral("absolute");
        QTest::newRow("leaves the folder") << QStringLiteral("../{title}") << QStringLiteral("..");
        // Padding applies to number fields, and the title is text. The next row shows that a width
        // without the leading 0 is refused as well. Both errors quote the field as it was written.
        QTest::newRow("padding on text") << QStringLiteral("{title:02}") << QStringLiteral("{title:02}");
        QTest::newRow("padding without zero") << QStringLiteral("{track:2}") << QStringLiteral("{track:2}");
        // The limit itself is still allowed; one level more is an error.
        QTest::newRow("nested to the limit") << nested(TQNameTemplate::kMaxNesting) << QString();
        QTest::newRow("nested past the limit")
            << nested(TQNameTemplate::kMaxNesting + 1) << QStringLiteral("nest deeper than");
        // Far beyond the limit the answer must still be the ordinary message, however long the
        // template is.
        QTest::newRow("nested 40000 levels") << nested(40000) << QStringLiteral("nest deeper than");
        // This template has two faults, too many levels and no closing brackets. The depth has to
        // be the one reported.
        QTest::newRow("deep and unclosed") << QString(40000, QLatin1Char('[')) + QStringLiteral("{title}")
                                           << QStringLiteral("nest deeper than");
    }
    void validate()
    {
        QFETCH(QString, nameTemplate);
        QFETCH(QString, mentions);
        const QString error = TQNameTemplate::validate(nameTemplate);
        // Needs no braces: QVERIFY2 expands to a single statement, so the else still belongs to
        // this if.
        if (mentions.isEmpty())
            QVERIFY2(error.isEmpty(), qPrintable(error));
        else
            QVERIFY2(error.contains(mentions), qPrintable(error));
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("unknown field")
            << QStringList{QStringLiteral("--name-template"), QStringLiteral("{nope}")}
            << QStringLiteral("{nope}");
        QTest::newRow("unbalanced") << QStringList{QStringLiteral("--name-template"),
                                                   QStringLiteral("[{title}")}
                                    << QStringLiteral("not closed");
        QTest::newRow("absolute") << QStringList{QStringLiteral("--name-template"),
                                                 QStringLiteral("/tmp/{title}")}
                                  << QStringLiteral("absolute");
        // Either option is fine alone; together they are refused, as both decide the folders of
        // the output.
        QTest::newRow("with keep-folders")
            << QStringList{QStringLiteral("--name-template"), QStringLiteral("{title}"),
                           QStringLiteral("--keep-folders")}
            << QStringLiteral("--keep-folders");
        QTest::newRow("jobs word") << QStringList{QStringLiteral("--jobs"), QStringLiteral("many")}
                                   << QStringLiteral("auto");
        // Sends the deep template through the real argument parsing too, where it must end as a
        // usage error and not as a crash.
        QTest::newRow("nested 40000 levels") << QStringList{QStringLiteral("--name-template"), nested(40000)}
                                             << QStringLiteral("nest deeper than");
    }
    void usageErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, mentions);
        const QString out = dir.filePath(QStringLiteral("out-usage"));
        // none.wav is never created, yet the message must be about the bad option, so a complaint
        // about the input alone would fail the test.
        const CliRun run = runCli(QStringList{QStringLiteral("convert"), QStringLiteral("--format"),
                                              QStringLiteral("MP3"), QStringLiteral("--output"), out} +
                                  args + QStringList{dir.filePath(QStringLiteral("none.wav"))});
        QVERIFY(run.finished);
        // Exit code 2 stands for wrong usage. Together with the check that the output folder does
        // not exist, it shows that the arguments are refused before work starts.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(QString::fromUtf8(run.err).contains(mentions), run.err.constData());
        QVERIFY(!QFileInfo::exists(out));
    }

    /// A stored template too deep to use names nothing; the sources' names stay.
    void deepTemplateFromTheSettings()
    {
        // The value is written directly into the settings, past the check the command line makes,
        // so reading the options has to validate it again. The second value, two levels deep, must
        // come back unchanged.
        TQSettings::open()->setValue(SettingsKeys::NameTemplate, nested(40000));
        QVERIFY(TQConversionScheduler::runOptionsFromSettings().nameTemplate.isEmpty());
        TQSettings::open()->setValue(SettingsKeys::NameTemplate, nested(2));
        QCOMPARE(TQConversionScheduler::runOptionsFromSettings().nameTemplate, nested(2));
        // Leaves no stored template behind that could name the outputs of a later test.
        TQSettings::open()->remove(SettingsKeys::NameTemplate);
    }

    /// Equal tags get the free-name suffix; a second run with --skip-existing finds them by
    /// the template's path; the tags inside keep the characters the name leaves out.
    void equalNamesAndSkipExisting()
    {
        // In the file name the colon, the question mark and the slash become "_", which gives
        // A_B/Same_ Song_.mp3. Both sources get the same tags and so the same path.
        const QStringList tags{QStringLiteral("-metadata"), QStringLiteral("title=Same: Song?"),
                               QStringLiteral("-metadata"), QStringLiteral("artist=A/B")};
        const QString one = Fixtures::makeAudio(dir.filePath(QStringLiteral("one.flac")), 1.0, tags);
        const QString two = Fixtures::makeAudio(dir.filePath(QStringLiteral("two.flac")), 1.0, tags);
        const QString out = dir.filePath(QStringLiteral("out-same"));
        // With one job the sources are converted in turn, so the second finds the name taken and
        // gets "(1)".
        const QStringList args{QStringLiteral("convert"),
                               QStringLiteral("--format"),
                               QStringLiteral("MP3"),
                               QStringLiteral("--json"),
                               QStringLiteral("--jobs"),
                               QStringLiteral("1"),
                               QStringLiteral("--output"),
                               out,
                               QStringLiteral("--name-template"),
                               QStringLiteral("{artist}/{title}"),
                               one,
                               two};
        const CliRun first = runCli(args, {.timeoutMs = 60000});
        QCOMPARE(first.exitCode, 0);
        const QString folder = out + QStringLiteral("/A_B");
        QCOMPARE(Fixtures::fileNames(folder),
                 (QStringList{QStringLiteral("Same_ Song_(1).mp3"), QStringLiteral("Same_ Song_.mp3")}));
        // The title tag keeps its colon and question mark: the cleaning is for the path and must
        // not reach the metadata.
        QCOMPARE(Fixtures::ffprobeTags(folder + QStringLiteral("/Same_ Song_.mp3"))
                     .value(QLatin1String("title"))
                     .toString(),
                 QStringLiteral("Same: Song?"));

        // The arguments are copied and extended by one option, so the second run differs from the
        // first in nothing else.
        const CliRun second =
            runCli(QStringList(args) << QStringLiteral("--skip-existing"), {.timeoutMs = 60000});
        QCOMPARE(second.exitCode, 0);
        // One JSON line for each of the two sources and one more at the end, which the loop leaves
        // out.
        QCOMPARE(second.lines.size(), 3);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(second.lines.at(i).value(QLatin1String("state")).toString(), QStringLiteral("skipped"));
            // Both sources report the file without a suffix, although the first run gave one of
            // them "(1)". The lookup uses the path the template yields and does not search for
            // numbered names.
            QCOMPARE(second.lines.at(i).value(QLatin1String("output")).toString(),
                     folder + QStringLiteral("/Same_ Song_.mp3"));
        }
        // Still the two files of the first run: a skipped source must not leave a "(2)" behind.
        QCOMPARE(Fixtures::fileNames(folder).size(), 2);
    }
};

// As the test class is defined in this .cpp file, its moc output has to be included below, after
// the class.
QTEST_MAIN(TestNameTemplate)
#include "tst_nametemplate.moc"
