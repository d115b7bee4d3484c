#pragma once

#include "gui/MainWindow/TQOperationPanel.h"

#include <QString>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QPushButton;
class QToolButton;
class TQWorkspace;
struct TQFormatSetting;

/// The output settings panel under the list: the selected container's sample rate,
/// bit rate and channels, its library and save-as-original check boxes, the list's
/// add, delete and clear buttons and the output-folder links. Choices go straight
/// into the selected container's setting.
class TQSettingsPanel : public TQOperationPanel
{
    Q_OBJECT
public:
    TQSettingsPanel(TQWorkspace &workspace, QWidget *parent = nullptr);

    void reflushDownPartSettingPanel(const TQFormatSetting &setting);
    /// Shows the setting of the container name, when it has one.
    void showFormat(const QString &name);
    /// Delete and clear follow the list: enabled when the selected container has entries
    /// and the panel is enabled.
    void refreshActionButton();
    void setSettingPanelEnable(bool enable);
    /// Help and reveal are enabled when their settings hold an address and a folder.
    void updateLinks();

    void clickAddToiTunes(bool on);
    void clickSaveAsOriginal(bool on);
    /// Chooses the format's own output folder; clickUseRunFolder gives it up again.
    void clickSavePath();
    void clickUseRunFolder();
    void clickRevealInFinder();
    void clickHelp();
    /// The web address that help opens; empty disables the help control.
    static QString helpAddress();

signals:
    void addFilesClicked();
    void deleteClicked();
    void clearClicked();

private:
    TQFormatSetting *selectedSetting();
    /// Changes the selected container's setting, then shows it again.
    void changeSelected(const std::function<void(TQFormatSetting &)> &change);
    void settingChosen(QComboBox *popup, QString TQFormatSetting::*field);

    TQWorkspace &space;
    QComboBox *_popSmpRate = nullptr;
    QComboBox *_popBitRate = nullptr;
    QComboBox *_popChanel = nullptr;
    QCheckBox *_btnAddToiTunes = nullptr;
    QCheckBox *_btnSaveAsOriginal = nullptr;
    QPushButton *_btnAddFile = nullptr;
    QPushButton *_btnDelete = nullptr;
    QPushButton *_btnClear = nullptr;
    QToolButton *_btnSavePath = nullptr;
    QAction *_actRunFolder = nullptr;
    QToolButton *_btnReveal = nullptr;
    QToolButton *_btnHelp = nullptr;
    bool panelEnabled = true;
};
