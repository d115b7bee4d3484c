#pragma once

#include <QSettings>
#include <memory>

/// The user defaults: Tonquil/Tonquil.ini under the XDG config folder (tests point
/// XDG_CONFIG_HOME at a private folder).
///
/// Only a regular file is read. A FIFO, device or folder there (or a link to one), or
/// a link to one of them at its lock file, keeps the settings in memory for the rest
/// of the run. A damaged file (an unterminated quote, a line QSettings rejects) is
/// copied to Tonquil.ini.damaged-YYYYMMDD-HHMMSS beside it and repaired, keeping every
/// key that parses; a file over 1 MB is moved aside in the same way and defaults are
/// used. Each case logs one line.
namespace TQSettings
{
std::unique_ptr<QSettings> open();
/// Writes one value and syncs it to disk at once.
void write(QAnyStringView key, const QVariant &value);
/// The settings file's path (a link there is written through).
QString filePath();
/// The settings of this run are kept in memory only.
bool inMemory();
} // namespace TQSettings
