#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class GlobalFun
{
public:
    /// "HH:MM:SS"; hours always present and not capped at two digits.
    /// Negative and non-finite values give "00:00:00".
    static QString getTimeStringBySecond(double seconds);
    /// Depth-first listing of files whose extension is in filter (case ignored), each
    /// folder in file-manager order (QCollator: numbers by value, case ignored).
    /// Follows symbolic links, but never enters a folder twice.
    static QStringList fileListAtDirenctoryFilter(const QString &folder, const QStringList &filter);
    /// Why the folder cannot be listed ("Permission denied"), or a null string.
    static QString folderListingError(const QString &folder);
    static bool MakeSureFolderExsist(const QString &path);
    static QString getGUID();
    static QString getAppVersion();
    static QString getAppBuildNumber();
    static QString getAppBuildVersion();
    static QString bundleID();
    /// Stops at the first number that cannot be read, leaving the rest unset.
    static void getMajorMinorBugFix(unsigned *major, unsigned *minor, unsigned *bugFix);
    /// Unset numbers show as 0.
    static QString getSystemVersionString();
    static QString computerModel();

    /// "H:M:S" to seconds; a field that is not a number counts 0.
    static double getSecondsByTimeString(const QString &text);
    /// path with extension ext, made free: song.mp3, song(1).mp3, song(2).mp3 ...
    /// The name is shortened (between characters) so that it fits 255 bytes. A name is
    /// taken when anything is there, or when taken (if given) says so.
    static QString makeSureFullPathIdenticalAndHaveExtention(const QString &path, const QString &ext,
                                                             const std::function<bool(const QString &)> &taken = {});

    /// A dotted version cut or padded with "0" to exactly three parts; empty gives "0.0.0".
    static QString padVersionToThreeParts(const QString &version);
    /// The leading numbers of a kernel release ("6.1.0-18-amd64" -> 6, 1, 0); stops
    /// at the first part that does not start with a digit. Returns how many were read.
    static int parseReleaseNumbers(const QByteArray &release, unsigned *major, unsigned *minor,
                                   unsigned *bugFix);
};
