/*
 * Turns the argument list into a result that says what to do (run, help, version or usage error)
 * and builds the texts for the last three. Parsing steps over leading common switches, looks the
 * command up in the command table, then lets QCommandLineParser read the rest with that command's
 * options. The help texts come from the same table, so an option added there is both accepted and
 * described. Nothing here prints or exits: the caller acts on the outcome and passes the error and
 * command of a failed parse to usageErrorText().
 */
#include "cli/CliArguments.h"
#include "cli/CliText.h"

#include "core/Shared/GlobalFun.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace
{

const QString kJson = QStringLiteral("json");
const QString kHelp = QStringLiteral("help");

// The switches accepted before the command. None takes a value, so the first argument not listed
// here must be the command. The single-dash spellings match how the parser reads them after the
// command.
bool isCommonSwitch(const QString &arg)
{
    static const QStringList switches{QStringLiteral("--json"), QStringLiteral("-json"),
                                      QStringLiteral("--help"), QStringLiteral("-help"),
                                      QStringLiteral("-h"),     QStringLiteral("--version"),
                                      QStringLiteral("-V")};
    return switches.contains(arg);
}

// command stays null while the command is not known yet; usageErrorText() then points to the
// general help instead of the command's own.
CliArguments::Result usageError(const QString &error, const CliCommand *command = nullptr)
{
    CliArguments::Result result;
    result.outcome = CliArguments::Outcome::UsageError;
    result.error = error;
    result.command = command;
    return result;
}

constexpr qsizetype kWidth = 80;
constexpr qsizetype kOptionColumn = 22; ///< where an option's description starts

/// text word-wrapped to kWidth columns, each line starting with indent spaces; the
/// first line starts at column firstColumn (text before it is already written).
QString wrapped(const QString &text, qsizetype indent, qsizetype firstColumn)
{
    QString out;
    qsizetype column = firstColumn;
    bool lineStart = true;
    // Runs of spaces collapse to one, and an empty text gives just the line break.
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the space before the word: at column 70 a word of 9 letters ends at 80 and
        // fits, one of 10 moves to the next line. A word longer than a whole line is not split.
        if (!lineStart && column + 1 + word.size() > kWidth) {
            out += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            column = indent;
            lineStart = true;
        }
        if (!lineStart) {
            out += QLatin1Char(' ');
            ++column;
        }
        out += word;
        column += word.size();
        lineStart = false;
    }
    return out + QLatin1Char('\n');
}

/// An option beside its description when it fits in the first column, else above it.
/// The command's own options come first; program adds --version.
QString optionLines(const QList<CliOptionSpec> &options, bool program = false)
{
    QList<QPair<QString, QString>> rows;
    for (const CliOptionSpec &option : options) {
        QString left = QLatin1String("--") + option.name;
        if (!option.valueName.isEmpty())
            left += QLatin1Char(' ') + option.valueName;
        rows.append({left, option.help});
    }
    rows.append(
        {QStringLiteral("--json"), CliText::tr("One compact JSON object per line, in argument order.")});
    rows.append(
        {QStringLiteral("-h, --help"), program ? CliText::tr("Show this help; after a command, its help.")
                                               : CliText::tr("Show this help.")});
    if (program)
        rows.append({QStringLiteral("-V, --version"), CliText::tr("Show the version.")});
    rows.append({QStringLiteral("--"), CliText::tr("End of options: later arguments are paths.")});
    QString out;
    for (const auto &[left, help] : rows) {
        out += QLatin1String("  ") + left;
        // Two spaces of margin, the option, and at least two spaces before the description. "-h,
        // --help" has 10 characters, so 14 fits in 22 and 10 spaces of padding follow. Up to 18
        // characters fit; with 19 the description moves to the next line.
        if (2 + left.size() + 2 <= kOptionColumn)
            out += QString(kOptionColumn - 2 - left.size(), QLatin1Char(' '));
        else
            out += QLatin1Char('\n') + QString(kOptionColumn, QLatin1Char(' '));
        out += wrapped(help, kOptionColumn, kOptionColumn);
    }
    return out;
}

QString exitStatusLine()
{
    return wrapped(CliText::tr("Exit status: 0 every path succeeded, 1 any failed, 2 usage error, 128 + N "
                                  "after signal N (130 SIGINT, 143 SIGTERM)."),
                   0, 0);
}

QString manualLine()
{
    return CliText::tr("The manual has the details: man %1\n").arg(QCoreApplication::applicationName());
}

} // namespace

CliArguments::Result CliArguments::parse(const QStringList &arguments)
{
    // The command is the first argument after any leading common switches.
    qsizetype index = 1;
    // Index 0 is the program name. For "prog --json probe a.mp3" the loop stops at index 2, and
    // leading holds only --json.
    while (index < arguments.size() && isCommonSwitch(arguments.at(index)))
        ++index;
    const QStringList leading = arguments.mid(1, index - 1);
    // A leading version switch wins over everything else, including a leading help switch and an
    // unknown command after it.
    if (leading.contains(QStringLiteral("--version")) || leading.contains(QStringLiteral("-V"))) {
        Result result;
        result.outcome = Outcome::Version;
        return result;
    }
    // Decides only the case without a command. With one, the leading switches are handed to the
    // parser below, and help is then about that command.
    const bool leadingHelp = leading.contains(QStringLiteral("--help")) ||
                             leading.contains(QStringLiteral("-help")) ||
                             leading.contains(QStringLiteral("-h"));

    if (index >= arguments.size()) {
        if (leadingHelp) {
            Result result;
            result.outcome = Outcome::Help;
            return result;
        }
        return usageError(CliText::tr("no command given"));
    }
    const QString name = arguments.at(index);
    // Tested before the lookup, so that a command's own option placed too early is reported as an
    // option and not as an unknown command.
    if (name.startsWith(QLatin1Char('-')))
        return usageError(CliText::tr("unknown option '%1' before the command").arg(name));
    const CliCommand *command = findCliCommand(name);
    if (!command)
        return usageError(CliText::tr("unknown command '%1'").arg(name));

    QCommandLineParser parser;
    // Makes -json mean --json; by default the parser would read it as the four short options j, s,
    // o and n.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(kJson));
    // Both names belong to one option, so asking for either finds it. The version switch is not
    // added, so after a command it is an unknown option.
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), kHelp}));
    for (const CliOptionSpec &option : command->options)
        parser.addOption(QCommandLineOption(option.name, option.help, option.valueName));
    // The parser skips the first entry as the program name. Putting the leading switches back
    // makes "prog --json probe a.mp3" parse like "prog probe --json a.mp3": the list becomes prog,
    // --json, a.mp3.
    const QStringList rest = QStringList{arguments.value(0)} + leading + arguments.mid(index + 1);
    // parse() only reports failure, whereas process() would print the message and end the program
    // itself.
    if (!parser.parse(rest)) {
        QString error = parser.errorText();
        // The hint is for a path mistaken for an option. Other errors, such as a missing value, go
        // without it.
        if (!parser.unknownOptionNames().isEmpty())
            error += CliText::tr(" Put -- before paths that start with '-'.");
        return usageError(error, command);
    }

    Result result;
    result.command = command;
    // Comes before the path checks, so a command that needs a path still shows its help without
    // one. An argument the parser rejects is reported even when help is asked for.
    if (parser.isSet(kHelp)) {
        result.outcome = Outcome::Help;
        return result;
    }
    CliRequest &request = result.request;
    request.command = command->name;
    request.json = parser.isSet(kJson);
    request.paths = parser.positionalArguments();
    // Only options that were given get an entry, so for a switch the presence of its name is what
    // counts. For an option given twice, value() returns the last value.
    for (const CliOptionSpec &option : command->options) {
        if (parser.isSet(option.name))
            request.values.insert(option.name, option.valueName.isEmpty() ? QStringLiteral("")
                                                                          : parser.value(option.name));
    }
    if (command->paths == CliCommand::Paths::None && !request.paths.isEmpty())
        return usageError(CliText::tr("'%1' takes no paths").arg(command->name), command);
    if (command->paths == CliCommand::Paths::OneOrMore && request.paths.isEmpty())
        return usageError(CliText::tr("'%1' needs at least one path").arg(command->name), command);
    result.outcome = Outcome::Run;
    return result;
}

QString CliArguments::usage()
{
    const QString program = QCoreApplication::applicationName();
    QString out = CliText::tr("Usage: %1 COMMAND [OPTIONS] [--] [PATH...]\n\nCommands:\n").arg(program);
    // The usage on one line, its description indented below it.
    for (const CliCommand &command : cliCommands())
        out += QLatin1String("  ") + command.name + QLatin1Char(' ') + command.synopsis + QLatin1String("\n      ")
            + wrapped(command.summary, 6, 6);
    out += CliText::tr("\nOptions (before or after the paths):\n") + optionLines({}, true);
    out += CliText::tr("\nA folder is searched for media files; each file found gives its own result.\n") +
           exitStatusLine() +
           CliText::tr("'%1 COMMAND --help' describes a command and its output.\n").arg(program) +
           manualLine();
    return out;
}

QString CliArguments::usage(const CliCommand &command)
{
    QString out = CliText::tr("Usage: %1 %2 %3\n\n")
                      .arg(QCoreApplication::applicationName(), command.name, command.synopsis)
        + wrapped(command.summary, 0, 0);
    // Unlike the summary, the details are not wrapped, so their own line breaks and columns stay
    // as written.
    if (!command.details.isEmpty())
        out += command.details + QLatin1Char('\n');
    out += CliText::tr("\nOptions:\n") + optionLines(command.options);
    out += QLatin1Char('\n') + exitStatusLine();
    return out;
}

QString CliArguments::versionText()
{
    return QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(), GlobalFun::getAppVersion());
}

QString CliArguments::usageErrorText(const QString &error, const CliCommand *command)
{
    const QString program = QCoreApplication::applicationName();
    // Both branches are converted to QString because joining with + may give a different
    // expression type in each, which the conditional operator could not combine.
    const QString help = command
                             ? QString(program + QLatin1Char(' ') + command->name + QLatin1String(" --help"))
                             : QString(program + QLatin1String(" --help"));
    // The three texts are filled in with one call, so a "%1" or "%3" typed by the user and quoted
    // in the error stays as it is. Chained calls would replace it.
    return CliText::tr("%1: %2\nTry '%3'.\n").arg(program, error, help);
}
