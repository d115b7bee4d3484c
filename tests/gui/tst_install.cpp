/*
 * Checks what an installation of the program really contains. One InstallTree is filled before the
 * first test, and the tests after it just look at the result: files and their modes, the desktop
 * entry, the metainfo, the manual pages, the shell completion and the ffmpeg link. The tree has
 * two roots, "prefix" and "stage"; the file list is checked in both and the link test compares
 * them, while the remaining tests read through installed(). Two small parsers turn the desktop and
 * XML files into values to compare. Tests that need an outside tool skip themselves when it is
 * absent.
 */
#include "Fixtures.h"
#include "InstallTree.h"
#include "core/Services/KSConfigManager.h"
#include "core/Shared/GlobalFun.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtTest>

namespace
{

const QString kDesktopFile = QStringLiteral("share/applications/tonquil.desktop");
const QString kMetainfoFile = QStringLiteral("share/metainfo/tonquil.metainfo.xml");

/// The keys of the [Desktop Entry] group, values as written.
QHash<QString, QString> desktopEntry(const QString &path)
{
    // A file that can't be opened gives an empty hash, so a caller's comparison fails on the
    // missing value instead of stopping here.
    QFile file(path);
    QHash<QString, QString> keys;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    // Other groups, such as desktop actions, can carry their own Name or Exec. Without this flag
    // their values would replace those of the main group, as insert() overwrites an existing key.
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        // Splitting at the first "=" keeps later ones in the value: "Exec=env A=b tonquil" gives
        // the key "Exec" and the value "env A=b tonquil".
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A position of 0 would mean an empty key and -1 a line without "=", so both are passed
        // over along with comments.
        if (inEntry && equals > 0 && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return keys;
}

/// For every element named name, in order: its text, or the value of attribute when given.
QStringList xmlValues(const QString &path, const QString &name, const QString &attribute = {})
{
    QFile file(path);
    QStringList values;
    if (!file.open(QIODevice::ReadOnly))
        return values;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // Elements match at any depth. Malformed XML ends the loop, since atEnd() is also true
        // after an error, and the values read so far are returned.
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != name)
            continue;
        // Reading the text moves the reader to the closing tag, so elements inside a matched one
        // are not visited themselves. In attribute mode the reader goes on into the children, and
        // an element lacking the attribute still adds an empty string, which keeps positions in
        // step with the elements.
        values << (attribute.isEmpty() ? xml.readElementText(QXmlStreamReader::IncludeChildElements)
                                       : xml.attributes().value(attribute).toString());
    }
    return values;
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installsEveryFile_data();
    void installsEveryFile();
    void desktopFileValidates();
    void desktopFileLaunchesWithFiles();
    void desktopFileOffersEveryAcceptedType();
    void transcoderLinkBesideTheExecutables();
    void metainfoValidates();
    void metainfoMatchesTheProgram();
    void metainfoScreenshotIsInTheRepository();
    void manPagesRender_data();
    void manPagesRender();
    void completionIsRegistered();

private:
    // Callers append relative paths such as "bin/ffmpeg" directly to this string, so it has to end
    // in a separator.
    QString root(const QString &mode) const { return tree.root(mode); }
    QString installed(const QString &relative) const { return tree.installed(relative); }

    // Filled once by initTestCase() and then only read, so the tests don't depend on each other's
    // order.
    InstallTree tree;
};

// Qt Test runs this before the other slots and skips them all if it fails, so they may take the
// tree as filled.
void TestInstall::initTestCase()
{
    Fixtures::isolateSettings();
    QByteArray output;
    QVERIFY2(tree.install(&output), output.constData());
}

// Gives 26 rows, the same 13 files for each of the two roots. A file newly added to the
// installation is checked only once it has a line here; extra files in the tree go unnoticed.
void TestInstall::installsEveryFile_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("executable");
    for (const char *mode : {"prefix", "stage"}) {
        // The row's tag joins root and path, as in "stage bin/tonquil-cli", so a failure names the
        // exact file.
        const auto row = [mode](const char *relative, bool executable) {
            QTest::addRow("%s %s", mode, relative)
                << QString::fromLatin1(mode) << QString::fromLatin1(relative) << executable;
        };
        row("bin/tonquil", true);
        row("bin/tonquil-cli", true);
        row("share/applications/tonquil.desktop", false);
        row("share/icons/hicolor/scalable/apps/tonquil.svg", false);
        row("share/metainfo/tonquil.metainfo.xml", false);
        row("share/man/man1/tonquil.1.gz", false);
        row("share/man/man1/tonquil-cli.1.gz", false);
        row("share/bash-completion/completions/tonquil-cli", false);
        row("share/doc/tonquil/copyright", false);
        row("share/doc/tonquil/changelog.Debian.gz", false);
        row("share/doc/tonquil/NEWS.gz", false);
        row("share/doc/tonquil/README.md.gz", false);
        row("share/lintian/overrides/tonquil", false);
    }
}

void TestInstall::installsEveryFile()
{
    QFETCH(QString, mode);
    QFETCH(QString, relative);
    QFETCH(bool, executable);
    const QFileInfo file(root(mode) + relative);
    QVERIFY2(file.exists(), qPrintable(file.filePath()));
    QVERIFY(file.isFile());
    // Compared in both directions: a program without its execute bit fails, and so does a data
    // file that has one.
    QCOMPARE(file.isExecutable(), executable);
}

void TestInstall::desktopFileValidates()
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // The validator belongs to the system, not to the build, so its absence skips the test instead
    // of failing it.
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed");
    QByteArray output;
    QVERIFY2(Fixtures::run(validator, {installed(kDesktopFile)}, &output), output.constData());
    // The text is searched as well as the result of the run, so that a mere warning fails the test
    // too.
    QVERIFY2(!output.contains("error") && !output.contains("warning"), output.constData());
}

void TestInstall::desktopFileLaunchesWithFiles()
{
    const QHash<QString, QString> entry = desktopEntry(installed(kDesktopFile));
    // %F lets a launcher hand over several files in a single start. The whole value is compared,
    // so an absolute path or an added argument fails as well.
    QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("tonquil %F"));
    QCOMPARE(entry.value(QStringLiteral("Icon")), QStringLiteral("tonquil"));
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    // The list usually ends in a semicolon: "audio/mpeg;audio/flac;" has to give two types, not a
    // third empty one.
    const QStringList types =
        entry.value(QStringLiteral("MimeType")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QVERIFY(types.contains(QStringLiteral("audio/mpeg")));
    QVERIFY(types.contains(QStringLiteral("audio/flac")));
}

void TestInstall::desktopFileOffersEveryAcceptedType()
{
    // A file manager offers the program for exactly these types: each accepted extension
    // needs one of the types the MIME database gives its files.
    const QStringList types = desktopEntry(installed(kDesktopFile))
                                  .value(QStringLiteral("MimeType"))
                                  .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // This reads the MIME database of the machine running the test, so the types found for an
    // extension can differ between systems.
    const QMimeDatabase mimes;
    QStringList uncovered;
    for (const QString &extension : KSConfigManager::getSupportedFmts()) {
        // The lookup goes by name alone, so no such file has to exist. Several types come back
        // when their patterns match equally well.
        const QList<QMimeType> candidates = mimes.mimeTypesForFileName(QStringLiteral("x.") + extension);
        if (candidates.isEmpty())
            continue; // no registered type (dsd): nothing to offer
        const bool covered =
            std::any_of(candidates.begin(), candidates.end(), [&types](const QMimeType &mime) {
                // Aliases count as much as the main name. If the database calls a type audio/flac
                // with the alias audio/x-flac, the desktop file may list either.
                const QStringList names = mime.aliases() << mime.name();
                return std::any_of(names.begin(), names.end(),
                                   [&types](const QString &name) { return types.contains(name); });
            });
        // Extensions are gathered instead of failing at the first, so one run reports all that
        // lack a type.
        if (!covered)
            uncovered << extension;
    }
    QVERIFY2(uncovered.isEmpty(), qPrintable(uncovered.join(QLatin1Char(' '))));
}

void TestInstall::metainfoValidates()
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (validator.isEmpty())
        QSKIP("appstreamcli is not installed");
    QByteArray output;
    // With --no-net the validator doesn't try the URLs in the file, so the result doesn't depend
    // on a connection.
    QVERIFY2(Fixtures::run(validator,
                           {QStringLiteral("validate"), QStringLiteral("--no-net"), installed(kMetainfoFile)},
                           &output),
             output.constData());
}

void TestInstall::metainfoMatchesTheProgram()
{
    // The comparisons below take whole lists, so a missing element fails and so does a second one.
    // For the releases just the first version is taken, and value(0) gives an empty string if
    // there is none.
    const QString path = installed(kMetainfoFile);
    QCOMPARE(xmlValues(path, QStringLiteral("id")), QStringList{GlobalFun::bundleID()});
    // The element holds the bare file name, "tonquil.desktop", without the folder.
    QCOMPARE(xmlValues(path, QStringLiteral("launchable")), QStringList{QFileInfo(kDesktopFile).fileName()});
    QCOMPARE(xmlValues(path, QStringLiteral("binary")),
             QStringList({QStringLiteral("tonquil"), QStringLiteral("tonquil-cli")}));
    // The newest release comes first and is the version the program reports.
    QCOMPARE(xmlValues(path, QStringLiteral("release"), QStringLiteral("version")).value(0),
             GlobalFun::getAppVersion());
    // The licence is the one COPYING names by its SPDX identifier.
    QFile copying(qEnvironmentVariable("TONQUIL_SOURCE_DIR") + QStringLiteral("/COPYING"));
    // TONQUIL_SOURCE_DIR has to be set in the environment. Without it the path becomes "/COPYING"
    // and the test normally stops here.
    QVERIFY(copying.open(QIODevice::ReadOnly | QIODevice::Text));
    QCOMPARE(QString::fromUtf8(copying.readLine()).trimmed(),
             QStringLiteral("SPDX-License-Identifier: GPL-3.0-or-later"));
    QCOMPARE(xmlValues(path, QStringLiteral("project_license")), QStringList{QStringLiteral("GPL-3.0-or-later")});
}

void TestInstall::transcoderLinkBesideTheExecutables()
{
    const QString target = InstallTree::cacheValue(QStringLiteral("TONQUIL_FFMPEG_LINK_TARGET"));
    // An empty target would leave nothing to compare the links with.
    QVERIFY(!target.isEmpty());
    // Under a prefix of its own the link names the transcoder, which runs (QFileInfo follows it).
    const QFileInfo link(installed(QStringLiteral("bin/ffmpeg")));
    QVERIFY(link.isSymLink());
    QCOMPARE(QFile::symLinkTarget(link.filePath()), target);
    // Both checks look through the link, so a dangling one fails here even though its text is
    // right.
    QVERIFY(link.isFile() && link.isExecutable());

    // Under /usr the link would be /usr/bin/ffmpeg: where that is the transcoder itself, a
    // link would point at itself, so there is none and the transcoder is what lies there.
    const QFileInfo staged(root(QStringLiteral("stage")) + QStringLiteral("bin/ffmpeg"));
    const QFileInfo targetInfo(target);
    // Only the folders are resolved, not the file, because the transcoder may itself be a link and
    // would lose its name. With /bin linked to /usr/bin, a target of /bin/ffmpeg becomes
    // /usr/bin/ffmpeg on both sides and counts as itself; /opt/x/ffmpeg does not.
    const bool isItself =
        QFileInfo(QStringLiteral("/usr/bin")).canonicalFilePath() + QStringLiteral("/ffmpeg") ==
        QFileInfo(targetInfo.path()).canonicalFilePath() + QLatin1Char('/') + targetInfo.fileName();
    if (isItself) {
        // exists() follows links and is false for a dangling one, so isSymLink() is needed to rule
        // that out too.
        QVERIFY(!staged.exists() && !staged.isSymLink());
    } else {
        QVERIFY(staged.isSymLink());
        QCOMPARE(QFile::symLinkTarget(staged.filePath()), target);
    }
}

void TestInstall::metainfoScreenshotIsInTheRepository()
{
    QString homepage = InstallTree::cacheValue(QStringLiteral("TONQUIL_HOMEPAGE"));
    // The metainfo is expected without a closing slash: a homepage ending in "/app//" is compared
    // as "/app".
    while (homepage.endsWith(QLatin1Char('/')))
        homepage.chop(1);
    QVERIFY(homepage.startsWith(QLatin1String("https://")) || homepage.startsWith(QLatin1String("http://")));
    const QString path = installed(kMetainfoFile);
    QCOMPARE(xmlValues(path, QStringLiteral("url")), QStringList{homepage});
    // The picture the real-window test took, published below the homepage.
    const QStringList images = xmlValues(path, QStringLiteral("image"));
    // This has to come before first(), which must not be called on an empty list.
    QCOMPARE(images.size(), 1);
    QVERIFY2(images.first().startsWith(homepage + QStringLiteral("/screenshots/")),
             qPrintable(images.first()));
    // Only the last part of the image's URL is used, so ".../screenshots/main.png" leads to
    // main.png in the source tree.
    const QString stored = qEnvironmentVariable("TONQUIL_SOURCE_DIR") +
                           QStringLiteral("/Resources/desktop/screenshots/") +
                           QUrl(images.first()).fileName();
    // Decoding the picture finds a damaged file as well as a missing one; either gives a null
    // image.
    const QImage image(stored);
    QVERIFY2(!image.isNull(), qPrintable(stored));
    QVERIFY(image.width() >= 624 && image.height() >= 351); // the software centres' smallest
}

void TestInstall::manPagesRender_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("headings");
    const QStringList common{
        QStringLiteral("NAME"),    QStringLiteral("SYNOPSIS"),    QStringLiteral("DESCRIPTION"),
        QStringLiteral("OPTIONS"), QStringLiteral("EXIT STATUS"), QStringLiteral("ENVIRONMENT"),
        QStringLiteral("FILES"),   QStringLiteral("EXAMPLES"),    QStringLiteral("SEE ALSO")};
    QTest::newRow("tonquil") << QStringLiteral("tonquil") << common;
    // The command line page needs eleven headings, the nine common ones and two more. The list is
    // copied first because << changes the list it is applied to.
    QTest::newRow("tonquil-cli") << QStringLiteral("tonquil-cli")
                                 << (QStringList(common)
                                     << QStringLiteral("COMMANDS") << QStringLiteral("JSON OUTPUT"));
}

void TestInstall::manPagesRender()
{
    QFETCH(QString, name);
    QFETCH(QStringList, headings);
    const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
    if (man.isEmpty())
        QSKIP("man is not installed");
    const QString page = installed(QStringLiteral("share/man/man1/%1.1.gz").arg(name));
    QCOMPARE(Fixtures::readAll(page).left(2), QByteArray("\x1f\x8b", 2)); // gzip
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A fixed locale and width keep the rendered text, and with it the line breaks, the same on
    // any machine.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    // An empty value asks man for no preprocessors.
    env.insert(QStringLiteral("MANROFFSEQ"), QString());
    QByteArray out, err;
    // --warnings sends the formatter's complaints to standard error, which must stay empty below.
    // -l reads the given file instead of looking the page up among the system's own.
    QVERIFY(InstallTree::run(man,
                             {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                              QStringLiteral("-l"), page},
                             &out, &err, env));
    QVERIFY2(err.isEmpty(), err.constData());
    // Expects the name and a dash on the line after the heading, as in "NAME", then "tonquil-cli -
    // ...". Indexers such as whatis rely on that form.
    const QRegularExpression nameLine(
        QStringLiteral("\nNAME\n\\s+%1\\s+-\\s").arg(QRegularExpression::escape(name)));
    QVERIFY2(QString::fromUtf8(out).contains(nameLine), out.constData());
    // The line breaks on both sides demand a heading that stands alone and starts in the first
    // column, so the same word in running text doesn't count.
    for (const QString &heading : headings)
        QVERIFY2(out.contains(QByteArray('\n' + heading.toUtf8() + '\n')), qPrintable(heading));
    QVERIFY(out.contains("TONQUIL_LOG"));
}

void TestInstall::completionIsRegistered()
{
    if (QStandardPaths::findExecutable(QStringLiteral("bash")).isEmpty())
        QSKIP("bash is not installed");
    QByteArray out, err;
    // The word after the script becomes $0, so the path arrives as $1. complete -p fails if
    // nothing is registered for the name, and && passes on a failure of source too.
    QVERIFY(InstallTree::run(
        QStringLiteral("bash"),
        {QStringLiteral("-c"), QStringLiteral("source \"$1\" && complete -p tonquil-cli"),
         QStringLiteral("bash"), installed(QStringLiteral("share/bash-completion/completions/tonquil-cli"))},
        &out, &err));
    QVERIFY2(err.isEmpty(), err.constData());
    // The function's name is left open. Options registered with -o would be printed before -F and
    // so fail the first check.
    QVERIFY2(out.startsWith("complete -F ") && out.trimmed().endsWith(" tonquil-cli"), out.constData());
}

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
