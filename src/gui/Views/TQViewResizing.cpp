/*
 * Switches one axis of a widget's size policy between Expanding and Fixed; a null view is ignored.
 */
#include "Views/TQViewResizing.h"

#include <QWidget>

void setAutoresizingBit(QWidget *view, Qt::Orientation orientation, bool sizable)
{
    if (!view)
        return;
    // Edits a copy of the current policy, so the other axis and the stretch factors survive.
    QSizePolicy policy = view->sizePolicy();
    const QSizePolicy::Policy value = sizable ? QSizePolicy::Expanding : QSizePolicy::Fixed;
    if (orientation == Qt::Horizontal)
        policy.setHorizontalPolicy(value);
    else
        policy.setVerticalPolicy(value);
    view->setSizePolicy(policy);
}

void fixWidth(QWidget *view, bool fixed)
{
    setAutoresizingBit(view, Qt::Horizontal, !fixed);
}

void fixHeight(QWidget *view, bool fixed)
{
    setAutoresizingBit(view, Qt::Vertical, !fixed);
}
