/*
 * Shows a file's text tags in a form and writes the user's edits back at once. The constructor
 * builds the fields and ties them to getters and setters in textTags; updateMetadataTab() fills
 * them through the getters, and textEdited writes through the setters. The file comes from
 * handle(), which is asked again at each fill and each edit, so the tab keeps no file pointer of
 * its own. A null handle means no file: filling empties the fields and edits are dropped.
 */
#include "gui/TagEditor/TQTagsTab.h"

#include "core/Engine/Tags/VLMAudioFile.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

TQTagsTab::TQTagsTab(std::function<VLMAudioFile *()> tagHandle, QWidget *parent)
    : QWidget(parent), handle(std::move(tagHandle))
{
    auto *form = new QFormLayout(this);
    _tfTitle = addTextField(form, "_tfTitle", tr("&Title:"));
    QLineEdit *artist = addTextField(form, "_tfArtist", tr("&Artist:"));
    QLineEdit *albumArtist = addTextField(form, "_tfAlbumArtist", tr("Album a&rtist:"));
    QLineEdit *composer = addTextField(form, "_tfComposer", tr("&Composer:"));
    QLineEdit *album = addTextField(form, "_tfAlbum", tr("Al&bum:"));
    QLineEdit *year = addTextField(form, "_tfYear", tr("&Year:"));
    _tfGrouping = addTextField(form, "_tfGrouping", tr("&Grouping:"));
    QLineEdit *genre = addTextField(form, "_tfGenre", tr("G&enre:"));
    QLineEdit *track = addTextField(form, "_tfTrackNum", tr("Trac&k number:"));
    QLineEdit *copyright = addTextField(form, "_tfCopyright", tr("C&opyright:"));
    QLineEdit *publisher = addTextField(form, "_tfPublisher", tr("P&ublisher:"));
    _tvComments = new QPlainTextEdit;
    _tvComments->setObjectName(QStringLiteral("_tvComments"));
    _tvComments->setAccessibleName(tr("Comments"));
    // Tab moves on, so the keyboard can leave the view.
    _tvComments->setTabChangesFocus(true);
    _tvComments->setMinimumHeight(60);
    form->addRow(tr("Comment&s:"), _tvComments);

    // Each row ties a field to two member functions, called on the current handle. The year field,
    // for one, reads date() and writes setDate().
    textTags = {
        {_tfTitle, &VLMAudioFile::title, &VLMAudioFile::setTitle},
        {artist, &VLMAudioFile::artist, &VLMAudioFile::setArtist},
        {albumArtist, &VLMAudioFile::albumArtist, &VLMAudioFile::setAlbumArtist},
        {composer, &VLMAudioFile::composer, &VLMAudioFile::setComposer},
        {album, &VLMAudioFile::album, &VLMAudioFile::setAlbum},
        {year, &VLMAudioFile::date, &VLMAudioFile::setDate},
        {genre, &VLMAudioFile::genre, &VLMAudioFile::setGenre},
        {track, &VLMAudioFile::track, &VLMAudioFile::setTrack},
        {copyright, &VLMAudioFile::copyright, &VLMAudioFile::setCopyright},
        {publisher, &VLMAudioFile::publisher, &VLMAudioFile::setPublisher},
    };
    // textEdited comes from the user only: filling a field never writes a tag, and a
    // tag of several values shown joined stays several values until it is edited.
    for (const TextTag &tag : std::as_const(textTags)) {
        // set is copied into the lambda, so it does not depend on the list's row staying in place.
        // Passing this as context ends the connection with the tab.
        connect(tag.field, &QLineEdit::textEdited, this, [this, set = tag.set](const QString &text) {
            if (VLMAudioFile *tags = handle())
                (tags->*set)(text);
        });
    }
    // The tab fills the view with its signals blocked.
    connect(_tvComments, &QPlainTextEdit::textChanged, this, [this] {
        if (VLMAudioFile *tags = handle())
            tags->setComment(_tvComments->toPlainText());
    });
}

// The form is installed on the tab, so addRow() also gives the field its parent. The row's label
// has the field as its buddy, which makes the letter after & move the focus there.
QLineEdit *TQTagsTab::addTextField(QFormLayout *form, const char *objectName, const QString &label)
{
    auto *field = new QLineEdit;
    field->setObjectName(QLatin1String(objectName));
    // "Album a&rtist:" is announced as "Album artist".
    field->setAccessibleName(QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    form->addRow(label, field);
    return field;
}

void TQTagsTab::updateMetadataTab()
{
    const VLMAudioFile *tags = handle();
    for (const TextTag &tag : std::as_const(textTags)) {
        tag.field->setText(tags ? (tags->*tag.get)() : QString());
        // setText() leaves the cursor at the end, which would scroll a long value to its tail.
        tag.field->setCursorPosition(0);
    }
    // Holds until the method returns. Without it setPlainText() would emit textChanged and write
    // the comment straight back to the file.
    const QSignalBlocker filling(_tvComments);
    _tvComments->setPlainText(tags ? tags->comment() : QString());
}

void TQTagsTab::setEditable(bool editable)
{
    for (const TextTag &tag : std::as_const(textTags))
        tag.field->setReadOnly(!editable);
    // These two are not in textTags, so the loop does not reach them.
    _tfGrouping->setReadOnly(!editable);
    _tvComments->setReadOnly(!editable);
}
