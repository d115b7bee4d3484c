#pragma once

#include <QString>
#include <optional>

/// Reads the transcoder's "time=HH:MM:SS" progress out of its text as it arrives in
/// chunks, and thins the reports: a new estimate of the time left only after a second
/// of media and a tenth of a percent more.
class TQProgressParser
{
public:
    struct Reading {
        double progress = 0; ///< percent of duration; 0 while the duration is unknown
        double leftTime = 0; ///< seconds left, the last estimate when none is new
        bool report = false; ///< a new estimate: worth telling the delegate
    };

    /// The reading a chunk completes, if any. A progress text cut between chunks is
    /// read once its rest has come. duration is the item's length in seconds.
    std::optional<Reading> feed(const QString &chunk, double duration);
    /// Forgets a cut progress text that cannot be continued (an undecodable chunk).
    void dropPending() { pending.clear(); }

private:
    QString pending; ///< the unread rest of a progress text cut between chunks
    double lastTime = 0;
    double lastProgress = 0;
    double lastLeftTime = 1000.0;
};
