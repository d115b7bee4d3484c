/*
 * Keeps its count in file-level state, since Qt's message handler is a plain function, and passes
 * each message on to the handler it replaced.
 */
#include "LogCounter.h"

#include <QtGlobal>

#include <atomic>
#include <cstring>

namespace
{

// Atomic because Qt may call the handler from several threads.
std::atomic<int> s_lines{0};
QtMessageHandler s_previous = nullptr;

void countLine(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (context.category && std::strcmp(context.category, "tonquil") == 0)
        ++s_lines;
    s_previous(type, context, text);
}

} // namespace

LogCounter::LogCounter()
{
    s_lines = 0;
    s_previous = qInstallMessageHandler(countLine);
}

LogCounter::~LogCounter()
{
    qInstallMessageHandler(s_previous);
}

int LogCounter::count() const
{
    return s_lines;
}

void LogCounter::reset()
{
    s_lines = 0;
}
