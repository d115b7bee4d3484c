#pragma once

#include <QString>

/// The user's home folder from the password database.
QString RealHomeDirectory();

class TQFileLocalManager
{
public:
    /// ~/Music/Tonquil/<format>; not created.
    static QString getDefaultOutputDir(const QString &formatName);
    /// ~/Music/Tonquil, created when missing.
    static QString getDefaultUpperOutputDir();
};
