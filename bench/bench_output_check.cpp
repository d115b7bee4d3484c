// The check of a new output (opens as media, holds an audio packet): time per file,
// over outputs as conversions leave them (60 s, tagged, several formats).
// Usage: bench_output_check [FILES]; BENCH_EACH=1 prints every file's time.
#include "BenchUtil.h"
#include "core/Engine/Probe/KSMediaInfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 100;
    QTemporaryDir dir;
    struct Seed {
        const char *ext;
        QStringList codec;
    };
    // FLAC and WAV name no codec and get ffmpeg's default for the container.
    const QList<Seed> seeds{
        {"mp3",
         {QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-b:a"),
          QStringLiteral("192k")}},
        {"m4a", {QStringLiteral("-c:a"), QStringLiteral("aac")}},
        {"ogg", {QStringLiteral("-c:a"), QStringLiteral("libvorbis")}},
        {"flac", {}},
        {"wav", {}},
    };
    QStringList seedFiles;
    for (const Seed &seed : seeds) {
        const QString path = dir.filePath(QStringLiteral("seed.") + QLatin1String(seed.ext));
        // A seed that cannot be made ends the run, since the summary names all five formats and a
        // missing one would shift the median.
        if (!BenchUtil::ffmpeg(QStringList{QStringLiteral("-f"), QStringLiteral("lavfi"),
                                           QStringLiteral("-i"), QStringLiteral("sine=duration=60"),
                                           QStringLiteral("-ac"), QStringLiteral("2"),
                                           QStringLiteral("-metadata"), QStringLiteral("title=Bench"),
                                           QStringLiteral("-metadata"), QStringLiteral("artist=Tonquil")} +
                               seed.codec + QStringList{path})) {
            std::fprintf(stderr, "could not make %s\n", qPrintable(path));
            return 1;
        }
        seedFiles << path;
    }
    QStringList files;
    for (int i = 0; i < count; ++i) {
        // The seeds take turns, so the formats are spread evenly: 100 files give 20 of each, and
        // out0, out5 and out10 are all MP3. Encoding happens once per format; the rest are plain
        // copies.
        const QString &seed = seedFiles.at(i % seedFiles.size());
        const QString path = dir.filePath(QStringLiteral("out%1.").arg(i) + QFileInfo(seed).suffix());
        QFile::copy(seed, path);
        files << path;
    }
    // Done before the timed loop, so that the set-up is not charged to the first file.
    FFMpegInit();

    std::vector<double> ms;
    int refused = 0;
    for (const QString &path : files) {
        bool audio = false;
        // seconds() is scaled to milliseconds, and the verdict leaves the lambda through the
        // captured flag. A refused file keeps its time in the list.
        ms.push_back(1000.0 * BenchUtil::seconds([&] { audio = KSMediaInfo::holdsAudioPacket(path); }));
        if (!audio)
            ++refused;
        if (qEnvironmentVariableIsSet("BENCH_EACH"))
            std::printf("%s %.3f\n", qPrintable(QFileInfo(path).suffix()), ms.back());
    }
    // The first check may carry one-time costs such as loading code and filling caches, so it is
    // printed on its own and left out of the maximum. The median still includes it.
    const double first = ms.front();
    const double worst = *std::max_element(ms.begin() + 1, ms.end());
    std::printf("outputs: %d (mp3, m4a, ogg, flac, wav; 60 s each), refused: %d\n", count, refused);
    std::printf("output check: median %.3f ms per file, max %.3f ms after the first (%.3f ms)\n",
                BenchUtil::median(ms), worst, first);
    // A refusal fails the run, because every file here is a complete output that the check is
    // expected to accept.
    return refused ? 1 : 0;
}
