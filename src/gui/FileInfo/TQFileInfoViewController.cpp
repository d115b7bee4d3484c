/*
 * Shows the details of one entry in captioned fields, with its cover on top and a button that
 * reveals the file. buildLayout creates the widgets once and registers every value label under its
 * object name. updateInfo then fetches the texts from TQFileInfoFields and sends each to the label
 * of the same name. Setting an entry only stores it, so setMusicInfo has to be followed by
 * updateInfo before the view changes.
 */
#include "gui/FileInfo/TQFileInfoViewController.h"

#include "gui/Platform/TQDesktopServices.h"
#include "gui/Widgets/TQElidedLabel.h"
#include "gui/Widgets/TQImageScaling.h"
#include "gui/Widgets/TQImages.h"
#include "gui/FileInfo/TQFileInfoFields.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

constexpr int kWidth = 360;
constexpr int kHeight = 560;

} // namespace

TQFileInfoViewController::TQFileInfoViewController(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TQFileInfoViewController"));
    setAccessibleName(tr("File Info"));
    // The layout comes first, because updateInfo uses the labels and the button it creates.
    // Calling updateInfo without an entry fills the fields with their texts for "unknown".
    buildLayout();
    resize(kWidth, kHeight);
    updateInfo();
}

void TQFileInfoViewController::buildLayout()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(6);

    _ivInfoArtwork = new QLabel(this);
    _ivInfoArtwork->setObjectName(QStringLiteral("_ivInfoArtwork"));
    _ivInfoArtwork->setFixedSize(kArtworkSide, kArtworkSide);
    _ivInfoArtwork->setAlignment(Qt::AlignCenter);
    _ivInfoArtwork->setFrameShape(QFrame::StyledPanel);
    _ivInfoArtwork->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(_ivInfoArtwork, 0, Qt::AlignHCenter);

    // Each addGroup call points this at the new group's form, so the addField calls that follow
    // land in the group added last.
    QFormLayout *form = nullptr;
    layout->addWidget(addGroup(tr("Tags"), &form));
    addField(form, tr("Title"), "_tfInfoTitle");
    addField(form, tr("Artist"), "_tfInfoArtist");
    addField(form, tr("Album"), "_tfInfoAlbum");
    addField(form, tr("Tag Format"), "_tfInfoTagFmt");
    addField(form, tr("Tag Version"), "_tfInfoId3Tag");

    layout->addWidget(addGroup(tr("Properties"), &form));
    addField(form, tr("Kind"), "_tfInfoKind");
    addField(form, tr("Format"), "_tfInfoFormat");
    addField(form, tr("Encoded With"), "_tfInfoEncodeWith");
    addField(form, tr("Channels"), "_tfInfoChannels");
    addField(form, tr("Channel Count"), "_tfInfoChannelsMod");
    addField(form, tr("Bit Rate"), "_tfInfoBitRate");
    addField(form, tr("Bit Rate Mode"), "_tfInfoBitRateMode");
    addField(form, tr("Sample Rate"), "_tfInfoSampleRate");
    addField(form, tr("Length"), "_tfInfoLength");
    addField(form, tr("Size"), "_tfInfoFileSize");

    QGroupBox *location = addGroup(tr("Location"), &form);
    layout->addWidget(location);
    // A path is cut in the middle, which keeps both its beginning and the file name readable.
    addField(form, tr("Where"), "_tfInfoWhere", Qt::ElideMiddle);
    addField(form, tr("Modified"), "_tfInfoDateMdf");

    // The icon of the desktop's theme is preferred; the built-in one is the fallback.
    m_btnReveal = new QPushButton(
        QIcon::fromTheme(QStringLiteral("system-file-manager"), TQImages::icon(QStringLiteral("reveal"))),
        tr("Show in File Manager"), location);
    m_btnReveal->setObjectName(QStringLiteral("_btnInfoReveal"));
    m_btnReveal->setAccessibleName(m_btnReveal->text());
    m_btnReveal->setToolTip(tr("Show the source file selected in the file manager"));
    connect(m_btnReveal, &QPushButton::clicked, this, &TQFileInfoViewController::clickOpenFile);
    auto *buttonRow = new QHBoxLayout;
    // The stretch takes up the free width and pushes the button to the right edge.
    buttonRow->addStretch();
    buttonRow->addWidget(m_btnReveal);
    form->addRow(buttonRow);
    layout->addStretch();

    // One caption column for all groups, so the values line up from group to group.
    int captionWidth = 0;
    // The widest caption must be known before any is set, hence two passes: widths of 40, 75 and
    // 60 make all three at least 75 wide. The measuring happens once, so a caption added after
    // this point would not be counted.
    for (const QLabel *caption : std::as_const(m_captions))
        captionWidth = qMax(captionWidth, caption->sizeHint().width());
    for (QLabel *caption : std::as_const(m_captions))
        caption->setMinimumWidth(captionWidth);
}

QGroupBox *TQFileInfoViewController::addGroup(const QString &title, QFormLayout **form)
{
    auto *group = new QGroupBox(title, this);
    group->setAccessibleName(title);
    *form = new QFormLayout(group);
    (*form)->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    (*form)->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    (*form)->setRowWrapPolicy(QFormLayout::DontWrapRows);
    (*form)->setVerticalSpacing(2);
    (*form)->setContentsMargins(8, 2, 8, 4);
    return group;
}

void TQFileInfoViewController::addField(QFormLayout *form, const QString &caption, const char *name,
                                        Qt::TextElideMode mode)
{
    // The form was installed on its group box, so parentWidget() is that box; it owns both labels,
    // and m_fields and m_captions merely refer to them.
    auto *value = new TQElidedLabel(form->parentWidget(), mode);
    // The name must equal a key of textsForEntry, or updateInfo never fills this label.
    value->setObjectName(QLatin1String(name));
    value->setAccessibleDescription(caption);
    auto *label = new QLabel(caption, form->parentWidget());
    label->setForegroundRole(QPalette::PlaceholderText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The buddy ties the caption to its value, which assistive tools can use to name the field.
    label->setBuddy(value);
    form->addRow(label, value);
    m_fields.insert(value->objectName(), value);
    m_captions.append(label);
}

void TQFileInfoViewController::setMusicInfo(const TQMusicInfoPtr &entry)
{
    // The shared pointer keeps the entry alive while it is shown, even if the list drops it.
    m_musicInfo = entry;
}

void TQFileInfoViewController::updateInfo()
{
    // Null is allowed here and gives a full set of texts, so nothing of the previous entry stays
    // behind.
    const QHash<QString, QString> texts = TQFileInfoFields::textsForEntry(m_musicInfo.get());
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        setField(it.key(), it.value());
    showArtwork();
    // Without a path there is nothing to reveal. This is also refreshed on each update, since the
    // path comes from the entry.
    m_btnReveal->setEnabled(m_musicInfo && !m_musicInfo->strFilePath.isEmpty());
}

void TQFileInfoViewController::setField(const QString &name, const QString &text)
{
    // A text without a matching label is skipped, so TQFileInfoFields may supply more texts than
    // the view shows.
    if (TQElidedLabel *field = m_fields.value(name))
        field->setFullText(text);
}

void TQFileInfoViewController::showArtwork()
{
    const QImage cover = TQFileInfoFields::artworkForEntry(m_musicInfo.get());
    if (cover.isNull()) {
        _ivInfoArtwork->setPixmap({});
        // A QLabel holds either a text or a pixmap, so setting this text replaces the previous
        // cover, and a later setPixmap replaces the text.
        _ivInfoArtwork->setText(tr("No Artwork"));
        _ivInfoArtwork->setAccessibleName(tr("No Artwork"));
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // The frame takes its width from both sides: a frame of 1 leaves the side minus 2 for the
    // picture.
    const int inner = kArtworkSide - 2 * _ivInfoArtwork->frameWidth();
    // The cover is scaled to device pixels and then marked with the ratio. At ratio 2 an inner
    // side of 100 becomes 200 pixels that still occupy 100 in the layout; without the mark it
    // would be drawn twice too large.
    QImage fitted = scaledImageToFitSize(cover, QSize(inner, inner) * ratio);
    fitted.setDevicePixelRatio(ratio);
    _ivInfoArtwork->setPixmap(QPixmap::fromImage(fitted));
    _ivInfoArtwork->setAccessibleName(tr("Artwork"));
}

QString TQFileInfoViewController::fieldText(const QString &fieldName) const
{
    const TQElidedLabel *field = m_fields.value(fieldName);
    // Returns the whole text, not the shortened form on screen; an unknown name gives an empty
    // string.
    return field ? field->fullText() : QString();
}

void TQFileInfoViewController::clickOpenFile()
{
    // The file is looked up by the entry's current path at the time of the click, not by the text
    // in the field.
    if (m_musicInfo)
        TQDesktopServices::revealFile(m_musicInfo->strFilePath);
}
