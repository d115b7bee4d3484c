#pragma once

#include "core/Shared/CrashReportObject.h"

#include <QByteArray>

#include <optional>

/// The record a signal handler can write without allocating: the header made when the
/// handlers are installed, then "time\t<seconds>.<nanoseconds>", "stack" and the frames
/// as backtrace_symbols_fd writes them, one per line.
class CrashReportRawFile
{
public:
    static constexpr const char *TimeKey = "time\t";
    static constexpr const char *StackLine = "stack\n";
    static constexpr int MaxFrames = 128;

    /// The magic line and the machine and program fields of fixed.
    static QByteArray header(const CrashReportObject &fixed);
    /// nullopt when data is not a raw record; *error then says why.
    static std::optional<CrashReportObject> parse(const QByteArray &data, QString *error);
    /// Turns a raw record left by a crash into the archive, replacing an older one. A raw
    /// file that cannot be read is deleted with one log line.
    static void convertPending();
};
