/*
 * Plays list entries through the one shared audio player and keeps the strip and the workspace's
 * application state in step with it. User actions come in through playMusic, togglePlay and
 * seekBy; the player's own news comes back through the notification center, where
 * playerNotification sorts it by name. An end notification leads to autoPlayNext, which finds the
 * ended entry in its container's list and hands the one after it to playMusic. Entries removed
 * from the workspace stop the player if they are playing. A conversion run borrows the same strip
 * through showRun and showRunProgress.
 */
#include "gui/MainWindow/TQPreviewPiece.h"

#include "player/TQAudioPlayer.h"
#include "core/Model/TQWorkspace.h"
#include "core/Model/TQNotificationCenter.h"

#include <QProgressBar>
#include <QSlider>

namespace
{
TQAudioPlayer &player()
{
    return TQAudioPlayer::shareAudioPlayer();
}
} // namespace

TQPreviewPiece::TQPreviewPiece(TQWorkspace &workspace, QWidget *parent)
    : TQItemStateView(parent), space(workspace)
{
    setMinimumSize(260, 44);
    setMaximumSize(400, 44);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setSeekHandler([](double seconds) { player().seek(seconds); });
    connect(&TQNotificationCenter::defaultCenter(), &TQNotificationCenter::notification, this,
            &TQPreviewPiece::playerNotification);
    connect(&space, &TQWorkspace::entriesRemoved, this,
            [this](const QString &format, int, const TQMusicList &removed) {
                // An entry renamed to another container by a move plays on there.
                for (const TQMusicInfoPtr &entry : removed) {
                    if (entry->strMusicType == format)
                        entryWillBeRemoved(entry);
                }
            });
}

// The workspace gets the state before the signal goes out, so a slot on stateChanged that reads
// the workspace sees the new value.
void TQPreviewPiece::setAppState(TQAppState state)
{
    space.setEnumAppState(state);
    emit stateChanged();
}

void TQPreviewPiece::playMusic(const TQMusicInfoPtr &entry)
{
    if (!entry)
        return;
    player().setPlayingMusic(entry);
    player().play();
    setAppState(TQAppState::Playing);
    updateForAppState(TQAppState::Playing, entry);
    emit cellsChanged();
}

// When the player holds no entry, the early return leaves the application state alone, so that
// Converting, for instance, is not overwritten with Idle.
void TQPreviewPiece::stopPlayerWithRefreshUI()
{
    if (!player().playingMusic())
        return;
    player().stop();
    setAppState(TQAppState::Idle);
    updateForAppState(TQAppState::Idle, nullptr);
    emit cellsChanged();
}

// Stops only when this very entry is loaded and sounding; any other case starts it from playMusic.
// The posted notification also reaches this object's playerNotification, where autoPlayNext finds
// no entry in it and returns.
void TQPreviewPiece::togglePlay(const TQMusicInfoPtr &entry)
{
    if (!entry)
        return;
    if (player().isPlayingMusic(entry) && player().isPlaying()) {
        player().stop();
        // No entry in the notification: stopping by hand does not move on.
        TQNotificationCenter::defaultCenter().postNotification(QString(TQNotificationCenter::PlayEndNotify),
                                                               this);
        setAppState(TQAppState::Idle);
        updateForAppState(TQAppState::Idle, entry);
        emit cellsChanged();
        return;
    }
    playMusic(entry);
}

// At 3 s, a step of -5 gives qMax(0, -2), so playback restarts at 0. The upper end is not limited
// here.
void TQPreviewPiece::seekBy(double seconds)
{
    if (player().isPlaying())
        player().seek(qMax(0.0, player().currentPlaybackTime() + seconds));
}

// The entry may be a copy, so it is matched by source and not by pointer. The new type matters
// later: autoPlayNext chooses the list to search by the type of the ended entry.
void TQPreviewPiece::checkAndChangePlayingMusicTypeInfo(const TQMusicInfoPtr &entry)
{
    const TQMusicInfoPtr playing = player().playingMusic();
    if (entry && playing && !entry->strMusicType.isEmpty() && entry->isSameSource(*playing))
        playing->strMusicType = entry->strMusicType;
}

void TQPreviewPiece::entryWillBeRemoved(const TQMusicInfoPtr &entry)
{
    if (player().isPlayingMusic(entry))
        stopPlayerWithRefreshUI();
}

// Changes only the strip; unlike playMusic it does not write the workspace's application state.
// Slider and progress go to 0 first, so the run does not begin with a position left by playback.
void TQPreviewPiece::showRun(bool running)
{
    if (running) {
        slider()->setValue(0);
        priProgress()->setValue(0);
        updateForAppState(TQAppState::Converting, nullptr);
        updateConverterProgress(0);
    } else {
        updateForAppState(TQAppState::Idle, nullptr);
        update();
    }
}

void TQPreviewPiece::showRunProgress(double percent)
{
    updateConverterProgress(percent);
}

void TQPreviewPiece::playerNotification(const QString &name, QObject *, const QVariantMap &userInfo)
{
    const TQMusicInfoPtr entry = TQNotificationCenter::musicInfoOf(userInfo);
    if (name == TQNotificationCenter::PlayStartNotify) {
        musicPlayerStartPlay(entry);
        emit cellsChanged();
    } else if (name == TQNotificationCenter::PlayProgressNotify) {
        // Progress does not emit cellsChanged, which spares the rows a repaint on every step of
        // playback.
        musicPlayingProgress(entry,
                             userInfo.value(QString(TQNotificationCenter::ProgressInfoKey)).toDouble());
    } else if (name == TQNotificationCenter::PlayEndNotify) {
        emit cellsChanged();
        autoPlayNext(userInfo);
    }
}

void TQPreviewPiece::autoPlayNext(const QVariantMap &userInfo)
{
    // With this flag set no next entry follows. The state goes idle only if nothing is sounding
    // and it still says Playing, so neither a newly started entry nor a state such as Converting
    // is disturbed.
    if (userInfo.value(QString(TQNotificationCenter::ActionByUserKey)).toBool()) {
        // The player gave up by itself (a failed file, the device gone): the window goes idle.
        if (!player().isPlaying() && space.enumAppState() == TQAppState::Playing) {
            setAppState(TQAppState::Idle);
            updateForAppState(TQAppState::Idle, nullptr);
        }
        return;
    }
    const TQMusicInfoPtr ended = TQNotificationCenter::musicInfoOf(userInfo);
    const TQMusicList *list = ended ? space.getDataForFormat(ended->getStrMusicType()) : nullptr;
    if (!ended || !list)
        return;
    // The first equal entry counts. In a list of three, an entry ended at index 1 leads to index
    // 2; one ended at index 2, or no longer in the list, ends playback with Idle.
    qsizetype index = -1;
    for (qsizetype i = 0; i < list->size(); ++i) {
        if (list->at(i)->isEqualToMusic(*ended)) {
            index = i;
            break;
        }
    }
    if (index < 0 || index == list->size() - 1) {
        setAppState(TQAppState::Idle);
        updateForAppState(TQAppState::Idle, nullptr);
        return;
    }
    playMusic(list->at(index + 1));
    emit nextStarted(list->at(index + 1));
}
