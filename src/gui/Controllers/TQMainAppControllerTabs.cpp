// The format containers: tabs, the format chooser, moves between containers.
#include "Controllers/TQMainAppController.h"

#include "Import/TQFileIntake.h"
#include "Model/TQDataEngine.h"
#include "Model/TQEntryMoves.h"
#include "Models/TQMusicListModel.h"
#include "Models/TQRowDragData.h"
#include "Shared/TQNotificationCenter.h"
#include "Views/TQFileListView.h"
#include "Views/TQMainWindow.h"
#include "Views/TQTabBarView.h"
#include "Windows/TQFmtsChooseWndCtlr.h"

#include <QApplication>
#include <QMessageBox>
#include <QMimeData>

// Keeps the tab bar and the format containers in space together, with the tab's label as the key
// to its list and settings. Showing a tab goes through showContainer, which makes its format the
// selected one and then refills the panel, the view and the model from it. Moving entries takes
// two steps: they are put into the target container and a notification with the source format is
// posted, while removeDragOutFiles takes entries out of a given format.
int TQMainAppController::getCurentTabMusicCount()
{
    const TQMusicList *list = space.getCurTableDatasource();
    return list ? int(list->size()) : 0;
}

TQFormatSetting *TQMainAppController::getFormatSettingForFormatName(const QString &name)
{
    return space.getFormatSettingForFormatName(name);
}

TQFormatSetting *TQMainAppController::getSelectedTabFormatSetting()
{
    return space.getFormatSettingForFormatName(space.getSelectedMusicFormat());
}

void TQMainAppController::createArrayForFormate(const QString &name)
{
    space.createArrayForFormate(name);
}

void TQMainAppController::refreshTabCount()
{
    for (int i = 0; i < _tabBar->count(); ++i) {
        // A format without a list counts as zero.
        const TQMusicList *list = space.getDataForFormat(_tabBar->tabLabel(i));
        _tabBar->setObjectCount(i, list ? qint32(list->size()) : 0);
    }
}

int TQMainAppController::addNewTab(const QString &label)
{
    const int index = _tabBar->addNewTab(label);
    _tabBar->setCurrentIndex(index);
    return index;
}

void TQMainAppController::addDefaultTabs()
{
    for (const QString &name : TQDataEngine::getCanNotRemoveFormatContainer()) {
        // A tab is made only for a container that space accepted, so the two stay paired.
        if (space.addFormatContainer(name))
            addNewTab(name);
    }
    // Showing the tab can come before the lists exist, which is why the counts and the view are
    // refreshed again at the end.
    selectTab(0);
    for (const QString &name : space.formatNames())
        space.createArrayForFormate(name);
    refreshTabCount();
    refreshListView();
}

void TQMainAppController::removeallTabs()
{
    _tabBar->removeAllTabs();
    space.removeAllContainers();
}

void TQMainAppController::reNewDefaultWindow()
{
    removeallTabs();
    addDefaultTabs();
    refreshListView();
}

// Ignores an index outside the tab bar, so addDefaultTabs can ask for tab 0 even if no tab was
// made.
void TQMainAppController::selectTab(int index)
{
    if (index < 0 || index >= _tabBar->count())
        return;
    // Setting the index that is already current would bring no change to react to, so the
    // container is shown directly.
    if (_tabBar->currentIndex() == index)
        showContainer(index);
    else
        _tabBar->setCurrentIndex(index);
}

// A negative index stands for no tab and gives an empty name, which is passed on to the view and
// the model as well.
void TQMainAppController::showContainer(int index)
{
    const QString name = index >= 0 ? _tabBar->tabLabel(index) : QString();
    // Has to come first: the refresh and the row count below read the current list through the
    // format selected here.
    space.setSelectedMusicFormat(name);
    if (const TQFormatSetting *setting = space.getFormatSettingForFormatName(name))
        reflushDownPartSettingPanel(*setting);
    _listView->setForFmtName(name);
    listModel->setFormatName(name);
    refreshListView();
    if (getCurentTabMusicCount() > 0)
        _listView->setSelectedRow(0);
    emit stateChanged();
}

// Offers the output formats that have no open tab, or an alert when none are left. The chosen
// format gets its container and tab when the chooser finishes.
void TQMainAppController::clickAddNewFormat()
{
    if (enumAppState() == TQAppStateConverting)
        return;
    const TQDataEngine &catalogue = TQDataEngine::shareInstance();
    QList<TQFormatSetting> left;
    const QStringList open = _tabBar->labels();
    for (const QString &name : catalogue.getAllOutputFormats()) {
        if (open.contains(name))
            continue;
        // A name without a catalogue entry is left out of the choice.
        if (const auto setting = catalogue.getFormatWithName(name))
            left.append(*setting);
    }
    if (left.isEmpty()) {
        auto *alert = new QMessageBox(
            QMessageBox::Information, QStringLiteral("Tonquil"),
            QStringLiteral("All formats are opened, you can set the paramas in the setting window."),
            QMessageBox::NoButton, mainWindow);
        alert->addButton(QStringLiteral("Yes"), QMessageBox::AcceptRole);
        alert->setTextFormat(Qt::PlainText);
        alert->setAttribute(Qt::WA_DeleteOnClose);
        alert->setWindowModality(Qt::WindowModal);
        alert->open();
        return;
    }
    auto *chooser = new TQFmtsChooseWndCtlr(left, mainWindow);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->setWindowModality(Qt::WindowModal);
    connect(chooser, &QDialog::finished, this, [this, chooser](int result) {
        // Two things must hold: the result 1, which is QDialog's accepted code, and the object
        // name the chooser carries at that point. The chooser can still be read here, because Qt
        // defers deletion on close to the event loop.
        if (result != 1 || chooser->objectName() != QLatin1String("OtherFormat"))
            return;
        const TQFormatSetting chosen = chooser->getFormatSettingResult();
        if (!space.addFormatContainer(chosen))
            return;
        // The list is created before the tab, because addNewTab makes the new tab current and its
        // contents are then looked up.
        space.createArrayForFormate(chosen.fmtName);
        addNewTab(chosen.fmtName);
        reflushDownPartSettingPanel(chosen);
        refreshTabCount();
    });
    chooser->open();
}

void TQMainAppController::closeTab()
{
    const int index = _tabBar->currentIndex();
    if (index < 0 || !tabShouldClose(index))
        return;
    // Permanent formats cannot be closed and answer with a beep, whereas a run refuses silently
    // above.
    if (TQDataEngine::getCanNotRemoveFormatContainer().contains(_tabBar->tabLabel(index))) {
        QApplication::beep();
        return;
    }
    _tabBar->removeTab(index);
}

void TQMainAppController::moveTabSelectedTo(int direction)
{
    const int index = _tabBar->currentIndex();
    // A negative direction goes to the next tab and any other to the previous one. With 3 tabs and
    // index 2, -1 gives 3, which is out of range and beeps.
    const int target = direction < 0 ? index + 1 : index - 1;
    if (target < 0 || target >= _tabBar->count()) {
        QApplication::beep();
        return;
    }
    _tabBar->setCurrentIndex(target);
}

// The index is not used, as a run holds all tabs open alike.
bool TQMainAppController::tabShouldClose(int)
{
    return enumAppState() != TQAppStateConverting;
}

bool TQMainAppController::disableTabCloseButton(const QString &label)
{
    return TQDataEngine::getCanNotRemoveFormatContainer().contains(label);
}

QString TQMainAppController::toolTipForTab(const QString &label)
{
    const TQFormatSetting *setting = space.getFormatSettingForFormatName(label);
    // Falls back to the label when the format has no setting.
    return QStringLiteral("Converter to ") + (setting ? setting->fmtDescribe : label);
}

bool TQMainAppController::acceptsDropOnTab(int index, const QMimeData *data)
{
    if (enumAppState() == TQAppStateConverting || index < 0)
        return false;
    // An empty source means the data is not a drag of rows. A drop on the tab the rows came from
    // is refused too, since it would move nothing.
    const QString from = TQRowDragData::sourceFormat(data);
    return !from.isEmpty() && from != _tabBar->tabLabel(index);
}

void TQMainAppController::dropOnTab(int index, const QMimeData *data)
{
    // Repeats the test made for hovering, because a run may have started before the drop.
    if (!acceptsDropOnTab(index, data))
        return;
    const auto entries = TQRowDragData::entries(data);
    if (!entries)
        return;
    // A tab offers no position between rows, so -1 is passed as the row.
    dragMusicInfosFromFormatToFileContainer(*entries, entries->first()->getStrMusicType(),
                                            _tabBar->tabLabel(index), -1);
    refrushTabelAfterDragMusicInfosToRow(*entries, -1);
}

// Callers pass the source format only for the notification; the move itself needs just the target
// and the row.
void TQMainAppController::dragMusicInfosFromFormatToFileContainer(const TQMusicList &entries,
                                                                  const QString &fromFormat,
                                                                  const QString &toFormat, int row)
{
    if (entries.isEmpty())
        return;
    TQEntryMoves::dragMusicInfosToFileContainer(space, *fileIntake, entries, toFormat, row,
                                                [this](const TQMusicInfoPtr &copy) { checkAndChangePlayingMusicTypeInfo(copy); });
    refreshListView();
    // Posted after the move and the refresh, so receivers find the target container already
    // filled.
    TQNotificationCenter::defaultCenter().postTableViewAcceptDragIn(this, entries, fromFormat);
}

void TQMainAppController::removeDragOutFiles(QObject *, const TQMusicList &entries, const QString &format)
{
    // The view is refreshed only when the call reports a change.
    if (TQEntryMoves::removeDragOutFiles(space, *fileIntake, entries, format))
        refreshListView();
}

// Selects the dropped entries at their new places. The row argument is ignored, because positions
// are looked up by entry after the move.
void TQMainAppController::refrushTabelAfterDragMusicInfosToRow(const TQMusicList &entries, int)
{
    _listView->setAllRowsNoDropHighlight();
    refreshListView();
    const TQMusicList *list = space.getCurTableDatasource();
    if (!list)
        return;
    QList<int> rows;
    for (const TQMusicInfoPtr &entry : entries) {
        const int row = TQFileIntake::indexMusicItemInArray(entry, *list);
        // Entries that went to another container are not in the current list and are skipped, so
        // after a drop on another tab the selection may end up empty.
        if (row >= 0)
            rows.append(row);
    }
    _listView->setSelectedRows(rows);
}
