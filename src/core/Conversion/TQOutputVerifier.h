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
        double frameSeconds = 0; ///< the longest decoded frame
        QString reason;       ///< for the log when it did not
    };

    static Result decode(const QString &path);
    /// Decodes path and, given a length, compares the decoded one with it by TQLengthRule:
    /// within allowance plus the output's own longest frame. *lengthFault says how far it
    /// is off when that is why it fails.
    static bool verify(const QString &path, std::optional<double> expectedSeconds, double allowance,
                       double *decodedSeconds, QString *lengthFault = nullptr);
    /// The length in the transcoder's last "time=HH:MM:SS.cc" of text, when there is one.
    static std::optional<double> reportedLength(const QString &transcoderText);
    /// "The output did not decode completely: PATH"
    static QString failureText(const QString &path);
};
