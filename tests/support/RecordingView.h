/*
 * Stores what each callback passes in public fields for a test to read afterwards, and does
 * nothing else with it. The lists grow with each call, except added and failed, which like the
 * single strings hold only the latest value. There is no reset, so a fresh object is needed for a
 * clean record.
 */
#pragma once

#include "core/Model/ITQWorkspaceView.h"

#include <QStringList>

/// A window stand-in that records what the run and the intake tell it.
class RecordingView : public ITQWorkspaceView
{
public:
    // Stage callbacks and alerts by name, in order of arrival. Text and progress updates, skipped
    // paths, finished entries and opened folders are left out and show only in their own fields.
    QStringList calls;
    // The text given at the intake's start comes first, followed by its updates.
    QStringList texts;
    QList<double> progress;
    TQMusicList added;
    TQMusicList failed;
    QStringList skipped;
    // A second alert overwrites the first; the number of "showAlert" entries in calls tells how
    // many there were.
    QString alertTitle;
    QString alertText;
    QString summary;
    QString openedFolder;
    QList<QPair<TQMusicInfoPtr, QString>> finishedEntries;
    QList<double> totalProgress;

    void intakeDidStart(const QString &text) override
    {
        calls << QStringLiteral("intakeDidStart");
        texts << text;
    }
    void intakeDidUpdateText(const QString &text) override { texts << text; }
    void intakeDidUpdateProgress(double fraction) override { progress << fraction; }
    void intakeDidSkipPath(const QString &path, const QString &) override { skipped << path; }
    void intakeDidComplete(const TQMusicList &a, const TQMusicList &f) override
    {
        calls << QStringLiteral("intakeDidComplete");
        added = a;
        failed = f;
    }
    void showAlert(const QString &title, const QString &text) override
    {
        calls << QStringLiteral("showAlert");
        alertTitle = title;
        alertText = text;
    }
    void intakeDidFinish() override { calls << QStringLiteral("intakeDidFinish"); }
    void conversionDidStart() override { calls << QStringLiteral("conversionDidStart"); }
    void refreshConversionProgress(double total, bool) override { totalProgress << total; }
    void conversionEntryDidFinish(const TQMusicInfoPtr &entry, const QString &output) override
    {
        finishedEntries.append({entry, output});
    }
    void conversionDidEnd() override { calls << QStringLiteral("conversionDidEnd"); }
    void showConversionSummary(const QString &text) override
    {
        calls << QStringLiteral("showConversionSummary");
        summary = text;
    }
    void openOutputFolder(const QString &path) override { openedFolder = path; }
};
