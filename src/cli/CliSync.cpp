/*
 * Runs the sync command: it checks the options and folders, fills a TQSyncRequest, runs the sync
 * and turns the outcome into an exit status. Usage errors end it with 2 before any sync object
 * exists. During the run CliSyncView receives the reports and CliSignals turns an interrupt into a
 * cancel. The counts are printed afterwards, also when the run was interrupted.
 */
#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/CliText.h"
#include "cli/CliFormatOptions.h"
#include "cli/CliOutput.h"
#include "cli/CliSignals.h"
#include "cli/CliStreams.h"
#include "cli/CliSyncView.h"

#include "core/Sync/TQLibrarySync.h"

#include <QDir>
#include <QFileInfo>

namespace
{

int usageError(const QString &message)
{
    CliStreams::err(CliArguments::usageErrorText(message, findCliCommand(QStringLiteral("sync"))));
    return 2;
}

int runSync(const CliRequest &request, CliOutput &output)
{
    CliFormatOptions format;
    if (const QString error = format.parse(request); !error.isEmpty())
        return usageError(error);
    // The command's path rule accepts a single path, so the second one has to be demanded here.
    if (request.paths.size() < 2)
        return usageError(QStringLiteral("sync needs at least one SOURCE folder and a DEST folder"));
    const QString orphans = request.values.value(QStringLiteral("orphans"), QStringLiteral("trash"));
    if (orphans != QLatin1String("trash") && orphans != QLatin1String("keep"))
        return usageError(QStringLiteral("--orphans needs \"trash\" or \"keep\""));

    TQSyncRequest sync;
    sync.setting = format.setting;
    // Overrides whatever the chosen format says about the library.
    sync.setting.enumAddToiTunes = TQLibraryChoice::Skip;
    sync.nameTemplate = format.nameTemplate;
    sync.jobs = format.jobs;
    sync.maxCover = format.maxCover;
    sync.copyLossy = format.copyLossy;
    sync.anyCharacters = request.isSet(QStringLiteral("any-characters"));
    sync.replayGain = request.isSet(QStringLiteral("replaygain"));
    sync.copyAudio = request.isSet(QStringLiteral("copy-audio"));
    sync.verify = request.isSet(QStringLiteral("verify"));
    sync.keepOrphans = orphans == QLatin1String("keep");
    sync.replaceChanged = request.isSet(QStringLiteral("replace-changed"));
    sync.allowManyOrphans = request.isSet(QStringLiteral("allow-many-orphans"));
    sync.dryRun = request.isSet(QStringLiteral("dry-run"));
    // Absolute and cleaned, as the sources are below, so that both sides of the overlap test are
    // spelled alike: "/m/a/../b/" becomes "/m/b".
    sync.destination = QDir::cleanPath(QFileInfo(request.paths.last()).absoluteFilePath());
    // Stops before the last path, which is the destination: with A B DEST, i takes the values 0
    // and 1.
    for (qsizetype i = 0; i + 1 < request.paths.size(); ++i) {
        const QString source = QDir::cleanPath(QFileInfo(request.paths[i]).absoluteFilePath());
        switch (syncSourcePlace(source, sync.destination)) {
        case TQSyncSourcePlace::NotAFolder:
            return usageError(QStringLiteral("SOURCE %1 is not a folder").arg(source));
        case TQSyncSourcePlace::Overlaps:
            return usageError(QStringLiteral("DEST %1 and SOURCE %2 overlap").arg(sync.destination, source));
        case TQSyncSourcePlace::Usable:
            break;
        }
        sync.sources << source;
    }

    // The order of these objects matters. The watcher is declared last and so destroyed first,
    // which restores the default signal actions while the sync and the view it depends on still
    // exist.
    CliSyncView view(output.isJson(), request.isSet(QStringLiteral("verbose")), sync.dryRun);
    TQLibrarySync librarySync(sync, &view);
    int interruptedBy = 0;
    CliSignals signalWatcher([&](int signalNumber) {
        // Only the first signal sets the exit status; later ones just ask for the cancel again.
        if (interruptedBy == 0)
            interruptedBy = signalNumber;
        librarySync.cancel();
    });
    const TQLibrarySync::Outcome outcome = librarySync.run();
    // The sync could not be carried out, so there are no counts to show; this answer comes before
    // the interrupt status.
    if (outcome == TQLibrarySync::Outcome::Busy || outcome == TQLibrarySync::Outcome::Unusable) {
        CliStreams::err(QStringLiteral("tonquil-cli sync: %1\n").arg(librarySync.problem()));
        return 1;
    }
    // Indexed by the number of the action, so the actions must run from 0 to kSyncActionCount - 1
    // without gaps.
    std::array<int, kSyncActionCount> counts{};
    for (int i = 0; i < kSyncActionCount; ++i)
        counts[i] = librarySync.count(TQSyncAction(i));
    view.printSummary(counts);
    // The shell's convention for a run ended by a signal: SIGINT, number 2, gives 130 and SIGTERM,
    // number 15, gives 143. It wins over the outcome.
    if (interruptedBy != 0)
        return 128 + interruptedBy;
    return outcome == TQLibrarySync::Outcome::InStep ? 0 : 1;
}

} // namespace

CliCommand cliSyncCommand()
{
    CliCommand command;
    command.name = QStringLiteral("sync");
    command.synopsis = QStringLiteral("--format NAME [OPTION]... [--json] [--] SOURCE... DEST");
    command.summary = CliText::tr("Keep a converted copy of folders in step.");
    command.details = CliText::tr("State in DEST/.tonquil-sync.db; actions and safety: man tonquil-cli");
    command.paths = CliCommand::Paths::OneOrMore;
    command.options =
        CliFormatOptions::formatSpecs() + CliFormatOptions::audioSpecs() +
                      CliFormatOptions::deviceSpecs() + CliFormatOptions::namingSpecs();
    command.options += {
        {QStringLiteral("orphans"), QStringLiteral("WHAT"),
         CliText::tr("trash (default) or keep outputs of removed sources.")},
        {QStringLiteral("allow-many-orphans"), QString(),
         CliText::tr("Remove orphans even when over a quarter.")},
        {QStringLiteral("replace-changed"), QString(), CliText::tr("Make outputs changed at DEST again.")},
        {QStringLiteral("dry-run"), QString(), CliText::tr("Print the plan and change nothing.")},
        {QStringLiteral("verbose"), QString(), CliText::tr("List unchanged sources too.")},
    };
    command.run = runSync;
    return command;
}
