#pragma once

#include "cli/CliCommand.h"

#include <QString>
#include <QStringList>

/// The command line: "tonquil-cli COMMAND [OPTIONS] [--] [PATH...]". Options may
/// come before or after the paths; "--" ends them. The common switches --json and
/// --help may also stand before the command; --version (-V) stands alone or first.
class CliArguments
{
public:
    enum class Outcome { Run, Help, Version, UsageError };

    struct Result {
        Outcome outcome = Outcome::UsageError;
        const CliCommand *command = nullptr; ///< for Run; for Help when asked after a command
        CliRequest request;
        QString error; ///< for UsageError
    };

    /// arguments[0] is the program.
    static Result parse(const QStringList &arguments);
    static QString usage();
    static QString usage(const CliCommand &command);
    static QString versionText();
    /// What is wrong, then where the help is: the lines a usage error writes to stderr.
    static QString usageErrorText(const QString &error, const CliCommand *command = nullptr);
};
