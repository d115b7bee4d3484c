/*
 * Builds the modal metadata editor and ties its widgets to the tags of the current entry. The
 * constructor builds the three tabs, then the busy note and the buttons, and only then makes the
 * connections, which need the widgets and the field table that the tab builders leave behind. An
 * edit goes straight from a widget's signal through handle() to a setter of the entry's
 * VLMAudioFile. The owner is asked about neighbouring entries through a delegate set after
 * construction.
 */
#include "Windows/TQMetadataEditWndCtlr.h"

#include "Engine/Tags/VLMAudioFile.h"
#include "Views/TQDraggingImageView.h"
#include "Views/TQTipsView.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

/// "&Title:" as a screen reader says it.
QString accessibleLabel(QString label)
{
    return label.remove(QLatin1Char('&')).remove(QLatin1Char(':'));
}

QPlainTextEdit *makeTextView(const char *objectName, const QString &accessibleName)
{
    auto *view = new QPlainTextEdit;
    view->setObjectName(QLatin1String(objectName));
    view->setAccessibleName(accessibleName);
    // Tab moves on, so the keyboard can leave the view.
    view->setTabChangesFocus(true);
    return view;
}

QPushButton *makeButton(const char *objectName, const QString &title)
{
    auto *button = new QPushButton(title);
    button->setObjectName(QLatin1String(objectName));
    button->setAccessibleName(accessibleLabel(title).remove(QChar(0x2026)));
    // Push buttons in a dialog are auto-default, so Enter could press one of these instead of OK.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TQMetadataEditWndCtlr::TQMetadataEditWndCtlr(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TQMetadataEditWndCtlr"));
    setModal(true);
    setWindowTitle(tr("Metadata"));
    setAccessibleName(tr("Metadata editor"));

    _tabView = new QTabWidget;
    _tabView->setObjectName(QStringLiteral("_tabView"));
    _tabView->setAccessibleName(tr("Tag groups"));
    // The first tab added becomes current and emits currentChanged. That signal is connected
    // further down, so updateTabView() doesn't run on a half-built window.
    _tabView->addTab(buildMetadataTab(), tr("&Metadata"));
    _tabView->addTab(buildArtworkTab(), tr("Art&work"));
    _tabView->addTab(buildLyricsTab(), tr("&Lyrics"));

    _lblBusy = new QLabel(QStringLiteral("Being converted: the tags are read-only until the run ends"));
    _lblBusy->setObjectName(QStringLiteral("_lblBusy"));
    _lblBusy->setTextFormat(Qt::PlainText);
    // A label takes no focus by default; with this, keyboard and screen-reader users can reach the
    // note.
    _lblBusy->setFocusPolicy(Qt::StrongFocus);
    _lblBusy->setAccessibleName(_lblBusy->text());
    _lblBusy->hide();

    _btnPre = makeButton("_btnPre", tr("&Previous"));
    _btnNext = makeButton("_btnNext", tr("&Next"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    _btnOk = buttons->button(QDialogButtonBox::Ok);
    _btnOk->setObjectName(QStringLiteral("_btnOk"));
    _btnOk->setAccessibleName(tr("OK"));
    _btnOk->setDefault(true);
    _btnCancel = buttons->button(QDialogButtonBox::Cancel);
    _btnCancel->setObjectName(QStringLiteral("_btnCancel"));
    _btnCancel->setAccessibleName(tr("Cancel"));

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(_btnPre);
    bottom->addWidget(_btnNext);
    bottom->addStretch(1);
    bottom->addWidget(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(_tabView, 1);
    layout->addWidget(_lblBusy);
    layout->addLayout(bottom);

    // Only prepared here, not started; while it runs, refreshBusyState() is called twice a second.
    _timerBusy = new QTimer(this);
    _timerBusy->setInterval(500);

    connect(_btnPre, &QPushButton::clicked, this, &TQMetadataEditWndCtlr::clickPre);
    connect(_btnNext, &QPushButton::clicked, this, &TQMetadataEditWndCtlr::clickNext);
    // OK and Cancel are connected one by one and the box's accepted and rejected stay unused, so
    // neither button closes the dialog by itself.
    connect(_btnOk, &QPushButton::clicked, this, &TQMetadataEditWndCtlr::clickOk);
    connect(_btnCancel, &QPushButton::clicked, this, &TQMetadataEditWndCtlr::clickCancel);
    connect(_btnAddImg, &QPushButton::clicked, this, &TQMetadataEditWndCtlr::clickAdd);
    connect(_btnDeleteImg, &QPushButton::clicked, this, &TQMetadataEditWndCtlr::clickDelete);
    connect(_sldScale, &QSlider::valueChanged, this, &TQMetadataEditWndCtlr::scaleImage);
    connect(_tabView, &QTabWidget::currentChanged, this, &TQMetadataEditWndCtlr::updateTabView);
    connect(_timerBusy, &QTimer::timeout, this, &TQMetadataEditWndCtlr::refreshBusyState);
    connectEditing();

    // What loading the window does once: the well reports to the editor, then the
    // empty editor is set up as setMusicInfo would.
    _ivArtworkImg->setDelegate(this);
    // No entry is set yet, so handle() gives nullptr and these calls have to cope with that.
    updateButtonState();
    applyEditState();
    updateTabView();
    // Wide enough for the cannot-edit message to show whole.
    setMinimumWidth(tipsView()->sizeHint().width());
}

TQMetadataEditWndCtlr::~TQMetadataEditWndCtlr() = default;

// addRow() makes the label from the text and sets the field as its buddy, so the letter after &
// moves the focus to the field. The field gets the form's page as its parent, which then owns it.
QLineEdit *TQMetadataEditWndCtlr::addTextField(QFormLayout *form, const char *objectName,
                                               const QString &label)
{
    auto *field = new QLineEdit;
    field->setObjectName(QLatin1String(objectName));
    field->setAccessibleName(accessibleLabel(label));
    form->addRow(label, field);
    return field;
}

// The letters after & differ within this page and from those of the tabs and of Previous and Next,
// which are on screen at the same time; a repeated one would make the shortcut ambiguous.
QWidget *TQMetadataEditWndCtlr::buildMetadataTab()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    _tfTitle = addTextField(form, "_tfTitle", tr("&Title:"));
    _tfArtist = addTextField(form, "_tfArtist", tr("&Artist:"));
    _tfAlbumArtist = addTextField(form, "_tfAlbumArtist", tr("Album a&rtist:"));
    _tfComposer = addTextField(form, "_tfComposer", tr("&Composer:"));
    _tfAlbum = addTextField(form, "_tfAlbum", tr("Al&bum:"));
    _tfYear = addTextField(form, "_tfYear", tr("&Year:"));
    _tfGrouping = addTextField(form, "_tfGrouping", tr("&Grouping:"));
    _tfGenre = addTextField(form, "_tfGenre", tr("G&enre:"));
    _tfTrackNum = addTextField(form, "_tfTrackNum", tr("Trac&k number:"));
    _tfCopyright = addTextField(form, "_tfCopyright", tr("C&opyright:"));
    _tfPublisher = addTextField(form, "_tfPublisher", tr("P&ublisher:"));
    _tvComments = makeTextView("_tvComments", tr("Comments"));
    _tvComments->setMinimumHeight(60);
    form->addRow(tr("Comment&s:"), _tvComments);

    // A row ties a line field to the getter and setter of one tag. connectEditing() walks this
    // table, so a new line field needs a row here to be written. The year field carries the date
    // tag. The multi-line views need another signal and are connected separately.
    textTags = {
        {_tfTitle, &VLMAudioFile::title, &VLMAudioFile::setTitle},
        {_tfArtist, &VLMAudioFile::artist, &VLMAudioFile::setArtist},
        {_tfAlbumArtist, &VLMAudioFile::albumArtist, &VLMAudioFile::setAlbumArtist},
        {_tfComposer, &VLMAudioFile::composer, &VLMAudioFile::setComposer},
        {_tfAlbum, &VLMAudioFile::album, &VLMAudioFile::setAlbum},
        {_tfYear, &VLMAudioFile::date, &VLMAudioFile::setDate},
        {_tfGenre, &VLMAudioFile::genre, &VLMAudioFile::setGenre},
        {_tfTrackNum, &VLMAudioFile::track, &VLMAudioFile::setTrack},
        {_tfCopyright, &VLMAudioFile::copyright, &VLMAudioFile::setCopyright},
        {_tfPublisher, &VLMAudioFile::publisher, &VLMAudioFile::setPublisher},
    };
    return page;
}

// The letters A and S serve as mnemonics again here, as the metadata page is hidden while this one
// shows.
QWidget *TQMetadataEditWndCtlr::buildArtworkTab()
{
    auto *page = new QWidget;
    _ivArtworkImg = new TQDraggingImageView;
    _ivArtworkImg->setObjectName(QStringLiteral("_ivArtworkImg"));
    _ivArtworkImg->setFixedSize(300, 300);
    _btnAddImg = makeButton("_btnAddImg", tr("&Add\u2026"));
    _btnDeleteImg = makeButton("_btnDeleteImg", tr("&Delete"));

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
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addLayout(scaleRow);
    layout->addWidget(_lblArtworkNote);
    layout->addStretch(1);
    return page;
}

QWidget *TQMetadataEditWndCtlr::buildLyricsTab()
{
    auto *page = new QWidget;
    _tvLycirs = makeTextView("_tvLycirs", tr("Lyrics"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(_tvLycirs);
    return page;
}

void TQMetadataEditWndCtlr::connectEditing()
{
    // textEdited comes from the user only: filling a field never writes a tag, and a
    // tag of several values shown joined stays several values until it is edited.
    for (const TextTag &tag : std::as_const(textTags)) {
        // The setter is copied into the lambda, but handle() is asked at each edit, so a
        // connection made once serves whichever entry is shown later and does nothing when there
        // is none.
        connect(tag.field, &QLineEdit::textEdited, this, [this, set = tag.set](const QString &text) {
            if (VLMAudioFile *tags = handle())
                (tags->*set)(text);
        });
    }
    // The tabs fill the views with their signals blocked.
    const std::pair<QPlainTextEdit *, void (VLMAudioFile::*)(const QString &)> views[] = {
        {_tvComments, &VLMAudioFile::setComment}, {_tvLycirs, &VLMAudioFile::setLyric}};
    for (const auto &[view, set] : views) {
        // QPlainTextEdit has no signal for user edits alone, and textChanged also follows
        // setPlainText(): filling a view with its signals on would write the shown text back into
        // the tag. The captures have initialisers because a C++17 lambda can't capture structured
        // bindings directly.
        connect(view, &QPlainTextEdit::textChanged, this, [this, view = view, set = set] {
            if (VLMAudioFile *tags = handle(); tags)
                (tags->*set)(view->toPlainText());
        });
    }
}

// Null without an entry and also for an entry without a handler, so callers check it. The entry
// keeps ownership; ask again at each use instead of storing the pointer, as another entry brings
// another handler.
VLMAudioFile *TQMetadataEditWndCtlr::handle() const
{
    return m_musicInfo ? m_musicInfo->metHandler.get() : nullptr;
}

// The editor doesn't own the delegate, which has to stay alive as long as the editor may ask it.
// The constructor set the buttons before any delegate was known, so their state is worked out
// again here.
void TQMetadataEditWndCtlr::setCustomDelegate(ITQMetadataEditWndCtlrDelegate *delegate)
{
    m_customDelegate = delegate;
    updateButtonState();
}
