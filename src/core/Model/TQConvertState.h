#pragma once

#include <QString>
#include <QtGlobal>

/// The conversion state of a media item (`eumCvtState`). The numbers are the ones
/// archives store, so they never change.
enum class TQConvertState : qint32 {
    NotStarted = 0,
    Converting = 1,
    SendingToLibrary = 2,
    Paused = 3,
    Canceled = 4,
    Converted = 5,
    Failed = 6,
    Skipped = 7, ///< the output was already there and newer
};

/// One row of the state table: what the window, the CLI and the run make of a state.
struct TQConvertStateLook {
    TQConvertState state;
    double archivedValue; ///< what an entry archive stores for the state (`dConvertProgress`)
    const char *iconName;
    const char *toolTip;
    const char *jsonWord; ///< the word tonquil-cli reports for an entry that ended so
    bool busy;            ///< an operation is live: the row's button cancels it
};

/// A row's state and its percent done.
struct TQRowProgress {
    TQConvertState state = TQConvertState::NotStarted;
    double progress = 0;
};

namespace TQConvertStates
{
const TQConvertStateLook &look(TQConvertState state);
/// The state an operation that ended in this state leaves on its row: an ended
/// operation that neither failed, was cancelled nor skipped shows as converted.
TQConvertState rowStateAtEnd(TQConvertState state);
/// The state produced an output file (converted, or skipped because it was there).
bool hasOutput(TQConvertState state);
/// The row counts as done in the run's total progress.
bool isDone(TQConvertState rowState);

/// A row's state and percent done as one number, the way entry archives keep them:
/// 0 to 100 the percent done (100 converted), below 0 a waiting or ended state.
double archivedValue(TQConvertState rowState, double progress);
TQRowProgress fromArchivedValue(double value);
QString jsonWord(TQConvertState state);
} // namespace TQConvertStates
