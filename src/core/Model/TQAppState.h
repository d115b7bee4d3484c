#pragma once

#include <QMetaType>

/// Application state: what the window is doing. The numbers are the ones the
/// action rules and older settings know, so they never change.
enum class TQAppState : int {
    Idle = 0,
    Loading = 1,
    Playing = 2,
    Converting = 3,
};

Q_DECLARE_METATYPE(TQAppState)
