// Installs the crash reporter, then crashes in the way its argument names.
#include "core/Shared/CrashReportSender.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pthread.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace
{

int *volatile nowhere = nullptr;

__attribute__((noinline)) int recurse(int depth)
{
    volatile char frame[1024];
    frame[0] = char(depth);
    if (depth == -1)
        return 0;
    return recurse(depth + 1) + frame[0];
}

void *idle(void *)
{
    return nullptr;
}

/// A double free of a chunk too large for the per-thread cache: glibc detects it, with the
/// arena locked once the process has a second thread, and aborts from inside free().
void crashInsideMalloc()
{
    pthread_t thread;
    pthread_create(&thread, nullptr, idle, nullptr);
    pthread_join(thread, nullptr);
    void *chunk = std::malloc(4000);
    void *guard = std::malloc(4000); // keeps chunk from merging into the top of the heap
    std::free(chunk);
    std::free(*static_cast<void *volatile *>(&chunk));
    std::free(guard);
}

/// Writes to a child that has closed its input: Qt must not let the SIGPIPE through.
int writeToClosedProcess()
{
    QProcess process;
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec 0<&-; sleep 1")});
    if (!process.waitForStarted())
        return 2;
    QThread::msleep(200);
    process.write(QByteArray(1 << 20, 'x'));
    process.waitForBytesWritten(2000);
    process.waitForFinished(5000);
    return 0;
}

/// SIGPIPE ignored before the reporter is installed (as Qt does at its first pipe write):
/// a write to a closed pipe must give EPIPE, not a crash.
int writeToClosedPipe()
{
    std::signal(SIGPIPE, SIG_IGN);
    CrashReportSender::sharedCrashReportSender();
    int fds[2];
    if (pipe(fds) != 0)
        return 2;
    close(fds[0]);
    return write(fds[1], "x", 1) < 0 && errno == EPIPE ? 0 : 3;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const char *kind = argc > 1 ? argv[1] : "";
    if (!std::strcmp(kind, "ignored-pipe"))
        return writeToClosedPipe();
    CrashReportSender::sharedCrashReportSender();
    if (!std::strcmp(kind, "segv"))
        *nowhere = 1;
    else if (!std::strcmp(kind, "thread-segv"))
        std::thread([] { *nowhere = 1; }).join();
    else if (!std::strcmp(kind, "abort"))
        std::abort();
    else if (!std::strcmp(kind, "throw"))
        throw std::runtime_error("deliberate test failure");
    else if (!std::strcmp(kind, "malloc"))
        crashInsideMalloc();
    else if (!std::strcmp(kind, "overflow"))
        return recurse(0);
    else if (!std::strcmp(kind, "pipe"))
        return writeToClosedProcess();
    std::fprintf(stderr, "crash_child: unknown or survived kind \"%s\"\n", kind);
    return 1;
}
