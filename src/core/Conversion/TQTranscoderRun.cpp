/*
 * Drives one child process through TaskWrapper and turns its events into progress, errors and an
 * exit code. start() launches it, wait() spins a local event loop on the worker thread until
 * bIsConverting falls, and release() ends and frees the child. That flag falls when the exit code
 * arrives or endWait() is called. The lock covers the child and loop pointers, which other threads
 * reach through stopChild(), endWait(), suspend() and resume().
 */
#include "core/Conversion/TQTranscoderRun.h"

#include "core/Conversion/TaskWrapper.h"
#include "core/Shared/TQLog.h"

#include <QEventLoop>
#include <QTimer>

namespace
{
constexpr int kWaitStepMs = 1000;
constexpr qsizetype kTailLength = 8192;
} // namespace

TQTranscoderRun::TQTranscoderRun(Listener *listener) : listener(listener) {}

TQTranscoderRun::~TQTranscoderRun()
{
    release();
}

void TQTranscoderRun::start(const QStringList &args, double seconds)
{
    std::lock_guard guard(lock);
    wraperTask.reset();
    suspended = false;
    duration = seconds;
    iExitCode = 0;
    transcoderErrors.clear();
    wraperTask = std::make_unique<TaskWrapper>(this, args);
    wraperTask->startProcess();
    bIsConverting = true;
}

void TQTranscoderRun::wait()
{
    QEventLoop loop;
    QTimer step;
    step.setSingleShot(true);
    step.setInterval(kWaitStepMs);
    QObject::connect(&step, &QTimer::timeout, &loop, &QEventLoop::quit);
    {
        std::lock_guard guard(lock);
        waitLoop = &loop;
    }
    // A quit() that lands before exec() is lost; the timer ends each round after 1 s at most, so
    // the flag is tested again.
    while (bIsConverting) {
        step.start();
        loop.exec();
    }
    std::lock_guard guard(lock);
    waitLoop = nullptr;
}

void TQTranscoderRun::release()
{
    std::unique_ptr<TaskWrapper> runner;
    {
        std::lock_guard guard(lock);
        runner = std::move(wraperTask);
    }
    runner.reset(); // ends and reaps the child
}

bool TQTranscoderRun::stopChild()
{
    std::lock_guard guard(lock);
    if (!wraperTask)
        return false;
    // A stopped process does not act on SIGTERM until it is continued.
    if (suspended)
        wraperTask->resume();
    wraperTask->stopProcess();
    return true;
}

void TQTranscoderRun::endWait()
{
    std::lock_guard guard(lock);
    bIsConverting = false;
    // Queued because the loop runs on the worker thread. wait() clears the pointer under the same
    // lock, so the loop still exists when the call is posted.
    if (waitLoop)
        QMetaObject::invokeMethod(waitLoop, &QEventLoop::quit, Qt::QueuedConnection);
}

bool TQTranscoderRun::hasChild() const
{
    std::lock_guard guard(lock);
    return wraperTask != nullptr;
}

void TQTranscoderRun::suspend()
{
    std::lock_guard guard(lock);
    if (!wraperTask)
        return;
    suspended = true;
    wraperTask->suspend();
}

void TQTranscoderRun::resume()
{
    std::lock_guard guard(lock);
    if (!wraperTask)
        return;
    suspended = false;
    wraperTask->resume();
}

void TQTranscoderRun::appendOutput(const QString &output)
{
    TQLog("Append output:%s", qUtf8Printable(output));
    if (output.isNull()) {
        progress.dropPending(); // undecodable: what was cut cannot be continued
        return;
    }
    if (output.isEmpty())
        return;
    transcoderErrors.feed(output);
    if (keepsTail) {
        // Keeps the last 8192 characters: a tail of 8000 plus 500 new ones loses the oldest 308.
        outputTail += output;
        if (outputTail.size() > kTailLength)
            outputTail.remove(0, outputTail.size() - kTailLength);
    }
    if (const std::optional<TQProgressParser::Reading> reading = progress.feed(output, duration);
        reading && listener)
        listener->transcoderProgress(*reading);
}

void TQTranscoderRun::processStarted()
{
    bIsConverting = true;
    if (listener)
        listener->transcoderStarted();
}

void TQTranscoderRun::processFinished()
{
    TQLog("process finised...");
}

void TQTranscoderRun::launcherDidTerminatedWithCode(int code)
{
    TQLog("exit code:%d", code);
    if (listener)
        listener->transcoderEnded();
    // The code is stored before the flag falls, so a wait() that returns on the flag finds it in
    // place.
    iExitCode = code;
    bIsConverting = false;
    std::lock_guard guard(lock);
    if (waitLoop)
        waitLoop->quit();
}
