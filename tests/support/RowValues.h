#pragma once

#include "core/Model/TQMusicInfo.h"

/// Sets a row's state and percent done from the one number entry archives keep
/// (0..100 the percent done, -1 pending, -2 sending, -3 canceled, -4 failed, -5 skipped).
inline void setArchivedRow(TQMusicInfo &entry, double value)
{
    const TQRowProgress row = TQConvertStates::fromArchivedValue(value);
    entry.eumCvtState = row.state;
    entry.dConvertProgress = row.progress;
}
