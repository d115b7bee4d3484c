// A mutated media corpus through tonquil-cli: bit flips, truncations and length fields set
// to 0, 1, 0x7FFFFFFF and 0xFFFFFFFF over small files of many formats, each run through
// probe and tags, and every Nth through convert. Counts crashes (a signal, or an exit
// status other than 0 and 1), hangs (past the time limit), converted outputs that do not
// decode, files left behind and sources that changed. The offending files are kept.
//
// Usage: bench_mutations [PER_FORMAT] [CONVERT_EVERY] [SEED] [KEEP_DIR]
#include "BenchUtil.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace
{

// Time limits for one child process. runCli() reports a run that exceeds its limit as hung, and
// main counts it with the hangs.
constexpr int kProbeTimeoutMs = 20000;
constexpr int kConvertTimeoutMs = 90000;

struct Seed {
    const char *name;
    QStringList args; ///< encoder arguments before the output
};

/// One second of tagged audio per format; a cover where the container takes one.
QList<Seed> seeds()
{
    const QStringList tags{QStringLiteral("-metadata"), QStringLiteral("title=Mutant"),
                           QStringLiteral("-metadata"), QStringLiteral("artist=Corpus")};
    // The entries with empty arguments are encoded without tags. A format that the local ffmpeg
    // cannot write may stay in the list, because main prints a note and goes on with the next one.
    return {{"mp3", tags},
            {"flac", tags},
            {"m4a", tags + QStringList{QStringLiteral("-c:a"), QStringLiteral("aac")}},
            {"ogg", tags},
            {"opus", tags},
            {"wav", tags},
            {"aiff", tags},
            {"wma", tags},
            {"mka", tags},
            {"aac", {}},
            {"ac3", {}},
            {"mp2", {}},
            {"tta", {}},
            {"wv", tags}};
}

// What one run of the tool came to. hung and crashed exclude each other, since a run past its
// limit returns before its exit status is looked at. In that case, and when the process did not
// start, exitCode stays -1 and out stays empty.
struct Outcome {
    bool started = false;
    bool crashed = false;
    bool hung = false;
    int exitCode = -1;
    QByteArray out;
};

Outcome runCli(const QString &cli, const QStringList &args, int timeoutMs)
{
    Outcome outcome;
    QProcess process;
    // With the null device as input, a tool that reads standard input gets end of file at once
    // instead of waiting and being taken for a hang.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(cli, args);
    outcome.started = process.waitForStarted();
    if (!outcome.started)
        return outcome;
    if (!process.waitForFinished(timeoutMs)) {
        outcome.hung = true;
        // The second wait lets the killed child end before the caller hashes and deletes the file
        // the child may still have open.
        process.kill();
        process.waitForFinished();
        return outcome;
    }
    outcome.exitCode = process.exitCode();
    // After a signal the exit code means nothing, so the exit status is asked first. Exit code 1
    // is the ordinary answer to a damaged file and is no crash; 2, the usage error, counts as one,
    // as does any other code.
    outcome.crashed =
        process.exitStatus() == QProcess::CrashExit || (outcome.exitCode != 0 && outcome.exitCode != 1);
    outcome.out = process.readAllStandardOutput();
    return outcome;
}

// Damages a copy of the bytes, so the caller's seed stays intact for the next file. kind picks the
// damage modulo 4: 0 flips bits, 1 truncates, 2 and 3 both overwrite a length field. With 24 files
// per format that makes 6, 6 and 12. The result depends only on the bytes, kind and the state of
// random.
QByteArray mutate(QByteArray bytes, int kind, QRandomGenerator &random)
{
    if (bytes.isEmpty())
        return bytes;
    // A random position from 0 to limit - 1. A limit below 1 is raised to 1, so an empty range
    // gives 0.
    const auto offset = [&](qsizetype limit) {
        return qsizetype(random.bounded(quint64(std::max<qsizetype>(1, limit))));
    };
    switch (kind % 4) {
    case 0: { // bit flips
        // From 1 to 16 flips. Two of them may hit the same bit and cancel each other, so the bytes
        // can come out unchanged.
        const int flips = 1 + int(random.bounded(16));
        for (int i = 0; i < flips; ++i)
            bytes[offset(bytes.size())] ^= char(1 << random.bounded(8));
        break;
    }
    case 1: // truncation
        // Keeps between 1 and size - 1 bytes: for 100 bytes, offset(99) gives 0 to 98 and the new
        // length is 1 to 99. The result is never empty, and a single byte is left as it is.
        bytes.truncate(1 + offset(bytes.size() - 1));
        break;
    default: { // a length field, mostly in the headers at the start, either byte order
        static const quint32 values[] = {0, 1, 0x7FFFFFFF, 0xFFFFFFFF};
        const quint32 value = values[random.bounded(4)];
        // bounded(3) is nonzero two times out of three, which places the field in the first 4096
        // bytes; otherwise it may start anywhere in the file.
        const qsizetype at =
            random.bounded(3) ? offset(std::min<qsizetype>(bytes.size(), 4096)) : offset(bytes.size());
        const bool big = random.bounded(2);
        // 0x7FFFFFFF is written as 7F FF FF FF when big is set and as FF FF FF 7F otherwise. A
        // field that starts in the last three bytes is cut at the end, so the file never grows.
        for (int i = 0; i < 4 && at + i < bytes.size(); ++i)
            bytes[at + i] = char(big ? value >> (24 - 8 * i) : value >> (8 * i));
        break;
    }
    }
    return bytes;
}

// A file that cannot be opened reads as empty. A source that disappeared during a convert
// therefore hashes differently from its mutated bytes and counts as changed.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Decodes the chosen streams with ffmpeg and discards the result through the null muxer. Failing
// to start, running past 60 s, a signal and a nonzero exit code all count as not decoding.
bool decodes(const QString &path, const QString &streams)
{
    QProcess probe;
    probe.start(QStringLiteral("ffmpeg"),
                {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                 QStringLiteral("-i"), path, QStringLiteral("-map"), streams, QStringLiteral("-f"),
                 QStringLiteral("null"), QStringLiteral("-")});
    return probe.waitForFinished(60000) && probe.exitStatus() == QProcess::NormalExit &&
           probe.exitCode() == 0;
}

/// Every converted output's audio decodes; nothing else is left in the folder. A cover
/// that does not decode is counted in *badCovers.
QString checkConvert(const QByteArray &out, const QString &folder, int *badCovers)
{
    QStringList outputs;
    for (const QByteArray &line : out.split('\n')) {
        // A line that is not a JSON object parses to an empty one, has no state and is passed
        // over, so only lines that report a finished conversion name an output.
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        if (object.value(QLatin1String("state")).toString() == QLatin1String("converted"))
            outputs << object.value(QLatin1String("output")).toString();
    }
    for (const QString &output : outputs) {
        if (!decodes(output, QStringLiteral("0:a")))
            return QStringLiteral("output does not decode: ") + output;
        // The cover is decoded apart from the audio because its failure is judged differently: it
        // is counted and printed, but it does not become a finding or affect the exit status.
        if (!decodes(output, QStringLiteral("0:v?"))) {
            ++*badCovers;
            std::printf("%s: its cover does not decode\n", qPrintable(output));
        }
    }
    // Hidden files are listed too, so a temporary file with a leading dot is noticed. Only the
    // numbers are compared, which works because main empties the folder after each convert; the
    // message lists the outputs as well as the extra files.
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (left.size() != outputs.size())
        return QStringLiteral("files left behind: ") + left.join(QStringLiteral(", "));
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int perFormat = args.value(1, QStringLiteral("24")).toInt();
    // Kept at 1 or more because it is the divisor in i % convertEvery. An argument that is not a
    // number reads as 0 and so becomes 1, which converts every file.
    const int convertEvery = std::max(1, args.value(2, QStringLiteral("4")).toInt());
    const quint32 seedValue = args.value(3, QStringLiteral("20261218")).toUInt();
    QTemporaryDir work;
    // The default folder lies inside the temporary one and is removed with it at exit. Pass
    // KEEP_DIR to have the findings after the run.
    const QString keep = args.value(4, work.filePath(QStringLiteral("findings")));
    QDir().mkpath(keep);
    const QString cli = QCoreApplication::applicationDirPath() + QStringLiteral("/tonquil-cli");
    // Child processes inherit these variables, so the tool looks for its settings in the temporary
    // folder and the user's own configuration neither influences the runs nor gets changed by
    // them.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(work.filePath(QStringLiteral("config"))));
    qputenv("HOME", QFile::encodeName(work.filePath(QStringLiteral("home"))));
    const QString cover = work.filePath(QStringLiteral("cover.png"));
    BenchUtil::ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                       QStringLiteral("color=c=red:s=64x64:d=1"), QStringLiteral("-frames:v"),
                       QStringLiteral("1"), cover});

    // One generator serves all formats in turn, so the same seed repeats a run only with the same
    // PER_FORMAT and the same seed files. A format that is left out shifts the mutations of those
    // after it.
    QRandomGenerator random(seedValue);
    int tried = 0, runs = 0, crashes = 0, hangs = 0, converts = 0, badOutputs = 0, changedSources = 0,
        badCovers = 0;
    const QString outFolder = work.filePath(QStringLiteral("out"));
    QDir().mkpath(outFolder);
    for (const Seed &seed : seeds()) {
        const QString ext = QLatin1String(seed.name);
        const QString original = work.filePath(QStringLiteral("seed.") + ext);
        QStringList encode{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("sine=frequency=440:duration=1")};
        // Input 0 is the tone and input 1 the picture, hence the maps 0:a and 1:v. These arguments
        // must follow the first input and precede the output, which is appended last.
        if (ext == QLatin1String("mp3") || ext == QLatin1String("flac") || ext == QLatin1String("m4a"))
            encode << QStringLiteral("-i") << cover << QStringLiteral("-map") << QStringLiteral("0:a")
                   << QStringLiteral("-map") << QStringLiteral("1:v") << QStringLiteral("-c:v")
                   << (ext == QLatin1String("m4a") ? QStringLiteral("png") : QStringLiteral("copy"))
                   << QStringLiteral("-disposition:v") << QStringLiteral("attached_pic");
        if (!BenchUtil::ffmpeg(encode + seed.args + QStringList{original})) {
            std::printf("%-5s could not be made, left out\n", seed.name);
            continue;
        }
        const QByteArray bytes = readFile(original);
        for (int i = 0; i < perFormat; ++i) {
            // tried runs on across the formats, so no two files of a run share a name, and neither
            // do their kept copies.
            const QString file = work.filePath(QStringLiteral("m%1.%2").arg(tried).arg(ext));
            const QByteArray mutated = mutate(bytes, i, random);
            write(file, mutated);
            ++tried;
            // Holds one message per file: a later problem replaces an earlier one in the printed
            // line, while the counters count both.
            QString finding;
            for (const QString &command : {QStringLiteral("probe"), QStringLiteral("tags")}) {
                const Outcome outcome =
                    runCli(cli, {command, QStringLiteral("--json"), file}, kProbeTimeoutMs);
                ++runs;
                if (outcome.hung)
                    finding = command + QStringLiteral(" hung"), ++hangs;
                else if (outcome.crashed)
                    finding = command + QStringLiteral(" crashed (%1)").arg(outcome.exitCode), ++crashes;
            }
            if (i % convertEvery == 0) {
                ++converts;
                // Hashes the bytes in memory rather than the file, so a change made by the earlier
                // probe and tags runs would also show up in the comparison after the convert.
                const QByteArray before = QCryptographicHash::hash(mutated, QCryptographicHash::Sha256);
                const Outcome outcome =
                    runCli(cli,
                           {QStringLiteral("convert"), QStringLiteral("--format"), QStringLiteral("MP3"),
                            QStringLiteral("--json"), QStringLiteral("--output"), outFolder, file},
                           kConvertTimeoutMs);
                if (outcome.hung) {
                    finding = QStringLiteral("convert hung"), ++hangs;
                } else if (outcome.crashed) {
                    finding = QStringLiteral("convert crashed (%1)").arg(outcome.exitCode), ++crashes;
                } else if (const QString bad = checkConvert(outcome.out, outFolder, &badCovers);
                           !bad.isEmpty()) {
                    finding = bad, ++badOutputs;
                }
                if (QCryptographicHash::hash(readFile(file), QCryptographicHash::Sha256) != before)
                    finding = QStringLiteral("source changed"), ++changedSources;
                // checkConvert() counts everything in this folder, so whatever one convert leaves
                // there must be gone before the next.
                for (const QString &name : QDir(outFolder).entryList(QDir::Files | QDir::Hidden))
                    QFile::remove(QDir(outFolder).filePath(name));
            }
            // A file is copied before its removal only when something was found, so the work
            // folder holds one mutated file at a time however long the run is.
            if (!finding.isEmpty()) {
                const QString kept = QDir(keep).filePath(QFileInfo(file).fileName());
                QFile::copy(file, kept);
                std::printf("%s: %s\n", qPrintable(kept), qPrintable(finding));
            }
            QFile::remove(file);
        }
        // Shows the findings after each format even when the output goes to a pipe or a file,
        // where it would otherwise stay buffered.
        std::fflush(stdout);
    }
    std::printf("files tried %d, probe/tags runs %d, converts %d\n", tried, runs, converts);
    std::printf(
        "crashes %d, hangs %d, outputs whose audio does not decode or files left %d, sources changed %d\n",
        crashes, hangs, badOutputs, changedSources);
    std::printf("converted outputs whose cover does not decode %d\n", badCovers);
    // Covers that do not decode and formats that were left out do not make the run fail.
    return crashes + hangs + badOutputs + changedSources == 0 ? 0 : 1;
}
