#pragma once

#include "Conversion/TQRunOptions.h"

#include <QString>

/// Everything one conversion run is started with. The window builds it from the
/// settings (TQConversionScheduler::runRequestFromSettings); the CLI from its arguments.
struct TQRunRequest {
    QString folder;
    /// One subfolder per format below folder.
    bool organized = false;
    bool openWhenDone = false;
    /// Conversions at once; 0 or less takes the default.
    int width = 0;
    TQRunOptions options;
};
