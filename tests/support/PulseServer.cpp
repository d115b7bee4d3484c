/*
 * Runs a pulseaudio daemon whose script, state and socket lie in one folder. start() writes the
 * script, gives the daemon an environment detached from the user's session, and polls with
 * accepts() until a connection succeeds or the time runs out. The timeout path and the destructor
 * both end the daemon through kill(). useSocket() stands apart: it changes this process's own
 * environment, which the audio clients in it read.
 */
#include "PulseServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

bool accepts(const QString &socketPath)
{
    const QByteArray name = QFile::encodeName(socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for a closing NUL, which the zeroed address supplies; a path that
    // fills sun_path exactly is refused.
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A real connect shows that the daemon is listening, which the mere presence of the socket
    // file would not.
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

} // namespace

PulseServer::PulseServer(const QString &dir) : m_dir(dir), m_socket(dir + QStringLiteral("/pulse.sock")) {}

PulseServer::~PulseServer()
{
    kill();
}

bool PulseServer::available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty();
}

void PulseServer::useSocket(const QString &socket, const QString &dir)
{
    const QString config = dir + QStringLiteral("/client.conf");
    QFile file(config);
    // Without this line the client library could start a daemon of its own when the server cannot
    // be reached, for instance after kill().
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write("autospawn = no\n");
    qputenv("PULSE_SERVER", QByteArray("unix:") + QFile::encodeName(socket));
    qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(config));
}

bool PulseServer::start(int timeoutMs)
{
    // Also creates m_dir itself when it is missing, which the script file below needs.
    QDir().mkpath(m_dir + QStringLiteral("/runtime"));
    const QString script = m_dir + QStringLiteral("/default.pa");
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Alone, the null sink renders in 2-second blocks, and a low-latency stream waits out
    // the current one. A steady low-latency stream of silence (a null source looped in),
    // with the sink restarted once it is there, keeps it starting streams at once, as a
    // sound card does.
    file.write("load-module module-null-sink sink_name=null\n"
               "load-module module-null-source source_name=silence\n"
               "load-module module-loopback source=silence sink=null latency_msec=20\n"
               "suspend-sink null 1\n"
               "suspend-sink null 0\n"
               "load-module module-native-protocol-unix auth-anonymous=1 socket=" +
               QFile::encodeName(m_socket) +
               "\n"
               "set-default-sink null\n");
    // Flushes the script to disk before the daemon is started to read it.
    file.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_dir);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir);
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("PULSE_STATE_PATH"), m_dir + QStringLiteral("/state"));
    // useSocket() may already have set this in the current process, and the copied environment
    // would hand it to the daemon.
    env.remove(QStringLiteral("PULSE_SERVER"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    // Goes with this process, also when a test crashes or is killed.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // Root needs --system=false to run a per-user daemon; it warns and goes on.
    m_process.start(QStringLiteral("pulseaudio"),
                    {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--system=false"),
                     QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
                     QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=error"),
                     QStringLiteral("--log-target=stderr"), QStringLiteral("-F"), script});
    if (!m_process.waitForStarted())
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (m_process.state() != QProcess::Running)
            return false;
        if (accepts(m_socket))
            return true;
        QThread::msleep(20);
    }
    // A daemon that runs but did not accept in time is ended here, so false does not leave it
    // behind.
    kill();
    return false;
}

void PulseServer::kill()
{
    // Makes a second call harmless, such as the destructor's after a test has killed the daemon,
    // and covers one that was never started.
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    // Waits up to five seconds, so the process is normally gone when the caller goes on.
    m_process.waitForFinished(5000);
}
