#pragma once

#include "core/Model/TQMusicInfo.h"

#include <QObject>
#include <memory>
#include <mutex>

class KSPlayer;
class QTimer;

/// The one preview player: plays one entry at a time through a fresh engine player
/// and announces start, progress (every second) and end with the program's
/// notifications. Main thread only.
class TQAudioPlayer : public QObject
{
    Q_OBJECT
public:
    static TQAudioPlayer &shareAudioPlayer();

    /// Makes the entry current (also none), with a new engine player.
    void setPlayingMusic(const TQMusicInfoPtr &entry);
    TQMusicInfoPtr playingMusic() const { return current; }
    bool isPlaying() const { return _isPlaying; }
    /// Whether entry is the current one (same path and container).
    bool isPlayingMusic(const TQMusicInfoPtr &entry) const;

    void play();
    /// Posts no notification.
    void stop();
    void seek(double seconds);
    /// Seconds played of the current entry (of its track, for a track of an image), 0 without one.
    double currentPlaybackTime() const;

    KSPlayer *enginePlayer() const { return player.get(); }

private:
    explicit TQAudioPlayer(QObject *parent = nullptr);
    void prgTimerFired();
    /// Where the current entry starts in its file: a track's start, else 0.
    double trackStart() const;
    /// The engine gave up (the file cannot be decoded, the device went away).
    void engineStopped(const QString &reason);

    std::unique_ptr<KSPlayer> player;
    TQMusicInfoPtr current;
    QTimer *timer = nullptr;
    bool _isPlaying = false;
    std::recursive_mutex lock;
};
