#pragma once

#include <Qt>

class QWidget;

/// Whether a view follows its parent's size along one direction. A sizable view gets
/// an Expanding size policy there, so the layout it sits in stretches it; otherwise
/// Fixed at its current size.
void setAutoresizingBit(QWidget *view, Qt::Orientation orientation, bool sizable);
/// false: the width follows the parent; true: the width stays.
void fixWidth(QWidget *view, bool fixed);
/// false: the height follows the parent; true: the height stays.
void fixHeight(QWidget *view, bool fixed);
