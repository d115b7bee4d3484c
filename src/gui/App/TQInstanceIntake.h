#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

class TQMainAppController;
class TQSingleInstance;

/// Takes the paths that a later `tonquil` hands over: the window comes to the front
/// and the paths go into the selected tab as a drop. While the window loads, converts
/// or shows a dialog they wait, and go in together once it is free again.
class TQInstanceIntake : public QObject
{
    Q_OBJECT
public:
    TQInstanceIntake(TQMainAppController &controller, TQSingleInstance &instance, QObject *parent = nullptr);

    /// Paths that wait for the window to become idle.
    QStringList pendingPaths() const { return pending; }

private:
    void take(const QStringList &paths);
    void deliverWhenIdle();
    void bringWindowToFront();

    TQMainAppController &controller;
    QStringList pending;
    /// Looks again while a dialog, which ends without telling us, keeps the window busy.
    QTimer retry;
};
