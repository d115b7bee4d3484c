/*
 * Asks for the output folder and the run's options in one dialog built around an embedded folder
 * view. The constructor creates the widgets, restores the stored choices and then connects the
 * change signals. From there updateNaming() checks the name template, fills the preview and
 * controls OK, while updateDestinations() passes the current folder to the destination list. OK
 * goes to the folder view first; when the view accepts, its signal reaches accept() here, which
 * checks the input, stores it and emits folderChosen().
 */
#include "gui/MainWindow/TQOutputFolderChooser.h"

#include "core/Conversion/TQConversionScheduler.h"
#include "core/Conversion/TQNameTemplate.h"
#include "core/Engine/Tags/VLMAudioFile.h"
#include "core/Model/LSMedia.h"
#include "core/Model/TQDataEngine.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQLog.h"
#include "core/Shared/TQSettings.h"
#include "gui/MainWindow/TQOutputDestinations.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

/// folder, or its nearest existing parent when it was removed since it was stored.
QString existingFolder(const QString &folder)
{
    // The path is made absolute first, so climbing always ends at a root. If /a/b/c is stored and
    // only /a is left, the result is /a.
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    while (!QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).path();
        // A root is its own parent; without this test a root that is not available would keep the
        // loop running forever.
        if (parent == path)
            return QDir::rootPath();
        path = parent;
    }
    return path;
}

} // namespace

TQOutputFolderChooser::TQOutputFolderChooser(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Choose Output Folder"));
    setAccessibleName(tr("Choose output folder"));
    setWindowModality(Qt::WindowModal);

    _tfMessage = new QLabel(tr("Please choose output folder:"));
    _tfMessage->setObjectName(QStringLiteral("_tfMessage"));
    _tfMessage->setAccessibleName(_tfMessage->text());

    // Embedded as a plain widget, so its view and keys live inside this sheet.
    _dlgFolder = new QFileDialog(this);
    _dlgFolder->setWindowFlags(Qt::Widget);
    // A native dialog could not be embedded as a child widget, and its parts could not be found by
    // name as is done below.
    _dlgFolder->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    _dlgFolder->setFileMode(QFileDialog::Directory);
    _dlgFolder->setAcceptMode(QFileDialog::AcceptOpen);
    _dlgFolder->setLabelText(QFileDialog::Accept, tr("OK"));
    _dlgFolder->setObjectName(QStringLiteral("_dlgFolder"));
    _dlgFolder->setAccessibleName(tr("Output folder"));
    _dlgFolder->setSizeGripEnabled(false);
    _tfMessage->setBuddy(_dlgFolder);
    // However the view finishes, by the sheet's buttons or by keys pressed inside it, the sheet
    // follows through these two connections.
    connect(_dlgFolder, &QFileDialog::accepted, this, &TQOutputFolderChooser::accept);
    connect(_dlgFolder, &QFileDialog::rejected, this, &QDialog::reject);

    _btnOrgized = new QCheckBox(tr("Organize output files by format"));
    _btnOrgized->setObjectName(QStringLiteral("_btnOrgized"));
    _btnOrgized->setAccessibleName(tr("Organize output files by format"));
    _btnOverOpen = new QCheckBox(tr("Open the output folder when done"));
    _btnOverOpen->setObjectName(QStringLiteral("_btnOverOpen"));
    _btnOverOpen->setAccessibleName(tr("Open the output folder when done"));
    _btnKeepFolders = new QCheckBox(tr("Keep the folder structure"));
    _btnKeepFolders->setObjectName(QStringLiteral("_btnKeepFolders"));
    _btnKeepFolders->setAccessibleName(tr("Keep the folder structure"));
    _btnKeepFolders->setToolTip(
        tr("Files found in a folder keep their folders below it in the output folder"));
    _btnSkipExisting = new QCheckBox(tr("Skip files already converted"));
    _btnSkipExisting->setObjectName(QStringLiteral("_btnSkipExisting"));
    _btnSkipExisting->setAccessibleName(tr("Skip files already converted"));
    _btnSkipExisting->setToolTip(
        tr("Leave out files whose output is newer; convert again those changed since"));

    _btnTrashSources = new QCheckBox(tr("Move converted sources to the trash"));
    _btnTrashSources->setObjectName(QStringLiteral("_btnTrashSources"));
    _btnTrashSources->setAccessibleName(tr("Move converted sources to the trash"));
    _btnTrashSources->setToolTip(tr("Each output is checked by decoding it first; a source whose output "
                                    "fails or is shorter stays where it is"));

    _fdNameTemplate = new QLineEdit;
    _fdNameTemplate->setObjectName(QStringLiteral("_fdNameTemplate"));
    _fdNameTemplate->setAccessibleName(tr("File names"));
    // The placeholder is only an example: while it shows, the field is empty and nameTemplate()
    // returns an empty string.
    _fdNameTemplate->setPlaceholderText(QStringLiteral("{artist}/{album}/[{track:02} - ]{title}"));
    _fdNameTemplate->setToolTip(tr("Empty: the source's name. Fields: {title} {artist} {album} {albumartist} "
                                   "{track} {disc} {year} {genre} {filename}, {track:02} pads; "
                                   "text in [ ] only when its fields have values"));
    _fdNameTemplate->setClearButtonEnabled(true);
    _lblNamePreview = new QLabel;
    _lblNamePreview->setObjectName(QStringLiteral("_lblNamePreview"));
    // The preview can contain tag text, so it is shown literally and never read as rich text.
    _lblNamePreview->setTextFormat(Qt::PlainText);
    _lblNamePreview->setAccessibleName(tr("File name preview"));
    _lblNameError = new QLabel;
    _lblNameError->setObjectName(QStringLiteral("_lblNameError"));
    _lblNameError->setTextFormat(Qt::PlainText);
    _lblNameError->setAccessibleName(tr("File name template error"));
    // A red that reads on light and dark backgrounds alike.
    _lblNameError->setStyleSheet(QStringLiteral("color: #e0393e;"));
    _lblNameError->hide();
    auto *naming = new QFormLayout;
    naming->addRow(tr("&File names:"), _fdNameTemplate);
    naming->addRow(QString(), _lblNamePreview);
    naming->addRow(QString(), _lblNameError);

    // The sheet's own buttons sit below the options, so the options are read before OK.
    // OK goes through the view's accept(), which refuses a typed folder that does not exist.
    _boxButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    _boxButtons->setObjectName(QStringLiteral("_boxButtons"));
    QPushButton *ok = _boxButtons->button(QDialogButtonBox::Ok);
    ok->setText(tr("OK"));
    ok->setAccessibleName(tr("OK"));
    ok->setDefault(true);
    _boxButtons->button(QDialogButtonBox::Cancel)->setAccessibleName(tr("Cancel"));
    // QFileDialog declares accept() protected, so the connection names QDialog's public one. The
    // call is virtual and still runs the file dialog's own version with its folder check.
    connect(_boxButtons, &QDialogButtonBox::accepted, static_cast<QDialog *>(_dlgFolder), &QDialog::accept);
    connect(_boxButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // These are object names inside Qt's own file dialog. Its button box would double the sheet's
    // buttons, and a file type choice has no use for folders. A name that is not found is passed
    // over.
    for (const char *part : {"buttonBox", "fileTypeLabel", "fileTypeCombo"}) {
        if (auto *widget = _dlgFolder->findChild<QWidget *>(QLatin1String(part)))
            widget->hide();
    }

    // Widgets created above without a parent become children of the sheet as the layout takes
    // them, and are deleted with it.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(_tfMessage);
    layout->addWidget(_dlgFolder, 1);
    layout->addWidget(_btnOrgized);
    layout->addWidget(_btnOverOpen);
    layout->addWidget(_btnKeepFolders);
    layout->addWidget(_btnSkipExisting);
    layout->addWidget(_btnTrashSources);
    layout->addLayout(naming);
    // Stays hidden until setFormats() brings formats; from then on showFor() decides whether it is
    // visible.
    _viewDestinations = new TQOutputDestinations;
    _viewDestinations->hide();
    layout->addWidget(_viewDestinations);
    layout->addWidget(_boxButtons);

    // The stored values are set before the signals are connected, so restoring them triggers no
    // updates; the one updateNaming() call at the end brings the preview and OK into line with
    // them.
    const QString startFolder = TQConversionScheduler::chooserStartFolder();
    TQLog("thepath = %s", qUtf8Printable(startFolder));
    _dlgFolder->setDirectory(existingFolder(startFolder));
    _btnOrgized->setChecked(TQConversionScheduler::chooserOrganizedDefault());
    _btnOverOpen->setChecked(TQConversionScheduler::chooserOpenDefault());
    _btnKeepFolders->setChecked(TQConversionScheduler::chooserKeepFoldersDefault());
    _btnSkipExisting->setChecked(TQConversionScheduler::chooserSkipExistingDefault());
    _btnTrashSources->setChecked(TQConversionScheduler::chooserTrashSourcesDefault());
    _fdNameTemplate->setText(TQConversionScheduler::chooserNameTemplateDefault());
    connect(_fdNameTemplate, &QLineEdit::textChanged, this, &TQOutputFolderChooser::updateNaming);
    // This box affects two displays: it adds the format's folder to the name preview and changes
    // the listed destinations.
    connect(_btnOrgized, &QCheckBox::toggled, this, &TQOutputFolderChooser::updateNaming);
    connect(_btnOrgized, &QCheckBox::toggled, this, &TQOutputFolderChooser::updateDestinations);
    // Selecting a folder and entering one both change what selectedFolder() returns, so both
    // refresh the list.
    connect(_dlgFolder, &QFileDialog::currentChanged, this, &TQOutputFolderChooser::updateDestinations);
    connect(_dlgFolder, &QFileDialog::directoryEntered, this, &TQOutputFolderChooser::updateDestinations);
    updateNaming();
}

QString TQOutputFolderChooser::selectedFolder() const
{
    // In Directory mode the view returns its current directory when nothing is selected. An empty
    // list would give an empty string, which accept() refuses.
    return _dlgFolder->selectedFiles().value(0);
}

bool TQOutputFolderChooser::organized() const
{
    return _btnOrgized->isChecked();
}

bool TQOutputFolderChooser::openWhenDone() const
{
    return _btnOverOpen->isChecked();
}

bool TQOutputFolderChooser::keepFolders() const
{
    return _btnKeepFolders->isChecked();
}

bool TQOutputFolderChooser::skipExisting() const
{
    return _btnSkipExisting->isChecked();
}

QString TQOutputFolderChooser::nameTemplate() const
{
    // A field holding only spaces counts as empty. Validation, preview and storage all read the
    // template here, so they work on the same text.
    return _fdNameTemplate->text().trimmed();
}

bool TQOutputFolderChooser::trashSources() const
{
    return _btnTrashSources->isChecked();
}

void TQOutputFolderChooser::setPreviewEntry(const TQMusicInfoPtr &entry)
{
    // A null entry is allowed and leaves the preview hidden.
    previewEntry = entry;
    updateNaming();
}

void TQOutputFolderChooser::updateNaming()
{
    const QString text = nameTemplate();
    // validate() returns the error text, empty for a usable template. An empty template is not
    // passed to it, since it stands for the sources' own names.
    const QString error = text.isEmpty() ? QString() : TQNameTemplate::validate(text);
    _lblNameError->setText(error.isEmpty() ? QString() : tr("Not a usable template: %1").arg(error));
    _lblNameError->setVisible(!error.isEmpty());
    _boxButtons->button(QDialogButtonBox::Ok)->setEnabled(error.isEmpty());
    // A template names the whole path below the output folder; the source's folders do not add to it.
    _btnKeepFolders->setEnabled(text.isEmpty());
    // With an error the old preview is cleared, so no name from an earlier template stays on view.
    const QString preview = error.isEmpty() ? previewName() : QString();
    _lblNamePreview->setText(preview.isEmpty() ? QString() : tr("Preview: %1").arg(preview));
    _lblNamePreview->setVisible(!preview.isEmpty());
}

QString TQOutputFolderChooser::previewName() const
{
    if (!previewEntry)
        return {};
    // When no format matches, ext stays empty and the preview shows neither an extension nor a
    // format folder.
    const std::optional<TQFormatSetting> format =
        TQDataEngine::shareInstance().getFormatWithName(previewEntry->strMusicType);
    const QString ext = format ? format->outputExtName : QString();
    // completeBaseName() drops only the last suffix, so "a.b.flac" gives "a.b".
    const QString base = QFileInfo(previewEntry->strFilePath).completeBaseName();
    // A track of a CUE sheet has its own output name ("NN - Title").
    const QString given = previewEntry->mediaInfo ? previewEntry->mediaInfo->strOutFileName() : QString();
    QString name = given.isEmpty() ? base : given;
    if (!nameTemplate().isEmpty()) {
        // Without a tag handler the template is expanded with no values, though base is still
        // passed along.
        const TQNameTemplate::Values values = previewEntry->metHandler
                                                  ? TQNameTemplate::valuesOf(*previewEntry->metHandler)
                                                  : TQNameTemplate::Values{};
        // Read anew for each preview, so a changed setting shows at the next update; it counts as
        // on when never stored.
        const bool safe = TQSettings::open()->value(SettingsKeys::SafeCharacters, true).toBool();
        name = TQNameTemplate::expand(nameTemplate(), values, base, safe, ext);
    }
    // The folder goes in front after the template is expanded. For a format named MP3 with
    // extension mp3, the name "Song" becomes "MP3/Song.mp3".
    if (organized() && format)
        name = format->fmtName + QLatin1Char('/') + name;
    return ext.isEmpty() ? name : name + QLatin1Char('.') + ext;
}

void TQOutputFolderChooser::chooseFolder(const QString &folder)
{
    _dlgFolder->setDirectory(folder);
    // directoryEntered() reports the user's navigation and not a setDirectory() call, so the list
    // has to be refreshed here.
    updateDestinations();
}

void TQOutputFolderChooser::setFormats(const QList<TQFormatSetting> &formats)
{
    _viewDestinations->setFormats(formats);
    // The constructor never hands a folder to the list, so this call supplies the current one
    // along with the new formats.
    updateDestinations();
}

void TQOutputFolderChooser::updateDestinations()
{
    _viewDestinations->showFor(selectedFolder(), organized());
}

void TQOutputFolderChooser::accept()
{
    const QString folder = selectedFolder();
    // The view can accept without a click on the sheet's OK, so disabling that button is not
    // enough and the template is checked again.
    const bool usableTemplate =
        nameTemplate().isEmpty() || TQNameTemplate::validate(nameTemplate()).isEmpty();
    if (folder.isEmpty() || !QFileInfo(folder).isDir() || !usableTemplate) {
        // The embedded view has closed itself; keep the sheet usable.
        _dlgFolder->show();
        return;
    }
    TQConversionScheduler::storeChooserResult(folder, organized(), openWhenDone());
    // keepFolders() returns the tick even while a template has disabled its box, so the user's
    // choice is stored unchanged.
    TQConversionScheduler::storeChooserOptions(keepFolders(), skipExisting());
    TQConversionScheduler::storeChooserNaming(nameTemplate(), trashSources());
    QDialog::accept();
    // Emitted after the choices are stored and after QDialog::accept() has hidden the sheet and
    // sent accepted(). It carries only the folder and two flags; a receiver can get the other
    // options from the sheet's getters.
    emit folderChosen(folder, organized(), openWhenDone());
}

void TQOutputFolderChooser::showEvent(QShowEvent *event)
{
    // The embedded view hides itself when it finishes; a reopened sheet shows it again.
    _dlgFolder->show();
    QDialog::showEvent(event);
}
