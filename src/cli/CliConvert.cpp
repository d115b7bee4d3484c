#include "CliArguments.h"
#include "CliCommand.h"
#include "CliConvertView.h"
#include "CliOutput.h"
#include "CliSignals.h"

#include "Common/Util/TQFileLocalManager.h"
#include "Conversion/TQConversionScheduler.h"
#include "Conversion/TQNameTemplate.h"
#include "Conversion/TQRunOptions.h"
#include "Engine/Probe/KSMediaInfo.h"
#include "Import/TQFileIntake.h"
#include "Model/TQDataEngine.h"
#include "Model/TQWorkspace.h"
#include "Shared/SettingsKeys.h"
#include "Shared/TQSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

#include <cstdio>
#include <sys/resource.h>

namespace {

/// 128 + the signal's number after a signal, as a shell reports a process it ended.
constexpr int kSignalStatusBase = 128;

int usageError(const QString &message)
{
    const CliCommand *command = findCliCommand(QStringLiteral("convert"));
    const QByteArray bytes = (QStringLiteral("tonquil-cli: ") + message + QLatin1String("\n\n")
                              + (command ? CliArguments::usage(*command) : CliArguments::usage()))
                                 .toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    return 2;
}

QString quotedList(const QStringList &values)
{
    QStringList quoted;
    for (const QString &value : values)
        quoted << QLatin1Char('"') + value + QLatin1Char('"');
    return quoted.join(QStringLiteral(", "));
}

/// Sets one of the format's choices from an option; false (with error) when it is not offered.
bool applyChoice(const CliRequest &request, const QString &option, const QStringList &choices, QString &target,
                 QString &error)
{
    if (!request.isSet(option))
        return true;
    const QString value = request.values.value(option);
    if (!choices.contains(value)) {
        error = QStringLiteral("--%1 \"%2\" is not offered; valid values: %3").arg(option, value, quotedList(choices));
        return false;
    }
    target = value;
    return true;
}

/// Own and children's CPU seconds, for the benchmark, when TONQUIL_RUSAGE names a file.
void writeResourceUsage()
{
    const QByteArray path = qgetenv("TONQUIL_RUSAGE");
    if (path.isEmpty())
        return;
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
    const QString formatName = request.values.value(QStringLiteral("format"));
    TQDataEngine &catalogue = TQDataEngine::shareInstance();
    std::optional<TQFormatSetting> setting = catalogue.getFormatWithName(formatName);
    if (!request.isSet(QStringLiteral("format")))
        return usageError(QStringLiteral("--format is required; valid formats: %1")
                              .arg(quotedList(catalogue.getAllOutputFormats())));
    if (!setting)
        return usageError(QStringLiteral("unknown format \"%1\"; valid formats: %2")
                              .arg(formatName, quotedList(catalogue.getAllOutputFormats())));
    QString error;
    if (!applyChoice(request, QStringLiteral("samplerate"), setting->arySampleRate, setting->sampleRate, error)
        || !applyChoice(request, QStringLiteral("bitrate"), setting->aryBiteRate, setting->biteRate, error)
        || !applyChoice(request, QStringLiteral("channels"), setting->aryChannels, setting->channels, error))
        return usageError(error);
    if (request.isSet(QStringLiteral("library")) && setting->enumAddToiTunes == -1)
        return usageError(QStringLiteral("format \"%1\" cannot be added to the library").arg(formatName));
    setting->enumAddToiTunes = request.isSet(QStringLiteral("library")) ? 1 : 0;

    int jobs = TQConversionScheduler::jobsFromSettings();
    if (request.isSet(QStringLiteral("jobs"))) {
        const QString value = request.values.value(QStringLiteral("jobs"));
        bool ok = false;
        jobs = value == QLatin1String("auto") ? TQConversionScheduler::automaticJobs() : value.toInt(&ok);
        if (value != QLatin1String("auto") && (!ok || jobs <= 0))
            return usageError(QStringLiteral("--jobs needs \"auto\" or a whole number of 1 or more"));
    }
    const QString nameTemplate = request.values.value(QStringLiteral("name-template")).trimmed();
    if (request.isSet(QStringLiteral("name-template"))) {
        const QString why = TQNameTemplate::validate(nameTemplate);
        if (!why.isEmpty())
            return usageError(QStringLiteral("--name-template \"%1\": %2").arg(nameTemplate, why));
        if (request.isSet(QStringLiteral("keep-folders")))
            return usageError(QStringLiteral("--keep-folders cannot be combined with --name-template, "
                                             "which names the whole path below the output folder"));
    }
    auto settings = TQSettings::open();
    QString outputFolder = request.values.value(QStringLiteral("output"));
    if (outputFolder.isEmpty())
        outputFolder = settings->value(SettingsKeys::DefaultOutputPath).toString();
    if (outputFolder.isEmpty())
        outputFolder = TQFileLocalManager::getDefaultUpperOutputDir();
    outputFolder = QDir::cleanPath(QFileInfo(outputFolder).absoluteFilePath());
    settings.reset();

    TQRunOptions options;
    options.keepFolders = request.isSet(QStringLiteral("keep-folders"));
    options.skipExisting = request.isSet(QStringLiteral("skip-existing"));
    options.replayGain = request.isSet(QStringLiteral("replaygain"));
    options.copyAudio = request.isSet(QStringLiteral("copy-audio"));
    options.nameTemplate = nameTemplate;
    options.anyCharacters = request.isSet(QStringLiteral("any-characters"));
    options.verify = request.isSet(QStringLiteral("verify"));
    options.trashSources = request.isSet(QStringLiteral("trash-sources"));

    FFMpegInit();
    TQWorkspace workspace;
    workspace.addFormatContainer(*setting);
    CliConvertView view(output, formatName, options.skipExisting);
    TQFileIntake intake(workspace, &view);
    TQConversionScheduler scheduler(workspace, &view);
    QEventLoop loop;
    QObject::connect(&intake, &TQFileIntake::intakeFinished, &loop, &QEventLoop::quit);
    QObject::connect(&scheduler, &TQConversionScheduler::runFinished, &loop, &QEventLoop::quit);

    int interruptedBy = 0;
    CliSignals signalWatcher([&](int signal) {
        if (interruptedBy == 0)
            interruptedBy = signal;
        if (workspace.enumAppState() == TQAppStateLoading)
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

    const TQMusicList *entries = workspace.getDataForFormat(formatName);
    QString summary = TQConversionScheduler::summaryText(0, {});
    if (interruptedBy == 0 && entries && !entries->isEmpty()) {
        view.setTotal(int(entries->size()));
        scheduler.doRealConverterTask({outputFolder, request.isSet(QStringLiteral("organize")), false, jobs, options});
        loop.exec();
        summary = view.summary();
    }
    view.printSummary(summary);
    writeResourceUsage();

    if (interruptedBy != 0)
        return kSignalStatusBase + interruptedBy;
    const bool allConverted = view.failed() == 0 && view.canceled() == 0 && view.notLoaded() == 0;
    return allConverted ? 0 : 1;
}

} // namespace

CliCommand cliConvertCommand()
{
    CliCommand command;
    command.name = QStringLiteral("convert");
    command.synopsis = QStringLiteral("--format NAME [OPTION]... [--json] [--] PATH...");
    command.summary = QStringLiteral("Convert media files to one output format.");
    command.details = QStringLiteral(
        "The paths are loaded like files dropped into the format's tab (folders are\n"
        "searched for media files) and converted with that format's settings from the\n"
        "catalogue. --samplerate, --bitrate and --channels take titles from the format's\n"
        "choices, as `tonquil-cli formats` lists them (\"192\", \"Use Source\", \"Stereo\").\n"
        "--jobs defaults to the preference com.tq.MaxTastKey; unset or 0 is \"auto\", one\n"
        "per core. --output defaults to the last output folder of the program, else\n"
        "Tonquil in the XDG music folder (~/Music/Tonquil). --organize adds a subfolder\n"
        "per format.\n"
        "Existing files are never overwritten: a taken name gets (1), (2), ...; a name is\n"
        "shortened to fit 255 bytes.\n"
        "--keep-folders: a file found in a given folder keeps its path below that folder\n"
        "(OUT/Music/A/x.mp3 for Music/A/x.flac); a file given by itself goes to the top.\n"
        "--skip-existing: a source whose output exists, holds audio and is newer is\n"
        "skipped; a source newer than its output is converted again and replaces it once\n"
        "complete (the old output stays when that fails). This is the one case where a\n"
        "file is replaced.\n"
        "--replaygain: REPLAYGAIN_TRACK_GAIN/PEAK from the same pass, and\n"
        "REPLAYGAIN_ALBUM_GAIN/PEAK per source folder when the run ends.\n"
        "--copy-audio: when the source already has the format's codec and the settings\n"
        "keep its values (\"Use Source\"), the audio stream is copied instead of encoded.\n"
        "--name-template: the output's path below the output folder (below the format\n"
        "folder with --organize), without the extension, from the source's tags:\n"
        "{title} (else the source's name), {artist} (else \"Unknown Artist\"), {album}\n"
        "(else \"Unknown Album\"), {albumartist} (else {artist}), {track}, {disc}, {year},\n"
        "{genre}, {filename}; {track:02} and {disc:02} pad. Text in [ ] appears only\n"
        "when every field inside has a value: \"[{track:02} - ]{title}\".\n"
        "Names keep to characters every device accepts (/ \\ : * ? \" < > | and control\n"
        "characters become _, device names such as CON get a _); --any-characters\n"
        "replaces only / and NUL.\n"
        "--verify: each output is decoded to its end; one that does not decode, or whose\n"
        "length differs from what the transcoder wrote, fails and is removed (an output\n"
        "it was to replace stays).\n"
        "--trash-sources (implies --verify): each source moves to the desktop trash once\n"
        "its output is verified; it stays when the conversion did not succeed or the\n"
        "output is more than 1 s or 1% shorter than the source. Sources are never\n"
        "deleted.\n"
        "Progress: on a terminal one live line on stderr, otherwise one line per finished\n"
        "file. The run's summary sentence goes to stdout.\n"
        "JSON: one line per entry when it ends, {\"source\",\"output\",\"format\",\"state\"} with\n"
        "state \"converted\", \"failed\", \"canceled\", \"notLoaded\" or \"skipped\" (output null\n"
        "unless converted or skipped), \"copied\":true after the state when the audio was\n"
        "copied, \"error\" with the reason of a failed or not loaded entry when known,\n"
        "\"trashed\":true when the source went to the trash, \"kept\" with the reason it\n"
        "stayed; then {\"summary\",\"converted\",\"failed\",\"canceled\",\"notLoaded\"}, with\n"
        "\"skipped\" last under --skip-existing.\n"
        "A CUE sheet gives one entry per audio track of its image (source: the image),\n"
        "named \"NN - Title\"; a sheet that cannot be used is one \"notLoaded\" line with\n"
        "its \"error\".\n"
        "Exit status: 0 when every file converted or was skipped, 1 when any failed, was\n"
        "cancelled or did not load, 2 for a usage error, 128 + the signal's number after\n"
        "SIGINT, SIGTERM or SIGHUP (every conversion is cancelled and its partial output\n"
        "removed).");
    command.paths = CliCommand::Paths::OneOrMore;
    command.options = {
        {QStringLiteral("format"), QStringLiteral("NAME"), QStringLiteral("Output format, e.g. MP3 (required).")},
        {QStringLiteral("samplerate"), QStringLiteral("T"), QStringLiteral("Sample rate choice.")},
        {QStringLiteral("bitrate"), QStringLiteral("T"), QStringLiteral("Bit rate choice.")},
        {QStringLiteral("channels"), QStringLiteral("T"), QStringLiteral("Channels choice.")},
        {QStringLiteral("library"), QString(), QStringLiteral("Add the outputs to the library playlist.")},
        {QStringLiteral("jobs"), QStringLiteral("N"),
         QStringLiteral("Conversions at once, or auto (one per core).")},
        {QStringLiteral("output"), QStringLiteral("DIR"), QStringLiteral("Output folder.")},
        {QStringLiteral("organize"), QString(), QStringLiteral("One subfolder per format.")},
        {QStringLiteral("keep-folders"), QString(), QStringLiteral("Keep the folder tree below each given folder.")},
        {QStringLiteral("skip-existing"), QString(), QStringLiteral("Skip sources whose output is up to date.")},
        {QStringLiteral("replaygain"), QString(), QStringLiteral("Write ReplayGain track and album tags.")},
        {QStringLiteral("copy-audio"), QString(), QStringLiteral("Copy audio that needs no re-encoding.")},
        {QStringLiteral("name-template"), QStringLiteral("T"), QStringLiteral("Output names from tags.")},
        {QStringLiteral("any-characters"), QString(),
         QStringLiteral("Keep every character of the tags in names.")},
        {QStringLiteral("verify"), QString(), QStringLiteral("Decode every output to prove it complete.")},
        {QStringLiteral("trash-sources"), QString(), QStringLiteral("Move verified sources to the trash.")},
    };
    command.run = runConvert;
    return command;
}
