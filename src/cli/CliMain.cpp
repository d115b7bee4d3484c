/*
 * Runs one command inside a Qt event loop and turns its result into the exit status. main prepares
 * the application, translations and logging, then execute parses the arguments and either answers
 * directly or calls the command, and finish checks stdout last.
 */
#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/CliOutput.h"
#include "cli/CliStreams.h"
#include "cli/CliText.h"

#include "core/Shared/TQLog.h"
#include "core/Shared/TQTranslations.h"

#include <QCoreApplication>
#include <QTimer>

namespace
{

int execute()
{
    const CliArguments::Result parsed = CliArguments::parse(QCoreApplication::arguments());
    switch (parsed.outcome) {
    case CliArguments::Outcome::Help:
        CliStreams::out(parsed.command ? CliArguments::usage(*parsed.command) : CliArguments::usage());
        return 0;
    case CliArguments::Outcome::Version:
        CliStreams::out(CliArguments::versionText());
        return 0;
    case CliArguments::Outcome::UsageError:
        CliStreams::err(CliArguments::usageErrorText(parsed.error, parsed.command));
        return 2;
    case CliArguments::Outcome::Run:
        break;
    }
    CliOutput output(parsed.request.json);
    return parsed.command->run(parsed.request, output);
}

/// A result that could not be written is a failure of the whole run.
int finish(int status)
{
    const QString failure = CliStreams::outFailure();
    if (failure.isEmpty())
        return status;
    CliStreams::err(CliText::tr("%1: cannot write the output: %2\n")
                        .arg(QCoreApplication::applicationName(), failure));
    // A command's own failure status is kept: 2 stays 2, while 0 becomes 1.
    return status == 0 ? 1 : status;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tonquil-cli"));
    TQTranslations::install(app);
    // stdout carries results only; diagnostics on request.
    TQLogSwitch::applyEnvironment();

    // Queued rather than called directly, because QCoreApplication::exit has no effect before exec
    // has started the loop.
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(finish(execute())); });
    return app.exec();
}
