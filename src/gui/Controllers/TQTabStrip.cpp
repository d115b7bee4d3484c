/*
 * Keeps the tab bar and the workspace's format containers in step, with the tab label as the key
 * between them. Tab changes are passed on as containerShown, and closing a tab drops its container
 * before the new current tab is announced. Adding runs the other way: the container and its list
 * are created first, then the tab. The delegate methods answer the bar's questions about closing,
 * tooltips and drops, and a running conversion blocks closing, adding and dropping.
 */
#include "Controllers/TQTabStrip.h"

#include "Model/TQDataEngine.h"
#include "Model/TQWorkspace.h"
#include "Models/TQRowDragData.h"
#include "Views/TQTabBarView.h"
#include "Windows/TQFmtsChooseWndCtlr.h"

#include <QApplication>
#include <QMessageBox>
#include <QMimeData>

TQTabStrip::TQTabStrip(TQWorkspace &workspace, QWidget *parent) : QObject(parent), space(workspace)
{
    _tabBar = new TQTabBarView(parent);
    _tabBar->setDelegate(this);
    _tabBar->setShowAddTabButton(true);
    connect(_tabBar, &TQTabBarView::currentChanged, this, &TQTabStrip::containerShown);
    connect(_tabBar, &TQTabBarView::tabCloseRequested, this,
            [this](int index) { _tabBar->removeTab(index); });
    // The container is removed by label, as the tab's index no longer stands for it.
    // currentIndex() is read after the removal, so listeners get the tab that is shown now.
    connect(_tabBar, &TQTabBarView::tabClosed, this, [this](const QString &label) {
        space.removeFormatContainer(label);
        emit containerShown(_tabBar->currentIndex());
    });
    connect(_tabBar, &TQTabBarView::addTabClicked, this, &TQTabStrip::clickAddNewFormat);
}

void TQTabStrip::refreshTabCount()
{
    for (int i = 0; i < _tabBar->count(); ++i) {
        const TQMusicList *list = space.getDataForFormat(_tabBar->tabLabel(i));
        // A label without a list in the workspace counts as 0.
        _tabBar->setObjectCount(i, list ? qint32(list->size()) : 0);
    }
}

int TQTabStrip::addNewTab(const QString &label)
{
    const int index = _tabBar->addNewTab(label);
    // Selecting the tab leads to containerShown through currentChanged, so the label's container
    // should exist before this is called.
    _tabBar->setCurrentIndex(index);
    return index;
}

void TQTabStrip::removeallTabs()
{
    _tabBar->removeAllTabs();
    space.removeAllContainers();
}

void TQTabStrip::selectTab(int index)
{
    if (index < 0 || index >= _tabBar->count())
        return;
    // The current tab is announced directly, so a caller can use selectTab to have the same
    // container shown afresh.
    if (_tabBar->currentIndex() == index)
        emit containerShown(index);
    else
        _tabBar->setCurrentIndex(index);
}

void TQTabStrip::closeTab()
{
    const int index = _tabBar->currentIndex();
    // During a conversion the request is dropped silently, while a format that must stay open
    // answers with a beep.
    if (index < 0 || !tabShouldClose(index))
        return;
    if (TQDataEngine::getCanNotRemoveFormatContainer().contains(_tabBar->tabLabel(index))) {
        QApplication::beep();
        return;
    }
    _tabBar->removeTab(index);
}

void TQTabStrip::moveTabSelectedTo(TQMoveDirection direction)
{
    const int index = _tabBar->currentIndex();
    const int target = direction == TQMoveDirection::Next ? index + 1 : index - 1;
    // There is no wrapping: with three tabs, Next on index 2 gives target 3 and only beeps.
    if (target < 0 || target >= _tabBar->count()) {
        QApplication::beep();
        return;
    }
    _tabBar->setCurrentIndex(target);
}

void TQTabStrip::setRunning(bool running)
{
    _tabBar->setShowAddTabButton(!running);
    _tabBar->setCanCloseTabs(!running);
}

void TQTabStrip::clickAddNewFormat()
{
    if (space.enumAppState() == TQAppState::Converting)
        return;
    const TQDataEngine &catalogue = TQDataEngine::shareInstance();
    QList<TQFormatSetting> left;
    const QStringList open = _tabBar->labels();
    for (const QString &name : catalogue.getAllOutputFormats()) {
        // The chooser offers just the formats that have no tab yet, which keeps labels unique; the
        // rest of the class relies on that to find containers.
        if (open.contains(name))
            continue;
        if (const auto setting = catalogue.getFormatWithName(name))
            left.append(*setting);
    }
    QWidget *window = _tabBar->window();
    if (left.isEmpty()) {
        auto *alert = new QMessageBox(
            QMessageBox::Information, QStringLiteral("Tonquil"),
            QStringLiteral("All formats are opened, you can set the paramas in the setting window."),
            QMessageBox::NoButton, window);
        alert->addButton(QStringLiteral("Yes"), QMessageBox::AcceptRole);
        alert->setTextFormat(Qt::PlainText);
        alert->setAttribute(Qt::WA_DeleteOnClose);
        alert->setWindowModality(Qt::WindowModal);
        // open() returns at once, so the box must live on the heap and delete itself when closed.
        alert->open();
        return;
    }
    auto *chooser = new TQFmtsChooseWndCtlr(left, window);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->setWindowModality(Qt::WindowModal);
    connect(chooser, &QDialog::finished, this, [this, chooser](int result) {
        // The dialog reports its outcome in two parts, the result code and its object name; both
        // must match before the chosen setting is read.
        if (result != 1 || chooser->objectName() != QLatin1String("OtherFormat"))
            return;
        const TQFormatSetting chosen = chooser->getFormatSettingResult();
        // A refused container ends the handler before a tab is made, so no tab stands without a
        // container behind it.
        if (!space.addFormatContainer(chosen))
            return;
        // The list is created before addNewTab, because selecting the new tab makes listeners ask
        // for its contents.
        space.createArrayForFormate(chosen.fmtName);
        addNewTab(chosen.fmtName);
        emit formatAdded(chosen);
        refreshTabCount();
    });
    chooser->open();
}

bool TQTabStrip::tabShouldClose(int)
{
    // The index is ignored: the answer is the same for the whole bar.
    return space.enumAppState() != TQAppState::Converting;
}

bool TQTabStrip::disableTabCloseButton(const QString &label)
{
    return TQDataEngine::getCanNotRemoveFormatContainer().contains(label);
}

QString TQTabStrip::toolTipForTab(const QString &label)
{
    const TQFormatSetting *setting = space.getFormatSettingForFormatName(label);
    return QStringLiteral("Converter to ") + (setting ? setting->fmtDescribe : label);
}

bool TQTabStrip::acceptsDropOnTab(int index, const QMimeData *data)
{
    if (space.enumAppState() == TQAppState::Converting || index < 0)
        return false;
    // An empty source format means the data does not come from list rows. Rows dragged from a tab
    // are refused on that same tab, as nothing would move.
    const QString from = TQRowDragData::sourceFormat(data);
    return !from.isEmpty() && from != _tabBar->tabLabel(index);
}

void TQTabStrip::dropOnTab(int index, const QMimeData *data)
{
    // The check is repeated at the drop, since a conversion may have started while the rows were
    // being dragged.
    if (!acceptsDropOnTab(index, data))
        return;
    const auto entries = TQRowDragData::entries(data);
    if (!entries)
        return;
    // The first entry's format stands for the whole drop; moving the entries is left to the
    // receiver of the signal.
    emit entriesDropped(*entries, entries->first()->getStrMusicType(), _tabBar->tabLabel(index));
}
