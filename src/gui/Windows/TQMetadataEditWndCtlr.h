#pragma once

#include "Engine/Tags/VLMAudioFile.h"
#include "Model/TQMusicInfo.h"
#include "Views/ITQDraggingImageViewDelegate.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <optional>

class ITQMetadataEditWndCtlrDelegate;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class QTimer;
class TQDraggingImageView;
class TQTipsView;

/// The modal tag editor for one entry: text tags, artwork and lyrics. Every edit goes
/// at once into the entry's tag handle and never into a file; the owner steps it
/// through its list. Open it with exec().
class TQMetadataEditWndCtlr : public QDialog, public ITQDraggingImageViewDelegate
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
    /// The unscaled artwork the scale slider works from; null without artwork.
    /// The entry's own cover is decoded on first use, so opening the editor on
    /// another tab costs no decoding of a large picture.
    QImage imgChangeBase() const;
    void setImgChangeBase(const QImage &image);

    void clickPre();
    void clickNext();
    void clickOk();
    void clickCancel();
    /// Opens the picture chooser as a sheet on the editor.
    void clickAdd();
    void clickDelete();
    /// The slider's action: scales the base artwork by value (0..100) and stores it.
    void scaleImage(int value);

    /// The entry's format takes tags (the catalogue's list, exact names) and it has a handle.
    bool isCanEditable() const;
    /// A run converts or hands over the entry now, so its tags may be copied at any moment.
    bool isBeingConverted() const;

    /// A point as "{x, y}", and back; std::nullopt for any other text.
    static QString stringFromPoint(const QPoint &point);
    static std::optional<QPoint> pointFromString(const QString &text);

    void didTQDraggingImageViewAcceptDrag(TQDraggingImageView *view, const QImage &image) override;

    /// Escape and the window's close button end the editor as Cancel does.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct TextTag {
        QLineEdit *field;
        QString (VLMAudioFile::*get)() const;
        void (VLMAudioFile::*set)(const QString &);
    };

    QWidget *buildMetadataTab();
    QWidget *buildArtworkTab();
    QWidget *buildLyricsTab();
    QLineEdit *addTextField(QFormLayout *form, const char *objectName, const QString &label);
    void connectEditing();
    VLMAudioFile *handle() const;

    void updateTabView();
    void updateMetadataTab();
    void updateAlbumArtworkTab();
    void updateLyricsTab();
    void updateButtonState();
    void resetImageSlider();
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
    /// The entry's cover decoded.
    QImage storedCover();

    TQMusicInfoPtr m_musicInfo;
    ITQMetadataEditWndCtlrDelegate *m_customDelegate = nullptr;
    mutable QImage m_imgChangeBase;
    mutable std::optional<VLMPicture> m_basePending;
    mutable QSize m_baseSize;
    mutable bool m_baseHasTransparency = false;
    std::optional<VLMPicture> m_baseCoverPicture;
    mutable QByteArray m_coverBytes;
    mutable QImage m_coverImage;
    bool m_shownBusy = false;
    bool m_positionApplied = false;

    QTabWidget *_tabView = nullptr;
    QPushButton *_btnPre = nullptr;
    QPushButton *_btnNext = nullptr;
    QPushButton *_btnCancel = nullptr;
    QPushButton *_btnOk = nullptr;
    QPushButton *_btnAddImg = nullptr;
    QPushButton *_btnDeleteImg = nullptr;
    QLineEdit *_tfTitle = nullptr;
    QLineEdit *_tfArtist = nullptr;
    QLineEdit *_tfAlbumArtist = nullptr;
    QLineEdit *_tfComposer = nullptr;
    QLineEdit *_tfAlbum = nullptr;
    QLineEdit *_tfYear = nullptr;
    QLineEdit *_tfGrouping = nullptr;
    QLineEdit *_tfGenre = nullptr;
    QLineEdit *_tfTrackNum = nullptr;
    QLineEdit *_tfCopyright = nullptr;
    QLineEdit *_tfPublisher = nullptr;
    QPlainTextEdit *_tvComments = nullptr;
    QPlainTextEdit *_tvLycirs = nullptr;
    TQDraggingImageView *_ivArtworkImg = nullptr;
    QSlider *_sldScale = nullptr;
    QLabel *_lblArtworkNote = nullptr;
    QLabel *_lblBusy = nullptr;
    TQTipsView *_viewdisable = nullptr;
    QTimer *_timerBusy = nullptr;
    QList<TextTag> textTags;
};
