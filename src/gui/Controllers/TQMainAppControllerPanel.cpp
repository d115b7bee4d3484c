// The output settings panel, the toolbar and the status bar.
#include "Controllers/TQMainAppController.h"

#include "Engine/Player/TQAudioPlayer.h"
#include "Platform/TQDesktopServices.h"
#include "Shared/SettingsKeys.h"
#include "Shared/TQSettings.h"
#include "Views/TQFileListView.h"
#include "Views/TQHelpView.h"
#include "Views/TQImages.h"
#include "Views/TQInfoDrawer.h"
#include "Views/TQItemStateView.h"
#include "Views/TQMainWindow.h"
#include "Views/TQOperationPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
// Builds the settings panel and the toolbar and keeps their controls in step with the selected
// format, the application state and the stored settings. reflushDownPartSettingPanel copies a
// TQFormatSetting into the controls, while settingChosen and the check box handler write the
// user's choice back. They listen to activated and clicked, which Qt emits for user actions only,
// so refilling the controls does not write to the setting. buildOperationPanel has to run before
// buildToolBar, whose last step updates the help and reveal buttons of the panel.
QComboBox *makePopup(QWidget *parent, const QString &label, QHBoxLayout *layout)
{
    auto *title = new QLabel(label, parent);
    auto *popup = new QComboBox(parent);
    // Strips the mnemonic mark and the colon, so that "Sample &rate:" is announced as "Sample
    // rate".
    popup->setAccessibleName(QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    // With the policy below, the width follows this count of characters and not the items, so
    // refilling the popup for another format does not shift the layout.
    popup->setMinimumContentsLength(8);
    popup->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The mnemonic in the label moves the focus to its buddy, the popup.
    title->setBuddy(popup);
    layout->addWidget(title);
    layout->addWidget(popup);
    return popup;
}

// The ampersand stays in the visible text as the keyboard mnemonic and is dropped only from the
// accessible name.
QPushButton *makeButton(QWidget *parent, const QString &text, const QString &image, const QString &tip)
{
    auto *button = new QPushButton(TQImages::icon(image), text, parent);
    button->setToolTip(tip);
    button->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    return button;
}

// Starts as an icon without text, so the name has to serve as both tooltip and accessible name.
// Callers that want a visible caption set the text and the button style afterwards.
QToolButton *makeToolButton(QWidget *parent, const QString &image, const QString &name)
{
    auto *button = new QToolButton(parent);
    button->setIcon(TQImages::icon(image));
    button->setToolTip(name);
    button->setAccessibleName(name);
    button->setAutoRaise(true);
    return button;
}
} // namespace

// Lays the panel out in two rows, format settings above and buttons below. The row variable is
// pointed at a second layout halfway through, so the order of the statements decides where a
// control lands.
QWidget *TQMainAppController::buildOperationPanel()
{
    _vOperation = new TQOperationPanel(mainWindow);
    auto *rows = new QVBoxLayout(_vOperation);
    rows->setContentsMargins(12, 8, 12, 8);
    rows->setSpacing(6);
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    rows->addLayout(row);
    _popSmpRate = makePopup(_vOperation, tr("Sample &rate:"), row);
    _popBitRate = makePopup(_vOperation, tr("&Bit rate:"), row);
    _popChanel = makePopup(_vOperation, tr("C&hannels:"), row);
    // The member pointer names the setting field that the popup edits, which lets one method serve
    // all three popups.
    connect(_popSmpRate, &QComboBox::activated, this,
            [this] { settingChosen(_popSmpRate, &TQFormatSetting::sampleRate); });
    connect(_popBitRate, &QComboBox::activated, this,
            [this] { settingChosen(_popBitRate, &TQFormatSetting::biteRate); });
    connect(_popChanel, &QComboBox::activated, this,
            [this] { settingChosen(_popChanel, &TQFormatSetting::channels); });

    _btnAddToiTunes = new QCheckBox(tr("Add to &library playlist"), _vOperation);
    _btnAddToiTunes->setAccessibleName(tr("Add to library playlist"));
    _btnAddToiTunes->setToolTip(tr("Add the converted files to the library playlist"));
    connect(_btnAddToiTunes, &QCheckBox::clicked, this, [this](bool on) {
        // The setting is looked up at each click, so the change goes to the format selected at
        // that moment. It is null when no format is selected.
        if (TQFormatSetting *setting = getSelectedTabFormatSetting()) {
            // Only 1 and 0 are written here. The value -1 hides the box, so a click cannot
            // overwrite it.
            setting->enumAddToiTunes = on ? 1 : 0;
            reflushDownPartSettingPanel(*setting);
        }
    });
    row->addSpacing(8);
    row->addWidget(_btnAddToiTunes);
    row->addStretch(1);
    row = new QHBoxLayout;
    row->setSpacing(6);
    rows->addLayout(row);

    _btnAddFile = makeButton(_vOperation, tr("&Add…"), QStringLiteral("add"), tr("Add files or folders"));
    _btnDelete = makeButton(_vOperation, tr("&Delete"), QStringLiteral("delete"),
                            tr("Remove the selected files from the list"));
    _btnClear =
        makeButton(_vOperation, tr("C&lear"), QStringLiteral("clear"), tr("Remove all files from the list"));
    connect(_btnAddFile, &QPushButton::clicked, this, &TQMainAppController::clickAddFiles);
    connect(_btnDelete, &QPushButton::clicked, this, &TQMainAppController::clickDeleteFile);
    connect(_btnClear, &QPushButton::clicked, this, &TQMainAppController::clickClear);
    row->addWidget(_btnAddFile);
    row->addWidget(_btnDelete);
    row->addWidget(_btnClear);
    row->addStretch(1);

    // This tooltip is the text for a format without a folder of its own;
    // reflushDownPartSettingPanel replaces it with the path once one is set.
    _btnSavePath = makeToolButton(_vOperation, QStringLiteral("reveal"), tr("Format output folder…"));
    _btnSavePath->setText(tr("&Format Folder…"));
    _btnSavePath->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    _btnReveal = makeToolButton(_vOperation, QStringLiteral("reveal"), tr("Show the output folder"));
    _btnReveal->setText(tr("&Show Output"));
    _btnReveal->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    _btnHelp = makeToolButton(_vOperation, QStringLiteral("help"), tr("Help"));
    connect(_btnSavePath, &QToolButton::clicked, this, &TQMainAppController::clickSavePath);
    connect(_btnReveal, &QToolButton::clicked, this, &TQMainAppController::clickRevealInFinder);
    connect(_btnHelp, &QToolButton::clicked, this, &TQMainAppController::clickHelp);
    row->addWidget(_btnSavePath);
    row->addWidget(_btnReveal);
    row->addWidget(_btnHelp);
    TQOperationPanel::applyFixedPalette(_vOperation);
    return _vOperation;
}

void TQMainAppController::buildToolBar()
{
    _toolBar = new QToolBar(tr("Toolbar"), mainWindow);
    // QMainWindow identifies toolbars by object name when it saves and restores its layout.
    _toolBar->setObjectName(QStringLiteral("MainToolbar"));
    _toolBar->setMovable(false);
    _toolBar->setFloatable(false);
    _toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    _toolBar->setIconSize(QSize(32, 32));
    // The window's context menu lists this action for hiding the toolbar; disabled, it cannot be
    // used to do so.
    _toolBar->toggleViewAction()->setEnabled(false);

    // Icon and text are only starting values: updateToolbarItems switches them between start and
    // stop.
    _btnStart =
        _toolBar->addAction(TQImages::icon(QStringLiteral("startConverter")), QStringLiteral("Start"));
    connect(_btnStart, &QAction::triggered, this, &TQMainAppController::clickStart);
    _btnAddFmt = _toolBar->addAction(TQImages::icon(QStringLiteral("addFormat")), tr("Add Format"));
    _btnAddFmt->setToolTip(tr("Open another output format in a new tab"));
    connect(_btnAddFmt, &QAction::triggered, this, &TQMainAppController::clickAddNewFormat);

    _btnMetadata = _toolBar->addAction(TQImages::icon(QStringLiteral("metadata")), tr("Metadata"));
    _btnMetadata->setToolTip(tr("Edit the tags of the selected file"));
    connect(_btnMetadata, &QAction::triggered, this, &TQMainAppController::clickMetadata);
    _btnInfo = _toolBar->addAction(TQImages::icon(QStringLiteral("info")), tr("Info"));
    _btnInfo->setToolTip(tr("Show or hide the file information"));
    connect(_btnInfo, &QAction::triggered, this, &TQMainAppController::clickInfo);

    // Adds an empty widget that takes up spare width. One on each side of the state view keeps it
    // between the format and file actions on the left and the preferences on the right.
    auto addSpacer = [this] {
        auto *spacer = new QWidget(_toolBar);
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        _toolBar->addWidget(spacer);
    };
    addSpacer();
    _viewStateItem = new TQItemStateView(_toolBar);
    _viewStateItem->setMinimumSize(260, 44);
    // The view may grow from 260 to 400 wide, and the spacers take the rest. The height is fixed
    // at 44.
    _viewStateItem->setMaximumSize(400, 44);
    _viewStateItem->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Captures nothing and asks for the shared player at each seek.
    _viewStateItem->setSeekHandler([](double seconds) { TQAudioPlayer::shareAudioPlayer().seek(seconds); });
    _toolBar->addWidget(_viewStateItem);
    addSpacer();
    _btnSetting = _toolBar->addAction(TQImages::icon(QStringLiteral("settings")), tr("Preferences"));
    _btnSetting->setToolTip(tr("Preferences"));
    connect(_btnSetting, &QAction::triggered, this, &TQMainAppController::preferencesRequested);
    mainWindow->addToolBar(Qt::TopToolBarArea, _toolBar);
    // Has to come last, because it uses the actions created above without checking them.
    updateToolbarItems();
}

// Shows the values of one format in the panel. It reads the setting and never changes it, so it
// can be called after any change of format or value.
void TQMainAppController::reflushDownPartSettingPanel(const TQFormatSetting &setting)
{
    auto fill = [](QComboBox *popup, const QStringList &titles, const QString &chosen) {
        popup->clear();
        popup->addItems(titles);
        // A stored value that is missing from the titles is not selected; the popup then stays on
        // its first title while the setting keeps its own value.
        if (!chosen.isEmpty() && titles.contains(chosen))
            popup->setCurrentText(chosen);
    };
    fill(_popBitRate, setting.aryBiteRate, setting.biteRate);
    fill(_popChanel, setting.aryChannels, setting.channels);
    fill(_popSmpRate, setting.arySampleRate, setting.sampleRate);
    // The field has three states: -1 hides the box, 1 ticks it and 0 leaves it visible and
    // unticked.
    _btnAddToiTunes->setVisible(setting.enumAddToiTunes != -1);
    _btnAddToiTunes->setChecked(setting.enumAddToiTunes == 1);
    _btnSavePath->setToolTip(setting.outputPath.isEmpty() ? tr("Format output folder…") : setting.outputPath);
}

// Stores the visible text of the popup, not its index, which matches how
// reflushDownPartSettingPanel finds the title again.
void TQMainAppController::settingChosen(QComboBox *popup, QString TQFormatSetting::*field)
{
    if (TQFormatSetting *setting = getSelectedTabFormatSetting())
        setting->*field = popup->currentText();
}

// Both conditions are needed: the row count alone would enable the buttons again when the list is
// refreshed during a run.
void TQMainAppController::refreshActionButton()
{
    const bool hasEntries = getCurentTabMusicCount() > 0;
    _btnDelete->setEnabled(panelEnabled && hasEntries);
    _btnClear->setEnabled(panelEnabled && hasEntries);
}

void TQMainAppController::setSettingPanelEnable(bool enable)
{
    // Stored before refreshActionButton reads it below. Delete and Clear are absent from the loop
    // because they also depend on the row count.
    panelEnabled = enable;
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QWidget *control : {static_cast<QWidget *>(_popSmpRate), static_cast<QWidget *>(_popBitRate),
                             static_cast<QWidget *>(_popChanel), static_cast<QWidget *>(_btnAddToiTunes),
                             static_cast<QWidget *>(_btnAddFile), static_cast<QWidget *>(_btnSavePath)})
        control->setEnabled(enable);
    refreshActionButton();
}

void TQMainAppController::updateHelpBar()
{
    _viewHelpBar->setTipsStr(space.statusText());
}

void TQMainAppController::updateToolbarItems()
{
    // The toolbar may not exist yet. Checking one action is enough for the others, since
    // buildToolBar creates them together.
    if (!_btnStart)
        return;
    const bool converting = enumAppState() == TQAppStateConverting;
    const bool idle = enumAppState() == TQAppStateIdle || enumAppState() == TQAppStatePlaying;
    _btnStart->setIcon(
        TQImages::icon(converting ? QStringLiteral("stopConvert") : QStringLiteral("startConverter")));
    _btnStart->setText(converting ? QStringLiteral("Stop") : QStringLiteral("Start"));
    _btnStart->setToolTip(converting ? QStringLiteral("Stop convert all files")
                                     : QStringLiteral("Start convert all files"));
    // Needs at least one entry to convert in addition to a fitting state. While files are loading,
    // neither converting nor idle holds, so the button is off; during a run it stays on as the
    // stop button.
    _btnStart->setEnabled(space.getTotalNeedConvertMusic() > 0 && (converting || idle));
    _btnAddFmt->setEnabled(!converting && idle);
    _btnSetting->setEnabled(!converting);
    const bool selected = isSelectedMusic();
    _btnMetadata->setEnabled(!converting && selected);
    _btnInfo->setEnabled(!converting && selected);
    // Without this the drawer would stay open while the button that toggles it is disabled.
    if (!_btnInfo->isEnabled() && _infoDrawer && !_infoDrawer->isClosed())
        _infoDrawer->close();
    // Read again at each update, so a changed help address or output folder takes effect with the
    // next one.
    const auto settings = TQSettings::open();
    _btnHelp->setEnabled(!settings->value(SettingsKeys::HelpAddress).toString().isEmpty());
    _btnReveal->setEnabled(!settings->value(SettingsKeys::DefaultOutputPath).toString().isEmpty());
}

void TQMainAppController::clickSavePath()
{
    TQFormatSetting *setting = getSelectedTabFormatSetting();
    if (!setting)
        return;
    // The name is kept instead of the pointer, because the answer arrives later, when the setting
    // may no longer exist. The handler looks it up again and does nothing if it is gone.
    const QString format = setting->fmtName;
    QFileDialog *chooser = fileSheet(tr("Output folder for %1").arg(format), QFileDialog::Directory, QDir::homePath());
    connect(chooser, &QFileDialog::fileSelected, this, [this, format](const QString &folder) {
        if (TQFormatSetting *chosen = getFormatSettingForFormatName(format)) {
            chosen->outputPath = folder;
            // The panel shows the selected format only, so a folder chosen for another one is
            // stored without refilling the controls.
            if (format == space.getSelectedMusicFormat())
                reflushDownPartSettingPanel(*chosen);
        }
    });
    chooser->open();
}

void TQMainAppController::clickRevealInFinder()
{
    const QString folder = TQSettings::open()->value(SettingsKeys::DefaultOutputPath).toString();
    // An empty value means that no output folder is stored yet, and there is nothing to reveal.
    if (!folder.isEmpty())
        TQDesktopServices::revealFile(folder);
}

QString TQMainAppController::helpAddress()
{
    return TQSettings::open()->value(SettingsKeys::HelpAddress).toString();
}

void TQMainAppController::clickHelp()
{
    const QString address = helpAddress();
    if (!address.isEmpty())
        TQDesktopServices::openWebAddress(address);
}
