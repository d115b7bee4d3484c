#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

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
    /// Files larger than this are not records of ours.
    static constexpr qint64 MaxFileSize = 4 * 1024 * 1024;
    /// The bytes of a crash file; nullopt when it is missing, not a regular file or larger
    /// than MaxFileSize, which is never read into memory. *error then says why.
    static std::optional<QByteArray> readCrashFile(const QString &path, QString *error);
    /// Deletes a crash file that cannot be read, with one log line saying why.
    static void discardUnreadable(const QString &path, const QString &why);
};
