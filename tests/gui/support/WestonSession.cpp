/*
 * Runs a headless Weston as a child process and hands out the environment that points Qt programs
 * at it. A temporary runtime folder ties the parts together: start() has the compositor put its
 * socket and log there, environment() names the same folder and socket, and log() reads the file
 * back. Wait for start() to return true before launching a client, because the socket does not
 * exist earlier.
 */
#include "WestonSession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QThread>

namespace
{
const QString kSocket = QStringLiteral("tonquil-wayland");
}

WestonSession::~WestonSession()
{
    // The process has to end in this body: runtime is declared after compositor, so its folder is
    // destroyed first. The last wait collects a killed process too.
    if (compositor.state() != QProcess::NotRunning) {
        compositor.terminate();
        if (!compositor.waitForFinished(5000))
            compositor.kill();
        compositor.waitForFinished(3000);
    }
}

bool WestonSession::available(QString *reason)
{
    if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty()) {
        *reason = QStringLiteral("weston is not installed");
        return false;
    }
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    if (platforms.entryList({QStringLiteral("libqwayland-*.so")}).isEmpty()) {
        *reason = QStringLiteral("Qt's Wayland platform plugin (qt6-wayland) is not installed");
        return false;
    }
    return true;
}

bool WestonSession::start()
{
    if (!runtime.isValid())
        return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("DISPLAY"));
    compositor.setProcessEnvironment(env);
    compositor.setProcessChannelMode(QProcess::MergedChannels);
    compositor.start(QStringLiteral("weston"),
                     {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=") + kSocket,
                      QStringLiteral("--no-config"), QStringLiteral("--idle-time=0"),
                      QStringLiteral("--width=1280"), QStringLiteral("--height=900"),
                      QStringLiteral("--log=") + runtime.filePath(QStringLiteral("weston.log"))});
    if (!compositor.waitForStarted(5000))
        return false;
    QElapsedTimer clock;
    clock.start();
    // Polls every 50 ms for the socket file, for at most 10 seconds. Checking running() ends the
    // wait early when weston quits during start-up.
    while (clock.elapsed() < 10000 && running()) {
        if (QFileInfo(runtime.filePath(kSocket)).exists())
            return true;
        QThread::msleep(50);
    }
    return false;
}

QProcessEnvironment WestonSession::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), kSocket);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    env.remove(QStringLiteral("DISPLAY"));
    // A headless Weston has no seat, and Qt 6.4's Wayland text-input context then crashes
    // painting a focused line edit; the compose input context needs no seat.
    env.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("compose"));
    return env;
}

QByteArray WestonSession::log() const
{
    QFile file(runtime.filePath(QStringLiteral("weston.log")));
    // Empty also when weston has not created the file yet.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
