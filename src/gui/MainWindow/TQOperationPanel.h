#pragma once

#include <QWidget>

/// The light background under the output settings controls, dark under a dark
/// palette. The pop-ups, check boxes and buttons placed on it inherit a palette
/// built around the fill.
class TQOperationPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TQOperationPanel(QWidget *parent = nullptr);

    /// The panel's fill colour under a light palette.
    static QColor backgroundColor();
    /// Gives widget the panel's palette, for controls that sit on the panel's colour
    /// without being its children.
    static void applyFixedPalette(QWidget *widget);

protected:
    void paintEvent(QPaintEvent *event) override;
};
