/*
 * Carries a signal from its handler to ordinary code through a pipe. The handler writes the
 * signal's number as one byte, and the notifier reads it back when the event loop runs and calls
 * onSignal.
 */
#include "cli/CliSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Shared by successive watchers: the pipe is created once and stays open.
int pipeFds[2] = {-1, -1};

void handleSignal(int signalNumber)
{
    const char byte = char(signalNumber);
    // write may be called in a signal handler, and the non-blocking pipe cannot stall it when
    // full.
    [[maybe_unused]] const ssize_t written = ::write(pipeFds[1], &byte, 1);
}

void install(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

} // namespace

CliSignals::CliSignals(std::function<void(int)> onSignal) : onSignal(std::move(onSignal))
{
    if (pipeFds[0] < 0 && ::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier = std::make_unique<QSocketNotifier>(pipeFds[0], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(), [this] {
        char buffer[16];
        ssize_t got = 0;
        int first = 0;
        // Empties the pipe, so signals that arrived together give one call with the first one's
        // number.
        while ((got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) {
            if (first == 0)
                first = uchar(buffer[0]);
        }
        if (first != 0)
            this->onSignal(first);
    });
    install(handleSignal);
}

CliSignals::~CliSignals()
{
    install(SIG_DFL);
}
