/*
 * Reduces a list of entries to one length-weighted fraction done, and extrapolates the time left
 * from such a fraction and the time already spent.
 */
#include "core/Model/TQAudioProgress.h"

#include "core/Model/LSMedia.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// Paused entries keep the share they had reached, and a failed, canceled or skipped entry counts
// in full, so the total can still reach 1.
double shareDone(const TQMusicInfo &entry)
{
    switch (entry.eumCvtState) {
    case TQConvertState::NotStarted:
        return 0.0;
    case TQConvertState::SendingToLibrary:
        return 0.9;
    case TQConvertState::Converting:
    case TQConvertState::Paused:
        return std::clamp(entry.dConvertProgress, 0.0, 100.0) / 100.0;
    default:
        return TQConvertStates::isDone(entry.eumCvtState) ? 1.0 : 0.0;
    }
}

double lengthOf(const TQMusicInfo &entry)
{
    const double seconds = entry.mediaInfo ? entry.mediaInfo->duration() : 0.0;
    return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
}

} // namespace

double TQAudioProgress::fraction(const TQMusicList &entries)
{
    double known = 0.0;
    int withLength = 0;
    for (const TQMusicInfoPtr &entry : entries) {
        if (const double seconds = lengthOf(*entry); seconds > 0.0) {
            known += seconds;
            ++withLength;
        }
    }
    // With lengths of 100 s, 300 s and one unknown, the unknown weighs 200 s, and finishing the
    // first gives 100/600. If no length is known, each entry weighs 1.
    const double standIn = withLength > 0 ? known / withLength : 1.0;
    double done = 0.0;
    double total = 0.0;
    for (const TQMusicInfoPtr &entry : entries) {
        const double seconds = lengthOf(*entry);
        const double weight = seconds > 0.0 ? seconds : standIn;
        done += weight * shareDone(*entry);
        total += weight;
    }
    return total > 0.0 ? done / total : 0.0;
}

double TQAudioProgress::secondsLeft(double fraction, double elapsedSeconds)
{
    // Written as a negated range so that a NaN fraction is caught too. A quarter done after 30 s
    // leaves 90 s.
    if (!(fraction > 0.0 && fraction < 1.0))
        return std::numeric_limits<double>::quiet_NaN();
    return elapsedSeconds * (1.0 - fraction) / fraction;
}
