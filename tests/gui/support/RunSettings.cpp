/*
 * Stores the three output defaults a run reads and syncs at once, so another reader of the
 * settings finds them.
 */
#include "RunSettings.h"

#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"

void RunSettings::plainOutput(const QString &folder)
{
    auto settings = TQSettings::open();
    settings->setValue(SettingsKeys::DefaultOutputPath, folder);
    settings->setValue(SettingsKeys::DefaultSetOrganized, false);
    settings->setValue(SettingsKeys::DefaultSetOpen, false);
    settings->sync();
}
