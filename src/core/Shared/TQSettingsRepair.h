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

/// Checks a regular file of at most 1 MB and mends its lines (repairedLines). Damage no
/// line rule mends is left to QSettings, which reads around it and drops it when it
/// writes the file again; that is logged as such, never as a repair.
Outcome repairIfDamaged(const QString &path, QSettings::SettingsMap *parsed);

/// Moves the file to its ".damaged-" name (copying the bytes when path is a link, and
/// emptying the link's target); the new name, or empty on failure.
QString moveAside(const QString &path);

/// path + ".damaged-YYYYMMDD-HHMMSS", with "-2", "-3", ... when that is taken.
QString damagedName(const QString &path);
/// The lines of bytes as QSettings reads them, without what it rejects: a line with an
/// unterminated double quote (which would swallow every later key) is dropped, a section
/// header without its "]" is closed, and a line that is neither a header, a key nor a
/// ";" comment is dropped. The keys QSettings reads stay the same.
QByteArray repairedLines(const QByteArray &bytes);

} // namespace TQSettingsRepair
