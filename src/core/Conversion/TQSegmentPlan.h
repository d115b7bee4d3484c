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
    /// Frames a lossy segment's encoder runs past its last kept frame and at least ahead of
    /// its first: its psychoacoustic model, window choice and (Opus) prediction have settled
    /// by the join, and the frames either side of a join overlap what both encoders saw.
    static constexpr int kOverlapFrames = 16;
    /// Seconds the AAC encoder runs ahead of its first kept frame: its rate control takes
    /// that long to settle from its start (measured: 4 dB worse in the first second, 0.2 dB
    /// after ten).
    static constexpr double kAacLeadSeconds = 12.0;
    /// A second of decoded audio ahead of each cut: the seek only needs to land before it.
    static constexpr double kSeekLead = 1.0;

    /// How the encoded segments become one output.
    enum class Join {
        None,   ///< the output is kept whole
        Flac,   ///< FLAC frames, cut without overlap and renumbered (lossless, bit-exact)
        Packets ///< the packets of overlapping encodes, each frame slot from its own segment
    };

    struct Segment {
        /// The output samples this segment holds: [start, end); end < 0 runs to the end.
        qint64 start = 0;
        qint64 end = -1;
        double seconds = 0;
        /// The input samples its transcoder encodes, overlap included, counted from the
        /// input's start (or the seek): [trimStart, trimEnd); trimEnd < 0 runs to the end.
        qint64 trimStart = 0;
        qint64 trimEnd = -1;
        /// The whole stream's frame slot of the segment's first encoded frame, and the
        /// slots it gives the join: [keepFrom, keepTo); keepTo < 0 runs to the end.
        qint64 firstSlot = 0;
        qint64 keepFrom = 0;
        qint64 keepTo = -1;
        /// Where the input is sought to ahead of the trim, in whole seconds of the file;
        /// negative: it is decoded from its start and the trim counts decoded samples.
        double seek = -1;
    };

    struct Plan {
        Join join = Join::None;
        qint64 frame = 0; ///< the encoder's samples per frame at the output rate
        qint64 lead = 0;  ///< frames encoded ahead of a segment's first kept frame
        qint64 tail = 0;  ///< frames encoded past a segment's last kept frame
        bool mp3Reservoir = false; ///< layer III frames, whose data may start in the frames before
        qint64 samples = -1; ///< the output's exact length when the source states it, else negative
        QList<Segment> segments;
        bool isSplit() const { return join != Join::None && segments.size() > 1; }
    };

    /// The plan for the planned output, at most ways segments; not split for a short
    /// source, one way or an output that cannot be joined.
    static Plan planFor(const LSMedia &media, const TQRunOptions &options, int ways);
    /// How an encoder's output joins, and its frame at rate; Join::None when it does not.
    static Join joinFor(const QString &encoder, int rate, qint64 *frame);
    /// Its frames decode alike whatever came before: its segments need no overlap.
    static bool isLossless(const QString &encoder);
    /// The frames a lossy segment's encoder runs ahead of its first kept frame.
    static qint64 leadFrames(const QString &encoder, int rate, qint64 frame);
    /// Cuts samples into count parts on the grid; the last runs to the end.
    static QList<Segment> cut(qint64 samples, int count, qint64 grid, double rate);
    /// The source's time stamps count its samples from 0 after a seek: PCM in WAV or AIFF,
    /// and FLAC.
    static bool seeksExactly(const LSMedia &media);
    /// The FLAC encoder's block size at rate: its 105 ms target, down to a size FLAC
    /// frame headers code directly.
    static qint64 flacBlockSize(int rate);
};
