/*
 * Bounded whole-file read: the path must lead to a regular file before it is opened, and a failure
 * comes back as a fault with empty data.
 */
#include "core/Shared/TQBoundedFile.h"

#include <QFile>
#include <QFileInfo>

TQBoundedFile::Result TQBoundedFile::read(const QString &path, qint64 maxBytes)
{
    Result result;
    if (!QFileInfo(path).isFile()) {
        result.fault = Fault::NotRegular;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.fault = Fault::CannotOpen;
        result.openError = file.errorString();
        return result;
    }
    if (file.size() > maxBytes) {
        result.fault = Fault::TooLarge;
        result.size = file.size();
        return result;
    }
    // One byte beyond the bound is requested so that a file that grew after the size check shows
    // up as too large.
    result.data = file.read(maxBytes + 1);
    if (result.data.size() > maxBytes) {
        result.fault = Fault::TooLarge;
        result.data.clear();
    }
    return result;
}
