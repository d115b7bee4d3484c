/*
 * Builds a chooser without opening it. fileMode is a plain int holding a QFileDialog::FileMode
 * value, so the header needs no QFileDialog include.
 */
#include "Controllers/TQFileSheet.h"

#include <QFileDialog>

QFileDialog *TQFileSheet::create(QWidget *parent, const QString &title, int fileMode, const QString &folder)
{
    auto *chooser = new QFileDialog(parent, title, folder);
    chooser->setFileMode(QFileDialog::FileMode(fileMode));
    if (fileMode == QFileDialog::Directory)
        chooser->setOption(QFileDialog::ShowDirsOnly);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->setWindowModality(Qt::WindowModal);
    return chooser;
}
