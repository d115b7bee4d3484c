// The window's file-info drawer and tag editor: which entry they show, and when.
#include "gui/App/TQAppDelegate.h"
#include "gui/MainWindow/TQMainAppController.h"
#include "core/Engine/Tags/VLMAudioFile.h"
#include "core/Engine/Tags/VLMAudioFileMgr.h"
#include "gui/MainWindow/TQFileListView.h"
#include "gui/FileInfo/TQInfoDrawer.h"
#include "gui/MainWindow/TQMainWindow.h"
#include "gui/FileInfo/TQFileInfoViewController.h"
#include "gui/TagEditor/TQMetadataEditWndCtlr.h"

#include "Fixtures.h"
#include "GuiFixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

// Drives a real main window through its controller and checks that the info drawer and the modal
// tag editor stay in step with the selected row of the file list. The drawer test works on
// invented paths, while the editor test generates audio files because it compares their tags
// before and after an edit. Editor checks go through whileEditorShows(), which has to plan its
// inspection before the dialog opens, as the opening call returns only when the dialog has closed.
// Each test builds its own GuiFixture, and the settings are isolated once before the first of
// them.
class TestMainWindowEditors : public QObject
{
    Q_OBJECT

    /// Runs the modal editor opened by open(), calls inspect while it shows, then OK.
    static void whileEditorShows(TQMainAppController &core,
                                 const std::function<void(TQMetadataEditWndCtlr *)> &inspect,
                                 const std::function<void()> &open)
    {
        // Stays false if the timer's lambda never reached its end, so an editor that did not open
        // fails the test instead of passing with no checks made.
        bool seen = false;
        // The timer must be armed before open(): the call blocks in the dialog's own event loop,
        // and that loop is what fires the timer.
        QTimer::singleShot(0, [&] {
            TQMetadataEditWndCtlr *editor = core.metadataEditor();
            QVERIFY(editor && editor->isVisible());
            // A failing QCOMPARE in inspect returns from inspect alone, so clickOk() is still
            // reached and the dialog does not keep open() blocked.
            inspect(editor);
            seen = true;
            editor->clickOk();
        });
        open();
        QVERIFY(seen);
    }

private slots:
    void initTestCase() { Fixtures::isolateSettings(); }

    void infoTogglesAndFollowsTheSelection()
    {
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        gui.addEntries(u"MP3"_s, {u"/m/a.mp3"_s, u"/m/b.mp3"_s, u"/m/c.mp3"_s});
        QVERIFY(!core.actions()->action(TQCommand::FileInfo)->isEnabled()); // nothing selected
        // Row 0 is left out on purpose: the expected reduction to row 1 cannot then be mistaken
        // for a jump to the top of the list.
        core.fileList()->setSelectedRows({1, 2});
        QVERIFY(core.actions()->action(TQCommand::FileInfo)->isEnabled());
        core.clickInfo();
        // Two rows selected: the selection is reduced to the first of them.
        QCOMPARE(core.fileList()->selectedRows(), QList<int>{1});
        QVERIFY(!core.infoDrawer()->isClosed());
        QCOMPARE(core.fileInfoController()->fieldText(u"_tfInfoTitle"_s), u"b"_s);
        core.fileList()->setSelectedRow(2);
        QCOMPARE(core.fileInfoController()->fieldText(u"_tfInfoTitle"_s), u"c"_s);
        core.clickInfo();
        // Closing is waited for, as it need not be complete when clickInfo() returns; opening is
        // checked at once.
        QTRY_VERIFY(core.infoDrawer()->isClosed());
        // Reopening must show the row selected now, c, and not b, for which the drawer was first
        // opened.
        core.clickInfo();
        QVERIFY(!core.infoDrawer()->isClosed());
        QCOMPARE(core.fileInfoController()->fieldText(u"_tfInfoTitle"_s), u"c"_s);
        // Info disabled (a run) closes the drawer.
        core.workspace().setEnumAppState(TQAppState::Converting);
        // No run is started here. Only the state changes, and this call makes the actions follow
        // it.
        core.updateToolbarItems();
        QVERIFY(!core.actions()->action(TQCommand::FileInfo)->isEnabled());
        QTRY_VERIFY(core.infoDrawer()->isClosed());
        core.workspace().setEnumAppState(TQAppState::Idle);
    }

    void theEditorStepsThroughTheListWithItsSelection()
    {
        // Declared before the fixture, so the audio files outlive the window that has them loaded.
        QTemporaryDir dir;
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        QStringList paths;
        // The title "T a" differs from the base name "a", so a title field that reads "T a" proves
        // that the tag was read.
        for (const QString &name : {u"a"_s, u"b"_s, u"c"_s})
            paths << Fixtures::makeAudio(dir.filePath(name + u".mp3"_s), 0.3,
                                         {u"-metadata"_s, u"title=T "_s + name});
        core.loadAndParseFiles(paths);
        QTRY_COMPARE(gui.paths(u"MP3"_s).size(), 3);
        // The rows can be in place before loading is over, so the return to Idle is waited for
        // separately.
        QTRY_COMPARE(core.workspace().enumAppState(), TQAppState::Idle);
        core.fileList()->setSelectedRows({0, 1, 2});
        whileEditorShows(
            core,
            [&](TQMetadataEditWndCtlr *editor) {
                QCOMPARE(core.fileList()->selectedRows(), QList<int>{0});
                QCOMPARE(editor->musicInfo()->strFilePath, paths.at(0));
                QCOMPARE(editor->findChild<QLineEdit *>(u"_tfTitle"_s)->text(), u"T a"_s);
                editor->clickNext();
                QCOMPARE(editor->musicInfo()->strFilePath, paths.at(1));
                QCOMPARE(core.fileList()->selectedRows(), QList<int>{1});
                auto *title = editor->findChild<QLineEdit *>(u"_tfTitle"_s);
                title->setFocus();
                // With the old title selected, typing replaces it; otherwise the new text would be
                // inserted into "T b".
                title->selectAll();
                QTest::keyClicks(title, u"Edited"_s);
                // Stepping back leaves the edit on an entry that is no longer shown when OK is
                // clicked, and it still has to survive.
                editor->clickPre();
                QCOMPARE(core.fileList()->selectedRows(), QList<int>{0});
            },
            [&] { core.clickMetadata(); });
        // The edit went into the entry's tag handle, not into the source file.
        QCOMPARE(core.workspace().getDataForFormat(u"MP3"_s)->at(1)->metHandler->title(), u"Edited"_s);
        QCOMPARE(Fixtures::ffprobeTags(paths.at(1)).value(u"title"_s).toString(), u"T b"_s);

        // The row's edit button selects that row and opens the editor on it.
        whileEditorShows(
            core,
            [&](TQMetadataEditWndCtlr *editor) { QCOMPARE(editor->musicInfo()->strFilePath, paths.at(2)); },
            [&] { core.fileList()->rightButtonClicked(2); });
        QCOMPARE(core.fileList()->selectedRows(), QList<int>{2});
    }
};

QTEST_MAIN(TestMainWindowEditors)
#include "tst_mainwindow_editors.moc"
