// The editor's entry: showing it, what may be edited, the tabs and stepping.
#include "Windows/TQMetadataEditWndCtlr.h"

#include "Engine/Tags/VLMAudioFile.h"
#include "Model/TQDataEngine.h"
#include "Views/TQDraggingImageView.h"
#include "Views/TQTipsView.h"
#include "Windows/ITQMetadataEditWndCtlrDelegate.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>

namespace
{

// Height of the cannot-edit bar in pixels, used for its shown place and for the hidden one below
// the window.
constexpr int kTipsHeight = 40;

} // namespace

// The order matters. The entry is set first because the other steps read it. applyEditState()
// switches the step buttons as a group, so updateButtonState() must follow to apply the delegate's
// answer. The slider comes after the new base, whose size decides its position.
void TQMetadataEditWndCtlr::setMusicInfo(const TQMusicInfoPtr &info)
{
    m_musicInfo = info;
    applyEditState();
    setImgChangeBaseFromEntry();
    updateTabView();
    updateButtonState();
    resetImageSlider();
    setWindowTitle(m_musicInfo ? QFileInfo(m_musicInfo->strFilePath).fileName() : tr("Metadata"));
}

bool TQMetadataEditWndCtlr::isCanEditable() const
{
    if (!m_musicInfo || !m_musicInfo->metHandler)
        return false;
    const QStringList formats = TQDataEngine::shareInstance().getCanEditMetadataMusicType();
    return formats.contains(m_musicInfo->getStrMusicType(), Qt::CaseSensitive);
}

bool TQMetadataEditWndCtlr::isBeingConverted() const
{
    if (!m_musicInfo)
        return false;
    return TQConvertStates::lookForDisplayValue(m_musicInfo->dConvertProgress.load()).busy;
}

void TQMetadataEditWndCtlr::enableEdit(bool flag)
{
    // The OK button is left out and so stays usable. Text fields become read-only instead of
    // disabled, which still lets the user select and copy their text.
    for (QPushButton *button : {_btnPre, _btnNext, _btnCancel, _btnAddImg, _btnDeleteImg})
        button->setEnabled(flag);
    for (QLineEdit *field : {_tfTitle, _tfArtist, _tfAlbumArtist, _tfComposer, _tfAlbum, _tfYear, _tfGrouping,
                             _tfGenre, _tfTrackNum, _tfCopyright, _tfPublisher})
        field->setReadOnly(!flag);
    _tvComments->setReadOnly(!flag);
    _tvLycirs->setReadOnly(!flag);
    _ivArtworkImg->setEnabled(flag);
    _sldScale->setEnabled(flag);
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
    // Busy counts only for an editable entry, so the note and the cannot-edit bar are never up
    // together. The value is kept for refreshBusyState() to compare with.
    m_shownBusy = editable && isBeingConverted();
    enableEdit(editable && !m_shownBusy);
    showCanNotEditMetadataTips(!editable, false);
    _lblBusy->setVisible(m_shownBusy);
}

void TQMetadataEditWndCtlr::refreshBusyState()
{
    // Acting only on a change keeps the timer from moving the keyboard focus at every tick.
    // Entries that cannot be edited are left out: their m_shownBusy stays false, so a run on one
    // would look like a change each time.
    if (isCanEditable() && isBeingConverted() != m_shownBusy) {
        applyEditState();
        // enableEdit() has just set both step buttons alike; this asks the delegate again, so
        // stepping stays possible during a run.
        updateButtonState();
    }
}

TQTipsView *TQMetadataEditWndCtlr::tipsView()
{
    // Made on first use and owned by the editor as its child. It starts hidden below the lower
    // edge: in a window 400 high its y is 440.
    if (!_viewdisable) {
        _viewdisable = new TQTipsView(this);
        _viewdisable->setObjectName(QStringLiteral("_viewdisable"));
        _viewdisable->setTipsStr(
            QStringLiteral("Sorry, this kind format CAN NOT support for editing for metadata"));
        _viewdisable->setGeometry(0, height() + kTipsHeight, width(), kTipsHeight);
        _viewdisable->hide();
    }
    return _viewdisable;
}

// A window 400 high gives (400 - 40) / 2 = 180. One only 30 high would give -5, which is raised to
// 0; the inner qMax keeps the upper bound from falling below the lower one, as qBound requires.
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
    // isHidden() is tested and not isVisible(), which is also false for a bar already put up while
    // the editor itself is not yet shown.
    if (!bar->isHidden() && bar->y() == shownTipsY())
        return;
    bar->setGeometry(below);
    bar->setGeometry(0, shownTipsY(), width(), kTipsHeight);
    bar->show();
    // The tabs are siblings of the bar and could otherwise cover it.
    bar->raise();
}

void TQMetadataEditWndCtlr::updateButtonState()
{
    // The number is the direction, 0 for the previous entry and 1 for the next, as in clickPre()
    // and clickNext(). Without a delegate both buttons are off.
    _btnPre->setEnabled(m_customDelegate &&
                        m_customDelegate->isMetadataEditWndCltrCanPerformFunction(this, 0));
    _btnNext->setEnabled(m_customDelegate &&
                         m_customDelegate->isMetadataEditWndCltrCanPerformFunction(this, 1));
}

void TQMetadataEditWndCtlr::clickPre()
{
    // Nothing is saved before stepping, since edits are already in the old entry's handle.
    // Whatever the delegate returns, null included, goes to setMusicInfo().
    if (m_customDelegate)
        setMusicInfo(m_customDelegate->metadataEditWndCltrAskMusicInfo(this, 0));
}

void TQMetadataEditWndCtlr::clickNext()
{
    if (m_customDelegate)
        setMusicInfo(m_customDelegate->metadataEditWndCltrAskMusicInfo(this, 1));
}

void TQMetadataEditWndCtlr::updateTabView()
{
    // Only the tab in front is filled, which spares decoding a cover nobody looks at. The numbers
    // are tab positions, so reordering the tabs means changing them here too.
    switch (_tabView->currentIndex()) {
    case 0:
        updateMetadataTab();
        break;
    case 1:
        updateAlbumArtworkTab();
        break;
    case 2:
        updateLyricsTab();
        break;
    default:
        break;
    }
}

void TQMetadataEditWndCtlr::updateMetadataTab()
{
    if (!m_musicInfo)
        return;
    const VLMAudioFile *tags = handle();
    for (const TextTag &tag : std::as_const(textTags)) {
        // Each row pairs a field with its getter as a member pointer; without a handle the field
        // is emptied.
        tag.field->setText(tags ? (tags->*tag.get)() : QString());
        // A long value would otherwise be scrolled to its end.
        tag.field->setCursorPosition(0);
    }
    // QPlainTextEdit emits textChanged for text set by code as well, so an unblocked fill could be
    // taken for the user's edit.
    const QSignalBlocker filling(_tvComments);
    _tvComments->setPlainText(tags ? tags->comment() : QString());
}

void TQMetadataEditWndCtlr::updateAlbumArtworkTab()
{
    if (m_musicInfo)
        _ivArtworkImg->setImage(storedCover());
}

void TQMetadataEditWndCtlr::updateLyricsTab()
{
    const VLMAudioFile *tags = handle();
    const QSignalBlocker filling(_tvLycirs);
    _tvLycirs->setPlainText(tags ? tags->lyric() : QString());
}
