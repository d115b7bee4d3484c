#pragma once

#include <QCheckBox>

/// A check box with a coloured title, white by default, for dark panels.
class HUDCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit HUDCheckBox(QWidget *parent = nullptr);
    explicit HUDCheckBox(const QString &title, QWidget *parent = nullptr);

    /// The title in the system font at 11 points in color; an empty title changes nothing.
    void setTitleWithColor(const QString &title, const QColor &color);
};
