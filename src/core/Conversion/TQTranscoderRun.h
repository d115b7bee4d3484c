#pragma once

#include "core/Conversion/TQProgressParser.h"
#include "core/Conversion/TQTranscoderErrors.h"
#include "core/Conversion/TaskWrapperController.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <mutex>

class QEventLoop;
class TaskWrapper;

/// One conversion's transcoder: starts it, waits for it on the worker thread, reads its
/// text (progress, errors, the closing report) and stops it. start(), wait() and
/// release() belong to the worker thread; stopChild(), endWait(), suspend() and resume()
/// may come from any thread.
class TQTranscoderRun : public TaskWrapperController
{
public:
    /// Told on the worker thread while the transcoder runs.
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void transcoderStarted() {}
        virtual void transcoderProgress(const TQProgressParser::Reading &reading) { (void)reading; }
        virtual void transcoderEnded() {}
    };

    explicit TQTranscoderRun(Listener *listener);
    ~TQTranscoderRun() override;

    /// Keep the end of the text (ReplayGain and the written length are reported last).
    void setKeepsTail(bool keep) { keepsTail = keep; }
    /// Launches args[0] with the rest; the progress is measured against duration seconds.
    void start(const QStringList &args, double duration);
    /// Returns once the transcoder has ended or was stopped; checks in 1-second steps.
    void wait();
    /// Ends the child (if any) and frees it, outside the lock: a slow child must not block stopChild().
    void release();
    /// Ends the child at once (SIGTERM, after SIGCONT when suspended); true when there
    /// was a child to end.
    bool stopChild();
    /// Lets wait() return without waiting for the child's end.
    void endWait();
    bool hasChild() const;
    void suspend();
    void resume();

    int exitCode() const { return iExitCode; }
    const TQTranscoderErrors &errors() const { return transcoderErrors; }
    QString tail() const { return outputTail; }
    void clearTail() { outputTail.clear(); }

    // Runner events, on the worker thread (processFinished may come from a stop).
    void processStarted() override;
    void appendOutput(const QString &output) override;
    void processFinished() override;
    void launcherDidTerminatedWithCode(int code) override;

private:
    Listener *listener;
    bool keepsTail = false;
    double duration = 0;

    /// Guards wraperTask, suspended and waitLoop.
    mutable std::recursive_mutex lock;
    std::unique_ptr<TaskWrapper> wraperTask;
    bool suspended = false;
    QEventLoop *waitLoop = nullptr;
    std::atomic<bool> bIsConverting{false};
    std::atomic<int> iExitCode{0};

    TQProgressParser progress;
    TQTranscoderErrors transcoderErrors;
    QString outputTail; ///< the end of the transcoder's text, for ReplayGain and the written length
};
