// Probe and tag-read throughput in process, against one ffprobe run per file.
#include "BenchUtil.h"
#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Engine/Tags/VLMAudioFile.h"
#include "core/Engine/Tags/VLMAudioFileMgr.h"
#include "core/Model/LSMedia.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    QTemporaryDir dir;
    const QStringList files = BenchUtil::makeCorpus(dir.path(), count);
    FFMpegInit();

    std::vector<double> ours, theirs;
    for (int round = 0; round < rounds; ++round) {
        // Counted by the in-process pass alone and started afresh each round; a failed file still
        // adds its time to the total.
        int failures = 0;
        ours.push_back(BenchUtil::seconds([&] {
            for (const QString &path : files) {
                LSMedia media;
                media.setFilePath(path);
                QString error;
                KSMediaInfo::dumpMediaInfoError(media, &error);
                auto tags = VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(path, true);
                // Success is read from the error text and the tag handle, not from the probe's
                // return value. A file that fails in both ways counts once.
                if (!error.isEmpty() || !tags)
                    ++failures;
            }
        }));
        // Both passes read the same files one after another within a round, so they work under
        // similar conditions. The in-process pass goes first and gets no help from the other in
        // filling the file cache.
        theirs.push_back(BenchUtil::seconds([&] {
            for (const QString &path : files) {
                QProcess ffprobe;
                ffprobe.start(QStringLiteral("ffprobe"),
                              {QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-print_format"),
                               QStringLiteral("json"), QStringLiteral("-show_format"),
                               QStringLiteral("-show_streams"), path});
                // The time includes starting the process and collecting its output. QProcess takes
                // in the output while it waits, so a long report cannot block ffprobe on a full
                // pipe; the text is then dropped unparsed.
                ffprobe.waitForFinished();
                ffprobe.readAll();
            }
        }));
        if (failures)
            std::fprintf(stderr, "round %d: %d files failed\n", round, failures);
    }
    // Medians keep one disturbed round from moving the result. With 1000 files, 0.5 s in process
    // and 20 s for ffprobe print as 2000 files/s, 50 files/s and a ratio of 40.
    const double o = BenchUtil::median(ours), t = BenchUtil::median(theirs);
    std::printf("files: %d, rounds: %d\n", count, rounds);
    std::printf("in process (probe + tags): median %.3f s, %.0f files/s\n", o, count / o);
    std::printf("ffprobe per file:          median %.3f s, %.0f files/s\n", t, count / t);
    std::printf("ratio: %.1fx faster\n", t / o);
    return 0;
}
