#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

/// Turns SIGINT, SIGTERM and SIGHUP into a call on the main thread (self-pipe), with the
/// signal's number.
/// The default actions come back when the watcher is destroyed.
class CliSignals
{
public:
    explicit CliSignals(std::function<void(int)> onSignal);
    ~CliSignals();
    CliSignals(const CliSignals &) = delete;
    CliSignals &operator=(const CliSignals &) = delete;

private:
    std::function<void(int)> onSignal;
    std::unique_ptr<QSocketNotifier> notifier;
};
