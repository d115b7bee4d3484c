#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <vector>

/// How far an encoded file's audio is from its source's, both decoded by the ffmpeg
/// program: the whole file's signal-to-noise ratio and the error of each short window,
/// so that a seam shows as a window that stands out. Shared by the tests and the
/// benchmarks; it needs Qt Core only.
namespace AudioCompare
{

/// Interleaved float samples, full scale 1.0.
struct Audio {
    std::vector<float> samples;
    int rate = 0;
    int channels = 0;
    QString error; ///< why decoding failed; empty when it worked
    qint64 frames() const { return channels > 0 ? qint64(samples.size()) / channels : 0; }
};

/// The file's first audio stream as ffprobe sees it; zeros when it has none.
struct Layout {
    int rate = 0;
    int channels = 0;
    bool mp4 = false; ///< in an MP4 (M4A) file
};
Layout layoutOf(const QString &path);

/// The file's first audio stream decoded to rate and channels, resampled and remixed
/// by ffmpeg where the file's differ. Plain decoding trims what the encoder added: the
/// LAME tag's delay and padding, Opus pre-skip and end, an MP4 edit list's start. ffmpeg
/// decodes an MP4's last frame whole, so there the audio is cut where the demuxer puts
/// the last packet's end: the edit list's, in the file's movie time scale (FFmpeg writes
/// milliseconds, so a length that is no whole millisecond comes out rounded).
Audio decode(const QString &path, int rate, int channels);

/// The length of one window of the error.
constexpr double kWindowSeconds = 0.02;
/// The windows either side of a join's own that count as around it.
constexpr int kJoinReach = 2;

struct Result {
    QString error; ///< why the comparison could not be made; empty when it was
    int rate = 0;  ///< the candidate's, at which both were decoded
    int channels = 0;
    qint64 referenceSamples = 0; ///< decoded samples per channel
    qint64 candidateSamples = 0;
    /// 10 log10(reference energy / difference energy) over the samples both hold;
    /// +inf when they are identical.
    double snrDb = 0;
    qint64 windowFrames = 0; ///< samples per channel in a window
    /// Each window's error: the RMS of the difference over all its samples, all channels
    /// (full scale 1.0). The last window may be short; the windows cover the samples both hold.
    QList<double> windowErrors;
    double largestError = 0;
    qint64 largestErrorWindow = -1; ///< its index in windowErrors
    /// The largest error among the windows holding a join and the kJoinReach on either side.
    double largestJoinError = 0;
    bool ok() const { return error.isEmpty(); }
};

/// Compares candidate (an encoded output) against reference (its source), both decoded at the
/// candidate's rate and channel count. joins are sample positions in the candidate.
Result compare(const QString &reference, const QString &candidate, const QList<qint64> &joins = {});
/// The same on audio already decoded at one rate and channel count.
Result compare(const Audio &reference, const Audio &candidate, const QList<qint64> &joins = {});

/// An error as dB below full scale (-inf for none).
double dbfs(double error);
/// One line of the figures, key=value separated by spaces.
QString summary(const Result &result);

} // namespace AudioCompare
