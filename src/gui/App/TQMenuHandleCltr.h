#pragma once

#include "App/TQCommand.h"

#include <QHash>
#include <QObject>

class QAction;
class QMainWindow;
class QMenu;
class QShortcut;
class TQWindowActions;

/// The main menu: the window's own actions (shared with its toolbar) and the
/// program's actions (new window, quit, about and the outside links), with the
/// validation of both applied in one place.
class TQMenuHandleCltr : public QObject
{
    Q_OBJECT
public:
    explicit TQMenuHandleCltr(QObject *parent = nullptr);

    /// Builds the menu bar of window from its action set and the program's actions.
    void installMenus(QMainWindow *window, TQWindowActions *windowActions);
    QAction *action(TQCommand command) const;
    QMenu *fileMenu() const { return menuFile; }

    /// Whether the command may run now. beep sounds the system beep where the
    /// table asks for it (opening a menu with a fixed tab selected).
    bool validateUserInterfaceItem(TQCommand command, bool beep = false) const;
    /// Applies the validation to every action, the window's included.
    void updateActions();
    /// "New Container" while no main window is open.
    void configerMenuForState(bool windowOpen);

private:
    QAction *add(TQCommand command, const QString &text, const QKeySequence &key);
    bool converting() const;
    void updateOwnActions();

    TQWindowActions *windowActions = nullptr;
    QHash<TQCommand, QAction *> actions;
    QMenu *menuFile = nullptr;
    /// Close Tab's key on a fixed tab: the action is disabled there, yet the key beeps.
    QShortcut *closeTabRefused = nullptr;
    bool windowOpen = true;
};
