#pragma once

#include <QObject>
#include <QStringList>

class TQMainAppController;
class TQSingleInstance;

/// Takes the paths that a later `tonquil` hands over: the window comes to the front
/// and the paths go into the selected tab as a drop. While the window loads or
/// converts they wait, and go in together once it is idle again.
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
};
