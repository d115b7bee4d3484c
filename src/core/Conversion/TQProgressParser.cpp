#include "core/Conversion/TQProgressParser.h"

#include "core/Shared/GlobalFun.h"

#include <algorithm>
#include <cmath>

namespace
{

const QString kTimeMarker = QStringLiteral("time=");
/// HH:MM:SS; the hundredths after it are dropped.
constexpr qsizetype kTimeLength = 8;
constexpr double kMaxLeftTime = 100000.0;

/// The end of text that may be the start of a progress text cut by the chunking:
/// a marker with fewer than kTimeLength characters after it, or a marker prefix.
QString cutProgressTail(const QString &text, qsizetype from)
{
    const qsizetype last = text.lastIndexOf(kTimeMarker);
    if (last >= from && text.size() - (last + kTimeMarker.size()) < kTimeLength)
        return text.mid(last);
    for (qsizetype length = kTimeMarker.size() - 1; length > 0; --length) {
        if (text.size() - length >= from && text.endsWith(QStringView(kTimeMarker).left(length)))
            return text.right(length);
    }
    return {};
}

} // namespace

std::optional<TQProgressParser::Reading> TQProgressParser::feed(const QString &chunk, double duration)
{
    const QString text = pending + chunk;
    const qsizetype at = text.indexOf(kTimeMarker);
    if (at < 0) {
        pending = cutProgressTail(text, 0);
        return std::nullopt;
    }
    const qsizetype timeAt = at + kTimeMarker.size();
    if (text.size() - timeAt < kTimeLength) {
        pending = text.mid(at);
        return std::nullopt;
    }
    pending = cutProgressTail(text, timeAt + kTimeLength);

    const double seconds = GlobalFun::getSecondsByTimeString(text.mid(timeAt, kTimeLength));
    Reading reading;
    // Without a known duration there is no share to show until the end.
    reading.progress = duration > 0 && std::isfinite(duration) ? seconds / duration * 100.0 : 0.0;

    const double dt = seconds - lastTime;
    const double dp = reading.progress - lastProgress;
    if (dt >= 1.0 && dp >= 0.1) {
        lastLeftTime = std::min((100.0 - reading.progress) / (dp / dt), kMaxLeftTime);
        lastProgress = reading.progress;
        lastTime = seconds;
        reading.report = true;
    }
    reading.leftTime = lastLeftTime;
    return reading;
}
