#pragma once

#include "core/Model/ITQWorkspaceView.h"

#include <QElapsedTimer>
#include <QString>

class CliOutput;

/// The terminal side of a headless run: entry lines, the live progress line, the summary.
/// The live line, and with it every terminal control code, is only drawn when stderr is a
/// terminal that understands them (TERM is set and not "dumb").
class CliConvertView : public ITQWorkspaceView
{
public:
    /// countSkipped adds the "skipped" count to the closing JSON line.
    CliConvertView(CliOutput &output, const QString &formatName, bool countSkipped = false);

    /// Whether stderr takes a live line.
    static bool stderrTakesLiveLine();

    void intakeDidSkipPath(const QString &path, const QString &reason) override;
    void intakeDidNote(const QString &path, const QString &note) override;
    void intakeDidComplete(const TQMusicList &added, const TQMusicList &failed) override;
    void conversionDidStart() override;
    /// Draws the live line; its percentage and time left are weighted by seconds of audio.
    void refreshConversionProgress(double totalProgress, bool queueHasOperations) override;
    void conversionEntryDidFinish(const TQMusicInfoPtr &entry, const QString &outputPath) override;
    void showConversionSummary(const QString &summary) override;

    /// Ends the live line and prints the summary and, in JSON, the closing line.
    void printSummary(const QString &summary);
    int converted() const { return m_converted; }
    int failed() const { return m_failed; }
    int canceled() const { return m_canceled; }
    int notLoaded() const { return m_notLoaded; }
    int skipped() const { return m_skipped; }
    QString summary() const { return m_summary; }
    void setTotal(int total) { m_total = total; }

private:
    /// error: the reason of a failed or not loaded entry, when one is known; entry: the run's
    /// notes on it (a source moved to the trash, or kept and why).
    void writeEntry(const QString &source, const QString &output, const QString &state, bool copied = false,
                    const QString &error = QString(), const TQMusicInfo *entry = nullptr);
    void clearLiveLine();

    CliOutput &output;
    QString formatName;
    bool liveLine;
    bool liveLineShown = false;
    QElapsedTimer clock;
    TQMusicList entries; ///< everything the intake added, for the weighted progress
    int m_total = 0;
    int m_converted = 0;
    int m_failed = 0;
    int m_canceled = 0;
    int m_notLoaded = 0;
    int m_skipped = 0;
    bool countSkipped;
    QString m_summary;
};
