#pragma once

#include "core/Model/TQFormatSetting.h"

#include <QList>
#include <QWidget>

class QFormLayout;

/// The Start chooser's list of where each format's outputs go: the chosen folder (or its
/// format subfolder), the format's own folder, or beside each source.
class TQOutputDestinations : public QWidget
{
    Q_OBJECT
public:
    explicit TQOutputDestinations(QWidget *parent = nullptr);

    /// The formats of the run, in tab order.
    void setFormats(const QList<TQFormatSetting> &formats);
    /// Shows the destinations of a run into folder.
    void showFor(const QString &folder, bool organized);
    /// The text shown for the format named name; empty when it is not listed.
    QString destinationText(const QString &name) const;

private:
    QFormLayout *rows = nullptr;
    QList<TQFormatSetting> settings;
    QString folder;
    bool organized = false;
};
