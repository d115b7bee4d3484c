/*
 * Measures how far the samples of one audio file lie from those of another. Given two paths, it
 * probes the candidate for its rate and channel count, has ffmpeg decode both files to interleaved
 * floats in that layout, and then walks them in short windows. The result holds the overall
 * signal-to-noise ratio, the error of each window and the worst error near given join positions.
 * Sample i is compared with sample i, with no search for an offset, so a shift counts as error.
 * Failures travel as text in an error field, which later steps check before going on.
 */
#include "AudioCompare.h"

#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace AudioCompare
{
namespace
{
// Ten minutes, for each process started.
constexpr int kTimeoutMs = 600000;

/// Runs program over args; its standard output, or a reason in failure.
QByteArray run(const QString &program, const QStringList &args, QString *failure)
{
    QProcess process;
    process.start(program, args);
    // Also false when the program could not be started; errorString() then says so. After kill()
    // the second wait lets the process end before the QProcess is destroyed.
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        *failure = program + QStringLiteral(" did not finish: ") + process.errorString();
        return {};
    }
    // Returned even when the exit code is bad. Callers must look at failure, which is not touched
    // on success and so has to be empty beforehand.
    const QByteArray output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        *failure = program + QStringLiteral(" failed: ") +
                   QString::fromUtf8(process.readAllStandardError()).trimmed();
    return output;
}

/// ffprobe's entries of the first audio stream of path, in the writer given.
QByteArray probeAudio(const QString &path, const QString &entries, const QString &writer, QString *failure)
{
    return run(QStringLiteral("ffprobe"),
               {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                QStringLiteral("a:0"), QStringLiteral("-show_entries"), entries, QStringLiteral("-of"), writer,
                path},
               failure);
}

/// Where the first audio stream's last packet ends, in samples at rate; -1 when unknown.
qint64 packetsEnd(const QString &path, int rate)
{
    QString failure;
    const QByteArray output = probeAudio(path, QStringLiteral("stream=time_base:packet=pts,duration"),
                                         QStringLiteral("csv=p=0"), &failure);
    if (!failure.isEmpty())
        return -1;
    qint64 end = -1; // in the stream's time base
    qint64 num = 0;
    qint64 den = 0;
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(',');
        // The time base is the one line with a single field and a slash, such as 1/44100; packet
        // lines hold pts and duration. The order does not matter, because scaling waits until
        // after the loop.
        if (fields.size() == 1 && fields.at(0).contains('/')) {
            const QList<QByteArray> base = fields.at(0).split('/');
            num = base.at(0).toLongLong();
            den = base.value(1).toLongLong();
        } else if (fields.size() >= 2) {
            bool pts = false;
            bool duration = false;
            const qint64 last = fields.at(0).toLongLong(&pts) + fields.at(1).toLongLong(&duration);
            // A packet whose time or duration is not a number, such as N/A, is passed over. The
            // maximum is kept because packets need not come in order of time.
            if (pts && duration)
                end = std::max(end, last);
        }
    }
    // Ticks times the time base give seconds, and times rate give samples: an end of 441000 at
    // 1/44100 is 10 s, or 480000 samples at 48000 Hz.
    return end >= 0 && num > 0 && den > 0
               ? qint64(std::llround(double(end) * double(num) * rate / double(den)))
               : -1;
}

// Spells out infinities, which do occur: identical audio has an infinite ratio, and a window
// without error lies at minus infinity dB.
QString number(double value, int decimals)
{
    return std::isfinite(value) ? QString::number(value, 'f', decimals)
                                : QString::fromLatin1(value > 0 ? "inf" : "-inf");
}
} // namespace

Layout layoutOf(const QString &path)
{
    QString failure;
    const QByteArray output = probeAudio(path, QStringLiteral("stream=sample_rate,channels:format=format_name"),
                                         QStringLiteral("default=noprint_wrappers=1"), &failure);
    Layout layout;
    // The untouched Layout is the sign of failure; the comparison by path takes a rate or channel
    // count that is not positive as no audio stream.
    if (!failure.isEmpty())
        return layout;
    for (const QByteArray &line : output.split('\n')) {
        // Without an equals sign indexOf() gives -1 and the value is the whole line, which does no
        // harm as none of the prefixes then match.
        const QByteArray value = line.mid(line.indexOf('=') + 1).trimmed();
        if (line.startsWith("sample_rate="))
            layout.rate = value.toInt();
        else if (line.startsWith("channels="))
            layout.channels = value.toInt();
        else if (line.startsWith("format_name="))
            layout.mp4 = value.split(',').contains("mp4");
    }
    return layout;
}

Audio decode(const QString &path, int rate, int channels)
{
    Audio audio;
    audio.rate = rate;
    audio.channels = channels;
    if (rate <= 0 || channels <= 0) {
        audio.error = QStringLiteral("no rate or channel count to decode at");
        return audio;
    }
    const QByteArray pcm =
        run(QStringLiteral("ffmpeg"),
            {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"),
             path, QStringLiteral("-map"), QStringLiteral("0:a:0"), QStringLiteral("-ar"),
             QString::number(rate), QStringLiteral("-ac"), QString::number(channels), QStringLiteral("-c:a"),
             QStringLiteral("pcm_f32le"), QStringLiteral("-f"), QStringLiteral("f32le"), QStringLiteral("-")},
            &audio.error);
    if (!audio.error.isEmpty())
        return audio;
    // One frame is one sample for each channel, 8 bytes in stereo. The division drops an
    // incomplete frame at the end.
    qint64 frames = pcm.size() / qint64(sizeof(float) * channels);
    // For MP4, samples decoded past the end of the last packet are cut, or they would count as
    // extra length. When that end is unknown (-1) everything decoded is kept.
    if (layoutOf(path).mp4) {
        const qint64 end = packetsEnd(path, rate);
        if (end >= 0)
            frames = std::min(frames, end);
    }
    audio.samples.resize(size_t(frames * channels));
    // Copies only what the trimmed vector holds, which may be less than was decoded. The bytes are
    // taken as they are, so the host must store floats as 32-bit little endian.
    std::memcpy(audio.samples.data(), pcm.constData(), audio.samples.size() * sizeof(float));
    return audio;
}

Result compare(const Audio &reference, const Audio &candidate, const QList<qint64> &joins)
{
    Result result;
    result.rate = candidate.rate;
    result.channels = candidate.channels;
    // Lengths are set before the checks, so they are filled in even when the result carries an
    // error. They count frames, not single channel values.
    result.referenceSamples = reference.frames();
    result.candidateSamples = candidate.frames();
    if (!reference.error.isEmpty() || !candidate.error.isEmpty()) {
        result.error = reference.error.isEmpty() ? candidate.error : reference.error;
        return result;
    }
    if (reference.rate != candidate.rate || reference.channels != candidate.channels ||
        candidate.channels <= 0 || candidate.rate <= 0) {
        result.error = QStringLiteral("the two are not decoded at one rate and channel count");
        return result;
    }
    const int channels = candidate.channels;
    // Only the common length is compared. A candidate that stops early adds no error; the
    // difference shows in the two sample counts alone.
    const qint64 frames = std::min(result.referenceSamples, result.candidateSamples);
    // At least one frame, since the loop below advances by this amount and would never end at
    // zero.
    result.windowFrames = std::max<qint64>(1, std::llround(kWindowSeconds * candidate.rate));

    double signal = 0;
    double noise = 0;
    for (qint64 start = 0; start < frames; start += result.windowFrames) {
        const qint64 end = std::min(frames, start + result.windowFrames);
        double windowNoise = 0;
        for (qint64 i = start * channels; i < end * channels; ++i) {
            const double ref = reference.samples[size_t(i)];
            const double diff = ref - candidate.samples[size_t(i)];
            signal += ref * ref;
            windowNoise += diff * diff;
        }
        noise += windowNoise;
        // Root mean square over all channels of the window. The last window may be shorter and is
        // divided by its own length. A constant difference of 0.1 gives 0.1.
        const double error = std::sqrt(windowNoise / double((end - start) * channels));
        // The second condition lets the first window register even when its error is 0, so
        // identical files report window 0 and not a negative index. The size before appending is
        // this window's index.
        if (error > result.largestError || result.largestErrorWindow < 0) {
            result.largestError = error;
            result.largestErrorWindow = result.windowErrors.size();
        }
        result.windowErrors.append(error);
    }
    // Both sums cover the same samples, so their ratio needs no division by the count. No noise at
    // all would divide by zero and is reported as infinity.
    result.snrDb = noise > 0 ? 10 * std::log10(signal / noise) : std::numeric_limits<double>::infinity();

    const qint64 windows = result.windowErrors.size();
    for (const qint64 join : joins) {
        // Joins are frame positions at the candidate's rate. With windows of 4800 frames, a join
        // at 10000 falls in window 2, and kJoinReach windows on either side are looked at too.
        // Indices are kept within the list, so a join near either end reads nothing outside it.
        const qint64 own = join / result.windowFrames;
        for (qint64 w = std::max<qint64>(0, own - kJoinReach); w <= own + kJoinReach && w < windows; ++w)
            result.largestJoinError = std::max(result.largestJoinError, result.windowErrors.at(w));
    }
    return result;
}

Result compare(const QString &reference, const QString &candidate, const QList<qint64> &joins)
{
    // The candidate sets the layout and the reference is converted to it, so both meet the equal
    // rate and channel count that the sample comparison demands.
    const Layout layout = layoutOf(candidate);
    if (layout.rate <= 0 || layout.channels <= 0) {
        Result result;
        result.error = QStringLiteral("no audio stream in ") + candidate;
        return result;
    }
    return compare(decode(reference, layout.rate, layout.channels),
                   decode(candidate, layout.rate, layout.channels), joins);
}

// Decibels relative to an amplitude of 1.0: an error of 0.1 is -20 dB, and none at all is minus
// infinity.
double dbfs(double error)
{
    return error > 0 ? 20 * std::log10(error) : -std::numeric_limits<double>::infinity();
}

QString summary(const Result &result)
{
    if (!result.ok())
        return QStringLiteral("error=\"%1\"").arg(result.error);
    // One line of key=value pairs. at_s is where the worst window starts: window 3 of 4800 frames
    // at 48000 Hz gives 0.30.
    return QStringLiteral("samples_ref=%1 samples_cand=%2 snr_db=%3 largest_window_dbfs=%4 at_s=%5 "
                          "largest_join_window_dbfs=%6")
        .arg(result.referenceSamples)
        .arg(result.candidateSamples)
        .arg(number(result.snrDb, 2), number(dbfs(result.largestError), 2),
             number(double(result.largestErrorWindow * result.windowFrames) / result.rate, 2),
             number(dbfs(result.largestJoinError), 2));
}

} // namespace AudioCompare
