#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

class ITQDraggingImageViewDelegate;
class QMimeData;

/// The artwork well: shows one picture centred at its aspect ratio and takes
/// pictures dropped or pasted on it (image data, or a PNG, JPEG or TIFF file).
class TQDraggingImageView : public QWidget
{
    Q_OBJECT

public:
    explicit TQDraggingImageView(QWidget *parent = nullptr);

    QImage image() const { return m_image; }
    /// A null image clears the well.
    void setImage(const QImage &image);

    ITQDraggingImageViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(ITQDraggingImageViewDelegate *delegate) { m_delegate = delegate; }

    /// Whether data offers something the well may take (checked on drag enter).
    static bool canAcceptData(const QMimeData *data);
    /// Takes the picture in data: image data first, then the first local file.
    /// False, with nothing changed, when it holds no usable picture or the well is
    /// disabled. The drop and the paste go through here.
    bool acceptDropData(const QMimeData *data);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    static QImage imageFromData(const QMimeData *data);
    /// The picture scaled once to the well's size, so painting a large cover is cheap.
    void updateShownPixmap();

    QImage m_image;
    QPixmap m_shown;
    ITQDraggingImageViewDelegate *m_delegate = nullptr;
};
