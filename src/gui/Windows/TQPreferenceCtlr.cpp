/*
 * Shows the preferences form and stores a choice in its menus or playlist field as soon as it is
 * made, so Close has nothing left to save. Values come in through loadValues(), which runs at
 * construction and again before each show, and go out through one slot per control into
 * storePreference(). That function needs no open window: the metadata editor uses it for its own
 * position. The service rows are left to a helper that shares the form layout and reloads together
 * with the rest.
 */
#include "Windows/TQPreferenceCtlr.h"

#include "Shared/SettingsKeys.h"
#include "Shared/TQSettings.h"
#include "Windows/TQServicePreferences.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

QComboBox *makeMenu(const QString &objectName, const QStringList &titles, const QString &accessibleName)
{
    auto *menu = new QComboBox;
    menu->setObjectName(objectName);
    menu->addItems(titles);
    menu->setAccessibleName(accessibleName);
    return menu;
}

} // namespace

// Qt::Window gives it a window of its own even with a parent, and it is not modal, so the rest of
// the program stays usable.
TQPreferenceCtlr::TQPreferenceCtlr(QWidget *parent) : QDialog(parent, Qt::Window)
{
    setWindowTitle(tr("Preferences"));
    setAccessibleName(tr("Preferences"));
    setWindowModality(Qt::NonModal);
    setMinimumWidth(360);

    // The titles are also the data: clickMaxTasks() turns the chosen text into the stored number,
    // so each must be a plain integer.
    _pbtnMaxTasks = makeMenu(QStringLiteral("_pbtnMaxTasks"), {QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("10")},
                             tr("Conversions at once"));
    _pbtniTunesFmt = makeMenu(QStringLiteral("_pbtniTunesFmt"), {QStringLiteral("AAC"), QStringLiteral("MP3")}, tr("Library format"));
    _fdPlaylistName = new QLineEdit;
    _fdPlaylistName->setObjectName(QStringLiteral("_fdPlaylistName"));
    _fdPlaylistName->setAccessibleName(tr("Library playlist name"));
    _fdPlaylistName->setClearButtonEnabled(true);

    _formRows = new QFormLayout;
    _formRows->addRow(tr("&Conversions at once:"), _pbtnMaxTasks);
    _formRows->addRow(tr("Library &format:"), _pbtniTunesFmt);
    _formRows->addRow(tr("Library &playlist name:"), _fdPlaylistName);
    // Created after the three rows above, so rows it appends to the form come below them.
    services = new TQServicePreferences(_formRows, this);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setAccessibleName(tr("Close"));
    // The Close button has the reject role, so a click arrives as rejected().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    // The controls were made without a parent; installing the form in the dialog's layout makes
    // the dialog their owner.
    layout->addLayout(_formRows);
    layout->addStretch(1);
    layout->addWidget(buttons);

    // Only the user's own choices store: activated and textEdited are not emitted
    // when loadValues() sets the controls.
    connect(_pbtnMaxTasks, &QComboBox::activated, this, &TQPreferenceCtlr::clickMaxTasks);
    connect(_pbtniTunesFmt, &QComboBox::activated, this, &TQPreferenceCtlr::clickiTunesFmt);
    connect(_fdPlaylistName, &QLineEdit::textEdited, this, &TQPreferenceCtlr::changePlaylistName);
    loadValues();
}

QFormLayout *TQPreferenceCtlr::formLayout() const
{
    return _formRows;
}

void TQPreferenceCtlr::storePreference(QAnyStringView key, const QVariant &value)
{
    auto settings = TQSettings::open();
    settings->setValue(key, value);
    // Writes the value out at once instead of at some later moment. For the playlist name this
    // happens at every keystroke.
    settings->sync();
}

void TQPreferenceCtlr::showEvent(QShowEvent *event)
{
    // Picks up values changed elsewhere since the window was last open.
    loadValues();
    QDialog::showEvent(event);
}

void TQPreferenceCtlr::loadValues()
{
    auto settings = TQSettings::open();
    // A value the menu does not offer (3, say) still runs; the menu then shows none.
    const QString maxTasks = QString::number(settings->value(SettingsKeys::MaxTask).toInt());
    _pbtnMaxTasks->setCurrentIndex(_pbtnMaxTasks->findText(maxTasks));
    // Anything but exactly "AAC", a missing value too, selects MP3. The indexes follow the order
    // in which the constructor fills the menu.
    const bool isAac = settings->value(SettingsKeys::ITunesFmt).toString() == QLatin1String("AAC");
    _pbtniTunesFmt->setCurrentIndex(isAac ? 0 : 1);
    _fdPlaylistName->setText(settings->value(SettingsKeys::ITunesPlaylistName).toString());
    services->loadValues();
}

void TQPreferenceCtlr::clickMaxTasks(int index)
{
    storePreference(SettingsKeys::MaxTask, _pbtnMaxTasks->itemText(index).toInt());
}

void TQPreferenceCtlr::clickiTunesFmt(int index)
{
    // Index 0 is AAC, the same order loadValues() relies on; change both together.
    storePreference(SettingsKeys::ITunesFmt, index == 0 ? QStringLiteral("AAC") : QStringLiteral("MP3"));
}

void TQPreferenceCtlr::changePlaylistName(const QString &text)
{
    storePreference(SettingsKeys::ITunesPlaylistName, text);
}
