/*
 * Runs the tag editor dialog around one entry, whose tag handle the three tabs fetch through a
 * shared callback. setMusicInfo stores the entry first, then settles what may be edited, refills
 * the artwork and the visible tab, and updates the step buttons; the other tabs are filled when
 * they are selected. While the dialog is visible, a timer watches for a conversion starting or
 * ending and locks or unlocks the fields. Previous and Next depend on the delegate, which is asked
 * both whether a neighbour exists and for the neighbour itself.
 */
#include "gui/TagEditor/TQMetadataEditWndCtlr.h"

#include "core/Engine/Tags/VLMAudioFile.h"
#include "core/Model/TQDataEngine.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"
#include "gui/Widgets/TQTipsView.h"
#include "gui/TagEditor/ITQMetadataEditWndCtlrDelegate.h"
#include "gui/TagEditor/TQLyricsTab.h"
#include "gui/TagEditor/TQTagsTab.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

constexpr int kTipsHeight = 40;

/// "&Title:" as a screen reader says it.
QString accessibleLabel(QString label)
{
    return label.remove(QLatin1Char('&')).remove(QLatin1Char(':'));
}

// Push buttons in a dialog are auto-default, so Enter would press whichever has the focus;
// switching that off leaves Enter to OK. The accessible name drops the mnemonic mark, a colon and
// an ellipsis: "&Previous" is read as "Previous".
QPushButton *makeButton(const char *objectName, const QString &title)
{
    auto *button = new QPushButton(title);
    button->setObjectName(QLatin1String(objectName));
    button->setAccessibleName(accessibleLabel(title).remove(QChar(0x2026)));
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
    // The lambda looks the handle up at each call, so the tabs need no notice when m_musicInfo
    // changes.
    const auto tags = [this] { return handle(); };
    _tags = new TQTagsTab(tags);
    _artwork = new TQArtworkTab(tags);
    _lyrics = new TQLyricsTab(tags);
    // The order of these calls fixes the indexes 0, 1 and 2 that updateTabView switches on.
    _tabView->addTab(_tags, tr("&Metadata"));
    _tabView->addTab(_artwork, tr("Art&work"));
    _tabView->addTab(_lyrics, tr("&Lyrics"));

    _lblBusy = new QLabel(tr("Being converted: the tags are read-only until the run ends"));
    _lblBusy->setObjectName(QStringLiteral("_lblBusy"));
    _lblBusy->setTextFormat(Qt::PlainText);
    // Lets the keyboard reach the label, since enableEdit moves the focus here when a run locks
    // the fields.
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

    _timerBusy = new QTimer(this);
    _timerBusy->setInterval(500);

    connect(_btnPre, &QPushButton::clicked, this, &TQMetadataEditWndCtlr::clickPre);
    connect(_btnNext, &QPushButton::clicked, this, &TQMetadataEditWndCtlr::clickNext);
    connect(_btnOk, &QPushButton::clicked, this, &TQMetadataEditWndCtlr::clickOk);
    connect(_btnCancel, &QPushButton::clicked, this, &TQMetadataEditWndCtlr::clickCancel);
    // Connected after the tabs are added, so adding the first one does not trigger a fill while
    // the dialog is half built.
    connect(_tabView, &QTabWidget::currentChanged, this, &TQMetadataEditWndCtlr::updateTabView);
    connect(_timerBusy, &QTimer::timeout, this, &TQMetadataEditWndCtlr::refreshBusyState);

    // What loading the window does once: the empty editor is set up as setMusicInfo would.
    updateButtonState();
    applyEditState();
    updateTabView();
    // Wide enough for the cannot-edit message to show whole.
    setMinimumWidth(tipsView()->sizeHint().width());
}

TQMetadataEditWndCtlr::~TQMetadataEditWndCtlr() = default;

// The entry keeps ownership of the handle; null means no entry or an entry without tags.
VLMAudioFile *TQMetadataEditWndCtlr::handle() const
{
    return m_musicInfo ? m_musicInfo->metHandler.get() : nullptr;
}

void TQMetadataEditWndCtlr::setCustomDelegate(ITQMetadataEditWndCtlrDelegate *delegate)
{
    m_customDelegate = delegate;
    updateButtonState();
}

// The entry must be stored first, since every call below reads it. updateButtonState has to follow
// applyEditState: enableEdit switches Previous and Next off for a read-only entry, and the
// delegate's answer switches them on again so the user can step past it.
void TQMetadataEditWndCtlr::setMusicInfo(const TQMusicInfoPtr &info)
{
    m_musicInfo = info;
    applyEditState();
    _artwork->showEntry();
    updateTabView();
    updateButtonState();
    setWindowTitle(m_musicInfo ? QFileInfo(m_musicInfo->strFilePath).fileName() : tr("Metadata"));
}

bool TQMetadataEditWndCtlr::isCanEditable() const
{
    // Tags read through FFmpeg alone are shown, not edited: there is no tag to save them in.
    if (!m_musicInfo || !m_musicInfo->metHandler || !m_musicInfo->metHandler->hasWritableTag())
        return false;
    const QStringList formats = TQDataEngine::shareInstance().getCanEditMetadataMusicType();
    return formats.contains(m_musicInfo->getStrMusicType(), Qt::CaseSensitive);
}

bool TQMetadataEditWndCtlr::isBeingConverted() const
{
    if (!m_musicInfo)
        return false;
    return TQConvertStates::look(m_musicInfo->eumCvtState).busy;
}

// OK is not in the list, so a read-only entry can still be closed with it.
void TQMetadataEditWndCtlr::enableEdit(bool flag)
{
    for (QPushButton *button : {_btnPre, _btnNext, _btnCancel})
        button->setEnabled(flag);
    _tags->setEditable(flag);
    _artwork->setEditable(flag);
    _lyrics->setEditable(flag);
    if (!flag) {
        // No field keeps the keyboard: it goes to the message that says why.
        if (isCanEditable())
            _lblBusy->setFocus();
        else
            tipsView()->setFocus();
    }
}

void TQMetadataEditWndCtlr::applyEditState()
{
    const bool editable = isCanEditable();
    // Busy counts only for an entry that could otherwise be edited; for the others the cannot-edit
    // bar is shown instead of the note.
    m_shownBusy = editable && isBeingConverted();
    enableEdit(editable && !m_shownBusy);
    showCanNotEditMetadataTips(!editable, false);
    _lblBusy->setVisible(m_shownBusy);
}

// Acts only when the busy state differs from the one shown; otherwise each tick would lock the
// fields again and pull the focus to the note. The isCanEditable check matters too: for an
// uneditable entry m_shownBusy stays false, so during a run the two would differ at every tick.
void TQMetadataEditWndCtlr::refreshBusyState()
{
    if (isCanEditable() && isBeingConverted() != m_shownBusy) {
        applyEditState();
        updateButtonState();
    }
}

// Created on first use, hidden and placed below the window's lower edge.
TQTipsView *TQMetadataEditWndCtlr::tipsView()
{
    if (!_viewdisable) {
        _viewdisable = new TQTipsView(this);
        _viewdisable->setObjectName(QStringLiteral("_viewdisable"));
        _viewdisable->setTipsStr(
            tr("Sorry, this kind format CAN NOT support for editing for metadata"));
        _viewdisable->setGeometry(0, height() + kTipsHeight, width(), kTipsHeight);
        _viewdisable->hide();
    }
    return _viewdisable;
}

// With a height of 400 the bar sits at (400 - 40) / 2 = 180. In a window lower than the bar the
// result is 0, not a negative position.
int TQMetadataEditWndCtlr::shownTipsY() const
{
    // Across the middle of the content, never outside it.
    return qBound(0, (height() - kTipsHeight) / 2, qMax(0, height() - kTipsHeight));
}

void TQMetadataEditWndCtlr::showCanNotEditMetadataTips(bool show, bool animate)
{
    Q_UNUSED(animate);
    TQTipsView *bar = tipsView();
    const QRect below(0, height() + kTipsHeight, width(), kTipsHeight);
    if (!show) {
        bar->setGeometry(below);
        bar->hide();
        return;
    }
    if (!bar->isHidden() && bar->y() == shownTipsY())
        return;
    bar->setGeometry(below);
    bar->setGeometry(0, shownTipsY(), width(), kTipsHeight);
    bar->show();
    bar->raise();
}

// Without a delegate both buttons are off.
void TQMetadataEditWndCtlr::updateButtonState()
{
    _btnPre->setEnabled(m_customDelegate && m_customDelegate->isMetadataEditWndCltrCanPerformFunction(
                                                this, TQNeighbour::Previous));
    _btnNext->setEnabled(m_customDelegate &&
                         m_customDelegate->isMetadataEditWndCltrCanPerformFunction(this, TQNeighbour::Next));
}

void TQMetadataEditWndCtlr::clickPre()
{
    if (m_customDelegate)
        setMusicInfo(m_customDelegate->metadataEditWndCltrAskMusicInfo(this, TQNeighbour::Previous));
}

void TQMetadataEditWndCtlr::clickNext()
{
    if (m_customDelegate)
        setMusicInfo(m_customDelegate->metadataEditWndCltrAskMusicInfo(this, TQNeighbour::Next));
}

// Fills the visible tab alone. It runs on a tab change as well as on a new entry, so a tab that
// was hidden when the entry changed is brought up to date once it is opened.
void TQMetadataEditWndCtlr::updateTabView()
{
    switch (_tabView->currentIndex()) {
    case 0:
        if (m_musicInfo)
            _tags->updateMetadataTab();
        break;
    case 1:
        if (m_musicInfo)
            _artwork->updateAlbumArtworkTab();
        break;
    case 2:
        _lyrics->updateLyricsTab();
        break;
    default:
        break;
    }
}

QString TQMetadataEditWndCtlr::stringFromPoint(const QPoint &point)
{
    return QStringLiteral("{%1, %2}").arg(point.x()).arg(point.y());
}

// Accepts spaces, signs and decimals, and rounds to whole pixels: "{12.6, -3}" gives (13, -3).
std::optional<QPoint> TQMetadataEditWndCtlr::pointFromString(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*\{\s*(-?\d+(?:\.\d+)?)\s*,\s*(-?\d+(?:\.\d+)?)\s*\}\s*$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QPoint(qRound(match.captured(1).toDouble()), qRound(match.captured(2).toDouble()));
}

// OK and Cancel both remember the position and differ here only in the dialog's result. The tabs
// have already written their edits to the handle, so the caller of exec() has to act on that
// result.
void TQMetadataEditWndCtlr::clickOk()
{
    saveWindowPosition();
    accept();
}

void TQMetadataEditWndCtlr::clickCancel()
{
    saveWindowPosition();
    // The base class is named explicitly, because the reject() override calls clickCancel and a
    // plain call would never end.
    QDialog::reject();
}

void TQMetadataEditWndCtlr::reject()
{
    clickCancel();
}

void TQMetadataEditWndCtlr::saveWindowPosition()
{
    // The frame's corner is saved, as move() also counts the frame; using the inner geometry would
    // shift the window at each opening.
    TQSettings::write(SettingsKeys::MetadataWndPosition, stringFromPoint(frameGeometry().topLeft()));
}

std::optional<QPoint> TQMetadataEditWndCtlr::getInitWindowPostion() const
{
    const auto settings = TQSettings::open();
    // A setting that was never written reads as an empty string, which does not match the pattern,
    // so the window keeps its default place.
    return pointFromString(settings->value(SettingsKeys::MetadataWndPosition).toString());
}

void TQMetadataEditWndCtlr::adjustWndPosition()
{
    const std::optional<QPoint> saved = getInitWindowPostion();
    if (!saved)
        return;
    // A position on a monitor that is gone would hide the window: keep it on a screen.
    QScreen *screen = QGuiApplication::screenAt(*saved);
    if (!screen)
        screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        move(*saved);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize frame = frameGeometry().size();
    // On an area from 0 to 1919, a frame 600 wide saved at x = 1800 moves to 1920 - 600 = 1320.
    // The +1 is there because right() is the last pixel inside. If the frame is larger than the
    // area, qMax pins it to the left or top edge, keeping the title bar in reach.
    move(qBound(area.left(), saved->x(), qMax(area.left(), area.right() + 1 - frame.width())),
         qBound(area.top(), saved->y(), qMax(area.top(), area.bottom() + 1 - frame.height())));
}

void TQMetadataEditWndCtlr::showEvent(QShowEvent *event)
{
    // The saved position is applied at the first show only, so showing the dialog again leaves it
    // where the user moved it.
    if (!m_positionApplied) {
        m_positionApplied = true;
        adjustWndPosition();
    }
    QDialog::showEvent(event);
    // Checked at once, as the timer's first tick comes only after half a second.
    refreshBusyState();
    _timerBusy->start();
    // Typing starts in the title of an editable entry.
    QLineEdit *title = _tags->titleField();
    if (_tabView->currentIndex() == 0 && title->isEnabled() && !title->isReadOnly())
        title->setFocus(Qt::OtherFocusReason);
}

void TQMetadataEditWndCtlr::hideEvent(QHideEvent *event)
{
    // No polling while hidden; showEvent starts it again.
    _timerBusy->stop();
    QDialog::hideEvent(event);
}

void TQMetadataEditWndCtlr::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The bar stays across the middle, or out of sight below, as the window resizes.
    if (_viewdisable && !_viewdisable->isHidden())
        _viewdisable->setGeometry(0, shownTipsY(), width(), _viewdisable->height());
    else if (_viewdisable)
        _viewdisable->setGeometry(0, height() + _viewdisable->height(), width(), _viewdisable->height());
}
