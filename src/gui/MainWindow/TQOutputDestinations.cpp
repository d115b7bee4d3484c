/*
 * Shows one labelled row per format with the place its outputs will go. setFormats() and showFor()
 * each store their part of the state and then rebuild the rows, so they may be called in either
 * order. destinationText() works out the text of a row from that stored state.
 */
#include "gui/MainWindow/TQOutputDestinations.h"

#include "core/Conversion/TQRunRequest.h"
#include "gui/Widgets/TQElidedLabel.h"

#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

TQOutputDestinations::TQOutputDestinations(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("_viewDestinations"));
    setAccessibleName(tr("Where the outputs go"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *heading = new QLabel(tr("Where the outputs go:"), this);
    column->addWidget(heading);
    rows = new QFormLayout;
    column->addLayout(rows);
    rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
}

void TQOutputDestinations::setFormats(const QList<TQFormatSetting> &formats)
{
    settings = formats;
    // The argument refers to the member folder itself; cleanPath() returns a new string before the
    // assignment, so this works.
    showFor(folder, organized);
}

QString TQOutputDestinations::destinationText(const QString &name) const
{
    for (const TQFormatSetting &setting : settings) {
        if (setting.fmtName != name)
            continue;
        TQRunRequest request;
        request.folder = folder;
        request.organized = organized;
        const QString target = QDir::toNativeSeparators(request.folderFor(setting));
        // An empty result means that no common folder applies to this format.
        if (target.isEmpty())
            return tr("beside each source");
        if (setting.hasOwnOutputPath)
            return tr("%1 (the format's folder)").arg(target);
        return target;
    }
    return {};
}

void TQOutputDestinations::showFor(const QString &chosenFolder, bool byFormat)
{
    folder = QDir::cleanPath(chosenFolder);
    organized = byFormat;
    // removeRow() deletes the row's label and field and moves the later rows up, so row 0 is
    // removed until none is left.
    while (rows->rowCount() > 0)
        rows->removeRow(0);
    for (const TQFormatSetting &setting : std::as_const(settings)) {
        auto *value = new TQElidedLabel(this, Qt::ElideMiddle);
        const QString text = destinationText(setting.fmtName);
        value->setFullText(text);
        value->setAccessibleName(tr("%1: %2").arg(setting.fmtName, text));
        auto *title = new QLabel(tr("%1:").arg(setting.fmtName), this);
        title->setTextFormat(Qt::PlainText);
        title->setBuddy(value);
        rows->addRow(title, value);
    }
    // Without formats the heading is hidden too.
    setVisible(!settings.isEmpty());
}
