// The editor's artwork tab: add, delete, drops and the scale slider.
#include "Windows/TQMetadataEditWndCtlr.h"

#include "Common/Util/TQUserDirs.h"
#include "Engine/Tags/VLMAudioFile.h"
#include "Model/TQDataEngine.h"
#include "Shared/TQLog.h"
#include "Views/TQArtworkEncoding.h"
#include "Views/TQDraggingImageView.h"
#include "Views/TQImageScaling.h"

#include <QFileDialog>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

namespace
{

/// A size as "{w, h}".
QString sizeText(const QSizeF &size)
{
    // A whole number prints without a decimal point, so a 300 by 200 picture reads "{300, 200}"
    // whether it comes in as QSize or QSizeF.
    return QStringLiteral("{%1, %2}").arg(QString::number(size.width()), QString::number(size.height()));
}

/// "*.png *.jpeg *.jpg" from the catalogue's types; the chooser matches them in any case.
QString imagePatterns()
{
    QStringList patterns;
    for (const QString &type : TQDataEngine::getCanUseImageType())
        patterns << QStringLiteral("*.") + type.toLower();
    return patterns.join(QLatin1Char(' '));
}

/// The size the slider value gives the base image inside the well; its own size
/// when it matches the well exactly.
QSize scaledArtworkSize(const QSize &image, const QSize &view, int value)
{
    // The sides are doubles so that the ratios below keep their fractions. The caller has ruled
    // out a null base, so neither division at the end meets a zero side.
    const double iw = image.width(), ih = image.height();
    const double vw = view.width(), vh = view.height();
    const double f = value / 100.0;
    bool widthDrives = false;
    double side = 0;
    if (iw > vw || ih > vh) {
        // When both sides exceed the well the longer image side drives, otherwise the one that
        // sticks out. Value 100 keeps the image's own size and 0 brings the driving side down to
        // the well: 1000x500 in a 200x200 well at 50 gives 1000 - 0.5 * 800 = 600, so 600x300.
        widthDrives = (iw > vw && ih > vh) ? iw > ih : iw > vw;
        const double orig = widthDrives ? iw : ih;
        side = orig - (1.0 - f) * (orig - (widthDrives ? vw : vh));
    } else if (iw < vw || ih < vh) {
        // Here the scale runs the other way: 0 is the image's own size and 100 stretches the
        // driving side to the well. 100x50 in a 300x200 well at 50 gives 100 + 0.5 * 200 = 200, so
        // 200x100.
        widthDrives = (iw < vw && ih < vh) ? vw > vh : iw < vw;
        const double orig = widthDrives ? iw : ih;
        side = orig + f * ((widthDrives ? vw : vh) - orig);
    } else {
        return image;
    }
    const double other = widthDrives ? side * ih / iw : side * iw / ih;
    const QSizeF size = widthDrives ? QSizeF(side, other) : QSizeF(other, side);
    // A very flat picture can round to nothing: 4000x2 brought down to a width of 200 has a height
    // of 0.1. One pixel is the least, so the scaler never gets an empty size.
    return size.toSize().expandedTo(QSize(1, 1));
}

} // namespace

QImage TQMetadataEditWndCtlr::imgChangeBase() const
{
    // The decoded size replaces the one read from the bytes. Dropping the pending picture comes
    // last because it is the decoder's input, and it makes this a one-time step even when decoding
    // gives a null image.
    if (m_basePending) {
        m_imgChangeBase = decodeCover(*m_basePending);
        m_baseHasTransparency = TQArtworkEncoding::hasTransparency(m_imgChangeBase);
        m_baseSize = m_imgChangeBase.size();
        m_basePending.reset();
    }
    return m_imgChangeBase;
}

void TQMetadataEditWndCtlr::setImgChangeBase(const QImage &image)
{
    // A pending cover left here would overwrite the new base at the next imgChangeBase().
    m_basePending.reset();
    m_imgChangeBase = image;
    m_baseSize = image.size();
    m_baseHasTransparency = TQArtworkEncoding::hasTransparency(image);
    // The encoded copy belongs to the old base. Callers therefore set the base first and ask
    // baseCoverPicture() afterwards.
    m_baseCoverPicture.reset();
}

void TQMetadataEditWndCtlr::setImgChangeBaseFromEntry()
{
    VLMAudioFile *tags = handle();
    const VLMPictureList pictures = tags ? tags->albumImg() : VLMPictureList();
    // With several pictures the last one counts as the cover, the same choice as in storedCover().
    const QSize size = pictures.isEmpty() ? QSize() : TQArtworkEncoding::imageSize(pictures.last().data);
    if (!size.isValid()) {
        setImgChangeBase(pictures.isEmpty() ? QImage() : decodeCover(pictures.last()));
        return;
    }
    // This call clears the pending picture and the size, so both are filled in after it.
    setImgChangeBase(QImage());
    m_basePending = pictures.last();
    m_baseSize = size;
}

const VLMPicture &TQMetadataEditWndCtlr::baseCoverPicture()
{
    if (!m_baseCoverPicture) {
        // The decode is a statement of its own because the order in which arguments are evaluated
        // is unspecified: inside the call below, the flag could be read before it is set.
        const QImage base = imgChangeBase(); // decoding sets the transparency
        m_baseCoverPicture = TQArtworkEncoding::pictureForImage(base, m_baseHasTransparency);
    }
    return *m_baseCoverPicture;
}

QImage TQMetadataEditWndCtlr::decodeCover(const VLMPicture &picture) const
{
    // The bytes are the cache key and are kept even when decoding fails, so a broken cover is
    // tried once and not at every tab change.
    if (picture.data != m_coverBytes) {
        m_coverBytes = picture.data;
        m_coverImage = TQArtworkEncoding::imageFromPicture(picture);
    }
    return m_coverImage;
}

QImage TQMetadataEditWndCtlr::storedCover()
{
    VLMAudioFile *tags = handle();
    const VLMPictureList pictures = tags ? tags->albumImg() : VLMPictureList();
    return pictures.isEmpty() ? QImage() : decodeCover(pictures.last());
}

void TQMetadataEditWndCtlr::storeArtwork(const QImage &image, const VLMPicture &picture)
{
    VLMAudioFile *tags = handle();
    if (!tags)
        return;
    // The one-item list replaces whatever pictures the tag held, not just the last.
    tags->setAlbumImg({picture});
    // The well already shows this image: the artwork tab need not decode it again.
    m_coverBytes = picture.data;
    m_coverImage = image;
}

void TQMetadataEditWndCtlr::clickAdd()
{
    auto *chooser = new QFileDialog(this, tr("Choose Artwork"),
                                    TQUserDirs::writableLocation(QStandardPaths::PicturesLocation));
    chooser->setObjectName(QStringLiteral("_dlgAddImg"));
    // The dialog lives on the heap because open() returns at once; it deletes itself on closing.
    // With the editor as the connection's context, the lambda cannot run after the editor is gone.
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->setWindowModality(Qt::WindowModal);
    chooser->setFileMode(QFileDialog::ExistingFile);
    chooser->setAcceptMode(QFileDialog::AcceptOpen);
    chooser->setNameFilter(tr("Pictures (%1)").arg(imagePatterns()));
    connect(chooser, &QFileDialog::accepted, this, [this, chooser] {
        const QStringList files = chooser->selectedFiles();
        if (!files.isEmpty())
            loadArtworkFile(files.first());
    });
    chooser->open();
}

void TQMetadataEditWndCtlr::loadArtworkFile(const QString &path)
{
    const QImage image = TQArtworkEncoding::imageFromFile(path);
    // A failed load changes only the note: base, well and stored cover stay as they were.
    if (image.isNull()) {
        _lblArtworkNote->setText(tr("This file is not a picture that can be used, or it is too large."));
        return;
    }
    _lblArtworkNote->clear();
    setImgChangeBase(image);
    _ivArtworkImg->setImage(image);
    storeArtwork(image, baseCoverPicture());
    resetImageSlider();
}

void TQMetadataEditWndCtlr::clickDelete()
{
    // With a null base scaleImage() returns early, so moving the slider cannot bring the deleted
    // picture back.
    setImgChangeBase(QImage());
    _ivArtworkImg->setImage(QImage());
    if (VLMAudioFile *tags = handle())
        tags->setAlbumImg({});
    // The decode cache must match the now empty tag, or it would hold on to the deleted picture.
    m_coverBytes.clear();
    m_coverImage = QImage();
}

void TQMetadataEditWndCtlr::didTQDraggingImageViewAcceptDrag(TQDraggingImageView *, const QImage &image)
{
    _lblArtworkNote->clear();
    // The image is not handed to the well here, unlike in loadArtworkFile(): the drop came from
    // that view.
    setImgChangeBase(image);
    TQLog("the changed img = %s",
          qPrintable(QStringLiteral("<QImage %1, depth %2>").arg(sizeText(image.size())).arg(image.depth())));
    storeArtwork(image, baseCoverPicture());
    resetImageSlider();
}

void TQMetadataEditWndCtlr::resetImageSlider()
{
    if (!m_baseSize.isValid())
        return;
    // Both sides are measured against the well's height.
    const int wellHeight = _ivArtworkImg->height();
    const bool larger = m_baseSize.width() > wellHeight || m_baseSize.height() > wellHeight;
    // Placing the handle must not pass for a user's move, which would scale and store the cover
    // again.
    const QSignalBlocker quiet(_sldScale);
    _sldScale->setValue(larger ? 100 : 0);
}

void TQMetadataEditWndCtlr::scaleImage(int value)
{
    // Each position is worked out from the base and not from the last scaled image, so dragging
    // back and forth loses no quality.
    const QImage base = imgChangeBase();
    if (base.isNull())
        return;
    const QSize size = scaledArtworkSize(base.size(), _ivArtworkImg->size(), value);
    const QImage scaled = size == base.size() ? base : scaledImageToFitSize(base, size);
    if (scaled.isNull())
        return;
    TQLog("The orisize = %s, destsize = %s", qPrintable(sizeText(base.size())), qPrintable(sizeText(size)));
    _ivArtworkImg->setImage(scaled);
    const int stored = TQArtworkEncoding::kMaxStoredSide;
    // Both must reach the limit: a small base that is enlarged past it is not the same picture as
    // the base encoded, so it gets its own encoding.
    const bool storedAsBase =
        qMax(size.width(), size.height()) >= stored && qMax(base.width(), base.height()) >= stored;
    // The transparency is the base's: a scaled opaque cover may have part-covered edges.
    storeArtwork(scaled, storedAsBase ? baseCoverPicture()
                                      : TQArtworkEncoding::pictureForImage(scaled, m_baseHasTransparency));
}
