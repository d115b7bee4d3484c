// A run started from the window against `tonquil-cli convert --format MP3` on the same
// 40 sources of 60 s (as bench/convert_vs_xargs.sh makes them), with the same number of
// jobs: both read "com.tq.MaxTastKey" from one private settings folder. The window loads
// the files through its real intake first; its run is timed from doRealConverterTask to
// runFinished. The CLI is timed as a whole child process (start-up and load included).
// The two alternate, ROUNDS each. The CPU time of each program itself (not its ffmpeg
// children) is shown as a share of the run's CPU time: unlike wall time on a busy
// machine, it does not vary with other load.
// Usage: bench_gui_run [JOBS] [ROUNDS]      (offscreen when there is no display)
#include "BenchGui.h"
#include "BenchUtil.h"
#include "core/Conversion/TQConversionScheduler.h"
#include "core/Import/TQFileIntake.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"

#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <sys/resource.h>

namespace
{

/// The 40 sources: sine tones of 60 s, 10 each as FLAC, WAV, Ogg and MP3, made in parallel.
QStringList makeSources(const QString &folder)
{
    QDir().mkpath(folder);
    QStringList paths;
    std::vector<std::unique_ptr<QProcess>> makers;
    const QStringList exts{QStringLiteral("flac"), QStringLiteral("wav"), QStringLiteral("ogg"),
                           QStringLiteral("mp3")};
    for (int i = 0; i < 40; ++i) {
        const QString path = folder + QStringLiteral("/track%1.").arg(i) + exts.at(i / 10);
        paths << path;
        auto &maker = makers.emplace_back(std::make_unique<QProcess>());
        maker->start(QStringLiteral("ffmpeg"),
                     {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                      QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                      QStringLiteral("-i"), QStringLiteral("sine=frequency=%1:duration=60").arg(300 + i * 10),
                      QStringLiteral("-ac"), QStringLiteral("2"), QStringLiteral("-ar"),
                      QStringLiteral("44100"), path});
    }
    for (auto &maker : makers) {
        if (!maker->waitForFinished(120000) || maker->exitCode() != 0)
            return {};
    }
    return paths;
}

/// An empty output folder.
QString freshFolder(const QString &path)
{
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

qsizetype outputCount(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files).size();
}

/// Wall seconds of a run, and the CPU seconds of the program itself and of its transcoders.
struct Sample {
    double wall = 0, own = 0, transcoders = 0;
    double ownShare() const { return own / (own + transcoders) * 100.0; }
};

Sample cpuNow()
{
    rusage self{}, children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    auto secs = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return {0, secs(self.ru_utime) + secs(self.ru_stime), secs(children.ru_utime) + secs(children.ru_stime)};
}

Sample runWindow(TQMainAppController &core, const QString &out)
{
    QEventLoop loop;
    QObject::connect(&core.scheduler(), &TQConversionScheduler::runFinished, &loop, &QEventLoop::quit);
    const Sample before = cpuNow();
    const double wall = BenchUtil::seconds([&] {
        core.runPiece()->doRealConverterTask(out, false, false);
        loop.exec();
    });
    const Sample after = cpuNow();
    // The summary opens window-modal at the end of the run.
    BenchGui::drainEvents();
    for (QMessageBox *summary : core.window()->findChildren<QMessageBox *>(QStringLiteral("SummaryAlert")))
        summary->close();
    return {wall, after.own - before.own, after.transcoders - before.transcoders};
}

/// The CLI writes its own and its children's CPU seconds to TONQUIL_RUSAGE.
Sample runCli(const QString &cli, const QStringList &sources, const QString &out, const QString &usage)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TONQUIL_RUSAGE"), usage);
    process.setProcessEnvironment(env);
    Sample sample;
    sample.wall = BenchUtil::seconds([&] {
        process.start(cli, QStringList{QStringLiteral("convert"), QStringLiteral("--format"),
                                       QStringLiteral("MP3"), QStringLiteral("--output"), out,
                                       QStringLiteral("--")} +
                               sources);
        process.waitForFinished(-1);
    });
    QFile file(usage);
    if (file.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> fields = file.readAll().simplified().split(' ');
        sample.own = fields.value(0).toDouble() + fields.value(1).toDouble();
        sample.transcoders = fields.value(2).toDouble() + fields.value(3).toDouble();
    }
    return sample;
}

} // namespace

int main(int argc, char **argv)
{
    BenchGui::Window program(argc, argv);
    const int jobs = argc > 1 ? std::atoi(argv[1]) : 5;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    const QString cli = QCoreApplication::applicationDirPath() + QStringLiteral("/tonquil-cli");
    {
        auto settings = TQSettings::open();
        settings->setValue(SettingsKeys::MaxTask, jobs);
        settings->sync();
    }

    std::printf("Generating 40 sources of 60 s (FLAC, WAV, OGG, MP3)...\n");
    std::fflush(stdout);
    const QStringList sources = makeSources(program.filePath(QStringLiteral("src")));
    if (sources.isEmpty()) {
        std::fprintf(stderr, "ffmpeg could not make the sources\n");
        return 1;
    }

    TQMainAppController &core = program.core();
    QEventLoop loaded;
    QObject::connect(&core.intake(), &TQFileIntake::intakeFinished, &loaded, &QEventLoop::quit);
    const double load = BenchUtil::seconds([&] {
        core.loadAndParseFiles(sources);
        loaded.exec();
    });
    if (core.workspace().getCurTableDatasource()->size() != sources.size() ||
        core.workspace().enumAppState() != TQAppState::Idle) {
        std::fprintf(stderr, "the window did not load the sources\n");
        return 1;
    }
    std::printf("window intake of 40 files: %.3f s (not in the run figures)\n", load);

    std::vector<double> window, command, windowShare, cliShare;
    const QString windowOut = program.filePath(QStringLiteral("window"));
    const QString cliOut = program.filePath(QStringLiteral("cli"));
    for (int round = 0; round < rounds; ++round) {
        // Alternate which goes first, so that a drift of the machine weighs on both.
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn + round) % 2 == 0) {
                const Sample s = runWindow(core, freshFolder(windowOut));
                window.push_back(s.wall);
                windowShare.push_back(s.ownShare());
            } else {
                const Sample s =
                    runCli(cli, sources, freshFolder(cliOut), program.filePath(QStringLiteral("rusage")));
                command.push_back(s.wall);
                cliShare.push_back(s.ownShare());
            }
        }
        std::printf(
            "  round %d: window %.3f s (%lld outputs, own CPU %.2f %%), tonquil-cli %.3f s (%lld outputs, "
            "own CPU %.2f %%)\n",
            round + 1, window.back(), static_cast<long long>(outputCount(windowOut)), windowShare.back(),
            command.back(), static_cast<long long>(outputCount(cliOut)), cliShare.back());
        std::fflush(stdout);
    }
    const double w = BenchUtil::median(window);
    const double c = BenchUtil::median(command);
    std::printf(
        "jobs %d, median of %d: window run %.3f s, tonquil-cli convert %.3f s, ratio window/cli %.3f\n", jobs,
        rounds, w, c, w / c);
    std::vector<double> paired;
    for (size_t i = 0; i < window.size() && i < command.size(); ++i)
        paired.push_back(window[i] / command[i]);
    // Each round's two runs are close in time, so a slow spell of the machine weighs on both.
    std::printf("median of the rounds' own ratios: %.3f\n", BenchUtil::median(paired));
    std::printf(
        "own CPU time as a share of all CPU time of the run (median): window %.2f %%, tonquil-cli %.2f %%\n",
        BenchUtil::median(windowShare), BenchUtil::median(cliShare));
    // The CLI's figure holds its own start-up and intake; the window's run does not.
    std::printf("window intake + run against tonquil-cli: ratio %.3f\n", (load + w) / c);
    return 0;
}
