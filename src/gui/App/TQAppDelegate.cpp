#include "App/TQAppDelegate.h"

#include "App/MacAppHelper.h"
#include "App/TQMenuHandleCltr.h"
#include "Common/Util/TQFileLocalManager.h"
#include "Controllers/TQMainAppController.h"
#include "Engine/Probe/KSMediaInfo.h"
#include "Model/TQDataEngine.h"
#include "Services/KSConfigManager.h"
#include "Shared/GlobalFun.h"
#include "Shared/SettingsKeys.h"
#include "Shared/TQEndSignals.h"
#include "Shared/TQLog.h"
#include "Shared/TQSettings.h"
#include "Views/TQMainWindow.h"
#include "Windows/TQPreferenceCtlr.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>

TQAppDelegate::TQAppDelegate(QObject *parent) : QObject(parent) {}

TQAppDelegate::~TQAppDelegate()
{
    delete _preferenceCltr;
    // The controller cancels a run and waits for its transcoders.
    core.reset();
}

void TQAppDelegate::awakeFromNib()
{
    newWindow();
    setPreferenceValue();
    helper = std::make_unique<MacAppHelper>();
    connect(menus->action(TQCommand::SendFeedback), &QAction::triggered, helper.get(),
            &MacAppHelper::feedbackDown);
    connect(menus->action(TQCommand::RateApp), &QAction::triggered, helper.get(), &MacAppHelper::rateDown);
    connect(menus->action(TQCommand::Website), &QAction::triggered, helper.get(), &MacAppHelper::websiteDown);
    connect(menus->action(TQCommand::MoreProducts), &QAction::triggered, helper.get(),
            &MacAppHelper::moreProductsDown);
    helper->awakeFromNib();
}

void TQAppDelegate::newWindow()
{
    // Creating the controller loads the catalogue, which reads the library
    // format before its default is written.
    core = std::make_unique<TQMainAppController>();
    menus = std::make_unique<TQMenuHandleCltr>();
    menus->installMenus(core->window(), core->actions());
    connect(menus->action(TQCommand::ShowNewWindow), &QAction::triggered, this,
            &TQAppDelegate::clickNewWindow);
    connect(menus->action(TQCommand::Quit), &QAction::triggered, this, &TQAppDelegate::clickQuit);
    connect(menus->action(TQCommand::About), &QAction::triggered, this, &TQAppDelegate::clickAbout);
    connect(core.get(), &TQMainAppController::preferencesRequested, this, &TQAppDelegate::clickPreference);
    connect(core.get(), &TQMainAppController::windowClosed, this, [this] {
        TQDataEngine::shareInstance().removeMainWndCtlr(core.get());
        configerMenuForState(false);
    });
    core->window()->show();
    core->addDefaultTabs();
    menus->updateActions();
}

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
    if (core)
        core->setWindowOpen(windowOpen);
    if (menus)
        menus->configerMenuForState(windowOpen);
}

void TQAppDelegate::clickNewWindow()
{
    TQLog("You click new window ....");
    core->reNewDefaultWindow();
    core->window()->show();
    core->window()->activateWindow();
    TQDataEngine &catalogue = TQDataEngine::shareInstance();
    if (!catalogue.getAllMainWndCtlr().contains(core.get()))
        catalogue.addNewMainWndCtlr(core.get());
    configerMenuForState(true);
}

void TQAppDelegate::clickPreference()
{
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

void TQAppDelegate::endForSignal(int signal)
{
    if (core)
        core->stopWork();
    // The controller, and with it the run's transcoders, end when main returns.
    QApplication::exit(TQEndSignals::exitStatus(signal));
}

void TQAppDelegate::clickAbout()
{
    QMessageBox::about(
        core ? core->window() : nullptr, QStringLiteral("About Tonquil"),
        QStringLiteral("<b>Tonquil</b> %1<br>Converts audio and the audio of videos, keeping every tag.<br>"
                       "Licensed under the GNU GPL version 3 or later.")
            .arg(GlobalFun::getAppVersion().toHtmlEscaped()));
}
