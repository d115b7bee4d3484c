/*
 * Drives the shared audio player from the file list and mirrors what it does in the workspace
 * state, the state strip and the row buttons. Clicks, double clicks and keys lead to playMusic, a
 * stop or a seek. Player events come back through the notification center, and the end of a track
 * goes to autoPlayNext, which may call playMusic again. Converting and Loading block starts from
 * the list. State changes go through setAppState, so the workspace already holds the new value
 * when stateChanged is emitted.
 */
#include "Controllers/TQPreviewPiece.h"

#include "Engine/Player/TQAudioPlayer.h"
#include "Model/TQWorkspace.h"
#include "Models/TQMusicListModel.h"
#include "Shared/TQNotificationCenter.h"
#include "Views/TQFileListView.h"
#include "Views/TQItemStateView.h"

#include <QKeyEvent>

namespace
{
TQAudioPlayer &player()
{
    return TQAudioPlayer::shareAudioPlayer();
}
constexpr double kKeySeekSeconds = 5.0;
} // namespace

TQPreviewPiece::TQPreviewPiece(TQWorkspace &workspace, TQFileListView *list, TQMusicListModel *model,
                               std::function<bool()> keyWindow, QObject *parent)
    : QObject(parent), space(workspace), _listView(list), listModel(model), isKeyWindow(std::move(keyWindow))
{
    _viewStateItem = new TQItemStateView;
    _viewStateItem->setMinimumSize(260, 44);
    _viewStateItem->setMaximumSize(400, 44);
    _viewStateItem->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _viewStateItem->setSeekHandler([](double seconds) { player().seek(seconds); });
    // One signal carries notifications of different names; playerNotification picks out the three
    // it handles.
    connect(&TQNotificationCenter::defaultCenter(), &TQNotificationCenter::notification, this,
            &TQPreviewPiece::playerNotification);
}

void TQPreviewPiece::setAppState(TQAppState state)
{
    space.setEnumAppState(state);
    emit stateChanged();
}

void TQPreviewPiece::updateVisibleCells()
{
    _listView->updateVisibleCells();
}

void TQPreviewPiece::playMusic(const TQMusicInfoPtr &entry)
{
    if (!entry)
        return;
    // play() takes no entry, so the entry has to be set first. The rows are refreshed last, when
    // the player already knows the new entry.
    player().setPlayingMusic(entry);
    player().play();
    setAppState(TQAppState::Playing);
    _viewStateItem->updateForAppState(TQAppState::Playing, entry);
    updateVisibleCells();
}

void TQPreviewPiece::stopPlayerWithRefreshUI()
{
    // Without a playing entry the state stays as it is; setting Idle regardless would overwrite
    // Converting or Loading.
    if (!player().playingMusic())
        return;
    player().stop();
    setAppState(TQAppState::Idle);
    _viewStateItem->updateForAppState(TQAppState::Idle, nullptr);
    updateVisibleCells();
}

void TQPreviewPiece::checkAndChangePlayingMusicTypeInfo(const TQMusicInfoPtr &entry)
{
    const TQMusicInfoPtr playing = player().playingMusic();
    // The player's own entry is edited in place, so playback goes on. autoPlayNext finds its list
    // by the format of the entry that ended, and an old format would continue in the container the
    // track has left. An empty type is ignored.
    if (entry && playing && !entry->strMusicType.isEmpty() && entry->isSameSource(*playing))
        playing->strMusicType = entry->strMusicType;
}

void TQPreviewPiece::entryWillBeRemoved(const TQMusicInfoPtr &entry)
{
    if (player().isPlayingMusic(entry))
        stopPlayerWithRefreshUI();
}

void TQPreviewPiece::playerNotification(const QString &name, QObject *, const QVariantMap &userInfo)
{
    const TQMusicInfoPtr entry = TQNotificationCenter::musicInfoOf(userInfo);
    if (name == TQNotificationCenter::PlayStartNotify) {
        _viewStateItem->musicPlayerStartPlay(entry);
        updateVisibleCells();
    } else if (name == TQNotificationCenter::PlayProgressNotify) {
        _viewStateItem->musicPlayingProgress(
            entry, userInfo.value(QString(TQNotificationCenter::ProgressInfoKey)).toDouble());
    } else if (name == TQNotificationCenter::PlayEndNotify) {
        // The rows are refreshed before moving on, because autoPlayNext can return without
        // touching them.
        updateVisibleCells();
        autoPlayNext(userInfo);
    }
}

void TQPreviewPiece::autoPlayNext(const QVariantMap &userInfo)
{
    if (userInfo.value(QString(TQNotificationCenter::ActionByUserKey)).toBool()) {
        // The player gave up by itself (a failed file, the device gone): the window goes idle.
        if (!player().isPlaying() && space.enumAppState() == TQAppState::Playing) {
            setAppState(TQAppState::Idle);
            _viewStateItem->updateForAppState(TQAppState::Idle, nullptr);
        }
        return;
    }
    const TQMusicInfoPtr ended = TQNotificationCenter::musicInfoOf(userInfo);
    const TQMusicList *list = ended ? space.getDataForFormat(ended->getStrMusicType()) : nullptr;
    // The notification posted by leftButtonClicked carries no entry and ends here; that method
    // sets Idle itself.
    if (!ended || !list)
        return;
    qsizetype index = -1;
    for (qsizetype i = 0; i < list->size(); ++i) {
        if (list->at(i)->isEqualToMusic(*ended)) {
            index = i;
            break;
        }
    }
    // In a list of three, an end at index 1 plays index 2, while an end at index 2 (the last) goes
    // idle. So does an entry that is no longer in the list, where index is still -1.
    if (index < 0 || index == list->size() - 1) {
        setAppState(TQAppState::Idle);
        _viewStateItem->updateForAppState(TQAppState::Idle, nullptr);
        return;
    }
    playMusic(list->at(index + 1));
    // The next track may belong to a tab that is not shown; its index would then point at an
    // unrelated row of the visible list.
    if (ended->getStrMusicType() == space.getSelectedMusicFormat())
        _listView->scrollRowToVisible(int(index + 1));
}

QString TQPreviewPiece::leftButtonImage(int row, bool hovered)
{
    const TQMusicInfoPtr entry = listModel->entryAt(row);
    if (!entry)
        return {};
    // The stop image comes before the state checks, so the playing row shows it without hovering
    // and even during a conversion.
    if (player().isPlayingMusic(entry))
        return QStringLiteral("stop.png");
    const TQAppState state = space.enumAppState();
    if (hovered && !_listView->isDragging() && state != TQAppState::Converting &&
        state != TQAppState::Loading && isKeyWindow())
        return QStringLiteral("play.png");
    return {};
}

void TQPreviewPiece::leftButtonClicked(int row)
{
    if (space.enumAppState() == TQAppState::Converting || space.enumAppState() == TQAppState::Loading)
        return;
    const TQMusicInfoPtr entry = listModel->entryAt(row);
    if (!entry)
        return;
    // Both tests are needed: an entry that is still the player's current one but no longer
    // sounding is started again by the click instead of stopped.
    if (player().isPlayingMusic(entry) && player().isPlaying()) {
        player().stop();
        // No entry in the notification: stopping by hand does not move on.
        TQNotificationCenter::defaultCenter().postNotification(QString(TQNotificationCenter::PlayEndNotify),
                                                               _listView);
        setAppState(TQAppState::Idle);
        _viewStateItem->updateForAppState(TQAppState::Idle, entry);
        updateVisibleCells();
        return;
    }
    playMusic(entry);
}

void TQPreviewPiece::rowDoubleClicked(int row)
{
    // Unlike the button, a double click never stops: on the playing row it starts the entry again.
    if (row >= listModel->rowCount() || space.enumAppState() == TQAppState::Converting ||
        space.enumAppState() == TQAppState::Loading)
        return;
    playMusic(listModel->entryAt(row));
}

bool TQPreviewPiece::listKeyPressed(QKeyEvent *event)
{
    // Shortcuts with Ctrl, Shift or Alt are left to others. The keypad flag is masked out because
    // it only tells where the key sits.
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Space: {
        const int row = _listView->selectedRow();
        if (row < 0)
            return false;
        // The key counts as handled even when leftButtonClicked ignores it because of the state.
        leftButtonClicked(row);
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right: {
        if (!player().isPlaying())
            return false;
        const double step = event->key() == Qt::Key_Left ? -kKeySeekSeconds : kKeySeekSeconds;
        // At 3 seconds, Left gives 3 - 5 = -2, which is raised to 0, the start of the track.
        player().seek(qMax(0.0, player().currentPlaybackTime() + step));
        return true;
    }
    default:
        return false;
    }
}
