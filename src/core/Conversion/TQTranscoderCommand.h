#pragma once

#include <QString>
#include <QStringList>

class LSMedia;

/// The transcoder program and the argument vector one conversion hands it.
class TQTranscoderCommand
{
public:
    /// The transcoder: transcoderPathIn() the executable's folder, unless overridden
    /// (tests, benchmarks).
    static QString transcoderPath();
    /// "ffmpeg" in folder when it is an executable file there (links followed), else the
    /// one found on PATH, else the path in folder, so that the launch failure names it.
    static QString transcoderPathIn(const QString &folder);
    static void setTranscoderPath(const QString &path);

    /// How the audio reaches the output.
    struct AudioPath {
        bool copyAudio = false;  ///< "-c:a copy" in place of the encoder and its settings
        bool replayGain = false; ///< the replaygain filter measures on the way through
        QString muxer;           ///< the output's muxer; empty: the transcoder picks it by the name
        qint64 trimStart = 0;    ///< the first decoded sample encoded
        qint64 trimEnd = -1;     ///< the sample after the last one encoded; negative: to the end
        /// An input seek to these seconds ahead of the trim, which then counts time stamps
        /// (in samples from the seek); negative: no seek, the trim counts decoded samples.
        double seek = -1;
        /// The trim holds a sheet track's range, counted from the image's start (or the
        /// seek): the track's own -ss/-to are left out.
        bool rangeInTrim = false;
    };
    /// The transcoder's argument vector for an item; element 0 is the executable.
    static QStringList transcoderArguments(const QString &transcoder, const LSMedia &media,
                                           const QString &outputPath);
    static QStringList transcoderArguments(const QString &transcoder, const LSMedia &media,
                                           const QString &outputPath, const AudioPath &path);
    /// The vector that hashes the item's decoded audio (the encoder's rate and channels) as
    /// one MD5 per PCM codec ("pcm_s16le"), each written to its path.
    static QStringList audioMd5Arguments(const QString &transcoder, const LSMedia &media,
                                         const QStringList &codecs, const QStringList &paths);
    /// The vector that measures the item's ReplayGain as the encode's filter does, writing nothing.
    static QStringList replayGainArguments(const QString &transcoder, const LSMedia &media);
    /// The item's input range as -ss/-to input options, for a track of a sheet.
    static QStringList withInputRange(QStringList args, const LSMedia &media);
    /// Leaves the image's own track list (chapters, an embedded sheet) out of a track's output.
    static QStringList withoutImageTrackList(QStringList args, const LSMedia &media);
    /// Seconds with six decimals, rounded to the microsecond.
    static QString secondsText(double seconds);
    /// A path as the transcoder must read it: as a file, never as a protocol ("pipe:0.ogg")
    /// or an option. Absolute when it can be made so, else with the "file:" prefix.
    static QString transcoderPathArgument(const QString &path);
    /// The channel count the transcoder is given: stereo above 192 kbps for lossy encoders.
    static int outputChannels(const LSMedia &media);
    static bool isLosslessEncoder(const QString &codec);
    /// The muxer the transcoder picks for a file with extension ext; empty when none.
    static QString muxerFor(const QString &ext);
};
