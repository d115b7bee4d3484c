/*
 * Ties the tabs to the workspace's format containers, acting as the delegate of its own base
 * class. Selecting a tab ends in showContainer, which makes that format the workspace's selected
 * one. Closing runs from tabCloseRequested through removeTab to tabClosed, where the container is
 * dropped and the next tab shown. Adding goes the other way round: the container is made first,
 * then the tab. Badge counts are read from the workspace again whenever entries come or go.
 */
#include "gui/MainWindow/TQTabStrip.h"

#include "core/Model/TQDataEngine.h"
#include "core/Model/TQWorkspace.h"
#include "gui/MainWindow/TQRowDragData.h"
#include "gui/MainWindow/TQFmtsChooseWndCtlr.h"

#include <QApplication>
#include <QMessageBox>
#include <QMimeData>

TQTabStrip::TQTabStrip(TQWorkspace &workspace, QWidget *parent) : TQTabBarView(parent), space(workspace)
{
    setDelegate(this);
    setShowAddTabButton(true);
    connect(this, &TQTabBarView::currentChanged, this, &TQTabStrip::showContainer);
    connect(this, &TQTabBarView::tabCloseRequested, this, [this](int index) { removeTab(index); });
    // The bar has already settled on its next tab when this runs, so currentIndex() is the one to
    // show. After the last tab it is -1, which clears the selection.
    connect(this, &TQTabBarView::tabClosed, this, [this](const QString &label) {
        space.removeFormatContainer(label);
        showContainer(currentIndex());
    });
    connect(this, &TQTabBarView::addTabClicked, this, &TQTabStrip::clickAddNewFormat);
    connect(&space, &TQWorkspace::entriesInserted, this, &TQTabStrip::refreshTabCount);
    connect(&space, &TQWorkspace::entriesRemoved, this, &TQTabStrip::refreshTabCount);
}

void TQTabStrip::showContainer(int index)
{
    const QString name = index >= 0 ? tabLabel(index) : QString();
    space.setSelectedMusicFormat(name);
    emit containerShown(name);
}

void TQTabStrip::refreshTabCount()
{
    for (int i = 0; i < count(); ++i) {
        const TQMusicList *list = space.getDataForFormat(tabLabel(i));
        // A format without a list counts as 0. Tabs whose count is unchanged cost nothing, as
        // setObjectCount returns early.
        setObjectCount(i, list ? qint32(list->size()) : 0);
    }
}

// Hides the base method, which isn't virtual: a call through a TQTabBarView pointer adds the tab
// without selecting it.
int TQTabStrip::addNewTab(const QString &label)
{
    const int index = TQTabBarView::addNewTab(label);
    setCurrentIndex(index);
    return index;
}

void TQTabStrip::removeallTabs()
{
    // Each removed tab already drops its container through tabClosed; the call after it clears
    // containers that have no tab.
    removeAllTabs();
    space.removeAllContainers();
}

void TQTabStrip::selectTab(int index)
{
    if (index < 0 || index >= count())
        return;
    // The bar emits no currentChanged when the index stays the same, so the container is shown
    // directly.
    if (currentIndex() == index)
        showContainer(index);
    else
        setCurrentIndex(index);
}

void TQTabStrip::closeTab()
{
    const int index = currentIndex();
    if (index < 0 || !tabShouldClose(index))
        return;
    // This path doesn't go through a close button, so formats that must stay are checked here as
    // well.
    if (TQDataEngine::getCanNotRemoveFormatContainer().contains(tabLabel(index))) {
        QApplication::beep();
        return;
    }
    removeTab(index);
}

void TQTabStrip::moveTabSelectedTo(TQMoveDirection direction)
{
    const int index = currentIndex();
    // There is no wrap-around: with three tabs, Next from index 2 gives 3 and beeps. With no tabs
    // the index is -1, and both directions beep.
    const int target = direction == TQMoveDirection::Next ? index + 1 : index - 1;
    if (target < 0 || target >= count()) {
        QApplication::beep();
        return;
    }
    setCurrentIndex(target);
}

void TQTabStrip::setRunning(bool running)
{
    setShowAddTabButton(!running);
    setCanCloseTabs(!running);
}

void TQTabStrip::clickAddNewFormat()
{
    if (space.enumAppState() == TQAppState::Converting)
        return;
    const TQDataEngine &catalogue = TQDataEngine::shareInstance();
    QList<TQFormatSetting> left;
    const QStringList open = labels();
    for (const QString &name : catalogue.getAllOutputFormats()) {
        if (open.contains(name))
            continue;
        // A name the catalogue has no setting for is left out of the choice.
        if (const auto setting = catalogue.getFormatWithName(name))
            left.append(*setting);
    }
    QWidget *window = this->window();
    if (left.isEmpty()) {
        auto *alert = new QMessageBox(
            QMessageBox::Information, QStringLiteral("Tonquil"),
            tr("All formats are opened, you can set the paramas in the setting window."),
            QMessageBox::NoButton, window);
        alert->addButton(tr("Yes"), QMessageBox::AcceptRole);
        alert->setTextFormat(Qt::PlainText);
        // open() returns at once, so the box lives on the heap and deletes itself when closed.
        alert->setAttribute(Qt::WA_DeleteOnClose);
        alert->setWindowModality(Qt::WindowModal);
        alert->open();
        return;
    }
    auto *chooser = new TQFmtsChooseWndCtlr(left, window);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->setWindowModality(Qt::WindowModal);
    // The chooser can still be read here, because WA_DeleteOnClose deletes it later, from the
    // event loop.
    connect(chooser, &QDialog::finished, this, [this, chooser](int result) {
        if (result != 1 || chooser->objectName() != QLatin1String("OtherFormat"))
            return;
        const TQFormatSetting chosen = chooser->getFormatSettingResult();
        // If the workspace refuses the container, no tab is made.
        if (!space.addFormatContainer(chosen))
            return;
        space.createArrayForFormate(chosen.fmtName);
        // Adding also selects the tab and so makes the format the workspace's selected one, which
        // is why the container and its list are set up before.
        addNewTab(chosen.fmtName);
        emit formatAdded(chosen);
        refreshTabCount();
    });
    chooser->open();
}

bool TQTabStrip::tabShouldClose(int)
{
    return space.enumAppState() != TQAppState::Converting;
}

bool TQTabStrip::disableTabCloseButton(const QString &label)
{
    return TQDataEngine::getCanNotRemoveFormatContainer().contains(label);
}

QString TQTabStrip::toolTipForTab(const QString &label)
{
    const TQFormatSetting *setting = space.getFormatSettingForFormatName(label);
    // A format without a setting is described by its label.
    return tr("Converter to %1").arg(setting ? setting->fmtDescribe : label);
}

bool TQTabStrip::acceptsDropOnTab(int index, const QMimeData *data)
{
    if (space.enumAppState() == TQAppState::Converting || index < 0)
        return false;
    // An empty source format means the drag holds no rows of this program; a drop on the rows' own
    // tab is refused too.
    const QString from = TQRowDragData::sourceFormat(data);
    return !from.isEmpty() && from != tabLabel(index);
}

void TQTabStrip::dropOnTab(int index, const QMimeData *data)
{
    // Checked again, because a run may have started since the drag was last over the tab.
    if (!acceptsDropOnTab(index, data))
        return;
    const auto entries = TQRowDragData::entries(data);
    if (!entries)
        return;
    emit entriesDropped(*entries, entries->first()->getStrMusicType(), tabLabel(index));
}
