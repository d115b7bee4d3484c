/*
 * Compares a source with the destination by path text, after one look at the disk.
 */
#include "core/Sync/TQSyncRequest.h"

#include <QFileInfo>

TQSyncSourcePlace syncSourcePlace(const QString &source, const QString &destination)
{
    // A missing source passes this test.
    if (QFileInfo::exists(source) && !QFileInfo(source).isDir())
        return TQSyncSourcePlace::NotAFolder;
    // The slash keeps /music and /music2 apart.
    if (destination == source || destination.startsWith(source + QLatin1Char('/')) ||
        source.startsWith(destination + QLatin1Char('/')))
        return TQSyncSourcePlace::Overlaps;
    return TQSyncSourcePlace::Usable;
}
