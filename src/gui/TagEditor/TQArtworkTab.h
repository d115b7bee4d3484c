#pragma once

#include "core/Engine/Tags/VLMPicture.h"
#include "gui/TagEditor/ITQDraggingImageViewDelegate.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QSlider;
class TQDraggingImageView;
class VLMAudioFile;

/// The tag editor's artwork tab: the well, add, delete, drops and the scale slider.
/// Every change goes at once into the tag handle the editor gives it.
class TQArtworkTab : public QWidget, public ITQDraggingImageViewDelegate
{
    Q_OBJECT
public:
    explicit TQArtworkTab(std::function<VLMAudioFile *()> handle, QWidget *parent = nullptr);

    /// The unscaled artwork the scale slider works from; null without artwork.
    /// The entry's own cover is decoded on first use, so opening the editor on
    /// another tab costs no decoding of a large picture.
    QImage imgChangeBase() const;
    void setImgChangeBase(const QImage &image);
    /// A new entry: its cover becomes the base, and the slider is reset.
    void showEntry();
    /// Shows the entry's stored cover.
    void updateAlbumArtworkTab();
    void setEditable(bool editable);

    /// Opens the picture chooser as a sheet on the editor.
    void clickAdd();
    void clickDelete();
    /// The slider's action: scales the base artwork by value (0..100) and stores it.
    void scaleImage(int value);
    void didTQDraggingImageViewAcceptDrag(TQDraggingImageView *view, const QImage &image) override;

private:
    void resetImageSlider();
    void loadArtworkFile(const QString &path);
    /// Stores picture (image encoded) as the entry's one cover.
    void storeArtwork(const QImage &image, const VLMPicture &picture);
    /// The base encoded for the tag; any slider position whose image is at least the
    /// stored size gives this same picture, so it is encoded once per base.
    const VLMPicture &baseCoverPicture();
    /// The base becomes the entry's cover, still undecoded when its size can be read.
    void setImgChangeBaseFromEntry();
    /// picture decoded; decodes only when the bytes differ from the last call's.
    QImage decodeCover(const VLMPicture &picture) const;
    QImage storedCover();

    std::function<VLMAudioFile *()> handle;
    mutable QImage m_imgChangeBase;
    mutable std::optional<VLMPicture> m_basePending;
    mutable QSize m_baseSize;
    mutable bool m_baseHasTransparency = false;
    std::optional<VLMPicture> m_baseCoverPicture;
    mutable QByteArray m_coverBytes;
    mutable QImage m_coverImage;

    TQDraggingImageView *_ivArtworkImg = nullptr;
    QPushButton *_btnAddImg = nullptr;
    QPushButton *_btnDeleteImg = nullptr;
    QSlider *_sldScale = nullptr;
    QLabel *_lblArtworkNote = nullptr;
};
