#pragma once

#include "core/Model/TQMoveDirection.h"
#include "core/Model/TQMusicInfo.h"
#include "gui/MainWindow/ITQTabBarDelegate.h"
#include "gui/MainWindow/TQTabBarView.h"

class TQWorkspace;
struct TQFormatSetting;

/// The format tabs: one per container, their count badges, adding a format with the
/// format chooser, closing, moving between tabs and drops of rows on a tab.
class TQTabStrip : public TQTabBarView, public ITQTabBarDelegate
{
    Q_OBJECT
public:
    explicit TQTabStrip(TQWorkspace &workspace, QWidget *parent = nullptr);

    void refreshTabCount();
    /// Appends the tab and selects it.
    int addNewTab(const QString &label);
    void removeallTabs();
    void selectTab(int index);
    void closeTab();
    void moveTabSelectedTo(TQMoveDirection direction);
    void clickAddNewFormat();
    /// During a run no tab is added or closed.
    void setRunning(bool running);

    bool tabShouldClose(int index) override;
    bool disableTabCloseButton(const QString &label) override;
    QString toolTipForTab(const QString &label) override;
    bool acceptsDropOnTab(int index, const QMimeData *data) override;
    void dropOnTab(int index, const QMimeData *data) override;

signals:
    /// The workspace's selected container is now name (empty: none), also after the
    /// shown tab closed.
    void containerShown(const QString &name);
    void formatAdded(const TQFormatSetting &setting);
    void entriesDropped(const TQMusicList &entries, const QString &fromFormat, const QString &toFormat);

private:
    void showContainer(int index);

    TQWorkspace &space;
};
