#pragma once

#include "core/Conversion/TQRunOptions.h"
#include "core/Model/TQFormatSetting.h"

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
    /// Every output beside its source, whatever the formats' settings say.
    bool besideSources = false;

    /// Where a format's outputs go: empty for beside each source (the run's flag or the
    /// format's save-as-original), else the format's own folder, else the run's folder
    /// (with the format's subfolder when organized).
    QString folderFor(const TQFormatSetting &setting) const
    {
        if (besideSources || setting.isSaveAsOriginal)
            return {};
        if (setting.hasOwnOutputPath && !setting.outputPath.isEmpty())
            return setting.outputPath;
        return organized ? folder + QLatin1Char('/') + setting.fmtName : folder;
    }
};
