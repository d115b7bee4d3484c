#pragma once

#include "core/Model/TQMusicInfo.h"

#include <QHash>
#include <QWidget>

class QFormLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class TQElidedLabel;

/// Read-only facts about one entry: its tags, its technical properties and where
/// its source lies. A snapshot: it changes only on setMusicInfo() + updateInfo().
class TQFileInfoViewController : public QWidget
{
    Q_OBJECT

public:
    explicit TQFileInfoViewController(QWidget *parent = nullptr);

    /// Side of the square the artwork is fitted into.
    static constexpr int kArtworkSide = 112;

    /// Only keeps the entry; updateInfo() fills the fields.
    void setMusicInfo(const TQMusicInfoPtr &entry);
    TQMusicInfoPtr musicInfo() const { return m_musicInfo; }
    /// Fills every field from the entry. Named so because QWidget::update() keeps
    /// its meaning here: a repaint, not a refill.
    void updateInfo();

    /// The whole text of the field with that object name ("_tfInfoTitle", ...),
    /// elided or not; a null string for an unknown name.
    QString fieldText(const QString &fieldName) const;

public slots:
    /// Shows the entry's source file in the file manager; nothing without an entry.
    void clickOpenFile();

private:
    void buildLayout();
    QGroupBox *addGroup(const QString &title, QFormLayout **form);
    void addField(QFormLayout *form, const QString &caption, const char *name,
                  Qt::TextElideMode mode = Qt::ElideRight);
    void setField(const QString &name, const QString &text);
    void showArtwork();

    TQMusicInfoPtr m_musicInfo;
    QHash<QString, TQElidedLabel *> m_fields;
    QList<QLabel *> m_captions;
    QLabel *_ivInfoArtwork = nullptr;
    QPushButton *m_btnReveal = nullptr;
};
