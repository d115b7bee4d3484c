#pragma once

#include <QToolBar>

class QToolButton;
class TQWindowActions;

/// The main window's toolbar: Start (Stop during a run), Add Format, Metadata, Info,
/// the now-playing strip and Preferences, all from the window's action set.
class TQMainToolBar : public QToolBar
{
    Q_OBJECT
public:
    TQMainToolBar(TQWindowActions &actions, QWidget *strip, QWidget *parent = nullptr);

    /// The action the Start button shows now: Start, or Stop during a run.
    QAction *startAction() const;
    void setRunning(bool running);

private:
    TQWindowActions &actions;
    QToolButton *_btnStart = nullptr;
};
