#pragma once

#include <QRectF>
#include <QString>

class QPainter;

/// The conversion-state icon of a row. Rows are painted by the list's delegate,
/// so this is a painter with the icon's state rather than a widget.
class TQStateButton
{
public:
    /// What a row shows for one progress value.
    struct Look {
        int p = -1;        ///< the value truncated toward zero
        QString imageName; ///< the state icon
        QString toolTip;
        bool converting = false; ///< draws the orange pie of p per cent
    };
    static Look lookForProgress(double progress);

    /// The pie's colour, RGB (246, 144, 45).
    static constexpr int PieRed = 246, PieGreen = 144, PieBlue = 45;
    static constexpr qreal IconSide = 20.0;

    double progress() const { return _progress; }
    void setProgress(double progress) { _progress = progress; }
    QString toolTip() const { return lookForProgress(_progress).toolTip; }

    /// Draws the icon centred in bounds, 20 by 20; the pie on top while converting.
    void paint(QPainter *painter, const QRectF &bounds) const;

private:
    double _progress = -1.0;
};
