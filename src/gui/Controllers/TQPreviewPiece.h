#pragma once

#include "Model/TQAppState.h"
#include "Model/TQMusicInfo.h"

#include <QObject>
#include <QVariantMap>
#include <functional>

class QKeyEvent;
class TQFileListView;
class TQItemStateView;
class TQMusicListModel;
class TQWorkspace;

/// The preview player's side of the window: the rows' play buttons, double clicks and
/// keys, the now-playing strip, and moving on to the next entry of the tab.
class TQPreviewPiece : public QObject
{
    Q_OBJECT
public:
    TQPreviewPiece(TQWorkspace &workspace, TQFileListView *list, TQMusicListModel *model,
                   std::function<bool()> isKeyWindow, QObject *parent = nullptr);

    /// The now-playing strip; whoever places it owns it.
    TQItemStateView *stateView() const { return _viewStateItem; }

    void playMusic(const TQMusicInfoPtr &entry);
    void stopPlayerWithRefreshUI();
    /// A copy moved to another container renames the playing entry with it.
    static void checkAndChangePlayingMusicTypeInfo(const TQMusicInfoPtr &entry);
    void entryWillBeRemoved(const TQMusicInfoPtr &entry);
    QString leftButtonImage(int row, bool hovered);
    void leftButtonClicked(int row);
    void rowDoubleClicked(int row);
    bool listKeyPressed(QKeyEvent *event);

signals:
    void stateChanged();

private:
    void setAppState(TQAppState state);
    void playerNotification(const QString &name, QObject *object, const QVariantMap &userInfo);
    void autoPlayNext(const QVariantMap &userInfo);
    void updateVisibleCells();

    TQWorkspace &space;
    TQFileListView *_listView;
    TQMusicListModel *listModel;
    std::function<bool()> isKeyWindow;
    TQItemStateView *_viewStateItem = nullptr;
};
