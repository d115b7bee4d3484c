/*
 * Builds the main window controller, the menus and the outside-link helper in that order, and
 * connects the program's own commands to them. One controller serves the whole run: closing its
 * window only takes it out of the catalogue and tells the rules the window is gone, and the
 * new-window command brings the same controller back. Quitting by command goes through the
 * window's close, whereas a signal stops the work and leaves the event loop directly.
 */
#include "gui/App/TQAppDelegate.h"

#include "gui/App/MacAppHelper.h"
#include "gui/App/TQMenuHandleCltr.h"
#include "gui/Sync/TQRecentSyncsMenu.h"
#include "core/Shared/TQFileLocalManager.h"
#include "gui/MainWindow/TQMainAppController.h"
#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Model/TQDataEngine.h"
#include "core/Services/KSConfigManager.h"
#include "core/Shared/GlobalFun.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQEndSignals.h"
#include "core/Shared/TQLog.h"
#include "core/Shared/TQSettings.h"
#include "gui/MainWindow/TQMainWindow.h"
#include "gui/Preferences/TQPreferenceCtlr.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>

TQAppDelegate::TQAppDelegate(QObject *parent) : QObject(parent) {}

TQAppDelegate::~TQAppDelegate()
{
    // It may be a child of the controller's window, so it goes first. The explicit reset then ends
    // the controller before the menus and the helper; left to the members' reverse order of
    // destruction it would go last.
    delete _preferenceCltr;
    // The controller cancels a run and waits for its transcoders.
    core.reset();
}

void TQAppDelegate::awakeFromNib()
{
    // This must come first: it creates the menus whose actions are connected below, and it reads
    // the library format before setPreferenceValue fills in a default.
    newWindow();
    setPreferenceValue();
    helper = std::make_unique<MacAppHelper>();
    connect(menus->action(TQCommand::SendFeedback), &QAction::triggered, helper.get(),
            &MacAppHelper::feedbackDown);
    connect(menus->action(TQCommand::RateApp), &QAction::triggered, helper.get(), &MacAppHelper::rateDown);
    connect(menus->action(TQCommand::Website), &QAction::triggered, helper.get(), &MacAppHelper::websiteDown);
    connect(menus->action(TQCommand::MoreProducts), &QAction::triggered, helper.get(),
            &MacAppHelper::moreProductsDown);
    // Last, so that the window is up and the four link commands work before crash handling and the
    // report begin.
    helper->awakeFromNib();
}

void TQAppDelegate::newWindow()
{
    // Creating the controller loads the catalogue, which reads the library
    // format before its default is written.
    core = std::make_unique<TQMainAppController>();
    menus = std::make_unique<TQMenuHandleCltr>();
    // The controller must exist by now, since the menus show its actions and hang on its window.
    menus->installMenus(core->window(), core->actions());
    connect(menus->recentSyncsMenu(), &TQRecentSyncsMenu::syncChosen, core.get(),
            &TQMainAppController::openSyncSheet);
    connect(menus->action(TQCommand::ShowNewWindow), &QAction::triggered, this,
            &TQAppDelegate::clickNewWindow);
    connect(menus->action(TQCommand::Quit), &QAction::triggered, this, &TQAppDelegate::clickQuit);
    connect(menus->action(TQCommand::About), &QAction::triggered, this, &TQAppDelegate::clickAbout);
    connect(core.get(), &TQMainAppController::preferencesRequested, this, &TQAppDelegate::clickPreference);
    // The controller survives the close. Removing it from the catalogue is what lets
    // clickNewWindow add it again.
    connect(core.get(), &TQMainAppController::windowClosed, this, [this] {
        TQDataEngine::shareInstance().removeMainWndCtlr(core.get());
        configerMenuForState(false);
    });
    core->window()->show();
    core->addDefaultTabs();
    // installMenus judged the rules before the window was shown and had its default tabs, so they
    // are judged once more.
    menus->updateActions();
}

// Fills only values that are missing or empty, so a user's choice such as "MP3" stays. sync writes
// them out at once.
void TQAppDelegate::setPreferenceValue()
{
    auto settings = TQSettings::open();
    if (settings->value(SettingsKeys::ITunesFmt).toString().isEmpty())
        settings->setValue(SettingsKeys::ITunesFmt, QStringLiteral("AAC"));
    if (settings->value(SettingsKeys::ITunesPlaylistName).toString().isEmpty())
        settings->setValue(SettingsKeys::ITunesPlaylistName, QStringLiteral("Tonquil"));
    settings->sync();
}

void TQAppDelegate::applicationDidFinishLaunching()
{
    FFMpegInit();
    // TQFileLocalManager::getAudioConvertedDir() is made by whatever first writes there.
    KSConfigManager::sharedInstance().getOnlineConfig();
}

bool TQAppDelegate::isCoreControllerIsKeyWindow() const
{
    return core && core->isKeyWindow();
}

void TQAppDelegate::configerMenuForState(bool windowOpen)
{
    // The menus' rules follow the window's (through its actions).
    if (core)
        core->setWindowOpen(windowOpen);
}

void TQAppDelegate::clickNewWindow()
{
    TQLog("You click new window ....");
    // Resets the existing controller instead of making a second one, so core must already exist.
    core->reNewDefaultWindow();
    core->window()->show();
    core->window()->activateWindow();
    TQDataEngine &catalogue = TQDataEngine::shareInstance();
    // If the window was still open, the controller never left the catalogue, and adding it blindly
    // would list it twice.
    if (!catalogue.getAllMainWndCtlr().contains(core.get()))
        catalogue.addNewMainWndCtlr(core.get());
    configerMenuForState(true);
}

void TQAppDelegate::clickPreference()
{
    // The QPointer turns null when the dialog is destroyed, also together with its parent window,
    // so a new one is made then.
    if (!_preferenceCltr)
        _preferenceCltr = new TQPreferenceCtlr(core ? core->window() : nullptr);
    _preferenceCltr->show();
    _preferenceCltr->raise();
    _preferenceCltr->activateWindow();
}

void TQAppDelegate::clickQuit()
{
    // Closing the window asks first when entries would be lost; the last window quits.
    if (core && core->window()->isVisible())
        core->window()->close();
    else
        QApplication::quit();
}

// Work is stopped while the event loop still exists. exit only asks the loop to end, so this
// method returns before the program does.
void TQAppDelegate::endForSignal(int signal)
{
    if (core)
        core->stopWork();
    // The controller, and with it the run's transcoders, end when main returns.
    QApplication::exit(TQEndSignals::exitStatus(signal));
}

// The text is rich text, so the version is escaped to keep a < in it from being read as a tag.
void TQAppDelegate::clickAbout()
{
    QMessageBox::about(
        core ? core->window() : nullptr, tr("About Tonquil"),
        tr("<b>Tonquil</b> %1<br>Converts audio and the audio of videos, keeping every tag.<br>"
                       "Licensed under the GNU GPL version 3 or later.")
            .arg(GlobalFun::getAppVersion().toHtmlEscaped()));
}
