#pragma once

#include "Model/TQMusicInfo.h"

#include <QSet>
#include <QString>
#include <QStringList>

class LSMedia;
class TQCueSheet;
class VLMAudioFile;

/// The step from a CUE sheet to list entries: one entry per audio track, each the image
/// file plus its range, name and the sheet's tags; a bad sheet becomes one failed entry.
class TQCueEntries
{
public:
    static bool isSheet(const QString &path);
    /// The tracks of the sheet as entries of the format, or one entry that fails to load
    /// and names the reason.
    static TQMusicList entriesForSheet(const QString &sheetPath, const QString &format,
                                       const QString &sourceRoot);
    /// The files a readable sheet names, as absolute paths; empty for a bad sheet.
    static QStringList imagesOfSheet(const QString &sheetPath);
    /// The sheet's FILE name as a path in the sheet's folder; empty (with *error) when it
    /// climbs out of the folder or names no file there.
    static QString resolveFile(const QString &sheetFolder, const QString &name, QString *error);
    /// An entry for path that the loader reports as failed with the reason.
    static TQMusicInfoPtr failedEntry(const QString &path, const QString &format, const QString &reason);

    /// After the probe: checks the range against the file's length and makes the item's
    /// duration the track's own. An error when the range lies past the file's end.
    static QString applyProbe(LSMedia &media);
    /// Lays the sheet's tags over the file's own (the cover and the rest stay).
    static void applyTags(const LSMedia &media, VLMAudioFile &tags);
    /// One failing track fails its sheet: the sheet's tracks leave added and failed, and
    /// one failed entry for the sheet, with the first reason, joins failed.
    static void failWholeSheets(TQMusicList &added, TQMusicList &failed);

    /// A name that is safe as a file name on the common file systems.
    static QString safeFileName(const QString &name);

private:
    static QString checkOrder(const TQCueSheet &sheet);
};
