#pragma once

#include "core/Model/TQMusicInfo.h"

#include <QHash>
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
    /// and names the reason. *notes gets what a usable sheet leaves out (data tracks, a
    /// file that holds only a pregap).
    static TQMusicList entriesForSheet(const QString &sheetPath, const QString &format,
                                       const QString &sourceRoot, QStringList *notes = nullptr);
    /// The files a usable sheet takes its tracks from, as absolute paths; empty for a sheet
    /// that is refused.
    static QStringList imagesOfSheet(const QString &sheetPath);
    /// The sheet's FILE name as a path in the sheet's folder; empty (with *error) when it,
    /// or the file a link there leads to, lies outside the folder, or names no file there.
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
    /// Each track's FILE name to its path; empty with *error when one cannot be used.
    static QHash<QString, QString> trackFiles(const TQCueSheet &sheet, const QString &sheetPath,
                                              QString *error);
    /// The nearest track before (step -1) or after (step 1) track i in the same file, or -1.
    /// A file may be named on several FILE lines, and not only on adjacent ones.
    static qsizetype neighbourInFile(const TQCueSheet &sheet, const QHash<QString, QString> &files,
                                     qsizetype i, int step);
    static QString checkOrder(const TQCueSheet &sheet, const QHash<QString, QString> &files);
};
