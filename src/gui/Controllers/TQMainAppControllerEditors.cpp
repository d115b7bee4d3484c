// The file-info drawer and the tag editor.
#include "Controllers/TQMainAppController.h"

#include "Import/TQFileIntake.h"
#include "Models/TQMusicListModel.h"
#include "Views/TQFileListView.h"
#include "Views/TQInfoDrawer.h"
#include "Views/TQMainWindow.h"
#include "Windows/TQFileInfoViewController.h"
#include "Windows/TQMetadataEditWndCtlr.h"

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
    _fileInfoCtlr->setMusicInfo(entry);
    _fileInfoCtlr->updateInfo();
    _infoDrawer->toggle();
}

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
    _metadataCtlr->exec();
    // The row shows the artist from the tags.
    updateVisibleCells();
}

bool TQMainAppController::isMetadataEditWndCltrCanPerformFunction(TQMetadataEditWndCtlr *editor, int function)
{
    const TQMusicList *list = space.getCurTableDatasource();
    if (!list || !editor)
        return false;
    const int index = TQFileIntake::indexMusicItemInArray(editor->musicInfo(), *list);
    return function == 0 ? index > 0 : index >= 0 && index < list->size() - 1;
}

TQMusicInfoPtr TQMainAppController::metadataEditWndCltrAskMusicInfo(TQMetadataEditWndCtlr *editor, int function)
{
    if (!isMetadataEditWndCltrCanPerformFunction(editor, function))
        return nullptr;
    const TQMusicList *list = space.getCurTableDatasource();
    const int index = TQFileIntake::indexMusicItemInArray(editor->musicInfo(), *list);
    const int row = function == 0 ? index - 1 : index + 1;
    _listView->setSelectedRow(row);
    return list->at(row);
}
