/*
 * Connects the main window's commands with the conversion scheduler and the file intake, and shows
 * what those two report back. Starting a run goes from clickStart through the folder chooser's
 * signal to doRealConverterTask; the scheduler's callbacks then become signals, launcher progress
 * and a summary alert. Adding files goes from a chooser to loadAndParseFiles, and the intake's
 * callbacks drive one loading sheet. Dialogs are opened without blocking, so the application state
 * may change while one is up; the workspace's state decides what each command may do.
 */
#include "gui/MainWindow/TQRunPiece.h"

#include "gui/MainWindow/TQFileSheet.h"
#include "core/Conversion/TQConversionScheduler.h"
#include "core/Import/TQFileIntake.h"
#include "core/Model/TQWorkspace.h"
#include "gui/Platform/TQDesktopNotification.h"
#include "gui/Platform/TQDesktopServices.h"
#include "gui/Platform/TQLauncherEntry.h"
#include "core/Services/KSConfigManager.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"
#include "gui/MainWindow/TQLoadingSheet.h"
#include "gui/MainWindow/TQOutputFolderChooser.h"

#include <QFileDialog>
#include <QMessageBox>

namespace
{
// Returns the alert unshown; the caller must call open. It deletes itself on closing, so nobody
// has to keep the pointer. Plain text format keeps file names that look like markup from being
// rendered.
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

TQRunPiece::TQRunPiece(TQWorkspace &workspace, TQConversionScheduler &scheduler, TQFileIntake &intake,
                       QWidget *window, QObject *parent)
    : QObject(parent), space(workspace), convert(scheduler), fileIntake(intake), mainWindow(window)
{
}

// Playing does not count as busy, so files can be added while a preview sounds.
bool TQRunPiece::busy() const
{
    return space.enumAppState() == TQAppState::Converting || space.enumAppState() == TQAppState::Loading;
}

// One command serves both ways: during Converting it cancels, in Idle or Playing it offers the
// folder chooser, and in other states such as Loading it does nothing. The run itself begins only
// once folderChosen arrives.
void TQRunPiece::clickStart()
{
    if (space.enumAppState() == TQAppState::Converting) {
        clickCancelAll();
        return;
    }
    if (space.enumAppState() != TQAppState::Idle && space.enumAppState() != TQAppState::Playing)
        return;
    if (space.getTotalNeedConvertMusic() == 0)
        return;
    auto *chooser = new TQOutputFolderChooser(mainWindow);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    connect(chooser, &TQOutputFolderChooser::folderChosen, this, &TQRunPiece::doRealConverterTask);
    if (const TQMusicList *rows = space.getCurTableDatasource(); rows && !rows->isEmpty())
        chooser->setPreviewEntry(rows->first());
    // Only containers with both a setting and entries are listed: with 4, 0 and 2 entries in three
    // containers, the chooser gets two settings. They are copies, so it does not follow later
    // changes in the panel.
    QList<TQFormatSetting> formats;
    for (const QString &name : space.formatNames()) {
        const TQMusicList *entries = space.getDataForFormat(name);
        if (const TQFormatSetting *setting = space.getFormatSettingForFormatName(name);
            setting && entries && !entries->isEmpty())
            formats.append(*setting);
    }
    chooser->setFormats(formats);
    chooser->open();
}

void TQRunPiece::doRealConverterTask(const QString &folder, bool organized, bool openWhenDone)
{
    convert.doRealConverterTask(folder, organized, openWhenDone);
}

// Only the rows are refreshed here; runningChanged(false) waits for conversionDidEnd.
void TQRunPiece::clickCancelAll()
{
    convert.clickCancelAll();
    emit cellsChanged();
}

void TQRunPiece::conversionDidStart()
{
    emit runningChanged(true);
    emit cellsChanged();
    emit stateChanged();
}

// The scheduler reports a fraction while the launcher and the signal take percent: 0.42 goes out
// as 42.
void TQRunPiece::refreshConversionProgress(double totalProgress, bool queueHasOperations)
{
    TQLauncherEntry::update(totalProgress * 100.0, queueHasOperations);
    emit progressChanged(totalProgress * 100.0);
}

void TQRunPiece::conversionDidEnd()
{
    TQLauncherEntry::update(0, false);
    emit runningChanged(false);
    emit cellsChanged();
    emit stateChanged();
}

void TQRunPiece::showConversionSummary(const QString &summary)
{
    // Asked before the alert takes the focus.
    if (!mainWindow->isActiveWindow())
        TQDesktopNotification::shared().notifyRunEnded(
            summary, TQSettings::open()->value(SettingsKeys::DefaultOutputPath).toString());
    // The summary goes in as the alert's main text, with no informative text below it.
    QMessageBox *alert = plainAlert(mainWindow, tr("Conversion Finished"), summary, QString());
    alert->setObjectName(QStringLiteral("SummaryAlert"));
    alert->open();
}

void TQRunPiece::clickAddFiles()
{
    if (busy())
        return;
    QFileDialog *chooser =
        TQFileSheet::createForSources(mainWindow, tr("Add Files"), QFileDialog::ExistingFiles);
    // Extensions become one filter: mp3 and flac give "*.mp3 *.flac" inside the media entry. The
    // second filter still lets any file be picked.
    QStringList patterns;
    for (const QString &ext : KSConfigManager::getSupportedFmts())
        patterns.append(QStringLiteral("*.") + ext);
    chooser->setNameFilters(
        {tr("Media files (%1)").arg(patterns.join(QLatin1Char(' '))), tr("All files (*)")});
    connect(chooser, &QFileDialog::filesSelected, this, [this](const QStringList &paths) {
        if (!paths.isEmpty())
            loadAndParseFiles(paths);
    });
    chooser->open();
}

void TQRunPiece::clickAddFolder()
{
    if (busy())
        return;
    QFileDialog *chooser =
        TQFileSheet::createForSources(mainWindow, tr("Add Folder"), QFileDialog::Directory);
    connect(chooser, &QFileDialog::fileSelected, this,
            [this](const QString &folder) { loadAndParseFiles({folder}); });
    chooser->open();
}

// Asked again although the choosers were guarded when opened: a run or another intake may have
// begun while the chooser was up.
void TQRunPiece::loadAndParseFiles(const QStringList &paths)
{
    if (busy())
        return;
    fileIntake.loadAndParseFiles(paths);
}

void TQRunPiece::intakeDidStart(const QString &text)
{
    // The sheet is made on first use and then kept for later intakes. The QPointer turns null if
    // the sheet is destroyed, in which case a new one is made and connected here.
    if (!wndProgress) {
        wndProgress = new TQLoadingSheet(mainWindow);
        connect(wndProgress, &TQLoadingSheet::cancelClicked, this, [this] { fileIntake.cancelLoading(); });
    }
    // A reused sheet still holds the last intake's text and progress, so both are set before it
    // opens.
    wndProgress->setText(text);
    wndProgress->setProgress(0);
    wndProgress->open();
    emit stateChanged();
}

void TQRunPiece::intakeDidUpdateText(const QString &text)
{
    if (wndProgress)
        wndProgress->setText(text);
}

void TQRunPiece::intakeDidUpdateProgress(double fraction)
{
    if (wndProgress)
        wndProgress->setProgress(fraction);
}

void TQRunPiece::intakeDidFinish()
{
    // The sheet is finished, not dropped, so the next intakeDidStart can open it again if it still
    // exists.
    if (wndProgress)
        wndProgress->finish();
    emit stateChanged();
}

void TQRunPiece::showAlert(const QString &title, const QString &text)
{
    plainAlert(mainWindow, tr("Tonquil"), title, text)->open();
}

void TQRunPiece::openOutputFolder(const QString &path)
{
    TQDesktopServices::openFolder(path);
}
