#pragma once

#include <QProcess>
#include <QString>

/// A private PulseAudio daemon with one null sink, for playing through the real device
/// path where no sound card exists. It listens on a socket of its own and needs no
/// session: it runs as root and as a normal user. Shared by the tests and the benchmarks.
class PulseServer
{
public:
    /// dir holds the socket, the daemon's runtime and state files.
    explicit PulseServer(const QString &dir);
    ~PulseServer();
    PulseServer(const PulseServer &) = delete;
    PulseServer &operator=(const PulseServer &) = delete;

    /// The daemon program is installed.
    static bool available();
    /// Points this process's audio clients at socket and nowhere else (no autospawn,
    /// no session server). Call before anything opens audio.
    static void useSocket(const QString &socket, const QString &dir);

    /// Starts the daemon and waits until it accepts connections.
    bool start(int timeoutMs = 5000);
    /// Kills the daemon at once, as a crash of the server would.
    void kill();
    QString socket() const { return m_socket; }

private:
    QString m_dir;
    QString m_socket;
    QProcess m_process;
};
