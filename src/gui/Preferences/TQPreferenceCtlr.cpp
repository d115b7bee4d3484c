/*
 * Builds a form of menus, a text field and check boxes over the stored settings, with the web
 * service rows delegated to a helper object that adds to the same form. Data takes two separate
 * paths: loadValues() copies settings into the controls, while signals emitted only for user
 * actions write a single key straight back. No copy of the values is kept between the two, so the
 * settings store is the one source of truth. Controls must exist before loadValues() runs, which
 * happens at the end of construction and again at each showing.
 */
#include "gui/Preferences/TQPreferenceCtlr.h"

#include "core/Conversion/TQConversionScheduler.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"
#include "gui/Preferences/TQServicePreferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// The menu is made without a parent; it gets one when its form row's layout is installed on the
// window.
QComboBox *makeMenu(const QString &objectName, const QStringList &titles, const QString &accessibleName)
{
    auto *menu = new QComboBox;
    menu->setObjectName(objectName);
    menu->addItems(titles);
    menu->setAccessibleName(accessibleName);
    return menu;
}

} // namespace

// Qt::Window with NonModal lets the parent window stay usable while this one is open.
TQPreferenceCtlr::TQPreferenceCtlr(QWidget *parent) : QDialog(parent, Qt::Window)
{
    setWindowTitle(tr("Preferences"));
    setAccessibleName(tr("Preferences"));
    setWindowModality(Qt::NonModal);
    setMinimumWidth(360);

    // The item texts double as numbers: "5" at index 2 gets the data 5. Item 0 is a translated
    // label that would not parse, so its 0 is set explicitly. A new entry must therefore be a
    // plain integer.
    _pbtnMaxTasks = makeMenu(QStringLiteral("_pbtnMaxTasks"),
                             {tr("Automatic (%1)").arg(TQConversionScheduler::automaticJobs()),
                              QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("10")},
                             tr("Conversions at once"));
    // The stored value of each item; 0 is one per core.
    for (int i = 0; i < _pbtnMaxTasks->count(); ++i)
        _pbtnMaxTasks->setItemData(i, i == 0 ? 0 : _pbtnMaxTasks->itemText(i).toInt());
    _pbtniTunesFmt = makeMenu(QStringLiteral("_pbtniTunesFmt"), {QStringLiteral("AAC"), QStringLiteral("MP3")}, tr("Library format"));
    _fdPlaylistName = new QLineEdit;
    _fdPlaylistName->setObjectName(QStringLiteral("_fdPlaylistName"));
    _fdPlaylistName->setAccessibleName(tr("Library playlist name"));
    _fdPlaylistName->setClearButtonEnabled(true);

    // Created before addRunOptionRows() and the service rows, since both append to it; the order
    // of these calls is the order on screen.
    _formRows = new QFormLayout;
    _formRows->addRow(tr("&Conversions at once:"), _pbtnMaxTasks);
    _formRows->addRow(tr("Library &format:"), _pbtniTunesFmt);
    _formRows->addRow(tr("Library &playlist name:"), _fdPlaylistName);
    addRunOptionRows();
    services = new TQServicePreferences(_formRows, this);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setAccessibleName(tr("Close"));
    // Close has the reject role, so the box emits rejected. There is nothing to undo, as changes
    // are stored when made.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(_formRows);
    layout->addStretch(1);
    layout->addWidget(buttons);

    // Only the user's own choices store: activated and textEdited are not emitted
    // when loadValues() sets the controls.
    connect(_pbtnMaxTasks, &QComboBox::activated, this, &TQPreferenceCtlr::clickMaxTasks);
    connect(_pbtniTunesFmt, &QComboBox::activated, this, &TQPreferenceCtlr::clickiTunesFmt);
    connect(_fdPlaylistName, &QLineEdit::textEdited, this, &TQPreferenceCtlr::changePlaylistName);
    // Last, because it dereferences the check boxes and the services object made above.
    loadValues();
}

QFormLayout *TQPreferenceCtlr::formLayout() const
{
    return _formRows;
}

void TQPreferenceCtlr::showEvent(QShowEvent *event)
{
    // Reading before the base handler picks up values changed elsewhere while the window was
    // hidden.
    loadValues();
    QDialog::showEvent(event);
}

// For the task menu, a stored 5 selects index 2, while -4 is raised to 0 and selects Automatic, as
// does text that is not a number.
void TQPreferenceCtlr::loadValues()
{
    auto settings = TQSettings::open();
    // A value the menu does not offer (3, say) still runs; the menu then shows none.
    // No value and 0 are Automatic.
    _pbtnMaxTasks->setCurrentIndex(
        _pbtnMaxTasks->findData(std::max(0, settings->value(SettingsKeys::MaxTask).toInt())));
    // The comparison is exact and case-sensitive: a missing value, "aac" or anything else shows as
    // MP3.
    const bool isAac = settings->value(SettingsKeys::ITunesFmt).toString() == QLatin1String("AAC");
    _pbtniTunesFmt->setCurrentIndex(isAac ? 0 : 1);
    _fdPlaylistName->setText(settings->value(SettingsKeys::ITunesPlaylistName).toString());
    loadRunOptions();
    services->loadValues();
}

void TQPreferenceCtlr::clickMaxTasks(int index)
{
    // Stores the item's data, not its index: choosing "10" at index 3 writes 10.
    TQSettings::write(SettingsKeys::MaxTask, _pbtnMaxTasks->itemData(index).toInt());
}

void TQPreferenceCtlr::clickiTunesFmt(int index)
{
    // Relies on AAC being the first item, as loadValues() does; reordering the menu means changing
    // all three places.
    TQSettings::write(SettingsKeys::ITunesFmt, index == 0 ? QStringLiteral("AAC") : QStringLiteral("MP3"));
}

// Runs on each edit, so partly typed names are stored too, and an emptied field stores an empty
// string.
void TQPreferenceCtlr::changePlaylistName(const QString &text)
{
    TQSettings::write(SettingsKeys::ITunesPlaylistName, text);
}

void TQPreferenceCtlr::addRunOptionRows()
{
    // The key is captured by value because the connection outlives this call. It is only a view,
    // so its characters must last as long as the box.
    auto makeBox = [this](const QString &objectName, const QString &title, const QString &tip,
                          QLatin1StringView key) {
        auto *box = new QCheckBox(title);
        box->setObjectName(objectName);
        box->setAccessibleName(title);
        box->setToolTip(tip);
        // clicked, not toggled: loading the stored value must not store it again.
        connect(box, &QCheckBox::clicked, this, [key](bool on) { TQSettings::write(key, on); });
        // The empty label keeps the box in the field column, in line with the controls above.
        _formRows->addRow(QString(), box);
        return box;
    };
    _chkReplayGain = makeBox(QStringLiteral("_chkReplayGain"), tr("Write ReplayGain tags"),
                             tr("Measure loudness while converting and tag each track and album"),
                             SettingsKeys::ReplayGain);
    _chkCopyAudio = makeBox(QStringLiteral("_chkCopyAudio"), tr("Copy the audio when it already fits the format"),
                            tr("Sources already in the format's codec with the source's settings are copied, "
                               "not encoded again"),
                            SettingsKeys::CopyAudio);
    _chkSafeCharacters =
        makeBox(QStringLiteral("_chkSafeCharacters"), tr("Use only characters every device accepts"),
                tr("Output names from tags leave out characters that phones, cars and other "
                   "systems refuse"),
                SettingsKeys::SafeCharacters);
    _chkVerify = makeBox(QStringLiteral("_chkVerify"), tr("Check every output by decoding it"),
                         tr("An output that does not decode to its end counts as failed and is removed"),
                         SettingsKeys::VerifyOutputs);
    _chkSplitLongSources =
        makeBox(QStringLiteral("_chkSplitLongSources"), tr("Split long files across cores"),
                tr("Cuts a file of two minutes or more into parts that are encoded at once on idle "
                   "cores, then joins them into one output."),
                SettingsKeys::SplitLongSources);
}

// The second argument of value() applies while a key has never been stored: safe characters and
// splitting start on, the other three off. Showing a default does not write it.
void TQPreferenceCtlr::loadRunOptions()
{
    auto settings = TQSettings::open();
    _chkReplayGain->setChecked(settings->value(SettingsKeys::ReplayGain, false).toBool());
    _chkCopyAudio->setChecked(settings->value(SettingsKeys::CopyAudio, false).toBool());
    _chkSafeCharacters->setChecked(settings->value(SettingsKeys::SafeCharacters, true).toBool());
    _chkVerify->setChecked(settings->value(SettingsKeys::VerifyOutputs, false).toBool());
    _chkSplitLongSources->setChecked(settings->value(SettingsKeys::SplitLongSources, true).toBool());
}
