#pragma once

/// Remote feature flags, as last stored in the user defaults.
class KSConfigManager
{
public:
    static KSConfigManager &sharedInstance();
    bool supportVob() const;
    bool experimental() const;
};
