#include "Fixtures.h"
#include "Shared/GlobalFun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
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
    QFile file(path);
    QHash<QString, QString> keys;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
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
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != name)
            continue;
        values << (attribute.isEmpty() ? xml.readElementText(QXmlStreamReader::IncludeChildElements)
                                       : xml.attributes().value(attribute).toString());
    }
    return values;
}

/// One setting of the build's CMake cache.
QString cacheValue(const QString &name)
{
    QFile cache(qEnvironmentVariable("TONQUIL_BUILD_DIR") + QStringLiteral("/CMakeCache.txt"));
    if (!cache.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QRegularExpression line(QStringLiteral("^%1:[A-Z]+=(.*)$").arg(QRegularExpression::escape(name)));
    while (!cache.atEnd()) {
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(cache.readLine()).chopped(1));
        if (match.hasMatch())
            return match.captured(1);
    }
    return {};
}

/// Runs a program; its standard output and error apart. False on a launch failure or timeout.
bool runApart(const QString &program, const QStringList &args, QByteArray *out, QByteArray *err,
              const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    if (!process.waitForStarted() || !process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    *out = process.readAllStandardOutput();
    *err = process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit;
}

/// The long options a text names (--name), in order of first mention.
QStringList longOptions(const QByteArray &text)
{
    QStringList options;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("(?<![\\w-])(--[a-z][a-z0-9-]*)"))
                                             .globalMatch(QString::fromUtf8(text));
    while (it.hasNext()) {
        const QString option = it.next().captured(1);
        if (!options.contains(option))
            options << option;
    }
    return options;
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
    void manPageDocumentsEveryOption();
    void completionIsRegistered();
    void completionAnswers_data();
    void completionAnswers();

private:
    QString root(const QString &mode) const;
    QString installed(const QString &relative) const { return root(QStringLiteral("prefix")) + relative; }
    /// The installed tonquil-cli's output for args.
    QByteArray cli(const QStringList &args) const;
    /// What the completion offers for the command line words (the last one being completed).
    QStringList complete(const QStringList &words, const QString &workingDirectory = {}) const;

    QTemporaryDir m_dir;
};

void TestInstall::initTestCase()
{
    Fixtures::isolateSettings();
    const QString build = qEnvironmentVariable("TONQUIL_BUILD_DIR");
    QVERIFY2(!build.isEmpty(), "TONQUIL_BUILD_DIR is not set");
    const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
    QVERIFY2(!cmake.isEmpty(), "cmake is not on PATH");
    QVERIFY(m_dir.isValid());

    QByteArray output;
    QVERIFY2(Fixtures::run(cmake,
                           {QStringLiteral("--install"), build, QStringLiteral("--prefix"),
                            root(QStringLiteral("prefix"))},
                           &output),
             output.constData());
    // A packager's staged install: the prefix inside DESTDIR.
    QProcess staged;
    staged.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DESTDIR"), m_dir.filePath(QStringLiteral("stage")));
    staged.setProcessEnvironment(env);
    staged.start(cmake,
                 {QStringLiteral("--install"), build, QStringLiteral("--prefix"), QStringLiteral("/usr")});
    QVERIFY(staged.waitForFinished(120000));
    QVERIFY2(staged.exitStatus() == QProcess::NormalExit && staged.exitCode() == 0,
             staged.readAll().constData());
}

QString TestInstall::root(const QString &mode) const
{
    return mode == QLatin1String("prefix") ? m_dir.filePath(QStringLiteral("prefix")) + QLatin1Char('/')
                                           : m_dir.filePath(QStringLiteral("stage/usr")) + QLatin1Char('/');
}

void TestInstall::installsEveryFile_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("executable");
    for (const char *mode : {"prefix", "stage"}) {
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
        row("share/doc/tonquil/changelog.gz", false);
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
    QCOMPARE(file.isExecutable(), executable);
}

void TestInstall::desktopFileValidates()
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed");
    QByteArray output;
    QVERIFY2(Fixtures::run(validator, {installed(kDesktopFile)}, &output), output.constData());
    QVERIFY2(!output.contains("error") && !output.contains("warning"), output.constData());
}

void TestInstall::desktopFileLaunchesWithFiles()
{
    const QHash<QString, QString> entry = desktopEntry(installed(kDesktopFile));
    QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("tonquil %F"));
    QCOMPARE(entry.value(QStringLiteral("Icon")), QStringLiteral("tonquil"));
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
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
    const QMimeDatabase mimes;
    QStringList uncovered;
    for (const QString &extension : GlobalFun::getSupportedFmts()) {
        const QList<QMimeType> candidates = mimes.mimeTypesForFileName(QStringLiteral("x.") + extension);
        if (candidates.isEmpty())
            continue; // no registered type (dsd): nothing to offer
        const bool covered =
            std::any_of(candidates.begin(), candidates.end(), [&types](const QMimeType &mime) {
                const QStringList names = mime.aliases() << mime.name();
                return std::any_of(names.begin(), names.end(),
                                   [&types](const QString &name) { return types.contains(name); });
            });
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
    QVERIFY2(Fixtures::run(validator,
                           {QStringLiteral("validate"), QStringLiteral("--no-net"), installed(kMetainfoFile)},
                           &output),
             output.constData());
}

void TestInstall::metainfoMatchesTheProgram()
{
    const QString path = installed(kMetainfoFile);
    QCOMPARE(xmlValues(path, QStringLiteral("id")), QStringList{GlobalFun::bundleID()});
    QCOMPARE(xmlValues(path, QStringLiteral("launchable")), QStringList{QFileInfo(kDesktopFile).fileName()});
    QCOMPARE(xmlValues(path, QStringLiteral("binary")),
             QStringList({QStringLiteral("tonquil"), QStringLiteral("tonquil-cli")}));
    // The newest release comes first and is the version the program reports.
    QCOMPARE(xmlValues(path, QStringLiteral("release"), QStringLiteral("version")).value(0),
             GlobalFun::getAppVersion());
}

QByteArray TestInstall::cli(const QStringList &args) const
{
    QByteArray out, err;
    runApart(installed(QStringLiteral("bin/tonquil-cli")), args, &out, &err);
    return out;
}

QStringList TestInstall::complete(const QStringList &words, const QString &workingDirectory) const
{
    // The function that `complete -p` names, called as bash calls it on Tab.
    const QString script = QStringLiteral(
        "source \"$1\" || exit 1; shift; spec=$(complete -p tonquil-cli) || exit 1; fn=${spec#*-F }; "
        "fn=${fn%% *}; [ -n \"$2\" ] && cd \"$2\"; shift 2; COMP_WORDS=(\"$@\"); "
        "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); COMPREPLY=(); \"$fn\"; printf '%s\\n' \"${COMPREPLY[@]}\"");
    QProcess bash;
    bash.start(QStringLiteral("bash"),
               QStringList{QStringLiteral("-c"), script, QStringLiteral("bash"),
                           installed(QStringLiteral("share/bash-completion/completions/tonquil-cli")),
                           QString(), workingDirectory, installed(QStringLiteral("bin/tonquil-cli"))} +
                   words);
    if (!bash.waitForFinished(30000))
        return {QStringLiteral("(no answer)")};
    return QString::fromUtf8(bash.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestInstall::transcoderLinkBesideTheExecutables()
{
    const QString target = cacheValue(QStringLiteral("TONQUIL_FFMPEG_LINK_TARGET"));
    QVERIFY(!target.isEmpty());
    // Under a prefix of its own the link names the transcoder, which runs (QFileInfo follows it).
    const QFileInfo link(installed(QStringLiteral("bin/ffmpeg")));
    QVERIFY(link.isSymLink());
    QCOMPARE(QFile::symLinkTarget(link.filePath()), target);
    QVERIFY(link.isFile() && link.isExecutable());

    // Under /usr the link would be /usr/bin/ffmpeg: where that is the transcoder itself, a
    // link would point at itself, so there is none and the transcoder is what lies there.
    const QFileInfo staged(root(QStringLiteral("stage")) + QStringLiteral("bin/ffmpeg"));
    const QFileInfo targetInfo(target);
    const bool isItself =
        QFileInfo(QStringLiteral("/usr/bin")).canonicalFilePath() + QStringLiteral("/ffmpeg") ==
        QFileInfo(targetInfo.path()).canonicalFilePath() + QLatin1Char('/') + targetInfo.fileName();
    if (isItself) {
        QVERIFY(!staged.exists() && !staged.isSymLink());
    } else {
        QVERIFY(staged.isSymLink());
        QCOMPARE(QFile::symLinkTarget(staged.filePath()), target);
    }
}

void TestInstall::metainfoScreenshotIsInTheRepository()
{
    QString homepage = cacheValue(QStringLiteral("TONQUIL_HOMEPAGE"));
    while (homepage.endsWith(QLatin1Char('/')))
        homepage.chop(1);
    QVERIFY(homepage.startsWith(QLatin1String("https://")) || homepage.startsWith(QLatin1String("http://")));
    const QString path = installed(kMetainfoFile);
    QCOMPARE(xmlValues(path, QStringLiteral("url")), QStringList{homepage});
    // The picture the real-window test took, published below the homepage.
    const QStringList images = xmlValues(path, QStringLiteral("image"));
    QCOMPARE(images.size(), 1);
    QVERIFY2(images.first().startsWith(homepage + QStringLiteral("/screenshots/")),
             qPrintable(images.first()));
    const QString stored = qEnvironmentVariable("TONQUIL_SOURCE_DIR") +
                           QStringLiteral("/Resources/desktop/screenshots/") +
                           QUrl(images.first()).fileName();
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
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    env.insert(QStringLiteral("MANROFFSEQ"), QString());
    QByteArray out, err;
    QVERIFY(runApart(man,
                     {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                      QStringLiteral("-l"), page},
                     &out, &err, env));
    QVERIFY2(err.isEmpty(), err.constData());
    const QRegularExpression nameLine(
        QStringLiteral("\nNAME\n\\s+%1\\s+-\\s").arg(QRegularExpression::escape(name)));
    QVERIFY2(QString::fromUtf8(out).contains(nameLine), out.constData());
    for (const QString &heading : headings)
        QVERIFY2(out.contains(QByteArray('\n' + heading.toUtf8() + '\n')), qPrintable(heading));
    QVERIFY(out.contains("TONQUIL_LOG"));
}

void TestInstall::manPageDocumentsEveryOption()
{
    // Every option the programs' help names is in their page, as roff writes it (\-\-name).
    const auto page = [this](const QString &name) {
        QByteArray out, err;
        runApart(QStringLiteral("gzip"),
                 {QStringLiteral("-dc"), installed(QStringLiteral("share/man/man1/%1.1.gz").arg(name))}, &out,
                 &err);
        return QString::fromUtf8(out).replace(QLatin1String("\\-"), QLatin1String("-"));
    };
    const auto missing = [](const QString &text, const QStringList &options) {
        QStringList absent;
        for (const QString &option : options) {
            if (!text.contains(
                    QRegularExpression(QRegularExpression::escape(option) + QStringLiteral("(?![a-z0-9-])"))))
                absent << option;
        }
        return absent;
    };
    const QString cliPage = page(QStringLiteral("tonquil-cli"));
    QVERIFY(!cliPage.isEmpty());
    QStringList absent = missing(cliPage, longOptions(cli({QStringLiteral("--help")})));
    for (const char *command : {"formats", "probe", "tags", "convert"}) {
        QVERIFY(cliPage.contains(QStringLiteral(".B %1\n").arg(QLatin1String(command))));
        const QByteArray help = cli({QString::fromLatin1(command), QStringLiteral("--help")});
        QVERIFY(!help.isEmpty());
        absent += missing(cliPage, longOptions(help));
    }
    QByteArray out, err;
    QVERIFY(runApart(installed(QStringLiteral("bin/tonquil")), {QStringLiteral("--help")}, &out, &err));
    absent += missing(page(QStringLiteral("tonquil")), longOptions(out));
    absent.removeDuplicates();
    QVERIFY2(absent.isEmpty(), qPrintable(absent.join(QLatin1Char(' '))));
}

void TestInstall::completionIsRegistered()
{
    if (QStandardPaths::findExecutable(QStringLiteral("bash")).isEmpty())
        QSKIP("bash is not installed");
    QByteArray out, err;
    QVERIFY(runApart(QStringLiteral("bash"),
                     {QStringLiteral("-c"), QStringLiteral("source \"$1\" && complete -p tonquil-cli"),
                      QStringLiteral("bash"),
                      installed(QStringLiteral("share/bash-completion/completions/tonquil-cli"))},
                     &out, &err));
    QVERIFY2(err.isEmpty(), err.constData());
    QVERIFY2(out.startsWith("complete -F ") && out.trimmed().endsWith(" tonquil-cli"), out.constData());
}

void TestInstall::completionAnswers_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("offered"); ///< all of these, and with exact, nothing else
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QStringList>("notOffered");

    QStringList formats, aacBitRates;
    for (const QByteArray &line : cli({QStringLiteral("formats"), QStringLiteral("--json")}).split('\n')) {
        const QJsonObject format = QJsonDocument::fromJson(line).object();
        if (format.isEmpty())
            continue;
        formats << format.value(QLatin1String("name")).toString();
        if (formats.last() == QLatin1String("AAC")) {
            for (const QJsonValue &choice : format.value(QLatin1String("bitRates")).toArray())
                aacBitRates << choice.toString().replace(QLatin1String(" "), QLatin1String("\\ "));
        }
    }
    const auto s = [](const char *text) { return QString::fromLatin1(text); };
    QTest::newRow("commands") << QStringList{s("")}
                              << QStringList{s("formats"), s("probe"), s("tags"), s("convert")} << true
                              << QStringList{};
    QTest::newRow("a command from its start")
        << QStringList{s("con")} << QStringList{s("convert")} << true << QStringList{};
    QTest::newRow("options of convert")
        << QStringList{s("convert"), s("--")}
        << longOptions(cli({s("convert"), s("--help")})) + QStringList{s("--jobs"), s("--name-template"),
                                                                       s("--any-characters"), s("--verify"),
                                                                       s("--trash-sources")}
        << false << QStringList{};
    QTest::newRow("options of probe")
        << QStringList{s("probe"), s("--")} << longOptions(cli({s("probe"), s("--help")})) << false
        << QStringList{s("--format"), s("--output")};
    QTest::newRow("format names") << QStringList{s("convert"), s("--format"), s("")} << formats << true
                                  << QStringList{};
    QTest::newRow("choices of the chosen format")
        << QStringList{s("convert"), s("--format"), s("AAC"), s("--bitrate"), s("")} << aacBitRates << true
        << QStringList{};
    QTest::newRow("files after the options")
        << QStringList{s("tags"), s("--json"), s("so")} << QStringList{s("song.mp3"), s("songs")} << true
        << QStringList{};
    QTest::newRow("files after --") << QStringList{s("probe"), s("--"), s("--")}
                                    << QStringList{s("--live.mp3")} << true << QStringList{};
    QTest::newRow("folders for --output") << QStringList{s("convert"), s("--output"), s("so")}
                                          << QStringList{s("songs")} << true << QStringList{};
}

void TestInstall::completionAnswers()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, offered);
    QFETCH(bool, exact);
    QFETCH(QStringList, notOffered);
    if (QStandardPaths::findExecutable(QStringLiteral("bash")).isEmpty())
        QSKIP("bash is not installed");
    const QString folder = m_dir.filePath(QStringLiteral("completion"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/songs")));
    for (const char *name : {"song.mp3", "--live.mp3"}) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(!offered.isEmpty());

    const QStringList answer = complete(words, folder);
    for (const QString &word : offered)
        QVERIFY2(answer.contains(word),
                 qPrintable(word + QStringLiteral(" not in: ") + answer.join(QLatin1Char(' '))));
    if (exact)
        QCOMPARE(answer.size(), offered.size());
    for (const QString &word : notOffered)
        QVERIFY2(!answer.contains(word), qPrintable(word));
}

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
