#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

/// Turns SIGINT and SIGTERM into a call on the main thread (self-pipe).
/// The default actions come back when the watcher is destroyed.
class CliSignals
{
public:
    explicit CliSignals(std::function<void()> onSignal);
    ~CliSignals();
    CliSignals(const CliSignals &) = delete;
    CliSignals &operator=(const CliSignals &) = delete;

private:
    std::function<void()> onSignal;
    std::unique_ptr<QSocketNotifier> notifier;
};
