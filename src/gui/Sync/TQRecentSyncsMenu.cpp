/*
 * Rebuilds its items from the remembered syncs each time it is about to show, and reports a chosen
 * one through syncChosen.
 */
#include "gui/Sync/TQRecentSyncsMenu.h"

#include "gui/Sync/TQSyncMemory.h"

TQRecentSyncsMenu::TQRecentSyncsMenu(QWidget *parent) : QMenu(tr("Recent S&yncs"), parent)
{
    setObjectName(QStringLiteral("RecentSyncs"));
    connect(this, &QMenu::aboutToShow, this, &TQRecentSyncsMenu::refresh);
    // Gives the menu its items before it is first opened.
    refresh();
}

void TQRecentSyncsMenu::refresh()
{
    clear();
    const QStringList destinations = TQSyncMemory::destinations();
    for (const QString &destination : destinations) {
        QAction *item = addAction(destination);
        item->setData(destination);
        connect(item, &QAction::triggered, this, [this, destination] { emit syncChosen(destination); });
    }
    // The disabled item keeps an empty memory from giving an empty menu.
    if (destinations.isEmpty())
        addAction(tr("No Recent Syncs"))->setEnabled(false);
}
