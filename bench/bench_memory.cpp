// Resident memory of loaded entries (records plus tag handles, artwork not loaded),
// loaded through the real intake and loader.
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
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    QTemporaryDir dir;
    // Distinct files, so that every handle reads its own file.
    const QString media = dir.path() + QStringLiteral("/media");
    BenchUtil::makeCorpus(media, count);
    for (const QString &ext : {QStringLiteral("mp3"), QStringLiteral("m4a"), QStringLiteral("flac"),
                               QStringLiteral("ogg"), QStringLiteral("wav")})
        QFile::remove(media + QStringLiteral("/seed.") + ext);
    FFMpegInit();

    TQWorkspace workspace;
    workspace.addFormatContainer(QStringLiteral("MP3"));
    TQFileIntake intake(workspace, nullptr);
    QEventLoop loop;
    QObject::connect(&intake, &TQFileIntake::intakeFinished, &loop, &QEventLoop::quit);
    // A first small batch warms the libraries, so that their own start-up is not counted.
    intake.loadAndParseFiles({media + QStringLiteral("/file00000.mp3")});
    loop.exec();
    workspace.createArrayForFormate(QStringLiteral("MP3"));

    const long before = BenchUtil::rssKiB();
    intake.loadAndParseFiles({media});
    loop.exec();
    const long after = BenchUtil::rssKiB();
    std::printf("entries loaded: %lld\n", static_cast<long long>(workspace.getDataForFormat(QStringLiteral("MP3"))->size()));
    std::printf("resident before: %.1f MB, after: %.1f MB, growth: %.1f MB (%.0f bytes per entry)\n",
                before / 1024.0, after / 1024.0, (after - before) / 1024.0, (after - before) * 1024.0 / count);
    return 0;
}
