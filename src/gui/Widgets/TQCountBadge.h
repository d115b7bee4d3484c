#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;
class QPalette;

/// The count pill painted in a format tab, and the words a screen reader says for it.
namespace TQCountBadge {
/// The badge's own font: a smaller, bold variant of base.
QFont font(const QFont &base);
QSize size(const QFont &base, qint32 count);
/// Selected badges take the palette's highlight pair; the others a fixed grey with
/// white text, or its dark counterpart under a dark palette.
void paint(QPainter *painter, const QRect &rect, qint32 count, const QFont &base, const QPalette &palette,
           bool selected, bool enabled);
/// "1 item", "3 items".
QString accessibleCount(qint32 count);
} // namespace TQCountBadge
