/*
 * Lets the user pick one format from a given list and adjust its bit rate, channels, sample rate
 * and library option. The dialog keeps its own copy of the records, and an index in the format
 * menu is also the index in that list. Selecting a format refills the other controls from its
 * record. The records themselves stay unchanged: the result is put together from the record and
 * the controls when it is asked for.
 */
#include "gui/MainWindow/TQFmtsChooseWndCtlr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

QComboBox *makeMenu(const QString &objectName, const QString &accessibleName)
{
    auto *menu = new QComboBox;
    menu->setObjectName(objectName);
    menu->setAccessibleName(accessibleName);
    menu->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return menu;
}

/// Refills menu with titles and selects current by title; a title the list does not
/// hold leaves the first item selected, so the result never carries an empty value.
void fillMenu(QComboBox *menu, const QStringList &titles, const QString &current)
{
    menu->clear();
    menu->addItems(titles);
    // A failed search gives -1, which becomes 0. With no titles at all the index stays -1, the
    // case chosenTitle looks for.
    menu->setCurrentIndex(qMax(0, menu->findText(current, Qt::MatchFixedString | Qt::MatchCaseSensitive)));
}

/// The selected title; the record's own value when the format offers no choice.
QString chosenTitle(const QComboBox *menu, const QString &recordValue)
{
    return menu->currentIndex() < 0 ? recordValue : menu->currentText();
}

} // namespace

TQFmtsChooseWndCtlr::TQFmtsChooseWndCtlr(const QList<TQFormatSetting> &leftFormats, QWidget *parent)
    : QDialog(parent), aryLeftFormats(leftFormats)
{
    setObjectName(QStringLiteral("OtherFormat"));
    setWindowTitle(tr("New Format"));
    setAccessibleName(tr("New format"));
    setWindowModality(Qt::WindowModal);

    _popFormat = makeMenu(QStringLiteral("_popFormat"), tr("Format"));
    _tfDescribe = new QLabel;
    _tfDescribe->setObjectName(QStringLiteral("_tfDescribe"));
    _tfDescribe->setTextFormat(Qt::PlainText);
    _tfDescribe->setWordWrap(true);
    _tfDescribe->setAccessibleName(tr("Format description"));
    _popBitRate = makeMenu(QStringLiteral("_popBitRate"), tr("Bit rate"));
    _popChannels = makeMenu(QStringLiteral("_popChannels"), tr("Channels"));
    _popSampleRate = makeMenu(QStringLiteral("_popSampleRate"), tr("Sample rate"));
    _btnAddToiTunes = new QCheckBox(tr("Add to library playlist"));
    _btnAddToiTunes->setObjectName(QStringLiteral("_btnAddToiTunes"));
    _btnAddToiTunes->setAccessibleName(tr("Add to library playlist"));

    auto *form = new QFormLayout;
    form->addRow(tr("&Format:"), _popFormat);
    form->addRow(QString(), _tfDescribe);
    form->addRow(tr("&Bit rate:"), _popBitRate);
    form->addRow(tr("&Channels:"), _popChannels);
    form->addRow(tr("&Sample rate:"), _popSampleRate);
    form->addRow(QString(), _btnAddToiTunes);

    _boxButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton *ok = _boxButtons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    ok->setAccessibleName(tr("OK"));
    _boxButtons->button(QDialogButtonBox::Cancel)->setAccessibleName(tr("Cancel"));
    connect(_boxButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(_boxButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(_boxButtons);

    // Items go in the same order as the records, and before the signal is connected, so filling
    // the menu does not trigger changeFormatSelect.
    for (const TQFormatSetting &format : std::as_const(aryLeftFormats))
        _popFormat->addItem(format.fmtName);
    connect(_popFormat, &QComboBox::currentIndexChanged, this, &TQFmtsChooseWndCtlr::changeFormatSelect);
    // With nothing to offer, only Cancel can be used.
    ok->setEnabled(!aryLeftFormats.isEmpty());
    _popFormat->setCurrentIndex(aryLeftFormats.isEmpty() ? -1 : 0);
    // Called directly because the first added item is already current, so setting index 0 emits no
    // signal and the other menus would stay empty.
    changeFormatSelect(_popFormat->currentIndex());
}

// Choices made for the previous format are lost here, as each menu restarts from the record's own
// value. An index outside the list empties the menus and hides the box.
void TQFmtsChooseWndCtlr::changeFormatSelect(int index)
{
    if (index < 0 || index >= aryLeftFormats.size()) {
        for (QComboBox *menu : {_popBitRate, _popChannels, _popSampleRate})
            menu->clear();
        _tfDescribe->clear();
        _btnAddToiTunes->hide();
        return;
    }
    const TQFormatSetting &format = aryLeftFormats.at(index);
    _tfDescribe->setText(format.fmtDescribe);
    fillMenu(_popBitRate, format.aryBiteRate, format.biteRate);
    fillMenu(_popChannels, format.aryChannels, format.channels);
    fillMenu(_popSampleRate, format.arySampleRate, format.sampleRate);
    _btnAddToiTunes->setVisible(format.enumAddToiTunes != TQLibraryChoice::Unavailable);
    _btnAddToiTunes->setChecked(format.enumAddToiTunes == TQLibraryChoice::Add);
}

// Reads the live controls, so call it while the dialog still exists. Without a selected format it
// returns a default record.
TQFormatSetting TQFmtsChooseWndCtlr::getFormatSettingResult() const
{
    const int index = _popFormat->currentIndex();
    if (index < 0 || index >= aryLeftFormats.size())
        return {};
    TQFormatSetting result = aryLeftFormats.at(index);
    // A format with no bit rates leaves that menu empty and keeps the record's own value, while
    // the other menus can still override theirs.
    result.sampleRate = chosenTitle(_popSampleRate, result.sampleRate);
    result.biteRate = chosenTitle(_popBitRate, result.biteRate);
    result.channels = chosenTitle(_popChannels, result.channels);
    // Unavailable must survive the copy; the hidden, unchecked box would otherwise turn it into
    // Skip.
    if (result.enumAddToiTunes != TQLibraryChoice::Unavailable)
        result.enumAddToiTunes = _btnAddToiTunes->isChecked() ? TQLibraryChoice::Add : TQLibraryChoice::Skip;
    return result;
}
