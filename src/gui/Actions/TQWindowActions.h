#pragma once

#include "gui/Actions/TQCommand.h"
#include "core/Model/TQAppState.h"

#include <QHash>
#include <QObject>
#include <functional>

class QAction;
class QWidget;

/// The commands of one main window, one QAction each, shared by its menus, its toolbar
/// and its keys. updateActions() applies the one rule table to all of them.
class TQWindowActions : public QObject
{
    Q_OBJECT
public:
    /// What the rules are judged on.
    struct Facts {
        TQAppState appState = TQAppState::Idle;
        int tabEntries = 0;     ///< in the selected container
        int allEntries = 0;     ///< in every container
        bool selected = false;  ///< the list's selection is not empty
        bool fixedTab = false;  ///< the selected container may not be closed
        bool hasHelp = false;   ///< a help address is set
        bool windowOpen = true; ///< the main window is shown
        // The program's outside links, each usable when its setting is set.
        bool hasFeedback = false;
        bool hasStoreLink = false;
        bool hasWebsite = false;
        bool hasProducts = false;
    };

    TQWindowActions(std::function<Facts()> facts, QObject *parent = nullptr);

    /// A window-wide action of owner with its key.
    static QAction *newAction(QObject *owner, const QString &text, const QKeySequence &key);

    QAction *action(TQCommand command) const { return actions.value(command); }
    bool contains(TQCommand command) const { return actions.contains(command); }
    QList<QAction *> all() const { return actions.values(); }
    Facts facts() const { return currentFacts(); }

    /// The rule table, for the window's commands and the program's: whether command
    /// may run under facts.
    static bool isEnabled(TQCommand command, const Facts &facts);
    /// The rule for the command now; beep sounds the system beep where the rules ask for
    /// it (closing a fixed tab).
    bool validate(TQCommand command, bool beep = false) const;
    void updateActions();

signals:
    /// After every updateActions().
    void actionsUpdated();

private:
    QAction *add(TQCommand command, const QString &text, const QKeySequence &key);

    std::function<Facts()> currentFacts;
    QHash<TQCommand, QAction *> actions;
};
