#pragma once

#include <QString>

class LSMedia;

/// Whether a source's audio stream can go into the output unchanged.
class TQAudioCopy
{
public:
    /// The codec an ffmpeg encoder writes ("libmp3lame" and "mp3" give "mp3"); empty when unknown.
    static QString encoderCodecName(const QString &encoder);
    /// The source's codec is the encoder's codec and the output parameters the scheduler
    /// set are the source's own (the bit rate only for lossy codecs).
    static bool fits(const LSMedia &media);
    /// The source is lossy, in the encoder's codec, at or below the format's bit rate:
    /// encoding it again would only lose more.
    static bool fitsLossy(const LSMedia &media);
};
