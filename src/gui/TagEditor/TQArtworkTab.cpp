/*
 * Shows an entry's cover and lets the user add, drop, delete or resize it, writing each change
 * straight to the tags it gets from a handle function. Scaling works from a base image that stays
 * untouched, so moving the slider back and forth does not lose quality step by step. The base, its
 * size, its transparency and its encoded form are kept together and must change together. A
 * separate one-picture cache, keyed by the encoded bytes, saves decoding the same cover twice.
 */
#include "gui/TagEditor/TQArtworkTab.h"

#include "core/Shared/TQUserDirs.h"
#include "core/Engine/Tags/VLMAudioFile.h"
#include "core/Model/TQDataEngine.h"
#include "core/Shared/TQLog.h"
#include "gui/TagEditor/TQArtworkEncoding.h"
#include "gui/TagEditor/TQDraggingImageView.h"
#include "gui/Widgets/TQImageScaling.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

namespace
{

/// A size as "{w, h}".
QString sizeText(const QSizeF &size)
{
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
    // One side, the driving one, moves in a straight line between the image's size and the well's,
    // and the other follows from the proportions. For 600 × 400 in a 300 × 300 well, the width
    // drives: 0 gives 300 × 200, 50 gives 450 × 300 and 100 gives the full 600 × 400.
    const double iw = image.width(), ih = image.height();
    const double vw = view.width(), vh = view.height();
    const double f = value / 100.0;
    bool widthDrives = false;
    double side = 0;
    if (iw > vw || ih > vh) {
        // When both sides are too large the longer one drives, otherwise the one that sticks out.
        widthDrives = (iw > vw && ih > vh) ? iw > ih : iw > vw;
        const double orig = widthDrives ? iw : ih;
        side = orig - (1.0 - f) * (orig - (widthDrives ? vw : vh));
    } else if (iw < vw || ih < vh) {
        // Here the slider enlarges: 0 keeps the image's own size and 100 brings the driving side
        // up to the well's. For 200 × 200 in a 300 × 300 well, 50 gives 250 × 250.
        widthDrives = (iw < vw && ih < vh) ? vw > vh : iw < vw;
        const double orig = widthDrives ? iw : ih;
        side = orig + f * ((widthDrives ? vw : vh) - orig);
    } else {
        return image;
    }
    const double other = widthDrives ? side * ih / iw : side * iw / ih;
    const QSizeF size = widthDrives ? QSizeF(side, other) : QSizeF(other, side);
    // A very thin image could round to nothing: 6000 × 5 fitted to a width of 300 has a height of
    // 0.25, which is raised to 1.
    return size.toSize().expandedTo(QSize(1, 1));
}

} // namespace

TQArtworkTab::TQArtworkTab(std::function<VLMAudioFile *()> tagHandle, QWidget *parent)
    : QWidget(parent), handle(std::move(tagHandle))
{
    _ivArtworkImg = new TQDraggingImageView;
    _ivArtworkImg->setObjectName(QStringLiteral("_ivArtworkImg"));
    _ivArtworkImg->setFixedSize(300, 300);
    // Accepted drops and pastes come back through didTQDraggingImageViewAcceptDrag().
    _ivArtworkImg->setDelegate(this);
    _btnAddImg = new QPushButton(tr("&Add\u2026"));
    _btnAddImg->setObjectName(QStringLiteral("_btnAddImg"));
    _btnAddImg->setAccessibleName(tr("Add"));
    _btnAddImg->setAutoDefault(false);
    _btnDeleteImg = new QPushButton(tr("&Delete"));
    _btnDeleteImg->setObjectName(QStringLiteral("_btnDeleteImg"));
    _btnDeleteImg->setAccessibleName(tr("Delete"));
    _btnDeleteImg->setAutoDefault(false);

    _sldScale = new QSlider(Qt::Horizontal);
    _sldScale->setObjectName(QStringLiteral("_sldScale"));
    _sldScale->setRange(0, 100);
    _sldScale->setPageStep(10);
    _sldScale->setAccessibleName(tr("Artwork size"));
    auto *scaleLabel = new QLabel(tr("&Size:"));
    scaleLabel->setBuddy(_sldScale);

    _lblArtworkNote = new QLabel;
    _lblArtworkNote->setObjectName(QStringLiteral("_lblArtworkNote"));
    _lblArtworkNote->setTextFormat(Qt::PlainText);
    _lblArtworkNote->setWordWrap(true);

    auto *side = new QVBoxLayout;
    side->addWidget(_btnAddImg);
    side->addWidget(_btnDeleteImg);
    side->addStretch(1);
    auto *top = new QHBoxLayout;
    top->addWidget(_ivArtworkImg);
    top->addLayout(side);
    top->addStretch(1);
    auto *scaleRow = new QHBoxLayout;
    scaleRow->addWidget(scaleLabel);
    scaleRow->addWidget(_sldScale, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(scaleRow);
    layout->addWidget(_lblArtworkNote);
    layout->addStretch(1);

    connect(_btnAddImg, &QPushButton::clicked, this, &TQArtworkTab::clickAdd);
    connect(_btnDeleteImg, &QPushButton::clicked, this, &TQArtworkTab::clickDelete);
    // valueChanged also fires when code moves the slider, which is why resetImageSlider() blocks
    // it.
    connect(_sldScale, &QSlider::valueChanged, this, &TQArtworkTab::scaleImage);
}

// Sets the base before the slider, whose position depends on the base's size. The well itself is
// filled by updateAlbumArtworkTab().
void TQArtworkTab::showEntry()
{
    setImgChangeBaseFromEntry();
    resetImageSlider();
}

void TQArtworkTab::updateAlbumArtworkTab()
{
    _ivArtworkImg->setImage(storedCover());
}

void TQArtworkTab::setEditable(bool editable)
{
    for (QWidget *control :
         std::initializer_list<QWidget *>{_btnAddImg, _btnDeleteImg, _ivArtworkImg, _sldScale})
        control->setEnabled(editable);
}

// Decodes a waiting cover at the first real need, so just showing an entry can do with the header.
// Clearing the pending picture makes this happen once.
QImage TQArtworkTab::imgChangeBase() const
{
    if (m_basePending) {
        m_imgChangeBase = decodeCover(*m_basePending);
        m_baseHasTransparency = TQArtworkEncoding::hasTransparency(m_imgChangeBase);
        // The decoded size replaces the one from the header; if decoding fails it is empty and
        // there is nothing to scale.
        m_baseSize = m_imgChangeBase.size();
        m_basePending.reset();
    }
    return m_imgChangeBase;
}

void TQArtworkTab::setImgChangeBase(const QImage &image)
{
    // A cover still waiting to be decoded would otherwise overwrite the new base on the next read.
    m_basePending.reset();
    m_imgChangeBase = image;
    m_baseSize = image.size();
    m_baseHasTransparency = TQArtworkEncoding::hasTransparency(image);
    // The encoded form belonged to the previous base; baseCoverPicture() makes a new one when
    // asked.
    m_baseCoverPicture.reset();
}

void TQArtworkTab::setImgChangeBaseFromEntry()
{
    VLMAudioFile *tags = handle();
    const VLMPictureList pictures = tags ? tags->albumImg() : VLMPictureList();
    // With several pictures in the tags, the last one counts as the cover, here and in
    // storedCover().
    const QSize size = pictures.isEmpty() ? QSize() : TQArtworkEncoding::imageSize(pictures.last().data);
    // Without a size from the header, the picture has to be decoded right away, since the slider
    // needs to know it.
    if (!size.isValid()) {
        setImgChangeBase(pictures.isEmpty() ? QImage() : decodeCover(pictures.last()));
        return;
    }
    // This call clears the pending picture and the size, so both are set after it.
    setImgChangeBase(QImage());
    m_basePending = pictures.last();
    m_baseSize = size;
}

// Encodes the base once and keeps the result, so several slider steps can store the same picture
// without encoding it again.
const VLMPicture &TQArtworkTab::baseCoverPicture()
{
    if (!m_baseCoverPicture) {
        const QImage base = imgChangeBase(); // decoding sets the transparency
        m_baseCoverPicture = TQArtworkEncoding::pictureForImage(base, m_baseHasTransparency);
    }
    return *m_baseCoverPicture;
}

QImage TQArtworkTab::decodeCover(const VLMPicture &picture) const
{
    // A picture that cannot be decoded is remembered as a null image, so it is not tried again
    // while the bytes stay the same.
    if (picture.data != m_coverBytes) {
        m_coverBytes = picture.data;
        m_coverImage = TQArtworkEncoding::imageFromPicture(picture);
    }
    return m_coverImage;
}

QImage TQArtworkTab::storedCover()
{
    VLMAudioFile *tags = handle();
    const VLMPictureList pictures = tags ? tags->albumImg() : VLMPictureList();
    return pictures.isEmpty() ? QImage() : decodeCover(pictures.last());
}

void TQArtworkTab::storeArtwork(const QImage &image, const VLMPicture &picture)
{
    VLMAudioFile *tags = handle();
    if (!tags)
        return;
    // Replaces whatever pictures the tags held with this single one.
    tags->setAlbumImg({picture});
    // The well already shows this image: the artwork tab need not decode it again.
    m_coverBytes = picture.data;
    m_coverImage = image;
}

void TQArtworkTab::clickAdd()
{
    auto *chooser = new QFileDialog(this, tr("Choose Artwork"),
                                    TQUserDirs::writableLocation(QStandardPaths::PicturesLocation));
    chooser->setObjectName(QStringLiteral("_dlgAddImg"));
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
    // open() does not wait, so the chosen file is handled in the accepted handler above, and the
    // dialog deletes itself on closing.
    chooser->open();
}

void TQArtworkTab::loadArtworkFile(const QString &path)
{
    const QImage image = TQArtworkEncoding::imageFromFile(path);
    // A refused file changes only the note; the shown cover, the base and the tags stay as they
    // were.
    if (image.isNull()) {
        _lblArtworkNote->setText(tr("This file is not a picture that can be used, or it is too large."));
        return;
    }
    _lblArtworkNote->clear();
    // The base has to be set before baseCoverPicture() is called below, or the previous cover
    // would be encoded and stored.
    setImgChangeBase(image);
    _ivArtworkImg->setImage(image);
    storeArtwork(image, baseCoverPicture());
    resetImageSlider();
}

void TQArtworkTab::clickDelete()
{
    setImgChangeBase(QImage());
    _ivArtworkImg->setImage(QImage());
    if (VLMAudioFile *tags = handle())
        tags->setAlbumImg({});
    // The cache is emptied along with the tags, so it no longer holds the deleted picture in
    // memory.
    m_coverBytes.clear();
    m_coverImage = QImage();
}

// Does the same as loading a file, except that the well is not set here: the view shows the image
// itself after this call.
void TQArtworkTab::didTQDraggingImageViewAcceptDrag(TQDraggingImageView *, const QImage &image)
{
    _lblArtworkNote->clear();
    setImgChangeBase(image);
    TQLog("the changed img = %s",
          qPrintable(QStringLiteral("<QImage %1, depth %2>").arg(sizeText(image.size())).arg(image.depth())));
    storeArtwork(image, baseCoverPicture());
    resetImageSlider();
}

void TQArtworkTab::resetImageSlider()
{
    // Without artwork the slider stays where it is.
    if (m_baseSize.isEmpty())
        return;
    // Both sides are measured against the well's height.
    const int wellHeight = _ivArtworkImg->height();
    const bool larger = m_baseSize.width() > wellHeight || m_baseSize.height() > wellHeight;
    // Without the blocker, moving the slider would run scaleImage() and rewrite the tags merely
    // because an entry was shown.
    const QSignalBlocker quiet(_sldScale);
    // Either end stands for the image's own size here: 100 for one larger than the well, 0 for a
    // smaller one.
    _sldScale->setValue(larger ? 100 : 0);
}

void TQArtworkTab::scaleImage(int value)
{
    // For a cover that was only measured so far, this is where it gets decoded.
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
    // When both sizes reach the storing limit, both would be shrunk to the same 1200 pixels, so
    // the base's encoded form serves. For a 3000 × 2000 base in the 300 pixel well, 50 gives 1650
    // × 1100 and reuses it, while 30 gives 1110 × 740 and is encoded anew.
    const bool storedAsBase =
        qMax(size.width(), size.height()) >= stored && qMax(base.width(), base.height()) >= stored;
    // The transparency is the base's: a scaled opaque cover may have part-covered edges.
    storeArtwork(scaled, storedAsBase ? baseCoverPicture()
                                      : TQArtworkEncoding::pictureForImage(scaled, m_baseHasTransparency));
}
