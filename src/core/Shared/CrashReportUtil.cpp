#include "Shared/CrashReportUtil.h"

#include "Common/Util/TQUserDirs.h"
#include "Shared/TQLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString CrashReportUtil::getCrashReportObjectPath()
{
    QString folder = TQUserDirs::writableLocation(QStandardPaths::DocumentsLocation);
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

std::optional<QByteArray> CrashReportUtil::readCrashFile(const QString &path, QString *error)
{
    // A fifo or device in its place would block or never end.
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("not a regular file");
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    if (file.size() > MaxFileSize) {
        *error = QStringLiteral("file of %1 bytes is too large").arg(file.size());
        return std::nullopt;
    }
    QByteArray data = file.read(MaxFileSize + 1);
    if (data.size() > MaxFileSize) {
        *error = QStringLiteral("file is too large");
        return std::nullopt;
    }
    return data;
}
