#pragma once

#include <QObject>
#include <QProcess>
#include <QStringConverter>
#include <QStringList>
#include <atomic>
#include <mutex>

class TaskWrapperController;

/// Runs one child process with stdout and stderr merged and reports its output and
/// its end to a controller, on the event loop of the thread that called startProcess().
/// Create, start and destroy it on that one thread; stopProcess(), suspend() and
/// resume() may be called from any thread.
class TaskWrapper : public QObject
{
    Q_OBJECT
public:
    /// arguments[0] is the executable, the rest its arguments. The controller is not owned.
    TaskWrapper(TaskWrapperController *controller, const QStringList &arguments, QObject *parent = nullptr);
    ~TaskWrapper() override; ///< terminates a running child and reaps it

    /// Reports processStarted, then launches. A launch failure is reported later as
    /// status 127 (no such program) or 126 (cannot be run).
    void startProcess();
    /// Terminate request (SIGTERM); tells the controller processFinished once.
    void stopProcess();
    void suspend(); ///< SIGSTOP
    void resume();  ///< SIGCONT

    QStringList arguments() const { return m_arguments; }
    /// The child's pid while it may still be running, 0 otherwise.
    qint64 processId() const;

private:
    void getData();
    void endOfStream();
    void FFMpegDidTerminate(int exitCode, QProcess::ExitStatus exitStatus);
    void launchFailed(int status);
    void deliverAvailable();
    void reportTermination(int status);
    void signalProcess(int signal);
    TaskWrapperController *currentController() const;

    QProcess *task = nullptr;
    TaskWrapperController *controller;
    QStringList m_arguments;

    mutable std::mutex lock; ///< guards controller, pid, pidfd, stopReported
    qint64 pid = 0;
    int pidfd = -1;
    bool stopReported = false;
    std::atomic<bool> reading{false};
    bool terminationReported = false;
    QStringDecoder decoder{QStringDecoder::Utf8};
};
