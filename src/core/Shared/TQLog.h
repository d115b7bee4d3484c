#pragma once

#include <QLoggingCategory>

/// Diagnostic lines of the program: on stderr only when TONQUIL_LOG asks for them.
Q_DECLARE_LOGGING_CATEGORY(lcTonquil)

#define TQLog(...) qCInfo(lcTonquil, __VA_ARGS__)

namespace TQLogSwitch
{
/// TONQUIL_LOG unset, empty or "0" keeps the lines off; any other value turns them on.
bool wanted();
/// Applies wanted() to the category; QT_LOGGING_RULES still overrides it. Call before
/// anything logs or reads the category's state.
void applyEnvironment();
} // namespace TQLogSwitch
