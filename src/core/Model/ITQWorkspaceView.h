#pragma once

#include "core/Model/TQMusicInfo.h"

#include <QString>

/// What the run and the intake tell their front end: the window's run piece
/// implements it with sheets and alerts, the CLI with terminal output. Changes to
/// the entries are announced by the workspace, not here. Every call comes on the
/// main thread.
class ITQWorkspaceView
{
public:
    virtual ~ITQWorkspaceView() = default;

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
