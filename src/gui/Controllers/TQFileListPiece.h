#pragma once

#include "Model/TQMoveDirection.h"
#include "Model/TQMusicInfo.h"
#include "Views/ITQFileListOwner.h"

#include <QObject>
#include <QStringList>

class QWidget;
class TQConversionScheduler;
class TQFileListView;
class TQMusicListModel;
class TQPreviewPiece;
class TQWorkspace;

/// The file list of the selected container: its rows, selection, delete and clear,
/// drags out of it and drops on it (files from outside, rows from this or another tab).
class TQFileListPiece : public QObject, public ITQFileListOwner
{
    Q_OBJECT
public:
    TQFileListPiece(TQWorkspace &workspace, TQConversionScheduler &scheduler, QWidget *parent);

    TQFileListView *listView() const { return _listView; }
    TQMusicListModel *model() const { return listModel; }
    void setPreview(TQPreviewPiece *preview) { this->preview = preview; }

    /// Shows the container of that format (whole-list replacement).
    void showFormat(const QString &name);
    int getCurentTabMusicCount() const;
    bool isSelectedMusic() const;
    void refreshListView();
    void updateVisibleCells();
    void clickDeleteFile();
    void clickClear();
    void moveSelectedTo(TQMoveDirection direction);
    /// The entry at the lowest selected row, the selection reduced to that row.
    TQMusicInfoPtr takeFirstSelectedEntry();

    void dragMusicInfosFromFormatToFileContainer(const TQMusicList &entries, const QString &fromFormat,
                                                 const QString &toFormat, int row);
    void refrushTabelAfterDragMusicInfosToRow(const TQMusicList &entries, int row);

    QMimeData *mimeDataForRows(const QList<int> &rows) override;
    bool validateDrop() override;
    bool acceptDrop(const QMimeData *data, int row, TQDropPosition position) override;
    QString hoverButtonImage(int row) override;
    void rightButtonClicked(int row) override;
    void fillContextMenu(QMenu *menu, int row) override;
    QString leftButtonImage(int row, bool hovered) override;
    void leftButtonClicked(int row) override;
    bool listKeyPressed(QKeyEvent *event) override;
    void rowDoubleClicked(int row) override;

signals:
    /// The shown container's entries changed in number or order.
    void listChanged();
    void selectionChanged();
    void filesDropped(const QStringList &paths);
    void editRequested();
    void infoRequested();

private:
    void removeDragOutFiles(QObject *sender, const TQMusicList &entries, const QString &format);
    bool running() const;

    TQWorkspace &space;
    TQConversionScheduler &convert;
    TQPreviewPiece *preview = nullptr;
    TQMusicListModel *listModel = nullptr;
    TQFileListView *_listView = nullptr;
};
