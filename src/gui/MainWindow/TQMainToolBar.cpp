/*
 * Lays out a fixed toolbar from the window's shared actions and keeps one button switching between
 * the start and stop actions. The constructor builds the button first, then setRunning() swaps its
 * default action as runs begin and end. startAction() reads that action back from the button, so
 * the button itself is the only record of the state.
 */
#include "gui/MainWindow/TQMainToolBar.h"

#include "gui/Actions/TQWindowActions.h"

#include <QToolButton>

TQMainToolBar::TQMainToolBar(TQWindowActions &windowActions, QWidget *strip, QWidget *parent)
    : QToolBar(tr("Toolbar"), parent), actions(windowActions)
{
    setObjectName(QStringLiteral("MainToolbar"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));
    toggleViewAction()->setEnabled(false);

    _btnStart = new QToolButton(this);
    _btnStart->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    _btnStart->setAutoRaise(true);
    connect(this, &QToolBar::iconSizeChanged, _btnStart, &QToolButton::setIconSize);
    _btnStart->setIconSize(iconSize());
    addWidget(_btnStart);
    // Gives the button its first default action; before this call startAction() returns null.
    setRunning(false);
    for (TQCommand command : {TQCommand::AddNewFormat, TQCommand::MetadataEdit, TQCommand::FileInfo})
        addAction(actions.action(command));

    auto addSpacer = [this] {
        auto *spacer = new QWidget(this);
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        addWidget(spacer);
    };
    // One stretching spacer on each side keeps the strip in the middle of the space left by the
    // buttons.
    addSpacer();
    addWidget(strip);
    addSpacer();
    addAction(actions.action(TQCommand::Preference));
}

QAction *TQMainToolBar::startAction() const
{
    return _btnStart->defaultAction();
}

void TQMainToolBar::setRunning(bool running)
{
    QAction *shown = actions.action(running ? TQCommand::Stop : TQCommand::Start);
    QAction *before = _btnStart->defaultAction();
    if (before == shown)
        return;
    // setDefaultAction() adds the action and keeps the old one; a button with two actions
    // draws a menu arrow and pops them up on a long press.
    if (before)
        _btnStart->removeAction(before);
    _btnStart->setDefaultAction(shown);
}
