// The window side of a conversion run and of file intake.
#include "Controllers/TQMainAppController.h"

#include "Conversion/TQConversionScheduler.h"
#include "Import/TQFileIntake.h"
#include "Platform/TQDesktopNotification.h"
#include "Platform/TQDesktopServices.h"
#include "Platform/TQLauncherEntry.h"
#include "Shared/GlobalFun.h"
#include "Shared/SettingsKeys.h"
#include "Shared/TQSettings.h"
#include "Views/TQFileListView.h"
#include "Views/TQItemStateView.h"
#include "Views/TQMainWindow.h"
#include "Views/TQTabBarView.h"
#include "Windows/TQLoadingSheet.h"
#include "Windows/TQOutputFolderChooser.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QProgressBar>
#include <QSlider>

namespace
{
// Turns the user's start, stop and add requests into calls on convert and fileIntake, and shows
// their progress and results in the window. Starting opens a folder chooser, and its folderChosen
// signal leads to doRealConverterTask. The methods with Did in their names are the way back:
// conversionDidStart locks the tabs and the panel, and conversionDidEnd has to follow to unlock
// them. Dialogs are opened without blocking, so results arrive through signals; alerts and file
// choosers delete themselves on closing.
QMessageBox *plainAlert(QWidget *parent, const QString &windowTitle, const QString &title,
                        const QString &text)
{
    auto *alert = new QMessageBox(parent);
    alert->setIcon(QMessageBox::Information);
    alert->setWindowTitle(windowTitle);
    alert->setTextFormat(Qt::PlainText);
    alert->setText(title);
    alert->setInformativeText(text);
    alert->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowModality(Qt::WindowModal);
    return alert;
}
} // namespace

void TQMainAppController::clickStart()
{
    // One toolbar action serves for start and stop, so the state decides what a click means.
    if (enumAppState() == TQAppStateConverting) {
        clickCancelAll();
        return;
    }
    if (enumAppState() != TQAppStateIdle && enumAppState() != TQAppStatePlaying)
        return;
    if (space.getTotalNeedConvertMusic() == 0)
        return;
    auto *chooser = new TQOutputFolderChooser(mainWindow);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    // The run starts from this signal alone, so a chooser closed without sending it changes
    // nothing.
    connect(chooser, &TQOutputFolderChooser::folderChosen, this, &TQMainAppController::doRealConverterTask);
    // The total checked above may come from other tabs, so the current list can still be empty;
    // the chooser then opens without a preview.
    if (const TQMusicList *rows = space.getCurTableDatasource(); rows && !rows->isEmpty())
        chooser->setPreviewEntry(rows->first());
    chooser->open();
}

void TQMainAppController::doRealConverterTask(const QString &folder, bool organized, bool openWhenDone)
{
    // The options are read now, after the folder was chosen, and passed along with the run.
    convert->doRealConverterTask(folder, organized, openWhenDone, TQConversionScheduler::runOptionsFromSettings());
}

void TQMainAppController::clickCancelAll()
{
    convert->clickCancelAll();
    updateVisibleCells();
}

void TQMainAppController::conversionDidStart()
{
    _tabBar->setShowAddTabButton(false);
    _tabBar->setCanCloseTabs(false);
    setSettingPanelEnable(false);
    // Both indicators return to zero before the view switches state, so the last run's position
    // does not show.
    _viewStateItem->slider()->setValue(0);
    _viewStateItem->priProgress()->setValue(0);
    _viewStateItem->updateForAppState(TQAppStateConverting, nullptr);
    _viewStateItem->updateConverterProgress(0);
    updateVisibleCells();
    emit stateChanged();
}

// The total is a fraction and both displays take percent: 0.25 is passed on as 25.
void TQMainAppController::refreshConversionProgress(double totalProgress, bool queueHasOperations)
{
    TQLauncherEntry::update(totalProgress * 100.0, queueHasOperations);
    _viewStateItem->updateConverterProgress(totalProgress * 100.0);
}

void TQMainAppController::conversionDidEnd()
{
    // Goes back to the remembered choice, since the add button may have been hidden before the run
    // as well.
    _tabBar->setShowAddTabButton(_showAddBtn);
    _tabBar->setCanCloseTabs(true);
    setSettingPanelEnable(true);
    TQLauncherEntry::update(0, false);
    _viewStateItem->updateForAppState(TQAppStateIdle, nullptr);
    _viewStateItem->update();
    updateVisibleCells();
    emit stateChanged();
}

void TQMainAppController::showConversionSummary(const QString &summary)
{
    // Asked before the alert takes the focus.
    if (!mainWindow->isActiveWindow())
        TQDesktopNotification::shared().notifyRunEnded(
            summary, TQSettings::open()->value(SettingsKeys::DefaultOutputPath).toString());
    QMessageBox *alert = plainAlert(mainWindow, tr("Conversion Finished"), summary, QString());
    alert->setObjectName(QStringLiteral("SummaryAlert"));
    alert->open();
}

void TQMainAppController::openOutputFolder(const QString &path)
{
    TQDesktopServices::openFolder(path);
}

// Prepares a window-modal file dialog but does not open it: the caller connects its signals first
// and then calls open. The mode is cast to QFileDialog::FileMode, so it must be one of that enum's
// values.
QFileDialog *TQMainAppController::fileSheet(const QString &title, int fileMode, const QString &folder)
{
    auto *chooser = new QFileDialog(mainWindow, title, folder);
    chooser->setFileMode(QFileDialog::FileMode(fileMode));
    if (fileMode == QFileDialog::Directory)
        chooser->setOption(QFileDialog::ShowDirsOnly);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->setWindowModality(Qt::WindowModal);
    return chooser;
}

void TQMainAppController::clickAddFiles()
{
    if (enumAppState() == TQAppStateConverting || enumAppState() == TQAppStateLoading)
        return;
    QFileDialog *chooser = fileSheet(tr("Add Files"), QFileDialog::ExistingFiles);
    QStringList patterns;
    // Each extension becomes a wildcard, mp3 giving *.mp3, and they are joined with spaces inside
    // the brackets, the form Qt reads as one filter.
    for (const QString &ext : GlobalFun::getSupportedFmts())
        patterns.append(QStringLiteral("*.") + ext);
    chooser->setNameFilters(
        {tr("Media files (%1)").arg(patterns.join(QLatin1Char(' '))), tr("All files (*)")});
    connect(chooser, &QFileDialog::filesSelected, this, [this](const QStringList &paths) {
        if (!paths.isEmpty())
            loadAndParseFiles(paths);
    });
    chooser->open();
}

void TQMainAppController::clickAddFolder()
{
    if (enumAppState() == TQAppStateConverting || enumAppState() == TQAppStateLoading)
        return;
    QFileDialog *chooser = fileSheet(tr("Add Folder"), QFileDialog::Directory);
    connect(chooser, &QFileDialog::fileSelected, this,
            [this](const QString &folder) { loadAndParseFiles({folder}); });
    chooser->open();
}

void TQMainAppController::loadAndParseFiles(const QStringList &paths)
{
    // Checked again here because drops arrive without passing the click handlers, and because the
    // state may have changed while a dialog was open.
    if (enumAppState() == TQAppStateConverting || enumAppState() == TQAppStateLoading)
        return;
    fileIntake->loadAndParseFiles(paths);
}

void TQMainAppController::intakeDidStart(const QString &text)
{
    // The sheet is reused while it exists. Connecting only on creation keeps one cancel click from
    // calling cancelLoading several times.
    if (!wndProgress) {
        wndProgress = new TQLoadingSheet(mainWindow);
        connect(wndProgress, &TQLoadingSheet::cancelClicked, this, [this] { fileIntake->cancelLoading(); });
    }
    wndProgress->setText(text);
    wndProgress->setProgress(0);
    wndProgress->open();
    emit stateChanged();
}

void TQMainAppController::intakeDidUpdateText(const QString &text)
{
    // Without a sheet there is nowhere to show the text, so it is dropped.
    if (wndProgress)
        wndProgress->setText(text);
}

void TQMainAppController::intakeDidUpdateProgress(double fraction)
{
    if (wndProgress)
        wndProgress->setProgress(fraction);
}

void TQMainAppController::intakeDidComplete(const TQMusicList &, const TQMusicList &)
{
    refreshListView();
    // Selects the first row only when nothing is selected, so adding files does not take away the
    // user's selection.
    if (_listView->selectedRows().isEmpty())
        _listView->setSelectedRow(0);
}

void TQMainAppController::showAlert(const QString &title, const QString &text)
{
    plainAlert(mainWindow, tr("Tonquil"), title, text)->open();
}

void TQMainAppController::intakeDidFinish()
{
    if (wndProgress)
        wndProgress->finish();
    emit stateChanged();
}
