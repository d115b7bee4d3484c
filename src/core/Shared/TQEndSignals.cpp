/*
 * Carries termination signals from handler context into the Qt event loop through a process-wide
 * pipe. The handler writes one byte, the notifier wakes readPipe(), and that emits the signal in
 * ordinary code. The pipe must exist before the handlers are installed, because they write to it.
 */
#include "core/Shared/TQEndSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace
{

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

int pipeFds[2] = {-1, -1};

void handleSignal(int signal)
{
    // write() may change errno, which the interrupted code could be about to read.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(pipeFds[1], &byte, 1);
    errno = saved;
}

void install(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals)
        sigaction(signal, &action, nullptr);
}

} // namespace

TQEndSignals::TQEndSignals(QObject *parent) : QObject(parent)
{
    if (pipeFds[0] < 0 && ::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TQEndSignals::readPipe);
    install(handleSignal);
}

TQEndSignals::~TQEndSignals()
{
    if (notifier)
        install(SIG_DFL);
}

void TQEndSignals::readPipe()
{
    unsigned char buffer[16];
    int first = 0;
    ssize_t got = 0;
    // Reading until the non-blocking pipe is empty keeps the notifier from firing again for
    // signals already absorbed.
    while ((got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) {
        if (first == 0)
            first = buffer[0];
    }
    if (first == 0 || delivered)
        return;
    delivered = true;
    emit received(first);
}
