#pragma once

#include "core/Conversion/TQTranscoderRun.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

/// The transcoders of one conversion cut into segments, one child per segment, all at
/// once. It reports one progress for them all to its listener and owns the segment files:
/// they are removed when it is released, whatever the end. The threads are those of
/// TQTranscoderRun: start(), wait() and release() on the worker thread.
class TQSegmentedRun
{
public:
    struct Segment {
        QStringList args; ///< the transcoder's vector, writing path
        QString path;     ///< a part to join; empty for a run beside the parts
        double seconds = 0;
        QStringList files; ///< what else the run writes, removed with the parts
        bool keepsTail = false; ///< the run's last output lines are kept (a filter's report)
    };

    explicit TQSegmentedRun(TQTranscoderRun::Listener *listener);
    ~TQSegmentedRun();

    /// Starts every segment's transcoder.
    void start(const QList<Segment> &segments);
    /// Returns once every transcoder has ended or the wait was ended; a failing segment
    /// stops the others.
    void wait();
    /// Ends and frees the children and removes the segment files.
    void release();
    /// Releases and forgets the segments: the conversion goes on as if never split.
    void reset();
    bool stopChild();
    void endWait();
    bool hasChild() const;
    void suspend();
    void resume();

    bool isStarted() const { return !runs.empty(); }
    /// The first failing segment's status, 0 when all succeeded.
    int exitCode() const;
    /// The failing segment's errors, else the first segment's that reported one.
    const TQTranscoderErrors &errors() const;
    QStringList segmentPaths() const;
    /// The kept last output lines of the segment at index (keepsTail).
    QString tail(qsizetype index) const;

private:
    /// Tells the run which segment an event comes from.
    class SegmentListener : public TQTranscoderRun::Listener
    {
    public:
        SegmentListener(TQSegmentedRun *owner, size_t index) : owner(owner), index(index) {}
        void transcoderStarted() override { owner->segmentStarted(); }
        void transcoderProgress(const TQProgressParser::Reading &reading) override
        {
            owner->segmentProgress(index, reading);
        }

    private:
        TQSegmentedRun *owner;
        size_t index;
    };

    void segmentStarted();
    void segmentProgress(size_t index, const TQProgressParser::Reading &reading);

    TQTranscoderRun::Listener *listener;
    QList<Segment> segments;
    std::vector<std::unique_ptr<SegmentListener>> listeners;
    std::vector<std::unique_ptr<TQTranscoderRun>> runs;
    std::vector<double> done; ///< seconds encoded per segment
    std::vector<double> left; ///< seconds left per segment
    double total = 0;
    bool started = false;
    TQTranscoderErrors none;
};
