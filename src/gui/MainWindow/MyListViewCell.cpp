/*
 * Paints one row of the file list and answers its tool tips. The static rectangle helpers derive
 * each zone from the row rectangle, and both paint() and helpEvent() use them, so what is drawn
 * and what is hit agree. Colours start as fixed light fills and pass through TQFixedPalette to
 * suit the palette in use. The hover row and its image are pushed in through setHover(), while the
 * left button's image is asked for when needed.
 */
#include "gui/MainWindow/MyListViewCell.h"

#include "gui/MainWindow/TQMusicListModel.h"
#include "gui/Widgets/TQFixedPalette.h"
#include "gui/Widgets/TQImages.h"
#include "gui/Widgets/TQStateButton.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>

namespace
{
constexpr int ButtonSide = 20;
constexpr int DurationWidth = 70;
constexpr int CodecWidth = 80;
constexpr int Gap = 8;

struct RowLayout {
    QRect name, artist, duration, codec;
};

// Works inwards from both buttons: the codec and duration columns keep their widths, and name and
// artist share what is left 6 to 4. A row at x 0 and 800 wide has the codec at 626, the duration
// at 548 and 474 for text from 66 on: a name of 284, then the artist at 358 with 182.
RowLayout layoutFor(const QRect &rowRect)
{
    // The view's rectangle can include the space below the row, so the height is set back to
    // RowHeight to centre the text on the background.
    const QRect row(rowRect.x(), rowRect.y(), rowRect.width(), MyListViewCell::RowHeight);
    const QRect state = MyListViewCell::stateIconRect(row);
    const int left = MyListViewCell::leftButtonRect(row).right() + 1 + Gap;
    const int codecRight = state.left() - Gap;
    RowLayout l;
    l.codec = QRect(codecRight - CodecWidth, row.top(), CodecWidth, row.height());
    l.duration = QRect(l.codec.left() - Gap - DurationWidth, row.top(), DurationWidth, row.height());
    // A very narrow row would give a negative width here.
    const int textWidth = qMax(0, l.duration.left() - Gap - left);
    const int nameWidth = textWidth * 6 / 10;
    l.name = QRect(left, row.top(), nameWidth, row.height());
    l.artist = QRect(left + nameWidth + Gap, row.top(), qMax(0, textWidth - nameWidth - Gap), row.height());
    return l;
}
} // namespace

MyListViewCell::MyListViewCell(QObject *parent) : QStyledItemDelegate(parent) {}

void MyListViewCell::setHover(int row, const QString &rightImage)
{
    hover = row;
    hoverImage = rightImage;
}

// The height is RowHeight, not the pitch, which leaves the point between two rows unpainted.
QRectF MyListViewCell::backgroundRect(const QRect &rowRect)
{
    return QRectF(rowRect.x() + Inset, rowRect.y(), rowRect.width() - 2 * Inset, RowHeight);
}

// QRect::right() is the last column inside, hence the + 1: a row at x 0 and 800 wide puts the
// button in columns 742 to 761, 5 below the top.
QRect MyListViewCell::rightButtonRect(const QRect &rowRect)
{
    const int right = rowRect.right() - Inset - Gap;
    return QRect(right - ButtonSide + 1, rowRect.top() + (RowHeight - ButtonSide) / 2, ButtonSide,
                 ButtonSide);
}

QRect MyListViewCell::leftButtonRect(const QRect &rowRect)
{
    return QRect(rowRect.left() + Inset + Gap, rowRect.top() + (RowHeight - ButtonSide) / 2, ButtonSide,
                 ButtonSide);
}

// As high as the row, so the icon's tool tip also answers above and below a button's height.
QRect MyListViewCell::stateIconRect(const QRect &rowRect)
{
    const QRect button = rightButtonRect(rowRect);
    return QRect(button.left() - Gap - ButtonSide, rowRect.top(), ButtonSide, RowHeight);
}

namespace
{
const QColor SelectedFill(61, 149, 226);
const QColor OddFill(243, 243, 243);
const QColor EvenFill(Qt::white);
const QColor SelectedText(Qt::white);
const QColor PlainText(32, 32, 32);

// The fill before any adaptation to the palette; rows count from 0, so the first is white.
QColor lightFill(int row, bool selected)
{
    if (selected)
        return SelectedFill;
    return row % 2 ? OddFill : EvenFill;
}
} // namespace

QColor MyListViewCell::backgroundColor(int row, bool selected, const QPalette &palette)
{
    return TQFixedPalette::surface(lightFill(row, selected), palette);
}

// ink() gets the same light fill that backgroundColor() hands to surface(), so text and background
// are worked out from one colour. Change the fill in lightFill(), or the two drift apart.
QColor MyListViewCell::textColor(int row, bool selected, const QPalette &palette)
{
    return TQFixedPalette::ink(selected ? SelectedText : PlainText, lightFill(row, selected), palette);
}

void MyListViewCell::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const QRect row = option.rect;
    // The view paints its rows with one painter, so the font and pens set here must not reach the
    // next row.
    painter->save();
    const QPalette &palette = option.palette;
    const QColor fill = lightFill(index.row(), selected);
    painter->fillRect(backgroundRect(row), backgroundColor(index.row(), selected, palette));
    if (option.state & QStyle::State_HasFocus) {
        QPen focus(TQFixedPalette::ink(selected ? SelectedText : SelectedFill, fill, palette));
        focus.setStyle(Qt::DotLine);
        painter->setPen(focus);
        // The half-point inset keeps the one-wide dotted line inside the background.
        painter->drawRect(backgroundRect(row).adjusted(0.5, 0.5, -0.5, -0.5));
    }

    const RowLayout l = layoutFor(row);
    const QColor text = textColor(index.row(), selected, palette);
    QFont font = option.font;
    painter->setFont(font);
    painter->setPen(text);
    const QFontMetrics metrics(font);
    auto draw = [&](const QRect &rect, const QString &value, Qt::Alignment align) {
        painter->drawText(rect, int(align | Qt::AlignVCenter),
                          metrics.elidedText(value, Qt::ElideRight, rect.width()));
    };
    draw(l.name, index.data(Qt::DisplayRole).toString(), Qt::AlignLeft);
    // The columns after the name are drawn fainter, but less so on the blue of a selected row.
    QColor secondary = text;
    secondary.setAlphaF(selected ? 0.9f : 0.7f);
    painter->setPen(secondary);
    draw(l.artist, index.data(TQMusicListModel::ArtistRole).toString(), Qt::AlignLeft);
    draw(l.duration, index.data(TQMusicListModel::DurationTextRole).toString(), Qt::AlignRight);
    draw(l.codec, index.data(TQMusicListModel::CodecRole).toString().toUpper(), Qt::AlignHCenter);

    // A temporary filled from the model on each paint, so no state is kept per row.
    TQStateButton state;
    state.setState(TQConvertState(index.data(TQMusicListModel::StateRole).toInt()),
                   index.data(TQMusicListModel::ProgressRole).toDouble());
    state.paint(painter, stateIconRect(row), fill, palette);

    // Empty until setLeftImageSource() is called, and calling an empty std::function throws.
    if (leftImage) {
        const QString image = leftImage(index.row(), index.row() == hover);
        if (!image.isEmpty()) {
            const QRect button = leftButtonRect(row);
            painter->drawPixmap(
                button, TQImages::pixmap(image, button.size(), painter->device()->devicePixelRatioF()));
        }
    }
    if (index.row() == hover && !hoverImage.isEmpty()) {
        const QRect button = rightButtonRect(row);
        painter->drawPixmap(
            button, TQImages::pixmap(hoverImage, button.size(), painter->device()->devicePixelRatioF()));
    }
    painter->restore();
}

// The width falls back to 400 when the option has none.
QSize MyListViewCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width() > 0 ? option.rect.width() : 400, RowPitch);
}

bool MyListViewCell::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                               const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // The first zone that matches decides: state icon, hover button, left button, then the name
    // for the rest of the row. The left image is asked for as hovered, since the pointer is on it.
    QString tip;
    // A state icon without a tip does not fall back to the name; the empty text hides the tool tip
    // below.
    if (stateIconRect(option.rect).contains(event->pos()))
        tip = index.data(Qt::ToolTipRole).toString();
    else if (index.row() == hover && !hoverImage.isEmpty() &&
             rightButtonRect(option.rect).contains(event->pos()))
        tip = hoverImage == QLatin1String("cancel") ? tr("Cancel the conversion of this file")
                                                    : tr("Edit the tags");
    else if (leftImage && leftButtonRect(option.rect).contains(event->pos()) &&
             !leftImage(index.row(), true).isEmpty())
        tip = leftImage(index.row(), true) == QLatin1String("stop.png") ? tr("Stop") : tr("Play");
    else
        tip = index.data(Qt::DisplayRole).toString();
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    // Names come from files: always shown as plain text.
    QToolTip::showText(event->globalPos(), Qt::convertFromPlainText(tip), view->viewport(), option.rect);
    return true;
}
