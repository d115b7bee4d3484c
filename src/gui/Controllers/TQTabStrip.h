#pragma once

#include "Model/TQMoveDirection.h"
#include "Model/TQMusicInfo.h"
#include "Views/ITQTabBarDelegate.h"

#include <QObject>

class QWidget;
class TQTabBarView;
class TQWorkspace;
struct TQFormatSetting;

/// The format tabs: one per container, their count badges, adding a format with the
/// format chooser, closing, moving between tabs and drops of rows on a tab.
class TQTabStrip : public QObject, public ITQTabBarDelegate
{
    Q_OBJECT
public:
    TQTabStrip(TQWorkspace &workspace, QWidget *parent);

    TQTabBarView *tabBar() const { return _tabBar; }

    void refreshTabCount();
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
    /// The tab at index (-1: none) is to be shown, also after the shown tab closed.
    void containerShown(int index);
    void formatAdded(const TQFormatSetting &setting);
    void entriesDropped(const TQMusicList &entries, const QString &fromFormat, const QString &toFormat);

private:
    TQWorkspace &space;
    TQTabBarView *_tabBar = nullptr;
};
