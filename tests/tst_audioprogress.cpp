// A run's progress weighted by seconds of audio, as the CLI's live line shows it.
#include "core/Model/LSMedia.h"
#include "core/Model/TQAudioProgress.h"

#include <QtTest>

namespace
{

/// The row values as entry archives keep them.
namespace Archived
{
constexpr double Pending = -1, Sending = -2, Canceled = -3, Failed = -4, Skipped = -5, Finished = 100;
}

/// One entry per "seconds:archived value" pair; seconds 0 is an unknown length.
TQMusicList entriesFrom(const QList<QPair<double, double>> &rows)
{
    TQMusicList entries;
    for (const auto &[seconds, value] : rows) {
        auto entry = std::make_shared<TQMusicInfo>();
        entry->mediaInfo = std::make_shared<LSMedia>();
        entry->mediaInfo->setDuration(seconds);
        const TQRowProgress row = TQConvertStates::fromArchivedValue(value);
        entry->eumCvtState = row.state;
        entry->dConvertProgress = row.progress;
        entries << entry;
    }
    return entries;
}

} // namespace

using Rows = QList<QPair<double, double>>;

class TestAudioProgress : public QObject
{
    Q_OBJECT

private slots:
    void fraction_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<double>("expected");
        // A 30-minute file 2 % done beside a 5-second one that is finished: not 51 %.
        QTest::newRow("long beside short") << Rows{{1800, 2}, {5, Archived::Finished}} << (36.0 + 5) / 1805;
        QTest::newRow("equal lengths count as files") << Rows{{60, 50}, {60, Archived::Finished}} << 0.75;
        QTest::newRow("ended states count as done") << Rows{{10, Archived::Canceled},
                                                            {10, Archived::Failed},
                                                            {10, Archived::Skipped},
                                                            {10, Archived::Pending}}
                                                    << 0.75;
        QTest::newRow("handing over to the library") << Rows{{10, Archived::Sending}} << 0.9;
        QTest::newRow("unknown length weighs the average")
            << Rows{{10, Archived::Finished}, {30, Archived::Pending}, {0, Archived::Finished}}
            << (10.0 + 20) / 60;
        QTest::newRow("no length known") << Rows{{0, Archived::Finished}, {0, 50}} << 0.75;
        QTest::newRow("nothing") << Rows{} << 0.0;
    }
    void fraction()
    {
        QFETCH(Rows, rows);
        QFETCH(double, expected);
        QCOMPARE(TQAudioProgress::fraction(entriesFrom(rows)), expected);
    }
};

QTEST_GUILESS_MAIN(TestAudioProgress)
#include "tst_audioprogress.moc"
