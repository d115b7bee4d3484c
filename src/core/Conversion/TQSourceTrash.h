#pragma once

#include <QString>

/// The last step of a run that moves converted sources to the desktop trash: whether
/// a source may go, and the move itself. A source is never deleted.
class TQSourceTrash
{
public:
    /// Why a converted source stays although its output is verified: the output is
    /// more than 1 s or 1% shorter than the source's probed length (a source cut short
    /// gives an output that decodes well). Empty when it may go.
    static QString keepReason(double sourceSeconds, double outputSeconds);
    /// "the trash refused the source"; the row and the JSON say it.
    static QString refusedReason();
    /// QFile::moveToTrash, which follows the freedesktop trash (the home trash, or the
    /// top-directory trash on another file system). false with a log line when refused.
    static bool moveToTrash(const QString &path);
};
