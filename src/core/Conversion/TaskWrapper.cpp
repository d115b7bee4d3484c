#include "core/Conversion/TaskWrapper.h"

#include "core/Conversion/TaskWrapperController.h"
#include "core/Shared/TQLog.h"

#include <QFileInfo>

#include <csignal>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{

/// How long a child may take to end after the terminate request before it is killed.
constexpr int kTerminateGraceMs = 3000;
constexpr int kStatusNotFound = 127;
constexpr int kStatusNotExecutable = 126;

// Through syscall(): glibc's <sys/pidfd.h> is not usable from C++ on every release.
int openPidFd(pid_t pid)
{
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

int sendPidFdSignal(int pidfd, int signal)
{
    return static_cast<int>(::syscall(SYS_pidfd_send_signal, pidfd, signal, nullptr, 0));
}

} // namespace

TaskWrapper::TaskWrapper(TaskWrapperController *controller, const QStringList &arguments, QObject *parent)
    : QObject(parent), controller(controller), m_arguments(arguments)
{
}

TaskWrapper::~TaskWrapper()
{
    TQLog("Task dealloc");
    stopProcess();
    if (task) {
        disconnect(task, nullptr, this, nullptr);
        // A suspended child would keep the terminate request pending.
        signalProcess(SIGCONT);
        if (task->state() != QProcess::NotRunning && !task->waitForFinished(kTerminateGraceMs)) {
            task->kill();
            task->waitForFinished(kTerminateGraceMs);
        }
        delete task;
        task = nullptr;
    }
    std::lock_guard guard(lock);
    if (pidfd >= 0)
        ::close(pidfd);
    pidfd = -1;
    pid = 0;
}

void TaskWrapper::startProcess()
{
    if (task)
        return; // a runner starts one process once
    if (TaskWrapperController *c = currentController())
        c->processStarted();

    task = new QProcess(this);
    task->setProcessChannelMode(QProcess::MergedChannels);
    task->setStandardInputFile(QProcess::nullDevice());
    task->setProgram(m_arguments.value(0));
    task->setArguments(m_arguments.mid(1));
    // The child dies with this process, however it ends: nothing of its work is wanted then.
    // The signal follows the forking thread, which waits for the child before it ends.
    const pid_t parent = ::getpid();
    task->setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) // the parent was gone before the request
            ::_exit(kStatusNotExecutable);
    });
    connect(task, &QProcess::readyRead, this, &TaskWrapper::getData);
    connect(task, &QProcess::readChannelFinished, this, &TaskWrapper::endOfStream);
    connect(task, &QProcess::finished, this, &TaskWrapper::FFMpegDidTerminate);
    connect(task, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        const QFileInfo program(m_arguments.value(0));
        const int status = program.exists() ? kStatusNotExecutable : kStatusNotFound;
        // Through the event loop, like every other end of a run.
        QMetaObject::invokeMethod(
            this, [this, status] { launchFailed(status); }, Qt::QueuedConnection);
    });

    reading = true;
    task->start();

    const qint64 childPid = task->processId();
    if (childPid > 0) {
        std::lock_guard guard(lock);
        pid = childPid;
        // A pid file descriptor keeps signals from reaching a recycled pid.
        pidfd = openPidFd(static_cast<pid_t>(childPid));
    }
}

void TaskWrapper::stopProcess()
{
    TQLog("stop process");
    reading = false;
    signalProcess(SIGTERM);
    TaskWrapperController *c = nullptr;
    {
        std::lock_guard guard(lock);
        if (controller && !stopReported) {
            c = controller;
            stopReported = true;
        }
    }
    if (c)
        c->processFinished();
}

void TaskWrapper::suspend()
{
    signalProcess(SIGSTOP);
}

void TaskWrapper::resume()
{
    signalProcess(SIGCONT);
}

qint64 TaskWrapper::processId() const
{
    std::lock_guard guard(lock);
    return pid;
}

void TaskWrapper::getData()
{
    if (!reading) {
        task->readAll(); // no longer listening; drop it
        return;
    }
    deliverAvailable();
}

void TaskWrapper::endOfStream()
{
    if (!reading)
        return;
    deliverAvailable();
    stopProcess();
}

void TaskWrapper::FFMpegDidTerminate(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (reading)
        deliverAvailable();
    // Qt gives the signal number as the exit code of a child ended by a signal.
    int status = exitCode;
    if (exitStatus == QProcess::CrashExit && status == 0)
        status = SIGKILL;
    reportTermination(status);
}

void TaskWrapper::launchFailed(int status)
{
    reading = false;
    reportTermination(status);
}

void TaskWrapper::deliverAvailable()
{
    const QByteArray data = task->readAll();
    if (data.isEmpty())
        return;
    QString text = decoder.decode(data);
    if (decoder.hasError()) {
        decoder.resetState();
        text = QString();
    } else if (text.isEmpty()) {
        return; // only the first bytes of a character so far; they come with the next chunk
    }
    if (TaskWrapperController *c = currentController())
        c->appendOutput(text);
}

void TaskWrapper::reportTermination(int status)
{
    if (terminationReported)
        return;
    terminationReported = true;
    TQLog("ffmpeg did finished:terminate status:%d", status);
    if (TaskWrapperController *c = currentController())
        c->launcherDidTerminatedWithCode(status);
    std::lock_guard guard(lock);
    controller = nullptr;
    pid = 0;
    if (pidfd >= 0)
        ::close(pidfd);
    pidfd = -1;
}

void TaskWrapper::signalProcess(int signal)
{
    std::lock_guard guard(lock);
    if (pidfd >= 0)
        sendPidFdSignal(pidfd, signal);
    else if (pid > 0)
        ::kill(static_cast<pid_t>(pid), signal);
}

TaskWrapperController *TaskWrapper::currentController() const
{
    std::lock_guard guard(lock);
    return controller;
}
