#pragma once

#include "Model/TQMusicInfo.h"

#include <QString>

/// What the run and the intake need of a window: the main window controller
/// implements it with sheets and alerts, the CLI with terminal output.
/// Every call comes on the main thread.
class ITQWorkspaceView
{
public:
    virtual ~ITQWorkspaceView() = default;

    /// Stops the preview player when it plays.
    virtual void stopPreviewPlayer() {}
    /// The player stops when it plays this entry (it is being removed).
    virtual void entryWillBeRemoved(const TQMusicInfoPtr &entry) { (void)entry; }
    /// The tab count badges.
    virtual void refreshTabCount() {}

    // Intake
    virtual void intakeDidStart(const QString &text) { (void)text; }
    virtual void intakeDidUpdateText(const QString &text) { (void)text; }
    virtual void intakeDidUpdateProgress(double fraction) { (void)fraction; }
    /// A given path that could not be examined; it is skipped.
    virtual void intakeDidSkipPath(const QString &path, const QString &reason)
    {
        (void)path;
        (void)reason;
    }
    /// Something a given path holds that the intake leaves out (a sheet's data track); the
    /// rest of the path is taken.
    virtual void intakeDidNote(const QString &path, const QString &note)
    {
        (void)path;
        (void)note;
    }
    /// The batch ended: entries appended to the container, and those that failed to load.
    virtual void intakeDidComplete(const TQMusicList &added, const TQMusicList &failed)
    {
        (void)added;
        (void)failed;
    }
    virtual void showAlert(const QString &title, const QString &text)
    {
        (void)title;
        (void)text;
    }
    /// Closes the loading sheet.
    virtual void intakeDidFinish() {}

    // Conversion run
    virtual void conversionDidStart() {}
    virtual void updateVisibleCells() {}
    virtual void refreshConversionProgress(double totalProgress, bool queueHasOperations)
    {
        (void)totalProgress;
        (void)queueHasOperations;
    }
    /// An entry reached its final state; outputPath is empty when nothing was written.
    virtual void conversionEntryDidFinish(const TQMusicInfoPtr &entry, const QString &outputPath)
    {
        (void)entry;
        (void)outputPath;
    }
    virtual void conversionDidEnd() {}
    virtual void showConversionSummary(const QString &summary) { (void)summary; }
    virtual void openOutputFolder(const QString &path) { (void)path; }
};
