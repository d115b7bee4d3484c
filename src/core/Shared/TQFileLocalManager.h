#pragma once

#include <QString>

/// The user's home folder from the password database; without an entry for the user
/// id, $HOME, else the nearest writable folder from the current one up (one log line).
QString RealHomeDirectory();

class TQFileLocalManager
{
public:
    /// MUSIC/Tonquil/<format>, MUSIC being the XDG music folder; not created.
    static QString getDefaultOutputDir(const QString &formatName);
    /// MUSIC/Tonquil, created when missing.
    static QString getDefaultUpperOutputDir();
    /// VIDEOS/Tonquil/Audio Converted, VIDEOS being the XDG videos folder; created only
    /// by whatever writes there.
    static QString getAudioConvertedDir();
    /// The XDG music folder under $HOME (user-dirs.dirs), or the real home's Music
    /// when $HOME is unset.
    static QString musicFolder();
};
