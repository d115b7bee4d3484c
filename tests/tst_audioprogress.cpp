// A run's progress weighted by seconds of audio, as the CLI's live line shows it.
#include "Model/LSMedia.h"
#include "Model/TQAudioProgress.h"

#include <QtTest>

namespace
{

/// One entry per "seconds:display value" pair; seconds 0 is an unknown length.
TQMusicList entriesFrom(const QList<QPair<double, double>> &rows)
{
    TQMusicList entries;
    for (const auto &[seconds, value] : rows) {
        auto entry = std::make_shared<TQMusicInfo>();
        entry->mediaInfo = std::make_shared<LSMedia>();
        entry->mediaInfo->setDuration(seconds);
        entry->dConvertProgress = value;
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
        QTest::newRow("long beside short")
            << Rows{{1800, 2}, {5, TQDisplayValue::Finished}} << (36.0 + 5) / 1805;
        QTest::newRow("equal lengths count as files")
            << Rows{{60, 50}, {60, TQDisplayValue::Finished}} << 0.75;
        QTest::newRow("ended states count as done") << Rows{{10, TQDisplayValue::Canceled},
                                                            {10, TQDisplayValue::Failed},
                                                            {10, TQDisplayValue::Skipped},
                                                            {10, TQDisplayValue::Pending}}
                                                    << 0.75;
        QTest::newRow("handing over to the library") << Rows{{10, TQDisplayValue::Sending}} << 0.9;
        QTest::newRow("unknown length weighs the average") << Rows{{10, TQDisplayValue::Finished},
                                                                   {30, TQDisplayValue::Pending},
                                                                   {0, TQDisplayValue::Finished}}
                                                           << (10.0 + 20) / 60;
        QTest::newRow("no length known") << Rows{{0, TQDisplayValue::Finished}, {0, 50}} << 0.75;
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
