/*
 * Runs a whole conversion from the terminal: the options are checked, the sources loaded and
 * converted, and the outcome turned into an exit status. Intake and scheduler share one event loop
 * that is run twice, first until the intake ends and then until the run ends. Both report to the
 * same CliConvertView, whose counts decide the status. Usage errors return 2 before FFMpegInit is
 * called or a folder is made. A signal cancels whichever phase is active and makes the status 128
 * plus its number.
 */
#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/CliText.h"
#include "cli/CliConvertView.h"
#include "cli/CliFormatOptions.h"
#include "cli/CliOutput.h"
#include "cli/CliSignals.h"
#include "cli/CliStreams.h"

#include "core/Shared/TQFileLocalManager.h"
#include "core/Conversion/TQConversionScheduler.h"
#include "core/Conversion/TQNameTemplate.h"
#include "core/Conversion/TQRunOptions.h"
#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Import/TQFileIntake.h"
#include "core/Model/LSMedia.h"
#include "core/Model/TQDataEngine.h"
#include "core/Model/TQWorkspace.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// The 2 sets a wrong command line apart from the 1 that runConvert returns when some file did not
// convert.
int usageError(const QString &message)
{
    CliStreams::err(CliArguments::usageErrorText(message, findCliCommand(QStringLiteral("convert"))));
    return 2;
}

/// Makes the output folder; why it cannot be made or written into, or empty when it can.
QString outputFolderProblem(const QString &folder)
{
    // Empty parts are dropped and the slashes put back by hand: "/a//b" makes "/a", then "/a/b";
    // "a/b" makes "a", then "a/b".
    const QStringList parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path;
    for (const QString &part : parts) {
        path +=
            (path.isEmpty() && !folder.startsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + part;
        const QByteArray native = QFile::encodeName(path);
        // Each level is made without looking first, so a folder that another process makes
        // meanwhile is accepted. EEXIST also comes back for a plain file, which is why the full
        // path still has to pass isDir() below.
        if (::mkdir(native.constData(), 0777) != 0 && errno != EEXIST)
            return QStringLiteral("The output folder %1 cannot be made: %2")
                .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    }
    const QFileInfo info(folder);
    if (!info.isDir())
        return QStringLiteral("The output folder %1 cannot be made: %2")
            .arg(folder, QString::fromLocal8Bit(std::strerror(ENOTDIR)));
    // Creating a file in a folder takes both write and search permission. A folder that existed
    // before can get through mkdir and still be refused here.
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        return QStringLiteral("The output folder %1 cannot be written: %2")
            .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    return {};
}

/// Every entry fails with the same reason, without a conversion.
void failAll(const TQMusicList &entries, const QString &reason, CliConvertView &view)
{
    for (const TQMusicInfoPtr &entry : entries) {
        if (!entry->mediaInfo)
            continue;
        // State and reason must be in mediaInfo before the view is called:
        // conversionEntryDidFinish reads both from there to choose the counter and the error text.
        entry->mediaInfo->setEumCvtState(TQConvertState::Failed);
        entry->mediaInfo->setStrFailReason(reason);
        entry->eumCvtState = TQConvertState::Failed;
        view.conversionEntryDidFinish(entry, QString());
    }
}

/// Own and children's CPU seconds, for the benchmark, when TONQUIL_RUSAGE names a file.
void writeResourceUsage()
{
    const QByteArray path = qgetenv("TONQUIL_RUSAGE");
    if (path.isEmpty())
        return;
    // RUSAGE_CHILDREN covers child processes that have ended and been waited for, so this belongs
    // after the run. The order written is own user, own system, children's user, children's
    // system.
    rusage self{}, children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    auto secs = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    if (FILE *file = std::fopen(path.constData(), "w")) {
        std::fprintf(file, "%.6f %.6f %.6f %.6f\n", secs(self.ru_utime), secs(self.ru_stime),
                     secs(children.ru_utime), secs(children.ru_stime));
        std::fclose(file);
    }
}

int runConvert(const CliRequest &request, CliOutput &output)
{
    CliFormatOptions format;
    if (const QString error = format.parse(request); !error.isEmpty())
        return usageError(error);
    const QString formatName = format.formatName;
    std::optional<TQFormatSetting> setting = format.setting;
    // Unavailable is an error only when --library is given. Otherwise the choice is set to Skip
    // below, whatever the catalogue's setting held.
    if (request.isSet(QStringLiteral("library")) && setting->enumAddToiTunes == TQLibraryChoice::Unavailable)
        return usageError(QStringLiteral("format \"%1\" cannot be added to the library").arg(formatName));
    setting->enumAddToiTunes =
        request.isSet(QStringLiteral("library")) ? TQLibraryChoice::Add : TQLibraryChoice::Skip;
    const int jobs = format.jobs;
    const QString nameTemplate = format.nameTemplate;
    if (request.isSet(QStringLiteral("name-template")) && request.isSet(QStringLiteral("keep-folders")))
        return usageError(QStringLiteral("--keep-folders cannot be combined with --name-template, "
                                         "which names the whole path below the output folder"));
    // With this switch outputFolder stays empty, and the folder is neither made nor tested later.
    const bool besideSources = request.isSet(QStringLiteral("beside-sources"));
    for (const char *option : {"output", "organize", "keep-folders"}) {
        if (besideSources && request.isSet(QLatin1String(option)))
            return usageError(QStringLiteral("--beside-sources cannot be combined with --%1, which places "
                                             "outputs below an output folder")
                                  .arg(QLatin1String(option)));
    }
    QString outputFolder;
    if (!besideSources) {
        auto settings = TQSettings::open();
        // The first non-empty one wins: --output, the stored folder, then the default. An empty
        // --output value therefore counts as not given.
        outputFolder = request.values.value(QStringLiteral("output"));
        if (outputFolder.isEmpty())
            outputFolder = settings->value(SettingsKeys::DefaultOutputPath).toString();
        if (outputFolder.isEmpty())
            outputFolder = TQFileLocalManager::getDefaultUpperOutputDir();
        // A relative folder is taken from the current directory and dots are folded:
        // "out/../music" in /srv becomes "/srv/music".
        outputFolder = QDir::cleanPath(QFileInfo(outputFolder).absoluteFilePath());
    }

    TQRunOptions options;
    options.keepFolders = request.isSet(QStringLiteral("keep-folders"));
    options.skipExisting = request.isSet(QStringLiteral("skip-existing"));
    options.replayGain = request.isSet(QStringLiteral("replaygain"));
    options.copyAudio = request.isSet(QStringLiteral("copy-audio"));
    options.nameTemplate = nameTemplate;
    options.anyCharacters = request.isSet(QStringLiteral("any-characters"));
    options.verify = request.isSet(QStringLiteral("verify"));
    options.trashSources = request.isSet(QStringLiteral("trash-sources"));
    options.keepWhole = request.isSet(QStringLiteral("no-split"));

    FFMpegInit();
    TQWorkspace workspace;
    workspace.addFormatContainer(*setting);
    // Declared before the intake and the scheduler, which are given its address: locals are
    // destroyed in reverse order, so the view outlives both.
    CliConvertView view(output, formatName, options.skipExisting);
    TQFileIntake intake(workspace, &view);
    TQConversionScheduler scheduler(workspace, &view);
    QEventLoop loop;
    // quit() has no effect on a loop that is not running, so each signal has to arrive after the
    // matching exec() has begun.
    QObject::connect(&intake, &TQFileIntake::intakeFinished, &loop, &QEventLoop::quit);
    QObject::connect(&scheduler, &TQConversionScheduler::runFinished, &loop, &QEventLoop::quit);

    int interruptedBy = 0;
    // The first signal decides the exit status; later ones only ask for the cancel again. When
    // neither phase is active, the number alone is kept, and the test before the conversion sees
    // it.
    CliSignals signalWatcher([&](int signalNumber) {
        if (interruptedBy == 0)
            interruptedBy = signalNumber;
        if (workspace.enumAppState() == TQAppState::Loading)
            intake.cancelLoading();
        else if (scheduler.isRunning())
            scheduler.clickCancelAll();
    });

    // Absolute paths: the transcoder reads a relative "name:..." as a protocol.
    QStringList paths;
    for (const QString &path : request.paths)
        paths << QFileInfo(path).absoluteFilePath();
    intake.loadAndParseFiles(paths);
    loop.exec();

    // May be null or empty, for example when no source could be loaded; the summary for zero files
    // prepared below is then the one printed.
    const TQMusicList *entries = workspace.getDataForFormat(formatName);
    QString summary = TQConversionScheduler::summaryText(0, {});
    if (interruptedBy == 0 && entries && !entries->isEmpty()) {
        view.setTotal(int(entries->size()));
        // The folder is made only now, once there is something to convert, so a run that loads
        // nothing or is interrupted while loading leaves no new folder behind.
        const QString problem = besideSources ? QString() : outputFolderProblem(outputFolder);
        if (!problem.isEmpty()) {
            failAll(*entries, problem, view);
            // No run was started here, so the text is asked of the scheduler; after a real run it
            // comes from the view, which got it through showConversionSummary.
            summary = scheduler.currentSummary();
        } else {
            scheduler.doRealConverterTask({outputFolder, request.isSet(QStringLiteral("organize")), false,
                                           jobs, options, besideSources});
            loop.exec();
            summary = view.summary();
        }
    }
    // Reached after an interrupt too, so a canceled run still reports what it finished.
    view.printSummary(summary);
    writeResourceUsage();

    // As a shell reports a program that a signal ended.
    if (interruptedBy != 0)
        return 128 + interruptedBy;
    // Skipped files do not spoil success: three converted and one skipped give 0, while a single
    // source that did not load gives 1.
    const bool allConverted = view.failed() == 0 && view.canceled() == 0 && view.notLoaded() == 0;
    return allConverted ? 0 : 1;
}

} // namespace

CliCommand cliConvertCommand()
{
    CliCommand command;
    command.name = QStringLiteral("convert");
    command.synopsis = QStringLiteral("--format NAME [OPTION]... [--json] [--] PATH...");
    command.summary = CliText::tr("Convert media files to one output format.");
    command.details =
        CliText::tr("Names, skipping, verification, the trash and JSON lines: man tonquil-cli");
    command.paths = CliCommand::Paths::OneOrMore;
    // Takes the option's texts from CliFormatOptions. The name must be in one of its lists, since
    // spec() has no result for an unknown one.
    const auto shared = [](const char *name) { return CliFormatOptions::spec(QLatin1String(name)); };
    command.options = CliFormatOptions::formatSpecs();
    command.options += {
        {QStringLiteral("library"), QString(), CliText::tr("Add the outputs to the library playlist.")},
        shared("jobs"),
        {QStringLiteral("output"), QStringLiteral("DIR"),
         CliText::tr("Output folder (default: the last one used).")},
        {QStringLiteral("organize"), QString(), CliText::tr("One subfolder per format.")},
        {QStringLiteral("beside-sources"), QString(), CliText::tr("Write each output beside its source.")},
        {QStringLiteral("keep-folders"), QString(),
         CliText::tr("Keep the folder tree below each given folder.")},
        {QStringLiteral("skip-existing"), QString(),
         CliText::tr("Skip sources whose output is up to date.")},
        shared("replaygain"),
        shared("copy-audio"),
    };
    command.options += CliFormatOptions::namingSpecs();
    command.options += {
        shared("verify"),
        {QStringLiteral("trash-sources"), QString(), CliText::tr("Move verified sources to the trash.")},
        {QStringLiteral("no-split"), QString(), CliText::tr("Encode each long source in one process.")},
    };
    command.run = runConvert;
    return command;
}
