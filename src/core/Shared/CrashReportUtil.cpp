/*
 * Decides where the crash files live, and reads or discards them. The raw and temporary paths are
 * made by appending to the archive path, so all three share one folder and the signal handler can
 * rename between them.
 */
#include "core/Shared/CrashReportUtil.h"

#include "core/Shared/TQBoundedFile.h"
#include "core/Shared/TQUserDirs.h"
#include "core/Shared/TQLog.h"

#include <QDir>
#include <QFile>

QString CrashReportUtil::getCrashReportObjectPath()
{
    // Without a documents folder the home directory is used, so the path is not built on an empty
    // folder.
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
    // The limit goes along with the read, and each fault becomes a text for the caller's log line.
    const TQBoundedFile::Result file = TQBoundedFile::read(path, MaxFileSize);
    switch (file.fault) {
    case TQBoundedFile::Fault::NotRegular:
        *error = QStringLiteral("not a regular file");
        return std::nullopt;
    case TQBoundedFile::Fault::CannotOpen:
        *error = file.openError;
        return std::nullopt;
    // A negative size gives the message without a number.
    case TQBoundedFile::Fault::TooLarge:
        *error = file.size >= 0 ? QStringLiteral("file of %1 bytes is too large").arg(file.size)
                                : QStringLiteral("file is too large");
        return std::nullopt;
    case TQBoundedFile::Fault::None:
        break;
    }
    return file.data;
}
