#pragma once

#include <QList>
#include <QString>

class LSMedia;
struct TQRunOptions;

/// Whether a conversion is cut into segments that are encoded at once, and where the
/// cuts fall: on sample-exact points of the encoder's frame grid, so that the encoded
/// segments join without a seam.
class TQSegmentPlan
{
public:
    /// A source shorter than this is kept whole; below it the extra processes' start and
    /// decode cost more than they save (measured on WAV to FLAC).
    static constexpr double kMinSplitSeconds = 120.0;
    /// The shortest segment worth its own process.
    static constexpr double kMinSegmentSeconds = 30.0;
    /// Overrides of the two lengths above and of the segment count, for tests and benchmarks.
    static constexpr const char *kMinSplitSecondsVariable = "TONQUIL_SPLIT_MIN_SECONDS";
    static constexpr const char *kSegmentsVariable = "TONQUIL_SPLIT_SEGMENTS";

    /// Samples [start, end) of the source; end < 0 runs to the source's end.
    struct Segment {
        qint64 start = 0;
        qint64 end = -1;
        double seconds = 0;
        /// Where the input is sought to ahead of the cut, in whole seconds; negative: it is
        /// decoded from its start and the cut counts decoded samples.
        double seek = -1;
        /// The samples before the seek: the transcoder's time stamps start there at 0.
        qint64 seekSamples = 0;
    };

    /// The segments for the planned output, at most ways of them; empty when the
    /// conversion is kept whole (a short source, one way, an output that cannot be
    /// joined, a resampled output, a track of a sheet, ReplayGain or a stream copy).
    static QList<Segment> segmentsFor(const LSMedia &media, const TQRunOptions &options, int ways);
    /// Cuts samples into count parts on the grid; the last runs to the end.
    static QList<Segment> cut(qint64 samples, int count, qint64 grid, double rate);
    /// A second of decoded audio ahead of each cut: the seek only needs to land before it.
    static constexpr double kSeekLead = 1.0;
    /// The source's time stamps count its samples from 0 after a seek: PCM in WAV or AIFF,
    /// and FLAC.
    static bool seeksExactly(const LSMedia &media);
    /// The FLAC encoder's block size at rate: its 105 ms target, down to a size FLAC
    /// frame headers code directly.
    static qint64 flacBlockSize(int rate);
};
