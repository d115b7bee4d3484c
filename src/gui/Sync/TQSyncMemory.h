#pragma once

#include "core/Sync/TQSyncRequest.h"

#include <QStringList>
#include <optional>

/// The settings of the syncs run from the window, by destination, newest first, in the
/// user defaults.
namespace TQSyncMemory
{
/// Stores request as the newest; an older one into the same destination goes.
void remember(const TQSyncRequest &request);
/// The settings last used for destination; the format's choices that are no longer
/// offered fall back to the catalogue's.
std::optional<TQSyncRequest> recall(const QString &destination);
QStringList destinations();
/// At most this many are kept.
constexpr int kLimit = 8;
} // namespace TQSyncMemory
