/*
 * Adds up files, playing time and size over the lists of _dicfmtFiles and turns the totals into
 * one translated line.
 */
#include "core/Model/LSMedia.h"
#include "core/Model/TQWorkspace.h"

#include <QCoreApplication>
#include <QSet>

QString TQWorkspace::statusText() const
{
    int files = 0;
    double hours = 0;
    double megabytes = 0;
    for (const TQMusicList &list : _dicfmtFiles) {
        // The tracks of a CUE image share its file: its size counts once per container.
        QSet<QString> sized;
        for (const TQMusicInfoPtr &entry : list) {
            ++files;
            // Such an entry has already been counted as a file; it adds neither time nor size.
            if (!entry || !entry->mediaInfo)
                continue;
            hours += entry->mediaInfo->duration() / 3600.0;
            if (!sized.contains(entry->strFilePath)) {
                sized.insert(entry->strFilePath);
                megabytes += entry->mediaInfo->dFileSize() / 1048576.0;
            }
        }
    }
    if (files == 0 || _dicfmtFiles.isEmpty())
        return {};
    // files goes in twice: as the number that picks the plural form, then as the text for %1.
    return QCoreApplication::translate("TQWorkspace", "%1 files, %2 hours, %3 MB in %4 containers", nullptr, files)
        .arg(files)
        .arg(hours, 0, 'f', 1)
        .arg(megabytes, 0, 'f', 1)
        .arg(int(_dicfmtFiles.size()));
}
