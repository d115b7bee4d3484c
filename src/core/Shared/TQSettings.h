#pragma once

#include <QSettings>
#include <memory>

/// The user defaults: an INI file under the XDG config folder (tests point
/// XDG_CONFIG_HOME at a private folder).
namespace TQSettings {
std::unique_ptr<QSettings> open();
}
