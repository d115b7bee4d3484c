#pragma once

#include <QStringList>
#include <QtMessageHandler>

/// Records the program's log lines while it lives (one at a time); other messages
/// go on to the handler that was installed before.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    const QStringList &lines() const { return recorded; }
    /// The lines that contain text.
    QStringList matching(const QString &text) const { return recorded.filter(text); }
    void clear() { recorded.clear(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QStringList recorded;
    QtMessageHandler previous = nullptr;
};
