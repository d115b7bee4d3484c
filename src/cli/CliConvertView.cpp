/*
 * Turns the callbacks of intake and scheduler into counters and terminal output. Each finished,
 * skipped or unloadable file passes through writeEntry, which makes a JSON record or a line on
 * stderr. Progress calls redraw one live line in place, so text written to stderr by the other
 * methods has to clear it first. The counters feed the live line, the closing JSON record and,
 * through their getters, the caller's exit status. setTotal has to be called before the run for
 * the file count to be right.
 */
#include "cli/CliConvertView.h"

#include "cli/CliOutput.h"
#include "cli/CliRecord.h"
#include "cli/CliStreams.h"
#include "cli/CliText.h"

#include "core/Model/LSMedia.h"
#include "core/Model/TQAudioProgress.h"
#include "core/Shared/GlobalFun.h"

#include <cmath>
#include <unistd.h>

CliConvertView::CliConvertView(CliOutput &output, const QString &formatName, bool countSkipped)
    : output(output), formatName(formatName), liveLine(stderrTakesLiveLine()), countSkipped(countSkipped)
{
}

bool CliConvertView::stderrTakesLiveLine()
{
    const QByteArray term = qgetenv("TERM");
    return ::isatty(STDERR_FILENO) == 1 && !term.isEmpty() && term != "dumb";
}

void CliConvertView::writeEntry(const QString &source, const QString &outputPath, const QString &state,
                                bool copied, const QString &error, const TQMusicInfo *entry)
{
    // Entries reported by the intake come without a TQMusicInfo, so they carry neither note.
    const bool trashed = entry && entry->bSourceTrashed;
    const QString kept = entry ? entry->strKeptReason : QString();
    if (output.isJson()) {
        CliRecord record;
        record.addJsonOnly(QStringLiteral("source"), source);
        record.addJsonOnly(QStringLiteral("output"), CliRecord::textValue(outputPath));
        record.addJsonOnly(QStringLiteral("format"), formatName);
        record.addJsonOnly(QStringLiteral("state"), state);
        // The optional keys are left out when they do not apply, so a reader has to treat a
        // missing "copied" or "trashed" as false.
        if (copied)
            record.addJsonOnly(QStringLiteral("copied"), true);
        if (!error.isEmpty())
            record.addJsonOnly(QStringLiteral("error"), error);
        if (trashed)
            record.addJsonOnly(QStringLiteral("trashed"), true);
        if (!kept.isEmpty())
            record.addJsonOnly(QStringLiteral("kept"), kept);
        output.write(record);
        return;
    }
    // On a terminal the live line tells of converted and skipped files; only the others get a line.
    if (liveLine && kept.isEmpty() &&
        (state == QLatin1String("converted") || state == QLatin1String("skipped")))
        return;
    clearLiveLine();
    // For example "converted (copied): /a/x.flac -> /b/x.m4a"; the error and the kept reason
    // follow on indented lines of their own.
    QString line = state + (copied ? QLatin1String(" (copied): ") : QLatin1String(": ")) + source;
    if (!outputPath.isEmpty())
        line += QLatin1String(" -> ") + outputPath;
    if (trashed)
        line += QLatin1String(" (source moved to the trash)");
    if (!error.isEmpty())
        line += QLatin1String("\n  ") + error;
    if (!kept.isEmpty())
        line += QLatin1String("\n  kept: ") + kept;
    CliStreams::err(line + QLatin1Char('\n'));
}

void CliConvertView::clearLiveLine()
{
    // The flag is set only where a live line was really drawn, so this can be called in any mode
    // without sending control codes to a file or a plain terminal. The next progress call draws
    // the line anew.
    if (liveLineShown) {
        CliStreams::err(QStringLiteral("\r\x1b[K"));
        liveLineShown = false;
    }
}

void CliConvertView::intakeDidSkipPath(const QString &path, const QString &reason)
{
    ++m_notLoaded;
    writeEntry(path, QString(), QStringLiteral("notLoaded"), false, reason);
}

void CliConvertView::intakeDidNote(const QString &path, const QString &note)
{
    // On stderr in both modes: a note is no entry of its own.
    clearLiveLine();
    CliStreams::err(CliText::tr("note: %1\n  %2\n").arg(path, note));
}

void CliConvertView::intakeDidComplete(const TQMusicList &added, const TQMusicList &failedEntries)
{
    // Only the added entries are kept for the progress; the failed ones go to m_notLoaded, beside
    // the paths that intakeDidSkipPath counts.
    entries += added;
    for (const TQMusicInfoPtr &entry : failedEntries) {
        ++m_notLoaded;
        const QString reason = entry->mediaInfo ? entry->mediaInfo->strLoadError() : QString();
        writeEntry(entry->strFilePath, QString(), QStringLiteral("notLoaded"), false, reason);
    }
}

void CliConvertView::conversionDidStart()
{
    // Started here and not at construction, so the time spent loading does not distort the
    // estimate of the time left.
    clock.start();
}

void CliConvertView::refreshConversionProgress(double, bool)
{
    if (!liveLine)
        return;
    // The fraction passed in is ignored; it is worked out from the kept entries. Skipped, failed
    // and canceled files count as done below, or the count would never reach the total.
    const double totalProgress = TQAudioProgress::fraction(entries);
    const int done = m_converted + m_failed + m_canceled + m_skipped;
    // The cast cuts the fraction off, so 0.999 shows 99% and not 100%.
    QString line =
        QStringLiteral("\r\x1b[K") + CliText::tr("%1% %2/%3 files").arg(int(totalProgress * 100.0)).arg(done).arg(m_total);
    const double left = TQAudioProgress::secondsLeft(totalProgress, clock.elapsed() / 1000.0);
    // An estimate that is infinite or not a number is left out.
    if (std::isfinite(left))
        line += CliText::tr(", %1 left").arg(GlobalFun::getTimeStringBySecond(left));
    CliStreams::err(line);
    liveLineShown = true;
}

void CliConvertView::conversionEntryDidFinish(const TQMusicInfoPtr &entry, const QString &outputPath)
{
    // An entry without mediaInfo counts as NotStarted, which the default branch below adds to the
    // failures, so it makes the exit status 1.
    const TQConvertState state =
        entry->mediaInfo ? entry->mediaInfo->eumCvtState() : TQConvertState::NotStarted;
    switch (state) {
    case TQConvertState::Converted:
        ++m_converted;
        break;
    case TQConvertState::Skipped:
        ++m_skipped;
        break;
    case TQConvertState::Canceled:
        ++m_canceled;
        break;
    default:
        ++m_failed;
        break;
    }
    // Converted can only have come from mediaInfo, so the pointer needs no second test here.
    const bool copied = state == TQConvertState::Converted && entry->mediaInfo->bAudioCopied();
    const QString error =
        state == TQConvertState::Failed && entry->mediaInfo ? entry->mediaInfo->strFailReason() : QString();
    // The output path is passed on only for states that have an output; for the others it would
    // name a file that the run did not leave.
    writeEntry(entry->strFilePath, TQConvertStates::hasOutput(state) ? outputPath : QString(),
               TQConvertStates::jsonWord(state), copied, error, entry.get());
}

void CliConvertView::showConversionSummary(const QString &summary)
{
    m_summary = summary;
}

void CliConvertView::printSummary(const QString &summary)
{
    clearLiveLine();
    if (output.isJson()) {
        CliRecord record;
        record.addJsonOnly(QStringLiteral("summary"), summary);
        record.addJsonOnly(QStringLiteral("converted"), m_converted);
        record.addJsonOnly(QStringLiteral("failed"), m_failed);
        record.addJsonOnly(QStringLiteral("canceled"), m_canceled);
        record.addJsonOnly(QStringLiteral("notLoaded"), m_notLoaded);
        if (countSkipped)
            record.addJsonOnly(QStringLiteral("skipped"), m_skipped);
        output.write(record);
        return;
    }
    // The summary goes to stdout, while entry lines and progress use stderr, so a redirected
    // stdout holds just the result.
    CliStreams::out(summary + QLatin1Char('\n'));
}
