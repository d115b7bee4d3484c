#pragma once

#include <QString>

class LSMedia;

/// Whether an output holds all of its source: its decoded length is the source's stated
/// length within one frame of each codec plus the delays their encoders add. Verification
/// and the move to the trash both judge by it, never by a share of the length.
class TQLengthRule
{
public:
    struct Source {
        double seconds = 0;   ///< the length the source (or its range of an image) states
        double slack = 0;     ///< its codec's frame and the encoder delay its header states
        bool estimated = false; ///< the header states no length; it is guessed from the bit rate
    };
    /// From the source's header (bounded reading); the range's length for a track of an image.
    static Source source(const LSMedia &media);
    /// One frame of the named encoder and the delay it adds, opened with these values;
    /// 0 when it cannot be opened.
    static double encoderSlack(const QString &encoder, int sampleRate, int channels);
    /// Empty when outputSeconds is sourceSeconds within allowance; else
    /// "the output is 15.00 s shorter than the source".
    static QString mismatch(double sourceSeconds, double outputSeconds, double allowance);
};
