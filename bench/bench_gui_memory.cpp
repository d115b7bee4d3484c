// Resident memory of the window: after start-up with an empty window, and with ENTRIES
// entries shown. The entries are loaded through the window's real intake (probe and tag
// handle per file, artwork not loaded) from distinct paths that are hard links to a few
// tagged one-second tones, so that making them costs no copying.
// Usage: bench_gui_memory [ENTRIES]      (offscreen when there is no display)
#include "BenchGui.h"
#include "BenchUtil.h"
#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Import/TQFileIntake.h"

#include <cstdio>
#include <unistd.h>

namespace {

/// count hard links to seed tones of different formats in folder.
bool makeLinks(const QString &folder, int count)
{
    const QString seeds = folder + QStringLiteral("-seeds");
    const QStringList tones = BenchUtil::makeCorpus(seeds, 5); // one per format
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        const QString &tone = tones.at(i % tones.size());
        const QString link = folder + QStringLiteral("/file%1.").arg(i, 5, 10, QLatin1Char('0')) + QFileInfo(tone).suffix();
        if (::link(QFile::encodeName(tone).constData(), QFile::encodeName(link).constData()) != 0)
            return false;
    }
    return true;
}

double mb(long kib)
{
    return kib / 1024.0;
}

/// Loads paths through the window's intake and waits until the list is painted.
void load(TQMainAppController &core, BenchGui::PaintCounter &paints, const QStringList &paths)
{
    QEventLoop loop;
    QObject::connect(&core.intake(), &TQFileIntake::intakeFinished, &loop, &QEventLoop::quit);
    core.loadAndParseFiles(paths);
    loop.exec();
    BenchGui::waitForPaint(paints);
    BenchGui::drainEvents();
}

} // namespace

int main(int argc, char **argv)
{
    BenchGui::Window window(argc, argv);
    FFMpegInit(); // as start-up does
    const long empty = BenchUtil::rssKiB();
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    const QString media = window.filePath(QStringLiteral("media"));
    if (!makeLinks(media, count)) {
        std::fprintf(stderr, "could not make the files\n");
        return 1;
    }
    TQMainAppController &core = window.core();
    BenchGui::PaintCounter &paints = window.listPaints();

    // A first file warms the libraries, so that their own start-up is not counted per entry.
    load(core, paints, {media + QStringLiteral("/file00000.mp3")});
    core.fileList()->clickClear();
    BenchGui::waitForPaint(paints);
    const long warm = BenchUtil::rssKiB();

    const double seconds = BenchUtil::seconds([&] { load(core, paints, {media}); });
    const long shown = BenchUtil::rssKiB();
    const qsizetype loaded = core.workspace().getCurTableDatasource()->size();
    std::printf("entries shown: %lld (loaded in %.1f s)\n", static_cast<long long>(loaded), seconds);
    std::printf("resident: empty window %.1f MB, after one file %.1f MB, with %lld entries %.1f MB\n", mb(empty),
                mb(warm), static_cast<long long>(loaded), mb(shown));
    std::printf("growth for the entries: %.1f MB, %.0f bytes per entry\n", mb(shown - warm),
                loaded ? (shown - warm) * 1024.0 / loaded : 0.0);
    return 0;
}
