#pragma once

#include <QList>
#include <QString>
#include <optional>

class VLMAudioFile;

/// ReplayGain values: reading the transcoder's replaygain filter report, the album
/// value of several tracks, and the four tags in each file type's usual form.
class TQReplayGain
{
public:
    struct Value {
        double gain = 0; ///< dB
        double peak = 0; ///< linear, 1.0 is full scale
    };
    struct Track {
        Value value;
        double length = 0; ///< seconds
    };

    /// The last "track_gain = ... dB" and "track_peak = ..." pair in the text.
    static std::optional<Value> parseTrack(const QString &text);
    /// -10 log10(sum(l * 10^(-g/10)) / sum(l)) over the tracks, and the highest peak.
    /// Tracks without a length count 1 second; none when there are no tracks.
    static std::optional<Value> album(const QList<Track> &tracks);

    /// "-6.52 dB", "+3.10 dB".
    static QString gainText(double gain);
    /// "0.988553".
    static QString peakText(double peak);

    /// Sets the track (or album) tags on a handle of the output; saved by its saveNew.
    static void setTrackTags(VLMAudioFile &output, const Value &value);
    static void setAlbumTags(VLMAudioFile &output, const Value &value);
    /// Writes the album tags into the file at path, keeping its other tags.
    static bool writeAlbumTags(const QString &path, const Value &value);
};
