/*
 * Shows the output setting of the selected container and writes the user's choices straight back
 * into it. Data flows both ways through the workspace: reflushDownPartSettingPanel copies a
 * setting into the controls, while settingChosen and changeSelected look up the selected setting
 * and change it in place. The controls are connected to signals that only user action raises, so
 * filling them does not write back. Add, delete and clear are merely passed on as signals.
 * Enabling is split: setSettingPanelEnable locks the editing controls, refreshActionButton adds
 * the state of the list, and updateLinks follows the stored settings.
 */
#include "gui/MainWindow/TQSettingsPanel.h"

#include "gui/MainWindow/TQFileSheet.h"
#include "core/Model/TQWorkspace.h"
#include "gui/Platform/TQDesktopServices.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"
#include "gui/Widgets/TQImages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
// The accessible name drops the mnemonic sign and the colon, so "Sample &rate:" is announced as
// "Sample rate". Making the popup the label's buddy lets the label's mnemonic move the focus to
// it.
QComboBox *makePopup(QWidget *parent, const QString &label, QHBoxLayout *layout)
{
    auto *title = new QLabel(label, parent);
    auto *popup = new QComboBox(parent);
    popup->setAccessibleName(QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    // Room for ten characters, more when a title needs it, so "Use Source" is never cut.
    popup->setMinimumContentsLength(10);
    popup->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    title->setBuddy(popup);
    layout->addWidget(title);
    layout->addWidget(popup);
    return popup;
}

QCheckBox *makeCheckBox(QWidget *parent, const QString &text, const QString &tip)
{
    auto *box = new QCheckBox(text, parent);
    box->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    box->setToolTip(tip);
    return box;
}

QPushButton *makeButton(QWidget *parent, const QString &text, const QString &image, const QString &tip)
{
    auto *button = new QPushButton(TQImages::icon(image), text, parent);
    button->setToolTip(tip);
    button->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    return button;
}

// The button starts as an icon alone, so the name has to serve as both tool tip and accessible
// name. Callers that add a text afterwards keep this accessible name, without a mnemonic sign in
// it.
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

// Controls are created in the order they are shown, which by Qt's default is also the order the
// Tab key visits them; a control added out of order would break that.
TQSettingsPanel::TQSettingsPanel(TQWorkspace &workspace, QWidget *parent)
    : TQOperationPanel(parent), space(workspace)
{
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(12, 8, 12, 8);
    rows->setSpacing(6);
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    rows->addLayout(row);
    _popSmpRate = makePopup(this, tr("Sample &rate:"), row);
    _popBitRate = makePopup(this, tr("&Bit rate:"), row);
    _popChanel = makePopup(this, tr("C&hannels:"), row);
    // activated comes only from a choice by the user. With currentIndexChanged, clearing and
    // refilling the popups would write passing values into the setting.
    connect(_popSmpRate, &QComboBox::activated, this,
            [this] { settingChosen(_popSmpRate, &TQFormatSetting::sampleRate); });
    connect(_popBitRate, &QComboBox::activated, this,
            [this] { settingChosen(_popBitRate, &TQFormatSetting::biteRate); });
    connect(_popChanel, &QComboBox::activated, this,
            [this] { settingChosen(_popChanel, &TQFormatSetting::channels); });

    _btnAddToiTunes = makeCheckBox(this, tr("Add to &library playlist"),
                                   tr("Add the converted files to the library playlist"));
    // clicked, unlike toggled, is not raised by setChecked. That matters because the handler ends
    // in reflushDownPartSettingPanel, which calls setChecked itself.
    connect(_btnAddToiTunes, &QCheckBox::clicked, this, &TQSettingsPanel::clickAddToiTunes);
    _btnSaveAsOriginal = makeCheckBox(this, tr("Save as &original"),
                                      tr("Keep this format's outputs beside their source files"));
    connect(_btnSaveAsOriginal, &QCheckBox::clicked, this, &TQSettingsPanel::clickSaveAsOriginal);
    // Three short rows rather than two long ones: the panel, and so the window, stays
    // narrow enough for large fonts and 200 % scale without cutting any text.
    row->addStretch(1);
    // The same pointer now stands for the next row; widgets added from here on go there.
    row = new QHBoxLayout;
    row->setSpacing(12);
    rows->addLayout(row);
    row->addWidget(_btnAddToiTunes);
    row->addWidget(_btnSaveAsOriginal);
    row->addStretch(1);
    row = new QHBoxLayout;
    row->setSpacing(6);
    rows->addLayout(row);

    _btnAddFile = makeButton(this, tr("&Add…"), QStringLiteral("add"), tr("Add files or folders"));
    _btnDelete = makeButton(this, tr("&Delete"), QStringLiteral("delete"),
                            tr("Remove the selected files from the list"));
    _btnClear = makeButton(this, tr("C&lear"), QStringLiteral("clear"), tr("Remove all files from the list"));
    connect(_btnAddFile, &QPushButton::clicked, this, &TQSettingsPanel::addFilesClicked);
    connect(_btnDelete, &QPushButton::clicked, this, &TQSettingsPanel::deleteClicked);
    connect(_btnClear, &QPushButton::clicked, this, &TQSettingsPanel::clearClicked);
    row->addWidget(_btnAddFile);
    row->addWidget(_btnDelete);
    row->addWidget(_btnClear);
    row->addStretch(1);

    _btnSavePath = makeToolButton(this, QStringLiteral("reveal"), tr("Format folder"));
    _btnSavePath->setObjectName(QStringLiteral("_btnSavePath"));
    _btnSavePath->setText(tr("&Format Folder…"));
    _btnSavePath->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A menu, so that a chosen folder can be given up again; Space opens it.
    auto *folderMenu = new QMenu(_btnSavePath);
    folderMenu->setObjectName(QStringLiteral("_menuSavePath"));
    folderMenu->addAction(tr("&Choose Folder…"), this, &TQSettingsPanel::clickSavePath);
    // Kept as a member because reflushDownPartSettingPanel enables it only while the format has a
    // folder of its own to give up.
    _actRunFolder = folderMenu->addAction(tr("&Use the Folder Chosen at Start"), this,
                                          &TQSettingsPanel::clickUseRunFolder);
    _btnSavePath->setMenu(folderMenu);
    _btnSavePath->setPopupMode(QToolButton::InstantPopup);
    _btnReveal = makeToolButton(this, QStringLiteral("reveal"), tr("Show the output folder"));
    _btnReveal->setText(tr("&Show Output"));
    _btnReveal->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    _btnHelp = makeToolButton(this, QStringLiteral("help"), tr("Help"));
    connect(_btnReveal, &QToolButton::clicked, this, &TQSettingsPanel::clickRevealInFinder);
    connect(_btnHelp, &QToolButton::clicked, this, &TQSettingsPanel::clickHelp);
    row->addWidget(_btnSavePath);
    row->addWidget(_btnReveal);
    row->addWidget(_btnHelp);
    TQOperationPanel::applyFixedPalette(this);
}

// Looked up afresh on each call, so it follows the selection. The result can be null, and callers
// must test it.
TQFormatSetting *TQSettingsPanel::selectedSetting()
{
    return space.getFormatSettingForFormatName(space.getSelectedMusicFormat());
}

void TQSettingsPanel::reflushDownPartSettingPanel(const TQFormatSetting &setting)
{
    // The popup is emptied first, since each container brings its own titles. A chosen value that
    // is empty or not among the titles is not applied; the popup then shows its first title and
    // the setting stays unchanged.
    auto fill = [](QComboBox *popup, const QStringList &titles, const QString &chosen) {
        popup->clear();
        popup->addItems(titles);
        if (!chosen.isEmpty() && titles.contains(chosen))
            popup->setCurrentText(chosen);
    };
    fill(_popBitRate, setting.aryBiteRate, setting.biteRate);
    fill(_popChanel, setting.aryChannels, setting.channels);
    fill(_popSmpRate, setting.arySampleRate, setting.sampleRate);
    // Three choices map to one box: Unavailable hides it, Add checks it, Skip leaves it visible
    // and unchecked.
    _btnAddToiTunes->setVisible(setting.enumAddToiTunes != TQLibraryChoice::Unavailable);
    _btnAddToiTunes->setChecked(setting.enumAddToiTunes == TQLibraryChoice::Add);
    _btnSaveAsOriginal->setChecked(setting.isSaveAsOriginal);
    // Both the flag and a path are needed, because clickUseRunFolder clears only the flag and
    // leaves the old path in the setting.
    const bool own = setting.hasOwnOutputPath && !setting.outputPath.isEmpty();
    _actRunFolder->setEnabled(own);
    // The order shows which rule wins: with save as original on, the tip names the source folders
    // even if the format has a folder of its own.
    if (setting.isSaveAsOriginal)
        _btnSavePath->setToolTip(tr("Save as original is on: this format's outputs go beside their sources"));
    else if (own)
        _btnSavePath->setToolTip(tr("This format's outputs go to %1").arg(setting.outputPath));
    else
        _btnSavePath->setToolTip(tr("This format's outputs go to the folder chosen at Start; choose one of "
                                    "its own"));
}

// The member pointer lets three popups share one handler. No refresh is needed, as the popup
// already shows what was chosen.
void TQSettingsPanel::settingChosen(QComboBox *popup, QString TQFormatSetting::*field)
{
    if (TQFormatSetting *setting = selectedSetting())
        setting->*field = popup->currentText();
}

// The panel is filled again after the change because one field can affect other controls:
// isSaveAsOriginal also alters the folder button's tool tip.
void TQSettingsPanel::changeSelected(const std::function<void(TQFormatSetting &)> &change)
{
    if (TQFormatSetting *setting = selectedSetting()) {
        change(*setting);
        reflushDownPartSettingPanel(*setting);
    }
}

// Two outcomes are enough, since the box is hidden while the choice is Unavailable.
void TQSettingsPanel::clickAddToiTunes(bool on)
{
    changeSelected([on](TQFormatSetting &setting) {
        setting.enumAddToiTunes = on ? TQLibraryChoice::Add : TQLibraryChoice::Skip;
    });
}

void TQSettingsPanel::clickSaveAsOriginal(bool on)
{
    changeSelected([on](TQFormatSetting &setting) { setting.isSaveAsOriginal = on; });
}

void TQSettingsPanel::showFormat(const QString &name)
{
    if (const TQFormatSetting *setting = space.getFormatSettingForFormatName(name))
        reflushDownPartSettingPanel(*setting);
}

void TQSettingsPanel::refreshActionButton()
{
    const TQMusicList *entries = space.getCurTableDatasource();
    const bool hasEntries = entries && !entries->isEmpty();
    _btnDelete->setEnabled(panelEnabled && hasEntries);
    _btnClear->setEnabled(panelEnabled && hasEntries);
}

void TQSettingsPanel::setSettingPanelEnable(bool enable)
{
    // Stored before refreshActionButton runs, which reads it. Delete and clear are missing from
    // the loop because they also depend on the list having entries, so enabling them here could
    // offer them for an empty one. Help and reveal are left out too and stay under updateLinks.
    panelEnabled = enable;
    for (QWidget *control :
         std::initializer_list<QWidget *>{_popSmpRate, _popBitRate, _popChanel, _btnAddToiTunes,
                                          _btnSaveAsOriginal, _btnAddFile, _btnSavePath})
        control->setEnabled(enable);
    refreshActionButton();
}

// The stored settings are read only at the moment of the call, so it has to be called again after
// either of them changes.
void TQSettingsPanel::updateLinks()
{
    const auto settings = TQSettings::open();
    _btnHelp->setEnabled(!settings->value(SettingsKeys::HelpAddress).toString().isEmpty());
    _btnReveal->setEnabled(!settings->value(SettingsKeys::DefaultOutputPath).toString().isEmpty());
}

void TQSettingsPanel::clickSavePath()
{
    TQFormatSetting *setting = selectedSetting();
    if (!setting)
        return;
    // The name is kept rather than the setting's pointer, because the chooser answers later, when
    // the selection may have moved or the setting may be gone. If MP3 is selected, the chooser
    // opened and AAC selected before a folder is picked, the folder still goes to MP3 and the
    // panel keeps showing AAC.
    const QString format = setting->fmtName;
    QFileDialog *chooser = TQFileSheet::create(window(), tr("Output folder for %1").arg(format),
                                               QFileDialog::Directory, QDir::homePath());
    connect(chooser, &QFileDialog::fileSelected, this, [this, format](const QString &folder) {
        if (TQFormatSetting *chosen = space.getFormatSettingForFormatName(format)) {
            chosen->outputPath = folder;
            chosen->hasOwnOutputPath = true;
            if (format == space.getSelectedMusicFormat())
                reflushDownPartSettingPanel(*chosen);
        }
    });
    chooser->open();
}

void TQSettingsPanel::clickUseRunFolder()
{
    // outputPath stays as it was; with the flag off, the refresh treats the format as having no
    // folder of its own.
    changeSelected([](TQFormatSetting &setting) { setting.hasOwnOutputPath = false; });
}

void TQSettingsPanel::clickRevealInFinder()
{
    // Read again at the click, as the value may have changed since updateLinks last set the
    // button; an empty one does nothing.
    const QString folder = TQSettings::open()->value(SettingsKeys::DefaultOutputPath).toString();
    if (!folder.isEmpty())
        TQDesktopServices::revealFile(folder);
}

QString TQSettingsPanel::helpAddress()
{
    return TQSettings::open()->value(SettingsKeys::HelpAddress).toString();
}

void TQSettingsPanel::clickHelp()
{
    const QString address = helpAddress();
    if (!address.isEmpty())
        TQDesktopServices::openWebAddress(address);
}
