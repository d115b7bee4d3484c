#pragma once

#include <QObject>

class QSocketNotifier;

/// SIGTERM, SIGINT and SIGHUP as a Qt signal on the thread that made the watcher, so that
/// the program ends its own way (cancel, clean up, exit) instead of by the default action.
/// The handler only writes the signal's number to a pipe (async-signal-safe).
///
/// received() comes once, for the first of them: the signals that follow while the program
/// ends (a closed session sends SIGTERM and SIGHUP together) are absorbed. The default
/// actions come back when the watcher is destroyed. One watcher per process.
class TQEndSignals : public QObject
{
    Q_OBJECT
public:
    explicit TQEndSignals(QObject *parent = nullptr);
    ~TQEndSignals() override;

    /// 128 plus the signal's number, the exit status a shell reports for it.
    static int exitStatus(int signal) { return 128 + signal; }

signals:
    void received(int signal);

private:
    void readPipe();

    QSocketNotifier *notifier = nullptr;
    bool delivered = false;
};
