#pragma once

#include "gui/MainWindow/FakeModel.h"

#include <QTabBar>
#include <QWidget>

class ITQTabBarDelegate;
class QActionGroup;
class QMenu;
class QToolButton;
class TQTabBar;

/// The main window's format tabs: the tab strip, an overflow menu that lists every tab
/// when they do not all fit, and the add-tab button. It knows nothing of the
/// containers: it asks its delegate and reports with signals. Tabs are added, renamed
/// and removed only through this view.
class TQTabBarView : public QWidget {
    Q_OBJECT
public:
    explicit TQTabBarView(QWidget *parent = nullptr);

    /// Not owned. Without a delegate every tab closes and has a close button, and
    /// nothing can be dropped.
    void setDelegate(ITQTabBarDelegate *delegate);

    /// Appends a tab with a new model whose objectCount is 0 and returns its index.
    /// It does not select the tab (the bar itself selects the first tab of an empty bar).
    int addNewTab(const QString &label);
    /// Also decides the tab's close button again, since it depends on the label.
    void setTabLabel(int index, const QString &label);
    /// Emits tabClosed with the removed label.
    void removeTab(int index);
    void removeAllTabs();

    int count() const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    QString tabLabel(int index) const;
    /// -1 when no tab carries the label.
    int indexOfLabel(const QString &label) const;
    QStringList labels() const;

    /// The tab's model; for an index out of range a scratch model that no tab shows.
    FakeModel &tabModel(int index);
    /// Sets the count badge and the tab's accessible name ("MP3, 3 items").
    void setObjectCount(int index, qint32 count);

    void setShowAddTabButton(bool show);
    bool showAddTabButton() const { return showAddButton; }
    /// False while a run converts: every close button is disabled.
    void setCanCloseTabs(bool can);
    bool canCloseTabs() const { return closeEnabled; }

    QTabBar *tabBar() const;
    QToolButton *addTabButton() const { return addButton; }
    QToolButton *overflowButton() const { return overflow; }

signals:
    void currentChanged(int index);
    /// A close button was clicked and the delegate agreed; the owner removes the tab.
    void tabCloseRequested(int index);
    /// After any removal: the owner discards the container.
    void tabClosed(const QString &label);
    void addTabClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QTabBar::ButtonPosition closeSide() const;
    void updateCloseButton(int index);
    void updateAccessibleName(int index);
    void clickCloseButton();
    void updateOverflow();
    void rebuildOverflowMenu();

    TQTabBar *bar = nullptr;
    QToolButton *addButton = nullptr;
    QToolButton *overflow = nullptr;
    QMenu *overflowMenu = nullptr;
    QActionGroup *overflowGroup = nullptr;
    ITQTabBarDelegate *delegate = nullptr;
    FakeModel scratchModel;
    bool showAddButton = true;
    bool closeEnabled = true;
};
