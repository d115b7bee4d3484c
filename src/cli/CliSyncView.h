#pragma once

#include "core/Sync/TQSyncAction.h"

#include <array>

/// The terminal side of a sync: one line per action (JSON or text), the live progress
/// line on a terminal, the notes and the summary with a count per action.
class CliSyncView : public ITQSyncView
{
public:
    CliSyncView(bool json, bool verbose, bool dryRun);

    void syncDidReport(const TQSyncReport &report) override;
    void syncDidNote(const QString &text) override;
    void syncDidProgress(double fraction, int done, int total, double secondsLeft) override;
    void printSummary(const std::array<int, kSyncActionCount> &counts);

private:
    void clearLiveLine();

    bool json;
    bool verbose;
    bool dryRun;
    bool liveLine;
    bool liveLineShown = false;
};
