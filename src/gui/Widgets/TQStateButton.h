#pragma once

#include "core/Model/TQConvertState.h"

#include <QRectF>
#include <QString>

class QColor;
class QPainter;
class QPalette;

/// The conversion-state icon of a row. Rows are painted by the list's delegate,
/// so this is a painter with the icon's state rather than a widget.
class TQStateButton
{
public:
    /// What a row shows for a state and its percent done.
    struct Look {
        int p = 0;         ///< the percent done truncated toward zero
        QString imageName; ///< the state icon
        QString toolTip;
        bool converting = false; ///< draws the orange pie of p per cent
    };
    static Look lookFor(TQConvertState state, double progress = 0);

    /// The pie's colour, RGB (246, 144, 45).
    static constexpr int PieRed = 246, PieGreen = 144, PieBlue = 45;
    static constexpr qreal IconSide = 20.0;

    TQConvertState state() const { return _state; }
    double progress() const { return _progress; }
    void setState(TQConvertState state, double progress)
    {
        _state = state;
        _progress = progress;
    }
    QString toolTip() const { return lookFor(_state, _progress).toolTip; }

    /// Draws the icon centred in bounds, 20 by 20; the pie on top while converting,
    /// in the pie's colour as it reads on lightFill under palette.
    void paint(QPainter *painter, const QRectF &bounds, const QColor &lightFill, const QPalette &palette) const;

private:
    TQConvertState _state = TQConvertState::NotStarted;
    double _progress = 0;
};
