#pragma once

#include <QString>

/// The desktop's file manager and browser.
class TQDesktopServices
{
public:
    /// Shows path selected in a file manager window (org.freedesktop.FileManager1);
    /// opens the folder that holds it when no file manager answers. Returns at once.
    static void revealFile(const QString &path);
    static bool openFolder(const QString &path);
    /// Opens only http and https addresses; anything else is refused and logged.
    static bool openWebAddress(const QString &address);
};
