#pragma once

#include "core/Model/TQMoveDirection.h"
#include "core/Model/TQMusicInfo.h"
#include "gui/MainWindow/ITQFileListOwner.h"
#include "gui/MainWindow/TQFileListView.h"

#include <QStringList>

class TQConversionScheduler;
class TQWorkspace;

/// The file list of the selected container: its rows, selection, delete and clear,
/// drags out of it and drops on it (files from outside, rows from this or another tab),
/// and the rows' hover and play buttons.
class TQFileListPiece : public TQFileListView, public ITQFileListOwner
{
    Q_OBJECT
public:
    TQFileListPiece(TQWorkspace &workspace, TQConversionScheduler &scheduler, QWidget *parent = nullptr);

    /// Shows the container of that format (whole-list replacement).
    void showFormat(const QString &name);
    int getCurentTabMusicCount() const;
    bool isSelectedMusic() const;
    void refreshListView();
    void clickDeleteFile();
    void clickClear();
    void moveSelectedTo(TQMoveDirection direction);
    /// The entry at the lowest selected row, the selection reduced to that row.
    TQMusicInfoPtr takeFirstSelectedEntry();
    /// Scrolls to the entry when the shown container holds it.
    void scrollToEntry(const TQMusicInfoPtr &entry);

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
    void filesDropped(const QStringList &paths);
    void editRequested();
    void infoRequested();
    /// The row's play button, Space on the selected row: play the entry or stop it.
    void playToggled(const TQMusicInfoPtr &entry);
    void playRequested(const TQMusicInfoPtr &entry);
    /// Left and Right while an entry plays.
    void seekRequested(double seconds);

private:
    void removeDragOutFiles(QObject *sender, const TQMusicList &entries, const QString &format);
    bool running() const;
    /// No preview while a run converts or files load.
    bool busy() const;

    TQWorkspace &space;
    TQConversionScheduler &convert;
    TQMusicListModel *listModel = nullptr;
};
