/*
 * Prints the sync's reports, notes, progress and closing counts as they arrive. Progress is a
 * single stderr line that is rewritten in place, and liveLineShown records whether it is on
 * screen, so the other methods erase it before they print. Results go to stdout, except that
 * failures in text mode go to stderr.
 */
#include "cli/CliSyncView.h"

#include "cli/CliConvertView.h"
#include "cli/CliJsonFormatter.h"
#include "cli/CliRecord.h"
#include "cli/CliStreams.h"
#include "cli/CliText.h"

#include "core/Shared/GlobalFun.h"

#include <cmath>

CliSyncView::CliSyncView(bool json, bool verbose, bool dryRun)
    : json(json), verbose(verbose), dryRun(dryRun), liveLine(CliConvertView::stderrTakesLiveLine())
{
}

void CliSyncView::clearLiveLine()
{
    if (liveLineShown) {
        // Returns to the start of the line and erases to its end.
        CliStreams::err(QStringLiteral("\r\x1b[K"));
        liveLineShown = false;
    }
}

void CliSyncView::syncDidReport(const TQSyncReport &report)
{
    // Skipped here only; the summary's counts come from the sync itself and still include these
    // sources.
    if (report.action == TQSyncAction::Unchanged && !verbose)
        return;
    clearLiveLine();
    const QString word = syncActionWord(report.action);
    if (json) {
        CliRecord record;
        record.add(QStringLiteral("source"), report.source);
        record.add(QStringLiteral("output"),
                   CliRecord::textValue(report.output.isEmpty() ? QString() : report.output));
        record.add(QStringLiteral("action"), word);
        if (!report.error.isEmpty())
            record.add(QStringLiteral("error"), report.error);
        CliStreams::out(CliJsonFormatter().format(record));
        return;
    }
    QString line = word + QStringLiteral(": ") + report.source;
    if (!report.output.isEmpty())
        line += QStringLiteral(" -> ") + report.output;
    if (!report.error.isEmpty())
        line += QStringLiteral("\n  ") + report.error;
    line += QLatin1Char('\n');
    if (report.action == TQSyncAction::Failed)
        CliStreams::err(line);
    else
        CliStreams::out(line);
}

void CliSyncView::syncDidNote(const QString &text)
{
    clearLiveLine();
    CliStreams::err(text + QLatin1Char('\n'));
}

void CliSyncView::syncDidProgress(double fraction, int done, int total, double secondsLeft)
{
    if (!liveLine)
        return;
    // Starts with the erase codes so that a shorter text leaves nothing of a longer one, and has
    // no newline. The percentage is cut, not rounded: 0.999 shows 99%.
    QString line = QStringLiteral("\r\x1b[K") + CliText::tr("%1% %2/%3 files").arg(int(fraction * 100.0)).arg(done).arg(total);
    // An infinite or NaN value means no usable estimate, so the time is left out.
    if (std::isfinite(secondsLeft))
        line += CliText::tr(", %1 left").arg(GlobalFun::getTimeStringBySecond(secondsLeft));
    CliStreams::err(line);
    liveLineShown = true;
}

void CliSyncView::printSummary(const std::array<int, kSyncActionCount> &counts)
{
    clearLiveLine();
    if (json) {
        CliRecord record;
        record.add(QStringLiteral("summary"), dryRun ? QStringLiteral("plan") : QStringLiteral("sync"));
        // JSON carries every action, zeros included, so scripts find the same keys each time.
        for (int i = 0; i < kSyncActionCount; ++i)
            record.add(syncActionWord(TQSyncAction(i)), counts[i]);
        CliStreams::out(CliJsonFormatter().format(record));
        return;
    }
    QStringList parts;
    // Text leaves out zero counts except for unchanged sources, so the line is never empty.
    for (int i = 0; i < kSyncActionCount; ++i)
        if (counts[i] > 0 || TQSyncAction(i) == TQSyncAction::Unchanged)
            parts << QStringLiteral("%1 %2").arg(counts[i]).arg(syncActionWord(TQSyncAction(i)));
    CliStreams::out((dryRun ? CliText::tr("Plan: ") : CliText::tr("Sync: ")) +
                    parts.join(QStringLiteral(", ")) + QLatin1Char('\n'));
}
