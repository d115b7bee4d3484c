// The file list, its rows, the settings panel, toolbar and status bar of the real window.
#include "gui/App/TQAppDelegate.h"
#include "gui/MainWindow/TQMainAppController.h"
#include "gui/Actions/TQWindowActions.h"
#include "core/Conversion/TQConversionScheduler.h"
#include "core/Model/LSMedia.h"
#include "gui/MainWindow/TQMusicListModel.h"
#include "RowValues.h"
#include "gui/Widgets/JKDropInTipsView.h"
#include "gui/MainWindow/TQFileListView.h"
#include "gui/Widgets/TQHelpView.h"
#include "gui/MainWindow/TQItemStateView.h"
#include "gui/MainWindow/TQMainWindow.h"
#include "gui/Widgets/TQStateButton.h"
#include "gui/MainWindow/TQTabBarView.h"

#include "Fixtures.h"
#include "GuiFixture.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// Exercises the main window from the look of a single row up to a real conversion that is cut off
// half way. Many tests add invented entries and set the application state by hand, so they need
// neither audio nor a converter. The others generate audio, then wait for the rows to appear and
// for the state to return to Idle before they go on. Each window test has its own GuiFixture, but
// the temporary directory is shared by the whole class, so file names in it must not collide. Tabs
// 0, 1 and 2 are MP3, AAC and Ringtone throughout.
class TestMainWindowList : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    // Searches by accessible name and returns the first match, or null if there is none, so
    // callers must check the result before using it.
    static QPushButton *button(TQMainAppController &core, const QString &name)
    {
        for (QPushButton *b : core.window()->findChildren<QPushButton *>()) {
            if (b->accessibleName() == name)
                return b;
        }
        return nullptr;
    }

private slots:
    void initTestCase() { Fixtures::isolateSettings(); }

    void rowLook_data()
    {
        // The progress column holds one number for both state and percentage: the negative codes
        // are states, and 0 to 100 is the share converted. rowLook() fetches the columns by these
        // names.
        QTest::addColumn<double>("progress");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("tip");
        QTest::newRow("pending") << -1.0 << u"pending"_s << u"pending"_s;
        QTest::newRow("sending") << -2.0 << u"sending"_s << u"sending"_s;
        QTest::newRow("canceled") << -3.0 << u"canceled"_s << u"canceled"_s;
        QTest::newRow("error") << -4.0 << u"error"_s << u"error"_s;
        QTest::newRow("finished") << 100.0 << u"finish"_s << u"finish"_s;
        // Only a full 100 counts as finished; rounding 99.9 up would show the finish image too
        // early.
        QTest::newRow("99.9 is still converting") << 99.9 << u"progress-background"_s << u"converting"_s;
        QTest::newRow("started") << 0.0 << u"progress-background"_s << u"converting"_s;
        // Truncation goes towards zero, so -1.5 becomes -1, pending. Rounding down would give -2,
        // which is sending.
        QTest::newRow("-1.5 truncates to pending") << -1.5 << u"pending"_s << u"pending"_s;
    }

    void rowLook()
    {
        QFETCH(double, progress);
        QFETCH(QString, image);
        QFETCH(QString, tip);
        TQMusicInfo entry;
        setArchivedRow(entry, progress);
        // The look is derived from state and progress together, the two values setArchivedRow()
        // has just put into the entry.
        const TQStateButton::Look look = TQStateButton::lookFor(entry.eumCvtState, entry.dConvertProgress);
        QCOMPARE(look.imageName, image);
        QCOMPARE(look.toolTip, tip);
    }

    void pieCoversThePercentCounterClockwise()
    {
        QImage canvas(40, 40, QImage::Format_ARGB32_Premultiplied);
        // A black ground makes an unpainted pixel differ from the orange tested below.
        canvas.fill(Qt::black);
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&canvas);
            TQStateButton state;
            state.setState(TQConvertState::Converting, 50.0);
            state.paint(&painter, QRectF(0, 0, 40, 40), Qt::white, QPalette());
        }
        const QColor orange(246, 144, 45);
        // Half a turn from the positive x axis counter-clockwise is the upper half.
        QCOMPARE(canvas.pixelColor(20, 14), orange);
        // The centre is (20, 20), so the two samples lie 6 pixels above and below it, clear of the
        // dividing line. A pie drawn clockwise from the same start would fill the lower half and
        // fail both checks.
        QVERIFY(canvas.pixelColor(20, 26) != orange);
    }

    void panelFollowsTheState()
    {
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        QPushButton *remove = button(core, u"Delete"_s);
        QPushButton *clear = button(core, u"Clear"_s);
        QPushButton *add = button(core, u"Add…"_s);
        QVERIFY(remove && clear && add);
        QVERIFY(!remove->isEnabled() && !clear->isEnabled());
        QVERIFY(!core.toolBar()->startAction()->isEnabled());

        // The entry goes into AAC while the MP3 tab is showing, which is what lets the two rules
        // below be told apart.
        gui.addEntries(u"AAC"_s, {u"/m/a.mp3"_s});
        // Start counts every container; delete and clear only the selected one.
        QVERIFY(core.toolBar()->startAction()->isEnabled());
        QVERIFY(!remove->isEnabled());
        core.tabStrip()->setCurrentIndex(1);
        QVERIFY(remove->isEnabled() && clear->isEnabled());
        QCOMPARE(core.toolBar()->startAction()->text(), u"Start"_s);
        QCOMPARE(core.toolBar()->startAction()->toolTip(), u"Start convert all files"_s);

        // Nothing is converted here: state and start notice are given by hand, the state first, so
        // that whatever the notice refreshes already finds Converting.
        core.workspace().setEnumAppState(TQAppState::Converting);
        core.runPiece()->conversionDidStart();
        QVERIFY(!remove->isEnabled() && !clear->isEnabled() && !add->isEnabled());
        QCOMPARE(core.toolBar()->startAction()->text(), u"Stop"_s);
        QCOMPARE(core.toolBar()->startAction()->toolTip(), u"Stop convert all files"_s);
        // The action must stay enabled during a run, because it is now the way to stop it.
        QVERIFY(core.toolBar()->startAction()->isEnabled());
        QVERIFY(!core.actions()->action(TQCommand::AddNewFormat)->isEnabled());
        QVERIFY(!core.tabStrip()->addTabButton()->isVisible());
        // Changing tabs re-evaluates the panel. AAC has an entry, so by the idle rule alone delete
        // and clear would come back on in the middle of the run.
        core.tabStrip()->setCurrentIndex(0);
        core.tabStrip()->setCurrentIndex(1);
        QVERIFY(!remove->isEnabled() && !clear->isEnabled());
        QCOMPARE(core.previewStrip()->appType(), TQAppState::Converting);

        core.workspace().setEnumAppState(TQAppState::Idle);
        core.runPiece()->conversionDidEnd();
        // The AAC tab is still selected and still has its entry, so delete becomes available
        // again.
        QVERIFY(remove->isEnabled() && add->isEnabled());
        QVERIFY(core.actions()->action(TQCommand::AddNewFormat)->isEnabled());
        QCOMPARE(core.toolBar()->startAction()->text(), u"Start"_s);
        // The button holds only the action it shows: no menu arrow after a run.
        QToolButton *startButton = nullptr;
        for (QToolButton *candidate : core.toolBar()->findChildren<QToolButton *>())
            if (candidate->defaultAction() == core.toolBar()->startAction())
                startButton = candidate;
        QVERIFY(startButton);
        // QToolButton offers extra actions as a menu, so a Stop action left attached beside Start
        // would make this 2.
        QCOMPARE(startButton->actions().size(), 1);
    }

    void rightButtonCancelsOnEveryRowDuringARun()
    {
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        gui.addEntries(u"MP3"_s, {u"/m/a.mp3"_s, u"/m/b.mp3"_s, u"/m/c.mp3"_s, u"/m/d.mp3"_s});
        // Finished, failed, canceled and converting rows alike.
        const QList<double> shown{100.0, -4.0, -3.0, 40.0};
        const TQMusicList *entries = core.workspace().getDataForFormat(u"MP3"_s);
        for (int row = 0; row < shown.size(); ++row)
            setArchivedRow(*entries->at(row), shown.at(row));
        // The rows already have their four different states; from here the hover image has to
        // depend on the running state alone.
        core.workspace().setEnumAppState(TQAppState::Converting);
        for (int row = 0; row < shown.size(); ++row)
            QCOMPARE(core.fileList()->hoverButtonImage(row), u"cancel"_s);
        // A row with no operation left has nothing to cancel, and the editor stays shut.
        core.fileList()->rightButtonClicked(0);
        // Outside a run this same click opens the tag editor.
        QVERIFY(!core.metadataEditor());
        core.workspace().setEnumAppState(TQAppState::Idle);
        // Row 0 is a finished row, and once the run is over its button is no longer a cancel
        // button.
        QVERIFY(core.fileList()->hoverButtonImage(0) != u"cancel"_s);
    }

    void libraryBoxFollowsTheFormat()
    {
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        QCheckBox *library = core.window()->findChild<QCheckBox *>();
        QVERIFY(library);
        // The ampersand is only a keyboard mnemonic marker, so it is stripped before comparing.
        // The text also confirms that the check box found is the intended one.
        QCOMPARE(library->text().remove(u'&'), u"Add to library playlist"_s);
        QVERIFY(library->isVisible());       // MP3
        core.tabStrip()->setCurrentIndex(2); // Ringtone cannot go to the library
        QVERIFY(!library->isVisible());
        core.tabStrip()->setCurrentIndex(1);
        QVERIFY(library->isVisible());
        // The AAC tab is showing, so the click may change AAC's setting only; MP3 must keep Skip.
        library->click();
        QCOMPARE(core.workspace().getFormatSettingForFormatName(u"AAC"_s)->enumAddToiTunes,
                 TQLibraryChoice::Add);
        QCOMPARE(core.workspace().getFormatSettingForFormatName(u"MP3"_s)->enumAddToiTunes,
                 TQLibraryChoice::Skip);

        // Picked by position among the window's combo boxes, so a new box placed ahead of it would
        // shift the index.
        auto *bitRate = core.window()->findChildren<QComboBox *>().at(1);
        // Always gives an index other than the current one: 0 becomes 1, and anything else becomes
        // 0.
        const int other = bitRate->currentIndex() == 0 ? 1 : 0;
        bitRate->setCurrentIndex(other);
        // Setting the index from code does not emit activated(), which Qt reserves for a choice by
        // the user, so the signal is sent by hand.
        emit bitRate->activated(other);
        QCOMPARE(core.workspace().getFormatSettingForFormatName(u"AAC"_s)->biteRate,
                 bitRate->itemText(other));
        core.tabStrip()->setCurrentIndex(0);
        // The same box serves every format, so going back to MP3 must load MP3's own rate over the
        // one just chosen for AAC.
        QCOMPARE(bitRate->currentText(), core.workspace().getFormatSettingForFormatName(u"MP3"_s)->biteRate);
    }

    void deleteClearAndMoveTheSelection()
    {
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        gui.addEntries(u"MP3"_s, {u"/m/a.mp3"_s, u"/m/b.mp3"_s, u"/m/c.mp3"_s});
        TQFileListView *list = core.fileList();
        core.fileList()->moveSelectedTo(TQMoveDirection::Next); // nothing selected: the first row
        QCOMPARE(list->selectedRow(), 0);
        core.fileList()->moveSelectedTo(TQMoveDirection::Previous); // previous from the first: a beep
        QCOMPARE(list->selectedRow(), 0);
        // From row 0 these two steps lead to row 1 and then row 2, the last one.
        core.fileList()->moveSelectedTo(TQMoveDirection::Next);
        core.fileList()->moveSelectedTo(TQMoveDirection::Next);
        QCOMPARE(list->selectedRow(), 2);
        core.fileList()->moveSelectedTo(TQMoveDirection::Next); // next from the last: a beep
        QCOMPARE(list->selectedRow(), 2);

        // Two rows with a gap: once row 0 is gone, c moves from row 2 to row 1, so a deletion that
        // used stale row numbers would not leave exactly b.
        list->setSelectedRows({0, 2});
        core.fileList()->clickDeleteFile();
        QCOMPARE(gui.paths(u"MP3"_s), QStringList{u"/m/b.mp3"_s});
        QCOMPARE(core.tabStrip()->tabModel(0).objectCount, 1);
        // Some row must stay selected after a deletion, although both selected rows have gone.
        QVERIFY(!list->selectedRows().isEmpty());
        core.fileList()->clickClear();
        QVERIFY(gui.paths(u"MP3"_s).isEmpty());
        QCOMPARE(core.tabStrip()->tabModel(0).objectCount, 0);
    }

    void statusBarAndDropHint()
    {
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        JKDropInTipsView *hint = core.fileList()->dropHint();
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->strPromot(), u"Drag Files Here To Converter To MP3"_s);
        // With no entries in any container the status text is empty, not a row of zeros.
        QCOMPARE(core.helpBar()->tipsStr(), QString());
        core.tabStrip()->setCurrentIndex(1);
        QCOMPARE(hint->strPromot(), u"Drag Files Here To Converter To AAC"_s);

        // A drag over the empty list highlights the hint.
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(u"/m/a.mp3"_s)});
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        // The event goes to the viewport because a scroll area receives its drag events there.
        QCoreApplication::sendEvent(core.fileList()->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QVERIFY(hint->bHighlighted());
        // Leaving without a drop has to take the highlight away again.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(core.fileList()->viewport(), &leave);
        QVERIFY(!hint->bHighlighted());

        gui.addEntries(u"AAC"_s, {u"/m/a.mp3"_s, u"/m/b.mp3"_s});
        QVERIFY(!hint->isVisible());
        // The containers are counted whether or not they hold files: only AAC has entries here,
        // yet the text says 3.
        QCOMPARE(core.helpBar()->tipsStr(), u"2 files, 0.0 hours, 2.0 MB in 3 containers"_s);
    }

    void filesDroppedFromAFileManagerAreLoaded()
    {
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        const QString tone = Fixtures::makeAudio(dir.filePath(u"dropped.wav"_s), 0.5);
        // Stops here if no audio could be generated, so the failure does not show up later as a
        // missing row.
        QVERIFY(!tone.isEmpty());
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(tone)});
        // Qt delivers a drop only to the target of a real drag, so the list's drop handler is called as the
        // view calls it.
        QVERIFY(core.fileList()->acceptDrop(&files, 0, TQDropPosition::Above));
        QTRY_COMPARE(gui.paths(u"MP3"_s), QStringList{tone});
        QTRY_COMPARE(core.workspace().enumAppState(), TQAppState::Idle);
        // The test selects nothing itself; loading into an empty list has to select the first row.
        QCOMPARE(core.fileList()->selectedRow(), 0);
        // The codec shown is that of the WAV source, not of the MP3 container the file was dropped
        // into.
        QCOMPARE(core.fileList()->model()->index(0, 0).data(TQMusicListModel::CodecRole).toString(),
                 u"pcm_s16le"_s);
    }

    void addChoosersOpenInTheLastSourceFolder()
    {
        // An earlier test that loaded files may have left a folder behind; clearing it makes the
        // first chooser fall back to the home folder.
        Fixtures::storeSetting(SettingsKeys::LastSourceFolder, QVariant());
        const QString music = dir.filePath(u"choosers/music"_s);
        QVERIFY(QDir().mkpath(music + u"/album"_s));
        QVERIFY(!Fixtures::makeAudio(music + u"/one.wav"_s, 0.3).isEmpty());
        QVERIFY(!Fixtures::makeAudio(music + u"/album/two.wav"_s, 0.3).isEmpty());
        // The working directory is neither home nor the music, as when started from a launcher.
        const QString started = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        // Runs on every way out, including the early return of a failed check, so later tests do
        // not inherit the changed working directory.
        auto restore = qScopeGuard([&started] { QDir::setCurrent(started); });

        GuiFixture gui;
        TQMainAppController &core = gui.core();
        auto open = [&core](TQCommand command) {
            core.actions()->action(command)->trigger();
            QFileDialog *chooser = nullptr;
            // On a timeout QTRY_VERIFY executes a plain return, which does not compile in a lambda
            // that returns a pointer. The inner void lambda takes that return, and the outer one
            // then hands back null for the caller to check.
            [&] { QTRY_VERIFY((chooser = core.window()->findChild<QFileDialog *>())); }();
            return chooser;
        };
        auto folderOf = [](const QFileDialog *chooser) { return QDir(chooser->directory()).absolutePath(); };

        QFileDialog *chooser = open(TQCommand::Open);
        QVERIFY(chooser);
        QCOMPARE(folderOf(chooser), QDir::homePath());
        // Waiting for the chooser's destruction matters because open() takes the first chooser it
        // finds, which could otherwise be this old one.
        QSignalSpy closed(chooser, &QObject::destroyed);
        chooser->setDirectory(music);
        chooser->selectFile(music + u"/one.wav"_s);
        // accept() is protected in QFileDialog but public in QDialog. As it is virtual, the call
        // through the base still runs the file dialog's own version.
        static_cast<QDialog *>(chooser)->accept();
        QTRY_COMPARE(closed.count(), 1);
        QTRY_COMPARE(gui.paths(u"MP3"_s).size(), 1);
        QTRY_COMPARE(core.workspace().enumAppState(), TQAppState::Idle);

        // Add Folder opens where the files came from; the folder chosen there is remembered by its parent.
        chooser = open(TQCommand::OpenFolder);
        QVERIFY(chooser);
        QCOMPARE(folderOf(chooser), music);
        chooser->reject();
        // The rejected chooser has to be gone before the next open(), or that call would find it
        // again.
        QTRY_VERIFY(!core.window()->findChild<QFileDialog *>());
        // Cancelling must leave the remembered folder as it was.
        QCOMPARE(TQSettings::open()->value(SettingsKeys::LastSourceFolder).toString(), music);
        chooser = open(TQCommand::OpenFolder);
        QVERIFY(chooser);
        chooser->selectFile(music + u"/album"_s);
        static_cast<QDialog *>(chooser)->accept();
        // Only two.wav from the album folder is added to one.wav; taking in the parent folder is
        // not what the chooser was asked for.
        QTRY_COMPARE(gui.paths(u"MP3"_s).size(), 2);
        QTRY_COMPARE(core.workspace().enumAppState(), TQAppState::Idle);
        QCOMPARE(TQSettings::open()->value(SettingsKeys::LastSourceFolder).toString(), music);

        // A remembered folder that is gone gives the home folder again.
        QVERIFY(QDir(dir.filePath(u"choosers"_s)).removeRecursively());
        chooser = open(TQCommand::Open);
        QVERIFY(chooser);
        QCOMPARE(folderOf(chooser), QDir::homePath());
        chooser->reject();
    }

    void removingOtherRowsKeepsSelectionAndScrollDuringARun()
    {
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        QStringList paths;
        // The number in each path equals its starting row, so an entry can still be recognised
        // after rows have moved. 2000 rows put row 1500 well below the visible part when row 1000
        // is centred.
        for (int i = 0; i < 2000; ++i)
            paths << u"/m/%1.mp3"_s.arg(i);
        gui.addEntries(u"MP3"_s, paths);
        TQFileListView *view = core.fileList();
        view->setSelectedRow(1000);
        view->scrollTo(view->model()->index(1000, 0), QAbstractItemView::PositionAtCenter);
        // Lets pending layout and scrolling finish, so the position stored next is the settled
        // one.
        QApplication::processEvents();
        const int scroll = view->verticalScrollBar()->value();
        const TQMusicInfoPtr selected = core.workspace().getDataForFormat(u"MP3"_s)->at(1000);
        // Created after the list is filled, so it counts only resets caused by the removals. A
        // model reset would drop the view's selection.
        QSignalSpy reset(view->model(), &QAbstractItemModel::modelReset);

        core.workspace().setEnumAppState(TQAppState::Converting);
        core.workspace().setEntryProgress(selected, TQConvertState::Converting, 40);
        // Rows below the visible ones leave, one by one and as a block.
        core.workspace().removeEntriesIf(u"MP3"_s, [](const TQMusicInfoPtr &entry) {
            const int n = QFileInfo(entry->strFilePath).completeBaseName().toInt();
            // Takes out 101 entries, 1990 alone and 1500 to 1599 as a block, and leaves 1899.
            return n == 1990 || (n >= 1500 && n < 1600);
        });
        // A row right beside the selected one finishes, which must not disturb selection or
        // scrolling either.
        core.workspace().setEntryProgress(core.workspace().getDataForFormat(u"MP3"_s)->at(1001),
                                          TQConvertState::Converted, 100);
        QApplication::processEvents();
        QCOMPARE(reset.size(), 0);
        QCOMPARE(view->verticalScrollBar()->value(), scroll);
        QCOMPARE(view->selectedRows(), QList<int>{1000});
        QCOMPARE(core.workspace().getDataForFormat(u"MP3"_s)->at(1000), selected);

        // Rows above leave too: the selection follows its entry.
        core.workspace().removeEntriesIf(u"MP3"_s, [](const TQMusicInfoPtr &entry) {
            // Entries 0, 1 and 2 match, so the selected entry moves up by three, from row 1000 to
            // row 997.
            return QFileInfo(entry->strFilePath).completeBaseName().toInt() < 3;
        });
        QCOMPARE(reset.size(), 0);
        QCOMPARE(view->selectedRows(), QList<int>{997});
        // Qt keeps the current index apart from the selection, so it is checked too; both must
        // follow the entry.
        QCOMPARE(core.fileList()->currentIndex().row(), 997);
        core.workspace().setEnumAppState(TQAppState::Idle);
    }

    void aChangedRowSignalsOnlyItself()
    {
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        QStringList paths;
        for (int i = 0; i < 2000; ++i)
            paths << u"/m/%1.mp3"_s.arg(i);
        gui.addEntries(u"MP3"_s, paths);
        // Both spies start after the entries are added, so the signals of filling the list are not
        // counted.
        QSignalSpy changed(core.fileList()->model(), &QAbstractItemModel::dataChanged);
        QSignalSpy reset(core.fileList()->model(), &QAbstractItemModel::modelReset);
        core.workspace().entryDidChange(core.workspace().getDataForFormat(u"MP3"_s)->at(5));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 5);
        // First and last changed row are both 5. A refresh of the whole list would report 0 to
        // 1999 and make the view repaint far more than needed.
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 5);
        QCOMPARE(reset.size(), 0);
    }

    void closingDuringARunLeavesNoPartialOutput()
    {
        const QString out = dir.filePath(u"run-out"_s);
        QVERIFY(QDir().mkpath(out));
        QStringList sources;
        for (int i = 0; i < 2; ++i) {
            // Ten minutes of audio per file keep the conversion busy long enough for the checks
            // made while it runs.
            const QString source = Fixtures::makeAudio(dir.filePath(u"long%1.wav"_s.arg(i)), 600.0);
            QVERIFY(!source.isEmpty());
            sources << source;
        }
        {
            GuiFixture gui;
            TQMainAppController &core = gui.core();
            core.loadAndParseFiles(sources);
            QTRY_COMPARE(gui.paths(u"MP3"_s).size(), 2);
            QTRY_COMPARE(core.workspace().enumAppState(), TQAppState::Idle);
            core.runPiece()->doRealConverterTask(out, false, false);
            QCOMPARE(core.workspace().enumAppState(), TQAppState::Converting);
            // Progress above 0 shows that conversion is really under way, not merely announced by
            // the state.
            QTRY_VERIFY(core.workspace().getDataForFormat(u"MP3"_s)->first()->dConvertProgress > 0.0);
            // Without this check, the count of 0 after the window is gone would prove nothing.
            QVERIFY(Fixtures::childProcessCount() > 0);

            // The second row is cancelled from its context menu; the first goes on.
            QMenu menu;
            // The menu is filled directly for row 1 and never shown. During a run it holds the
            // cancel action alone.
            core.fileList()->fillContextMenu(&menu, 1);
            QCOMPARE(menu.actions().size(), 1);
            QCOMPARE(menu.actions().first()->text(), u"Cancel Conversion"_s);
            menu.actions().first()->trigger();
            const TQMusicList *entries = core.workspace().getDataForFormat(u"MP3"_s);
            // Cancelling takes effect some time after the trigger, so the new state is waited for.
            QTRY_COMPARE(entries->at(1)->eumCvtState, TQConvertState::Canceled);
            // The first row must still be in progress: not below 0, and not yet at 100.
            QVERIFY(entries->at(0)->dConvertProgress >= 0.0 && entries->at(0)->dConvertProgress < 100.0);
            // Cancelling one row must not end the run while another is still converting.
            QCOMPARE(core.workspace().enumAppState(), TQAppState::Converting);
            // Quitting the program while it converts.
        }
        // Checked without waiting: the converter processes must have ended by the time the
        // fixture's destruction returns.
        QCOMPARE(Fixtures::childProcessCount(), 0);
        // The folder has to be empty for both rows, the one cancelled by hand and the one
        // interrupted by closing.
        QCOMPARE(Fixtures::fileNames(out), QStringList());
    }
};

QTEST_MAIN(TestMainWindowList)
#include "tst_mainwindow_list.moc"
