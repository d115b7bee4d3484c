#pragma once

#include <QWidget>

/// The light background under the output settings controls. The pop-ups, check boxes
/// and buttons placed on it inherit a light palette with dark text, since the fill
/// stays light under any desktop theme.
class TQOperationPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TQOperationPanel(QWidget *parent = nullptr);

    /// The panel's fill colour, which the panel itself uses too.
    static QColor backgroundColor();
    /// Gives widget the panel's light palette with dark text, for controls that sit on
    /// the panel's colour without being its children.
    static void applyFixedPalette(QWidget *widget);

protected:
    void paintEvent(QPaintEvent *event) override;
};
