/*
 * Runs one transcoder child per segment, all at once, and shows them to its listener as a single
 * run. start() gives each segment its own run and listener, whose callbacks come back with the
 * segment's index and are merged into one start and one weighted progress. The segments' files
 * last until release(), which reset() and the destructor also call, so they must be joined before
 * that.
 */
#include "core/Conversion/TQSegmentedRun.h"

#include <QFile>

#include <algorithm>
#include <numeric>

TQSegmentedRun::TQSegmentedRun(TQTranscoderRun::Listener *listener) : listener(listener) {}

TQSegmentedRun::~TQSegmentedRun()
{
    release();
}

// Appends to runs and listeners without clearing them, so a used object needs reset() first, or
// the indexes no longer match the segments.
void TQSegmentedRun::start(const QList<Segment> &list)
{
    segments = list;
    started = false;
    total = 0;
    for (const Segment &segment : segments)
        total += segment.seconds;
    done.assign(segments.size(), 0);
    left.assign(segments.size(), 0);
    for (qsizetype i = 0; i < segments.size(); ++i) {
        listeners.push_back(std::make_unique<SegmentListener>(this, size_t(i)));
        runs.push_back(std::make_unique<TQTranscoderRun>(listeners.back().get()));
    }
    for (size_t i = 0; i < runs.size(); ++i)
        runs[i]->setKeepsTail(segments.at(qsizetype(i)).keepsTail);
    for (size_t i = 0; i < runs.size(); ++i)
        runs[i]->start(segments.at(qsizetype(i)).args, segments.at(qsizetype(i)).seconds);
}

void TQSegmentedRun::wait()
{
    // The children all run on this thread's event loop, so each wait serves every one.
    for (const auto &run : runs) {
        run->wait();
        // One failed segment spoils the whole output, so the others are stopped and their waits
        // ended.
        if (run->exitCode() != 0) {
            for (const auto &other : runs) {
                other->stopChild();
                other->endWait();
            }
        }
    }
}

void TQSegmentedRun::release()
{
    for (const auto &run : runs)
        run->release();
    for (const Segment &segment : std::as_const(segments)) {
        if (!segment.path.isEmpty())
            QFile::remove(segment.path);
        for (const QString &file : segment.files)
            QFile::remove(file);
    }
}

void TQSegmentedRun::reset()
{
    release();
    // The runs go first because they were given raw pointers to the listeners.
    runs.clear();
    listeners.clear();
    segments.clear();
}

bool TQSegmentedRun::stopChild()
{
    bool any = false;
    // stopChild() stands left of the || so that it is called on every run even once any is true.
    for (const auto &run : runs)
        any = run->stopChild() || any;
    return any;
}

void TQSegmentedRun::endWait()
{
    for (const auto &run : runs)
        run->endWait();
}

bool TQSegmentedRun::hasChild() const
{
    return std::any_of(runs.begin(), runs.end(), [](const auto &run) { return run->hasChild(); });
}

void TQSegmentedRun::suspend()
{
    for (const auto &run : runs)
        run->suspend();
}

void TQSegmentedRun::resume()
{
    for (const auto &run : runs)
        run->resume();
}

int TQSegmentedRun::exitCode() const
{
    // The first failure in segment order, not in time; errors() picks the same run.
    for (const auto &run : runs)
        if (run->exitCode() != 0)
            return run->exitCode();
    return 0;
}

const TQTranscoderErrors &TQSegmentedRun::errors() const
{
    for (const auto &run : runs)
        if (run->exitCode() != 0)
            return run->errors();
    // With no failure, the first run that left error text is used, else the empty none.
    for (const auto &run : runs)
        if (!run->errors().first().isEmpty())
            return run->errors();
    return none;
}

QString TQSegmentedRun::tail(qsizetype index) const
{
    return index >= 0 && size_t(index) < runs.size() ? runs[size_t(index)]->tail() : QString();
}

QStringList TQSegmentedRun::segmentPaths() const
{
    QStringList paths;
    for (const Segment &segment : segments)
        if (!segment.path.isEmpty())
            paths << segment.path;
    return paths;
}

void TQSegmentedRun::segmentStarted()
{
    if (started)
        return;
    started = true;
    if (listener)
        listener->transcoderStarted();
}

void TQSegmentedRun::segmentProgress(size_t index, const TQProgressParser::Reading &reading)
{
    if (index >= done.size() || !listener)
        return;
    // Kept even when nothing is reported, so another segment's report counts it. Segments of 60 s
    // at 50% and 30 s at 100% give (30 + 30) / 90, about 66.7%.
    done[index] = reading.progress / 100.0 * segments.at(qsizetype(index)).seconds;
    left[index] = reading.leftTime;
    if (!reading.report || total <= 0)
        return;
    TQProgressParser::Reading whole;
    whole.progress = std::accumulate(done.begin(), done.end(), 0.0) / total * 100.0;
    // The segments run side by side: the slowest one is the time left.
    whole.leftTime = *std::max_element(left.begin(), left.end());
    whole.report = true;
    listener->transcoderProgress(whole);
}
