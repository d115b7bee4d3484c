#pragma once

#include <QStandardPaths>
#include <QString>

/// The XDG user folders (music, videos, documents, pictures), read from user-dirs.dirs
/// by QStandardPaths only when that file is a regular file of at most 1 MB. Anything
/// else there (a FIFO would block the reader, a huge file fill the memory) is ignored
/// with one log line, and the folders are the defaults below $HOME.
class TQUserDirs
{
public:
    static QString writableLocation(QStandardPaths::StandardLocation type);
    /// The folder under $HOME that stands in when user-dirs.dirs cannot be read.
    static QString defaultLocation(QStandardPaths::StandardLocation type);
    /// user-dirs.dirs in the XDG config folder ($XDG_CONFIG_HOME, else ~/.config), the one
    /// QStandardPaths reads.
    static QString userDirsFile();
};
