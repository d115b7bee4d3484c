#include "core/Conversion/TQSegmentPlan.h"

#include "core/Conversion/TQLengthRule.h"
#include "core/Conversion/TQRunOptions.h"
#include "core/Model/LSMedia.h"

#include <QFileInfo>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{
double overrideOr(const char *variable, double fallback)
{
    bool ok = false;
    const double value = qEnvironmentVariable(variable).toDouble(&ok);
    return ok && value > 0 ? value : fallback;
}

/// A rate that is a whole number of samples per second, else 0.
qint64 wholeRate(double rate)
{
    return rate > 0 && rate == std::floor(rate) ? qint64(rate) : 0;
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

TQSegmentPlan::Join TQSegmentPlan::joinFor(const QString &encoder, int rate, qint64 *frame)
{
    qint64 size = 0;
    Join join = Join::Packets;
    if (encoder == QLatin1String("flac")) {
        size = flacBlockSize(rate);
        join = Join::Flac;
    } else if (encoder == QLatin1String("libmp3lame")) {
        size = rate >= 32000 ? 1152 : 576; // MPEG-1, or the half frames of MPEG-2 and 2.5
    } else if (encoder == QLatin1String("aac")) {
        size = 1024;
    } else if (encoder == QLatin1String("libopus") && rate == 48000) {
        size = 960; // the encoder's 20 ms frames
    } else if (encoder == QLatin1String("alac")) {
        size = 4096; // the encoder's frames, each decoded on its own
    } else if (encoder == QLatin1String("ac3")) {
        size = 1536;
    } else if (encoder == QLatin1String("mp2")) {
        size = 1152;
    }
    if (frame)
        *frame = size;
    return size > 0 ? join : Join::None;
}

bool TQSegmentPlan::isLossless(const QString &encoder)
{
    return encoder == QLatin1String("flac") || encoder == QLatin1String("alac");
}

qint64 TQSegmentPlan::leadFrames(const QString &encoder, int rate, qint64 frame)
{
    if (encoder == QLatin1String("aac"))
        return std::max<qint64>(kOverlapFrames, qint64(std::ceil(kAacLeadSeconds * rate / double(frame))));
    return kOverlapFrames;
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

TQSegmentPlan::Plan TQSegmentPlan::planFor(const LSMedia &media, const TQRunOptions &options, int ways)
{
    const qint64 inRate = wholeRate(media.audioSamplerate());
    const qint64 outRate = wholeRate(media.dAOSamplerate());
    if (options.keepWhole || inRate <= 0 || outRate <= 0)
        return {};
    Plan plan;
    plan.join = joinFor(media.vOACodecName(), int(outRate), &plan.frame);
    // FLAC's MD5 is hashed by one more process beside the encoders: it takes a way.
    if (plan.join == Join::Flac)
        --ways;
    ways = int(overrideOr(kSegmentsVariable, ways));
    if (ways < 2)
        return {};
    // Lossless segments do not overlap, so a resampler's state would not settle by a cut.
    if (plan.join == Join::None || (isLossless(media.vOACodecName()) && inRate != outRate))
        return {};
    const TQLengthRule::Source source = TQLengthRule::source(media);
    if (source.estimated || source.seconds < overrideOr(kMinSplitSecondsVariable, kMinSplitSeconds))
        return {};
    const double shortest = std::min(kMinSegmentSeconds, overrideOr(kMinSplitSecondsVariable, kMinSegmentSeconds));
    const int count = std::min(ways, int(source.seconds / shortest));

    // in * up / down output samples to an input sample: cuts fall where both are whole and
    // the output's is on the frame grid.
    const qint64 common = std::gcd(inRate, outRate);
    const qint64 down = inRate / common;
    const qint64 up = outRate / common;
    const qint64 grid = std::lcm(plan.frame, up);
    plan.segments = cut(qint64(source.seconds * double(outRate)), count, grid, double(outRate));
    if (plan.segments.size() < 2)
        return {};
    // Whole grid steps, so that the overlap's ends fall on input samples too.
    const auto onGrid = [grid](qint64 samples) { return (samples + grid - 1) / grid * grid; };
    plan.mp3Reservoir = media.vOACodecName() == QLatin1String("libmp3lame");
    if (!isLossless(media.vOACodecName())) {
        plan.lead = onGrid(leadFrames(media.vOACodecName(), int(outRate), plan.frame) * plan.frame) / plan.frame;
        plan.tail = onGrid(kOverlapFrames * plan.frame) / plan.frame;
    }
    // A track of a sheet is cut out of its image: the samples count from the image's start.
    const qint64 first = media.iStartFrame() > 0 ? LSMedia::sampleOfFrame(media.iStartFrame(), double(inRate)) : 0;
    const qint64 last = media.iEndFrame() >= 0 ? LSMedia::sampleOfFrame(media.iEndFrame(), double(inRate)) : -1;
    const bool seeks = seeksExactly(media);
    // PCM and FLAC state their length to the sample.
    if (seeks && inRate == outRate)
        plan.samples = last >= 0 ? last - first : first == 0 ? std::llround(source.seconds * double(inRate)) : -1;
    for (Segment &segment : plan.segments) {
        const qint64 from = std::max<qint64>(0, segment.start - plan.lead * plan.frame);
        const qint64 to = segment.end < 0 ? -1 : segment.end + plan.tail * plan.frame;
        segment.trimStart = first + from / up * down;
        segment.trimEnd = to < 0 ? last : first + to / up * down;
        if (last >= 0)
            segment.trimEnd = std::min(segment.trimEnd, last);
        if (plan.join == Join::Packets) {
            segment.firstSlot = from / plan.frame;
            segment.keepFrom = segment.start / plan.frame;
            segment.keepTo = segment.end < 0 ? -1 : segment.end / plan.frame;
        }
        // Decoding all that comes before a cut would cost the later segments most of their
        // gain. Whole seconds at a whole rate fall on a sample.
        if (seeks) {
            segment.seek = std::max(0.0, std::floor(double(segment.trimStart) / double(inRate) - kSeekLead));
            const qint64 skipped = qint64(segment.seek) * inRate;
            segment.trimStart -= skipped;
            if (segment.trimEnd >= 0)
                segment.trimEnd -= skipped;
        }
    }
    return plan;
}
