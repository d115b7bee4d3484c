#pragma once

#include <QMenu>

/// "Recent Syncs": one item per remembered destination, newest first.
class TQRecentSyncsMenu : public QMenu
{
    Q_OBJECT
public:
    explicit TQRecentSyncsMenu(QWidget *parent = nullptr);

    /// Rebuilds the items from the remembered syncs.
    void refresh();

signals:
    void syncChosen(const QString &destination);
};
