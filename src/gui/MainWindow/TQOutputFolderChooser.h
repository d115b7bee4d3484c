#pragma once

#include "core/Model/TQFormatSetting.h"
#include "core/Model/TQMusicInfo.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QDialogButtonBox;
class QFileDialog;
class QLabel;
class TQOutputDestinations;

/// The output folder sheet of Start: a folder view with the run options below it.
/// It opens on the last chosen folder and options; OK with an existing folder stores
/// them all and emits folderChosen(), Cancel leaves the user defaults untouched.
class TQOutputFolderChooser : public QDialog
{
    Q_OBJECT

public:
    explicit TQOutputFolderChooser(QWidget *parent = nullptr);

    /// The folder the view points at or has selected.
    QString selectedFolder() const;
    bool organized() const;
    bool openWhenDone() const;
    bool keepFolders() const;
    bool skipExisting() const;
    /// The "File names:" template, trimmed; empty keeps the sources' names.
    QString nameTemplate() const;
    bool trashSources() const;
    /// The row whose output name the preview shows (the first row of the list).
    void setPreviewEntry(const TQMusicInfoPtr &entry);
    /// The run's formats (those with entries, in tab order), whose destinations the sheet lists.
    void setFormats(const QList<TQFormatSetting> &formats);
    /// Points the view at folder, as if the user had navigated there.
    void chooseFolder(const QString &folder);

public slots:
    /// Accepts only when the selected folder exists.
    void accept() override;

signals:
    void folderChosen(const QString &folder, bool organized, bool openWhenDone);

protected:
    void showEvent(QShowEvent *event) override;

private:
    /// The preview and the hint under the template field; OK only with a usable template.
    void updateNaming();
    QString previewName() const;
    void updateDestinations();

    QLabel *_tfMessage = nullptr;
    QFileDialog *_dlgFolder = nullptr;
    QCheckBox *_btnOrgized = nullptr;
    QCheckBox *_btnOverOpen = nullptr;
    QCheckBox *_btnKeepFolders = nullptr;
    QCheckBox *_btnSkipExisting = nullptr;
    QCheckBox *_btnTrashSources = nullptr;
    QLineEdit *_fdNameTemplate = nullptr;
    QLabel *_lblNamePreview = nullptr;
    QLabel *_lblNameError = nullptr;
    QDialogButtonBox *_boxButtons = nullptr;
    TQOutputDestinations *_viewDestinations = nullptr;
    TQMusicInfoPtr previewEntry;
};
