/*
 * Maps conversion states to their look, their archived number and their report word, with one
 * table as the source for all three. Code that needs a rule about a state asks the functions here.
 */
#include "core/Model/TQConvertState.h"

#include <QtGlobal>

#include <cmath>

namespace
{
using S = TQConvertState;
// Paused keeps the converting look: the row still shows the percent done.
constexpr TQConvertStateLook table[] = {
    {S::NotStarted, -1.0, "pending", QT_TRANSLATE_NOOP("TQConvertStates", "pending"), "failed", false},
    {S::Converting, 0.0, "progress-background", QT_TRANSLATE_NOOP("TQConvertStates", "converting"), "failed", true},
    {S::SendingToLibrary, -2.0, "sending", QT_TRANSLATE_NOOP("TQConvertStates", "sending"), "failed", true},
    {S::Paused, 0.0, "progress-background", QT_TRANSLATE_NOOP("TQConvertStates", "converting"), "failed", true},
    {S::Canceled, -3.0, "canceled", QT_TRANSLATE_NOOP("TQConvertStates", "canceled"), "canceled", false},
    {S::Converted, 100.0, "finish", QT_TRANSLATE_NOOP("TQConvertStates", "finish"), "converted", false},
    {S::Failed, -4.0, "error", QT_TRANSLATE_NOOP("TQConvertStates", "error"), "failed", false},
    {S::Skipped, -5.0, "finish", QT_TRANSLATE_NOOP("TQConvertStates", "skipped"), "skipped", false},
};
} // namespace

namespace TQConvertStates
{
const TQConvertStateLook &look(TQConvertState state)
{
    for (const TQConvertStateLook &row : table) {
        if (row.state == state)
            return row;
    }
    // The first row must therefore stay NotStarted.
    return table[0]; // an archive from a later version: shown as not started
}

TQConvertState rowStateAtEnd(TQConvertState state)
{
    switch (state) {
    case S::Canceled:
    case S::Failed:
    case S::Skipped:
        return state;
    default:
        // States that are still live, such as Converting, also become Converted here, so call this
        // only once the operation has ended.
        return S::Converted;
    }
}

bool hasOutput(TQConvertState state)
{
    return state == S::Converted || state == S::Skipped;
}

bool isDone(TQConvertState rowState)
{
    return rowState == S::Converted || rowState == S::Canceled || rowState == S::Failed ||
           rowState == S::Skipped;
}

double archivedValue(TQConvertState rowState, double progress)
{
    // Paused is stored like Converting and comes back as Converting; a Converting row at 100 comes
    // back as Converted.
    if (rowState == S::Converting || rowState == S::Paused)
        return qBound(0.0, progress, 100.0);
    return look(rowState).archivedValue;
}

TQRowProgress fromArchivedValue(double value)
{
    // NaN and infinities fall back to not started with no progress.
    if (!std::isfinite(value))
        return {};
    if (value >= 100.0)
        return {S::Converted, 100.0};
    if (value >= 0.0)
        return {S::Converting, value};
    // The fraction is dropped towards zero, so -3.7 reads as -3, canceled. Converting and Paused
    // are left out of the search because their 0 in the table is a percentage; otherwise -0.5
    // would match Converting instead of falling through to not started.
    const int p = int(std::trunc(value));
    for (const TQConvertStateLook &row : table) {
        if (row.state != S::Converting && row.state != S::Paused && int(row.archivedValue) == p)
            return {row.state, 0.0};
    }
    return {};
}

QString jsonWord(TQConvertState state)
{
    return QLatin1String(look(state).jsonWord);
}
} // namespace TQConvertStates
