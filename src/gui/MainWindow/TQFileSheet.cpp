/*
 * Builds file choosers and remembers, in the settings, where sources were last picked, so that the
 * next source chooser opens there.
 */
#include "gui/MainWindow/TQFileSheet.h"

#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QFileDialog *TQFileSheet::create(QWidget *parent, const QString &title, int fileMode, const QString &folder)
{
    auto *chooser = new QFileDialog(parent, title, folder);
    chooser->setFileMode(QFileDialog::FileMode(fileMode));
    if (fileMode == QFileDialog::Directory)
        chooser->setOption(QFileDialog::ShowDirsOnly);
    // The chooser is gone once closed, so callers must not keep the pointer beyond that.
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->setWindowModality(Qt::WindowModal);
    return chooser;
}

QString TQFileSheet::sourceFolder()
{
    const QString folder = TQSettings::open()->value(SettingsKeys::LastSourceFolder).toString();
    // A remembered folder that was deleted or unmounted fails this test, and home is used.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QDir::homePath();
}

QFileDialog *TQFileSheet::createForSources(QWidget *parent, const QString &title, int fileMode)
{
    QFileDialog *chooser = create(parent, title, fileMode, sourceFolder());
    // The folder that holds the chosen files, or the chosen folder's own parent.
    QObject::connect(chooser, &QFileDialog::filesSelected, chooser, [](const QStringList &paths) {
        if (paths.isEmpty())
            return;
        auto settings = TQSettings::open();
        // Choosing /music/jazz/a.flac stores /music/jazz, while choosing the folder /music/jazz
        // stores /music. Only the first path counts.
        settings->setValue(SettingsKeys::LastSourceFolder, QFileInfo(paths.first()).absolutePath());
        // Written at once, since sourceFolder opens the settings anew.
        settings->sync();
    });
    return chooser;
}
