// The engine player through the real device path: QAudioSink on a private PulseAudio
// daemon with a null sink, which plays in real time like a sound card.
#include "player/KSPlayer.h"
#include "player/TQAudioPlayer.h"
#include "core/Engine/Probe/KSMediaInfo.h"
#include "Fixtures.h"
#include "core/Import/TQCueEntries.h"
#include "LogCounter.h"
#include "core/Model/LSMedia.h"
#include "PulseServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The tests run against real time, so positions are compared with a tolerance and waits have
// generous limits. Each test but the last builds its own KSPlayer; the last goes through the
// shared TQAudioPlayer.
class PlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void positionFollowsWhatTheDevicePlays();
    void seekLandsOnTargetAndTheEndArrives();
    void everySeekResumesPlayback();
    void pauseHoldsThePosition();
    void unplayableFileReportsStoppedOnce_data();
    void unplayableFileReportsStoppedOnce();
    void stopAndReleaseMidPlayReportNothing();
    void deviceGoingAwayStopsAndTheNextPlayWorks();
    void trackOfImagePlaysItsRange();

private:
    std::unique_ptr<KSPlayer> play(const QString &path);
    /// Waits until the device has played some audio.
    static bool waitForSound(KSPlayer &player, double seconds = 0.1, int timeoutMs = 3000);

    // Declared first and so destroyed last: the server, whose socket lies in this folder, is gone
    // before the folder is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<LogCounter> m_log;
    std::unique_ptr<PulseServer> m_server;
    QString m_tone;
};

void PlayerTest::initTestCase()
{
    Fixtures::isolateSettings();
    m_log = std::make_unique<LogCounter>();
    // Skipping in initTestCase() skips the whole class, so no later test runs without a server.
    if (!PulseServer::available())
        QSKIP("pulseaudio is not installed");
    // Set before the server starts and before the first player is made, so that no player opens
    // the machine's own sound server.
    PulseServer::useSocket(m_dir.filePath(QStringLiteral("pulse/pulse.sock")), m_dir.path());
    m_server = std::make_unique<PulseServer>(m_dir.filePath(QStringLiteral("pulse")));
    QVERIFY(m_server->start());
    m_tone = Fixtures::makeAudio(m_dir.filePath(QStringLiteral("tone.mp3")), 3.0);
    QVERIFY(!m_tone.isEmpty());
}

// Probes the file, hands the result to a new player and starts it. A failed probe is passed over
// on purpose of the caller: the tests of unplayable files need the player itself to report the
// failure. Destroying the returned player ends its playback.
std::unique_ptr<KSPlayer> PlayerTest::play(const QString &path)
{
    LSMedia media;
    media.setFilePath(path);
    QString error;
    KSMediaInfo::dumpMediaInfoError(media, &error);
    auto player = std::make_unique<KSPlayer>();
    player->flushWithItemError(media);
    player->showAudio();
    player->setVolume(128.0);
    return player;
}

bool PlayerTest::waitForSound(KSPlayer &player, double seconds, int timeoutMs)
{
    // qWaitFor() keeps the event loop running, so the player's signals and timers work during the
    // wait. A timeout gives false.
    return QTest::qWaitFor([&] { return player.currentPlaybackTime() >= seconds; }, timeoutMs);
}

void PlayerTest::positionFollowsWhatTheDevicePlays()
{
    // Started before play(), so it also covers probing and opening the device, and the position
    // can never rightly exceed it.
    QElapsedTimer sinceStart;
    sinceStart.start();
    auto player = play(m_tone);
    QVERIFY(player->isPlaying());
    QCOMPARE(player->duration() > 2.9 && player->duration() < 3.1, true);
    QVERIFY(waitForSound(*player, 0.05));
    // What is decoded runs far ahead; what is played cannot pass the wall clock.
    QVERIFY2(player->currentPlaybackTime() <= sinceStart.elapsed() / 1000.0 + 0.02,
             qPrintable(QString::number(player->currentPlaybackTime())));

    // A second clock, started once sound is running, keeps the start-up delay out of the rate.
    // Over 1.5 s the two may differ by about 0.15 s.
    QElapsedTimer clock;
    clock.start();
    const double from = player->currentPlaybackTime();
    QTest::qWait(1500);
    const double wall = clock.elapsed() / 1000.0;
    const double played = player->currentPlaybackTime() - from;
    QVERIFY2(qAbs(played - wall) <= 0.1 * wall,
             qPrintable(QStringLiteral("played %1 s in %2 s").arg(played).arg(wall)));
}

void PlayerTest::seekLandsOnTargetAndTheEndArrives()
{
    auto player = play(m_tone);
    QSignalSpy ended(player.get(), &KSPlayer::didPlayToEnd);
    QSignalSpy stopped(player.get(), &KSPlayer::stopped);
    QVERIFY(waitForSound(*player, 0.2));

    player->seekto(2.0);
    // Read without waiting: the position has to show the target at once, before audio from there
    // is heard.
    QVERIFY(qAbs(player->currentPlaybackTime() - 2.0) <= 0.1);
    // The audio queued before the seek is dropped: the position starts over from the target.
    QTest::qWait(300);
    const double after = player->currentPlaybackTime();
    // At most 2.4: the target, the 0.3 s waited and 0.1 s of slack. Less than 2.0 would mean the
    // old position still counts.
    QVERIFY2(after >= 2.0 && after <= 2.0 + 0.3 + 0.1, qPrintable(QString::number(after)));
    QVERIFY(player->isPlaying());
    QVERIFY(ended.isEmpty());

    QVERIFY(ended.wait(2500));
    QCOMPARE(ended.size(), 1);
    QCOMPARE(stopped.size(), 1);
    // An empty text marks a normal end; failures carry a reason in the same signal.
    QCOMPARE(stopped.first().first().toString(), QString());
    QVERIFY(!player->isPlaying());
    QVERIFY(player->currentPlaybackTime() > 2.9);
}

void PlayerTest::everySeekResumesPlayback()
{
    // Forward and back, each before the previous one has played much.
    auto player = play(m_tone);
    QVERIFY(waitForSound(*player, 0.1));
    // The jumps alternate between late and early positions and include the very start. The latest,
    // 2.5, still leaves room for the 0.15 s that must play before the tone ends at 3.0.
    for (const double target : {2.5, 0.5, 2.2, 1.0, 0.0, 1.5}) {
        player->seekto(target);
        QVERIFY2(waitForSound(*player, target + 0.15, 1500), qPrintable(QString::number(target)));
        // Needed for jumps back: after 2.5 a stuck position of 2.65 would satisfy the wait for
        // 0.65 at once, but it fails this limit of 1.0.
        QVERIFY(player->currentPlaybackTime() < target + 0.5);
    }
}

void PlayerTest::pauseHoldsThePosition()
{
    auto player = play(m_tone);
    QVERIFY(waitForSound(*player, 0.2));
    player->togglePlayPause();
    // Lets the pause take hold before the position to compare with is read.
    QTest::qWait(100);
    const double held = player->currentPlaybackTime();
    QTest::qWait(400);
    QVERIFY2(qAbs(player->currentPlaybackTime() - held) < 0.03, qPrintable(QString::number(held)));
    player->togglePlayPause();
    // Playback must go on from the held position; starting over from 0 would not get there within
    // the 2 s.
    QVERIFY(waitForSound(*player, held + 0.2, 2000));
}

void PlayerTest::unplayableFileReportsStoppedOnce_data()
{
    QTest::addColumn<QString>("path");
    const QString garbage = m_dir.filePath(QStringLiteral("garbage.mp3"));
    QFile file(garbage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray bytes(4096, '\0');
    // A fixed pattern instead of random bytes, so each run feeds the decoder the same data: 0,
    // 138, 25 and so on.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7919) % 251);
    file.write(bytes);
    file.close();
    // A real file cut off inside its first frames.
    const QString cut = m_dir.filePath(QStringLiteral("cut.flac"));
    QFile::copy(Fixtures::makeAudio(m_dir.filePath(QStringLiteral("whole.flac")), 1.0), cut);
    // FLAC's marker and STREAMINFO block take 42 bytes (4 + 4 + 34), so the file is still
    // recognised as FLAC but has next to nothing after them.
    QFile::resize(cut, 60);

    QTest::newRow("garbage") << garbage;
    QTest::newRow("truncated") << cut;
    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("none.mp3"));
    QTest::newRow("folder") << m_dir.path();
}

void PlayerTest::unplayableFileReportsStoppedOnce()
{
    QFETCH(QString, path);
    m_log->reset();
    auto player = play(path);
    // Connected only after play() has returned, so the failure has to be reported later from the
    // event loop; a signal sent inside play() would be missed and the wait would time out.
    QSignalSpy stopped(player.get(), &KSPlayer::stopped);
    QSignalSpy ended(player.get(), &KSPlayer::didPlayToEnd);
    QVERIFY(stopped.wait(3000));
    // Time for a second report to arrive, which the count below would catch.
    QTest::qWait(100);
    QCOMPARE(stopped.size(), 1);
    QVERIFY(!stopped.first().first().toString().isEmpty());
    QVERIFY(ended.isEmpty());
    QVERIFY(!player->isPlaying());
    QCOMPARE(m_log->count(), 1);
    QCOMPARE(player->currentPlaybackTime(), 0.0);
}

void PlayerTest::stopAndReleaseMidPlayReportNothing()
{
    auto player = play(m_tone);
    QSignalSpy stopped(player.get(), &KSPlayer::stopped);
    QVERIFY(waitForSound(*player, 0.2));
    player->stop();
    QVERIFY(!player->isPlaying());
    const double held = player->currentPlaybackTime();
    QTest::qWait(200);
    // Exactly equal, unlike after a pause: once stopped, the position must not move at all.
    QCOMPARE(player->currentPlaybackTime(), held);
    // A stop that was asked for is not reported; the signal is left for the end of the file and
    // for failures.
    QVERIFY(stopped.isEmpty());

    // Released while playing, as the shared player does on every new entry.
    auto next = play(m_tone);
    QVERIFY(waitForSound(*next, 0.1));
    next->stopRefreshTimer();
    QElapsedTimer release;
    release.start();
    next.reset();
    // Destroying a playing player must not wait for the queued audio to play out, or changing
    // entries would stall the caller.
    QVERIFY(release.elapsed() < 50);
}

void PlayerTest::deviceGoingAwayStopsAndTheNextPlayWorks()
{
    auto player = play(m_tone);
    QSignalSpy stopped(player.get(), &KSPlayer::stopped);
    QVERIFY(waitForSound(*player, 0.2));
    // Reset after playback has begun, so only what the loss of the server causes is counted.
    m_log->reset();
    m_server->kill();
    QVERIFY(stopped.wait(3000));
    QCOMPARE(stopped.size(), 1);
    QVERIFY(!stopped.first().first().toString().isEmpty());
    QVERIFY(!player->isPlaying());
    QCOMPARE(m_log->count(), 1);

    // The server comes back on the same socket; the audio client reconnects on its own.
    QVERIFY(m_server->start());
    bool played = false;
    // The timer is invalid on the first pass, which therefore runs in any case and starts it.
    // Further tries begin until 8 s have gone by; one begun just before that may still finish
    // later.
    for (QElapsedTimer waited; !played && (!waited.isValid() || waited.elapsed() < 8000);) {
        if (!waited.isValid())
            waited.start();
        // Each try needs a new player, as one that failed has stopped. The spy ends the wait early
        // on failure, and a try counts only if more than 0.3 s played without a stop.
        auto again = play(m_tone);
        QSignalSpy failed(again.get(), &KSPlayer::stopped);
        played =
            QTest::qWaitFor([&] { return again->currentPlaybackTime() > 0.3 || !failed.isEmpty(); }, 3000) &&
            failed.isEmpty();
        if (!played)
            QTest::qWait(500);
    }
    QVERIFY(played);
}

void PlayerTest::trackOfImagePlaysItsRange()
{
    // The tone as the image of a sheet whose track 2 starts at 1.0 s and runs to the end.
    auto entry = std::make_shared<TQMusicInfo>();
    entry->strFilePath = m_tone;
    entry->strMusicType = QStringLiteral("MP3");
    entry->mediaInfo = std::make_shared<LSMedia>();
    LSMedia &media = *entry->mediaInfo;
    media.setFilePath(m_tone);
    QString error;
    // A probe that returns false without an error text is accepted as well; the duration is
    // checked after the track's range is applied.
    QVERIFY(KSMediaInfo::dumpMediaInfoError(media, &error) || error.isEmpty());
    media.setStrCueSheet(m_dir.filePath(QStringLiteral("tone.cue")));
    media.setICueTrack(2);
    // Cue sheets count 75 frames to the second, so 75 is 1.0 s into the image.
    media.setIStartFrame(75);
    QVERIFY(TQCueEntries::applyProbe(media).isEmpty());
    // The 3.0 s image less the 1.0 s before the track leaves 2.0 s.
    QVERIFY(qAbs(media.duration() - 2.0) < 0.1);

    TQAudioPlayer &player = TQAudioPlayer::shareAudioPlayer();
    player.setPlayingMusic(entry);
    player.play();
    // The image plays from the track's start; the track's time starts at 0.
    QVERIFY(QTest::qWaitFor(
        [&] { return player.enginePlayer() && player.enginePlayer()->currentPlaybackTime() >= 1.1; }, 3000));
    // With the engine at 1.1 the track's time is about 0.1. A time not shifted by the track's
    // start would be 1.1 or more and fail.
    QVERIFY2(player.currentPlaybackTime() < 0.6, qPrintable(QString::number(player.currentPlaybackTime())));
    // Given in track time: 0.5 into the track is 1.5 in the image, which is where the engine must
    // be.
    player.seek(0.5);
    QVERIFY(qAbs(player.enginePlayer()->currentPlaybackTime() - 1.5) <= 0.1);
    // About 1.5 s remain after the seek, so the 3 s limit leaves room for the end to be noticed.
    QVERIFY(QTest::qWaitFor([&] { return !player.isPlaying(); }, 3000));
}

QTEST_GUILESS_MAIN(PlayerTest)
#include "tst_player.moc"
