/*
 * Shows the rows of a list model and turns mouse, key and drag events into calls on one owner
 * object, which decides what buttons, keys, drops and menus do. A drag passes through the enter,
 * move and drop handlers, which share a highlight flag and a proposed target that the paint
 * handler draws over the rows. Hover state lives in the delegate and is dropped when rows are
 * added, removed, moved or reset, as row numbers then shift. Owner and model are set separately,
 * so the handlers check for null.
 */
#include "gui/MainWindow/TQFileListView.h"

#include "gui/MainWindow/TQMusicListModel.h"
#include "gui/MainWindow/TQRowDragData.h"
#include "gui/Widgets/JKDropInTipsView.h"
#include "gui/MainWindow/MyListViewCell.h"
#include "gui/Widgets/TQFixedPalette.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

TQFileListView::TQFileListView(QWidget *parent) : QListView(parent), cell(new MyListViewCell(this))
{
    // The built-in drop indicator is off because paintEvent draws its own. Mouse tracking makes
    // move events arrive with no button held, which the hover button depends on.
    setItemDelegate(cell);
    setUniformItemSizes(true);
    setSpacing(0);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setMouseTracking(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Rows elide their texts to the view's width: nothing is ever wider than the view.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAccessibleName(tr("Files"));
    hint = new JKDropInTipsView(viewport());
    hint->hide();
}

// The owner sees the key first; a key it handles never reaches the standard list navigation.
void TQFileListView::keyPressEvent(QKeyEvent *event)
{
    if (owner && owner->listKeyPressed(event))
        return;
    QListView::keyPressEvent(event);
}

void TQFileListView::setOwner(ITQFileListOwner *listOwner)
{
    // The delegate's callback reads owner at the time of the call, so a later change of owner,
    // even to null, takes effect without setting the callback again.
    owner = listOwner;
    cell->setLeftImageSource([this](int row, bool hovered) {
        return owner ? owner->leftButtonImage(row, hovered) : QString();
    });
}

void TQFileListView::setMusicModel(TQMusicListModel *model)
{
    listModel = model;
    setModel(model);
    // Runs after each structural change: the hovered row number may now mean another row, and the
    // list may have become empty or stopped being so.
    auto refresh = [this] {
        setHoverRow(-1);
        updateDropHint();
    };
    connect(model, &QAbstractItemModel::modelReset, this, refresh);
    connect(model, &QAbstractItemModel::rowsInserted, this, refresh);
    connect(model, &QAbstractItemModel::rowsRemoved, this, refresh);
    connect(model, &QAbstractItemModel::rowsMoved, this, refresh);
    updateDropHint();
}

void TQFileListView::setForFmtName(const QString &name)
{
    fmtName = name;
    hint->setStrPromot(tr("Drag Files Here To Converter To %1").arg(name));
    setAccessibleDescription(hint->strPromot());
}

// Probes the viewport's top and bottom edges just inside the row inset. With three rows in a tall
// view the bottom probe hits nothing, so last becomes 2, the final row.
std::pair<int, int> TQFileListView::visibleRows() const
{
    if (!model() || model()->rowCount() == 0)
        return {-1, -1};
    const QRect area = viewport()->rect();
    int first = indexAt(QPoint(MyListViewCell::Inset + 1, area.top())).row();
    int last = indexAt(QPoint(MyListViewCell::Inset + 1, area.bottom())).row();
    if (first < 0)
        first = 0;
    if (last < 0)
        last = model()->rowCount() - 1;
    return {first, last};
}

void TQFileListView::updateVisibleCells()
{
    const auto [first, last] = visibleRows();
    if (listModel && first >= 0)
        listModel->rowsChanged(first, last);
}

void TQFileListView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    // Skipping QListView's handler is valid only while every row has the same size in list mode;
    // any other setup falls back to it.
    if (viewMode() == QListView::ListMode && uniformItemSizes())
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    else
        QListView::dataChanged(topLeft, bottomRight, roles);
}

// Prefers the current row if it is selected, else the lowest selected row. With rows 2, 5 and 7
// selected, current row 5 gives 5, while current row 3 gives 2. Returns -1 without a selection.
int TQFileListView::selectedRow() const
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return -1;
    const QModelIndex current = currentIndex();
    return current.isValid() && rows.contains(current.row()) ? current.row() : rows.first();
}

// Sorted ascending, because the selection model reports indexes in selection order; selectedRow
// relies on this for its lowest row, and startDrag passes the rows on in list order.
QList<int> TQFileListView::selectedRows() const
{
    QList<int> rows;
    if (!selectionModel())
        return rows;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TQFileListView::setSelectedRow(int row)
{
    // A row outside the model leaves both selection and scroll position as they are.
    if (!model() || row < 0 || row >= model()->rowCount())
        return;
    const QModelIndex index = model()->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

void TQFileListView::setSelectedRows(const QList<int> &rows)
{
    if (!model())
        return;
    // Collects the valid rows into one selection, so that a single select call replaces the old
    // one. In a list of five rows, the input 9, 1, 3 selects rows 1 and 3. If no row is valid, the
    // old selection stays.
    QItemSelection selection;
    for (int row : rows) {
        if (row >= 0 && row < model()->rowCount())
            selection.select(model()->index(row, 0), model()->index(row, 0));
    }
    if (selection.isEmpty())
        return;
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves the current index, and with it the keyboard position, without touching the
    // selection just made.
    selectionModel()->setCurrentIndex(selection.indexes().first(), QItemSelectionModel::NoUpdate);
}

void TQFileListView::scrollRowToVisible(int row)
{
    if (model() && row >= 0 && row < model()->rowCount())
        scrollTo(model()->index(row, 0));
}

// Ends the drop feedback in the rows and in the hint alike; used when a drag leaves, when it drops
// and when a drag started here finishes.
void TQFileListView::setAllRowsNoDropHighlight()
{
    dropHighlight = false;
    dropRow = -1;
    hint->setBHighlighted(false);
    viewport()->update();
}

void TQFileListView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QListView::selectionChanged(selected, deselected);
    // Clicks never leave the list without a selection.
    if (selectionModel()->selectedIndexes().isEmpty() && model() && model()->rowCount() > 0) {
        // The last selected row is clamped to the present list: 7 in a list of five gives 4, and
        // the initial -1 gives 0. The select call re-enters this method, and that inner call
        // records the row and emits the signal, so the outer one returns without emitting.
        const int row = qBound(0, lastSelectedRow, model()->rowCount() - 1);
        selectionModel()->select(model()->index(row, 0), QItemSelectionModel::Select);
        return;
    }
    lastSelectedRow = selectedRow();
    emit selectionDidChange();
}

// Replaces the base version, which removes the dragged rows itself after a move. No rows are
// removed here; the result of exec is ignored. Null data from the owner means no drag.
void TQFileListView::startDrag(Qt::DropActions)
{
    if (!owner)
        return;
    QMimeData *data = owner->mimeDataForRows(selectedRows());
    if (!data)
        return;
    auto *drag = new QDrag(this);
    // The drag takes ownership of the data.
    drag->setMimeData(data);
    dragging = true;
    // exec returns only when the drag has ended, so isDragging is true for its whole length,
    // including drops on this same list.
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    dragging = false;
    setAllRowsNoDropHighlight();
}

bool TQFileListView::acceptsMime(const QMimeData *data) const
{
    return data->hasUrls() || data->hasFormat(QString(TQRowDragData::MimeType)) || data->hasText();
}

// Uses only the pointer's height, with a fixed x inside the rows, so the side margins count too. A
// row 3 covering 120 to 159 has a quarter of 10: above 130 the target is before row 3, below 149
// it is before row 4, and between them it is on row 3. Past the last row the target is the end of
// the list.
std::pair<int, TQDropPosition> TQFileListView::dropTarget(const QPoint &pos) const
{
    const int count = model() ? model()->rowCount() : 0;
    const QModelIndex index = indexAt(QPoint(MyListViewCell::Inset + 1, pos.y()));
    if (!index.isValid())
        return {count, TQDropPosition::Above};
    const QRect rect = visualRect(index);
    const int quarter = rect.height() / 4;
    if (pos.y() < rect.top() + quarter)
        return {index.row(), TQDropPosition::Above};
    if (pos.y() > rect.bottom() - quarter)
        return {index.row() + 1, TQDropPosition::Above};
    return {index.row(), TQDropPosition::On};
}

void TQFileListView::dragEnterEvent(QDragEnterEvent *event)
{
    // The owner is asked on entering and again on each move, so a change in its answer during the
    // drag takes effect.
    if (!owner || !owner->validateDrop() || !acceptsMime(event->mimeData())) {
        event->ignore();
        return;
    }
    dropHighlight = true;
    hint->setBHighlighted(true);
    // Rows from this list are moved; anything from elsewhere is copied.
    event->setDropAction(event->source() == this ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

void TQFileListView::dragMoveEvent(QDragMoveEvent *event)
{
    if (!owner || !owner->validateDrop() || !acceptsMime(event->mimeData())) {
        event->ignore();
        return;
    }
    const auto [row, position] = dropTarget(event->position().toPoint());
    dropRow = row;
    dropPosition = position;
    // Hovering at the top or bottom edge scrolls the list.
    const int y = event->position().toPoint().y();
    // The scroll bar clamps the value to its range, so the ends of the list need no check.
    if (y < MyListViewCell::RowHeight / 2)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - MyListViewCell::RowHeight);
    else if (y > viewport()->height() - MyListViewCell::RowHeight / 2)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + MyListViewCell::RowHeight);
    event->setDropAction(event->source() == this ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
    viewport()->update();
}

void TQFileListView::dragLeaveEvent(QDragLeaveEvent *event)
{
    setAllRowsNoDropHighlight();
    event->accept();
}

void TQFileListView::dropEvent(QDropEvent *event)
{
    // The target is worked out and the highlight cleared before the owner acts, because accepting
    // may change the rows and leave dropRow pointing at the wrong one.
    const auto [row, position] = dropTarget(event->position().toPoint());
    setAllRowsNoDropHighlight();
    if (!owner || !owner->acceptDrop(event->mimeData(), row, position)) {
        event->ignore();
        return;
    }
    event->setDropAction(event->source() == this ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

// The delegate gets the new row and image first, then just the old and new rows are repainted. The
// old row can lie beyond the end after rows were removed, hence the range checks; -1 means no
// hover.
void TQFileListView::setHoverRow(int row)
{
    const int old = cell->hoverRow();
    const QString image = row >= 0 && owner ? owner->hoverButtonImage(row) : QString();
    cell->setHover(row, image);
    if (!model())
        return;
    if (old >= 0 && old < model()->rowCount())
        viewport()->update(visualRect(model()->index(old, 0)));
    if (row >= 0 && row < model()->rowCount())
        viewport()->update(visualRect(model()->index(row, 0)));
}

void TQFileListView::mouseMoveEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    setHoverRow(index.isValid() ? index.row() : -1);
    QListView::mouseMoveEvent(event);
}

void TQFileListView::leaveEvent(QEvent *event)
{
    setHoverRow(-1);
    QListView::leaveEvent(event);
}

void TQFileListView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && event->button() == Qt::LeftButton && owner) {
        // Sets the hover even if no move event came before the press. The button checks follow and
        // return early, so a click on a button does not change the selection.
        setHoverRow(index.row());
        if (!owner->leftButtonImage(index.row(), true).isEmpty()
            && MyListViewCell::leftButtonRect(visualRect(index)).contains(event->position().toPoint())) {
            owner->leftButtonClicked(index.row());
            event->accept();
            return;
        }
        if (!owner->hoverButtonImage(index.row()).isEmpty() &&
            MyListViewCell::rightButtonRect(visualRect(index)).contains(event->position().toPoint())) {
            owner->rightButtonClicked(index.row());
            event->accept();
            return;
        }
    }
    if (!index.isValid())
        return; // a click beside the rows keeps the selection
    QListView::mousePressEvent(event);
}

void TQFileListView::contextMenuEvent(QContextMenuEvent *event)
{
    // A menu opened by the mouse belongs to the row under the pointer; one opened by the keyboard
    // belongs to the selected row and appears at its centre.
    int row = event->reason() == QContextMenuEvent::Mouse ? indexAt(event->pos()).row() : selectedRow();
    if (!owner || row < 0)
        return;
    // A click inside a multiple selection keeps it, so the menu can act on all of it; a click
    // outside selects that row alone.
    if (event->reason() == QContextMenuEvent::Mouse && !selectedRows().contains(row))
        setSelectedRow(row);
    QMenu menu(this);
    owner->fillContextMenu(&menu, row);
    if (menu.isEmpty())
        return;
    const QPoint at = event->reason() == QContextMenuEvent::Mouse
                          ? event->globalPos()
                          : viewport()->mapToGlobal(visualRect(model()->index(row, 0)).center());
    menu.exec(at);
}

void TQFileListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && owner)
        owner->rowDoubleClicked(index.row());
    QListView::mouseDoubleClickEvent(event);
}

// The geometry is set here as well as in resizeEvent, because the hint is a plain child of the
// viewport with no layout to size it.
void TQFileListView::updateDropHint()
{
    const bool empty = !model() || model()->rowCount() == 0;
    hint->setGeometry(viewport()->rect());
    hint->setVisible(empty);
}

void TQFileListView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    hint->setGeometry(viewport()->rect());
}

void TQFileListView::paintEvent(QPaintEvent *event)
{
    // The rows are painted first so the drop mark lies on top. An empty list gets no mark, as the
    // hint shows the highlight instead.
    QListView::paintEvent(event);
    if (!dropHighlight || dropRow < 0 || !model() || model()->rowCount() == 0)
        return;
    QPainter painter(viewport());
    const QColor accent = TQFixedPalette::ink(QColor(61, 149, 226), Qt::white, palette());
    const int count = model()->rowCount();
    if (dropPosition == TQDropPosition::On && dropRow < count) {
        painter.setPen(QPen(accent, 2));
        // Inset by one pixel so that the two-pixel pen stays within the row's background.
        painter.drawRect(
            MyListViewCell::backgroundRect(visualRect(model()->index(dropRow, 0))).adjusted(1, 1, -1, -1));
        return;
    }
    // A target equal to the row count has no row of its own, so the last row's rectangle is
    // shifted down by one row height. With three rows and target 3, the line lies at the lower
    // edge of row 2.
    const QRect rect =
        dropRow < count ? visualRect(model()->index(dropRow, 0))
                        : visualRect(model()->index(count - 1, 0)).translated(0, MyListViewCell::RowHeight);
    painter.fillRect(
        QRectF(MyListViewCell::Inset, rect.top() - 1, viewport()->width() - 2 * MyListViewCell::Inset, 2),
        accent);
}
