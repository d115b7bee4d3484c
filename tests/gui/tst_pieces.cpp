// The main window's pieces built on their own over a workspace, without the window
// controller: what each piece does with the workspace and what it reports by signal.
#include "gui/MainWindow/TQFileListPiece.h"
#include "gui/MainWindow/TQPreviewPiece.h"
#include "gui/MainWindow/TQRunPiece.h"
#include "gui/MainWindow/TQTabStrip.h"
#include "core/Conversion/TQConversionScheduler.h"
#include "core/Import/TQFileIntake.h"
#include "core/Model/TQWorkspace.h"
#include "gui/MainWindow/TQMusicListModel.h"

#include "Fixtures.h"
#include "GuiFixture.h"

#include <QProgressBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// Each test makes its own workspace and hands it to the pieces built over it. The workspace is
// declared first and so destroyed last, after the pieces that use it.
class TestPieces : public QObject
{
    Q_OBJECT

    /// A workspace with the MP3 and FLAC containers, MP3 holding three entries.
    static void fill(TQWorkspace &space)
    {
        for (const QString &name : {u"MP3"_s, u"FLAC"_s}) {
            // QVERIFY returns from fill() and not from the test that called it: a failure here is
            // recorded, but the caller runs on with a partly filled workspace.
            QVERIFY(space.addFormatContainer(name));
            space.createArrayForFormate(name);
        }
        TQMusicList entries;
        for (const QString &path : {u"/music/a.mp3"_s, u"/music/b.mp3"_s, u"/music/c.mp3"_s})
            entries.append(GuiFixture::entry(path, u"MP3"_s));
        space.appendEntries(u"MP3"_s, entries);
        space.setEnumAppState(TQAppState::Idle);
    }

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        // Lets QSignalSpy store the entries carried by the playback signals, which are read back
        // from its variants below.
        qRegisterMetaType<TQMusicInfoPtr>();
    }

    void tabStripSelectsAndClosesContainers()
    {
        TQWorkspace space;
        fill(space);
        TQTabStrip strip(space);
        QSignalSpy shown(&strip, &TQTabStrip::containerShown);
        strip.addNewTab(u"MP3"_s);
        strip.addNewTab(u"FLAC"_s);
        QCOMPARE(space.getSelectedMusicFormat(), u"FLAC"_s);
        QCOMPARE(shown.last().at(0).toString(), u"FLAC"_s);

        // Ctrl+Shift+Tab goes left; past the first tab nothing moves.
        strip.moveTabSelectedTo(TQMoveDirection::Previous);
        QCOMPARE(space.getSelectedMusicFormat(), u"MP3"_s);
        strip.moveTabSelectedTo(TQMoveDirection::Previous);
        QCOMPARE(space.getSelectedMusicFormat(), u"MP3"_s);

        // A fixed container keeps its tab; another one closes with its container.
        strip.closeTab();
        // MP3 is selected at this point, and closeTab() acts on the selected tab.
        QCOMPARE(strip.count(), 2);
        strip.selectTab(1);
        strip.closeTab();
        // Closing FLAC removes both the tab and the container; MP3 takes the selection back, and
        // containerShown reports it.
        QCOMPARE(strip.labels(), QStringList{u"MP3"_s});
        QVERIFY(!space.formatNames().contains(u"FLAC"_s));
        QCOMPARE(space.getSelectedMusicFormat(), u"MP3"_s);
        QCOMPARE(shown.last().at(0).toString(), u"MP3"_s);
    }

    void tabStripKeepsItsTabsDuringARun()
    {
        TQWorkspace space;
        fill(space);
        TQTabStrip strip(space);
        strip.addNewTab(u"MP3"_s);
        strip.addNewTab(u"FLAC"_s);
        space.setEnumAppState(TQAppState::Converting);
        strip.setRunning(true);
        // FLAC is selected, the tab that the test above closes with the same call, so the count of
        // 2 comes from the run alone.
        strip.closeTab();
        QCOMPARE(strip.count(), 2);
        QVERIFY(!strip.showAddTabButton());
        QVERIFY(!strip.canCloseTabs());
        strip.setRunning(false);
        QVERIFY(strip.showAddTabButton());
    }

    void fileListAsksForPlayback_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("plays");
        QTest::newRow("idle") << int(TQAppState::Idle) << true;
        QTest::newRow("playing") << int(TQAppState::Playing) << true;
        QTest::newRow("converting") << int(TQAppState::Converting) << false;
        QTest::newRow("loading") << int(TQAppState::Loading) << false;
    }

    void fileListAsksForPlayback()
    {
        QFETCH(int, state);
        QFETCH(bool, plays);
        TQWorkspace space;
        fill(space);
        TQConversionScheduler scheduler(space, nullptr);
        TQFileListPiece list(space, scheduler, nullptr);
        space.setSelectedMusicFormat(u"MP3"_s);
        list.showFormat(u"MP3"_s);
        list.resize(400, 300);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.setSelectedRow(1);
        // Set after the list is filled and shown, and with no call to the list itself: it has to
        // pick the new state up from the workspace.
        space.setEnumAppState(TQAppState(state));

        QSignalSpy toggled(&list, &TQFileListPiece::playToggled);
        QSignalSpy requested(&list, &TQFileListPiece::playRequested);
        // Two rows tell the two ways to play apart: Space takes the selected row 1, the double
        // click its own argument, row 2.
        QTest::keyClick(&list, Qt::Key_Space);
        list.rowDoubleClicked(2);
        QCOMPARE(toggled.size(), plays ? 1 : 0);
        QCOMPARE(requested.size(), plays ? 1 : 0);
        if (plays) {
            const TQMusicList &entries = *space.getDataForFormat(u"MP3"_s);
            // The pointers are compared, so the signal must carry the workspace's own entry and
            // not a copy with the same path.
            QCOMPARE(toggled.first().at(0).value<TQMusicInfoPtr>(), entries.at(1));
            QCOMPARE(requested.first().at(0).value<TQMusicInfoPtr>(), entries.at(2));
        }
        // During a run the row's hover button cancels that row's conversion.
        QCOMPARE(list.hoverButtonImage(0) == u"cancel"_s, TQAppState(state) == TQAppState::Converting);
    }

    void fileListDeletesTheSelection()
    {
        TQWorkspace space;
        fill(space);
        TQConversionScheduler scheduler(space, nullptr);
        TQFileListPiece list(space, scheduler, nullptr);
        space.setSelectedMusicFormat(u"MP3"_s);
        list.showFormat(u"MP3"_s);
        // Connected after showFormat(), so the count of 1 below belongs to the deletion.
        QSignalSpy changed(&list, &TQFileListPiece::listChanged);
        list.setSelectedRow(1);
        list.clickDeleteFile();
        QCOMPARE(changed.size(), 1);
        const TQMusicList &entries = *space.getDataForFormat(u"MP3"_s);
        QCOMPARE(entries.size(), 2);
        // Of a, b and c the middle one is gone, so c has moved from index 2 to 1, which is also
        // the row selected below.
        QCOMPARE(entries.at(1)->strFilePath, u"/music/c.mp3"_s);
        // The row below the deleted one takes the selection.
        QCOMPARE(list.selectedRows(), QList<int>{1});
        QCOMPARE(list.musicModel()->rowCount(), 2);
    }

    void runProgressReachesTheStripBySignal()
    {
        TQWorkspace space;
        fill(space);
        TQConversionScheduler scheduler(space, nullptr);
        TQFileIntake intake(space, nullptr);
        QWidget window;
        TQRunPiece run(space, scheduler, intake, &window);
        TQPreviewPiece strip(space);
        connect(&run, &TQRunPiece::runningChanged, &strip, &TQPreviewPiece::showRun);
        connect(&run, &TQRunPiece::progressChanged, &strip, &TQPreviewPiece::showRunProgress);

        run.conversionDidStart();
        QCOMPARE(strip.appType(), TQAppState::Converting);
        QCOMPARE(strip.priProgress()->value(), 0);
        run.refreshConversionProgress(0.4, true);
        // The fraction 0.4 becomes 40 on the bar. QTRY_COMPARE polls, since the value may arrive
        // after the call has returned.
        QTRY_COMPARE(strip.priProgress()->value(), 40);
        // The bar never goes back within a run.
        run.refreshConversionProgress(0.3, true);
        // A value that must not change cannot be polled for; the wait gives a late update to 30
        // the time to show itself.
        QTest::qWait(50);
        QCOMPARE(strip.priProgress()->value(), 40);
        run.conversionDidEnd();
        QCOMPARE(strip.appType(), TQAppState::Idle);

        // The next run starts from an empty bar.
        run.conversionDidStart();
        // The rule against going back holds within a run: conversionDidStart() takes the bar from
        // 40 to 0 before it returns.
        QCOMPARE(strip.priProgress()->value(), 0);
    }
};

QTEST_MAIN(TestPieces)
#include "tst_pieces.moc"
