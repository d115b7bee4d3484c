#pragma once

#include <QString>

class QMimeData;

/// What the format tab bar asks its owner. The owner is never owned by the bar.
class ITQTabBarDelegate {
public:
    virtual ~ITQTabBarDelegate() = default;

    /// Asked when a close button is clicked; no refuses the close.
    virtual bool tabShouldClose(int index) = 0;
    /// Yes gives the tab no close button at all (the fixed containers).
    virtual bool disableTabCloseButton(const QString &label) = 0;
    /// Asked each time the tab's tool tip is about to show.
    virtual QString toolTipForTab(const QString &label) = 0;
    /// Asked while a drag hovers the tab, and again on the drop.
    virtual bool acceptsDropOnTab(int index, const QMimeData *data) = 0;
    virtual void dropOnTab(int index, const QMimeData *data) = 0;
};
