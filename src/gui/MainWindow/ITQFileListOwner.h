#pragma once

#include <QList>
#include <QString>

class QKeyEvent;
class QMenu;
class QMimeData;

/// Where a drop lands relative to the proposed row.
enum class TQDropPosition { On = 1, Above = 2 };

/// What the file list asks of the window controller: drags, drops and the
/// row's hover button. Main thread only.
class ITQFileListOwner
{
public:
    virtual ~ITQFileListOwner() = default;
    /// The drag data of the rows, or nullptr to refuse the drag.
    virtual QMimeData *mimeDataForRows(const QList<int> &rows) = 0;
    /// Whether a drop may happen now (no drops while converting).
    virtual bool validateDrop() = 0;
    /// row is the proposed row (the row count for the end of the list).
    virtual bool acceptDrop(const QMimeData *data, int row, TQDropPosition position) = 0;
    /// The hover button image of the row, or empty when the row shows none.
    virtual QString hoverButtonImage(int row) = 0;
    virtual void rightButtonClicked(int row) = 0;
    /// The preview button of the row: "stop.png" while its entry plays, "play.png"
    /// under the pointer, or empty.
    virtual QString leftButtonImage(int row, bool hovered)
    {
        (void)row;
        (void)hovered;
        return {};
    }
    virtual void leftButtonClicked(int row) { (void)row; }
    /// Keys the list does not take itself (Space, Left, Right); true when handled.
    virtual bool listKeyPressed(QKeyEvent *event)
    {
        (void)event;
        return false;
    }
    virtual void rowDoubleClicked(int row) { (void)row; }
    /// The row's context menu, also reached with the keyboard's menu key.
    virtual void fillContextMenu(QMenu *menu, int row)
    {
        (void)menu;
        (void)row;
    }
};
