/*
 * Shows the format tabs and keeps close buttons, count badges, accessible names and the overflow
 * menu in step with them. Tab data lives in the inner bar, and this class reads labels and models
 * back from it by index. User actions travel outwards: a click on a close button is checked with
 * the delegate and then only reported, while removeTab does the removal and reports the label
 * afterwards. Changes in the bar come back through currentChanged and tabsChanged, which refresh
 * the overflow button and its menu.
 */
#include "gui/MainWindow/TQTabBarView.h"

#include "gui/MainWindow/ITQTabBarDelegate.h"
#include "gui/Widgets/TQCountBadge.h"
#include "gui/Widgets/TQImages.h"
#include "gui/MainWindow/TQTabBar.h"
#include "gui/MainWindow/TQTabCloseButton.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

namespace {
QIcon addFormatIcon()
{
    // The program's own image wins over the desktop theme's. Both may be missing, so the result
    // can be a null icon.
    if (TQImages::exists(QStringLiteral("addFormat")))
        return TQImages::icon(QStringLiteral("addFormat"));
    return QIcon::fromTheme(QStringLiteral("list-add"));
}

/// A menu item shows the label as it is, not as a mnemonic.
QString menuText(const QString &label)
{
    // replace() works in place, so it needs a copy of the const label. "R&B" becomes "R&&B", which
    // the menu draws as "R&B".
    QString text = label;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
} // namespace

TQTabBarView::TQTabBarView(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(tr("Format tabs"));
    bar = new TQTabBar(this);

    addButton = new QToolButton(this);
    addButton->setText(QStringLiteral("+"));
    addButton->setIcon(addFormatIcon());
    // Read after setIcon, because a null icon has to fall back to the "+" text or the button would
    // be blank.
    addButton->setToolButtonStyle(addButton->icon().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    addButton->setAutoRaise(true);
    addButton->setToolTip(tr("Add a format"));
    addButton->setAccessibleName(tr("Add a format"));

    overflowMenu = new QMenu(this);
    // A QActionGroup is exclusive by default, so one entry at a time carries the check mark.
    overflowGroup = new QActionGroup(overflowMenu);
    overflow = new QToolButton(this);
    overflow->setArrowType(Qt::DownArrow);
    overflow->setAutoRaise(true);
    overflow->setPopupMode(QToolButton::InstantPopup);
    overflow->setMenu(overflowMenu);
    overflow->setToolTip(tr("All formats"));
    overflow->setAccessibleName(tr("All formats"));
    overflow->setVisible(false);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(bar);
    layout->addWidget(addButton);
    // The stretch keeps the add button beside the last tab and pushes the overflow button to the
    // far edge.
    layout->addStretch(1);
    layout->addWidget(overflow);
    setFocusProxy(bar);

    connect(addButton, &QToolButton::clicked, this, &TQTabBarView::addTabClicked);
    // The menu is rebuilt before the signal goes on, so listeners already find the check mark on
    // the new tab.
    connect(bar, &QTabBar::currentChanged, this, [this](int index) {
        rebuildOverflowMenu();
        emit currentChanged(index);
    });
    connect(bar, &TQTabBar::tabsChanged, this, [this] {
        updateOverflow();
        rebuildOverflowMenu();
    });
}

void TQTabBarView::setDelegate(ITQTabBarDelegate *delegate)
{
    this->delegate = delegate;
    bar->setDelegate(delegate);
    // Tabs that exist already were judged by the previous delegate, or by none, so their buttons
    // are decided again.
    for (int i = 0; i < count(); ++i)
        updateCloseButton(i);
}

int TQTabBarView::addNewTab(const QString &label)
{
    auto model = std::make_shared<FakeModel>();
    model->objectCount = 0;
    // The index is known only once the tab exists. On an empty bar addTab also selects the tab, so
    // currentChanged listeners run before the model is attached; setObjectCount does nothing at
    // that moment.
    const int index = bar->addTab(label);
    bar->setModel(index, std::move(model));
    updateCloseButton(index);
    updateAccessibleName(index);
    return index;
}

void TQTabBarView::setTabLabel(int index, const QString &label)
{
    if (index < 0 || index >= count())
        return;
    // The text goes first: the two updates below read the label back from the bar.
    bar->setTabText(index, label);
    updateCloseButton(index);
    updateAccessibleName(index);
    bar->relayout();
}

void TQTabBarView::removeTab(int index)
{
    if (index < 0 || index >= count())
        return;
    // Read before the removal, since afterwards the index belongs to another tab or to none.
    const QString label = bar->tabText(index);
    bar->removeTab(index);
    emit tabClosed(label);
}

void TQTabBarView::removeAllTabs()
{
    // Going through removeTab gives each tab its own tabClosed signal. Taking the last one leaves
    // the other indexes unchanged.
    while (count() > 0)
        removeTab(count() - 1);
}

int TQTabBarView::count() const
{
    return bar->count();
}

int TQTabBarView::currentIndex() const
{
    return bar->currentIndex();
}

void TQTabBarView::setCurrentIndex(int index)
{
    bar->setCurrentIndex(index);
}

QString TQTabBarView::tabLabel(int index) const
{
    return bar->tabText(index);
}

int TQTabBarView::indexOfLabel(const QString &label) const
{
    return int(labels().indexOf(label));
}

QStringList TQTabBarView::labels() const
{
    QStringList all;
    for (int i = 0; i < count(); ++i)
        all.append(bar->tabText(i));
    return all;
}

FakeModel &TQTabBarView::tabModel(int index)
{
    FakeModel *model = bar->model(index);
    if (model)
        return *model;
    // Reset on each such call, so values written through an earlier reference don't show up again.
    // Those references share this one object.
    scratchModel = FakeModel();
    return scratchModel;
}

void TQTabBarView::setObjectCount(int index, qint32 count)
{
    FakeModel *model = bar->model(index);
    // An unchanged count returns early, which spares a new layout when callers refresh all tabs.
    if (!model || model->objectCount == count)
        return;
    model->objectCount = count;
    updateAccessibleName(index);
    bar->relayout();
}

void TQTabBarView::setShowAddTabButton(bool show)
{
    showAddButton = show;
    addButton->setVisible(show);
    // The add button takes room from the tabs, so showing or hiding it can change whether they
    // fit.
    updateOverflow();
}

void TQTabBarView::setCanCloseTabs(bool can)
{
    closeEnabled = can;
    for (int i = 0; i < count(); ++i)
        updateCloseButton(i);
}

QTabBar *TQTabBarView::tabBar() const
{
    return bar;
}

void TQTabBarView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateOverflow();
}

QTabBar::ButtonPosition TQTabBarView::closeSide() const
{
    return static_cast<QTabBar::ButtonPosition>(
        style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, bar));
}

void TQTabBarView::updateCloseButton(int index)
{
    const QTabBar::ButtonPosition side = closeSide();
    QWidget *button = bar->tabButton(index, side);
    const QString label = bar->tabText(index);
    // The delegate decides by label, not by index, which is why a rename has to come through here
    // again.
    const bool wanted = !(delegate && delegate->disableTabCloseButton(label));
    if (!wanted) {
        if (button) {
            // setTabButton hides the old button without deleting it, so it has to be deleted
            // separately.
            bar->setTabButton(index, side, nullptr);
            button->deleteLater();
        }
        return;
    }
    if (!button) {
        auto *close = new TQTabCloseButton(bar);
        connect(close, &TQTabCloseButton::clicked, this, &TQTabBarView::clickCloseButton);
        bar->setTabButton(index, side, close);
        button = close;
    }
    // Set for existing and new buttons alike, so a tab added while closing is off starts with a
    // disabled button.
    button->setEnabled(closeEnabled);
    button->setAccessibleName(tr("Close %1").arg(label));
}

void TQTabBarView::updateAccessibleName(int index)
{
    const QString counted = TQCountBadge::accessibleCount(tabModel(index).objectCount);
    const QString label = bar->tabText(index);
    bar->setAccessibleTabName(index, label.isEmpty() ? counted : label + QStringLiteral(", ") + counted);
}

void TQTabBarView::clickCloseButton()
{
    const QTabBar::ButtonPosition side = closeSide();
    int index = -1;
    // The tab is found by the button that sent the click. An index stored at connect time would go
    // stale once an earlier tab is removed.
    for (int i = 0; i < count() && index < 0; ++i) {
        if (bar->tabButton(i, side) == sender())
            index = i;
    }
    if (index < 0 || !closeEnabled)
        return;
    if (delegate && !delegate->tabShouldClose(index))
        return;
    emit tabCloseRequested(index);
}

void TQTabBarView::updateOverflow()
{
    int room = contentsRect().width();
    // isVisibleTo ignores whether this view is itself on screen, so the sum is also right before
    // the first show. With a width of 500, a button of 24 and a spacing of 2, 474 remain; tabs
    // that want 480 bring up the overflow button.
    if (addButton->isVisibleTo(this))
        room -= addButton->sizeHint().width() + layout()->spacing();
    overflow->setVisible(bar->sizeHint().width() > room);
}

void TQTabBarView::rebuildOverflowMenu()
{
    // clear() deletes the actions the menu owns, and a deleted action also leaves the group.
    overflowMenu->clear();
    for (int i = 0; i < count(); ++i) {
        QAction *action = overflowMenu->addAction(menuText(bar->tabText(i)));
        action->setCheckable(true);
        action->setChecked(i == currentIndex());
        overflowGroup->addAction(action);
        // The captured index holds until the next tabsChanged, which builds the menu anew.
        connect(action, &QAction::triggered, this, [this, i] { setCurrentIndex(i); });
    }
}
