/*
 * Previews one entry at a time: setPlayingMusic() replaces the engine player and the current
 * entry, and play() then loads the entry's media into that engine, starts it and starts the
 * progress timer. The end comes from whichever notices it first, the timer near the last second or
 * the engine's stopped signal, and both go through stop() before the end is announced. Callers see
 * times within the track, while the engine counts from the start of the file, so trackStart() is
 * added or subtracted at each crossing.
 */
#include "player/TQAudioPlayer.h"

#include "player/KSPlayer.h"
#include "core/Model/LSMedia.h"
#include "core/Shared/TQLog.h"
#include "core/Model/TQNotificationCenter.h"

#include <QTimer>

#include <algorithm>

namespace {
constexpr int kProgressIntervalMs = 1000;

// The variant holds a shared pointer, so the entry stays alive in the notification even after
// stop() has dropped it as current.
QVariantMap infoFor(const TQMusicInfoPtr &entry)
{
    QVariantMap info;
    info.insert(QString(TQNotificationCenter::MusicInfoKey), QVariant::fromValue(entry));
    return info;
}
} // namespace

TQAudioPlayer &TQAudioPlayer::shareAudioPlayer()
{
    static std::once_flag once;
    static TQAudioPlayer *instance = nullptr;
    std::call_once(once, [] { instance = new TQAudioPlayer; });
    return *instance;
}

TQAudioPlayer::TQAudioPlayer(QObject *parent) : QObject(parent), timer(new QTimer(this))
{
    timer->setInterval(kProgressIntervalMs);
    connect(timer, &QTimer::timeout, this, &TQAudioPlayer::prgTimerFired);
}

bool TQAudioPlayer::isPlayingMusic(const TQMusicInfoPtr &entry) const
{
    // With no entry given or none current the answer is false, so two nulls do not count as a
    // match.
    return entry && current && current->isEqualToMusic(*entry);
}

void TQAudioPlayer::setPlayingMusic(const TQMusicInfoPtr &entry)
{
    // The old engine is disconnected before it is destroyed, so nothing it emits while going away
    // reaches engineStopped() and ends the new entry. A null entry gets a new engine too, which is
    // why other methods test both player and current.
    if (player) {
        player->stopRefreshTimer();
        player->disconnect(this);
        player.reset();
    }
    player = std::make_unique<KSPlayer>();
    connect(player.get(), &KSPlayer::stopped, this, &TQAudioPlayer::engineStopped);
    current = entry;
}

void TQAudioPlayer::play()
{
    // The lock is recursive and still held while the start is announced, so a listener may call
    // stop() from its handler on this thread.
    std::lock_guard guard(lock);
    if (!current || !current->mediaInfo || !player)
        return;
    // A track of an image plays the image from the track's start to its end; the player
    // counts in the image's seconds, this class in the track's.
    KSMediaInfoItem item(*current->mediaInfo);
    // item is a copy, so extending its duration leaves the entry's own untouched. A track that
    // starts at 200 s and lasts 180 s gets 380 s, its end in the image.
    const double start = trackStart();
    if (current->mediaInfo->isCueTrack() && item.duration() > 0)
        item.setDuration(start + item.duration());
    player->flushWithItemError(item);
    if (start > 0)
        player->seekto(start);
    player->showAudio();
    player->setVolume(128.0);
    _isPlaying = true;
    QVariantMap started = infoFor(current);
    started.insert(QString(TQNotificationCenter::ProgressInfoKey), 0.0);
    TQNotificationCenter::defaultCenter().postNotification(QString(TQNotificationCenter::PlayStartNotify), this,
                                                          started);
    timer->start();
}

void TQAudioPlayer::stop()
{
    std::lock_guard guard(lock);
    timer->stop();
    if (player)
        player->stop();
    _isPlaying = false;
    setPlayingMusic(nullptr);
}

void TQAudioPlayer::seek(double seconds)
{
    if (player)
        player->seekto(trackStart() + seconds);
}

double TQAudioPlayer::trackStart() const
{
    const LSMedia *media = current ? current->mediaInfo.get() : nullptr;
    return media && media->isCueTrack() ? media->startSeconds() : 0.0;
}

double TQAudioPlayer::currentPlaybackTime() const
{
    // Until a seek to the track's start takes effect the engine can report an earlier time: 0 s in
    // a track starting at 200 s would give -200, shown as 0.
    return player && current ? std::max(0.0, player->currentPlaybackTime() - trackStart()) : 0.0;
}

void TQAudioPlayer::prgTimerFired()
{
    if (!player || !current)
        return;
    const double t = currentPlaybackTime();
    // With an engine duration of 380 s and a track start of 200 s, d is 180. At engine time 379.2
    // t is 179.2, so 0.8 s remain and the entry ends. Ticks come a second apart, so one normally
    // falls within this last second. An unknown duration gives no end here and leaves it to
    // engineStopped().
    const double d = player->duration() - trackStart();
    if (d > 0 && d - t < 1.0) {
        // The info is built before stop(), which clears current. The notification follows stop(),
        // so that a listener can start the next entry without having it stopped again.
        QVariantMap info = infoFor(current);
        info.insert(QString(TQNotificationCenter::ActionByUserKey), false);
        stop();
        TQNotificationCenter::defaultCenter().postNotification(QString(TQNotificationCenter::PlayEndNotify), this, info);
        return;
    }
    QVariantMap info = infoFor(current);
    info.insert(QString(TQNotificationCenter::ProgressInfoKey), t);
    TQNotificationCenter::defaultCenter().postNotification(QString(TQNotificationCenter::PlayProgressNotify), this, info);
}

void TQAudioPlayer::engineStopped(const QString &reason)
{
    // A report that arrives after stop() is dropped, so one playback does not announce two ends.
    if (!_isPlaying)
        return;
    QVariantMap info = infoFor(current);
    info.insert(QString(TQNotificationCenter::ActionByUserKey), false);
    // A file played out before the timer saw its last second ends as the timer would;
    // a failure does not move on to the next entry, which would most likely fail too.
    if (!reason.isEmpty()) {
        TQLog("preview stopped: %s", qUtf8Printable(reason));
        info.insert(QString(TQNotificationCenter::ActionByUserKey), true);
    }
    stop();
    TQNotificationCenter::defaultCenter().postNotification(QString(TQNotificationCenter::PlayEndNotify), this, info);
}
