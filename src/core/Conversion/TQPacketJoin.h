#pragma once

#include <QList>
#include <QString>

/// Joins the packets of segments, each encoded from a stretch of one stream with frames of
/// overlap on both sides, into one output: each frame slot of the whole stream is taken from
/// the segment it belongs to, and the packets are muxed again with the time stamps, priming
/// and padding of one encode of the whole stream, so that the muxer writes the whole file's
/// gapless data (the LAME header, the edit list, the Opus pre-skip).
class TQPacketJoin
{
public:
    /// The segments' container: it keeps the encoder's time stamps, the priming's negative
    /// ones too, and each packet's duration (counted in samples: the transcoder command
    /// gives MP4 its movie time scale at the rate).
    static constexpr const char *kSegmentMuxer = "mp4";

    struct Part {
        QString path;
        qint64 firstSlot = 0; ///< the whole stream's frame slot of the part's first packet
        qint64 keepFrom = 0;  ///< the first slot taken from this part
        qint64 keepTo = -1;   ///< the slot after the last one taken; negative: to the part's end
    };

    /// What the joined file holds.
    struct Result {
        qint64 packets = 0;
        qint64 priming = 0; ///< the encoder's delay, in samples
        qint64 padding = 0; ///< samples after the stream's end in the last packet
        qint64 samples = 0; ///< the stream's length
        /// Nothing was joined, and an encode in one piece is the way left: no frame near a
        /// cut let the MP3 bit reservoir hand over, or the source ends before its stated
        /// length, where only one encode knows its last frame's padding.
        bool encodeWhole = false;
    };

    /// Writes the join of parts into output with the muxer; frame is the samples per packet.
    /// The last part runs to the stream's end; samples, when known (else negative), is the
    /// stream's exact length, which trims an encoder that pads its last packet. Layer III
    /// frames (mp3Reservoir) hand over where the bit reservoir lets them.
    /// False with a reason in *failure.
    static bool join(const QList<Part> &parts, const QString &output, const QString &muxer, qint64 frame,
                     qint64 samples, bool mp3Reservoir, Result *result, QString *failure);
};
