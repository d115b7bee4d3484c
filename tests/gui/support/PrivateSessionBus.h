#pragma once

#include <QByteArray>
#include <QTemporaryDir>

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

private:
    QTemporaryDir dir;
    pid_t pid = -1;
};
