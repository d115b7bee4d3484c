#pragma once

#include <QString>

class VLMAudioFile;

/// Small file and tag helpers of a sync.
namespace TQSyncFiles
{
/// Size and modification time (ns since the epoch) of a plain file; false when there is none.
bool statOf(const QString &path, qint64 &size, qint64 &time);
/// A hash of every tag and picture the handle holds.
QString tagsHash(VLMAudioFile &tags);
/// Rewrites the output's tags and cover from source: what the source lacks goes too. A
/// maxCover above 0 fits the cover to it.
bool retag(VLMAudioFile &source, const QString &outputPath, int maxCover, QString *error);
/// The output's path below the destination, as the conversion engine places it: the
/// source's folders below parent, or the name template from the tags.
QString plannedOutput(const QString &sourcePath, const QString &parent, const QString &extension,
                      const QString &nameTemplate, bool anyCharacters, VLMAudioFile *tags);
/// Removes folders left empty from path's folder up to (not including) top.
void removeEmptyFolders(const QString &path, const QString &top);
/// Copies from to to through a part file, keeping from's modification time.
bool copyFile(const QString &from, const QString &to, QString *error);
/// Writes from's image fitted to maxCover pixels square as JPEG to to, through a part file.
bool copyImage(const QString &from, const QString &to, int maxCover, QString *error);
/// A folder image's output name: a fitted image is a JPEG, so other types take ".jpg".
QString imageOutputName(const QString &name, int maxCover);
} // namespace TQSyncFiles
