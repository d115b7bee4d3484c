#pragma once

#include "core/Model/TQFormatSetting.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;

/// Sheet that offers the formats not yet open as tabs. finished() carries 1 for OK
/// and 0 for Cancel; the chosen record is read with getFormatSettingResult().
class TQFmtsChooseWndCtlr : public QDialog
{
    Q_OBJECT

public:
    explicit TQFmtsChooseWndCtlr(const QList<TQFormatSetting> &leftFormats, QWidget *parent = nullptr);

    /// A copy of the selected record carrying the titles chosen in the three menus and,
    /// unless the format cannot go to the library, the add-to-library box.
    TQFormatSetting getFormatSettingResult() const;

public slots:
    /// Fills the menus and the box from the record at index of the offered list.
    void changeFormatSelect(int index);

private:
    QList<TQFormatSetting> aryLeftFormats;
    QComboBox *_popFormat = nullptr;
    QLabel *_tfDescribe = nullptr;
    QComboBox *_popBitRate = nullptr;
    QComboBox *_popChannels = nullptr;
    QComboBox *_popSampleRate = nullptr;
    QCheckBox *_btnAddToiTunes = nullptr;
    QDialogButtonBox *_boxButtons = nullptr;
};
