/*
 * Creates the main window's actions with their keys and icons and decides when each can be used.
 * The constructor registers them through add(), which stores them by command. updateActions()
 * takes one snapshot from the facts callback and applies isEnabled() to each stored action, and
 * validate() asks the same rule about a single command. isEnabled() depends only on its arguments,
 * so the rules for all commands stay in one place.
 */
#include "gui/Actions/TQWindowActions.h"

#include "core/Model/TQWorkspace.h"
#include "gui/Widgets/TQImages.h"

#include <QAction>
#include <QApplication>

// The callback is kept and called anew for each update or validation, so whatever it captures must
// outlive this object.
TQWindowActions::TQWindowActions(std::function<Facts()> facts, QObject *parent)
    : QObject(parent), currentFacts(std::move(facts))
{
    // Registration comes before the icon block below, which fetches actions by command. Commands
    // not added here, such as Quit and About, still have rules in isEnabled() and can be asked
    // about through validate().
    add(TQCommand::Open, tr("Open…"), QKeySequence::Open);
    add(TQCommand::OpenFolder, tr("Add &Folder…"), QKeySequence(tr("Ctrl+Shift+O")));
    // The empty key sequence leaves this command without a shortcut.
    add(TQCommand::SyncLibrary, tr("S&ync Library…"), QKeySequence());
    add(TQCommand::AddNewFormat, tr("New Format"), QKeySequence(tr("Ctrl+T")));
    add(TQCommand::CloseTab, tr("&Close Tab"), QKeySequence(tr("Ctrl+W")));
    add(TQCommand::Delete, tr("&Delete"), QKeySequence::Delete);
    add(TQCommand::Clear, tr("C&lear List"), QKeySequence(tr("Ctrl+Shift+Backspace")));
    add(TQCommand::MetadataEdit, tr("Edit &Tags…"), QKeySequence(tr("Ctrl+E")));
    add(TQCommand::FileInfo, tr("File &Info"), QKeySequence(tr("Ctrl+I")));
    add(TQCommand::Preference, tr("&Preferences…"), QKeySequence(tr("Ctrl+,")));
    add(TQCommand::Start, tr("Start"), QKeySequence(tr("Ctrl+Return")));
    add(TQCommand::Stop, tr("Stop"), QKeySequence(tr("Ctrl+.")));
    add(TQCommand::MoveNext, tr("&Next File"), QKeySequence(tr("Alt+Down")));
    add(TQCommand::MovePre, tr("&Previous File"), QKeySequence(tr("Alt+Up")));
    add(TQCommand::NextTab, tr("Next &Tab"), QKeySequence(tr("Ctrl+Tab")));
    add(TQCommand::PreTab, tr("Previous T&ab"), QKeySequence(tr("Ctrl+Shift+Tab")));
    add(TQCommand::Help, tr("Tonquil &Help"), QKeySequence::HelpContents);

    // The toolbar shows these with their images.
    action(TQCommand::Start)->setIcon(TQImages::icon(QStringLiteral("startConverter")));
    action(TQCommand::Start)->setToolTip(tr("Start convert all files"));
    action(TQCommand::Stop)->setIcon(TQImages::icon(QStringLiteral("stopConvert")));
    action(TQCommand::Stop)->setToolTip(tr("Stop convert all files"));
    action(TQCommand::AddNewFormat)->setIcon(TQImages::icon(QStringLiteral("addFormat")));
    // Tool buttons show the icon text while menus keep the full text, so the same action can read
    // "Add Format" in one and "New Format" in the other.
    action(TQCommand::AddNewFormat)->setIconText(tr("Add Format"));
    action(TQCommand::AddNewFormat)->setToolTip(tr("Open another output format in a new tab"));
    action(TQCommand::MetadataEdit)->setIcon(TQImages::icon(QStringLiteral("metadata")));
    action(TQCommand::MetadataEdit)->setIconText(tr("Metadata"));
    action(TQCommand::MetadataEdit)->setToolTip(tr("Edit the tags of the selected file"));
    action(TQCommand::FileInfo)->setIcon(TQImages::icon(QStringLiteral("info")));
    action(TQCommand::FileInfo)->setIconText(tr("Info"));
    action(TQCommand::FileInfo)->setToolTip(tr("Show or hide the file information"));
    action(TQCommand::Preference)->setIcon(TQImages::icon(QStringLiteral("settings")));
    action(TQCommand::Preference)->setIconText(tr("Preferences"));
    action(TQCommand::Preference)->setToolTip(tr("Preferences"));
    // On macOS, Qt moves an action with this role to the application menu. Setting the role
    // explicitly spares Qt from guessing it from the translated text.
    action(TQCommand::Preference)->setMenuRole(QAction::PreferencesRole);
    // The list's own Delete key must not be taken from text fields of dialogs.
    action(TQCommand::Delete)->setShortcutContext(Qt::WindowShortcut);
}

QAction *TQWindowActions::newAction(QObject *owner, const QString &text, const QKeySequence &key)
{
    // The owner becomes the parent and deletes the action.
    auto *item = new QAction(text, owner);
    item->setShortcut(key);
    item->setShortcutContext(Qt::WindowShortcut);
    return item;
}

QAction *TQWindowActions::add(TQCommand command, const QString &text, const QKeySequence &key)
{
    // Owned by this object, so the bare pointers in the map stay valid as long as it lives, unless
    // an action is deleted elsewhere. The connection below is made before the action is handed
    // out, and Qt calls slots in the order they were connected, so the update runs ahead of
    // handlers attached later.
    QAction *item = newAction(this, text, key);
    // A key can reach a command whose state changed since the last update.
    connect(item, &QAction::triggered, this, &TQWindowActions::updateActions, Qt::DirectConnection);
    actions.insert(command, item);
    return item;
}

bool TQWindowActions::isEnabled(TQCommand command, const Facts &facts)
{
    // Tested before the conversion state, so these two stay available during a run.
    if (command == TQCommand::Quit || command == TQCommand::About)
        return true;
    // A running conversion leaves only Stop, besides the two above. Returning here means the
    // switch below deals with the time when nothing is converting, which is why its Stop case is
    // false.
    if (facts.appState == TQAppState::Converting)
        return command == TQCommand::Stop;
    switch (command) {
    case TQCommand::Stop:
        return false;
    case TQCommand::Open:
    case TQCommand::OpenFolder:
    case TQCommand::SyncLibrary:
    case TQCommand::AddNewFormat:
        // Opposite to ShowNewWindow below: these need the window open, and that command needs it
        // closed.
        return facts.windowOpen;
    case TQCommand::Start:
        // Any container's entries count: a run converts every tab.
        return facts.allEntries > 0;
    case TQCommand::Delete:
    case TQCommand::Clear:
    case TQCommand::MoveNext:
    case TQCommand::MovePre:
        // Counts the current tab only: with 0 entries here and 5 in another tab, Clear is off
        // while Start is on.
        return facts.tabEntries > 0;
    case TQCommand::MetadataEdit:
    case TQCommand::FileInfo:
        // Both parts are needed: three entries with none selected leave these off.
        return facts.tabEntries > 0 && facts.selected;
    case TQCommand::CloseTab:
        return !facts.fixedTab;
    case TQCommand::Help:
        return facts.hasHelp;
    case TQCommand::ShowNewWindow:
        return !facts.windowOpen;
    case TQCommand::SendFeedback:
        return facts.hasFeedback;
    case TQCommand::RateApp:
        return facts.hasStoreLink;
    case TQCommand::Website:
        return facts.hasWebsite;
    case TQCommand::MoreProducts:
        return facts.hasProducts;
    default:
        // Reached by Preference, NextTab and PreTab. A new command without a case of its own also
        // lands here and is enabled whenever no conversion runs.
        return true;
    }
}

bool TQWindowActions::validate(TQCommand command, bool beep) const
{
    const Facts now = currentFacts();
    // The beep tells the user that a fixed tab cannot be closed. It stays silent during a
    // conversion, when closing is refused for another reason, and it does not affect the answer.
    if (beep && command == TQCommand::CloseTab && now.fixedTab && now.appState != TQAppState::Converting)
        QApplication::beep();
    return isEnabled(command, now);
}

void TQWindowActions::updateActions()
{
    // One snapshot serves the whole loop, so the actions are judged by the same state.
    const Facts now = currentFacts();
    for (auto it = actions.cbegin(); it != actions.cend(); ++it)
        it.value()->setEnabled(isEnabled(it.key(), now));
    // Sent after the loop, so listeners find each action already updated; it is sent even when
    // nothing changed.
    emit actionsUpdated();
}
