/*
 * Gives the menus, the delegate and the window's pieces a single front for one main window. Most
 * operations are inline forwards to a piece, and they rely on the piece pointers that buildWindow
 * sets during construction. The workspace is held by value and the scheduler and intake by
 * unique_ptr, while the pieces belong to the window or to this object through Qt parents.
 * Accessors hand out pointers and references without giving up ownership.
 */
#pragma once

#include "Controllers/TQFileListPiece.h"
#include "Controllers/TQMainToolBar.h"
#include "Controllers/TQPreviewPiece.h"
#include "Controllers/TQRunPiece.h"
#include "Controllers/TQSettingsPanel.h"
#include "Controllers/TQTabStrip.h"
#include "Controllers/TQWindowActions.h"
#include "Model/ITQMainWndCtlr.h"
#include "Model/TQWorkspace.h"
#include "Windows/ITQMetadataEditWndCtlrDelegate.h"

#include <QObject>
#include <memory>

class QAction;
class QMenu;
class QMimeData;
class QToolBar;
class TQConversionScheduler;
class TQFileInfoViewController;
class TQFileIntake;
class TQFileListView;
class TQHelpView;
class TQInfoDrawer;
class TQItemStateView;
class TQMainWindow;
class TQMetadataEditWndCtlr;
class TQTabBarView;
// An unscoped type could not be declared this way without naming its underlying type; a scoped
// enum defaults to int, which is enough to pass it by value.
enum class TQDropPosition;

/// The main window's controller: it owns the workspace, the conversion run and the
/// intake from the core, and wires the window's pieces (tab strip, file list, settings
/// panel, run and intake, preview, actions). The named operations forward to the piece
/// that does the work.
class TQMainAppController : public QObject, public ITQMainWndCtlr, public ITQMetadataEditWndCtlrDelegate
{
    Q_OBJECT
public:
    // parent owns the controller only; the window has no Qt parent and is deleted by the
    // destructor.
    explicit TQMainAppController(QObject *parent = nullptr);
    ~TQMainAppController() override;

    TQMainWindow *window() const { return mainWindow; }
    TQWorkspace &workspace() { return space; }
    // Valid until destruction begins, as the destructor resets the scheduler before it deletes the
    // window.
    TQConversionScheduler &scheduler() { return *convert; }
    TQFileIntake &intake() { return *fileIntake; }
    TQRunPiece *runPiece() const { return run; }
    TQWindowActions *actions() const { return windowActions; }
    TQFileListView *listView() const { return list->listView(); }
    TQTabBarView *tabBar() const { return tabs->tabBar(); }
    TQItemStateView *stateView() const { return preview->stateView(); }
    TQHelpView *helpBar() const { return _viewHelpBar; }
    // Taken from the toolbar, unlike the two actions below, which come from the window's action
    // set.
    QAction *startAction() const { return _toolBar->startAction(); }
    QAction *addFormatAction() const { return windowActions->action(TQCommand::AddNewFormat); }
    QAction *infoAction() const { return windowActions->action(TQCommand::FileInfo); }
    QToolBar *toolBar() const;
    // The workspace holds the state, so there is no second copy here to keep in step.
    TQAppState enumAppState() const { return space.enumAppState(); }
    /// "Open…" and "New Format" need a shown window; the menus report it.
    void setWindowOpen(bool open);

    // Containers and tabs
    QString getSelectedMusicFormat() const { return space.getSelectedMusicFormat(); }
    const TQMusicList *getDataForFormat(const QString &name) const { return space.getDataForFormat(name); }
    // May be null, so callers check it before use, as the tag editor's questions do.
    const TQMusicList *getCurTableDatasource() const { return space.getCurTableDatasource(); }
    int getCurentTabMusicCount() { return list->getCurentTabMusicCount(); }
    TQFormatSetting *getFormatSettingForFormatName(const QString &name)
    {
        return space.getFormatSettingForFormatName(name);
    }
    // Looks the setting up by the selected name on each call and may return null; do not keep the
    // pointer across a tab change.
    TQFormatSetting *getSelectedTabFormatSetting()
    {
        return space.getFormatSettingForFormatName(space.getSelectedMusicFormat());
    }
    void createArrayForFormate(const QString &name) { space.createArrayForFormate(name); }
    void refreshTabCount() { tabs->refreshTabCount(); }
    void addDefaultTabs();
    void reNewDefaultWindow();
    void removeallTabs() { tabs->removeallTabs(); }
    // Adds the tab only. The container is added to the workspace beforehand, as addDefaultTabs
    // does.
    int addNewTab(const QString &label) { return tabs->addNewTab(label); }
    void clickAddNewFormat() { tabs->clickAddNewFormat(); }
    void closeTab() { tabs->closeTab(); }
    void moveTabSelectedTo(TQMoveDirection direction) { tabs->moveTabSelectedTo(direction); }
    void selectTab(int index) { tabs->selectTab(index); }
    // First half of a move between containers. refrushTabelAfterDragMusicInfosToRow follows with
    // the same entries and row to bring the table up to date.
    void dragMusicInfosFromFormatToFileContainer(const TQMusicList &entries, const QString &fromFormat,
                                                 const QString &toFormat, int row)
    {
        list->dragMusicInfosFromFormatToFileContainer(entries, fromFormat, toFormat, row);
    }
    void refrushTabelAfterDragMusicInfosToRow(const TQMusicList &entries, int row)
    {
        list->refrushTabelAfterDragMusicInfosToRow(entries, row);
    }
    /// Asked before the window closes; false keeps it open.
    bool windowShouldClose();
    /// Cancels a run or a loading without asking, as the program is about to end.
    void stopWork();

    // List
    void clickDeleteFile() { list->clickDeleteFile(); }
    void clickClear() { list->clickClear(); }
    void moveSelectedTo(TQMoveDirection direction) { list->moveSelectedTo(direction); }
    bool isSelectedMusic() const { return list->isSelectedMusic(); }
    void refreshListView() { list->refreshListView(); }

    // Panel, toolbar, status
    void reflushDownPartSettingPanel(const TQFormatSetting &setting)
    {
        _vOperation->reflushDownPartSettingPanel(setting);
    }
    // Depends on the shown container alone: 0 entries pass false and 1 or more pass true, whatever
    // the other tabs hold.
    void refreshActionButton() { _vOperation->refreshActionButton(getCurentTabMusicCount() > 0); }
    // Passes the entry state along with enable, so the panel can judge the controls that need
    // entries when a run ends.
    void setSettingPanelEnable(bool enable)
    {
        _vOperation->setSettingPanelEnable(enable, getCurentTabMusicCount() > 0);
    }
    void updateHelpBar();
    void updateToolbarItems();
    void clickSavePath() { _vOperation->clickSavePath(); }
    void clickRevealInFinder() { _vOperation->clickRevealInFinder(); }
    void clickHelp() { _vOperation->clickHelp(); }
    /// The web address that help opens; empty disables the help control.
    static QString helpAddress() { return TQSettingsPanel::helpAddress(); }

    // File info and tag editor
    void clickInfo();
    void clickMetadata();
    // Null until File Info is first used.
    TQFileInfoViewController *fileInfoController() const { return _fileInfoCtlr; }
    TQInfoDrawer *infoDrawer() const { return _infoDrawer; }
    // Null until the tag editor is first opened; the same editor is used again afterwards.
    TQMetadataEditWndCtlr *metadataEditor() const { return _metadataCtlr; }
    bool isMetadataEditWndCltrCanPerformFunction(TQMetadataEditWndCtlr *editor,
                                                 TQNeighbour function) override;
    // Not a plain query: a neighbour that is found also becomes the list's selected row.
    TQMusicInfoPtr metadataEditWndCltrAskMusicInfo(TQMetadataEditWndCtlr *editor,
                                                   TQNeighbour function) override;

    // Preview player
    void playMusic(const TQMusicInfoPtr &entry) { preview->playMusic(entry); }
    void stopPlayerWithRefreshUI() { preview->stopPlayerWithRefreshUI(); }
    // Calls a static function, so it does not depend on this window's own preview piece.
    void checkAndChangePlayingMusicTypeInfo(const TQMusicInfoPtr &entry)
    {
        TQPreviewPiece::checkAndChangePlayingMusicTypeInfo(entry);
    }
    QString leftButtonImage(int row, bool hovered) { return preview->leftButtonImage(row, hovered); }
    void leftButtonClicked(int row) { preview->leftButtonClicked(row); }
    void rowDoubleClicked(int row) { preview->rowDoubleClicked(row); }

    // Run
    void clickStart() { run->clickStart(); }
    void doRealConverterTask(const QString &folder, bool organized, bool openWhenDone)
    {
        run->doRealConverterTask(folder, organized, openWhenDone);
    }
    // Goes through the run piece, whereas windowShouldClose and stopWork cancel on the scheduler
    // directly.
    void clickCancelAll() { run->clickCancelAll(); }

    // Intake
    void clickAddFiles() { run->clickAddFiles(); }
    /// A folder chooser: every accepted file below the folder is added.
    void clickAddFolder() { run->clickAddFolder(); }
    // Common way in for paths from the command line and for files dropped on the list.
    void loadAndParseFiles(const QStringList &paths) { run->loadAndParseFiles(paths); }

    // ITQMainWndCtlr
    bool isKeyWindow() const override;

    // The tab bar's questions
    bool tabShouldClose(int index) { return tabs->tabShouldClose(index); }
    QString toolTipForTab(const QString &label) { return tabs->toolTipForTab(label); }
    bool acceptsDropOnTab(int index, const QMimeData *data) { return tabs->acceptsDropOnTab(index, data); }
    void dropOnTab(int index, const QMimeData *data) { tabs->dropOnTab(index, data); }

    // The file list's questions
    QMimeData *mimeDataForRows(const QList<int> &rows) { return list->mimeDataForRows(rows); }
    bool validateDrop() { return list->validateDrop(); }
    bool acceptDrop(const QMimeData *data, int row, TQDropPosition position)
    {
        return list->acceptDrop(data, row, position);
    }
    QString hoverButtonImage(int row) { return list->hoverButtonImage(row); }
    void rightButtonClicked(int row) { list->rightButtonClicked(row); }
    void fillContextMenu(QMenu *menu, int row) { list->fillContextMenu(menu, row); }

signals:
    /// The state changed in a way the menus and toolbar consult.
    void stateChanged();
    /// The window has closed (after windowShouldClose agreed).
    void windowClosed();
    /// The window's settings control was used.
    void preferencesRequested();

private:
    // Called once, from the constructor, and before connectWorkspace, which uses the preview, list
    // and tabs.
    void buildWindow();
    // Needs the window and its action set, and must run only once, or each trigger would call its
    // slot twice.
    void connectActions();
    // Accepts a negative index for no tab.
    void showContainer(int index);
    void followSelectionInInfo();
    void runningChanged(bool running);
    /// The pieces follow the workspace's announcements.
    void connectWorkspace();

    // Declared before the scheduler and the intake, which take a reference to it in the
    // initializer list. Members are destroyed in reverse order, so it also outlives both.
    TQWorkspace space;
    std::unique_ptr<TQConversionScheduler> convert;
    std::unique_ptr<TQFileIntake> fileIntake;
    // Deleted explicitly in the destructor. The tabs, list, settings panel, help bar, toolbar and
    // drawer sit below it and go with it.
    TQMainWindow *mainWindow = nullptr;
    TQWindowActions *windowActions = nullptr;
    TQTabStrip *tabs = nullptr;
    TQFileListPiece *list = nullptr;
    // A child of this controller, not of the window, like the run piece and the action set.
    TQPreviewPiece *preview = nullptr;
    TQRunPiece *run = nullptr;
    TQSettingsPanel *_vOperation = nullptr;
    // Tested for null in updateToolbarItems, as it is set near the end of buildWindow.
    TQMainToolBar *_toolBar = nullptr;
    TQHelpView *_viewHelpBar = nullptr;
    TQInfoDrawer *_infoDrawer = nullptr;
    TQFileInfoViewController *_fileInfoCtlr = nullptr;
    // A child of the window, so it needs no delete of its own.
    TQMetadataEditWndCtlr *_metadataCtlr = nullptr;
    // Starts true, so the actions that need an open window are available before setWindowOpen is
    // first called.
    bool windowOpen = true;
};
