#pragma once

#include <QSettings>
#include <QString>

/// Keeps a damaged settings file's bytes beside it before anything rewrites the file.
namespace TQSettingsRepair
{

enum class Outcome {
    Intact,      ///< nothing to repair
    Repaired,    ///< the original is kept aside; the file now holds every key that parsed
    Unrepairable ///< damaged, and no copy could be kept: *parsed holds the keys that parsed
};

/// Checks a regular file of at most 1 MB. A line with an unterminated quote (which
/// would swallow every later key) is dropped; a line QSettings rejects is left to
/// QSettings, which drops it when it writes the file again.
Outcome repairIfDamaged(const QString &path, QSettings::SettingsMap *parsed);

/// Moves the file to its ".damaged-" name (copying the bytes when path is a link, and
/// emptying the link's target); the new name, or empty on failure.
QString moveAside(const QString &path);

/// path + ".damaged-YYYYMMDD-HHMMSS", with "-2", "-3", ... when that is taken.
QString damagedName(const QString &path);
/// The lines of bytes with an unterminated double quote removed.
QByteArray withoutOpenQuotes(const QByteArray &bytes);

} // namespace TQSettingsRepair
