// The file list with many rows: showing 10,000 entries, and the cost of one refresh tick
// of a run (updateVisibleCells and the paint it causes) against a full reload
// (refreshListView and its paint), with 10 rows and with 10,000 rows.
// Usage: bench_gui_list [ROWS] [ITERATIONS]      (offscreen or on a display)
#include "BenchGui.h"
#include "BenchUtil.h"

#include <cstdio>
#include <ctime>

namespace
{

double ms(double seconds)
{
    return seconds * 1000.0;
}

/// Milliseconds of CPU time this thread spent in work: unlike wall time, it is not
/// lengthened when other programs take the core.
template <class F> double cpuMs(F &&work)
{
    timespec start{}, end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6;
}

/// Median CPU milliseconds of work followed by the paint it causes, over iterations.
template <class F> double medianWithPaint(BenchGui::PaintCounter &paints, int iterations, F &&work)
{
    std::vector<double> times;
    // The first rounds fill the caches (fonts, images) and are not counted.
    for (int i = -iterations / 10; i < iterations; ++i) {
        BenchGui::drainEvents();
        const double time = cpuMs([&] {
            work();
            BenchGui::waitForPaint(paints);
        });
        if (i >= 0)
            times.push_back(time);
    }
    return BenchUtil::median(times);
}

struct Costs {
    double tick, reload;
};

Costs measure(TQMainAppController &core, BenchGui::PaintCounter &paints, int rows, int iterations)
{
    BenchGui::showEntries(core, rows);
    BenchGui::waitForPaint(paints);
    // During a run some rows show progress: give the visible ones a pie.
    const auto [first, last] = core.fileList()->visibleRows();
    const TQMusicList *list = core.workspace().getCurTableDatasource();
    for (int row = first; row <= last; ++row)
        core.workspace().setEntryProgress(list->at(row), TQConvertState::Converting, 10.0 + row);
    // A tick: each visible row reports new progress, as the run's workers do.
    const double tick = medianWithPaint(paints, iterations, [&] {
        for (int row = first; row <= last; ++row)
            core.workspace().setEntryProgress(list->at(row), TQConvertState::Converting,
                                              list->at(row)->dConvertProgress + 0.1);
    });
    const double reload = medianWithPaint(paints, iterations, [&] { core.fileList()->refreshListView(); });
    std::printf("  %5d rows (%d visible): tick %.3f ms, full repaint %.3f ms\n", rows, last - first + 1, tick,
                reload);
    return {tick, reload};
}

} // namespace

int main(int argc, char **argv)
{
    BenchGui::Window window(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int iterations = argc > 2 ? std::atoi(argv[2]) : 200;
    TQMainAppController &core = window.core();
    BenchGui::PaintCounter &paints = window.listPaints();

    // Showing the entries: fill the container, reload the list, first paint.
    std::vector<double> show;
    for (int i = 0; i < 10; ++i) {
        core.workspace().createArrayForFormate(core.workspace().getSelectedMusicFormat());
        BenchGui::waitForPaint(paints);
        show.push_back(ms(BenchUtil::seconds([&] {
            BenchGui::showEntries(core, rows);
            BenchGui::waitForPaint(paints);
        })));
    }
    std::printf("show %d entries (fill, refreshListView, first paint), median of 10: %.1f ms\n", rows,
                BenchUtil::median(show));

    std::printf("refresh tick vs full repaint, main-thread CPU time, median of %d:\n", iterations);
    const Costs few = measure(core, paints, 10, iterations);
    // More rows than the list shows, so that the same rows are painted as with many.
    const Costs screenful = measure(core, paints, 100, iterations);
    const Costs many = measure(core, paints, rows, iterations);
    std::printf("tick with %d rows / with 10 rows: %.2f, / with 100 rows: %.2f\n", rows, many.tick / few.tick,
                many.tick / screenful.tick);
    std::printf("tick / full repaint with %d rows: %.3f\n", rows, many.tick / many.reload);
    return 0;
}
