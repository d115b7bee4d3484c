/*
 * Finds the crash record an earlier run left, decodes it for a delegate and deletes it once the
 * delegate acknowledges it. The file stays on disk until noticeHandleCrashReportSuccess() is
 * called, so a record that was delivered but not acknowledged is found again by the next call.
 */
#include "core/Shared/CrashReportSender.h"

#include "core/Shared/CrashReportObject.h"
#include "core/Shared/CrashReportRawFile.h"
#include "core/Shared/CrashReportSenderDelegate.h"
#include "core/Shared/CrashReportUtil.h"
#include "core/Shared/TQLog.h"

#include <QFile>

#include <atomic>
#include <mutex>

CrashReportSender &CrashReportSender::sharedCrashReportSender()
{
    static std::atomic<CrashReportSender *> instance{nullptr};
    static std::mutex mutex;
    CrashReportSender *sender = instance.load(std::memory_order_acquire);
    if (!sender) {
        std::lock_guard lock(mutex);
        // The second look, under the lock, stops two threads that both saw null from each creating
        // an object.
        sender = instance.load(std::memory_order_relaxed);
        if (!sender) {
            sender = new CrashReportSender;
            instance.store(sender, std::memory_order_release);
        }
    }
    return *sender;
}

bool CrashReportSender::hasPendingCrashReport() const
{
    // Conversion must come first: a signal leaves only the raw file, and the test below looks at
    // the archive path alone.
    CrashReportRawFile::convertPending();
    return QFile::exists(CrashReportUtil::getCrashReportObjectPath());
}

void CrashReportSender::handleCrashReport(CrashReportSenderDelegate *delegate)
{
    this->delegate = delegate;
    if (!delegate) {
        TQLog("CRASH REPORT SENDER DELEGATE 需实现handleCrashReport方法，自定义的CRASH报告处理失败");
        return;
    }
    if (!hasPendingCrashReport())
        return;
    const QString path = CrashReportUtil::getCrashReportObjectPath();
    QString error;
    const std::optional<CrashReportObject> record = CrashReportObject::initWithContentsOfFile(path, &error);
    if (!record) {
        CrashReportUtil::discardUnreadable(path, error);
        return;
    }
    delegate->handleCrashReport(*record);
}

void CrashReportSender::noticeHandleCrashReportSuccess()
{
    TQLog("CRASH REPORT 处理成功");
    cleanCrashReports();
}

void CrashReportSender::cleanCrashReports()
{
    QFile::remove(CrashReportUtil::getCrashReportObjectPath());
}
