#pragma once

#include <QString>

/// The run's progress on the program's dock or task-bar entry, through the
/// com.canonical.Unity.LauncherEntry "Update" signal that docks and task bars on Linux
/// follow. Each call sends only the properties it changes; without a session bus
/// nothing happens.
class TQLauncherEntry
{
public:
    /// The desktop entry the signal names; it must match the installed .desktop file.
    static QString appUri();
    /// percent runs from 0 to 100 and is clamped; NaN counts as 0.
    static void setProgress(double percent);
    static void setProgressVisible(bool visible);
    static void update(double percent, bool visible);
};
