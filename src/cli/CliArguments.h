#pragma once

#include "CliCommand.h"

#include <QString>
#include <QStringList>

/// The command line: "tonquil-cli COMMAND [OPTIONS] [--] [PATH...]". Options may
/// come before or after the paths; "--" ends them. The common switches --json and
/// --help may also stand before the command.
class CliArguments
{
public:
    enum class Outcome { Run, Help, UsageError };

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
};
