#pragma once

#include <QString>

/// The hidden file an output is written to until it is complete, beside its final name.
/// Its writer holds an flock on it for as long as it lives, so a part file that nobody
/// holds is what a killed run left, and may be removed.
class TQOutputPart
{
public:
    /// ".BASE.tonquil-part.EXT" for finalPath's BASE.EXT: hidden, and with the extension
    /// that tells the tag library the file's type. A BASE too long for that is cut and
    /// gets a hash of the whole name, so that each final name keeps a part name of its own.
    static QString pathFor(const QString &finalPath);
    /// A name made by pathFor (or one like it): never to be taken for an output.
    static bool isPartName(const QString &path);
    /// Creates the part file and locks it, first removing a leftover that nobody holds.
    /// The open descriptor, or -1 with errno (EEXIST: a live writer holds it).
    static int create(const QString &partPath);
    /// Something is at partPath that is not a leftover: a live writer's part file, or a
    /// thing that is not a plain file. A leftover found is removed (false).
    static bool isHeld(const QString &partPath);
    /// A file a split conversion writes beside partPath ("PART.INDEX.EXT"), owned with it.
    static QString segmentPath(const QString &partPath, int index, const QString &ext);
    /// Removes the segment files of a part file a killed run left.
    static void removeSegments(const QString &partPath);
    /// Removes partPath when it is still the file fd is open on.
    static void remove(const QString &partPath, int fd);
    /// Moves from to to without ever replacing a file there (errno EEXIST then).
    static bool moveNoReplace(const QString &from, const QString &to);
};
