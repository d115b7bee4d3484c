#pragma once

#include <QString>
#include <optional>

/// Proves an output good by decoding all of its audio in process (libavcodec), read
/// through a bounded probe input so that no file can keep it reading.
class TQOutputVerifier
{
public:
    struct Result {
        bool decoded = false; ///< the audio decoded to its end without an error
        double seconds = 0;   ///< the decoded length
        QString reason;       ///< for the log when it did not
    };

    static Result decode(const QString &path);
    /// Decodes path and compares its length with the one the transcoder reported writing
    /// (when it reported one): within 0.5 s or 1%, whichever is larger.
    static bool verify(const QString &path, std::optional<double> reportedSeconds, double *decodedSeconds);
    /// The length in the transcoder's last "time=HH:MM:SS.cc" of text, when there is one.
    static std::optional<double> reportedLength(const QString &transcoderText);
    /// "The output did not decode completely: PATH"
    static QString failureText(const QString &path);
};
