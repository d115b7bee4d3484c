// Intake of many files through the loader: expansion, probe, tags, appending.
#include "BenchUtil.h"
#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Import/TQFileIntake.h"
#include "core/Model/TQWorkspace.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    QTemporaryDir dir;
    BenchUtil::makeCorpus(dir.path() + QStringLiteral("/media"), count);
    // The folder goes to the intake whole, so a seed file left in it would be loaded along with
    // the numbered files and raise the loaded count. Removing a file that does not exist merely
    // returns false.
    QFile::remove(dir.path() + QStringLiteral("/media/seed.mp3"));
    for (const QString &ext : {QStringLiteral("m4a"), QStringLiteral("flac"), QStringLiteral("ogg"),
                               QStringLiteral("wav")})
        QFile::remove(dir.path() + QStringLiteral("/media/seed.") + ext);
    FFMpegInit();

    std::vector<double> times;
    qsizetype loaded = 0;
    for (int round = 0; round < rounds; ++round) {
        // Each round gets an empty workspace and a new intake, so entries loaded in one round
        // cannot speed up or slow down the next.
        TQWorkspace workspace;
        workspace.addFormatContainer(QStringLiteral("MP3"));
        TQFileIntake intake(workspace, nullptr);
        QEventLoop loop;
        QObject::connect(&intake, &TQFileIntake::intakeFinished, &loop, &QEventLoop::quit);
        // The timed span runs from the call until intakeFinished quits the nested event loop, so
        // it covers the whole intake and not just the call.
        times.push_back(BenchUtil::seconds([&] {
            intake.loadAndParseFiles({dir.path() + QStringLiteral("/media")});
            loop.exec();
        }));
        // Overwritten each round: the printed number is that of the last round, while the files/s
        // figure divides the requested count.
        loaded = workspace.getDataForFormat(QStringLiteral("MP3"))->size();
    }
    const double t = BenchUtil::median(times);
    std::printf("intake of %d files (%lld loaded): median %.3f s, %.0f files/s\n", count,
                static_cast<long long>(loaded), t, count / t);
    return 0;
}
