#include "Shared/CrashReportUtil.h"

#include "Shared/TQLog.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString CrashReportUtil::getCrashReportObjectPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("crash.info"));
}

QString CrashReportUtil::getRawCrashReportPath()
{
    return getCrashReportObjectPath() + QLatin1String(".raw");
}

QString CrashReportUtil::getRawCrashReportTempPath()
{
    return getRawCrashReportPath() + QLatin1String(".tmp");
}

void CrashReportUtil::discardUnreadable(const QString &path, const QString &why)
{
    QFile::remove(path);
    TQLog("CRASH REPORT unreadable, deleted %s: %s", qUtf8Printable(path), qUtf8Printable(why));
}
