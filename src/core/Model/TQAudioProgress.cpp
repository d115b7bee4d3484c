#include "Model/TQAudioProgress.h"

#include "Model/LSMedia.h"

#include <algorithm>
#include <cmath>

namespace
{

double shareDone(double displayValue)
{
    if (TQConvertStates::isDone(displayValue))
        return 1.0;
    if (displayValue == TQDisplayValue::Sending)
        return 0.9;
    return displayValue >= 0.0 ? std::min(displayValue, 100.0) / 100.0 : 0.0;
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
    const double standIn = withLength > 0 ? known / withLength : 1.0;
    double done = 0.0;
    double total = 0.0;
    for (const TQMusicInfoPtr &entry : entries) {
        const double seconds = lengthOf(*entry);
        const double weight = seconds > 0.0 ? seconds : standIn;
        done += weight * shareDone(entry->dConvertProgress);
        total += weight;
    }
    return total > 0.0 ? done / total : 0.0;
}
