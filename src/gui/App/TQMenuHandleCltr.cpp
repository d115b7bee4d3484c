/*
 * Makes the program's own actions, lays them out with the window's actions in the menu bar, and
 * keeps their enabled states current. A command is looked up in the window's set first and among
 * the program's own second, both for its action and for its rule. Updates start at the window's
 * set, whose signal then refreshes the program's actions. installMenus links the two sets and is
 * meant to run once, since each call adds a full set of menus.
 */
#include "gui/App/TQMenuHandleCltr.h"

#include "gui/Actions/TQWindowActions.h"
#include "core/Services/TQServiceEndpoint.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"
#include "gui/Sync/TQRecentSyncsMenu.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

namespace
{

// Trims as MacAppHelper does when it reads the address, so a setting of spaces leaves the command
// disabled.
bool hasSetting(QLatin1StringView key)
{
    return !TQSettings::open()->value(key).toString().trimmed().isEmpty();
}

} // namespace

TQMenuHandleCltr::TQMenuHandleCltr(QObject *parent) : QObject(parent)
{
    // The actions exist from construction on, because installMenus puts them into the menus and
    // the caller connects to them.
    add(TQCommand::ShowNewWindow, tr("New Container"), QKeySequence(tr("Ctrl+Shift+N")));
    add(TQCommand::Quit, tr("&Quit"), QKeySequence(tr("Ctrl+Q")));
    add(TQCommand::About, tr("&About Tonquil"), QKeySequence());
    add(TQCommand::SendFeedback, tr("Send Feedback…"), QKeySequence());
    add(TQCommand::RateApp, tr("Rate Tonquil…"), QKeySequence());
    add(TQCommand::Website, tr("Tonquil Website"), QKeySequence());
    add(TQCommand::MoreProducts, tr("More Products…"), QKeySequence());
    // On macOS these roles move the two items into the application menu.
    action(TQCommand::Quit)->setMenuRole(QAction::QuitRole);
    action(TQCommand::About)->setMenuRole(QAction::AboutRole);
}

// The action is a child of this object, which therefore deletes it. Adding a command twice would
// replace the table entry but leave the first action alive.
QAction *TQMenuHandleCltr::add(TQCommand command, const QString &text, const QKeySequence &key)
{
    QAction *item = TQWindowActions::newAction(this, text, key);
    actions.insert(command, item);
    return item;
}

// Gives null for a command that neither set holds, which includes the window's commands until
// installMenus has run.
QAction *TQMenuHandleCltr::action(TQCommand command) const
{
    if (windowActions && windowActions->contains(command))
        return windowActions->action(command);
    return actions.value(command);
}

void TQMenuHandleCltr::installMenus(QMainWindow *window, TQWindowActions *windowSet)
{
    // Must precede the menus: action() finds commands such as Open only through this set.
    windowActions = windowSet;
    // Also needed before the update at the end, which reaches the program's own actions through
    // this signal.
    connect(windowActions, &TQWindowActions::actionsUpdated, this, &TQMenuHandleCltr::updateOwnActions);
    QMenuBar *bar = window->menuBar();
    menuFile = bar->addMenu(tr("File"));
    menuFile->setObjectName(QStringLiteral("File"));
    for (TQCommand c :
         {TQCommand::ShowNewWindow, TQCommand::Open, TQCommand::OpenFolder, TQCommand::AddNewFormat})
        menuFile->addAction(action(c));
    menuFile->addSeparator();
    menuFile->addAction(action(TQCommand::SyncLibrary));
    recentSyncs = new TQRecentSyncsMenu(menuFile);
    menuFile->addMenu(recentSyncs);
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
    for (TQCommand c :
         {TQCommand::SendFeedback, TQCommand::RateApp, TQCommand::Website, TQCommand::MoreProducts})
        help->addAction(action(c));
    help->addSeparator();
    help->addAction(action(TQCommand::About));

    // The window's own actions are already on the window.
    for (QAction *item : std::as_const(actions))
        window->addAction(item);
    for (QMenu *menu : {menuFile, edit, convert, view, help}) {
        // The facts can change without a signal, so the states are refreshed just before the menu
        // is seen.
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            updateActions();
            // The result is dropped; the call is made for the beep when File opens on a container
            // that may not be closed.
            if (menu == menuFile)
                validateUserInterfaceItem(TQCommand::CloseTab, true);
        });
    }
    // A disabled action ignores its key, so this shortcut takes the same key and answers with a
    // beep. The key is copied here once; a later change to the action's shortcut would not reach
    // it.
    closeTabRefused = new QShortcut(action(TQCommand::CloseTab)->shortcut(), window);
    closeTabRefused->setContext(Qt::WindowShortcut);
    connect(closeTabRefused, &QShortcut::activated, this, [] { QApplication::beep(); });
    updateActions();
}

bool TQMenuHandleCltr::validateUserInterfaceItem(TQCommand command, bool beep) const
{
    if (windowActions && windowActions->contains(command))
        return windowActions->validate(command, beep);
    // Before a window set exists the default facts apply: idle, no entries, window open. The link
    // facts are always filled in here, from the settings as they are now.
    TQWindowActions::Facts facts = windowActions ? windowActions->facts() : TQWindowActions::Facts{};
    facts.hasFeedback = hasSetting(SettingsKeys::SupportMailAddress);
    facts.hasStoreLink = hasSetting(SettingsKeys::StoreLink);
    facts.hasWebsite = hasSetting(SettingsKeys::WebsiteAddress);
    // Products depend on the service endpoint and not on a setting of their own.
    facts.hasProducts = !TQServiceEndpoint::endpoint().isEmpty();
    return TQWindowActions::isEnabled(command, facts);
}

void TQMenuHandleCltr::updateActions()
{
    // Calling updateOwnActions here as well would only do the work twice.
    if (windowActions)
        windowActions->updateActions(); // and through actionsUpdated the program's own
    else
        updateOwnActions();
}

void TQMenuHandleCltr::updateOwnActions()
{
    for (auto it = actions.cbegin(); it != actions.cend(); ++it)
        it.value()->setEnabled(validateUserInterfaceItem(it.key()));
    // Exactly one of the two may be enabled: Qt treats a key with two active owners as ambiguous
    // and would trigger neither the close nor the beep. The window's set has already updated
    // CloseTab when its signal leads here.
    if (closeTabRefused)
        closeTabRefused->setEnabled(!action(TQCommand::CloseTab)->isEnabled());
}
