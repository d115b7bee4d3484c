// Start-up with a service endpoint that accepts and never answers, against an empty one:
// process start to the window's first painted frame (the child of bench_gui_startup),
// runs interleaved. Each child stays 300 ms after its frame, so that its requests reach the
// server. Nothing should wait for the network, so the medians should match.
// Usage: bench_gui_services_startup [RUNS]
#include "BenchUtil.h"
#include "core/Shared/SettingsKeys.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

/// A private settings folder whose defaults hold endpoint.
QProcessEnvironment environmentWith(const QTemporaryDir &dir, const QString &endpoint)
{
    QSettings settings(dir.filePath(QStringLiteral("config/Tonquil/Tonquil.ini")), QSettings::IniFormat);
    settings.setValue(SettingsKeys::ServiceEndpoint, endpoint);
    settings.sync();
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("TONQUIL_BENCH_LINGER_MS"), QStringLiteral("300"));
    return environment;
}

/// Wall milliseconds until the child prints its painted line; the event loop keeps
/// running meanwhile, so the silent server goes on accepting.
double timeFirstFrame(const QString &program, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, [&] {
        if (process.canReadLine())
            loop.quit();
    });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {QStringLiteral("--child")});
    loop.exec();
    const double ms = clock.nsecsElapsed() / 1e6;
    const bool painted = process.readLine().startsWith("painted ");
    if (!process.waitForFinished(30000))
        process.kill();
    return painted ? ms : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 10;
    const QString child = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_gui_startup");
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Accepts every connection and never writes a byte.
    QTcpServer silent;
    QList<QTcpSocket *> held;
    if (!silent.listen(QHostAddress::LocalHost, 0))
        return 1;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *socket = silent.nextPendingConnection())
            held.append(socket);
    });

    QTemporaryDir emptyDir, silentDir;
    const QProcessEnvironment empty = environmentWith(emptyDir, QString());
    const QProcessEnvironment waiting =
        environmentWith(silentDir, QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));

    // One unmeasured run each fills the file caches and writes the defaults.
    timeFirstFrame(child, empty);
    timeFirstFrame(child, waiting);
    held.clear();
    std::vector<double> withEmpty, withSilent;
    for (int i = 0; i < runs; ++i) {
        withEmpty.push_back(timeFirstFrame(child, empty));
        withSilent.push_back(timeFirstFrame(child, waiting));
        if (withEmpty.back() < 0 || withSilent.back() < 0) {
            std::fprintf(stderr, "a run failed\n");
            return 1;
        }
    }
    const double e = BenchUtil::median(withEmpty);
    const double s = BenchUtil::median(withSilent);
    std::printf("start to first painted frame, endpoint empty (median of %d): %.1f ms\n", runs, e);
    std::printf("start to first painted frame, endpoint never answers (median of %d): %.1f ms\n", runs, s);
    std::printf("difference: %+.1f ms; connections the silent server accepted in the measured runs: %lld\n", s - e,
                static_cast<long long>(held.size()));
    return 0;
}
