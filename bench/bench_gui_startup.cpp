// Start-up: from process start to the first painted frame of the main window, against
// `tonquil-cli formats` start to exit. The parent runs itself as a child, which builds the
// program as main() does and prints one line once the list's viewport has been painted
// and that repaint pass (which flushes the frame to the window) has returned.
// Usage: bench_gui_startup [RUNS]      (a child run: bench_gui_startup --child)
#include "BenchGui.h"
#include "BenchUtil.h"
#include "core/Shared/GlobalFun.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

/// Milliseconds since this process started, from its start time in /proc (clock ticks since boot).
double msSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // Fields after the command name, which is in parentheses and may hold spaces.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble(); // field 22: starttime
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (now.tv_sec + now.tv_nsec / 1e9) * 1000.0 - startTicks * 1000.0 / sysconf(_SC_CLK_TCK);
}

/// The first paint of the file list's viewport, wherever the list is in the window.
class FirstFrame : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || done || !qobject_cast<TQFileListView *>(watched->parent()))
            return false;
        if (static_cast<TQFileListView *>(watched->parent())->viewport() != watched)
            return false;
        done = true;
        // The repaint pass returns (and flushes) before the next turn of the event loop.
        QTimer::singleShot(0, [] {
            std::printf("painted %.1f\n", msSinceProcessStart());
            std::fflush(stdout);
            // TONQUIL_BENCH_LINGER_MS keeps the program running after the frame, so that
            // work started during start-up (network requests) gets under way.
            QTimer::singleShot(qEnvironmentVariableIntValue("TONQUIL_BENCH_LINGER_MS"), [] { QCoreApplication::quit(); });
        });
        return false;
    }

private:
    bool done = false;
};

int child(int argc, char **argv)
{
    // As main() does.
    QApplication::setApplicationName(QStringLiteral("Tonquil"));
    QApplication::setApplicationVersion(GlobalFun::getAppVersion());
    QApplication::setDesktopFileName(QStringLiteral("tonquil"));
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(TQAppDelegate::applicationShouldTerminateAfterLastWindowClosed());
    FirstFrame probe;
    app.installEventFilter(&probe);

    TQAppDelegate delegate;
    delegate.awakeFromNib();
    QTimer::singleShot(0, &delegate, [&delegate] { delegate.applicationDidFinishLaunching(); });
    return app.exec();
}

/// Wall milliseconds from start until the process prints its first line (or exits).
double timeChild(const QString &program, const QStringList &args, bool untilLine, QByteArray *line = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, args);
    if (untilLine) {
        while (!process.canReadLine() && process.waitForReadyRead(30000)) {
        }
    } else {
        process.waitForFinished(30000);
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    if (line)
        *line = process.readLine().trimmed();
    process.waitForFinished(30000);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 ? ms : -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return child(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 10;
    QTemporaryDir dir;
    BenchGui::isolateSettings(dir);
    const QString self = QCoreApplication::applicationFilePath();
    const QString cli = QCoreApplication::applicationDirPath() + QStringLiteral("/tonquil-cli");
    const QString platform = QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM"));
    std::printf("platform: %s, display: %s\n", platform.isEmpty() ? "default" : qPrintable(platform),
                qgetenv("DISPLAY").constData());

    // One unmeasured run each fills the file caches and writes the defaults.
    timeChild(self, {QStringLiteral("--child")}, true);
    timeChild(cli, {QStringLiteral("formats")}, false);
    std::vector<double> window, inChild, formats;
    for (int i = 0; i < runs; ++i) {
        QByteArray line;
        window.push_back(timeChild(self, {QStringLiteral("--child")}, true, &line));
        inChild.push_back(line.mid(8).toDouble());
        formats.push_back(timeChild(cli, {QStringLiteral("formats")}, false));
        if (window.back() < 0 || formats.back() < 0 || !line.startsWith("painted ")) {
            std::fprintf(stderr, "a run failed\n");
            return 1;
        }
    }
    const double w = BenchUtil::median(window);
    const double f = BenchUtil::median(formats);
    std::printf("start to first painted frame (median of %d): %.1f ms (from /proc starttime, 10 ms steps: %.0f ms)\n",
                runs, w, BenchUtil::median(inChild));
    std::printf("tonquil-cli formats, start to exit (median of %d): %.1f ms\n", runs, f);
    std::printf("ratio window/formats: %.2f\n", w / f);
    return 0;
}
