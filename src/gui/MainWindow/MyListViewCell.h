#pragma once

#include <QStyledItemDelegate>
#include <functional>

/// Paints the rows of the file list: 30 points high, the background inset by 30
/// on both sides (selected blue, odd grey, even white), name, artist, duration,
/// codec, the state icon and the hover button. The fills are fixed and turn to their
/// dark counterparts under a dark palette, with text that keeps its contrast.
class MyListViewCell : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 30;
    /// A row and the 1-point space below it.
    static constexpr int RowPitch = RowHeight + 1;
    static constexpr int Inset = 30;

    explicit MyListViewCell(QObject *parent = nullptr);

    /// The hover button of the row under the pointer: its image, or empty for none.
    void setHover(int row, const QString &rightImage);
    /// Asked for each painted row: its preview button image, or empty.
    void setLeftImageSource(std::function<QString(int row, bool hovered)> source) { leftImage = std::move(source); }
    int hoverRow() const { return hover; }

    static QRectF backgroundRect(const QRect &rowRect);
    static QRect rightButtonRect(const QRect &rowRect);
    static QRect leftButtonRect(const QRect &rowRect);
    static QRect stateIconRect(const QRect &rowRect);
    static QColor backgroundColor(int row, bool selected, const QPalette &palette);
    static QColor textColor(int row, bool selected, const QPalette &palette);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    int hover = -1;
    QString hoverImage;
    std::function<QString(int, bool)> leftImage;
};
