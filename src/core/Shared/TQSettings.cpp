#include "Shared/TQSettings.h"

std::unique_ptr<QSettings> TQSettings::open()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Tonquil"), QStringLiteral("Tonquil"));
}
