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
#include "Shared/TQLog.h"
#include "Shared/TQSettings.h"
#include "Views/TQMainWindow.h"
#include "Windows/TQPreferenceCtlr.h"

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
    helper->awakeFromNib();
}

void TQAppDelegate::newWindow()
{
    // Creating the controller loads the catalogue, which reads the library
    // format before its default is written.
    core = std::make_unique<TQMainAppController>();
    menus = std::make_unique<TQMenuHandleCltr>(*this);
    menus->installMenus(core->window());
    connect(core.get(), &TQMainAppController::stateChanged, menus.get(), &TQMenuHandleCltr::updateActions);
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
    GlobalFun::MakeSureFolderExsist(
        RealHomeDirectory() + QStringLiteral("/Movies/%1/Audio Converted").arg(QStringLiteral("Tonquil")));
    KSConfigManager::sharedInstance().getOnlineConfig();
}

bool TQAppDelegate::isCoreControllerIsKeyWindow() const
{
    return core && core->isKeyWindow();
}

void TQAppDelegate::configerMenuForState(bool windowOpen)
{
    if (menus)
        menus->configerMenuForState(windowOpen);
}

TQMainAppController *TQAppDelegate::keyController() const
{
    return dynamic_cast<TQMainAppController *>(TQDataEngine::shareInstance().getKeyWindowCtlr());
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

void TQAppDelegate::clickAddNewFormat()
{
    if (isCoreControllerIsKeyWindow())
        core->clickAddNewFormat();
    else
        QApplication::beep();
}

void TQAppDelegate::clickOpenFiles()
{
    if (TQMainAppController *key = keyController())
        key->clickAddFiles();
}

void TQAppDelegate::clickOpenFolder()
{
    if (TQMainAppController *key = keyController())
        key->clickAddFolder();
}

void TQAppDelegate::clickMetadataEdit()
{
    if (TQMainAppController *key = keyController())
        key->clickMetadata();
}

void TQAppDelegate::clickFileInfo()
{
    if (TQMainAppController *key = keyController())
        key->clickInfo();
}

void TQAppDelegate::clickCloseTab()
{
    TQMainAppController *key = keyController();
    if (!key)
        return;
    if (TQDataEngine::getCanNotRemoveFormatContainer().contains(key->getSelectedMusicFormat()))
        QApplication::beep();
    else
        key->closeTab();
}

void TQAppDelegate::clickMoveNext()
{
    if (TQMainAppController *key = keyController())
        key->moveSelectedTo(-1);
}

void TQAppDelegate::clickMovePre()
{
    if (TQMainAppController *key = keyController())
        key->moveSelectedTo(1);
}

void TQAppDelegate::clickNextTab()
{
    if (TQMainAppController *key = keyController())
        key->moveTabSelectedTo(-1);
}

void TQAppDelegate::clickPreTab()
{
    if (TQMainAppController *key = keyController())
        key->moveTabSelectedTo(1);
}

void TQAppDelegate::clickStart()
{
    if (TQMainAppController *key = keyController())
        key->clickStart();
}

void TQAppDelegate::clickStop()
{
    clickStart();
}

void TQAppDelegate::clickDelete()
{
    if (TQMainAppController *key = keyController())
        key->clickDeleteFile();
}

void TQAppDelegate::clickClear()
{
    if (TQMainAppController *key = keyController())
        key->clickClear();
}

void TQAppDelegate::clickQuit()
{
    // Closing the window asks first when entries would be lost; the last window quits.
    if (core && core->window()->isVisible())
        core->window()->close();
    else
        QApplication::quit();
}

void TQAppDelegate::clickHelp()
{
    if (core)
        core->clickHelp();
}

void TQAppDelegate::clickAbout()
{
    QMessageBox::about(
        core ? core->window() : nullptr, QStringLiteral("About Tonquil"),
        QStringLiteral("<b>Tonquil</b> %1<br>Converts audio and the audio of videos, keeping every tag.")
            .arg(GlobalFun::getAppBuildVersion().toHtmlEscaped()));
}

void TQAppDelegate::clickFeedback()
{
    helper->feedbackDown();
}

void TQAppDelegate::clickRate()
{
    helper->rateDown();
}

void TQAppDelegate::clickWebsite()
{
    helper->websiteDown();
}

void TQAppDelegate::clickMoreProducts()
{
    helper->moreProductsDown();
}
