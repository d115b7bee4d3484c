// The file-info drawer and the tag editor.
#include "Controllers/TQMainAppController.h"

#include "Model/TQEditorNeighbours.h"
#include "Models/TQMusicListModel.h"
#include "Views/TQFileListView.h"
#include "Views/TQInfoDrawer.h"
#include "Views/TQMainWindow.h"
#include "Windows/TQFileInfoViewController.h"
#include "Windows/TQMetadataEditWndCtlr.h"

// Shows the selected entry in the info drawer or the tag editor and lets the editor step to
// neighbouring rows. Both click handlers start from takeFirstSelectedEntry, which cuts a multiple
// selection such as rows 2, 5 and 7 down to row 2 and returns null when nothing is selected. Each
// window is created at its first use and kept. The two delegate methods answer the editor from the
// current list, and a step moves the list selection too.
TQMusicInfoPtr TQMainAppController::takeFirstSelectedEntry()
{
    const QList<int> rows = _listView->selectedRows();
    if (rows.isEmpty())
        return nullptr;
    if (rows.size() > 1)
        _listView->setSelectedRow(rows.first());
    return listModel->entryAt(rows.first());
}

void TQMainAppController::clickInfo()
{
    const TQMusicInfoPtr entry = takeFirstSelectedEntry();
    if (!entry)
        return;
    if (!_fileInfoCtlr) {
        _fileInfoCtlr = new TQFileInfoViewController;
        _infoDrawer->setContentView(_fileInfoCtlr);
    }
    // Filled before the toggle, so a drawer that slides open already shows this entry.
    _fileInfoCtlr->setMusicInfo(entry);
    _fileInfoCtlr->updateInfo();
    _infoDrawer->toggle();
}

// Only refills an existing view: it neither creates it nor toggles the drawer. An empty selection
// leaves the last entry showing.
void TQMainAppController::followSelectionInInfo()
{
    const QList<int> rows = _listView->selectedRows();
    if (!_fileInfoCtlr || rows.isEmpty())
        return;
    _fileInfoCtlr->setMusicInfo(listModel->entryAt(rows.first()));
    _fileInfoCtlr->updateInfo();
}

void TQMainAppController::clickMetadata()
{
    const TQMusicInfoPtr entry = takeFirstSelectedEntry();
    if (!entry || enumAppState() == TQAppStateConverting)
        return;
    if (!_metadataCtlr) {
        _metadataCtlr = new TQMetadataEditWndCtlr(mainWindow);
        _metadataCtlr->setCustomDelegate(this);
    }
    _metadataCtlr->setMusicInfo(entry);
    // Blocks in a nested event loop until the editor closes, so the repaint below comes after the
    // edits.
    _metadataCtlr->exec();
    // The row shows the artist from the tags.
    updateVisibleCells();
}

bool TQMainAppController::isMetadataEditWndCltrCanPerformFunction(TQMetadataEditWndCtlr *editor, int function)
{
    const TQMusicList *list = space.getCurTableDatasource();
    return list && editor && TQEditorNeighbours::canPerformFunction(*list, editor->musicInfo(), function);
}

TQMusicInfoPtr TQMainAppController::metadataEditWndCltrAskMusicInfo(TQMetadataEditWndCtlr *editor, int function)
{
    const TQMusicList *list = space.getCurTableDatasource();
    if (!list || !editor)
        return nullptr;
    const int row = TQEditorNeighbours::neighbourRow(*list, editor->musicInfo(), function);
    // A negative row means there is no neighbour in that direction, and the selection stays put.
    if (row < 0)
        return nullptr;
    _listView->setSelectedRow(row);
    return list->at(row);
}
