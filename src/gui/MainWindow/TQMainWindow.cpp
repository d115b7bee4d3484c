/*
 * Asks a callback whether the window may close, and reports closing and activation as signals.
 */
#include "gui/MainWindow/TQMainWindow.h"

#include <QCloseEvent>

TQMainWindow::TQMainWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Tonquil"));
    setAccessibleName(QStringLiteral("Tonquil"));
}

void TQMainWindow::closeEvent(QCloseEvent *event)
{
    // Without a callback the window closes unasked.
    if (shouldClose && !shouldClose()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

void TQMainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // ActivationChange also arrives when activation is lost, hence the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        emit activated();
}
