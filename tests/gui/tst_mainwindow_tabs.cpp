// The window's format containers: fixed tabs, the format chooser, moves between containers.
#include "gui/App/TQAppDelegate.h"
#include "gui/MainWindow/TQMainAppController.h"
#include "core/Model/TQDataEngine.h"
#include "gui/MainWindow/TQRowDragData.h"
#include "gui/MainWindow/TQFileListView.h"
#include "gui/MainWindow/TQMainWindow.h"
#include "gui/MainWindow/TQTabBarView.h"
#include "gui/MainWindow/TQFmtsChooseWndCtlr.h"

#include "Fixtures.h"
#include "GuiFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QMessageBox>
#include <QMimeData>
#include <QTabBar>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace
{
// Looks at both sides because the style decides where the close button sits. A button that exists
// but is hidden counts as none, and since isVisible() is false inside a hidden window, a true
// result also needs the window to be shown.
bool hasCloseButton(TQTabBarView *bar, int index)
{
    QTabBar *tabs = bar->tabBar();
    for (QTabBar::ButtonPosition side : {QTabBar::LeftSide, QTabBar::RightSide}) {
        if (QWidget *button = tabs->tabButton(index, side); button && button->isVisible())
            return true;
    }
    return false;
}

/// The drag data of rows of a container, as the list writes it.
std::unique_ptr<QMimeData> dragOf(TQMainAppController &core, const QString &format, const QList<int> &rows)
{
    // The list shows the current tab's container, so the tab of the wanted format is selected
    // before the rows are read. That tab stays current afterwards: a test that drops on another
    // container's list has to switch again.
    const int tab = core.tabStrip()->indexOfLabel(format);
    core.tabStrip()->setCurrentIndex(tab);
    // The caller owns the drag data. The pointer is null when the list gives out no data, as it
    // does during a conversion.
    return std::unique_ptr<QMimeData>(core.fileList()->mimeDataForRows(rows));
}

// Finds the dialog as a child of the window, directly after the click. This works only while the
// click returns with the dialog still open. The pointer belongs to the window, so callers must not
// delete it.
TQFmtsChooseWndCtlr *openChooser(TQMainAppController &core)
{
    core.tabStrip()->clickAddNewFormat();
    return core.window()->findChild<TQFmtsChooseWndCtlr *>();
}
} // namespace

// Each test builds its own GuiFixture, so it starts from a new window and can count on the fixed
// tabs: index 0 is MP3, 1 is AAC, 2 is Ringtone. Actions go through the tab strip and the file
// list; the results are read back from the workspace, the tab models and the fixture's paths.
class TestMainWindowTabs : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, ahead of any GuiFixture that would read the settings.
    void initTestCase() { Fixtures::isolateSettings(); }

    void newWindowHasTheFixedTabs()
    {
        GuiFixture gui;
        TQTabBarView *bar = gui.core().tabStrip();
        QCOMPARE(bar->labels(), (QStringList{u"MP3"_s, u"AAC"_s, u"Ringtone"_s}));
        QCOMPARE(bar->currentIndex(), 0);
        QCOMPARE(gui.core().workspace().getSelectedMusicFormat(), u"MP3"_s);
        // A fixed tab has a container from the start: the lookup must give an empty one, not null,
        // as it is dereferenced here.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(bar->tabModel(i).objectCount, 0);
            QVERIFY(!hasCloseButton(bar, i));
            QVERIFY(gui.core().workspace().getDataForFormat(bar->tabLabel(i))->isEmpty());
        }
        const auto mp3 = TQDataEngine::shareInstance().getFormatWithName(u"MP3"_s);
        QCOMPARE(gui.core().tabStrip()->toolTipForTab(u"MP3"_s), u"Converter to "_s + mp3->fmtDescribe);
    }

    void chooserOpensAFormatWithItsOwnSettings()
    {
        GuiFixture gui;
        TQFmtsChooseWndCtlr *chooser = openChooser(gui.core());
        QVERIFY(chooser);
        // Window modal blocks the main window only, and leaves the click handler free to return.
        QCOMPARE(chooser->windowModality(), Qt::WindowModal);
        // The combo boxes are found by object name, so renaming them in the dialog has to be
        // followed here.
        auto *format = chooser->findChild<QComboBox *>(u"_popFormat"_s);
        QVERIFY(format);
        const QString name = format->currentText();
        const auto catalogue = TQDataEngine::shareInstance().getFormatWithName(name);
        auto *bitRate = chooser->findChild<QComboBox *>(u"_popBitRate"_s);
        QVERIFY(bitRate);
        QVERIFY(bitRate->count() > 1);
        // Takes an index that differs from the preset one: preset 0 gives 1, preset 2 gives 0. The
        // later comparison then cannot pass on an untouched default.
        const int other = bitRate->currentIndex() == 0 ? 1 : 0;
        bitRate->setCurrentIndex(other);
        // Kept before accept(), so nothing has to be read from the dialog once it is closed.
        const QString chosen = bitRate->itemText(other);
        chooser->accept();

        TQTabBarView *bar = gui.core().tabStrip();
        // Three fixed tabs plus the new one: it is added at index 3, becomes current and, unlike
        // the fixed ones, can be closed.
        QCOMPARE(bar->count(), 4);
        QCOMPARE(bar->tabLabel(3), name);
        QCOMPARE(bar->currentIndex(), 3);
        QVERIFY(hasCloseButton(bar, 3));
        QCOMPARE(gui.core().workspace().getFormatSettingForFormatName(name)->biteRate, chosen);
        QCOMPARE(TQDataEngine::shareInstance().getFormatWithName(name)->biteRate, catalogue->biteRate);

        // Closing it discards the container; it opens again with the catalogue's defaults.
        gui.addEntries(name, {u"/music/a.flac"_s});
        // closeTab() takes no index and here has to hit the tab just opened. Its container holds
        // an entry, yet no question needs an answer before the tab goes.
        gui.core().tabStrip()->closeTab();
        QCOMPARE(bar->count(), 3);
        // Both lookups give null for a format without a container.
        QVERIFY(!gui.core().workspace().getDataForFormat(name));
        QVERIFY(!gui.core().workspace().getFormatSettingForFormatName(name));
    }

    void allFormatsOpenGivesTheAlert()
    {
        GuiFixture gui;
        const int formats = TQDataEngine::shareInstance().getAllOutputFormats().size();
        // Each accepted chooser adds one tab, so with N formats the loop runs N - 3 times. It ends
        // only if the chooser starts on a format that is not open yet.
        while (gui.core().tabStrip()->count() < formats) {
            TQFmtsChooseWndCtlr *chooser = openChooser(gui.core());
            QVERIFY(chooser);
            chooser->accept();
            // The accepted dialog may be deleted only later, by the event loop. Without the wait
            // the next findChild() could return the old one.
            QTRY_VERIFY(!gui.core().window()->findChild<TQFmtsChooseWndCtlr *>());
        }
        // With no format left to offer, the same click brings up the message box in place of the
        // chooser.
        gui.core().tabStrip()->clickAddNewFormat();
        QVERIFY(!gui.core().window()->findChild<TQFmtsChooseWndCtlr *>());
        QMessageBox *alert = gui.core().window()->findChild<QMessageBox *>();
        QVERIFY(alert);
        QCOMPARE(alert->text(), u"All formats are opened, you can set the paramas in the setting window."_s);
        QCOMPARE(alert->buttons().size(), 1);
        QCOMPARE(alert->buttons().first()->text(), u"Yes"_s);
        alert->close();
    }

    void rowsDroppedOnAnotherTabMove()
    {
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        // y.mp3 is in both containers, to show what a move does with an entry the target already
        // has.
        gui.addEntries(u"MP3"_s, {u"/m/x.mp3"_s, u"/m/y.mp3"_s});
        gui.addEntries(u"AAC"_s, {u"/m/y.mp3"_s});
        // Marks x.mp3 as converted, so that the reset to NotStarted after the move can be seen.
        core.workspace().getDataForFormat(u"MP3"_s)->first()->eumCvtState = TQConvertState::Converted;

        auto drag = dragOf(core, u"MP3"_s, {0, 1});
        QVERIFY(drag);
        const int aac = core.tabStrip()->indexOfLabel(u"AAC"_s);
        QVERIFY(core.tabStrip()->acceptsDropOnTab(aac, drag.get()));
        core.tabStrip()->dropOnTab(aac, drag.get());
        // AAC holds y; dropping x and y appends only x, which gives y, x. The duplicate is not
        // added a second time, but it still leaves MP3.
        QCOMPARE(gui.paths(u"AAC"_s), (QStringList{u"/m/y.mp3"_s, u"/m/x.mp3"_s}));
        QVERIFY(gui.paths(u"MP3"_s).isEmpty());
        // The last entry is x.mp3, the one that really moved: it takes on the target's format and
        // has to be converted again.
        const TQMusicInfoPtr moved = core.workspace().getDataForFormat(u"AAC"_s)->last();
        QCOMPARE(moved->strMusicType, u"AAC"_s);
        QCOMPARE(moved->eumCvtState, TQConvertState::NotStarted);
        QCOMPARE(core.tabStrip()->tabModel(aac).objectCount, 2);
        QCOMPARE(core.tabStrip()->tabModel(0).objectCount, 0);
    }

    void rowsDroppedOnTheirOwnTabStay()
    {
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        gui.addEntries(u"MP3"_s, {u"/m/x.mp3"_s, u"/m/y.mp3"_s});
        auto drag = dragOf(core, u"MP3"_s, {0});
        QVERIFY(!core.tabStrip()->acceptsDropOnTab(0, drag.get()));
        // Dropped although the tab refused it, because dropOnTab() must leave the list alone by
        // itself. Moving x to the end would show as y, x.
        core.tabStrip()->dropOnTab(0, drag.get());
        QCOMPARE(gui.paths(u"MP3"_s), (QStringList{u"/m/x.mp3"_s, u"/m/y.mp3"_s}));
        // Plain text and file names are not taken in by a tab.
        QMimeData text;
        text.setText(u"/m/z.mp3"_s);
        // Tab 1 is not the source of anything here, so the refusal comes from the kind of data and
        // not from the rule about a row's own tab.
        QVERIFY(!core.tabStrip()->acceptsDropOnTab(1, &text));
    }

    void rowsDroppedOnTheListOfAnotherContainer()
    {
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        gui.addEntries(u"MP3"_s, {u"/m/a.mp3"_s, u"/m/b.mp3"_s, u"/m/c.mp3"_s});
        // Rows 0 and 2 are not neighbours: a and c must arrive in their order and b must stay
        // behind.
        auto drag = dragOf(core, u"MP3"_s, {0, 2});
        core.tabStrip()->setCurrentIndex(core.tabStrip()->indexOfLabel(u"AAC"_s));
        // An empty list: the rows become the container's entries, selected.
        QVERIFY(core.fileList()->acceptDrop(drag.get(), 0, TQDropPosition::Above));
        QCOMPARE(gui.paths(u"AAC"_s), (QStringList{u"/m/a.mp3"_s, u"/m/c.mp3"_s}));
        QCOMPARE(gui.paths(u"MP3"_s), QStringList{u"/m/b.mp3"_s});
        // The selection is in rows of the target list, so it is 0 and 1, not the source rows 0 and
        // 2.
        QCOMPARE(core.fileList()->selectedRows(), (QList<int>{0, 1}));
    }

    void reorderWithinTheList_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("row");
        // Carries a TQDropPosition as an int; the test casts it back.
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("expected");
        // Every row starts from a, b, c. Dropping a on row 2, the last one, puts it behind c and
        // not in front of it.
        QTest::newRow("on the last row goes to the end")
            << QList<int>{0} << 2 << int(TQDropPosition::On) << QStringList{u"b"_s, u"c"_s, u"a"_s};
        // Several rows move as a block and keep their order: b, c go in front of a.
        QTest::newRow("above the first row")
            << QList<int>{1, 2} << 0 << int(TQDropPosition::Above) << QStringList{u"b"_s, u"c"_s, u"a"_s};
        // Row 3 is one past the last index and counts against the list before the move. Once a is
        // taken out only two rows are left, so it ends at index 2.
        QTest::newRow("below the list")
            << QList<int>{0} << 3 << int(TQDropPosition::Above) << QStringList{u"b"_s, u"c"_s, u"a"_s};
    }

    void reorderWithinTheList()
    {
        QFETCH(QList<int>, rows);
        QFETCH(int, row);
        QFETCH(int, position);
        QFETCH(QStringList, expected);
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        gui.addEntries(u"MP3"_s, {u"a"_s, u"b"_s, u"c"_s});
        auto drag = dragOf(core, u"MP3"_s, rows);
        QVERIFY(core.fileList()->acceptDrop(drag.get(), row, TQDropPosition(position)));
        QCOMPARE(gui.paths(u"MP3"_s), expected);
        // The moved rows are selected again after the drop; only their number is compared.
        QCOMPARE(core.fileList()->selectedRows().size(), rows.size());
    }

    void noDragsOrDropsWhileConverting()
    {
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        gui.addEntries(u"MP3"_s, {u"a"_s});
        // The drag is made while still idle, because the list gives out no data during a
        // conversion. The drops below are thus refused for the state, not for missing data.
        auto drag = dragOf(core, u"MP3"_s, {0});
        core.workspace().setEnumAppState(TQAppState::Converting);
        QVERIFY(!core.fileList()->mimeDataForRows({0}));
        QVERIFY(!core.fileList()->validateDrop());
        QVERIFY(!core.fileList()->acceptDrop(drag.get(), 0, TQDropPosition::Above));
        QVERIFY(!core.tabStrip()->acceptsDropOnTab(1, drag.get()));
        QVERIFY(!core.tabStrip()->tabShouldClose(1));
        core.workspace().setEnumAppState(TQAppState::Idle);
    }

    void moveBetweenTabs()
    {
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        core.tabStrip()->moveTabSelectedTo(
            TQMoveDirection::Previous); // previous from the first: a beep, no change
        QCOMPARE(core.tabStrip()->currentIndex(), 0);
        core.tabStrip()->moveTabSelectedTo(TQMoveDirection::Next);
        QCOMPARE(core.tabStrip()->currentIndex(), 1);
        // The workspace's selected format has to follow the tab strip.
        QCOMPARE(core.workspace().getSelectedMusicFormat(), u"AAC"_s);
        core.tabStrip()->moveTabSelectedTo(TQMoveDirection::Next);
        // The tabs do not wrap around: the index goes 0, 1, 2 and then stays at 2.
        core.tabStrip()->moveTabSelectedTo(TQMoveDirection::Next); // next from the last: no change
        QCOMPARE(core.tabStrip()->currentIndex(), 2);
    }

    void closingTheLastWindowAsksWhenEntriesWouldBeLost()
    {
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        QVERIFY(core.windowShouldClose()); // an empty workspace asks nothing

        gui.addEntries(u"AAC"_s, {u"/m/a.mp3"_s});
        // Set up before the call, because windowShouldClose() returns only when its question has
        // been answered.
        GuiFixture::answerNextDialog(u"Cancel"_s);
        QVERIFY(!core.windowShouldClose());
        QCOMPARE(gui.paths(u"AAC"_s), QStringList{u"/m/a.mp3"_s});

        GuiFixture::answerNextDialog(u"OK"_s);
        // OK empties the containers within this call, before any window is closed.
        QVERIFY(core.windowShouldClose());
        QVERIFY(gui.paths(u"AAC"_s).isEmpty());
    }
};

QTEST_MAIN(TestMainWindowTabs)
#include "tst_mainwindow_tabs.moc"
