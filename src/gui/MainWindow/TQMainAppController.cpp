/*
 * Assembles one main window and joins it to a conversion scheduler and a file intake that work on
 * the same workspace. Signals between the pieces are connected here, and changes that concern the
 * menus or toolbar meet in stateChanged, which has the action rules applied again. Commands travel
 * the other way: an action fires, its rule is checked once more, and the piece that does the work
 * is called. The controller is registered with the shared data engine while it lives, which lets
 * the closing code tell whether other windows remain.
 */
#include "gui/MainWindow/TQMainAppController.h"

#include "gui/MainWindow/TQFileListPiece.h"
#include "gui/MainWindow/TQMainToolBar.h"
#include "gui/MainWindow/TQPreviewPiece.h"
#include "gui/MainWindow/TQRunPiece.h"
#include "gui/MainWindow/TQSettingsPanel.h"
#include "gui/MainWindow/TQTabStrip.h"
#include "gui/Actions/TQWindowActions.h"
#include "core/Conversion/TQConversionScheduler.h"
#include "player/TQAudioPlayer.h"
#include "core/Import/TQFileIntake.h"
#include "core/Model/TQDataEngine.h"
#include "core/Model/TQEditorNeighbours.h"
#include "gui/MainWindow/TQMusicListModel.h"
#include "gui/MainWindow/TQFileListView.h"
#include "gui/Widgets/TQHelpView.h"
#include "gui/Widgets/TQImages.h"
#include "gui/FileInfo/TQInfoDrawer.h"
#include "gui/MainWindow/TQMainWindow.h"
#include "gui/MainWindow/TQTabBarView.h"
#include "gui/FileInfo/TQFileInfoViewController.h"
#include "gui/TagEditor/TQMetadataEditWndCtlr.h"
#include "gui/Sync/TQSyncMemory.h"
#include "gui/Sync/TQSyncSheet.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

// The workspace is declared before the scheduler and the intake, so it exists when they are
// constructed with it and outlives them on destruction. Both start with a null view because the
// run piece that serves as their view is only made in buildWindow().
TQMainAppController::TQMainAppController(QObject *parent)
    : QObject(parent), convert(std::make_unique<TQConversionScheduler>(space, nullptr)),
      fileIntake(std::make_unique<TQFileIntake>(space, nullptr))
{
    space.setEnumAppState(TQAppState::Idle);
    buildWindow();
    // Needs the preview and the list, so it has to follow buildWindow(). It also precedes the
    // connections below: direct slots run in connection order, so after an intake the first row is
    // selected before stateChanged has the actions evaluated.
    connectRunAndIntake();
    TQDataEngine::shareInstance().addNewMainWndCtlr(this);
    connect(convert.get(), &TQConversionScheduler::runFinished, this, &TQMainAppController::stateChanged);
    connect(fileIntake.get(), &TQFileIntake::intakeFinished, this, &TQMainAppController::stateChanged);
}

TQMainAppController::~TQMainAppController()
{
    // Leaves the shared list first, so nobody finds a half-destroyed controller there while the
    // scheduler waits.
    TQDataEngine::shareInstance().removeMainWndCtlr(this);
    // The scheduler cancels a run and waits for its transcoders.
    convert.reset();
    // Deleted after the scheduler, so the widgets still exist while a run winds down. Deleting the
    // window also deletes its child widgets.
    delete mainWindow;
}

void TQMainAppController::buildWindow()
{
    mainWindow = new TQMainWindow;
    mainWindow->setWindowIcon(TQImages::icon(QStringLiteral("tonquil")));
    // The window asks through this callback, so a false from windowShouldClose() can keep it open.
    mainWindow->setShouldClose([this] { return windowShouldClose(); });
    connect(mainWindow, &TQMainWindow::closed, this, &TQMainAppController::windowClosed);
    connect(mainWindow, &TQMainWindow::activated, this, &TQMainAppController::stateChanged);

    auto *central = new QWidget(mainWindow);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    tabs = new TQTabStrip(space, central);
    layout->addWidget(tabs);
    list = new TQFileListPiece(space, *convert, central);
    layout->addWidget(list, 1);
    _vOperation = new TQSettingsPanel(space, central);
    layout->addWidget(_vOperation);
    _viewHelpBar = new TQHelpView(central);
    _viewHelpBar->setFixedHeight(26);
    layout->addWidget(_viewHelpBar);
    preview = new TQPreviewPiece(space);
    run = new TQRunPiece(space, *convert, *fileIntake, mainWindow, this);
    // Replaces the null views from the constructor. This must happen before a run or an intake can
    // start.
    convert->setView(run);
    fileIntake->setView(run);

    // The order of these three matters: the settings panel and the list switch to the new format
    // first, so the facts read on stateChanged describe the tab now shown.
    connect(tabs, &TQTabStrip::containerShown, _vOperation, &TQSettingsPanel::showFormat);
    connect(tabs, &TQTabStrip::containerShown, list, &TQFileListPiece::showFormat);
    connect(tabs, &TQTabStrip::containerShown, this, &TQMainAppController::stateChanged);
    connect(tabs, &TQTabStrip::formatAdded, _vOperation, &TQSettingsPanel::reflushDownPartSettingPanel);
    connect(tabs, &TQTabStrip::entriesDropped, list,
            [this](const TQMusicList &entries, const QString &from, const QString &to) {
                // A drop on a tab names no row, so -1 is passed as the row to both calls. The
                // entries are moved before the table is refreshed for them.
                list->dragMusicInfosFromFormatToFileContainer(entries, from, to, -1);
                list->refrushTabelAfterDragMusicInfosToRow(entries, -1);
            });

    connect(list, &TQFileListView::selectionDidChange, this, [this] {
        // The file info is updated before the signal, so listeners find it already on the new
        // selection.
        followSelectionInInfo();
        emit stateChanged();
    });
    connect(list, &TQFileListPiece::listChanged, _vOperation, &TQSettingsPanel::refreshActionButton);
    connect(list, &TQFileListPiece::listChanged, _viewHelpBar,
            [this] { _viewHelpBar->setTipsStr(space.statusText()); });
    connect(list, &TQFileListPiece::listChanged, this, &TQMainAppController::stateChanged);
    connect(list, &TQFileListPiece::filesDropped, run, &TQRunPiece::loadAndParseFiles);
    connect(list, &TQFileListPiece::editRequested, this, &TQMainAppController::clickMetadata);
    connect(list, &TQFileListPiece::infoRequested, this, &TQMainAppController::clickInfo);
    connect(list, &TQFileListPiece::playToggled, preview, &TQPreviewPiece::togglePlay);
    connect(list, &TQFileListPiece::playRequested, preview, &TQPreviewPiece::playMusic);
    connect(list, &TQFileListPiece::seekRequested, preview, &TQPreviewPiece::seekBy);

    connect(_vOperation, &TQSettingsPanel::addFilesClicked, run, &TQRunPiece::clickAddFiles);
    connect(_vOperation, &TQSettingsPanel::deleteClicked, list, &TQFileListPiece::clickDeleteFile);
    connect(_vOperation, &TQSettingsPanel::clearClicked, list, &TQFileListPiece::clickClear);

    connect(preview, &TQPreviewPiece::stateChanged, this, &TQMainAppController::stateChanged);
    connect(preview, &TQPreviewPiece::cellsChanged, list, &TQFileListPiece::updateVisibleCells);
    connect(preview, &TQPreviewPiece::nextStarted, list, &TQFileListPiece::scrollToEntry);

    connect(run, &TQRunPiece::runningChanged, tabs, &TQTabStrip::setRunning);
    // The flag is inverted: a running conversion disables the settings, and its end enables them
    // again.
    connect(run, &TQRunPiece::runningChanged, _vOperation,
            [this](bool running) { _vOperation->setSettingPanelEnable(!running); });
    connect(run, &TQRunPiece::runningChanged, preview, &TQPreviewPiece::showRun);
    connect(run, &TQRunPiece::progressChanged, preview, &TQPreviewPiece::showRunProgress);
    connect(run, &TQRunPiece::stateChanged, this, &TQMainAppController::stateChanged);
    connect(run, &TQRunPiece::cellsChanged, list, &TQFileListPiece::updateVisibleCells);

    mainWindow->setCentralWidget(central);
    _infoDrawer = new TQInfoDrawer(central);

    // The facts are gathered from the workspace and the list at the time of the call, so no copy
    // has to be kept in step. The lambda uses the list without a null check, so the list must be
    // created first.
    windowActions = new TQWindowActions(
        [this] {
            TQWindowActions::Facts facts;
            facts.appState = space.enumAppState();
            facts.tabEntries = list->getCurentTabMusicCount();
            facts.allEntries = space.getTotalNeedConvertMusic();
            facts.selected = list->isSelectedMusic();
            facts.fixedTab =
                TQDataEngine::getCanNotRemoveFormatContainer().contains(space.getSelectedMusicFormat());
            facts.hasHelp = !TQSettingsPanel::helpAddress().isEmpty();
            facts.windowOpen = windowOpen;
            return facts;
        },
        this);
    // Binds to the tabs, list, run and settings pieces, so all of them must exist by now.
    connectActions();
    _toolBar = new TQMainToolBar(*windowActions, preview, mainWindow);
    mainWindow->addToolBar(Qt::TopToolBarArea, _toolBar);
    mainWindow->resize(880, 600);
    // Only the height is fixed: the width follows the contents, so no text is cut at any font or scale.
    mainWindow->setMinimumHeight(420);
    // Connected after the toolbar exists. Signals sent earlier in the build didn't reach this
    // slot, hence the direct call that follows to set the first state.
    connect(this, &TQMainAppController::stateChanged, this, &TQMainAppController::updateToolbarItems);
    updateToolbarItems();
}

void TQMainAppController::connectActions()
{
    // A key can reach a command whose state changed since the last update: the rules
    // are asked again (the action updates them first).
    const auto bind = [this](TQCommand command, auto *receiver, auto slot) {
        // The receiver is also the connection's context object, so Qt drops the connection when
        // the receiver is destroyed and the captured pointer isn't used afterwards.
        connect(windowActions->action(command), &QAction::triggered, receiver,
                [this, command, receiver, slot] {
                    if (windowActions->validate(command))
                        std::invoke(slot, receiver);
                });
    };
    bind(TQCommand::Open, run, &TQRunPiece::clickAddFiles);
    bind(TQCommand::OpenFolder, run, &TQRunPiece::clickAddFolder);
    bind(TQCommand::SyncLibrary, this, [](TQMainAppController *c) { c->openSyncSheet(); });
    bind(TQCommand::AddNewFormat, tabs, &TQTabStrip::clickAddNewFormat);
    bind(TQCommand::CloseTab, tabs, &TQTabStrip::closeTab);
    bind(TQCommand::Delete, list, &TQFileListPiece::clickDeleteFile);
    bind(TQCommand::Clear, list, &TQFileListPiece::clickClear);
    bind(TQCommand::MetadataEdit, this, &TQMainAppController::clickMetadata);
    bind(TQCommand::FileInfo, this, &TQMainAppController::clickInfo);
    // The target here is itself a signal; invoking it emits it, which passes the request on to
    // whoever listens.
    bind(TQCommand::Preference, this, &TQMainAppController::preferencesRequested);
    // Start and Stop lead to the same function, so it must tell the two cases apart itself; the
    // bindings differ only in the rule that is checked.
    bind(TQCommand::Start, run, &TQRunPiece::clickStart);
    bind(TQCommand::Stop, run, &TQRunPiece::clickStart);
    bind(TQCommand::MoveNext, list, [](TQFileListPiece *l) { l->moveSelectedTo(TQMoveDirection::Next); });
    bind(TQCommand::MovePre, list, [](TQFileListPiece *l) { l->moveSelectedTo(TQMoveDirection::Previous); });
    bind(TQCommand::NextTab, tabs, [](TQTabStrip *t) { t->moveTabSelectedTo(TQMoveDirection::Next); });
    bind(TQCommand::PreTab, tabs, [](TQTabStrip *t) { t->moveTabSelectedTo(TQMoveDirection::Previous); });
    bind(TQCommand::Help, _vOperation, &TQSettingsPanel::clickHelp);
    // Adding the actions to the window lets their shortcuts work there even for an action that no
    // menu or toolbar shows.
    for (QAction *item : windowActions->all())
        mainWindow->addAction(item);
}

void TQMainAppController::setWindowOpen(bool open)
{
    // Set before the update, because the facts read this flag while the rules are evaluated.
    windowOpen = open;
    windowActions->updateActions();
}

bool TQMainAppController::isKeyWindow() const
{
    return mainWindow && mainWindow->isActiveWindow();
}

bool TQMainAppController::windowShouldClose()
{
    // Taken before the run is cancelled and the arrays are created again, so the check at the end
    // concerns the entry that was playing when the close was requested.
    const TQMusicInfoPtr playing = TQAudioPlayer::shareAudioPlayer().playingMusic();
    // This controller counts itself, so a size of 1 means it is the last one. With 2 or more, the
    // question, the cancel and the new arrays are skipped and only the player check remains.
    if (TQDataEngine::shareInstance().getAllMainWndCtlr().size() < 2) {
        if (space.getTotalNeedConvertMusic() > 0) {
            QMessageBox ask(QMessageBox::Warning, tr("Warnning"), tr("Warnning"),
                            QMessageBox::NoButton, mainWindow);
            ask.setInformativeText(
                tr("Do you want to close all window without save information?"));
            QPushButton *cancel = ask.addButton(tr("Cancel"), QMessageBox::RejectRole);
            ask.addButton(tr("OK"), QMessageBox::AcceptRole);
            // Cancel is both the default and the escape button, so Enter, Escape and closing the
            // box all keep the window open. That return comes before anything has been changed.
            ask.setDefaultButton(cancel);
            ask.setEscapeButton(cancel);
            ask.exec();
            if (ask.clickedButton() == cancel)
                return false;
        }
        // A run in progress is cancelled first: its transcoders end, partial outputs go.
        if (space.enumAppState() == TQAppState::Converting)
            convert->clickCancelAll();
        for (const QString &name : space.formatNames())
            space.createArrayForFormate(name);
    }
    // The player is shared between windows, so it is stopped only if the playing entry's type is
    // among this workspace's formats.
    if (playing && space.formatNames().contains(playing->getStrMusicType()))
        preview->stopPlayerWithRefreshUI();
    return true;
}

// A workspace has one state at a time, so at most one of the two is cancelled; when idle, nothing
// happens.
void TQMainAppController::stopWork()
{
    if (space.enumAppState() == TQAppState::Converting)
        convert->clickCancelAll();
    else if (space.enumAppState() == TQAppState::Loading)
        fileIntake->cancelLoading();
}

// Containers and tabs

void TQMainAppController::addDefaultTabs()
{
    for (const QString &name : TQDataEngine::getCanNotRemoveFormatContainer()) {
        // A tab is added only if the workspace accepts the container, so a refused name gets no
        // tab.
        if (space.addFormatContainer(name))
            tabs->addNewTab(name);
    }
    tabs->selectTab(0);
    for (const QString &name : space.formatNames())
        space.createArrayForFormate(name);
    // Counts and list are refreshed last, after the arrays they are drawn from have been created.
    tabs->refreshTabCount();
    list->refreshListView();
}

void TQMainAppController::reNewDefaultWindow()
{
    // The old tabs go first, so that selecting tab 0 in addDefaultTabs() picks one of the new
    // tabs.
    tabs->removeallTabs();
    addDefaultTabs();
    list->refreshListView();
}

void TQMainAppController::openSyncSheet(const QString &destination)
{
    // One sheet exists at a time, and a second request brings it to the front. Remembered settings
    // replace its request only if a destination was given, something is remembered for it and no
    // sync is running.
    if (_syncSheet) {
        if (!destination.isEmpty() && !_syncSheet->isRunning())
            if (const std::optional<TQSyncRequest> remembered = TQSyncMemory::recall(destination))
                _syncSheet->setRequest(*remembered);
        _syncSheet->raise();
        _syncSheet->activateWindow();
        return;
    }
    _syncSheet = new TQSyncSheet(mainWindow);
    // Closing deletes the sheet, and the QPointer then turns null by itself, so the next call
    // builds a new one.
    _syncSheet->setAttribute(Qt::WA_DeleteOnClose);
    const std::optional<TQSyncRequest> remembered =
        destination.isEmpty() ? std::nullopt : TQSyncMemory::recall(destination);
    // Remembered settings come first, then the shown tab's format. If neither is found, the sheet
    // keeps the request it was created with.
    if (remembered) {
        _syncSheet->setRequest(*remembered);
    } else if (const std::optional<TQFormatSetting> shown =
                   TQDataEngine::shareInstance().getFormatWithName(space.getSelectedMusicFormat())) {
        TQSyncRequest fresh;
        fresh.setting = *shown;
        _syncSheet->setRequest(fresh);
    }
    // The sync shares the preview strip's progress display with conversion runs. These connections
    // end with the sheet, so reopening doesn't double them.
    connect(_syncSheet, &TQSyncSheet::runningChanged, preview, &TQPreviewPiece::showRun);
    connect(_syncSheet, &TQSyncSheet::progressChanged, preview, &TQPreviewPiece::showRunProgress);
    _syncSheet->open();
}

// Toolbar

void TQMainAppController::updateToolbarItems()
{
    // Guards against a call before buildWindow() has made the toolbar.
    if (!_toolBar)
        return;
    _toolBar->setRunning(space.enumAppState() == TQAppState::Converting);
    // Must precede the test below, which reads the enabled state that this call brings up to date.
    windowActions->updateActions();
    if (!windowActions->action(TQCommand::FileInfo)->isEnabled() && _infoDrawer && !_infoDrawer->isClosed())
        _infoDrawer->close();
    _vOperation->updateLinks();
}

// File info and tag editor

void TQMainAppController::clickInfo()
{
    const TQMusicInfoPtr entry = list->takeFirstSelectedEntry();
    if (!entry)
        return;
    // Created on first use and then kept. Until then the pointer is null, which
    // followSelectionInInfo() takes as a sign that there is nothing to update.
    if (!_fileInfoCtlr) {
        _fileInfoCtlr = new TQFileInfoViewController;
        _infoDrawer->setContentView(_fileInfoCtlr);
    }
    _fileInfoCtlr->setMusicInfo(entry);
    _fileInfoCtlr->updateInfo();
    // The content is filled before the drawer moves. As this is a toggle, asking again while it is
    // open closes it.
    _infoDrawer->toggle();
}

void TQMainAppController::followSelectionInInfo()
{
    const QList<int> rows = list->selectedRows();
    // An empty selection leaves the last entry's information in place; with several rows selected,
    // the first in the list is used.
    if (!_fileInfoCtlr || rows.isEmpty())
        return;
    _fileInfoCtlr->setMusicInfo(list->musicModel()->entryAt(rows.first()));
    _fileInfoCtlr->updateInfo();
}

void TQMainAppController::clickMetadata()
{
    const TQMusicInfoPtr entry = list->takeFirstSelectedEntry();
    // The state is tested here as well as in the action rule, because a request from the list
    // arrives directly and bypasses that rule.
    if (!entry || space.enumAppState() == TQAppState::Converting)
        return;
    if (!_metadataCtlr) {
        _metadataCtlr = new TQMetadataEditWndCtlr(mainWindow);
        _metadataCtlr->setCustomDelegate(this);
    }
    _metadataCtlr->setMusicInfo(entry);
    // Blocks in its own event loop until the editor closes, so the row is refreshed after the
    // editing. Meanwhile the editor can call the two neighbour functions below.
    _metadataCtlr->exec();
    // The row shows the artist from the tags.
    space.entryDidChange(entry);
}

// Answers false when there is no current table or no editor, so the rows are never consulted
// without both.
bool TQMainAppController::isMetadataEditWndCltrCanPerformFunction(TQMetadataEditWndCtlr *editor,
                                                                  TQNeighbour function)
{
    const TQMusicList *entries = space.getCurTableDatasource();
    return entries && editor &&
           TQEditorNeighbours::canPerformFunction(*entries, editor->musicInfo(), function);
}

TQMusicInfoPtr TQMainAppController::metadataEditWndCltrAskMusicInfo(TQMetadataEditWndCtlr *editor,
                                                                    TQNeighbour function)
{
    const TQMusicList *entries = space.getCurTableDatasource();
    if (!entries || !editor)
        return nullptr;
    const int row = TQEditorNeighbours::neighbourRow(*entries, editor->musicInfo(), function);
    // A negative row means there is no neighbour in that direction; the selection then stays where
    // it is.
    if (row < 0)
        return nullptr;
    // Moves the list's selection along with the editor. The same number indexes the list and the
    // workspace's entries, so both must keep the same order.
    list->setSelectedRow(row);
    return entries->at(row);
}

// Run and intake

void TQMainAppController::connectRunAndIntake()
{
    // Playback is stopped at the start of a run, and likewise of an intake, through the preview
    // piece so that its display is refreshed too.
    connect(convert.get(), &TQConversionScheduler::runStarting, preview,
            &TQPreviewPiece::stopPlayerWithRefreshUI);
    connect(fileIntake.get(), &TQFileIntake::intakeStarting, preview,
            &TQPreviewPiece::stopPlayerWithRefreshUI);
    connect(fileIntake.get(), &TQFileIntake::intakeFinished, list, [this] {
        // Only an empty selection is filled, so adding files doesn't take away rows the user has
        // already selected.
        if (list->selectedRows().isEmpty())
            list->setSelectedRow(0);
    });
}
