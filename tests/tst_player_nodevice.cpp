// The engine player on a machine without any audio device: no sound server is reachable.
// A process of its own, since the audio client keeps its first connection for the process.
#include "player/KSPlayer.h"
#include "Fixtures.h"
#include "LogCounter.h"
#include "core/Model/LSMedia.h"
#include "PulseServer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class PlayerNoDeviceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        m_log = std::make_unique<LogCounter>();
        PulseServer::useSocket(m_dir.filePath(QStringLiteral("no-server/pulse.sock")), m_dir.path());
        m_tone = Fixtures::makeAudio(m_dir.filePath(QStringLiteral("tone.mp3")), 3.0);
        QVERIFY(!m_tone.isEmpty());
    }

    void playReportsStoppedWithoutBlocking()
    {
        // Twice: the first play meets the missing server, the second one the known absence.
        for (int round = 0; round < 2; ++round) {
            LSMedia media;
            media.setFilePath(m_tone);
            KSPlayer player;
            QSignalSpy stopped(&player, &KSPlayer::stopped);
            QSignalSpy ended(&player, &KSPlayer::didPlayToEnd);
            m_log->reset();
            QElapsedTimer call;
            call.start();
            player.flushWithItemError(media);
            player.showAudio();
            player.setVolume(128.0);
            QVERIFY2(call.elapsed() < 50, qPrintable(QString::number(call.elapsed())));
            QVERIFY(stopped.wait(5000));
            QTest::qWait(100);
            QCOMPARE(stopped.size(), 1);
            QVERIFY(!stopped.first().first().toString().isEmpty());
            QVERIFY(ended.isEmpty());
            QVERIFY(!player.isPlaying());
            QCOMPARE(player.currentPlaybackTime(), 0.0);
            QCOMPARE(m_log->count(), 1);
            // Calls after the report are harmless.
            player.seekto(1.0);
            player.togglePlayPause();
            player.stop();
        }
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<LogCounter> m_log;
    QString m_tone;
};

QTEST_GUILESS_MAIN(PlayerNoDeviceTest)
#include "tst_player_nodevice.moc"
