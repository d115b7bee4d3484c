#pragma once

#include <QString>

/// Settings a window test's conversion run starts from.
namespace RunSettings
{
/// Output straight into folder: no artist/album folders, the folder not opened after.
void plainOutput(const QString &folder);
} // namespace RunSettings
