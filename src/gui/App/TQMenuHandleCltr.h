#pragma once

#include "gui/Actions/TQCommand.h"

#include <QHash>
#include <QObject>

class QAction;
class QMainWindow;
class QMenu;
class QShortcut;
class TQRecentSyncsMenu;
class TQWindowActions;

/// The main menu: the window's own actions (shared with its toolbar) and the
/// program's actions (new window, quit, about and the outside links), all judged by
/// the window actions' one rule table.
class TQMenuHandleCltr : public QObject
{
    Q_OBJECT
public:
    explicit TQMenuHandleCltr(QObject *parent = nullptr);

    /// Builds the menu bar of window from its action set and the program's actions.
    void installMenus(QMainWindow *window, TQWindowActions *windowActions);
    QAction *action(TQCommand command) const;
    QMenu *fileMenu() const { return menuFile; }
    TQRecentSyncsMenu *recentSyncsMenu() const { return recentSyncs; }

    /// Whether the command may run now. beep sounds the system beep where the
    /// table asks for it (opening a menu with a fixed tab selected).
    bool validateUserInterfaceItem(TQCommand command, bool beep = false) const;
    /// Applies the validation to every action, the window's included.
    void updateActions();

private:
    QAction *add(TQCommand command, const QString &text, const QKeySequence &key);
    void updateOwnActions();

    TQWindowActions *windowActions = nullptr;
    QHash<TQCommand, QAction *> actions;
    QMenu *menuFile = nullptr;
    TQRecentSyncsMenu *recentSyncs = nullptr;
    /// Close Tab's key on a fixed tab: the action is disabled there, yet the key beeps.
    QShortcut *closeTabRefused = nullptr;
};
