#include "Fixtures.h"
#include "Shared/GlobalFun.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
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
    void metainfoValidates();
    void metainfoMatchesTheProgram();

private:
    QString root(const QString &mode) const;
    QString installed(const QString &relative) const { return root(QStringLiteral("prefix")) + relative; }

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
        row("bin/ffmpeg", true);
        row("share/applications/tonquil.desktop", false);
        row("share/icons/hicolor/scalable/apps/tonquil.svg", false);
        row("share/metainfo/tonquil.metainfo.xml", false);
    }
}

void TestInstall::installsEveryFile()
{
    QFETCH(QString, mode);
    QFETCH(QString, relative);
    QFETCH(bool, executable);
    // QFileInfo follows links: a dangling ffmpeg link fails here.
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

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
