/*
 * Qt's message handler is a plain function, so active leads the static handle() to the living
 * object, whose list it fills.
 */
#include "LogCapture.h"

#include <QtGlobal>

#include <cstring>

namespace
{
LogCapture *active = nullptr;
} // namespace

LogCapture::LogCapture()
{
    active = this;
    previous = qInstallMessageHandler(&LogCapture::handle);
}

LogCapture::~LogCapture()
{
    // Puts the old handler back before active is cleared, so later messages no longer come through
    // handle().
    qInstallMessageHandler(previous);
    active = nullptr;
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (active && context.category && std::strcmp(context.category, "tonquil") == 0) {
        active->recorded.append(message);
        return;
    }
    if (active && active->previous)
        active->previous(type, context, message);
}
