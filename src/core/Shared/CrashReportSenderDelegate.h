#pragma once

class CrashReportObject;

/// Receives the record of the last crash at start-up; acknowledges it with
/// CrashReportSender::noticeHandleCrashReportSuccess().
class CrashReportSenderDelegate
{
public:
    virtual ~CrashReportSenderDelegate() = default;
    virtual void handleCrashReport(const CrashReportObject &record) = 0;
};
