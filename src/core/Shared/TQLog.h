#pragma once

#include <QLoggingCategory>

/// Diagnostic lines of the program. The CLI turns them off unless TONQUIL_LOG is set.
Q_DECLARE_LOGGING_CATEGORY(lcTonquil)

#define TQLog(...) qCInfo(lcTonquil, __VA_ARGS__)
