#pragma once

#include "core/Shared/CrashReportSingal.h"

class CrashReportSenderDelegate;

/// The process-wide crash reporter: owns the trap and hands the last crash's record over
/// at the next start.
class CrashReportSender
{
public:
    /// Created on first call, under a lock; creating it installs the crash handlers.
    static CrashReportSender &sharedCrashReportSender();

    /// Whether a crash record waits; a raw record left by a signal is first turned into
    /// the keyed archive.
    bool hasPendingCrashReport() const;
    /// Decodes the record and gives it to delegate (not owned). A file that cannot be
    /// decoded is deleted with one log line and the delegate is not called.
    void handleCrashReport(CrashReportSenderDelegate *delegate);
    /// Logs the acknowledgement and deletes the crash file.
    void noticeHandleCrashReportSuccess();

    CrashReportSender(const CrashReportSender &) = delete;
    CrashReportSender &operator=(const CrashReportSender &) = delete;

private:
    CrashReportSender() = default;
    void cleanCrashReports();

    CrashReportSingal trap;
    CrashReportSenderDelegate *delegate = nullptr;
};
