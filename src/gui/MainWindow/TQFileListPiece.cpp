/*
 * Runs the file list of the current format and serves as the owner of its own view, answering its
 * drags, drops, buttons, keys and menus. Changes to the entries go to the workspace or
 * TQEntryMoves, and the workspace's signals lead back to refreshListView(). Playing, seeking,
 * editing and dropped files are passed on as signals. The workspace's app state decides what is
 * allowed at a given moment. A move between formats has two halves: an insert, then a notification
 * that leads to removeDragOutFiles().
 */
#include "gui/MainWindow/TQFileListPiece.h"

#include "gui/MainWindow/TQPreviewPiece.h"
#include "core/Conversion/ConvertOperation.h"
#include "core/Conversion/TQConversionScheduler.h"
#include "player/TQAudioPlayer.h"
#include "core/Model/TQEntryMoves.h"
#include "core/Model/TQMusicListOps.h"
#include "core/Model/TQWorkspace.h"
#include "gui/MainWindow/TQMusicListModel.h"
#include "gui/MainWindow/TQRowDragData.h"
#include "core/Shared/TQLog.h"
#include "core/Model/TQNotificationCenter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace
{
TQAudioPlayer &player()
{
    return TQAudioPlayer::shareAudioPlayer();
}
constexpr double kKeySeekSeconds = 5.0;
} // namespace

TQFileListPiece::TQFileListPiece(TQWorkspace &workspace, TQConversionScheduler &scheduler, QWidget *parent)
    : TQFileListView(parent), space(workspace), convert(scheduler)
{
    listModel = new TQMusicListModel(space, this);
    setOwner(this);
    setMusicModel(listModel);
    connect(this, &TQFileListView::selectionDidChange, this, [] { TQLog("Selection changed"); });
    // dragMusicInfosFromFormatToFileContainer() posts this notice to the same shared centre, so
    // the object also hears its own posts.
    connect(&TQNotificationCenter::defaultCenter(), &TQNotificationCenter::tableViewAcceptDragIn, this,
            &TQFileListPiece::removeDragOutFiles);
    connect(&space, &TQWorkspace::entriesInserted, this, &TQFileListPiece::refreshListView);
    connect(&space, &TQWorkspace::entriesRemoved, this, &TQFileListPiece::refreshListView);
}

bool TQFileListPiece::running() const
{
    return space.enumAppState() == TQAppState::Converting;
}

// Loading stops playback requests through this test, but drags and drops ask running() alone and
// stay possible.
bool TQFileListPiece::busy() const
{
    return running() || space.enumAppState() == TQAppState::Loading;
}

void TQFileListPiece::showFormat(const QString &name)
{
    setForFmtName(name);
    listModel->setFormatName(name);
    refreshListView();
    // The count comes from the workspace's current list, not from name, so the workspace must have
    // this format selected by now. An empty list gets no selection.
    if (getCurentTabMusicCount() > 0)
        setSelectedRow(0);
}

// No current list counts as 0, so callers need no null test.
int TQFileListPiece::getCurentTabMusicCount() const
{
    const TQMusicList *list = space.getCurTableDatasource();
    return list ? int(list->size()) : 0;
}

bool TQFileListPiece::isSelectedMusic() const
{
    return !selectedRows().isEmpty();
}

// update() schedules a repaint instead of painting at once, so calls in a row are cheap.
void TQFileListPiece::refreshListView()
{
    viewport()->update();
    emit listChanged();
}

// Nothing leaves the list: a selection of several rows is narrowed to the first, whose entry is
// returned. Null means no selection.
TQMusicInfoPtr TQFileListPiece::takeFirstSelectedEntry()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return nullptr;
    if (rows.size() > 1)
        setSelectedRow(rows.first());
    return listModel->entryAt(rows.first());
}

void TQFileListPiece::clickDeleteFile()
{
    const TQMusicList *list = space.getCurTableDatasource();
    const QList<int> rows = selectedRows();
    if (!list || rows.isEmpty()) {
        QApplication::beep();
        return;
    }
    // Entries are collected before anything is removed, because each removal would shift the row
    // numbers.
    TQMusicList selected;
    for (int row : rows) {
        if (row < list->size())
            selected.append(list->at(row));
    }
    const int first = rows.first();
    space.removeEntries(space.getSelectedMusicFormat(), selected);
    // The selection moves to what now stands at the first removed row, or to the last row.
    // Removing rows 3 and 4 of 5 leaves 3 entries, so min(3, 2) selects row 2.
    if (!list->isEmpty())
        setSelectedRow(qMin(first, int(list->size()) - 1));
}

void TQFileListPiece::clickClear()
{
    const TQMusicList *list = space.getCurTableDatasource();
    // A missing list and an empty one are treated alike, with a beep.
    if (!list || list->isEmpty()) {
        QApplication::beep();
        return;
    }
    space.createArrayForFormate(space.getSelectedMusicFormat());
}

void TQFileListPiece::moveSelectedTo(TQMoveDirection direction)
{
    const bool next = direction == TQMoveDirection::Next;
    const int count = getCurentTabMusicCount();
    const int row = selectedRow();
    // Without a selection the move enters the list from its near end: Next takes row 0, the other
    // direction the last row. An empty list does nothing.
    if (row < 0) {
        if (count > 0)
            setSelectedRow(next ? 0 : count - 1);
        return;
    }
    // The ends do not wrap round.
    if ((row == 0 && !next) || (row == count - 1 && next)) {
        QApplication::beep();
        return;
    }
    setSelectedRow(next ? row + 1 : row - 1);
}

// Null refuses the drag, which happens during a run, without a list or when no row is in range. So
// a drag that starts carries at least one entry, which acceptDrop() relies on when it reads the
// first.
QMimeData *TQFileListPiece::mimeDataForRows(const QList<int> &rows)
{
    if (running())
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

bool TQFileListPiece::validateDrop()
{
    return !running();
}

bool TQFileListPiece::acceptDrop(const QMimeData *data, int row, TQDropPosition position)
{
    // Asked again because a run may have begun since validateDrop() answered.
    if (running())
        return false;
    // A drag of rows may carry URLs too; testing for the row format first keeps such a drag from
    // being added as new files.
    if (!data->hasFormat(QString(TQRowDragData::MimeType)) && data->hasUrls()) {
        QStringList paths;
        for (const QUrl &url : data->urls()) {
            if (url.isLocalFile())
                paths.append(url.toLocalFile());
        }
        if (!paths.isEmpty())
            emit filesDropped(paths);
    }
    // Data without row entries ends here, its file paths having been emitted above.
    const auto entries = TQRowDragData::entries(data);
    if (!entries)
        return true;
    if (!space.getCurTableDatasource())
        return true;
    // A drop on row 2 inserts at 3, after that row; a drop above row 2 inserts at 2.
    const int insertAt = position == TQDropPosition::On ? row + 1 : row;
    // The first entry's format stands for the whole drag, so the entries must share one source
    // format.
    const QString from = entries->first()->getStrMusicType();
    if (from == space.getSelectedMusicFormat())
        TQEntryMoves::reorderEntries(space, from, *entries, insertAt);
    else
        dragMusicInfosFromFormatToFileContainer(*entries, from, space.getSelectedMusicFormat(), insertAt);
    refrushTabelAfterDragMusicInfosToRow(*entries, row);
    return true;
}

// The answer is the same for each row. MyListViewCell::helpEvent() compares the name with "cancel"
// to choose its tip, so the two must change together.
QString TQFileListPiece::hoverButtonImage(int)
{
    if (isDragging() || space.enumAppState() == TQAppState::Loading)
        return {};
    // During a run the button cancels, on every row; outside one it edits the row's tags.
    if (running())
        return QStringLiteral("cancel");
    return window()->isActiveWindow() ? QStringLiteral("right_edit") : QString();
}

void TQFileListPiece::rightButtonClicked(int row)
{
    const TQAppState state = space.enumAppState();
    if (state == TQAppState::Idle || state == TQAppState::Playing) {
        const TQMusicInfoPtr entry = listModel->entryAt(row);
        const TQMusicList *list = space.getCurTableDatasource();
        // The row is looked up again by its entry, and -1 stands for an entry or list that is
        // missing.
        const int found = entry && list ? TQMusicListOps::indexMusicItemInArray(entry, *list) : -1;
        if (found >= 0) {
            // editRequested() carries no row, so the clicked row has to be selected before it is
            // emitted.
            setSelectedRow(found);
            updateVisibleCells();
        }
        emit editRequested();
        return;
    }
    // This leaves Loading, among others, without any effect.
    if (state != TQAppState::Converting)
        return;
    // A row that has ended has nothing left to cancel.
    if (const auto operation = convert.findOperationForMusicInfo(listModel->entryAt(row)))
        operation->cancel();
}

void TQFileListPiece::fillContextMenu(QMenu *menu, int row)
{
    if (running()) {
        // An entry without an operation gets no action, so the menu stays empty for it.
        if (convert.findOperationForMusicInfo(listModel->entryAt(row)))
            menu->addAction(tr("Cancel Conversion"), this, [this, row] { rightButtonClicked(row); });
        return;
    }
    if (space.enumAppState() == TQAppState::Loading)
        return;
    // These actions receive no row; removal, for one, works on the selected rows.
    menu->addAction(tr("Edit Tags…"), this, &TQFileListPiece::editRequested);
    menu->addAction(tr("File Info"), this, &TQFileListPiece::infoRequested);
    menu->addSeparator();
    menu->addAction(tr("Remove from List"), this, &TQFileListPiece::clickDeleteFile);
    menu->addAction(tr("Clear List"), this, &TQFileListPiece::clickClear);
}

QString TQFileListPiece::leftButtonImage(int row, bool hovered)
{
    const TQMusicInfoPtr entry = listModel->entryAt(row);
    if (!entry)
        return {};
    // Tested before the hover conditions, so the playing entry shows its stop image without the
    // pointer and while busy.
    if (player().isPlayingMusic(entry))
        return QStringLiteral("stop.png");
    if (hovered && !isDragging() && !busy() && window()->isActiveWindow())
        return QStringLiteral("play.png");
    return {};
}

void TQFileListPiece::leftButtonClicked(int row)
{
    if (busy())
        return;
    if (const TQMusicInfoPtr entry = listModel->entryAt(row))
        emit playToggled(entry);
}

bool TQFileListPiece::listKeyPressed(QKeyEvent *event)
{
    // Arrow keys can arrive with the keypad modifier, so that one is let through; with another
    // modifier the key is left to others.
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Space: {
        const int row = selectedRow();
        // Returning false leaves the key unhandled, as the arrows are when nothing plays.
        if (row < 0)
            return false;
        leftButtonClicked(row);
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!player().isPlaying())
            return false;
        // Left asks for -5.0 seconds and Right for +5.0, relative to the current position.
        emit seekRequested(event->key() == Qt::Key_Left ? -kKeySeekSeconds : kKeySeekSeconds);
        return true;
    default:
        return false;
    }
}

void TQFileListPiece::rowDoubleClicked(int row)
{
    if (row >= listModel->rowCount() || busy())
        return;
    if (const TQMusicInfoPtr entry = listModel->entryAt(row))
        emit playRequested(entry);
}

void TQFileListPiece::scrollToEntry(const TQMusicInfoPtr &entry)
{
    const TQMusicList *list = space.getCurTableDatasource();
    // An entry of another format has no row in the list on show.
    if (!entry || !list || entry->getStrMusicType() != space.getSelectedMusicFormat())
        return;
    const int row = TQMusicListOps::indexMusicItemInArray(entry, *list);
    if (row >= 0)
        scrollRowToVisible(row);
}

void TQFileListPiece::dragMusicInfosFromFormatToFileContainer(const TQMusicList &entries,
                                                              const QString &fromFormat,
                                                              const QString &toFormat, int row)
{
    if (entries.isEmpty())
        return;
    // The insert comes before the notice, so the entries are already in the target when the source
    // is told to let them go. The callback lets the preview follow a playing entry to its new
    // format.
    TQEntryMoves::dragMusicInfosToFileContainer(space, entries, toFormat, row,
                                                &TQPreviewPiece::checkAndChangePlayingMusicTypeInfo);
    refreshListView();
    TQNotificationCenter::defaultCenter().postTableViewAcceptDragIn(this, entries, fromFormat);
}

void TQFileListPiece::removeDragOutFiles(QObject *, const TQMusicList &entries, const QString &format)
{
    TQEntryMoves::removeDragOutFiles(space, entries, format);
}

// The move has shifted the rows, so each entry is searched for anew and the row argument is
// ignored. Entries not found are left out of the selection.
void TQFileListPiece::refrushTabelAfterDragMusicInfosToRow(const TQMusicList &entries, int)
{
    setAllRowsNoDropHighlight();
    refreshListView();
    const TQMusicList *list = space.getCurTableDatasource();
    if (!list)
        return;
    QList<int> rows;
    for (const TQMusicInfoPtr &entry : entries) {
        const int row = TQMusicListOps::indexMusicItemInArray(entry, *list);
        if (row >= 0)
            rows.append(row);
    }
    setSelectedRows(rows);
}
