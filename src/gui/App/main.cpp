/*
 * Reads the command line first and ends at once for help, the version text or a usage error, so
 * those need no display. Otherwise it builds the application object, lets the single-instance step
 * decide whether this process goes on, and only then creates the style, the delegate and the
 * window. Paths from the command line are loaded once the event loop runs. The exit status is 2
 * for a bad command line and 1 for no display or no answer.
 */
#include "gui/App/TQAppDelegate.h"
#include "gui/App/TQCommandLine.h"
#include "gui/App/TQDesktopStyle.h"
#include "gui/App/TQInstanceIntake.h"
#include "gui/MainWindow/TQMainAppController.h"
#include "gui/Platform/TQSingleInstance.h"
#include "core/Shared/GlobalFun.h"
#include "core/Shared/TQEndSignals.h"
#include "core/Shared/TQLog.h"
#include "core/Shared/TQTranslations.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace
{
int print(FILE *stream, const QString &text, int status)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    return status;
}
} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const TQCommandLine line = TQCommandLine::parse(arguments);
    switch (line.action) {
    case TQCommandLine::Action::Help:
        return print(stdout, TQCommandLine::helpText(), 0);
    case TQCommandLine::Action::Version:
        return print(stdout, TQCommandLine::versionText(), 0);
    case TQCommandLine::Action::Error:
        return print(stderr, QStringLiteral("tonquil: %1\n%2").arg(line.error, TQCommandLine::helpText()), 2);
    case TQCommandLine::Action::Run:
        break;
    }
    // Has to come before QApplication, which ends the process itself when no platform plugin can
    // open a display.
    if (!TQCommandLine::hasDisplay())
        return print(stderr,
                     QStringLiteral("tonquil: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                                    "use tonquil-cli to convert without a window\n"),
                     1);

    TQLogSwitch::applyEnvironment();
    QApplication::setApplicationName(QStringLiteral("Tonquil"));
    QApplication::setApplicationVersion(GlobalFun::getAppVersion());
    QApplication::setDesktopFileName(QStringLiteral("tonquil"));
    QApplication app(argc, argv);
    TQTranslations::install(app);
    app.setQuitOnLastWindowClosed(TQAppDelegate::applicationShouldTerminateAfterLastWindowClosed());
    // From here on a signal waits in the watcher until the window can end its own way.
    TQEndSignals endSignals;

    TQSingleInstance instance;
    switch (instance.start(line.paths)) {
    case TQSingleInstance::Outcome::HandedOver:
        return 0;
    case TQSingleInstance::Outcome::NotAnswered:
        return print(stderr, QStringLiteral("tonquil: the running Tonquil window did not answer\n"), 1);
    case TQSingleInstance::Outcome::Serving:
    case TQSingleInstance::Outcome::Alone:
        break;
    }

    TQDesktopStyle desktopStyle(arguments);
    desktopStyle.start();
    TQAppDelegate delegate;
    delegate.awakeFromNib();
    // Built from references to the window controller and the instance, and declared after their
    // owners, so it is destroyed before them.
    TQInstanceIntake handedOver(*delegate.coreMainWndCtlr(), instance);
    QObject::connect(&endSignals, &TQEndSignals::received, &delegate, &TQAppDelegate::endForSignal);
    // The zero timer fires once exec runs the event loop, not during setup. The paths are copied
    // into the lambda, and delegate as the context object drops the call if it is gone.
    QTimer::singleShot(0, &delegate, [&delegate, paths = line.paths] {
        delegate.applicationDidFinishLaunching();
        if (!paths.isEmpty())
            delegate.coreMainWndCtlr()->loadAndParseFiles(paths);
    });
    return app.exec();
}
