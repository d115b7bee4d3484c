/*
 * Runs the batch loader over real sound files and one text file named as an mp3, then checks what
 * its delegate was told and what the entries hold. Recorder collects the callbacks, entryFor
 * builds the entries, and TestLoader makes the files once in initTestCase for the tests to share.
 * A test with files sets the delegate, starts the load, waits for its end and only then reads the
 * recorder and the entries. The last test stands apart: it checks the text made from a date.
 */
#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Import/LSMediaLoader.h"
#include "core/Import/LSMediaLoaderDelegate.h"
#include "core/Import/TQDateText.h"
#include "core/Model/LSMedia.h"

#include "Fixtures.h"

#include <QtTest>
#include <mutex>
#include <thread>

namespace {

struct Recorder : LSMediaLoaderDelegate
{
    // The callbacks lock this because they may run on another thread than the test. The tests read
    // the fields without it, once the load is over.
    std::mutex mutex;
    QList<double> progress;
    QStringList started;
    int completions = 0;
    // An absent value differs from an empty one: a cancelled or empty load completes with neither
    // a batch nor a failed set.
    std::optional<TQMusicList> batch;
    std::optional<QSet<int>> failed;
    std::thread::id completionThread;
    // Not owned. When set, the start callback cancels this loader from inside the load.
    LSMediaLoader *cancelOnStart = nullptr;

    void mediaLoaderStartLoadMusic(LSMediaLoader *, const TQMusicInfoPtr &entry) override
    {
        std::lock_guard guard(mutex);
        started << entry->strFilePath;
        // The lock is held during this call and is not recursive, so cancel() must not call the
        // recorder back on the same thread.
        if (cancelOnStart)
            cancelOnStart->cancel();
    }
    void mediaLoaderDidReceiveProgress(LSMediaLoader *, double value) override
    {
        std::lock_guard guard(mutex);
        progress << value;
    }
    void mediaLoaderDidCompleteLoadMediasFailedIndex(const std::optional<TQMusicList> &b,
                                                     const std::optional<QSet<int>> &f) override
    {
        std::lock_guard guard(mutex);
        ++completions;
        batch = b;
        failed = f;
        completionThread = std::this_thread::get_id();
    }
};

// The path goes into both the entry, where the recorder reads it, and its media item.
TQMusicInfoPtr entryFor(const QString &path)
{
    auto entry = std::make_shared<TQMusicInfo>();
    entry->strFilePath = path;
    entry->mediaInfo = std::make_shared<LSMedia>();
    entry->mediaInfo->setFilePath(path);
    return entry;
}

} // namespace

class TestLoader : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString good1, good2, good3, bad;

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        FFMpegInit();
        good1 = Fixtures::makeAudio(dir.filePath(QStringLiteral("a.mp3")), 1.0,
                                    {QStringLiteral("-metadata"), QStringLiteral("title=Alpha")});
        good2 = Fixtures::makeAudio(dir.filePath(QStringLiteral("b.flac")));
        good3 = Fixtures::makeAudio(dir.filePath(QStringLiteral("c.wav")));
        // The name says mp3 but the content is text, so the failure has to come from the content.
        bad = dir.filePath(QStringLiteral("notes.mp3"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("just some text, not audio\n");
        QVERIFY(!good1.isEmpty() && !good2.isEmpty() && !good3.isEmpty());
    }

    void batchReportsProgressAndFailedPositions()
    {
        Recorder recorder;
        LSMediaLoader loader;
        loader.setDelegate(&recorder);
        const TQMusicList batch{entryFor(good1), entryFor(bad), entryFor(good2), entryFor(good3)};
        loader.loadMediasWithMediaArray(batch);
        loader.waitUntilDone();

        QCOMPARE(recorder.completions, 1);
        // A failed entry advances progress like a good one: four entries give steps of 1/4.
        QCOMPARE(recorder.progress, (QList<double>{0.25, 0.5, 0.75, 1.0}));
        QCOMPARE(recorder.started.size(), 4);
        QVERIFY(recorder.batch.has_value());
        QCOMPARE(recorder.batch->size(), 4);
        // The set holds positions in the batch, not counts: the text file is second, hence 1.
        QCOMPARE(*recorder.failed, QSet<int>{1});

        const TQMusicInfoPtr &ok = batch.at(0);
        QVERIFY(ok->mediaInfo->duration() > 0.9);
        QCOMPARE(ok->mediaInfo->dAOSamplerate(), 44100.0);
        // The loader's own rate is in thousands of bits per second: 128000 would become 128.
        QCOMPARE(ok->mediaInfo->dAOBitrate(), ok->mediaInfo->audioBitrate() / 1000.0);
        QCOMPARE(ok->mediaInfo->iAOChanels(), ok->mediaInfo->audioChannels());
        QCOMPARE(ok->mediaInfo->dFileSize(), double(QFileInfo(good1).size()));
        QVERIFY(!ok->mediaInfo->strLastModified().isEmpty());
        QVERIFY(ok->metHandler);

        const TQMusicInfoPtr &failed = batch.at(1);
        QCOMPARE(failed->mediaInfo->dAOBitrate(), 0.0);
        QCOMPARE(failed->mediaInfo->dAOSamplerate(), 0.0);
        QCOMPARE(failed->mediaInfo->iAOChanels(), 0);
        QCOMPARE(failed->mediaInfo->dFileSize(), 0.0);
        QVERIFY(failed->mediaInfo->strLastModified().isEmpty());
        QVERIFY(!failed->metHandler);
    }

    void emptyBatchCompletesAtOnceOnCallerThread()
    {
        Recorder recorder;
        LSMediaLoader loader;
        loader.setDelegate(&recorder);
        // No wait is needed here, since completion arrives before this call returns.
        loader.loadMediasWithMediaArray({});
        QCOMPARE(recorder.completions, 1);
        QVERIFY(!recorder.batch && !recorder.failed);
        QCOMPARE(recorder.completionThread, std::this_thread::get_id());
    }

    void cancelBeforeFirstFileReportsNothingButCompletion()
    {
        Recorder recorder;
        LSMediaLoader loader;
        loader.setDelegate(&recorder);
        // A cancel made before the load still holds when the load starts.
        loader.cancel();
        loader.loadMediasWithMediaArray({entryFor(good1), entryFor(good2)});
        loader.waitUntilDone();
        QCOMPARE(recorder.completions, 1);
        QVERIFY(recorder.started.isEmpty());
        QVERIFY(recorder.progress.isEmpty());
        QVERIFY(!recorder.batch && !recorder.failed);
    }

    void cancelDuringProbeLetsItFinishThenStops()
    {
        Recorder recorder;
        LSMediaLoader loader;
        recorder.cancelOnStart = &loader;
        loader.setDelegate(&recorder);
        const TQMusicList batch{entryFor(good1), entryFor(good2)};
        loader.loadMediasWithMediaArray(batch);
        loader.waitUntilDone();
        QCOMPARE(recorder.started, QStringList{good1});
        QCOMPARE(recorder.completions, 1);
        QVERIFY(!recorder.batch);
        // The first file was probed to its end, yet it reports no progress because the cancel came
        // first.
        QVERIFY(recorder.progress.isEmpty());
        // The probe ran, but the loader filled nothing of its own.
        QVERIFY(batch.at(0)->mediaInfo->duration() > 0.9);
        QCOMPARE(batch.at(0)->mediaInfo->dAOSamplerate(), 0.0);
        QVERIFY(!batch.at(0)->metHandler);
    }

    void dateTextFollowsTheLoaderFormat()
    {
        // The AM and PM texts depend on the locale, so it is fixed here.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QDateTime when(QDate(2014, 3, 5), QTime(9, 7));
        // The day comes first and nothing is padded: 5 March, 9:07 gives 5/3 and 9:7.
        QCOMPARE(TQDateText::lastModifiedText(when), QStringLiteral("5/3/14 9:7 AM"));
        const QDateTime evening(QDate(2014, 12, 25), QTime(21, 45));
        // The hour stays on the 24-hour clock even with the marker: 21:45 PM, not 9:45 PM.
        QCOMPARE(TQDateText::lastModifiedText(evening), QStringLiteral("25/12/14 21:45 PM"));
    }
};

QTEST_GUILESS_MAIN(TestLoader)
#include "tst_loader.moc"
