#pragma once

#include "Model/ITQMainWndCtlr.h"
#include "Model/ITQWorkspaceView.h"
#include "Model/TQWorkspace.h"
#include "Views/ITQFileListOwner.h"
#include "Views/ITQTabBarDelegate.h"
#include "Windows/ITQMetadataEditWndCtlrDelegate.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QAction;
class QKeyEvent;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QMessageBox;
class QPushButton;
class QToolBar;
class QToolButton;
class TQConversionScheduler;
class TQFileInfoViewController;
class TQInfoDrawer;
class TQMetadataEditWndCtlr;
class TQFileIntake;
class TQFileListView;
class TQHelpView;
class TQItemStateView;
class TQLoadingSheet;
class TQMainWindow;
class TQMusicListModel;
class TQOperationPanel;
class TQTabBarView;

/// The main window's controller: it owns the workspace, the conversion run and
/// the intake from the core, and does what needs a window (choosers, sheets,
/// alerts, redraws). Split by concern: tabs, list, panel, run and intake each
/// have a source file of their own.
class TQMainAppController : public QObject,
                            public ITQWorkspaceView,
                            public ITQMainWndCtlr,
                            public ITQFileListOwner,
                            public ITQTabBarDelegate,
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
    TQFileListView *listView() const { return _listView; }
    TQTabBarView *tabBar() const { return _tabBar; }
    TQItemStateView *stateView() const { return _viewStateItem; }
    TQHelpView *helpBar() const { return _viewHelpBar; }
    QAction *startAction() const { return _btnStart; }
    QAction *addFormatAction() const { return _btnAddFmt; }
    QToolBar *toolBar() const { return _toolBar; }
    int enumAppState() const { return space.enumAppState(); }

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
    QAction *metadataAction() const { return _btnMetadata; }
    QAction *infoAction() const { return _btnInfo; }
    bool isMetadataEditWndCltrCanPerformFunction(TQMetadataEditWndCtlr *editor, int function) override;
    TQMusicInfoPtr metadataEditWndCltrAskMusicInfo(TQMetadataEditWndCtlr *editor, int function) override;

    // Preview player
    void playMusic(const TQMusicInfoPtr &entry);
    void stopPlayerWithRefreshUI();
    void checkAndChangePlayingMusicTypeInfo(const TQMusicInfoPtr &entry);
    void stopPreviewPlayer() override { stopPlayerWithRefreshUI(); }
    void entryWillBeRemoved(const TQMusicInfoPtr &entry) override;
    QString leftButtonImage(int row, bool hovered) override;
    void leftButtonClicked(int row) override;
    void rowDoubleClicked(int row) override;
    bool listKeyPressed(QKeyEvent *event) override;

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

    // ITQTabBarDelegate
    bool tabShouldClose(int index) override;
    bool disableTabCloseButton(const QString &label) override;
    QString toolTipForTab(const QString &label) override;
    bool acceptsDropOnTab(int index, const QMimeData *data) override;
    void dropOnTab(int index, const QMimeData *data) override;

    // ITQFileListOwner
    QMimeData *mimeDataForRows(const QList<int> &rows) override;
    bool validateDrop() override;
    bool acceptDrop(const QMimeData *data, int row, TQDropPosition position) override;
    QString hoverButtonImage(int row) override;
    void rightButtonClicked(int row) override;
    void fillContextMenu(QMenu *menu, int row) override;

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
    QWidget *buildOperationPanel();
    void buildToolBar();
    void showContainer(int index);
    /// The entry at the lowest selected row, the selection reduced to that row.
    TQMusicInfoPtr takeFirstSelectedEntry();
    void followSelectionInInfo();
    /// The player's notifications: rows, the strip and moving on to the next entry.
    void playerNotification(const QString &name, QObject *object, const QVariantMap &userInfo);
    void autoPlayNext(const QVariantMap &userInfo);
    void removeDragOutFiles(QObject *sender, const TQMusicList &entries, const QString &format);
    void setAppState(int state);
    void settingChosen(QComboBox *popup, QString TQFormatSetting::*field);
    /// A window-modal file chooser on the main window that deletes itself when closed;
    /// Directory mode shows folders only. The caller connects it and opens it.
    QFileDialog *fileSheet(const QString &title, int fileMode, const QString &folder = {});

    TQWorkspace space;
    std::unique_ptr<TQConversionScheduler> convert;
    std::unique_ptr<TQFileIntake> fileIntake;
    TQMainWindow *mainWindow = nullptr;
    TQMusicListModel *listModel = nullptr;

    TQTabBarView *_tabBar = nullptr;
    TQFileListView *_listView = nullptr;
    TQOperationPanel *_vOperation = nullptr;
    TQHelpView *_viewHelpBar = nullptr;
    TQItemStateView *_viewStateItem = nullptr;
    QToolBar *_toolBar = nullptr;
    QComboBox *_popSmpRate = nullptr;
    QComboBox *_popBitRate = nullptr;
    QComboBox *_popChanel = nullptr;
    QCheckBox *_btnAddToiTunes = nullptr;
    QPushButton *_btnAddFile = nullptr;
    QPushButton *_btnDelete = nullptr;
    QPushButton *_btnClear = nullptr;
    QToolButton *_btnSavePath = nullptr;
    QToolButton *_btnReveal = nullptr;
    QToolButton *_btnHelp = nullptr;
    QAction *_btnStart = nullptr;
    QAction *_btnAddFmt = nullptr;
    QAction *_btnSetting = nullptr;
    QAction *_btnMetadata = nullptr;
    QAction *_btnInfo = nullptr;
    TQInfoDrawer *_infoDrawer = nullptr;
    TQFileInfoViewController *_fileInfoCtlr = nullptr;
    TQMetadataEditWndCtlr *_metadataCtlr = nullptr;
    QPointer<TQLoadingSheet> wndProgress;
    bool _showAddBtn = true;
    bool panelEnabled = true;
};
