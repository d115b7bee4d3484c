#pragma once

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <array>

/// A patterned background inside a nine-part frame. Missing images are left out.
class TQBottomBkgView : public QWidget
{
    Q_OBJECT

public:
    explicit TQBottomBkgView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    /// Parts in reading order: top left, top, top right, left, centre, right, bottom
    /// left, bottom, bottom right; an empty name leaves the part out.
    using NineParts = std::array<QString, 9>;

    /// The named image at its natural size for this view's pixel ratio; null when missing.
    QPixmap image(const QString &name);
    void drawNinePartImage(QPainter &painter, const QRectF &rect, const NineParts &parts);

    QHash<QString, QPixmap> m_images;
};
