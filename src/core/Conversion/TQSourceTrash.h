#pragma once

#include <QString>

/// Moves a converted source to the desktop trash; a source is never deleted.
class TQSourceTrash
{
public:
    /// GIO's g_file_trash on the local file system: the home trash, or the mount's
    /// .Trash-$UID, with the trash entry's Path= percent-encoded. It renames and never
    /// copies, so it ends at once. Empty when moved, else the trash's refusal as GIO
    /// words it ("Unable to find or create trash directory for …").
    static QString moveToTrash(const QString &path);
};
