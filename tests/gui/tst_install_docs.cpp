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
    // The look-behind keeps matches from starting inside a word or a longer run of dashes, and a
    // lower case letter must follow, so a bare "--" is not an option. "--format NAME, --no-tags,
    // --format" gives --format and --no-tags.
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

// Runs the installed programs, pages and completion instead of those in the build folder. The help
// output is the measure: what it names has to appear in the page and among the completion's
// answers.
class TestInstallDocs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void manPageDocumentsEveryOption();
    void manPageExamplesRun();
    void completionAnswers_data();
    void completionAnswers();
    void completionOffersBitRatesInNumericOrder();

private:
    QString installed(const QString &relative) const { return tree.installed(relative); }
    /// The installed tonquil-cli's output for args.
    QByteArray cli(const QStringList &args) const;
    /// The installed manual page as text, "\\-" read as "-".
    QString manPage(const QString &name) const;
    /// What the completion offers for the command line words (the last one being completed).
    QStringList complete(const QStringList &words, const QString &workingDirectory = {}) const;

    // Holds the installation and also the scratch folders the tests make through filePath(), such
    // as "examples-home" and "completion". Tests must keep to different names there.
    InstallTree tree;
};

// Has to succeed before anything else runs, as even the rows of completionAnswers_data() come from
// the installed program.
void TestInstallDocs::initTestCase()
{
    Fixtures::isolateSettings();
    QByteArray output;
    QVERIFY2(tree.install(&output), output.constData());
}

QByteArray TestInstallDocs::cli(const QStringList &args) const
{
    QByteArray out, err;
    // The result and the error output are dropped, so a failed run looks like an empty answer.
    // Callers have to check for that where emptiness would let a test pass.
    InstallTree::run(installed(QStringLiteral("bin/tonquil-cli")), args, &out, &err);
    return out;
}

// The script gets the completion file, an empty placeholder, the folder to work in, and then the
// command line starting with the program. From "complete -F _f tonquil-cli" it cuts out "_f". For
// the words "convert", "--format" and "" COMP_WORDS has four entries and COMP_CWORD is 3. The
// function is called without arguments and without COMP_LINE, so what it knows of the command line
// comes from these two variables.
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
    // A bash that hangs or can't start gives one odd answer, which then appears in the failure
    // message instead of an empty list.
    if (!bash.waitForFinished(30000))
        return {QStringLiteral("(no answer)")};
    // With nothing to offer, printf still prints one empty line; skipping empty parts turns that
    // into an empty list.
    return QString::fromUtf8(bash.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString TestInstallDocs::manPage(const QString &name) const
{
    QByteArray out, err;
    InstallTree::run(QStringLiteral("gzip"),
                     {QStringLiteral("-dc"), installed(QStringLiteral("share/man/man1/%1.1.gz").arg(name))},
                     &out, &err);
    // This is the roff source, not rendered text. Only the escaped dash is decoded here;
    // manPageExamplesRun() handles the other escapes it needs. If gzip fails, the result is empty.
    return QString::fromUtf8(out).replace(QLatin1String("\\-"), QLatin1String("-"));
}

void TestInstallDocs::manPageDocumentsEveryOption()
{
    // Every option the programs' help names is in their page, as roff writes it (\-\-name).
    const auto page = [this](const QString &name) { return manPage(name); };
    // Returns the options that the text lacks. The look-ahead demands that the name ends there, so
    // "--tags" in the page doesn't pass for "--tag".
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
    // Checked first so that a page that can't be read fails as such, not as a long list of missing
    // options.
    QVERIFY(!cliPage.isEmpty());
    QStringList absent = missing(cliPage, longOptions(cli({QStringLiteral("--help")})));
    for (const char *command : {"formats", "probe", "tags", "convert"}) {
        // The command must stand alone on a bold line of the source, ".B probe" for example; a
        // mention within a sentence is not enough.
        QVERIFY(cliPage.contains(QStringLiteral(".B %1\n").arg(QLatin1String(command))));
        const QByteArray help = cli({QString::fromLatin1(command), QStringLiteral("--help")});
        // Empty help names no options, so without this check nothing would be found missing and
        // the test would pass.
        QVERIFY(!help.isEmpty());
        absent += missing(cliPage, longOptions(help));
    }
    QByteArray out, err;
    QVERIFY(
        InstallTree::run(installed(QStringLiteral("bin/tonquil")), {QStringLiteral("--help")}, &out, &err));
    absent += missing(page(QStringLiteral("tonquil")), longOptions(out));
    // Options shared by several commands, such as --help, would otherwise be reported once for
    // each.
    absent.removeDuplicates();
    QVERIFY2(absent.isEmpty(), qPrintable(absent.join(QLatin1Char(' '))));
}

/// Each convert command of the page's EXAMPLES runs as written, over a small library, with
/// only its output folder put elsewhere.
void TestInstallDocs::manPageExamplesRun()
{
    QString examples = manPage(QStringLiteral("tonquil-cli"));
    // Cuts the page down to this one section. The text now starts with its own heading, which has
    // no line break before it, so the next search finds the following heading. If there is none,
    // left(-1) keeps everything.
    examples = examples.mid(examples.indexOf(QLatin1String(".SH EXAMPLES")));
    examples = examples.left(examples.indexOf(QLatin1String("\n.SH "), 1));
    // The order matters: "\e" first becomes a backslash, and only then can a backslash at the end
    // of a line be recognised as a continuation and joined with the next. Otherwise a command
    // spread over two lines would be cut short.
    examples.replace(QLatin1String("\\e"), QLatin1String("\\"))
        .replace(QLatin1String("\\(aq"), QLatin1String("'"))
        .replace(QLatin1String("\\(dq"), QLatin1String("\""))
        .replace(QLatin1String("\\\n"), QLatin1String(" "));
    QStringList commands;
    for (const QString &line : examples.split(QLatin1Char('\n'))) {
        // Lines starting with a dot are roff macros, not examples. The command may stand behind
        // something else on its line, so it is searched for instead of expected at the start.
        const qsizetype at = line.indexOf(QLatin1String("tonquil-cli convert "));
        if (!line.startsWith(QLatin1Char('.')) && at >= 0)
            commands << line.mid(at + 12).section(QLatin1String(" >"), 0, 0);
    }
    // Guards the extraction: if the page's layout changes and no command is found, the loop below
    // would otherwise pass without running anything. An example added to the page means a new
    // number here.
    QCOMPARE(commands.size(), 4);

    const QString home = tree.filePath(QStringLiteral("examples-home"));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/Music/Album")));
    QVERIFY(!Fixtures::makeAudio(home + QStringLiteral("/Music/Album/song.wav"), 0.3).isEmpty());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With this HOME, "~/Music" in an example leads to the small library made above and not to the
    // user's own files.
    env.insert(QStringLiteral("HOME"), home);
    int n = 0;
    for (const QString &command : commands) {
        // The words as the shell makes them: quotes and "~" in a home of the test's own.
        QByteArray words, err;
        // eval lets bash resolve quotes and "~" just as on a typed line. Each word is then printed
        // with a NUL after it, so words containing spaces or line breaks stay whole.
        QVERIFY(InstallTree::run(QStringLiteral("bash"),
                                 {QStringLiteral("-c"),
                                  QStringLiteral("eval \"set -- $1\"; printf '%s\\0' \"$@\""),
                                  QStringLiteral("bash"), command},
                                 &words, &err, env));
        QStringList args;
        // The NUL after the last word leaves an empty piece, which is dropped. "{}", the
        // placeholder of find, has no meaning without find and is replaced by the music folder.
        for (const QByteArray &word : words.split('\0'))
            if (!word.isEmpty())
                args << (word == "{}" ? home + QStringLiteral("/Music/") : QString::fromUtf8(word));
        // Position 0 holds "convert", so a valid --output comes later and needs a word after it to
        // replace. Without the check the assignment below could go past the end of the list.
        const qsizetype output = args.indexOf(QStringLiteral("--output"));
        QVERIFY2(output > 0 && output + 1 < args.size(), qPrintable(command));
        // The counter gives each example a folder of its own, examples-out-1 to examples-out-4, so
        // files from one run can't get in the way of the next.
        args[output + 1] = tree.filePath(QStringLiteral("examples-out-%1").arg(++n));
        QByteArray out;
        QProcess cli;
        cli.setProcessEnvironment(env);
        // Started directly and not through a shell, since the words are already split; quoting
        // them again could change them.
        cli.start(installed(QStringLiteral("bin/tonquil-cli")), args);
        QVERIFY(cli.waitForFinished(60000));
        QVERIFY2(cli.exitCode() == 0,
                 qPrintable(command + QLatin1Char('\n') + QString::fromUtf8(cli.readAllStandardError())));
    }
}

void TestInstallDocs::completionAnswers_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("offered"); ///< all of these, and with exact, nothing else
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QStringList>("notOffered");

    QStringList formats, aacBitRates;
    // The program writes one JSON object per line. The empty piece after the last line break, like
    // a line that doesn't parse, gives an empty object and is passed over.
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
    // An empty last word stands for Tab pressed after a space, where all commands are possible.
    QTest::newRow("commands") << QStringList{s("")}
                              << QStringList{s("formats"), s("probe"), s("tags"), s("convert"), s("sync")} << true
                              << QStringList{};
    QTest::newRow("a command from its start")
        << QStringList{s("con")} << QStringList{s("convert")} << true << QStringList{};
    // The five added options are required even if the help doesn't name them. The match isn't
    // exact, so the completion may offer more.
    QTest::newRow("options of convert")
        << QStringList{s("convert"), s("--")}
        << longOptions(cli({s("convert"), s("--help")})) + QStringList{s("--jobs"), s("--name-template"),
                                                                       s("--any-characters"), s("--verify"),
                                                                       s("--trash-sources")}
        << false << QStringList{};
    // Options of convert must not appear here, which shows that the answers depend on the command
    // already typed.
    QTest::newRow("options of probe")
        << QStringList{s("probe"), s("--")} << longOptions(cli({s("probe"), s("--help")})) << false
        << QStringList{s("--format"), s("--output")};
    QTest::newRow("format names") << QStringList{s("convert"), s("--format"), s("")} << formats << true
                                  << QStringList{};
    // The format stands earlier on the line, so the completion has to look back for it before it
    // can answer.
    QTest::newRow("choices of the chosen format")
        << QStringList{s("convert"), s("--format"), s("AAC"), s("--bitrate"), s("")} << aacBitRates << true
        << QStringList{};
    // Typing "mp" has to find both upper case names. Their order isn't compared.
    QTest::newRow("format names in any case") << QStringList{s("convert"), s("--format"), s("mp")}
                                              << QStringList{s("MP3"), s("MP2")} << true << QStringList{};
    QTest::newRow("choices of a format named in lower case")
        << QStringList{s("convert"), s("--format"), s("aac"), s("--channels"), s("st")}
        << QStringList{s("Stereo")} << true << QStringList{};
    // "so" matches a file and a folder that completionAnswers() creates in the working directory,
    // so these names must agree with the ones there.
    QTest::newRow("files after the options")
        << QStringList{s("tags"), s("--json"), s("so")} << QStringList{s("song.mp3"), s("songs")} << true
        << QStringList{};
    // After "--" a word with dashes is a file name, so the file --live.mp3 is the one answer and
    // no option may appear.
    QTest::newRow("files after --") << QStringList{s("probe"), s("--"), s("--")}
                                    << QStringList{s("--live.mp3")} << true << QStringList{};
    // song.mp3 also starts with "so", but only a folder can take the output, so the exact match
    // fails if the file is offered.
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
    // Runs for each row. mkpath() accepts an existing folder and opening for writing empties an
    // existing file, so repeating it does no harm.
    const QString folder = tree.filePath(QStringLiteral("completion"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/songs")));
    for (const char *name : {"song.mp3", "--live.mp3"}) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // An empty list would pass the loop below unnoticed, for example when the program gave no
    // formats while the rows were built.
    QVERIFY(!offered.isEmpty());

    const QStringList answer = complete(words, folder);
    for (const QString &word : offered)
        QVERIFY2(answer.contains(word),
                 qPrintable(word + QStringLiteral(" not in: ") + answer.join(QLatin1Char(' '))));
    // Together with the loop above, an equal count means that nothing else was offered. This holds
    // as long as neither list has duplicates.
    if (exact)
        QCOMPARE(answer.size(), offered.size());
    for (const QString &word : notOffered)
        QVERIFY2(!answer.contains(word), qPrintable(word));
}

/// Bash sorts the answers as text ("128" before "64") unless the completion says not to, and
/// only an interactive shell shows that: one runs on a terminal of its own and lists them.
void TestInstallDocs::completionOffersBitRatesInNumericOrder()
{
    if (QStandardPaths::findExecutable(QStringLiteral("bash")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("script")).isEmpty())
        QSKIP("bash or script is not installed");
    QProcess shell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An empty readline configuration keeps the user's own key bindings and display settings out,
    // and the dumb terminal avoids escape sequences that would mix with the answers.
    env.insert(QStringLiteral("INPUTRC"), QStringLiteral("/dev/null"));
    env.insert(QStringLiteral("TERM"), QStringLiteral("dumb"));
    // The command is typed by its bare name, so the installed program's folder goes ahead of any
    // other copy on the PATH.
    env.insert(QStringLiteral("PATH"), QFileInfo(installed(QStringLiteral("bin/tonquil-cli"))).path() +
                                           QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    shell.setProcessEnvironment(env);
    shell.setProcessChannelMode(QProcess::MergedChannels);
    // script provides the terminal that QProcess can't, so bash turns on line editing. -f passes
    // output on at once, -c runs the given command, and the transcript goes to /dev/null.
    shell.start(
        QStringLiteral("script"),
        {QStringLiteral("-qfec"), QStringLiteral("bash --norc --noprofile -i"), QStringLiteral("/dev/null")});
    QVERIFY(shell.waitForStarted());
    QByteArray seen;
    // Collects output until the text appears at or after the given position, for up to 20 seconds.
    // Output arrives in pieces of any size, so the search covers everything collected, not just
    // the latest piece.
    const auto waitFor = [&](const QByteArray &text, qsizetype from) {
        QElapsedTimer clock;
        clock.start();
        while (seen.indexOf(text, from) < 0 && clock.elapsed() < 20000) {
            shell.waitForReadyRead(200);
            seen += shell.readAll();
        }
        return seen.indexOf(text, from) >= 0;
    };
    QVERIFY(shell.waitForReadyRead(20000)); // the first prompt
    // A display width of 0 makes readline list one answer per line instead of in columns, which
    // the reading below depends on.
    shell.write(
        "PS1='READY> '; bind 'set completion-display-width 0'; source '" +
        QFile::encodeName(installed(QStringLiteral("share/bash-completion/completions/tonquil-cli"))) +
        "'\n");
    const qsizetype sourced = seen.size();
    QVERIFY(waitFor("READY> ", sourced));
    const qsizetype asked = seen.size();
    // With several possible answers the first Tab can't complete the word, and the second lists
    // them. No line break is sent, so the command never runs.
    shell.write("tonquil-cli convert --format MP3 --bitrate \t\t");
    // 320 is the last answer in numeric order, so once it has arrived the ones before it are there
    // too.
    QVERIFY2(waitFor("320", asked), seen.constData());
    shell.kill();
    shell.waitForFinished();

    // One answer a line, as readline shows them.
    QStringList shown;
    for (QByteArray line : seen.mid(asked).split('\n')) {
        // A terminal ends lines with a carriage return as well, which has to go before the
        // comparison.
        line = line.trimmed();
        // Keeps the one textual choice and positive numbers. The echoed command and the prompt
        // convert to 0 and drop out, while "128" stays.
        if (line == "Use\\ Source" || (!line.isEmpty() && line.toInt() > 0))
            shown << QString::fromUtf8(line);
    }
    // The order is part of the comparison. Sorted as text, the numbers would come as 128, 160,
    // 192, 256, 32, 320, 64, 96 and fail.
    QCOMPARE(shown, (QStringList{QStringLiteral("Use\\ Source"), QStringLiteral("32"), QStringLiteral("64"),
                                 QStringLiteral("96"), QStringLiteral("128"), QStringLiteral("160"),
                                 QStringLiteral("192"), QStringLiteral("256"), QStringLiteral("320")}));
}

QTEST_MAIN(TestInstallDocs)
#include "tst_install_docs.moc"
