#pragma once

#include <QString>

class QCoreApplication;

/// Loads Qt's own catalogue and Tonquil's for the user's languages into the application.
namespace TQTranslations
{
/// Where Tonquil's compiled catalogues lie: share/tonquil/translations beside the executable's
/// folder, the same in the build tree and after installation.
QString directory();
/// Installs both catalogues; missing ones are skipped, English then stays.
void install(QCoreApplication &app);
} // namespace TQTranslations
