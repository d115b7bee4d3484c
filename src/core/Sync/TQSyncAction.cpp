/*
 * Turns a sync action into its fixed, untranslated word through a switch that has a case for each
 * enumerator and no default.
 */
#include "core/Sync/TQSyncAction.h"

QString syncActionWord(TQSyncAction action)
{
    switch (action) {
    case TQSyncAction::Converted:
        return QStringLiteral("converted");
    case TQSyncAction::Retagged:
        return QStringLiteral("retagged");
    case TQSyncAction::Moved:
        return QStringLiteral("moved");
    case TQSyncAction::Recreated:
        return QStringLiteral("recreated");
    case TQSyncAction::Unchanged:
        return QStringLiteral("unchanged");
    case TQSyncAction::Trashed:
        return QStringLiteral("trashed");
    case TQSyncAction::Kept:
        return QStringLiteral("kept");
    case TQSyncAction::ChangedAtDestination:
        return QStringLiteral("changedAtDestination");
    case TQSyncAction::Failed:
        return QStringLiteral("failed");
    }
    // Reached only by a value outside the enumerators, such as a cast integer; the word is then a
    // null string.
    return {};
}
