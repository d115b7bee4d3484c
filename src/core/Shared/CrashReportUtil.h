#pragma once

#include <QString>

/// Where the crash record lives: "crash.info" in the user's documents folder. A crash
/// caught by a signal first lands as a raw file beside it (see CrashReportRawFile).
class CrashReportUtil
{
public:
    static QString getCrashReportObjectPath();
    /// The raw record the signal handler leaves, turned into the archive at the next start.
    static QString getRawCrashReportPath();
    /// What the signal handler writes before renaming it to the raw path.
    static QString getRawCrashReportTempPath();
    /// Deletes a crash file that cannot be read, with one log line saying why.
    static void discardUnreadable(const QString &path, const QString &why);
};
