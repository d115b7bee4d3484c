#pragma once

#include "core/Model/TQMusicInfo.h"
#include "gui/TagEditor/TQArtworkTab.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <optional>

class ITQMetadataEditWndCtlrDelegate;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;
class TQLyricsTab;
class TQTagsTab;
class TQTipsView;
class VLMAudioFile;

/// The modal tag editor for one entry: its tabs (text tags, artwork, lyrics) edit the
/// entry's tag handle at once and never a file; the editor shows the entry on them,
/// decides what may be edited and steps through the owner's list. Open it with exec().
class TQMetadataEditWndCtlr : public QDialog
{
    Q_OBJECT

public:
    explicit TQMetadataEditWndCtlr(QWidget *parent = nullptr);
    ~TQMetadataEditWndCtlr() override;

    TQMusicInfoPtr musicInfo() const { return m_musicInfo; }
    /// Shows the entry (nullptr too) on every tab and decides what may be edited.
    void setMusicInfo(const TQMusicInfoPtr &info);
    ITQMetadataEditWndCtlrDelegate *customDelegate() const { return m_customDelegate; }
    void setCustomDelegate(ITQMetadataEditWndCtlrDelegate *delegate);
    QImage imgChangeBase() const { return _artwork->imgChangeBase(); }
    void setImgChangeBase(const QImage &image) { _artwork->setImgChangeBase(image); }

    void clickPre();
    void clickNext();
    void clickOk();
    void clickCancel();
    void clickAdd() { _artwork->clickAdd(); }
    void clickDelete() { _artwork->clickDelete(); }
    void scaleImage(int value) { _artwork->scaleImage(value); }

    /// The entry's format takes tags (the catalogue's list, exact names) and it has a handle.
    bool isCanEditable() const;
    /// A run converts or hands over the entry now, so its tags may be copied at any moment.
    bool isBeingConverted() const;

    /// A point as "{x, y}", and back; std::nullopt for any other text.
    static QString stringFromPoint(const QPoint &point);
    static std::optional<QPoint> pointFromString(const QString &text);

    /// Escape and the window's close button end the editor as Cancel does.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    VLMAudioFile *handle() const;
    void updateTabView();
    void updateButtonState();
    void enableEdit(bool flag);
    /// Editing, the cannot-edit bar and the being-converted note as the entry stands now.
    void applyEditState();
    /// The timer's check: a run may start or end on the entry while the editor is open.
    void refreshBusyState();
    TQTipsView *tipsView();
    void showCanNotEditMetadataTips(bool show, bool animate);
    int shownTipsY() const;
    void saveWindowPosition();
    std::optional<QPoint> getInitWindowPostion() const;
    /// Applies the saved position, kept inside the screen's available area.
    void adjustWndPosition();

    TQMusicInfoPtr m_musicInfo;
    ITQMetadataEditWndCtlrDelegate *m_customDelegate = nullptr;
    bool m_shownBusy = false;
    bool m_positionApplied = false;

    QTabWidget *_tabView = nullptr;
    TQTagsTab *_tags = nullptr;
    TQArtworkTab *_artwork = nullptr;
    TQLyricsTab *_lyrics = nullptr;
    QPushButton *_btnPre = nullptr;
    QPushButton *_btnNext = nullptr;
    QPushButton *_btnCancel = nullptr;
    QPushButton *_btnOk = nullptr;
    QLabel *_lblBusy = nullptr;
    TQTipsView *_viewdisable = nullptr;
    QTimer *_timerBusy = nullptr;
};
