// The engine player through the real device path (QAudioSink on a private PulseAudio null
// sink): play to first audio, CPU while playing an MP3, seek latency.
#include "BenchUtil.h"
#include "core/Engine/Probe/KSMediaInfo.h"
#include "player/KSPlayer.h"
#include "core/Model/LSMedia.h"
#include "PulseServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <sys/resource.h>

namespace
{

using Clock = std::chrono::steady_clock;

/// Runs the event loop until done() or timeoutMs; false on timeout.
template <class F> bool waitFor(F &&done, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds returns true at once,
    // even with a limit of 0.
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        // Events are handled in slices of about 1 ms with a short sleep between them. This polling
        // is coarse, but the latencies below do not include it, as they use the time the player
        // itself recorded.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::usleep(500);
    }
    return true;
}

double msSince(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

std::unique_ptr<KSPlayer> load(const LSMedia &media)
{
    auto player = std::make_unique<KSPlayer>();
    player->flushWithItemError(media);
    return player;
}

// User plus system time of this process over all its threads, so decoding on a worker thread is
// included. The audio daemon is a separate process and is not.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    // Declared before the server, so it is destroyed after it: the folder with the socket outlasts
    // the server object.
    QTemporaryDir dir;
    PulseServer::useSocket(dir.filePath(QStringLiteral("pulse/pulse.sock")), dir.path());
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 20;
    PulseServer server(dir.filePath(QStringLiteral("pulse")));
    if (!PulseServer::available() || !server.start()) {
        std::fprintf(stderr, "a private pulseaudio daemon cannot be started\n");
        return 1;
    }
    const QString mp3 = dir.filePath(QStringLiteral("tone.mp3"));
    BenchUtil::ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                       QStringLiteral("sine=frequency=440:duration=30"), QStringLiteral("-b:a"),
                       QStringLiteral("192k"), mp3});
    LSMedia media;
    media.setFilePath(mp3);
    QString error;
    // The probe gets the media object before any player does, and a failure ends the run, as every
    // measurement below plays this one file.
    if (!KSMediaInfo::dumpMediaInfoError(media, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    // 1. showAudio() to the sink's first pull of decoded audio (the file is loaded before).
    std::vector<double> firstAudio;
    for (int i = 0; i < rounds; ++i) {
        // A new player each round, loaded before the clock starts, so a round measures a first
        // start and not a resume. It is destroyed at the end of the round, before the next one is
        // loaded.
        auto player = load(media);
        const Clock::time_point start = Clock::now();
        player->showAudio();
        // A default-constructed time point stands for no audio yet.
        if (!waitFor([&] { return player->firstAudioTime() != Clock::time_point(); }))
            return std::fprintf(stderr, "no audio reached the device\n"), 1;
        firstAudio.push_back(msSince(start, player->firstAudioTime()));
    }

    // 2. CPU share of one core while playing for 10 s.
    auto player = load(media);
    player->showAudio();
    // Waits until playback is half a second in, which keeps the cost of opening and first filling
    // the device out of the CPU figure.
    waitFor([&] { return player->currentPlaybackTime() > 0.5; });
    const double cpuFrom = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop idle; // sleeps, unlike waitFor's polling
    QTimer::singleShot(10000, &idle, &QEventLoop::quit);
    idle.exec();
    // CPU seconds per second of wall time: 0.05 s of CPU over 10 s is 0.005, printed as 0.50%.
    const double cpu = (cpuSeconds() - cpuFrom) / (wall.elapsed() / 1000.0);
    // Playback was past 0.5 s when the 10 s began, so a steady player ends near 10.5 s. A position
    // of 10 s or less means it stalled, and the low CPU figure would then say nothing.
    const bool advanced = player->currentPlaybackTime() > 10.0;

    // 3. seekto() to the first audio from the target reaching the device.
    std::vector<double> seek;
    for (int i = 0; i < rounds; ++i) {
        // The steps of 7 modulo 25 jump back and forth: 2, 9, 16, 23, 5, 12 and so on. Targets
        // stay between 2 and 26 s, inside the 30 s tone, and repeat only after 25 rounds.
        const double target = 2.0 + (i * 7) % 25;
        const Clock::time_point start = Clock::now();
        player->seekto(target);
        // Relies on seekto() clearing the first-audio time. The player is already running, so a
        // time kept from before the seek would end the wait at once and give a negative latency.
        if (!waitFor([&] { return player->firstAudioTime() != Clock::time_point(); }))
            return std::fprintf(stderr, "no audio after seek %d (position %.3f, playing %d)\n", i,
                                player->currentPlaybackTime(), int(player->isPlaying())),
                   1;
        seek.push_back(msSince(start, player->firstAudioTime()));
    }
    player.reset();

    std::printf("play to first audio at the device: median %.1f ms over %d (goal <= 50 ms)\n",
                BenchUtil::median(firstAudio), rounds);
    std::printf("CPU while playing a 192 kb/s MP3: %.2f%% of one core%s (goal <= 1%%)\n", cpu * 100,
                advanced ? "" : " (playback did not advance!)");
    std::printf("seek to first audio from the target: median %.1f ms over %d\n", BenchUtil::median(seek),
                rounds);
    return 0;
}
