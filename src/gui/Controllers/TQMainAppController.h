#pragma once

#include "Model/ITQMainWndCtlr.h"
#include "Model/ITQWorkspaceView.h"
#include "Model/TQWorkspace.h"
#include "Windows/ITQMetadataEditWndCtlrDelegate.h"

#include <QObject>
#include <memory>

class QAction;
class QKeyEvent;
class QMenu;
class QMimeData;
class QToolBar;
class TQConversionScheduler;
class TQFileInfoViewController;
class TQFileIntake;
class TQFileListPiece;
class TQFileListView;
class TQHelpView;
class TQInfoDrawer;
class TQItemStateView;
class TQMainToolBar;
class TQMainWindow;
class TQMetadataEditWndCtlr;
class TQPreviewPiece;
class TQRunPiece;
class TQSettingsPanel;
class TQTabBarView;
class TQTabStrip;
class TQWindowActions;
enum class TQDropPosition;

/// The main window's controller: it owns the workspace, the conversion run and the
/// intake from the core, and wires the window's pieces (tab strip, file list, settings
/// panel, run and intake, preview, actions). The named operations forward to the piece
/// that does the work.
class TQMainAppController : public QObject,
                            public ITQWorkspaceView,
                            public ITQMainWndCtlr,
                            public ITQMetadataEditWndCtlrDelegate
{
    Q_OBJECT
public:
    explicit TQMainAppController(QObject *parent = nullptr);
    ~TQMainAppController() override;

    TQMainWindow *window() const { return mainWindow; }
    TQWorkspace &workspace() { return space; }
    TQConversionScheduler &scheduler() { return *convert; }
    TQFileIntake &intake() { return *fileIntake; }
    TQWindowActions *actions() const { return windowActions; }
    TQFileListView *listView() const;
    TQTabBarView *tabBar() const;
    TQItemStateView *stateView() const;
    TQHelpView *helpBar() const { return _viewHelpBar; }
    TQSettingsPanel *settingsPanel() const { return _vOperation; }
    QAction *startAction() const;
    QAction *addFormatAction() const;
    QAction *metadataAction() const;
    QAction *infoAction() const;
    QToolBar *toolBar() const;
    int enumAppState() const { return space.enumAppState(); }
    /// "Open…" and "New Format" need a shown window; the menus report it.
    void setWindowOpen(bool open);

    // Containers and tabs
    QString getSelectedMusicFormat() const { return space.getSelectedMusicFormat(); }
    TQMusicList *getDataForFormat(const QString &name) { return space.getDataForFormat(name); }
    TQMusicList *getCurTableDatasource() { return space.getCurTableDatasource(); }
    int getCurentTabMusicCount();
    TQFormatSetting *getFormatSettingForFormatName(const QString &name);
    TQFormatSetting *getSelectedTabFormatSetting();
    void createArrayForFormate(const QString &name);
    void refreshTabCount() override;
    void addDefaultTabs();
    void reNewDefaultWindow();
    void removeallTabs();
    int addNewTab(const QString &label);
    void clickAddNewFormat();
    void closeTab();
    void moveTabSelectedTo(int direction);
    void selectTab(int index);
    void dragMusicInfosFromFormatToFileContainer(const TQMusicList &entries, const QString &fromFormat,
                                                 const QString &toFormat, int row);
    void refrushTabelAfterDragMusicInfosToRow(const TQMusicList &entries, int row);
    /// Asked before the window closes; false keeps it open.
    bool windowShouldClose();

    // List
    void clickDeleteFile();
    void clickClear();
    void moveSelectedTo(int direction);
    bool isSelectedMusic() const;
    void refreshListView();
    void updateVisibleCells() override;

    // Panel, toolbar, status
    void reflushDownPartSettingPanel(const TQFormatSetting &setting);
    void refreshActionButton();
    void setSettingPanelEnable(bool enable);
    void updateHelpBar();
    void updateToolbarItems();
    void clickSavePath();
    void clickRevealInFinder();
    void clickHelp();
    /// The web address that help opens; empty disables the help control.
    static QString helpAddress();

    // File info and tag editor
    void clickInfo();
    void clickMetadata();
    TQFileInfoViewController *fileInfoController() const { return _fileInfoCtlr; }
    TQInfoDrawer *infoDrawer() const { return _infoDrawer; }
    TQMetadataEditWndCtlr *metadataEditor() const { return _metadataCtlr; }
    bool isMetadataEditWndCltrCanPerformFunction(TQMetadataEditWndCtlr *editor, int function) override;
    TQMusicInfoPtr metadataEditWndCltrAskMusicInfo(TQMetadataEditWndCtlr *editor, int function) override;

    // Preview player
    void playMusic(const TQMusicInfoPtr &entry);
    void stopPlayerWithRefreshUI();
    void checkAndChangePlayingMusicTypeInfo(const TQMusicInfoPtr &entry);
    void stopPreviewPlayer() override { stopPlayerWithRefreshUI(); }
    void entryWillBeRemoved(const TQMusicInfoPtr &entry) override;
    QString leftButtonImage(int row, bool hovered);
    void leftButtonClicked(int row);
    void rowDoubleClicked(int row);
    bool listKeyPressed(QKeyEvent *event);

    // Run
    void clickStart();
    void doRealConverterTask(const QString &folder, bool organized, bool openWhenDone);
    void clickCancelAll();

    // Intake
    void clickAddFiles();
    /// A folder chooser: every accepted file below the folder is added.
    void clickAddFolder();
    void loadAndParseFiles(const QStringList &paths);

    // ITQMainWndCtlr
    bool isKeyWindow() const override;

    // The tab bar's questions
    bool tabShouldClose(int index);
    bool disableTabCloseButton(const QString &label);
    QString toolTipForTab(const QString &label);
    bool acceptsDropOnTab(int index, const QMimeData *data);
    void dropOnTab(int index, const QMimeData *data);

    // The file list's questions
    QMimeData *mimeDataForRows(const QList<int> &rows);
    bool validateDrop();
    bool acceptDrop(const QMimeData *data, int row, TQDropPosition position);
    QString hoverButtonImage(int row);
    void rightButtonClicked(int row);
    void fillContextMenu(QMenu *menu, int row);

    // ITQWorkspaceView
    void intakeDidStart(const QString &text) override;
    void intakeDidUpdateText(const QString &text) override;
    void intakeDidUpdateProgress(double fraction) override;
    void intakeDidComplete(const TQMusicList &added, const TQMusicList &failed) override;
    void showAlert(const QString &title, const QString &text) override;
    void intakeDidFinish() override;
    void conversionDidStart() override;
    void refreshConversionProgress(double totalProgress, bool queueHasOperations) override;
    void conversionDidEnd() override;
    void showConversionSummary(const QString &summary) override;
    void openOutputFolder(const QString &path) override;

signals:
    /// The state changed in a way the menus and toolbar consult.
    void stateChanged();
    /// The window has closed (after windowShouldClose agreed).
    void windowClosed();
    /// The window's settings control was used.
    void preferencesRequested();

private:
    void buildWindow();
    void connectActions();
    void showContainer(int index);
    void followSelectionInInfo();
    void runningChanged(bool running);

    TQWorkspace space;
    std::unique_ptr<TQConversionScheduler> convert;
    std::unique_ptr<TQFileIntake> fileIntake;
    TQMainWindow *mainWindow = nullptr;
    TQWindowActions *windowActions = nullptr;
    TQTabStrip *tabs = nullptr;
    TQFileListPiece *list = nullptr;
    TQPreviewPiece *preview = nullptr;
    TQRunPiece *run = nullptr;
    TQSettingsPanel *_vOperation = nullptr;
    TQMainToolBar *_toolBar = nullptr;
    TQHelpView *_viewHelpBar = nullptr;
    TQInfoDrawer *_infoDrawer = nullptr;
    TQFileInfoViewController *_fileInfoCtlr = nullptr;
    TQMetadataEditWndCtlr *_metadataCtlr = nullptr;
    bool windowOpen = true;
};
