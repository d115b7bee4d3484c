#pragma once

#include <QString>

/// A fingerprint of a file's audio alone: tags and cover may change, it stays.
class TQAudioHash
{
public:
    /// FLAC's STREAMINFO MD5 where the encoder set it, else a hash of the demuxed packets
    /// of the best audio stream (libavformat, no decoding). Empty when the file holds no
    /// audio or cannot be read.
    static QString of(const QString &path);
};
