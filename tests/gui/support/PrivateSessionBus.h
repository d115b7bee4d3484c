#pragma once

#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>
#include <QTest>

#include <sys/types.h>

/// A dbus-daemon of the test's own, without service activation, so no desktop
/// program is started and the user's session bus is never touched. Start it, and put
/// its address in DBUS_SESSION_BUS_ADDRESS, before Qt first reaches for the session bus.
class PrivateSessionBus
{
public:
    PrivateSessionBus() = default;
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;
    ~PrivateSessionBus();

    /// The bus address; empty when the daemon could not start.
    QByteArray start();
    /// Starts the daemon and makes it the process's session bus; false (and a line on
    /// stderr) when it could not start.
    bool install();

    /// The main of a test whose session bus is a private one.
    template <typename Test> static int exec(int argc, char **argv)
    {
        PrivateSessionBus bus;
        if (!bus.install())
            return 1;
        QApplication app(argc, argv);
        Test test;
        return QTest::qExec(&test, argc, argv);
    }

private:
    QTemporaryDir dir;
    pid_t pid = -1;
};
