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

/// The sentinels of an entry's display value (`dConvertProgress`); 0 to below 100
/// is the percent done of a running conversion.
namespace TQDisplayValue
{
constexpr double Pending = -1.0;
constexpr double Sending = -2.0;
constexpr double Canceled = -3.0;
constexpr double Failed = -4.0;
constexpr double Skipped = -5.0;
constexpr double Finished = 100.0;
} // namespace TQDisplayValue

/// One row of the state table: what the window, the CLI and the run make of a state.
struct TQConvertStateLook {
    TQConvertState state;
    double displayValue; ///< the display value a finished or waiting state shows
    const char *iconName;
    const char *toolTip;
    const char *jsonWord; ///< the word tonquil-cli reports for an entry that ended so
    bool busy;            ///< an operation is live: the row's button cancels it
};

namespace TQConvertStates
{
const TQConvertStateLook &look(TQConvertState state);
/// The row for a display value; a percent done reads as Converting.
const TQConvertStateLook &lookForDisplayValue(double value);
/// The display value an operation that ended in this state leaves on its entry.
double finalDisplayValue(TQConvertState state);
/// The state produced an output file (converted, or skipped because it was there).
bool hasOutput(TQConvertState state);
/// The state counts as done in the run's total progress.
bool isDone(double displayValue);
QString jsonWord(TQConvertState state);
} // namespace TQConvertStates
