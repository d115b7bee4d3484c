#pragma once

#include "App/TQCommand.h"

#include <QHash>
#include <QObject>

class QAction;
class QMainWindow;
class QMenu;
class QShortcut;
class TQAppDelegate;

/// The main menu: one action per command, routed to the application delegate,
/// and the validation table applied to every action in one place.
class TQMenuHandleCltr : public QObject
{
    Q_OBJECT
public:
    explicit TQMenuHandleCltr(TQAppDelegate &app, QObject *parent = nullptr);

    /// Builds the menu bar of window from the actions.
    void installMenus(QMainWindow *window);
    QAction *action(TQCommand command) const { return actions.value(command); }
    QMenu *fileMenu() const { return menuFile; }

    /// Whether the command may run now. beep sounds the system beep where the
    /// table asks for it (opening a menu with a fixed tab selected).
    bool validateUserInterfaceItem(TQCommand command, bool beep = false) const;
    /// Applies the validation table to every action.
    void updateActions();
    /// "New Container" while no main window is open, "Open…" and "New Format" while one is.
    void configerMenuForState(bool windowOpen);

private:
    QAction *add(TQCommand command, const QString &text, const QKeySequence &key,
                 void (TQAppDelegate::*operation)());
    void trigger(TQCommand command);

    TQAppDelegate &app;
    QHash<TQCommand, QAction *> actions;
    QHash<TQCommand, void (TQAppDelegate::*)()> operations;
    QMenu *menuFile = nullptr;
    /// Close Tab's key on a fixed tab: the action is disabled there, yet the key beeps.
    QShortcut *closeTabRefused = nullptr;
    bool windowOpen = true;
};
