/*
 * Decides whether a source is encoded in several segments at once and where the cuts fall.
 * segmentsFor() first rules out the runs and sources that must stay whole, then derives a count
 * from the ways and the length, and lets cut() place the cuts on multiples of the block size from
 * flacBlockSize(). Sources that seek exactly also get a point to start reading from shortly before
 * each cut. An empty list means that the source is encoded whole.
 */
#include "core/Conversion/TQSegmentPlan.h"

#include "core/Conversion/TQLengthRule.h"
#include "core/Conversion/TQRunOptions.h"
#include "core/Model/LSMedia.h"

#include <QFileInfo>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace
{
// Unset, unreadable, zero and negative values all give the fallback. Setting the segments variable
// to 0 therefore does not turn splitting off, but 1 does.
double overrideOr(const char *variable, double fallback)
{
    bool ok = false;
    const double value = qEnvironmentVariable(variable).toDouble(&ok);
    return ok && value > 0 ? value : fallback;
}
} // namespace

qint64 TQSegmentPlan::flacBlockSize(int rate)
{
    // The loop keeps the last size that fits, so the list must stay in ascending order. At 44100
    // Hz the target is 4630 samples and the block 4608; at 96000 Hz it is 10080 and 8192.
    static constexpr qint64 sizes[] = {192, 256, 512, 576, 1024, 1152, 2048, 2304, 4096, 4608, 8192, 16384, 32768};
    const qint64 target = qint64(rate) * 105 / 1000;
    qint64 block = sizes[0];
    for (const qint64 size : sizes)
        if (size <= target)
            block = size;
    return block;
}

QList<TQSegmentPlan::Segment> TQSegmentPlan::cut(qint64 samples, int count, qint64 grid, double rate)
{
    QList<Segment> segments;
    const qint64 blocks = samples / grid;
    // With at most one segment per whole block, none comes out empty.
    count = int(std::min<qint64>(count, blocks));
    if (count < 2)
        return segments;
    for (int i = 0; i < count; ++i) {
        Segment segment;
        // Multiplying before dividing spreads the blocks evenly. 100000 samples on a grid of 4608
        // hold 21 whole blocks, so three segments start at 0, 32256 and 64512. The last one has
        // the open end -1 and so takes in the samples after the final whole block.
        segment.start = blocks * i / count * grid;
        segment.end = i + 1 < count ? blocks * (i + 1) / count * grid : -1;
        segment.seconds = double((segment.end < 0 ? samples : segment.end) - segment.start) / rate;
        segments.append(segment);
    }
    return segments;
}

bool TQSegmentPlan::seeksExactly(const LSMedia &media)
{
    const QString codec = media.strAudioCodecName();
    const QString ext = QFileInfo(media.filePath()).suffix().toLower();
    if (codec == QLatin1String("flac"))
        return ext == QLatin1String("flac");
    return codec.startsWith(QLatin1String("pcm_")) &&
           (ext == QLatin1String("wav") || ext == QLatin1String("aif") || ext == QLatin1String("aiff"));
}

QList<TQSegmentPlan::Segment> TQSegmentPlan::segmentsFor(const LSMedia &media, const TQRunOptions &options, int ways)
{
    ways = int(overrideOr(kSegmentsVariable, ways));
    if (options.keepWhole || options.replayGain || ways < 2)
        return {};
    // Only FLAC frames join exactly so far; a resampler's state does not cross a cut.
    if (media.vOACodecName() != QLatin1String("flac") || media.isCueTrack() || media.hasRange())
        return {};
    const double rate = media.audioSamplerate();
    if (rate <= 0 || std::lround(media.dAOSamplerate()) != std::lround(rate))
        return {};
    const TQLengthRule::Source source = TQLengthRule::source(media);
    if (source.estimated || source.seconds < overrideOr(kMinSplitSecondsVariable, kMinSplitSeconds))
        return {};
    // A lowered split minimum lowers the shortest segment with it, while a raised one leaves
    // kMinSegmentSeconds in force.
    const double shortest = std::min(kMinSegmentSeconds, overrideOr(kMinSplitSecondsVariable, kMinSegmentSeconds));
    const int count = std::min(ways, int(source.seconds / shortest));
    QList<Segment> segments = cut(qint64(source.seconds * rate), count, flacBlockSize(int(std::lround(rate))), rate);
    // Decoding all that comes before a cut would cost the later segments most of their gain.
    // Whole seconds at a whole rate fall on a sample.
    if (seeksExactly(media) && rate == std::floor(rate))
        for (Segment &segment : segments) {
            // With a lead of 2 s, a start at sample 4608000 and 44100 Hz (104.49 s) would seek to
            // second 102, which is sample 4498200. The lower bound of 0 serves the first segment,
            // whose start has nothing before it.
            segment.seek = std::max(0.0, std::floor(double(segment.start) / rate - kSeekLead));
            segment.seekSamples = qint64(segment.seek) * qint64(rate);
        }
    return segments;
}
