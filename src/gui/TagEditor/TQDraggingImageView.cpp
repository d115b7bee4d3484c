/*
 * Turns dropped or pasted data into one picture and paints it centred in the widget. Drop and
 * paste both run through acceptDropData, which screens the data by its formats, decodes it, tells
 * the delegate and then calls setImage. Painting uses a pixmap prepared beforehand by
 * updateShownPixmap, so that must run again whenever the picture or the widget's size changes.
 */
#include "gui/TagEditor/TQDraggingImageView.h"

#include "gui/TagEditor/ITQDraggingImageViewDelegate.h"
#include "gui/TagEditor/TQArtworkEncoding.h"
#include "gui/Widgets/TQImageScaling.h"
#include "gui/Widgets/TQViewAccessibility.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

namespace
{

/// Encoded picture types taken from a drop, in the order they are tried.
const QStringList &imageMimeTypes()
{
    static const QStringList types{QStringLiteral("image/png"), QStringLiteral("image/jpeg"),
                                   QStringLiteral("image/tiff")};
    return types;
}

// Web addresses are skipped; an empty string means that no local file is listed.
QString firstLocalFile(const QMimeData *data)
{
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
}

} // namespace

TQDraggingImageView::TQDraggingImageView(QWidget *parent) : QWidget(parent)
{
    installViewAccessibility();
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Artwork"));
    setAccessibleDescription(tr("No picture"));
    setToolTip(tr("Drop a picture here, or paste one"));
}

// The pixmap is rebuilt before the repaint is queued, because paintEvent draws only m_shown and
// never looks at m_image.
void TQDraggingImageView::setImage(const QImage &image)
{
    m_image = image;
    setAccessibleDescription(image.isNull()
                                 ? tr("No picture")
                                 : tr("Picture, %1 by %2 pixels").arg(image.width()).arg(image.height()));
    updateShownPixmap();
    update();
}

// Looks at the offered formats without decoding, so it is cheap enough for every drag move. Any
// local file passes here, whatever its type; whether it really is a picture shows only when
// acceptDropData decodes it.
bool TQDraggingImageView::canAcceptData(const QMimeData *data)
{
    if (!data)
        return false;
    if (data->hasImage())
        return true;
    for (const QString &type : imageMimeTypes()) {
        if (data->hasFormat(type))
            return true;
    }
    return !firstLocalFile(data).isEmpty();
}

// Needs non-null data, which acceptDropData ensures by calling canAcceptData first. The first
// source present decides: if its bytes do not decode, the later ones are not tried.
QImage TQDraggingImageView::imageFromData(const QMimeData *data)
{
    if (data->hasImage()) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        // This image arrives already decoded, so the side limit is checked here; one side over it
        // is enough for a null result.
        if (image.width() > TQArtworkEncoding::kMaxInputSide ||
            image.height() > TQArtworkEncoding::kMaxInputSide)
            return {};
        return image;
    }
    for (const QString &type : imageMimeTypes()) {
        if (data->hasFormat(type))
            return TQArtworkEncoding::imageFromData(data->data(type));
    }
    const QString path = firstLocalFile(data);
    return path.isEmpty() ? QImage() : TQArtworkEncoding::imageFromFile(path);
}

bool TQDraggingImageView::acceptDropData(const QMimeData *data)
{
    if (!isEnabled() || !canAcceptData(data))
        return false;
    const QImage image = imageFromData(data);
    if (image.isNull())
        return false;
    if (m_delegate)
        m_delegate->didTQDraggingImageViewAcceptDrag(this, image);
    setImage(image);
    return true;
}

QSize TQDraggingImageView::sizeHint() const
{
    return {300, 300};
}

void TQDraggingImageView::updateShownPixmap()
{
    m_shown = QPixmap();
    if (m_image.isNull() || size().isEmpty())
        return;
    // Shown at its own size when it fits, else fitted: the scale slider relies on it.
    QSizeF shown = m_image.size();
    if (shown.width() > width() || shown.height() > height())
        shown = scaledSizeToFitSize(m_image, QSizeF(size()));
    // On a screen with ratio 2, a picture shown at 300 by 300 needs 600 by 600 real pixels; a
    // source of just that size is used unscaled. The minimum of 1 keeps a very thin picture from
    // rounding to nothing.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (shown * ratio).toSize().expandedTo(QSize(1, 1));
    m_shown = QPixmap::fromImage(pixels == m_image.size()
                                     ? m_image
                                     : m_image.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Without the ratio, paintEvent would get the size in real pixels and draw the picture too
    // large.
    m_shown.setDevicePixelRatio(ratio);
}

void TQDraggingImageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    if (!m_shown.isNull()) {
        const QSizeF shown = m_shown.deviceIndependentSize();
        const QPointF origin((width() - shown.width()) / 2, (height() - shown.height()) / 2);
        if (!isEnabled())
            painter.setOpacity(0.5);
        painter.drawPixmap(origin, m_shown);
        // Full opacity again, so the border is not dimmed along with a disabled picture.
        painter.setOpacity(1.0);
    } else {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                         tr("Drop a picture here"));
    }
    const bool focused = hasFocus();
    painter.setPen(QPen(palette().color(focused ? QPalette::Highlight : QPalette::Mid), focused ? 2 : 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void TQDraggingImageView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateShownPixmap();
}

void TQDraggingImageView::keyPressEvent(QKeyEvent *event)
{
    // The paste key is consumed even when the clipboard has no usable picture; the beep is then
    // the only response.
    if (event->matches(QKeySequence::Paste)) {
        if (!acceptDropData(QApplication::clipboard()->mimeData()))
            QApplication::beep();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TQDraggingImageView::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

void TQDraggingImageView::dragMoveEvent(QDragMoveEvent *event)
{
    if (!canAcceptData(event->mimeData()))
        return event->ignore();
    // Forced to copy, so that a source proposing a move is not told to remove its original. A
    // plain accept() keeps this choice, where acceptProposedAction() would put the proposed action
    // back.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void TQDraggingImageView::dropEvent(QDropEvent *event)
{
    if (!acceptDropData(event->mimeData()))
        return event->ignore();
    event->setDropAction(Qt::CopyAction);
    event->accept();
}
