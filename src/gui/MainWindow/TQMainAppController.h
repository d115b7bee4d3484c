#pragma once

#include "gui/MainWindow/TQFileListPiece.h"
#include "gui/MainWindow/TQMainToolBar.h"
#include "gui/MainWindow/TQPreviewPiece.h"
#include "gui/MainWindow/TQRunPiece.h"
#include "gui/MainWindow/TQSettingsPanel.h"
#include "gui/MainWindow/TQTabStrip.h"
#include "gui/Sync/TQSyncSheet.h"
#include "gui/Actions/TQWindowActions.h"
#include "core/Model/ITQMainWndCtlr.h"
#include "core/Model/TQWorkspace.h"
#include "gui/TagEditor/ITQMetadataEditWndCtlrDelegate.h"

#include <QObject>
#include <QPointer>
#include <memory>

class TQConversionScheduler;
class TQFileInfoViewController;
class TQFileIntake;
class TQHelpView;
class TQInfoDrawer;
class TQMainWindow;
class TQMetadataEditWndCtlr;

/// The main window's controller: it owns the workspace, the conversion run and the
/// intake from the core, places the window's pieces (tab strip, file list, settings
/// panel, toolbar, preview strip, run and intake) and connects them with the actions.
/// The operations live on the piece that does the work.
class TQMainAppController : public QObject, public ITQMainWndCtlr, public ITQMetadataEditWndCtlrDelegate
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

    // The pieces
    TQTabStrip *tabStrip() const { return tabs; }
    TQFileListPiece *fileList() const { return list; }
    TQMainToolBar *toolBar() const { return _toolBar; }
    TQPreviewPiece *previewStrip() const { return preview; }
    TQRunPiece *runPiece() const { return run; }
    TQHelpView *helpBar() const { return _viewHelpBar; }
    TQInfoDrawer *infoDrawer() const { return _infoDrawer; }
    TQFileInfoViewController *fileInfoController() const { return _fileInfoCtlr; }
    TQMetadataEditWndCtlr *metadataEditor() const { return _metadataCtlr; }
    TQSyncSheet *syncSheet() const { return _syncSheet; }

    /// The Sync Library sheet, filled with the settings last used for destination when
    /// given, else for a new sync in the shown tab's format.
    void openSyncSheet(const QString &destination = QString());

    /// "Open…" and "New Format" need a shown window; the menus report it.
    void setWindowOpen(bool open);
    /// The fixed containers' tabs, the first one selected.
    void addDefaultTabs();
    /// The window as a new one: its tabs and entries are dropped for the fixed tabs.
    void reNewDefaultWindow();
    /// Asked before the window closes; false keeps it open.
    bool windowShouldClose();
    /// Cancels a run or a loading without asking, as the program is about to end.
    void stopWork();
    /// Applies the action rules after a change of state; the info drawer closes with its action.
    void updateToolbarItems();
    /// Files handed to the program (command line, another instance).
    void loadAndParseFiles(const QStringList &paths) { run->loadAndParseFiles(paths); }

    // File info and tag editor
    void clickInfo();
    void clickMetadata();
    bool isMetadataEditWndCltrCanPerformFunction(TQMetadataEditWndCtlr *editor,
                                                 TQNeighbour function) override;
    TQMusicInfoPtr metadataEditWndCltrAskMusicInfo(TQMetadataEditWndCtlr *editor,
                                                   TQNeighbour function) override;

    // ITQMainWndCtlr
    bool isKeyWindow() const override;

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
    void followSelectionInInfo();
    /// The pieces follow the run's and the intake's announcements.
    void connectRunAndIntake();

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
    QPointer<TQSyncSheet> _syncSheet;
    bool windowOpen = true;
};
