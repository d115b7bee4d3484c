#pragma once

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QFileDialog;
class QLabel;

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
    QLabel *_tfMessage = nullptr;
    QFileDialog *_dlgFolder = nullptr;
    QCheckBox *_btnOrgized = nullptr;
    QCheckBox *_btnOverOpen = nullptr;
    QCheckBox *_btnKeepFolders = nullptr;
    QCheckBox *_btnSkipExisting = nullptr;
    QDialogButtonBox *_boxButtons = nullptr;
};
