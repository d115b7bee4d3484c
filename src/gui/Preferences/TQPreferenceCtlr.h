#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class TQServicePreferences;

/// The preferences window: a normal window whose every change is written to the
/// user defaults at once. The values are read again each time it is shown.
class TQPreferenceCtlr : public QDialog
{
    Q_OBJECT

public:
    explicit TQPreferenceCtlr(QWidget *parent = nullptr);

    /// The rows of the window; more preferences are added as rows here.
    QFormLayout *formLayout() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void loadValues();
    void clickMaxTasks(int index);
    void clickiTunesFmt(int index);
    void changePlaylistName(const QString &text);
    /// The conversion options' rows: ReplayGain, stream copy, safe names, verification,
    /// splitting long sources.
    void addRunOptionRows();
    void loadRunOptions();

    QFormLayout *_formRows = nullptr;
    QComboBox *_pbtnMaxTasks = nullptr;
    QComboBox *_pbtniTunesFmt = nullptr;
    QLineEdit *_fdPlaylistName = nullptr;
    QCheckBox *_chkReplayGain = nullptr;
    QCheckBox *_chkCopyAudio = nullptr;
    QCheckBox *_chkSafeCharacters = nullptr;
    QCheckBox *_chkVerify = nullptr;
    QCheckBox *_chkSplitLongSources = nullptr;
    TQServicePreferences *services = nullptr;
};
