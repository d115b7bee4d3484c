// How far an output's audio is from its source's, for the shell benchmarks of split
// conversions: one line of figures, the joins' windows apart.
// Usage: bench_split_quality SOURCE OUTPUT [JOIN_SAMPLE...]
//   JOIN_SAMPLE: a sample position in the output (at its rate) where two segments meet.
// Prints: samples_ref=N samples_cand=N snr_db=X largest_window_dbfs=X at_s=X largest_join_window_dbfs=X
// (window errors are the RMS of the difference over 20 ms, in dB below full scale).
#include "AudioCompare.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_split_quality SOURCE OUTPUT [JOIN_SAMPLE...]\n");
        return 2;
    }
    QList<qint64> joins;
    for (const QString &arg : args.mid(2)) {
        bool ok = false;
        joins << arg.toLongLong(&ok);
        if (!ok || joins.last() < 0) {
            std::fprintf(stderr, "not a sample position: %s\n", qPrintable(arg));
            return 2;
        }
    }
    const AudioCompare::Result result = AudioCompare::compare(args.at(0), args.at(1), joins);
    std::printf("%s\n", qPrintable(AudioCompare::summary(result)));
    return result.ok() ? 0 : 1;
}
