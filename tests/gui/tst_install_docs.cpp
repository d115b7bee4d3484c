// What the installed manual pages and completion say: every option of the programs' help,
// and the completion's answers for commands, options, format names, choices and files.
#include "Fixtures.h"
#include "InstallTree.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

namespace
{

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

class TestInstallDocs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void manPageDocumentsEveryOption();
    void completionAnswers_data();
    void completionAnswers();

private:
    QString installed(const QString &relative) const { return tree.installed(relative); }
    /// The installed tonquil-cli's output for args.
    QByteArray cli(const QStringList &args) const;
    /// What the completion offers for the command line words (the last one being completed).
    QStringList complete(const QStringList &words, const QString &workingDirectory = {}) const;

    InstallTree tree;
};

void TestInstallDocs::initTestCase()
{
    Fixtures::isolateSettings();
    QByteArray output;
    QVERIFY2(tree.install(&output), output.constData());
}

QByteArray TestInstallDocs::cli(const QStringList &args) const
{
    QByteArray out, err;
    InstallTree::run(installed(QStringLiteral("bin/tonquil-cli")), args, &out, &err);
    return out;
}

QStringList TestInstallDocs::complete(const QStringList &words, const QString &workingDirectory) const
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

void TestInstallDocs::manPageDocumentsEveryOption()
{
    // Every option the programs' help names is in their page, as roff writes it (\-\-name).
    const auto page = [this](const QString &name) {
        QByteArray out, err;
        InstallTree::run(
            QStringLiteral("gzip"),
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
    QVERIFY(
        InstallTree::run(installed(QStringLiteral("bin/tonquil")), {QStringLiteral("--help")}, &out, &err));
    absent += missing(page(QStringLiteral("tonquil")), longOptions(out));
    absent.removeDuplicates();
    QVERIFY2(absent.isEmpty(), qPrintable(absent.join(QLatin1Char(' '))));
}

void TestInstallDocs::completionAnswers_data()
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

void TestInstallDocs::completionAnswers()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, offered);
    QFETCH(bool, exact);
    QFETCH(QStringList, notOffered);
    if (QStandardPaths::findExecutable(QStringLiteral("bash")).isEmpty())
        QSKIP("bash is not installed");
    const QString folder = tree.filePath(QStringLiteral("completion"));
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

QTEST_MAIN(TestInstallDocs)
#include "tst_install_docs.moc"
