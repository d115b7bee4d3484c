#pragma once

#include "gui/MainWindow/ITQFileListOwner.h"

#include <QListView>

class JKDropInTipsView;
class MyListViewCell;
class TQMusicListModel;

/// The file list: painted rows, drags out, drops from file managers and from
/// other containers, the drop hint while empty, and in-place refresh of the
/// visible rows during a run.
class TQFileListView : public QListView
{
    Q_OBJECT
public:
    explicit TQFileListView(QWidget *parent = nullptr);

    void setOwner(ITQFileListOwner *owner);
    void setMusicModel(TQMusicListModel *model);
    TQMusicListModel *musicModel() const { return listModel; }

    /// The container's name, shown by the drop hint while the list is empty.
    void setForFmtName(const QString &name);
    QString forFmtName() const { return fmtName; }
    /// Repaints the visible rows from their entries; the others are filled when shown.
    void updateVisibleCells();
    /// First and last visible rows, or (-1, -1).
    std::pair<int, int> visibleRows() const;
    bool isDragging() const { return dragging; }

    int selectedRow() const;
    QList<int> selectedRows() const;
    /// Scrolls the row into view and selects only it.
    void setSelectedRow(int row);
    void setSelectedRows(const QList<int> &rows);
    void scrollRowToVisible(int row);
    void setAllRowsNoDropHighlight();
    JKDropInTipsView *dropHint() const { return hint; }

signals:
    void selectionDidChange();

protected:
    /// Rows have one fixed height, so changed values never move a row: the rows are
    /// repainted without the full relayout QListView does on every change.
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    /// The row and position a drop at pos proposes.
    std::pair<int, TQDropPosition> dropTarget(const QPoint &pos) const;
    void setHoverRow(int row);
    void updateDropHint();
    bool acceptsMime(const QMimeData *data) const;

    ITQFileListOwner *owner = nullptr;
    TQMusicListModel *listModel = nullptr;
    MyListViewCell *cell = nullptr;
    JKDropInTipsView *hint = nullptr;
    QString fmtName;
    bool dragging = false;
    bool dropHighlight = false;
    int dropRow = -1;
    TQDropPosition dropPosition = TQDropPosition::Above;
    int lastSelectedRow = -1;
};
