#pragma once

#include <QString>

/// What a sync did (or, in a dry run, would do) with one source.
enum class TQSyncAction {
    Converted,
    Retagged,
    Moved,
    Recreated,
    Unchanged,
    Trashed,
    Kept,
    ChangedAtDestination,
    Failed,
};
constexpr int kSyncActionCount = int(TQSyncAction::Failed) + 1;

/// The action's word in JSON lines and summaries: "converted", "changedAtDestination", ...
QString syncActionWord(TQSyncAction action);

/// One action as reported: paths are absolute, output empty when there is none.
struct TQSyncReport {
    QString source;
    QString output;
    TQSyncAction action = TQSyncAction::Unchanged;
    QString error;
};

/// Where a sync reports to: the CLI prints, the window shows. Main thread.
class ITQSyncView
{
public:
    virtual ~ITQSyncView() = default;
    virtual void syncDidReport(const TQSyncReport &report) = 0;
    /// A message about the whole sync ("SOURCE not found; no orphans removed").
    virtual void syncDidNote(const QString &text) { (void)text; }
    /// fraction is weighted by seconds of audio to convert; secondsLeft is its estimate
    /// of the time to the end, NaN until there is one.
    virtual void syncDidProgress(double fraction, int done, int total, double secondsLeft)
    {
        (void)fraction;
        (void)done;
        (void)total;
        (void)secondsLeft;
    }
};
