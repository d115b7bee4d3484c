#pragma once

#include "core/Model/TQAppState.h"
#include "core/Model/TQMusicInfo.h"
#include "gui/MainWindow/TQItemStateView.h"

#include <QVariantMap>

class TQWorkspace;

/// The now-playing strip with the preview player behind it: playing and stopping an
/// entry, moving on to the next entry of its container, and the run's progress while
/// a conversion runs.
class TQPreviewPiece : public TQItemStateView
{
    Q_OBJECT
public:
    explicit TQPreviewPiece(TQWorkspace &workspace, QWidget *parent = nullptr);

    void playMusic(const TQMusicInfoPtr &entry);
    void stopPlayerWithRefreshUI();
    /// Stops the entry while it plays, else plays it.
    void togglePlay(const TQMusicInfoPtr &entry);
    /// Seeks the playing entry by seconds, never before its start.
    void seekBy(double seconds);
    /// A copy moved to another container renames the playing entry with it.
    static void checkAndChangePlayingMusicTypeInfo(const TQMusicInfoPtr &entry);
    void entryWillBeRemoved(const TQMusicInfoPtr &entry);

    /// A run started (true) or ended: the strip shows the run's progress meanwhile.
    void showRun(bool running);
    /// The run's progress, 0 to 100.
    void showRunProgress(double percent);

signals:
    void stateChanged();
    /// The rows' play buttons need repainting.
    void cellsChanged();
    /// The next entry of a container started on its own after the previous one ended.
    void nextStarted(const TQMusicInfoPtr &entry);

private:
    void setAppState(TQAppState state);
    void playerNotification(const QString &name, QObject *object, const QVariantMap &userInfo);
    void autoPlayNext(const QVariantMap &userInfo);

    TQWorkspace &space;
};
