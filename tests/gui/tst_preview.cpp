// The preview player in the window: rows, the strip, moving on to the next entry,
// played for real through a private PulseAudio daemon with a null sink.
#include "gui/App/TQAppDelegate.h"
#include "gui/MainWindow/TQMainAppController.h"
#include "player/TQAudioPlayer.h"
#include "core/Import/TQFileIntake.h"
#include "gui/MainWindow/TQRowDragData.h"
#include "gui/MainWindow/TQFileListView.h"
#include "gui/MainWindow/TQItemStateView.h"
#include "gui/MainWindow/TQMainWindow.h"
#include "gui/MainWindow/TQTabBarView.h"

#include "Fixtures.h"
#include "GuiFixture.h"
#include "PulseServer.h"

#include <QLabel>
#include <QMimeData>
#include <QSlider>
#include <QtTest>

using namespace Qt::StringLiterals;

// Each test builds its own window, but all share one player, one sound server and the same three
// short tracks.
class TestPreview : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // Created in initTestCase once the socket is set; it stays null when the tests are skipped.
    std::unique_ptr<PulseServer> server;
    // Paths by position: 0 is "one" and 1 is "two", both with a title, and 2 is "three", which has
    // none.
    QStringList tracks;

    TQAudioPlayer &player() { return TQAudioPlayer::shareAudioPlayer(); }

    /// Loads the tracks into a container through the real intake.
    void load(GuiFixture &gui, const QString &format, const QStringList &paths)
    {
        TQMainAppController &core = gui.core();
        // loadAndParseFiles is given no format, so the tab has to be selected first to decide
        // which container receives the files.
        core.tabStrip()->setCurrentIndex(core.tabStrip()->indexOfLabel(format));
        core.loadAndParseFiles(paths);
        // Compares the container's whole size, so the container must be empty before the call.
        QTRY_COMPARE(gui.paths(format).size(), paths.size());
        QTRY_COMPARE(core.workspace().enumAppState(), TQAppState::Idle);
        // The loading sheet has gone: the window is the key window again.
        core.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(core.window()));
    }

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        if (!PulseServer::available())
            QSKIP("pulseaudio is not installed");
        // The socket lies in the directory handed to the server on the next line; change the two
        // paths together. This comes before the server starts and before anything plays.
        PulseServer::useSocket(dir.filePath(u"pulse/pulse.sock"_s), dir.path());
        server = std::make_unique<PulseServer>(dir.filePath(u"pulse"_s));
        QVERIFY(server->start());
        for (const QString &name : {u"one"_s, u"two"_s, u"three"_s}) {
            QStringList args{u"-metadata"_s, u"artist=Band"_s};
            if (name != u"three"_s)
                args << u"-metadata"_s << u"title=Song %1"_s.arg(name);
            // 1.5 seconds is long enough to catch a track playing and short enough for its end to
            // fall well within the 4 second waits below.
            const QString path = Fixtures::makeAudio(dir.filePath(name + u".mp3"_s), 1.5, args);
            QVERIFY(!path.isEmpty());
            tracks << path;
        }
    }

    // The player is shared by the whole process and outlives a test's window, so a test that fails
    // in mid-playback must not leave its track running for the next.
    void cleanup() { player().stop(); }

    void playsOnAndStopsAfterTheLast()
    {
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        load(gui, u"MP3"_s, tracks.mid(0, 2));
        core.fileList()->rowDoubleClicked(0);
        QCOMPARE(core.workspace().enumAppState(), TQAppState::Playing);
        QCOMPARE(core.previewStrip()->tfName()->text(), u"Song one - Band"_s);
        // The playing row shows the stop image even when the second argument is false. Any other
        // row shows play only when it is true, and nothing otherwise.
        QCOMPARE(core.fileList()->leftButtonImage(0, false), u"stop.png"_s);
        QCOMPARE(core.fileList()->leftButtonImage(1, true), u"play.png"_s);
        QCOMPARE(core.fileList()->leftButtonImage(1, false), QString());
        // Less than a second left ends the track; the next one starts.
        QTRY_VERIFY_WITH_TIMEOUT(player().isPlayingMusic(core.workspace().getDataForFormat(u"MP3"_s)->at(1)),
                                 4000);
        QCOMPARE(core.workspace().enumAppState(), TQAppState::Playing);
        // The stop image has to leave the first row once the second entry plays.
        QCOMPARE(core.fileList()->leftButtonImage(0, false), QString());
        // The last entry ends playback: no wrap to the first.
        QTRY_COMPARE_WITH_TIMEOUT(core.workspace().enumAppState(), TQAppState::Idle, 4000);
        QVERIFY(!player().playingMusic());
        QCOMPARE(core.previewStrip()->appType(), TQAppState::Idle);
    }

    void theRowButtonStopsWithoutMovingOn()
    {
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        load(gui, u"MP3"_s, tracks.mid(0, 2));
        core.fileList()->leftButtonClicked(0);
        QVERIFY(player().isPlaying());
        // Waits for playback to really advance, so the second click stops a running track and not
        // one that is still starting.
        QTRY_VERIFY(player().currentPlaybackTime() > 0.1);
        core.fileList()->leftButtonClicked(0);
        QVERIFY(!player().isPlaying());
        QCOMPARE(core.workspace().enumAppState(), TQAppState::Idle);
        // As long as a whole track: if stopping had left the move to the next entry pending, "two"
        // would be playing by now.
        QTest::qWait(1500);
        QVERIFY(!player().playingMusic());
    }

    void spaceAndArrowKeys()
    {
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        load(gui, u"MP3"_s, tracks.mid(0, 1));
        core.fileList()->setFocus();
        // Space acts on the selected row, so a row must be selected before the key is pressed.
        core.fileList()->setSelectedRow(0);
        QTest::keyClick(core.fileList(), Qt::Key_Space);
        QVERIFY(player().isPlaying());
        QTest::keyClick(core.fileList(), Qt::Key_Right);
        QTRY_VERIFY(player().currentPlaybackTime() >= 1.0); // clamped at the end by the engine
        QTest::keyClick(core.fileList(), Qt::Key_Space);
        QVERIFY(!player().isPlaying());
    }

    void aMovedPlayingEntryFollowsItsNewContainer()
    {
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        // AAC is filled first so that MP3 is the selected tab afterwards, and row 0 of the list is
        // then "one".
        load(gui, u"AAC"_s, {tracks.at(2)});
        load(gui, u"MP3"_s, tracks.mid(0, 2));
        core.fileList()->rowDoubleClicked(0);
        QVERIFY(player().isPlaying());
        // The list's own drag data is dropped on the tab directly. No QDrag takes ownership of it,
        // so the test frees it.
        std::unique_ptr<QMimeData> drag(core.fileList()->mimeDataForRows({0}));
        core.tabStrip()->dropOnTab(core.tabStrip()->indexOfLabel(u"AAC"_s), drag.get());
        QCOMPARE(gui.paths(u"MP3"_s), QStringList{tracks.at(1)});
        // The moved entry goes to the end of its new container, behind "three"; the end of
        // playback below depends on that.
        QCOMPARE(gui.paths(u"AAC"_s), (QStringList{tracks.at(2), tracks.at(0)}));
        QVERIFY(player().isPlaying());
        // The entry being played carries the new format as well, so what comes next is looked up
        // in AAC.
        QCOMPARE(player().playingMusic()->getStrMusicType(), u"AAC"_s);
        // It is the last of AAC now: at its end playback stops, MP3's "two" does not start.
        QTRY_COMPARE_WITH_TIMEOUT(core.workspace().enumAppState(), TQAppState::Idle, 4000);
        QVERIFY(!player().playingMusic());
    }

    // The track column is a position in tracks; 2 is the file made without a title.
    void stripTexts_data()
    {
        QTest::addColumn<int>("track");
        QTest::addColumn<QString>("name");
        QTest::newRow("title and artist") << 0 << u"Song one - Band"_s;
        QTest::newRow("no title: the file name") << 2 << u"three - Band"_s;
    }

    void stripTexts()
    {
        QFETCH(int, track);
        QFETCH(QString, name);
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        load(gui, u"MP3"_s, {tracks.at(track)});
        core.fileList()->rowDoubleClicked(0);
        TQItemStateView *strip = core.previewStrip();
        QCOMPARE(strip->tfName()->text(), name);
        // During playback the slider is fully visible and the progress element fully transparent.
        QCOMPARE(strip->elementOpacity(TQItemStateView::Element::Slider), 1.0);
        QCOMPARE(strip->elementOpacity(TQItemStateView::Element::Progress), 0.0);
        QVERIFY(strip->accessibleName().contains(name));
    }

    void aBurstOfSliderActionsSeeksOnce()
    {
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        load(gui, u"MP3"_s, {tracks.at(0)});
        core.fileList()->rowDoubleClicked(0);
        TQItemStateView *strip = core.previewStrip();
        QList<double> seeks;
        // This handler only records the positions asked for, which lets the test count seeks
        // without depending on the sound.
        strip->setSeekHandler([&seeks](double s) { seeks << s; });
        // Five actions in immediate succession, as in a quick drag; only one of them may seek.
        for (int value : {10, 20, 30, 40, 50}) {
            strip->slider()->setValue(value);
            strip->sliderDown();
        }
        QCOMPARE(seeks.size(), 1);
        // Lets the pause between two seeks run out, so the next action counts again although the
        // slider has not moved since 50.
        QTest::qWait(250);
        strip->sliderDown();
        QCOMPARE(seeks.size(), 2);
        // Follows right after a seek, so without the true argument it would fall within the pause
        // and be dropped.
        strip->slider()->setValue(80);
        strip->sliderDown(true); // letting go always lands where the slider is
        QCOMPARE(seeks.size(), 3);
        // 80 on the slider is 0.8 of 1.5 seconds, so 1.2. The tolerance allows for an MP3 that is
        // not exactly 1.5 seconds long.
        QVERIFY(qAbs(seeks.last() - 0.8 * 1.5) < 0.05);
    }
};

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
