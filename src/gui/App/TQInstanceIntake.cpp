#include "gui/App/TQInstanceIntake.h"

#include "gui/MainWindow/TQMainAppController.h"
#include "core/Conversion/TQConversionScheduler.h"
#include "core/Import/TQFileIntake.h"
#include "gui/Platform/TQSingleInstance.h"
#include "core/Shared/TQLog.h"
#include "gui/MainWindow/TQMainWindow.h"

#include <QApplication>

namespace
{
/// How long the window manager gets to honour the activation before we ask for attention.
constexpr int kActivationCheckMs = 500;
constexpr int kRetryMs = 300;
} // namespace

TQInstanceIntake::TQInstanceIntake(TQMainAppController &controller, TQSingleInstance &instance,
                                   QObject *parent)
    : QObject(parent), controller(controller)
{
    connect(&instance, &TQSingleInstance::pathsReceived, this, &TQInstanceIntake::take);
    // Both signals come after the state is back to idle.
    connect(&controller.intake(), &TQFileIntake::intakeFinished, this, &TQInstanceIntake::deliverWhenIdle,
            Qt::QueuedConnection);
    connect(&controller.scheduler(), &TQConversionScheduler::runFinished, this,
            &TQInstanceIntake::deliverWhenIdle, Qt::QueuedConnection);
    retry.setInterval(kRetryMs);
    connect(&retry, &QTimer::timeout, this, &TQInstanceIntake::deliverWhenIdle);
}

void TQInstanceIntake::take(const QStringList &paths)
{
    bringWindowToFront();
    pending.append(paths);
    pending.removeDuplicates();
    deliverWhenIdle();
}

void TQInstanceIntake::deliverWhenIdle()
{
    const TQAppState state = controller.workspace().enumAppState();
    if (pending.isEmpty() || state == TQAppState::Converting || state == TQAppState::Loading)
        return;
    // The output-folder chooser or an alert is open: a drop could not happen either.
    if (QApplication::activeModalWidget()) {
        retry.start();
        return;
    }
    retry.stop();
    controller.loadAndParseFiles(std::exchange(pending, {}));
}

void TQInstanceIntake::bringWindowToFront()
{
    TQMainWindow *window = controller.window();
    if (!window)
        return;
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
    // Window managers may refuse focus stealing; then the task bar shows that we want attention.
    QTimer::singleShot(kActivationCheckMs, window, [window] {
        if (!window->isActiveWindow())
            QApplication::alert(window);
    });
}
