#include "Services/KSConfigManager.h"

#include "Shared/SettingsKeys.h"
#include "Shared/TQSettings.h"

KSConfigManager &KSConfigManager::sharedInstance()
{
    static KSConfigManager instance;
    return instance;
}

bool KSConfigManager::supportVob() const
{
    return TQSettings::open()->value(SettingsKeys::SupportVob, false).toBool();
}

bool KSConfigManager::experimental() const
{
    return TQSettings::open()->value(SettingsKeys::Experimental, false).toBool();
}
