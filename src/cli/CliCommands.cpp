/*
 * Gathers the commands built by separate functions into one table, made on first use and kept
 * until exit, so the pointers that findCliCommand hands out stay valid.
 */
#include "cli/CliCommand.h"

CliCommand cliFormatsCommand();
CliCommand cliProbeCommand();
CliCommand cliTagsCommand();
CliCommand cliConvertCommand();
CliCommand cliSyncCommand();

const QList<CliCommand> &cliCommands()
{
    static const QList<CliCommand> table{
        cliFormatsCommand(),
        cliProbeCommand(),
        cliTagsCommand(),
        cliConvertCommand(),
        cliSyncCommand(),
    };
    return table;
}

const CliCommand *findCliCommand(const QString &name)
{
    for (const CliCommand &command : cliCommands()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}
