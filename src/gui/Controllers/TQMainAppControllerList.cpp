// The file list: rows, selection, delete and clear, drags and drops.
#include "Controllers/TQMainAppController.h"

#include "Conversion/ConvertOperation.h"
#include "Conversion/TQConversionScheduler.h"
#include "Import/TQFileIntake.h"
#include "Model/TQEntryMoves.h"
#include "Models/TQMusicListModel.h"
#include "Models/TQRowDragData.h"
#include "Shared/TQLog.h"
#include "Views/TQFileListView.h"

#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

// Carries out what the user does to rows: delete, clear, drag, drop and the button at the right of
// a row. Handlers take the current list from space, change it through fileIntake or TQEntryMoves,
// refresh the view and then set the selection, because the new row numbers only hold for the
// refreshed list. The application state decides what is allowed: a conversion run stops drags and
// drops and turns the row button from editing tags to cancelling.
bool TQMainAppController::isSelectedMusic() const
{
    return !_listView->selectedRows().isEmpty();
}

void TQMainAppController::refreshListView()
{
    // The model reloads first, so that the repaint draws the current rows.
    listModel->reload();
    _listView->viewport()->update();
    refreshActionButton();
    updateHelpBar();
    emit stateChanged();
}

void TQMainAppController::updateVisibleCells()
{
    _listView->updateVisibleCells();
}

void TQMainAppController::clickDeleteFile()
{
    TQMusicList *list = space.getCurTableDatasource();
    const QList<int> rows = _listView->selectedRows();
    if (!list || rows.isEmpty()) {
        QApplication::beep();
        return;
    }
    // Entries are gathered before anything is removed, since each removal would shift the row
    // numbers behind it. A row past the end of the list is skipped.
    TQMusicList selected;
    for (int row : rows) {
        if (row < list->size())
            selected.append(list->at(row));
    }
    const int first = rows.first();
    fileIntake->removeFileFromFiles(selected, *list);
    refreshListView();
    // The row that moved up into the first deleted place gets selected. With 5 rows and rows 3 and
    // 4 deleted, 3 remain and min(3, 2) selects row 2, the new last one.
    if (!list->isEmpty())
        _listView->setSelectedRow(qMin(first, int(list->size()) - 1));
}

void TQMainAppController::clickClear()
{
    TQMusicList *list = space.getCurTableDatasource();
    if (!list || list->isEmpty()) {
        QApplication::beep();
        return;
    }
    // A copy is passed as the entries to remove, because the same object in both roles could
    // shrink while it is being read.
    const TQMusicList snapshot = *list;
    fileIntake->removeFileFromFiles(snapshot, *list);
    refreshListView();
}

// A negative direction moves down the list and a positive one up, so -1 takes row 1 to row 2. With
// nothing selected, down starts at the first row and up at the last.
void TQMainAppController::moveSelectedTo(int direction)
{
    const int count = getCurentTabMusicCount();
    const int row = _listView->selectedRow();
    if (row < 0) {
        if (count > 0)
            _listView->setSelectedRow(direction <= 0 ? 0 : count - 1);
        return;
    }
    if ((row == 0 && direction > 0) || (row == count - 1 && direction < 0)) {
        QApplication::beep();
        return;
    }
    _listView->setSelectedRow(direction <= 0 ? row + 1 : row - 1);
}

// Builds the drag payload from the entries behind the rows. Null means there is nothing to drag: a
// run is under way, there is no current list, or no row lies inside it.
QMimeData *TQMainAppController::mimeDataForRows(const QList<int> &rows)
{
    if (enumAppState() == TQAppStateConverting)
        return nullptr;
    const TQMusicList *list = space.getCurTableDatasource();
    if (!list)
        return nullptr;
    TQMusicList entries;
    for (int row : rows) {
        if (row >= 0 && row < list->size())
            entries.append(list->at(row));
    }
    if (entries.isEmpty())
        return nullptr;
    QMimeData *data = TQRowDragData::mimeData(entries);
    if (data) {
        QStringList names;
        for (const TQMusicInfoPtr &entry : std::as_const(entries))
            names.append(entry->strFilePath);
        TQLog("the files = %s", qUtf8Printable(names.join(QStringLiteral(", "))));
    }
    return data;
}

bool TQMainAppController::validateDrop()
{
    return enumAppState() != TQAppStateConverting;
}

bool TQMainAppController::acceptDrop(const QMimeData *data, int row, TQDropPosition position)
{
    if (enumAppState() == TQAppStateConverting)
        return false;
    // A payload with the row format is never imported as files, even when it carries URLs as well.
    // Remote URLs are left out.
    if (!data->hasFormat(QString(TQRowDragData::MimeType)) && data->hasUrls()) {
        QStringList paths;
        for (const QUrl &url : data->urls()) {
            if (url.isLocalFile())
                paths.append(url.toLocalFile());
        }
        if (!paths.isEmpty())
            loadAndParseFiles(paths);
    }
    const auto entries = TQRowDragData::entries(data);
    // A plain file drop ends here, already handed to the loader, and is reported as accepted.
    if (!entries)
        return true;
    TQMusicList *list = space.getCurTableDatasource();
    if (!list)
        return true;
    // A drop on row 3 inserts after it, at 4, while the other positions insert at the given row.
    const int insertAt = position == TQDropPosition::On ? row + 1 : row;
    // The first entry speaks for the whole drag: its type is taken as the source container of all
    // the entries.
    const QString from = entries->first()->getStrMusicType();
    if (from == space.getSelectedMusicFormat()) {
        TQEntryMoves::reorderEntries(*list, *entries, insertAt);
    } else {
        dragMusicInfosFromFormatToFileContainer(*entries, from, space.getSelectedMusicFormat(), insertAt);
    }
    refrushTabelAfterDragMusicInfosToRow(*entries, row);
    return true;
}

// Returns the image name for the row button, empty for no button. During a run fillContextMenu
// uses the same answer to decide whether to offer cancelling.
QString TQMainAppController::hoverButtonImage(int row)
{
    if (_listView->isDragging() || enumAppState() == TQAppStateLoading)
        return {};
    // Outside a run the button edits the row's tags; during a run it cancels the row.
    if (enumAppState() != TQAppStateConverting)
        return isKeyWindow() ? QStringLiteral("right_edit") : QString();
    // Only a row whose operation is still queued or running can be cancelled.
    return convert->findOperationForMusicInfo(listModel->entryAt(row)) ? QStringLiteral("cancel") : QString();
}

void TQMainAppController::rightButtonClicked(int row)
{
    if (enumAppState() == TQAppStateIdle || enumAppState() == TQAppStatePlaying) {
        const TQMusicInfoPtr entry = listModel->entryAt(row);
        const TQMusicList *list = space.getCurTableDatasource();
        // clickMetadata works on the selection, so the clicked row is selected first. If the entry
        // is not found, the existing selection is edited instead.
        const int found = entry && list ? TQFileIntake::indexMusicItemInArray(entry, *list) : -1;
        if (found >= 0) {
            _listView->setSelectedRow(found);
            updateVisibleCells();
        }
        clickMetadata();
        return;
    }
    if (enumAppState() != TQAppStateConverting)
        return;
    // The operation may have ended since the button was drawn, in which case the click does
    // nothing.
    if (const auto operation = convert->findOperationForMusicInfo(listModel->entryAt(row)))
        operation->cancel();
}

void TQMainAppController::fillContextMenu(QMenu *menu, int row)
{
    if (enumAppState() == TQAppStateConverting) {
        // The row is captured by value and its operation looked up again when the action fires.
        if (!hoverButtonImage(row).isEmpty())
            menu->addAction(tr("Cancel Conversion"), this, [this, row] { rightButtonClicked(row); });
        return;
    }
    if (enumAppState() == TQAppStateLoading)
        return;
    menu->addAction(tr("Edit Tags…"), this, &TQMainAppController::clickMetadata);
    menu->addAction(tr("File Info"), this, &TQMainAppController::clickInfo);
    menu->addSeparator();
    menu->addAction(tr("Remove from List"), this, &TQMainAppController::clickDeleteFile);
    menu->addAction(tr("Clear List"), this, &TQMainAppController::clickClear);
}
