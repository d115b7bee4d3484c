/*
 * Times work, reduces the samples to a median, makes test audio with the ffmpeg program and reads
 * this process's resident memory. A benchmark collects results of seconds() in a vector and passes
 * it to median(). makeCorpus() encodes one short seed per format through ffmpeg() and fills the
 * requested count with copies, so the cost of encoding does not grow with the count.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <vector>

namespace BenchUtil {

// Takes its own copy, so sorting leaves the caller's order alone. An even count gives the mean of
// the middle two: {4, 1, 3, 2} sorts to 1, 2, 3, 4, mid is 2, and the result is (2 + 3) / 2 = 2.5.
inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

template <class F>
double seconds(F &&work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline bool ffmpeg(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"),
                                                        QStringLiteral("error"), QStringLiteral("-y")} +
                                                args);
    // False when the program cannot be started, runs longer than ten minutes or exits with a
    // nonzero code.
    return process.waitForFinished(600000) && process.exitCode() == 0;
}

/// count files in folder, made from a few tagged tones of different formats (copied).
inline QStringList makeCorpus(const QString &folder, int count)
{
    QDir().mkpath(folder);
    const QStringList exts{QStringLiteral("mp3"), QStringLiteral("m4a"), QStringLiteral("flac"),
                           QStringLiteral("ogg"), QStringLiteral("wav")};
    QStringList seeds;
    for (const QString &ext : exts) {
        const QString seed = folder + QStringLiteral("/seed.") + ext;
        if (!QFile::exists(seed))
            ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("sine=duration=1"), QStringLiteral("-metadata"), QStringLiteral("title=Bench"),
                    QStringLiteral("-metadata"), QStringLiteral("artist=Tonquil"), seed});
        seeds << seed;
    }
    QStringList files;
    for (int i = 0; i < count; ++i) {
        // The formats take turns: with five seeds, file 7 copies seed 7 % 5 = 2 and becomes
        // file00007.flac.
        const QString &seed = seeds.at(i % seeds.size());
        const QString path =
            folder + QStringLiteral("/file%1.").arg(i, 5, 10, QLatin1Char('0')) + QFileInfo(seed).suffix();
        if (!QFile::exists(path))
            QFile::copy(seed, path);
        files << path;
    }
    return files;
}

inline long rssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The line holds a label, padding, the number and a unit; cutting six characters and
        // trimming leaves the number first.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

} // namespace BenchUtil
