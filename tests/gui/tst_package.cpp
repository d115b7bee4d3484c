// The Debian package, made by CPack from the already built test build (tools/package makes the
// same from a Release build of its own configuration).
#include "Fixtures.h"
#include "InstallTree.h"
#include "core/Shared/GlobalFun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

/// A program's standard output, trimmed; empty when it fails.
QString outputOf(const QString &program, const QStringList &args, int timeoutMs = 60000)
{
    QProcess process;
    // The waits run in order: a program that cannot start gives up at once, and one that outlasts
    // timeoutMs is killed and then waited for, so no child is left running.
    process.start(program, args);
    if (!process.waitForStarted() || !process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    // A failed run and a successful one that prints nothing both give an empty string, so callers
    // that need output check for emptiness.
    return process.exitCode() == 0 ? QString::fromUtf8(process.readAllStandardOutput()).trimmed() : QString();
}

/// The paragraphs of a Debian control-style file (DEP-5 copyright): field name to value,
/// continuation lines joined with '\n' and their leading space dropped.
QList<QHash<QString, QString>> paragraphs(const QString &text)
{
    QList<QHash<QString, QString>> result;
    for (const QString &block : text.split(QRegularExpression(QStringLiteral("\n\\s*\n")), Qt::SkipEmptyParts)) {
        QHash<QString, QString> fields;
        QString name;
        for (const QString &line : block.split(QLatin1Char('\n'))) {
            // The test for a continuation comes before the search for a colon, since a
            // continuation line may hold a colon itself and would otherwise start a new field.
            if (line.startsWith(QLatin1Char(' ')) && !name.isEmpty()) {
                fields[name] += QLatin1Char('\n') + line.mid(1);
            } else if (const qsizetype colon = line.indexOf(QLatin1Char(':')); colon > 0) {
                // Lines without a colon, or with one in front, are passed over. Just the first
                // colon splits: "Source: a:b" keeps "a:b" as its value.
                name = line.left(colon);
                fields.insert(name, line.mid(colon + 1).trimmed());
            }
        }
        result << fields;
    }
    return result;
}

/// A gzip-compressed file's text; empty when it cannot be read.
QString gunzipped(const QString &path)
{
    // -c writes to standard output and leaves the packed file as it is. outputOf() trims the text,
    // so what it is compared with must be trimmed too.
    return outputOf(QStringLiteral("gzip"), {QStringLiteral("-dc"), path});
}

} // namespace

// initTestCase() builds and unpacks one package and sets deb, arch, version and unpacked; the
// tests after it just read them. Qt Test runs none of those tests when initTestCase() fails or
// skips, so they use the members unchecked.
class TestPackage : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString deb;
    QString arch;
    QString version;
    QString unpacked;

    QString field(const QString &name) const
    {
        return outputOf(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb, name});
    }

private slots:
    void initTestCase()
    {
        // dpkg-shlibdeps is not called from here; CPack uses it to work out the library
        // dependencies. A skip in this function skips the whole class.
        for (const char *tool : {"dpkg-deb", "dpkg-shlibdeps", "cpack"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
        }
        const QString build = qEnvironmentVariable("TONQUIL_BUILD_DIR");
        QVERIFY(!build.isEmpty());
        QByteArray output;
        // -B sends the package to the fresh temporary directory instead of the build tree, so the
        // search for *.deb below cannot meet one from an earlier run.
        QVERIFY2(Fixtures::run(QStringLiteral("cpack"),
                               {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), dir.path(),
                                QStringLiteral("--config"), build + QStringLiteral("/CPackConfig.cmake")},
                               &output, 240000),
                 output.constData());
        arch = outputOf(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")});
        QVERIFY(!arch.isEmpty());
        // The upstream version the programs report, then the Debian revision.
        const QString revision = InstallTree::cacheValue(QStringLiteral("TONQUIL_DEBIAN_REVISION"));
        QVERIFY(!revision.isEmpty());
        version = GlobalFun::getAppVersion() + QLatin1Char('-') + revision;
        const QStringList packages = QDir(dir.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
        // Comparing the whole list checks the name and that there is exactly one package, which
        // makes first() below valid. Version 1.0.0-1 on amd64 gives tonquil_1.0.0-1_amd64.deb.
        QCOMPARE(packages, QStringList{QStringLiteral("tonquil_%1_%2.deb").arg(version, arch)});
        deb = dir.filePath(packages.first());
        unpacked = dir.filePath(QStringLiteral("root"));
        QVERIFY(Fixtures::run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, unpacked}, &output));
    }

    // Qt Test calls this after initTestCase(), so version and arch are already known when the rows
    // are made.
    void controlFields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("Package") << QStringLiteral("Package") << QStringLiteral("tonquil");
        QTest::newRow("Version") << QStringLiteral("Version") << version;
        QTest::newRow("Architecture") << QStringLiteral("Architecture") << arch;
        QTest::newRow("Section") << QStringLiteral("Section") << QStringLiteral("sound");
        QTest::newRow("Priority") << QStringLiteral("Priority") << QStringLiteral("optional");
        QTest::newRow("Recommends") << QStringLiteral("Recommends") << QStringLiteral("qt6-wayland");
        QTest::newRow("Maintainer") << QStringLiteral("Maintainer")
                                    << InstallTree::cacheValue(QStringLiteral("TONQUIL_MAINTAINER"));
        QTest::newRow("Homepage") << QStringLiteral("Homepage")
                                  << InstallTree::cacheValue(QStringLiteral("TONQUIL_HOMEPAGE"));
    }

    void controlFields()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        // field() gives an empty string when dpkg-deb fails; without this check an empty expected
        // value would match it and the row would pass.
        QVERIFY(!value.isEmpty());
        QCOMPARE(field(name), value);
    }

    void dependsOnTheLinkedLibrariesAndTheTranscoder()
    {
        // Each dependency is cut to its bare name: "libc6 (>= 2.34), ffmpeg" gives libc6 and
        // ffmpeg. Of alternatives such as "a | b" the first is kept.
        QStringList names;
        for (const QString &dependency : field(QStringLiteral("Depends")).split(QLatin1Char(',')))
            names << dependency.trimmed().section(QLatin1Char(' '), 0, 0);
        // ffmpeg is run, not linked; the rest comes from dpkg-shlibdeps.
        for (const char *name : {"ffmpeg", "libc6", "libqt6core6", "libqt6widgets6"})
            QVERIFY2(names.contains(QLatin1String(name)), qPrintable(names.join(QLatin1Char(' '))));
        QVERIFY(std::any_of(names.begin(), names.end(), [](const QString &name) {
            return name.startsWith(QLatin1String("libavformat"));
        }));
    }

    void describesItselfShortAndLong()
    {
        // outputOf() trims just the ends of the whole text, so the lines after the first keep the
        // leading space that the loop below asks for.
        const QStringList lines = field(QStringLiteral("Description")).split(QLatin1Char('\n'));
        QVERIFY(lines.size() >= 3);
        QVERIFY(!lines.first().trimmed().isEmpty() && lines.first().size() <= 80);
        for (const QString &line : lines.mid(1))
            QVERIFY2(line.startsWith(QLatin1Char(' ')) && line.size() <= 80, qPrintable(line));
    }

    void shipsTheInstalledFilesAndNoSelfLink()
    {
        // "-rw-r--r-- root/root 840 2026-12-18 19:04 ./usr/share/..." and "... ./a -> b" for links.
        const QStringList entries = outputOf(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), deb})
                                        .split(QLatin1Char('\n'));
        QStringList files;
        for (const QString &entry : entries) {
            // Fields 0 to 4 are mode, owner, size, date and time; the rest is joined again, so a
            // link keeps its " -> target". Padding before the size would shift the count if empty
            // fields were not skipped.
            const QString path = entry.section(QLatin1Char(' '), 5, -1, QString::SectionSkipEmpty);
            // Directories are checked as well, so nothing may lie outside /usr. If dpkg-deb fails,
            // splitting the empty output leaves one empty entry, which fails here too.
            QVERIFY2(path.startsWith(QLatin1String("./usr/")), qPrintable(entry));
            if (entry.startsWith(QLatin1Char('l'))) {
                // "./usr/bin/a -> /usr/bin/b" gives the link /usr/bin/a and the target /usr/bin/b.
                // mid(1) drops the dot so that both have the same form; the target is then looked
                // up on the running system, not in the unpacked tree.
                const QString link = path.section(QStringLiteral(" -> "), 0, 0).mid(1);
                const QString target = path.section(QStringLiteral(" -> "), 1);
                QVERIFY2(target != link && QFileInfo::exists(target), qPrintable(entry));
            }
            // Just regular files are gathered, so a link or a directory under one of the names
            // below does not count as shipped.
            if (entry.startsWith(QLatin1Char('-')))
                files << path.mid(1);
        }
        for (const char *path :
             {"/usr/bin/tonquil", "/usr/bin/tonquil-cli", "/usr/share/applications/tonquil.desktop",
              "/usr/share/icons/hicolor/scalable/apps/tonquil.svg",
              "/usr/share/metainfo/tonquil.metainfo.xml", "/usr/share/man/man1/tonquil.1.gz",
              "/usr/share/man/man1/tonquil-cli.1.gz", "/usr/share/bash-completion/completions/tonquil-cli",
              "/usr/share/doc/tonquil/copyright", "/usr/share/doc/tonquil/changelog.Debian.gz",
              "/usr/share/doc/tonquil/NEWS.gz", "/usr/share/doc/tonquil/README.md.gz",
              "/usr/share/lintian/overrides/tonquil"})
            QVERIFY2(files.contains(QLatin1String(path)), path);
        // /usr/bin/ffmpeg belongs to the ffmpeg package.
        QVERIFY(!std::any_of(entries.begin(), entries.end(), [](const QString &entry) {
            return entry.contains(QLatin1String("./usr/bin/ffmpeg"));
        }));
    }

    void copyrightGrantsTheGpl()
    {
        QFile file(unpacked + QStringLiteral("/usr/share/doc/tonquil/copyright"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QList<QHash<QString, QString>> parts = paragraphs(QString::fromUtf8(file.readAll()));
        QVERIFY(parts.size() >= 3);
        QCOMPARE(parts.first().value(QStringLiteral("Format")),
                 QStringLiteral("https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"));
        QCOMPARE(parts.first().value(QStringLiteral("Upstream-Name")), QStringLiteral("Tonquil"));
        // Every file is under the GPL, version 3 or later; the licence's own paragraph says
        // so and points at the full text Debian installs.
        const auto files = std::find_if(parts.begin(), parts.end(),
                                        [](const auto &part) { return part.value(QStringLiteral("Files")) == u"*"; });
        QVERIFY(files != parts.end());
        QVERIFY(!files->value(QStringLiteral("Copyright")).isEmpty());
        QCOMPARE(files->value(QStringLiteral("License")), QStringLiteral("GPL-3+"));
        // A Files paragraph may also carry a License field, so it is ruled out first. The newline
        // after the short name asks for licence text below it; a bare "GPL-3+" does not match.
        const auto licence = std::find_if(parts.begin(), parts.end(), [](const auto &part) {
            return !part.contains(QStringLiteral("Files")) &&
                   part.value(QStringLiteral("License")).startsWith(QLatin1String("GPL-3+\n"));
        });
        QVERIFY(licence != parts.end());
        // Folding line breaks into single spaces lets the sentences below be found however the
        // file wraps them.
        const QString text = licence->value(QStringLiteral("License")).simplified();
        QVERIFY2(text.contains(QLatin1String("either version 3 of the License, or (at your option) any later version")),
                 qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("`/usr/share/common-licenses/GPL-3'")), qPrintable(text));
        QVERIFY(QFileInfo(QStringLiteral("/usr/share/common-licenses/GPL-3")).isFile());
    }

    void documentsNameThisRelease()
    {
        // changelog.Debian: "tonquil (1.0.0-1) unstable; urgency=medium", the package's version.
        const QString doc = unpacked + QStringLiteral("/usr/share/doc/tonquil/");
        const QString changelog = gunzipped(doc + QStringLiteral("changelog.Debian.gz"));
        // The first line, then its first two words: the sample above gives "tonquil (1.0.0-1)",
        // leaving distribution and urgency free.
        QCOMPARE(changelog.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char(' '), 0, 1),
                 QStringLiteral("tonquil (%1)").arg(version));
        // NEWS has an entry for the upstream version; the README is the project's own.
        const QString news = gunzipped(doc + QStringLiteral("NEWS.gz"));
        // The version is escaped so that its dots match dots alone, and in multiline mode ^
        // matches at each line start: 1.0.0 is not found inside 11.0.0.
        QVERIFY2(news.contains(QRegularExpression(QStringLiteral("^%1 \\(")
                                                      .arg(QRegularExpression::escape(GlobalFun::getAppVersion())),
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(news.left(400)));
        QFile readme(qEnvironmentVariable("TONQUIL_SOURCE_DIR") + QStringLiteral("/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
        QCOMPARE(gunzipped(doc + QStringLiteral("README.md.gz")), QString::fromUtf8(readme.readAll()).trimmed());
    }

    void lintianFindsNoErrorOrWarning()
    {
        const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
        if (lintian.isEmpty())
            QSKIP("lintian is not installed (tools/packages-package.txt)");
        QProcess check;
        check.setProcessChannelMode(QProcess::MergedChannels);
        check.start(lintian, {deb});
        QVERIFY(check.waitForFinished(180000));
        const QByteArray report = check.readAll();
        // A tag counts at the start of a line: startsWith() covers the first line and the newline
        // prefix the others, so the same letters within a message are no match.
        for (const char *level : {"E: ", "W: "})
            QVERIFY2(!report.startsWith(level) && !report.contains(QByteArray("\n").append(level)), report.constData());
        QVERIFY2(check.exitCode() == 0, report.constData());
    }
};

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
