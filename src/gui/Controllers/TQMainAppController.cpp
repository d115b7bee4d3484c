/*
 * Builds one main window and ties its pieces to the workspace, the conversion scheduler and the
 * file intake. User input reaches a piece through signals or through actions that are validated
 * when triggered; workspace changes come back through connectWorkspace to the tabs and the list.
 * stateChanged is where these paths meet: updateToolbarItems answers it by judging the actions
 * again from current facts. The window must be built before the workspace is connected, because
 * those connections need the pieces.
 */
#include "Controllers/TQMainAppController.h"

#include "Controllers/TQFileListPiece.h"
#include "Controllers/TQMainToolBar.h"
#include "Controllers/TQPreviewPiece.h"
#include "Controllers/TQRunPiece.h"
#include "Controllers/TQSettingsPanel.h"
#include "Controllers/TQTabStrip.h"
#include "Controllers/TQWindowActions.h"
#include "Conversion/TQConversionScheduler.h"
#include "Engine/Player/TQAudioPlayer.h"
#include "Import/TQFileIntake.h"
#include "Model/TQDataEngine.h"
#include "Model/TQEditorNeighbours.h"
#include "Models/TQMusicListModel.h"
#include "Views/TQFileListView.h"
#include "Views/TQHelpView.h"
#include "Views/TQImages.h"
#include "Views/TQInfoDrawer.h"
#include "Views/TQMainWindow.h"
#include "Views/TQTabBarView.h"
#include "Windows/TQFileInfoViewController.h"
#include "Windows/TQMetadataEditWndCtlr.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

TQMainAppController::TQMainAppController(QObject *parent)
    : QObject(parent), convert(std::make_unique<TQConversionScheduler>(space, nullptr)),
      fileIntake(std::make_unique<TQFileIntake>(space, nullptr))
{
    space.setEnumAppState(TQAppState::Idle);
    buildWindow();
    connectWorkspace();
    TQDataEngine::shareInstance().addNewMainWndCtlr(this);
    // Connected after connectWorkspace, and Qt calls slots in connection order: when an intake
    // finishes, the first row is selected before stateChanged goes out.
    connect(convert.get(), &TQConversionScheduler::runFinished, this, &TQMainAppController::stateChanged);
    connect(fileIntake.get(), &TQFileIntake::intakeFinished, this, &TQMainAppController::stateChanged);
}

TQMainAppController::~TQMainAppController()
{
    // Deregisters first, so the program's list of controllers no longer holds this one while it is
    // being taken apart.
    TQDataEngine::shareInstance().removeMainWndCtlr(this);
    // The scheduler cancels a run and waits for its transcoders.
    convert.reset();
    // The window takes the tab strip, list and settings panel with it. They were given references
    // to space, which is a member and therefore still alive here.
    delete mainWindow;
}

// The order follows the constructor arguments: the preview needs the list's view and model, the
// run piece and the toolbar need the preview's state view, and the toolbar also needs the action
// set.
void TQMainAppController::buildWindow()
{
    mainWindow = new TQMainWindow;
    mainWindow->setWindowIcon(TQImages::icon(QStringLiteral("tonquil")));
    mainWindow->setShouldClose([this] { return windowShouldClose(); });
    connect(mainWindow, &TQMainWindow::closed, this, &TQMainAppController::windowClosed);
    connect(mainWindow, &TQMainWindow::activated, this, &TQMainAppController::stateChanged);

    auto *central = new QWidget(mainWindow);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    tabs = new TQTabStrip(space, central);
    connect(tabs, &TQTabStrip::containerShown, this, &TQMainAppController::showContainer);
    connect(tabs, &TQTabStrip::formatAdded, this, &TQMainAppController::reflushDownPartSettingPanel);
    layout->addWidget(tabs->tabBar());

    list = new TQFileListPiece(space, *convert, central);
    // The info content is moved to the new selection before stateChanged, whose handler may close
    // the drawer.
    connect(list, &TQFileListPiece::selectionChanged, this, [this] {
        followSelectionInInfo();
        emit stateChanged();
    });
    connect(list, &TQFileListPiece::listChanged, this, [this] {
        refreshActionButton();
        updateHelpBar();
        emit stateChanged();
    });
    connect(list, &TQFileListPiece::filesDropped, this, &TQMainAppController::loadAndParseFiles);
    connect(list, &TQFileListPiece::editRequested, this, &TQMainAppController::clickMetadata);
    connect(list, &TQFileListPiece::infoRequested, this, &TQMainAppController::clickInfo);
    // A drop on a tab names no row, so both calls get -1. The entries are moved first and the
    // table is refreshed afterwards.
    connect(tabs, &TQTabStrip::entriesDropped, this,
            [this](const TQMusicList &entries, const QString &from, const QString &to) {
                list->dragMusicInfosFromFormatToFileContainer(entries, from, to, -1);
                list->refrushTabelAfterDragMusicInfosToRow(entries, -1);
            });
    layout->addWidget(list->listView(), 1);

    preview = new TQPreviewPiece(
        space, list->listView(), list->model(), [this] { return isKeyWindow(); }, this);
    // List and preview need each other. The list is built first and learns of the preview here;
    // until then its preview pointer is null.
    list->setPreview(preview);
    connect(preview, &TQPreviewPiece::stateChanged, this, &TQMainAppController::stateChanged);

    _vOperation = new TQSettingsPanel(space, central);
    connect(_vOperation, &TQSettingsPanel::addFilesClicked, this, &TQMainAppController::clickAddFiles);
    connect(_vOperation, &TQSettingsPanel::deleteClicked, this, &TQMainAppController::clickDeleteFile);
    connect(_vOperation, &TQSettingsPanel::clearClicked, this, &TQMainAppController::clickClear);
    layout->addWidget(_vOperation);
    _viewHelpBar = new TQHelpView(central);
    _viewHelpBar->setFixedHeight(26);
    layout->addWidget(_viewHelpBar);

    run = new TQRunPiece(space, *convert, *fileIntake, mainWindow, preview->stateView(), this);
    connect(run, &TQRunPiece::runningChanged, this, &TQMainAppController::runningChanged);
    connect(run, &TQRunPiece::stateChanged, this, &TQMainAppController::stateChanged);
    connect(run, &TQRunPiece::cellsChanged, list, &TQFileListPiece::updateVisibleCells);
    // The scheduler and the intake exist before the window does, so the run piece can only be set
    // as their view now.
    convert->setView(run);
    fileIntake->setView(run);

    mainWindow->setCentralWidget(central);
    _infoDrawer = new TQInfoDrawer(central);

    // The callback reads the facts afresh on each call instead of storing them. On a tab whose
    // format is in getCanNotRemoveFormatContainer, for example, fixedTab is true, and an empty
    // help address makes hasHelp false.
    windowActions = new TQWindowActions(
        [this] {
            TQWindowActions::Facts facts;
            facts.appState = space.enumAppState();
            facts.tabEntries = getCurentTabMusicCount();
            facts.allEntries = space.getTotalNeedConvertMusic();
            facts.selected = isSelectedMusic();
            facts.fixedTab =
                TQDataEngine::getCanNotRemoveFormatContainer().contains(space.getSelectedMusicFormat());
            facts.hasHelp = !helpAddress().isEmpty();
            facts.windowOpen = windowOpen;
            return facts;
        },
        this);
    connectActions();
    _toolBar = new TQMainToolBar(*windowActions, preview->stateView(), mainWindow);
    mainWindow->addToolBar(Qt::TopToolBarArea, _toolBar);
    mainWindow->resize(880, 600);
    // Only the height is fixed: the width follows the contents, so no text is cut at any font or scale.
    mainWindow->setMinimumHeight(420);
    // Connected last, when the toolbar, actions and panel it touches all exist. The direct call
    // below sets the first state, since earlier emissions did not reach it.
    connect(this, &TQMainAppController::stateChanged, this, &TQMainAppController::updateToolbarItems);
    updateToolbarItems();
}

void TQMainAppController::connectActions()
{
    // A key can reach a command whose state changed since the last update: the rules
    // are asked again (the action updates them first).
    const auto bind = [this](TQCommand command, auto slot) {
        // std::invoke takes both member function pointers and the lambdas below that expect the
        // controller as argument. The slot may also be a signal: invoking preferencesRequested
        // simply emits it.
        connect(windowActions->action(command), &QAction::triggered, this, [this, command, slot] {
            if (windowActions->validate(command))
                std::invoke(slot, this);
        });
    };
    bind(TQCommand::Open, &TQMainAppController::clickAddFiles);
    bind(TQCommand::OpenFolder, &TQMainAppController::clickAddFolder);
    bind(TQCommand::AddNewFormat, &TQMainAppController::clickAddNewFormat);
    bind(TQCommand::CloseTab, &TQMainAppController::closeTab);
    bind(TQCommand::Delete, &TQMainAppController::clickDeleteFile);
    bind(TQCommand::Clear, &TQMainAppController::clickClear);
    bind(TQCommand::MetadataEdit, &TQMainAppController::clickMetadata);
    bind(TQCommand::FileInfo, &TQMainAppController::clickInfo);
    bind(TQCommand::Preference, &TQMainAppController::preferencesRequested);
    bind(TQCommand::Start, &TQMainAppController::clickStart);
    // Start and Stop share one handler; the validation before it tells which of the two commands
    // may run.
    bind(TQCommand::Stop, &TQMainAppController::clickStart);
    bind(TQCommand::MoveNext, [](TQMainAppController *c) { c->moveSelectedTo(TQMoveDirection::Next); });
    bind(TQCommand::MovePre, [](TQMainAppController *c) { c->moveSelectedTo(TQMoveDirection::Previous); });
    bind(TQCommand::NextTab, [](TQMainAppController *c) { c->moveTabSelectedTo(TQMoveDirection::Next); });
    bind(TQCommand::PreTab, [](TQMainAppController *c) { c->moveTabSelectedTo(TQMoveDirection::Previous); });
    bind(TQCommand::Help, &TQMainAppController::clickHelp);
    // A QAction's shortcut works only once the action belongs to a widget, so each is added to the
    // window itself and does not depend on a menu.
    for (QAction *item : windowActions->all())
        mainWindow->addAction(item);
}

// Updates the window's actions directly and does not emit stateChanged, so a listener to that
// signal is not called back from here.
void TQMainAppController::setWindowOpen(bool open)
{
    windowOpen = open;
    windowActions->updateActions();
}

bool TQMainAppController::isKeyWindow() const
{
    return mainWindow && mainWindow->isActiveWindow();
}

// Only the last window asks and empties its containers. With two controllers registered, size() is
// 2 and the whole block is skipped; with one, a count above 0 brings up the question. Returning
// false leaves the run, the containers and the player untouched.
bool TQMainAppController::windowShouldClose()
{
    const TQMusicInfoPtr playing = TQAudioPlayer::shareAudioPlayer().playingMusic();
    if (TQDataEngine::shareInstance().getAllMainWndCtlr().size() < 2) {
        if (space.getTotalNeedConvertMusic() > 0) {
            QMessageBox ask(QMessageBox::Warning, QStringLiteral("Warnning"), QStringLiteral("Warnning"),
                            QMessageBox::NoButton, mainWindow);
            ask.setInformativeText(
                QStringLiteral("Do you want to close all window without save information?"));
            QPushButton *cancel = ask.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
            ask.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            // Cancel is both the default and the escape button, so Enter on the opened box, Escape
            // and closing the box all count as Cancel and keep the window.
            ask.setDefaultButton(cancel);
            ask.setEscapeButton(cancel);
            ask.exec();
            if (ask.clickedButton() == cancel)
                return false;
        }
        // A run in progress is cancelled first: its transcoders end, partial outputs go.
        if (enumAppState() == TQAppState::Converting)
            convert->clickCancelAll();
        // Comes after the cancel, so the containers are not reset under a run that still uses
        // their entries.
        for (const QString &name : space.formatNames())
            space.createArrayForFormate(name);
    }
    // The player is shared by the program, so it is stopped only if the playing entry's format has
    // a container in this window.
    if (playing && space.formatNames().contains(playing->getStrMusicType()))
        stopPlayerWithRefreshUI();
    return true;
}

// The two states exclude each other, so at most one cancel is sent; in any other state nothing
// happens.
void TQMainAppController::stopWork()
{
    if (enumAppState() == TQAppState::Converting)
        convert->clickCancelAll();
    else if (enumAppState() == TQAppState::Loading)
        fileIntake->cancelLoading();
}

// Pieces

QToolBar *TQMainAppController::toolBar() const
{
    return _toolBar;
}

// Containers and tabs

void TQMainAppController::addDefaultTabs()
{
    // A tab is added only when addFormatContainer accepts the name, so a refused name does not get
    // a second tab.
    for (const QString &name : TQDataEngine::getCanNotRemoveFormatContainer()) {
        if (space.addFormatContainer(name))
            addNewTab(name);
    }
    selectTab(0);
    for (const QString &name : space.formatNames())
        space.createArrayForFormate(name);
    refreshTabCount();
    refreshListView();
}

void TQMainAppController::reNewDefaultWindow()
{
    // The tabs must go before the defaults are added, or the new ones would be appended to the
    // old.
    removeallTabs();
    addDefaultTabs();
    refreshListView();
}

// A negative index, as a tab bar without tabs reports, gives an empty name. When no setting is
// found for a name, the panel keeps its values while the list still switches.
void TQMainAppController::showContainer(int index)
{
    const QString name = index >= 0 ? tabs->tabBar()->tabLabel(index) : QString();
    // Set before the list and the listeners are told, because the selected format decides what
    // getCurTableDatasource and the action facts refer to.
    space.setSelectedMusicFormat(name);
    if (const TQFormatSetting *setting = space.getFormatSettingForFormatName(name))
        reflushDownPartSettingPanel(*setting);
    list->showFormat(name);
    emit stateChanged();
}

// Panel, toolbar, status

void TQMainAppController::updateHelpBar()
{
    _viewHelpBar->setTipsStr(space.statusText());
}

void TQMainAppController::updateToolbarItems()
{
    if (!_toolBar)
        return;
    _toolBar->setRunning(enumAppState() == TQAppState::Converting);
    // Has to precede the test below, which reads the enabled state this call has just worked out:
    // the drawer closes once File Info is no longer allowed.
    windowActions->updateActions();
    if (!infoAction()->isEnabled() && _infoDrawer && !_infoDrawer->isClosed())
        _infoDrawer->close();
    _vOperation->updateLinks();
}

// File info and tag editor

void TQMainAppController::clickInfo()
{
    // Reduces a multiple selection to its lowest row, so the drawer and the list point at the same
    // entry.
    const TQMusicInfoPtr entry = list->takeFirstSelectedEntry();
    if (!entry)
        return;
    // Created on first use and kept. Until then followSelectionInInfo has nothing to update.
    if (!_fileInfoCtlr) {
        _fileInfoCtlr = new TQFileInfoViewController;
        _infoDrawer->setContentView(_fileInfoCtlr);
    }
    _fileInfoCtlr->setMusicInfo(entry);
    _fileInfoCtlr->updateInfo();
    // A second click with the drawer open closes it, after its content has been refreshed.
    _infoDrawer->toggle();
}

void TQMainAppController::followSelectionInInfo()
{
    const QList<int> rows = list->listView()->selectedRows();
    // With nothing selected the content stays on the last entry instead of being blanked.
    if (!_fileInfoCtlr || rows.isEmpty())
        return;
    _fileInfoCtlr->setMusicInfo(list->model()->entryAt(rows.first()));
    _fileInfoCtlr->updateInfo();
}

// Tags are not edited during a conversion. The editor is created once, with this controller as the
// delegate that answers its questions about neighbouring entries.
void TQMainAppController::clickMetadata()
{
    const TQMusicInfoPtr entry = list->takeFirstSelectedEntry();
    if (!entry || enumAppState() == TQAppState::Converting)
        return;
    if (!_metadataCtlr) {
        _metadataCtlr = new TQMetadataEditWndCtlr(mainWindow);
        _metadataCtlr->setCustomDelegate(this);
    }
    _metadataCtlr->setMusicInfo(entry);
    // Blocks in a nested event loop until the editor closes, so the announcement below comes after
    // the editing.
    _metadataCtlr->exec();
    // The row shows the artist from the tags.
    space.entryDidChange(entry);
}

bool TQMainAppController::isMetadataEditWndCltrCanPerformFunction(TQMetadataEditWndCtlr *editor,
                                                                  TQNeighbour function)
{
    const TQMusicList *entries = space.getCurTableDatasource();
    // With no current container or no editor the answer is false, so the lists are not
    // dereferenced when null.
    return entries && editor &&
           TQEditorNeighbours::canPerformFunction(*entries, editor->musicInfo(), function);
}

// Steps the editor through the list and takes the selection along. If the neighbour is row 2, row
// 2 is selected and its entry returned; a negative row returns null and leaves the selection
// alone.
TQMusicInfoPtr TQMainAppController::metadataEditWndCltrAskMusicInfo(TQMetadataEditWndCtlr *editor,
                                                                    TQNeighbour function)
{
    const TQMusicList *entries = space.getCurTableDatasource();
    if (!entries || !editor)
        return nullptr;
    const int row = TQEditorNeighbours::neighbourRow(*entries, editor->musicInfo(), function);
    if (row < 0)
        return nullptr;
    list->listView()->setSelectedRow(row);
    return entries->at(row);
}

// Run and intake

void TQMainAppController::runningChanged(bool running)
{
    tabs->setRunning(running);
    setSettingPanelEnable(!running);
}

void TQMainAppController::connectWorkspace()
{
    // Both starting signals end the preview, whether it is a conversion or an intake that begins.
    connect(convert.get(), &TQConversionScheduler::runStarting, preview,
            &TQPreviewPiece::stopPlayerWithRefreshUI);
    connect(fileIntake.get(), &TQFileIntake::intakeStarting, preview,
            &TQPreviewPiece::stopPlayerWithRefreshUI);
    connect(fileIntake.get(), &TQFileIntake::intakeFinished, this, [this] {
        // Only an empty selection is filled, so adding files does not move the user away from a
        // chosen row.
        if (list->listView()->selectedRows().isEmpty())
            list->listView()->setSelectedRow(0);
    });
    // Shared by insertion and removal, so the tab counts and the rows are refreshed together.
    const auto countsChanged = [this] {
        tabs->refreshTabCount();
        list->refreshListView();
    };
    connect(&space, &TQWorkspace::entriesInserted, this, countsChanged);
    connect(&space, &TQWorkspace::entriesRemoved, this,
            [this, countsChanged](const QString &format, int, const TQMusicList &removed) {
                // An entry renamed to another container by a move plays on there.
                for (const TQMusicInfoPtr &entry : removed) {
                    // An entry's type tells a move from a deletion. Moved from A to B, it already
                    // says B when A reports the removal, so playback goes on; deleted from A, it
                    // still says A and the preview is told.
                    if (entry->strMusicType == format)
                        preview->entryWillBeRemoved(entry);
                }
                countsChanged();
            });
}
