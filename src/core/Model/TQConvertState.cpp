#include "Model/TQConvertState.h"

#include <cmath>

namespace
{
using S = TQConvertState;
// Paused keeps the converting look: the row still shows the percent done.
constexpr TQConvertStateLook table[] = {
    {S::NotStarted, TQDisplayValue::Pending, "pending", "pending", "failed", false},
    {S::Converting, 0.0, "progress-background", "converting", "failed", true},
    {S::SendingToLibrary, TQDisplayValue::Sending, "sending", "sending", "failed", true},
    {S::Paused, 0.0, "progress-background", "converting", "failed", true},
    {S::Canceled, TQDisplayValue::Canceled, "canceled", "canceled", "canceled", false},
    {S::Converted, TQDisplayValue::Finished, "finish", "finish", "converted", false},
    {S::Failed, TQDisplayValue::Failed, "error", "error", "failed", false},
    {S::Skipped, TQDisplayValue::Skipped, "finish", "skipped", "skipped", false},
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
    return table[0]; // an archive from a later version: shown as not started
}

const TQConvertStateLook &lookForDisplayValue(double value)
{
    const int p = std::isfinite(value) ? int(std::trunc(value)) : int(TQDisplayValue::Pending);
    for (const TQConvertStateLook &row : table) {
        if (row.state != S::Converting && row.state != S::Paused && int(row.displayValue) == p)
            return row;
    }
    return look(S::Converting);
}

double finalDisplayValue(TQConvertState state)
{
    switch (state) {
    case S::Canceled:
    case S::Failed:
    case S::Skipped:
        return look(state).displayValue;
    default:
        return TQDisplayValue::Finished;
    }
}

bool hasOutput(TQConvertState state)
{
    return state == S::Converted || state == S::Skipped;
}

bool isDone(double displayValue)
{
    return displayValue == TQDisplayValue::Finished || displayValue == TQDisplayValue::Canceled ||
           displayValue == TQDisplayValue::Failed || displayValue == TQDisplayValue::Skipped;
}

QString jsonWord(TQConvertState state)
{
    return QLatin1String(look(state).jsonWord);
}
} // namespace TQConvertStates
