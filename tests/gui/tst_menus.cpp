// The menu commands and their validation, judged on the main window.
#include "gui/App/TQAppDelegate.h"
#include "gui/App/TQMenuHandleCltr.h"
#include "gui/MainWindow/TQMainAppController.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"
#include "gui/MainWindow/TQFileListView.h"
#include "gui/MainWindow/TQMainWindow.h"
#include "gui/MainWindow/TQTabBarView.h"

#include "Fixtures.h"
#include "GuiFixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace
{
// Ties the names in the expected lists of validation_data() to the commands. A name used there but
// absent here makes its row fail, since it can never turn up among the enabled ones. The order has
// no effect, as both lists are sorted before they are compared.
const QList<QPair<QString, TQCommand>> kCommands{{u"Delete"_s, TQCommand::Delete},
                                                 {u"Clear"_s, TQCommand::Clear},
                                                 {u"MoveNext"_s, TQCommand::MoveNext},
                                                 {u"MovePre"_s, TQCommand::MovePre},
                                                 {u"Start"_s, TQCommand::Start},
                                                 {u"Stop"_s, TQCommand::Stop},
                                                 {u"CloseTab"_s, TQCommand::CloseTab},
                                                 {u"Open"_s, TQCommand::Open},
                                                 {u"NewFormat"_s, TQCommand::AddNewFormat},
                                                 {u"NextTab"_s, TQCommand::NextTab},
                                                 {u"Preference"_s, TQCommand::Preference},
                                                 {u"Metadata"_s, TQCommand::MetadataEdit},
                                                 {u"FileInfo"_s, TQCommand::FileInfo}};
}

// Judges the commands on three levels: the bare rules in TQWindowActions, the enabled state of the
// QActions held by the menu handler, and real key presses sent to the windows. The tests that need
// a window build a GuiFixture of their own.
class TestMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Fixtures::isolateSettings(); }

    void validation_data()
    {
        // The number is cast to TQAppState in the test. The row names tell what is meant: 0 idle,
        // 2 playing, 3 converting. Renumbering the enum would change the rows without a compile
        // error.
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("otherFormat");
        QTest::addColumn<QStringList>("enabled");
        // Enabled with or without entries as long as nothing is being converted; the converting
        // row leaves this list out.
        const QStringList always{u"Open"_s, u"NewFormat"_s, u"NextTab"_s, u"Preference"_s};
        QTest::newRow("idle, empty fixed tab") << 0 << 0 << false << always;
        QTest::newRow("idle, entries")
            << 0 << 2 << false
            << always + QStringList{u"Delete"_s, u"Clear"_s, u"MoveNext"_s, u"MovePre"_s, u"Start"_s};
        // The extra FLAC tab can be closed, which is what adds CloseTab. On a fixed tab it stays
        // off.
        QTest::newRow("idle, entries, closable tab")
            << 0 << 1 << true << always + QStringList{u"Delete"_s,  u"Clear"_s, u"MoveNext"_s,
                                                      u"MovePre"_s, u"Start"_s, u"CloseTab"_s};
        // -1 means one entry with its row selected. Metadata and FileInfo appear only in this row,
        // as they need a selected entry.
        QTest::newRow("idle, entries, one selected")
            << 0 << -1 << false
            << always + QStringList{u"Delete"_s, u"Clear"_s,    u"MoveNext"_s, u"MovePre"_s,
                                    u"Start"_s,  u"Metadata"_s, u"FileInfo"_s};
        // Entries and a closable tab are there too, so the state alone is what switches the other
        // commands off.
        QTest::newRow("converting: only Stop") << 3 << 2 << true << QStringList{u"Stop"_s};
        // Playing enables the same commands as idle with entries, and Stop stays off.
        QTest::newRow("playing, entries")
            << 2 << 1 << false
            << always + QStringList{u"Delete"_s, u"Clear"_s, u"MoveNext"_s, u"MovePre"_s, u"Start"_s};
    }

    void validation()
    {
        QFETCH(int, state);
        QFETCH(int, entries);
        QFETCH(bool, otherFormat);
        QFETCH(QStringList, enabled);
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        // The container is put into the workspace before the tab that shows it.
        if (otherFormat) {
            core.workspace().addFormatContainer(u"FLAC"_s);
            core.tabStrip()->addNewTab(u"FLAC"_s);
        }
        // A negative count: that many entries, and the first selected.
        QStringList paths;
        // qAbs() turns -1 into one path, /m/0.mp3; 0 gives no path at all.
        for (int i = 0; i < qAbs(entries); ++i)
            paths << u"/m/%1.mp3"_s.arg(i);
        // Goes to the format selected now. In rows with the extra tab that is read after the tab
        // was added, so the entries follow the current tab.
        gui.addEntries(core.workspace().getSelectedMusicFormat(), paths);
        if (entries < 0)
            core.fileList()->setSelectedRow(0);
        // Set last, so that the entries and the selection are prepared while the program is idle.
        core.workspace().setEnumAppState(TQAppState(state));
        TQMenuHandleCltr *menus = gui.app().menuHandler();
        // Asked for explicitly, so the test does not depend on a change of state refreshing the
        // actions.
        menus->updateActions();
        QStringList actual;
        for (const auto &[name, command] : kCommands) {
            // The action shown in the menu and the direct question to the validator must agree for
            // each command, whatever the row expects.
            QCOMPARE(menus->action(command)->isEnabled(), menus->validateUserInterfaceItem(command));
            if (menus->action(command)->isEnabled())
                actual << name;
        }
        // QFETCH made a local copy of the expected list, so it can be sorted in place.
        std::sort(actual.begin(), actual.end());
        std::sort(enabled.begin(), enabled.end());
        QCOMPARE(actual, enabled);
        core.workspace().setEnumAppState(TQAppState::Idle);
    }

    void programCommandsInTheRuleTable_data()
    {
        QTest::addColumn<TQAppState>("state");
        QTest::addColumn<bool>("windowOpen");
        QTest::addColumn<bool>("links");
        QTest::addColumn<QStringList>("enabled");
        // NewWindow is off because a window is already open.
        QTest::newRow("window open, no links")
            << TQAppState::Idle << true << false << QStringList{u"Quit"_s, u"About"_s};
        QTest::newRow("window closed")
            << TQAppState::Idle << false << false << QStringList{u"Quit"_s, u"About"_s, u"NewWindow"_s};
        // The four link commands go on together, since one column sets all four facts.
        QTest::newRow("links set") << TQAppState::Idle << true << true
                                   << QStringList{u"Quit"_s, u"About"_s,   u"Feedback"_s,
                                                  u"Rate"_s, u"Website"_s, u"Products"_s};
        // A closed window and set links would otherwise enable NewWindow and the four link
        // commands; converting overrules both.
        QTest::newRow("converting keeps quit and about")
            << TQAppState::Converting << false << true << QStringList{u"Quit"_s, u"About"_s};
    }

    void programCommandsInTheRuleTable()
    {
        QFETCH(TQAppState, state);
        QFETCH(bool, windowOpen);
        QFETCH(bool, links);
        QFETCH(QStringList, enabled);
        // The rules take plain facts, so this test needs neither a window nor a GuiFixture.
        TQWindowActions::Facts facts;
        facts.appState = state;
        facts.windowOpen = windowOpen;
        facts.hasFeedback = facts.hasStoreLink = facts.hasWebsite = facts.hasProducts = links;
        // The order counts here: the result is not sorted, so the expected lists have to name the
        // commands in this sequence.
        const std::pair<QString, TQCommand> program[] = {{u"Quit"_s, TQCommand::Quit},
                                                         {u"About"_s, TQCommand::About},
                                                         {u"NewWindow"_s, TQCommand::ShowNewWindow},
                                                         {u"Feedback"_s, TQCommand::SendFeedback},
                                                         {u"Rate"_s, TQCommand::RateApp},
                                                         {u"Website"_s, TQCommand::Website},
                                                         {u"Products"_s, TQCommand::MoreProducts}};
        QStringList actual;
        for (const auto &[name, command] : program) {
            if (TQWindowActions::isEnabled(command, facts))
                actual << name;
        }
        QCOMPARE(actual, enabled);
    }

    void fileMenuFollowsTheWindowState()
    {
        GuiFixture gui;
        TQMenuHandleCltr *menus = gui.app().menuHandler();
        QMenu *file = menus->fileMenu();
        QCOMPARE(file->title(), u"File"_s);
        QStringList titles;
        // Separators add empty strings, which do no harm because the list is only searched for
        // titles.
        for (QAction *item : file->actions())
            titles << item->text();
        QVERIFY(titles.contains(u"New Container"_s));
        QVERIFY(titles.contains(u"Open…"_s));
        QVERIFY(titles.contains(u"New Format"_s));
        QVERIFY(!menus->action(TQCommand::ShowNewWindow)->isEnabled());
        // Puts the menus into the state without a window: ShowNewWindow goes on, while Open and
        // AddNewFormat, which need a window, go off.
        gui.app().configerMenuForState(false);
        QVERIFY(menus->action(TQCommand::ShowNewWindow)->isEnabled());
        QVERIFY(!menus->action(TQCommand::Open)->isEnabled());
        QVERIFY(!menus->action(TQCommand::AddNewFormat)->isEnabled());
        gui.app().clickNewWindow();
        QVERIFY(menus->action(TQCommand::Open)->isEnabled());
        // The controller is asked for again after the new window, not kept from before, and it
        // must show the fixed tabs.
        QCOMPARE(gui.core().tabStrip()->labels(), (QStringList{u"MP3"_s, u"AAC"_s, u"Ringtone"_s}));
    }

    void keysReachTheCommands()
    {
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        gui.addEntries(u"MP3"_s, {u"/m/a.mp3"_s, u"/m/b.mp3"_s, u"/m/c.mp3"_s});
        QMainWindow *window = core.window();
        // Shortcuts act only in the active window, and activation comes from the window system
        // with a delay.
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Ctrl+Tab and Ctrl+Shift+Tab switch tabs.
        QTest::keyClick(window, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(core.tabStrip()->currentIndex(), 1);
        // Qt reports Tab with Shift as Key_Backtab, so Key_Tab would not stand for the real key
        // press.
        QTest::keyClick(window, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(core.tabStrip()->currentIndex(), 0);
        // Ctrl+W on a fixed tab closes nothing.
        QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(core.tabStrip()->count(), 3);
        // Delete removes the selected row.
        core.fileList()->setFocus();
        // The list has the focus, and the first row is the one to go: a.mp3 leaves, b and c keep
        // their order.
        QTest::keyClick(window, Qt::Key_Delete);
        QCOMPARE(gui.paths(u"MP3"_s), (QStringList{u"/m/b.mp3"_s, u"/m/c.mp3"_s}));
    }

    void windowKeysWaitWhilePreferencesAreInFront_data()
    {
        QTest::addColumn<QKeySequence>("key");
        // Standard keys follow the platform's own bindings; the others are fixed texts and must
        // match the shortcuts given to the actions.
        QTest::newRow("Open") << QKeySequence(QKeySequence::Open);
        QTest::newRow("New Format") << QKeySequence(u"Ctrl+T"_s);
        QTest::newRow("Delete") << QKeySequence(QKeySequence::Delete);
        QTest::newRow("Next Tab") << QKeySequence(u"Ctrl+Tab"_s);
        QTest::newRow("Start") << QKeySequence(u"Ctrl+Return"_s);
    }
    void windowKeysWaitWhilePreferencesAreInFront()
    {
        QFETCH(QKeySequence, key);
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        gui.addEntries(u"MP3"_s, {u"/m/a.mp3"_s, u"/m/b.mp3"_s});
        // Gives Delete a row to act on.
        core.fileList()->setCurrentIndex(core.fileList()->model()->index(0, 0));
        // What a command changes: a window opened, an entry gone, another tab.
        auto state = [&gui, &core]() -> QString {
            // Builds one string from the visible windows, the MP3 entries and the tab index. It
            // ends in "|/m/a.mp3,/m/b.mp3|0" at first; Delete would turn that into "|/m/b.mp3|0",
            // and Next Tab would change the 0 to 1.
            QStringList windows;
            for (const QWidget *top : QApplication::topLevelWidgets()) {
                if (top->isVisible())
                    windows << QString::fromLatin1(top->metaObject()->className()) + u':' +
                                   top->windowTitle();
            }
            // Qt promises no order for the top-level widgets, so without sorting two equal states
            // could differ.
            windows.sort();
            return windows.join(u","_s) + u"|"_s + gui.paths(u"MP3"_s).join(u","_s) + u"|"_s +
                   QString::number(core.tabStrip()->currentIndex());
        };

        gui.app().clickPreference();
        QWidget *preferences = gui.app().preferenceCtlr();
        // A transient window counts as active while its parent is: ask who has the keys.
        QTRY_COMPARE(QApplication::activeWindow(), preferences);
        // Taken with the preferences already open, so that their window does not count as a
        // change.
        const QString before = state();
        QTest::keySequence(preferences, key);
        // Success means that nothing happens, so there is no event to wait for; the pause lets a
        // late reaction show up.
        QTest::qWait(50);
        QCOMPARE(state(), before);

        // The same key acts once the main window is in front again.
        preferences->close();
        core.window()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), core.window());
        core.fileList()->setFocus();
        // Taken anew, because closing the preferences has changed the list of windows.
        const QString inFront = state();
        QTest::keySequence(core.window(), key);
        // Polled, since a command may open its window only after the key press has returned.
        QTRY_VERIFY(state() != inFront);
        // Closes whatever the key opened, so that it does not turn up in the next row's state.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top != core.window() && top->isVisible())
                top->close();
        }
    }

    void preferencesAreWrittenAtStartUp()
    {
        auto settings = TQSettings::open();
        // Prepares three cases for the start: a stored 0, a missing key and an empty string.
        settings->setValue(SettingsKeys::MaxTask, 0);
        settings->remove(SettingsKeys::ITunesFmt);
        settings->setValue(SettingsKeys::ITunesPlaylistName, QString());
        // Written out now, so that the settings object opened at start-up finds the values.
        settings->sync();
        // Building the fixture is the start-up: the missing values are filled in here.
        GuiFixture gui;
        auto after = TQSettings::open();
        // 0 means one conversion per core; it is not replaced.
        QCOMPARE(after->value(SettingsKeys::MaxTask).toInt(), 0);
        // The missing key and the empty playlist name both get their defaults, unlike the 0 above.
        QCOMPARE(after->value(SettingsKeys::ITunesFmt).toString(), u"AAC"_s);
        QCOMPARE(after->value(SettingsKeys::ITunesPlaylistName).toString(), u"Tonquil"_s);
        // A stored 3 is kept.
        after->setValue(SettingsKeys::MaxTask, 3);
        after->sync();
        // A second start, now with a value that differs from 0, must leave it as stored.
        GuiFixture again;
        QCOMPARE(TQSettings::open()->value(SettingsKeys::MaxTask).toInt(), 3);
    }
};

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
