#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class KSAudioRing;
class KSMediaInfoItem;
class KSPlayerDecoder;
class KSPlayerOutput;
struct KSPlayerClock;

/// The engine player: one file, decoded on a thread of its own and played through the
/// default audio output in that device's preferred format. All calls come from the
/// thread that owns it and return at once; opening the file and the device happen
/// elsewhere, and their failures come back as stopped().
class KSPlayer : public QObject
{
    Q_OBJECT

public:
    explicit KSPlayer(QObject *parent = nullptr);
    ~KSPlayer() override;

    /// Loads the item's file for playback and starts decoding it. False (with *error)
    /// only for an item without a path; a file that cannot be played reports stopped().
    bool flushWithItemError(const KSMediaInfoItem &item, QString *error = nullptr);
    /// Starts the output; playback begins as soon as decoded audio reaches the device.
    void showAudio();
    /// 0 (silent) to 128 (full).
    void setVolume(double volume);

    /// Seconds the device has played, counted from the start of the file:
    /// seek base + played, where played is QAudioSink::processedUSecs() since the sink
    /// last (re)started, bounded by what was handed to the device, and carried forward
    /// by the wall clock between the audio thread's 50 ms polls while the device plays.
    /// The seek target at once after seekto(). Frozen when stopped.
    double currentPlaybackTime() const;
    /// Seconds: the item's probed length, else the decoder's once the file is open.
    double duration() const;

    /// Suspends or resumes the device.
    void togglePlayPause();
    /// Ends playback; reports nothing.
    void stop();
    /// Jumps to seconds: the queued audio is dropped and the next audio heard starts there.
    void seekto(double seconds);
    /// Stops the polling timer: no more position updates, end or stopped reports.
    void stopRefreshTimer();

    /// From showAudio() until stop(), the end or a failure.
    bool isPlaying() const { return m_bIsPlaying; }
    bool isPaused() const { return m_bIsPaused; }
    /// When the device first took audio since the last start or seek; zero until then
    /// (published every 50 ms, the time itself is exact).
    std::chrono::steady_clock::time_point firstAudioTime() const;

signals:
    /// The file has been played out to its end; stopped("") follows.
    void didPlayToEnd();
    /// Emitted once when playback ends by itself: reason is empty at the end of the file,
    /// else why it failed (the file cannot be decoded, no audio device, the device went away).
    void stopped(const QString &reason);

private:
    void finish(const QString &reason);
    void onDecoderFailed(const QString &reason);
    void onPlayedToEnd(quint64 gen);
    template <class F> void onOutput(F &&work);

    std::shared_ptr<KSAudioRing> m_ring;
    std::shared_ptr<KSPlayerClock> m_clock;
    KSPlayerDecoder *m_decoder = nullptr;
    KSPlayerOutput *m_output = nullptr;
    QString m_strFilePath;
    double m_dItemDuration = 0;
    double m_dVolume = 128.0;
    double m_dBase = 0;
    double m_dFrozen = 0;
    quint64 m_gen = 0;
    bool m_bIsPlaying = false;
    bool m_bIsPaused = false;
    bool m_bFinished = false;
    bool m_bQuiet = false;
};
