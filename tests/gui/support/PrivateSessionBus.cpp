/*
 * Runs a dbus-daemon for the tests and points this process at it through the environment. The
 * daemon reports its address over a pipe, and the destructor ends it. Call install() before the
 * first session bus connection, which reads the variable.
 */
#include "PrivateSessionBus.h"

#include <QFile>

#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

QByteArray PrivateSessionBus::start()
{
    const QString config = dir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
               "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\"/>"
               "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>");
    file.close();
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const QByteArray configArg = "--config-file=" + QFile::encodeName(config);
    // The daemon inherits the pipe's write end across exec and is told its descriptor number.
    const QByteArray printArg = "--print-address=" + QByteArray::number(fds[1]);
    pid = fork();
    if (pid == 0) {
        // The kernel ends the daemon if the test process dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(fds[0]);
        execlp("dbus-daemon", "dbus-daemon", "--nofork", configArg.constData(), printArg.constData(),
               static_cast<char *>(nullptr));
        // _exit() keeps a failed child from running the parent's exit handlers or flushing its
        // copied buffers.
        _exit(127);
    }
    // While the parent held this end open, read() would never see the end of the pipe if the
    // daemon failed to start. Closed, such a failure gives an empty address.
    close(fds[1]);
    QByteArray address;
    char c;
    while (pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        address += c;
    close(fds[0]);
    return address;
}

PrivateSessionBus::~PrivateSessionBus()
{
    if (pid > 0) {
        kill(pid, SIGTERM);
        // Waiting reaps the child, so no zombie remains.
        waitpid(pid, nullptr, 0);
    }
}

bool PrivateSessionBus::install()
{
    const QByteArray address = start();
    if (address.isEmpty()) {
        std::fprintf(stderr, "could not start a private dbus-daemon\n");
        return false;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    return true;
}
