#pragma once

#include <QString>

/// Receiver of a TaskWrapper's events, all on the thread that started the process.
class TaskWrapperController
{
public:
    virtual ~TaskWrapperController() = default;
    virtual void processStarted() {}
    /// One chunk of merged stdout/stderr; a null QString when it is not UTF-8.
    virtual void appendOutput(const QString &output) { Q_UNUSED(output); }
    virtual void processFinished() {}
    /// Exactly once per started process, also when the launch failed (non-zero).
    virtual void launcherDidTerminatedWithCode(int code) { Q_UNUSED(code); }
};
