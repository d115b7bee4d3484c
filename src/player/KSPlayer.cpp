/*
 * Runs one playback from the owner's thread: loading creates a ring, a clock and a decoder,
 * showing the audio adds an output on the audio thread, and stopping takes decoder and output down
 * again. The decoder fills the ring, the output drains it and publishes progress in the clock,
 * from which the position is computed. Calls to the output are posted to its thread. A generation
 * number, raised by each accepted seek, ties ring, decoder, output and clock together, so results
 * from before the seek can be told apart.
 */
#include "player/KSPlayer.h"

#include "player/KSAudioRing.h"
#include "core/Engine/Probe/KSMediaInfoItem.h"
#include "player/KSPlayerDecoder.h"
#include "player/KSPlayerOutput.h"
#include "core/Shared/TQLog.h"

#include <algorithm>

namespace
{

constexpr double kFullVolume = 128.0;
// The longest the wall clock carries the position past the last poll (two polls).
constexpr auto kMaxCarry = std::chrono::milliseconds(200);

} // namespace

KSPlayer::KSPlayer(QObject *parent) : QObject(parent) {}

KSPlayer::~KSPlayer()
{
    m_bQuiet = true;
    stop();
}

// Posts work to the output's thread in call order and does nothing without an output. The output
// is also the context object, so Qt drops a posted call once the output is destroyed.
template <class F> void KSPlayer::onOutput(F &&work)
{
    if (m_output)
        QMetaObject::invokeMethod(
            m_output, [output = m_output, work = std::forward<F>(work)] { work(output); },
            Qt::QueuedConnection);
}

bool KSPlayer::flushWithItemError(const KSMediaInfoItem &item, QString *error)
{
    stop();
    m_bFinished = false;
    m_strFilePath = item.filePath();
    m_dItemDuration = item.duration();
    m_dBase = m_dFrozen = 0;
    m_gen = 0;
    if (m_strFilePath.isEmpty()) {
        if (error)
            *error = QStringLiteral("The item has no file to play.");
        return false;
    }
    // New objects for each load: abort() shuts a ring for good, and the output of the previous
    // load may still hold the old pair on its own thread.
    m_ring = std::make_shared<KSAudioRing>();
    m_clock = std::make_shared<KSPlayerClock>();
    m_decoder = new KSPlayerDecoder(m_ring, this);
    // Queued because the signal is emitted on the decoder's thread and finish() deletes the
    // decoder: run directly, its destructor would join the thread it runs on.
    connect(m_decoder, &KSPlayerDecoder::failed, this, &KSPlayer::onDecoderFailed, Qt::QueuedConnection);
    m_decoder->start(m_strFilePath);
    return true;
}

void KSPlayer::showAudio()
{
    if (m_output || m_bFinished)
        return;
    if (!m_decoder) {
        finish(QStringLiteral("Nothing is loaded to play."));
        return;
    }
    // No parent: Qt refuses to move an object that has one to another thread, so stop() has to
    // delete it.
    m_output = new KSPlayerOutput(m_ring, m_clock);
    m_output->moveToThread(KSPlayerOutput::audioThread());
    connect(m_output, &KSPlayerOutput::failed, this, &KSPlayer::finish, Qt::QueuedConnection);
    connect(m_output, &KSPlayerOutput::playedToEnd, this, &KSPlayer::onPlayedToEnd, Qt::QueuedConnection);
    m_bIsPlaying = true;
    m_bIsPaused = false;
    const quint64 gen = m_gen;
    const double volume = m_dVolume / kFullVolume;
    onOutput([gen, volume](KSPlayerOutput *output) {
        output->restart(gen);
        output->play(volume);
    });
}

void KSPlayer::setVolume(double volume)
{
    m_dVolume = std::clamp(volume, 0.0, kFullVolume);
    const double level = m_dVolume / kFullVolume;
    onOutput([level](KSPlayerOutput *output) { output->setVolume(level); });
}

double KSPlayer::currentPlaybackTime() const
{
    if (!m_bIsPlaying)
        return m_dFrozen;
    qint64 playedUs = 0;
    {
        std::lock_guard lock(m_clock->mutex);
        // The output has not handled the last seek yet, so its numbers belong to the audio before
        // it.
        if (m_clock->gen != m_gen)
            return m_dBase;
        playedUs = m_clock->playedUs;
        if (m_clock->running && !m_bIsPaused) {
            const auto carry = std::min(std::chrono::steady_clock::now() - m_clock->at,
                                        std::chrono::steady_clock::duration(kMaxCarry));
            // With 1,000,000 us played at a poll 60 ms ago and 1,400,000 us delivered this gives
            // 1,060,000; on a base of 30 s the position is 31.06 s. The cap keeps the position
            // from passing audio the device has not been given.
            playedUs =
                std::min(m_clock->deliveredUs,
                         playedUs + std::chrono::duration_cast<std::chrono::microseconds>(carry).count());
        }
    }
    const double position = m_dBase + double(playedUs) / 1e6;
    const double length = duration();
    return length > 0 ? std::min(position, length) : position;
}

double KSPlayer::duration() const
{
    if (m_dItemDuration > 0)
        return m_dItemDuration;
    return m_decoder ? m_decoder->streamDuration() : 0;
}

std::chrono::steady_clock::time_point KSPlayer::firstAudioTime() const
{
    if (!m_clock)
        return {};
    std::lock_guard lock(m_clock->mutex);
    return m_clock->gen == m_gen ? m_clock->firstDelivery : std::chrono::steady_clock::time_point();
}

void KSPlayer::togglePlayPause()
{
    if (!m_bIsPlaying)
        return;
    m_bIsPaused = !m_bIsPaused;
    onOutput([paused = m_bIsPaused](KSPlayerOutput *output) { output->setPaused(paused); });
}

void KSPlayer::stop()
{
    // Taken first: the calculation needs m_bIsPlaying still set and may ask the decoder for the
    // length.
    if (m_bIsPlaying)
        m_dFrozen = currentPlaybackTime();
    m_bIsPlaying = m_bIsPaused = false;
    // The decoder's destructor stops its thread; every wait it can be in ends at once.
    delete m_decoder;
    m_decoder = nullptr;
    if (m_output) {
        // Both go through the output's event queue in order, so the sink stops before the
        // deletion.
        onOutput([](KSPlayerOutput *output) { output->stop(); });
        m_output->deleteLater();
        m_output = nullptr;
    }
}

void KSPlayer::seekto(double seconds)
{
    if (!m_decoder || m_bFinished)
        return;
    const double length = duration();
    seconds = std::max(0.0, length > 0 ? std::min(seconds, length) : seconds);
    const quint64 gen = ++m_gen;
    m_dBase = m_dFrozen = seconds;
    // The ring first: everything written under the new generation is then the target's.
    m_ring->clear(gen);
    m_decoder->seek(seconds, gen);
    onOutput([gen](KSPlayerOutput *output) { output->restart(gen); });
}

void KSPlayer::stopRefreshTimer()
{
    m_bQuiet = true;
    onOutput([](KSPlayerOutput *output) { output->stopPolling(); });
}

void KSPlayer::onDecoderFailed(const QString &reason)
{
    if (m_decoder && sender() == m_decoder)
        finish(reason);
}

void KSPlayer::onPlayedToEnd(quint64 gen)
{
    if (sender() != m_output || gen != m_gen)
        return;
    finish(QString());
}

void KSPlayer::finish(const QString &reason)
{
    // One report per load: m_bFinished stays set until the next flushWithItemError(). A direct
    // call without a sender, as from showAudio(), passes.
    if (m_bFinished || (sender() && sender() != m_output && sender() != m_decoder))
        return;
    m_bFinished = true;
    const bool atEnd = reason.isEmpty();
    stop();
    // The decoder is gone by now, so only the item's length counts here; without one the position
    // frozen by stop() stays.
    if (atEnd && duration() > 0)
        m_dFrozen = duration();
    if (!atEnd)
        TQLog("Playback of %s stopped: %s", qUtf8Printable(m_strFilePath), qUtf8Printable(reason));
    if (m_bQuiet)
        return;
    if (atEnd)
        emit didPlayToEnd();
    emit stopped(reason);
}
