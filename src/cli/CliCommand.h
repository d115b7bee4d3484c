#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class CliOutput;

/// An option of one command, beside the common --json and --help.
struct CliOptionSpec {
    QString name;
    QString valueName; ///< empty for a switch
    QString help;
};

/// What the command line asked for, after parsing.
struct CliRequest {
    QString command;
    bool json = false;
    QStringList paths;
    QMap<QString, QString> values; ///< command options by name; a switch maps to ""
    bool isSet(const QString &option) const { return values.contains(option); }
};

/// One command of tonquil-cli: a file of its own that fills this in, plus one
/// line in the table (CliCommands.cpp).
struct CliCommand {
    enum class Paths { None, OneOrMore };

    QString name;
    QString synopsis; ///< after the name, e.g. "[--json] PATH..."
    QString summary;  ///< one line for the command list
    QString details;  ///< shown by "COMMAND --help", may span lines
    Paths paths = Paths::None;
    QList<CliOptionSpec> options;
    /// Writes its records to output; returns the exit status (0 or 1).
    int (*run)(const CliRequest &request, CliOutput &output) = nullptr;
};

/// Every command, in the order the usage text lists them.
const QList<CliCommand> &cliCommands();
const CliCommand *findCliCommand(const QString &name);
