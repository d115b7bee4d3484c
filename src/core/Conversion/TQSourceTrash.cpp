#include "Conversion/TQSourceTrash.h"

#include "Shared/TQLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace
{

constexpr double kShortBySeconds = 1.0;
constexpr double kShortByShare = 0.01;

} // namespace

QString TQSourceTrash::keepReason(double sourceSeconds, double outputSeconds)
{
    if (!std::isfinite(sourceSeconds) || sourceSeconds <= 0 || !std::isfinite(outputSeconds))
        return {};
    const double shorter = sourceSeconds - outputSeconds;
    if (shorter <= std::max(kShortBySeconds, sourceSeconds * kShortByShare))
        return {};
    return QStringLiteral("the output is %1 s shorter than the source")
        .arg(std::round(shorter * 10) / 10);
}

QString TQSourceTrash::refusedReason()
{
    return QStringLiteral("the trash refused the source");
}

bool TQSourceTrash::moveToTrash(const QString &path)
{
    // Qt 6.4 makes the home trash with a single mkdir, and when it cannot it moves the file
    // into "files/" of the current folder instead. So the home trash is made (0700) or
    // found usable first, and a move that still did not land in a trash is undone.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString home = dataHome + QStringLiteral("/Trash");
    bool usable = !dataHome.isEmpty();
    for (const QString &folder : {home + QStringLiteral("/files"), home + QStringLiteral("/info")}) {
        if (usable && !QFileInfo(folder).isDir()) {
            QDir().mkpath(folder);
            QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        usable = usable && QFileInfo(folder).isDir() && QFileInfo(folder).isWritable();
    }
    if (!usable) {
        TQLog("could not move %s to the trash: no usable trash in %s", qUtf8Printable(path),
              qUtf8Printable(home));
        return false;
    }
    QFile file(path);
    if (!file.moveToTrash()) {
        TQLog("could not move %s to the trash: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return false;
    }
    const QFileInfo moved(file.fileName());
    const QDir filesDir = moved.dir();
    QDir trashDir = filesDir;
    const bool inTrash = moved.isAbsolute() && filesDir.dirName() == QLatin1String("files") &&
                         trashDir.cdUp() && trashDir.exists(QStringLiteral("info")) &&
                         trashDir.absolutePath().contains(QLatin1String("Trash"));
    if (inTrash)
        return true;
    TQLog("the trash put %s at %s; moved back", qUtf8Printable(path),
          qUtf8Printable(moved.absoluteFilePath()));
    if (QFile::rename(moved.absoluteFilePath(), path))
        QFile::remove(trashDir.filePath(QStringLiteral("info/%1.trashinfo").arg(moved.fileName())));
    return false;
}
