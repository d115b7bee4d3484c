#include "App/TQMenuHandleCltr.h"

#include "App/TQAppDelegate.h"
#include "Controllers/TQMainAppController.h"
#include "Model/TQDataEngine.h"
#include "Services/TQServiceEndpoint.h"
#include "Shared/SettingsKeys.h"
#include "Shared/TQSettings.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

namespace
{

bool hasSetting(QLatin1StringView key)
{
    return !TQSettings::open()->value(key).toString().trimmed().isEmpty();
}

} // namespace

TQMenuHandleCltr::TQMenuHandleCltr(TQAppDelegate &app, QObject *parent) : QObject(parent), app(app)
{
    add(TQCommand::ShowNewWindow, QStringLiteral("New Container"), QKeySequence(tr("Ctrl+Shift+N")),
        &TQAppDelegate::clickNewWindow);
    add(TQCommand::Open, QStringLiteral("Open…"), QKeySequence::Open, &TQAppDelegate::clickOpenFiles);
    add(TQCommand::OpenFolder, tr("Add &Folder…"), QKeySequence(tr("Ctrl+Shift+O")),
        &TQAppDelegate::clickOpenFolder);
    add(TQCommand::AddNewFormat, QStringLiteral("New Format"), QKeySequence(tr("Ctrl+T")),
        &TQAppDelegate::clickAddNewFormat);
    add(TQCommand::CloseTab, tr("&Close Tab"), QKeySequence(tr("Ctrl+W")), &TQAppDelegate::clickCloseTab);
    add(TQCommand::Quit, tr("&Quit"), QKeySequence(tr("Ctrl+Q")), &TQAppDelegate::clickQuit);
    add(TQCommand::Delete, tr("&Delete"), QKeySequence::Delete, &TQAppDelegate::clickDelete);
    add(TQCommand::Clear, tr("C&lear List"), QKeySequence(tr("Ctrl+Shift+Backspace")),
        &TQAppDelegate::clickClear);
    add(TQCommand::MetadataEdit, tr("Edit &Tags…"), QKeySequence(tr("Ctrl+E")), &TQAppDelegate::clickMetadataEdit);
    add(TQCommand::FileInfo, tr("File &Info"), QKeySequence(tr("Ctrl+I")), &TQAppDelegate::clickFileInfo);
    add(TQCommand::Preference, tr("&Preferences…"), QKeySequence(tr("Ctrl+,")),
        &TQAppDelegate::clickPreference);
    add(TQCommand::Start, tr("&Start"), QKeySequence(tr("Ctrl+Return")), &TQAppDelegate::clickStart);
    add(TQCommand::Stop, tr("S&top"), QKeySequence(tr("Ctrl+.")), &TQAppDelegate::clickStop);
    add(TQCommand::MoveNext, tr("&Next File"), QKeySequence(tr("Alt+Down")), &TQAppDelegate::clickMoveNext);
    add(TQCommand::MovePre, tr("&Previous File"), QKeySequence(tr("Alt+Up")), &TQAppDelegate::clickMovePre);
    add(TQCommand::NextTab, tr("Next &Tab"), QKeySequence(tr("Ctrl+Tab")), &TQAppDelegate::clickNextTab);
    add(TQCommand::PreTab, tr("Previous T&ab"), QKeySequence(tr("Ctrl+Shift+Tab")),
        &TQAppDelegate::clickPreTab);
    add(TQCommand::Help, tr("Tonquil &Help"), QKeySequence::HelpContents, &TQAppDelegate::clickHelp);
    add(TQCommand::About, tr("&About Tonquil"), QKeySequence(), &TQAppDelegate::clickAbout);
    add(TQCommand::SendFeedback, QStringLiteral("Send Feedback…"), QKeySequence(), &TQAppDelegate::clickFeedback);
    add(TQCommand::RateApp, QStringLiteral("Rate Tonquil…"), QKeySequence(), &TQAppDelegate::clickRate);
    add(TQCommand::Website, QStringLiteral("Tonquil Website"), QKeySequence(), &TQAppDelegate::clickWebsite);
    add(TQCommand::MoreProducts, QStringLiteral("More Products…"), QKeySequence(),
        &TQAppDelegate::clickMoreProducts);
    action(TQCommand::Quit)->setMenuRole(QAction::QuitRole);
    action(TQCommand::Preference)->setMenuRole(QAction::PreferencesRole);
    action(TQCommand::About)->setMenuRole(QAction::AboutRole);
    // The list's own Delete key must not be taken from text fields of dialogs.
    action(TQCommand::Delete)->setShortcutContext(Qt::WindowShortcut);
}

QAction *TQMenuHandleCltr::add(TQCommand command, const QString &text, const QKeySequence &key,
                               void (TQAppDelegate::*operation)())
{
    auto *item = new QAction(text, this);
    item->setShortcut(key);
    item->setShortcutContext(Qt::WindowShortcut);
    connect(item, &QAction::triggered, this, [this, command] { trigger(command); });
    actions.insert(command, item);
    operations.insert(command, operation);
    return item;
}

void TQMenuHandleCltr::trigger(TQCommand command)
{
    // A key can reach a command whose state changed since the last validation.
    updateActions();
    if (!validateUserInterfaceItem(command) && command != TQCommand::CloseTab)
        return;
    (app.*operations.value(command))();
    updateActions();
}

void TQMenuHandleCltr::installMenus(QMainWindow *window)
{
    QMenuBar *bar = window->menuBar();
    menuFile = bar->addMenu(QStringLiteral("File"));
    menuFile->setObjectName(QStringLiteral("File"));
    for (TQCommand c :
         {TQCommand::ShowNewWindow, TQCommand::Open, TQCommand::OpenFolder, TQCommand::AddNewFormat})
        menuFile->addAction(action(c));
    menuFile->addSeparator();
    menuFile->addAction(action(TQCommand::CloseTab));
    menuFile->addSeparator();
    menuFile->addAction(action(TQCommand::Quit));

    QMenu *edit = bar->addMenu(tr("&Edit"));
    for (TQCommand c : {TQCommand::MetadataEdit, TQCommand::FileInfo})
        edit->addAction(action(c));
    edit->addSeparator();
    for (TQCommand c : {TQCommand::Delete, TQCommand::Clear})
        edit->addAction(action(c));
    edit->addSeparator();
    edit->addAction(action(TQCommand::Preference));

    QMenu *convert = bar->addMenu(tr("&Convert"));
    for (TQCommand c : {TQCommand::Start, TQCommand::Stop})
        convert->addAction(action(c));
    convert->addSeparator();
    for (TQCommand c : {TQCommand::MoveNext, TQCommand::MovePre})
        convert->addAction(action(c));

    QMenu *view = bar->addMenu(tr("&View"));
    for (TQCommand c : {TQCommand::NextTab, TQCommand::PreTab})
        view->addAction(action(c));

    QMenu *help = bar->addMenu(tr("&Help"));
    help->addAction(action(TQCommand::Help));
    help->addSeparator();
    for (TQCommand c : {TQCommand::SendFeedback, TQCommand::RateApp, TQCommand::Website, TQCommand::MoreProducts})
        help->addAction(action(c));
    help->addSeparator();
    help->addAction(action(TQCommand::About));

    for (QAction *item : std::as_const(actions))
        window->addAction(item);
    for (QMenu *menu : {menuFile, edit, convert, view, help}) {
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            updateActions();
            if (menu == menuFile)
                validateUserInterfaceItem(TQCommand::CloseTab, true);
        });
    }
    closeTabRefused = new QShortcut(action(TQCommand::CloseTab)->shortcut(), window);
    closeTabRefused->setContext(Qt::WindowShortcut);
    connect(closeTabRefused, &QShortcut::activated, this, [] { QApplication::beep(); });
    updateActions();
}

bool TQMenuHandleCltr::validateUserInterfaceItem(TQCommand command, bool beep) const
{
    TQMainAppController *core = app.coreMainWndCtlr();
    if (!core)
        return command == TQCommand::Quit || command == TQCommand::About;
    switch (command) {
    // Outside the workspace: available in every state once their setting is there.
    case TQCommand::SendFeedback:
        return hasSetting(SettingsKeys::SupportMailAddress);
    case TQCommand::RateApp:
        return hasSetting(SettingsKeys::StoreLink);
    case TQCommand::Website:
        return hasSetting(SettingsKeys::WebsiteAddress);
    case TQCommand::MoreProducts:
        return !TQServiceEndpoint::endpoint().isEmpty();
    case TQCommand::ShowNewWindow:
        return !windowOpen;
    case TQCommand::Open:
    case TQCommand::OpenFolder:
    case TQCommand::AddNewFormat:
        if (!windowOpen)
            return false;
        break;
    default:
        break;
    }
    if (core->enumAppState() == TQAppStateConverting)
        return command == TQCommand::Stop || command == TQCommand::Quit || command == TQCommand::About;
    const bool hasEntries = core->getCurentTabMusicCount() >= 1;
    switch (command) {
    case TQCommand::Stop:
        return false;
    case TQCommand::Delete:
    case TQCommand::Clear:
    case TQCommand::MoveNext:
    case TQCommand::MovePre:
        return hasEntries;
    case TQCommand::Start:
        return hasEntries && core->enumAppState() != TQAppStateLoading;
    case TQCommand::MetadataEdit:
    case TQCommand::FileInfo:
        return hasEntries && core->isSelectedMusic();
    case TQCommand::CloseTab:
        if (TQDataEngine::getCanNotRemoveFormatContainer().contains(core->getSelectedMusicFormat())) {
            if (beep)
                QApplication::beep();
            return false;
        }
        return true;
    case TQCommand::Help:
        return !TQMainAppController::helpAddress().isEmpty();
    default:
        return true;
    }
}

void TQMenuHandleCltr::updateActions()
{
    for (auto it = actions.cbegin(); it != actions.cend(); ++it)
        it.value()->setEnabled(validateUserInterfaceItem(it.key()));
    if (closeTabRefused)
        closeTabRefused->setEnabled(!action(TQCommand::CloseTab)->isEnabled());
}

void TQMenuHandleCltr::configerMenuForState(bool open)
{
    windowOpen = open;
    updateActions();
}
