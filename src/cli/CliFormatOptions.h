#pragma once

#include "cli/CliCommand.h"
#include "core/Model/TQFormatSetting.h"

#include <QList>
#include <QString>

/// The format and the run's options that convert and sync share.
struct CliFormatOptions {
    QString formatName; ///< the catalogue's spelling
    TQFormatSetting setting;
    int jobs = 0;
    QString nameTemplate;
    int maxCover = 0; ///< 0: covers as they are
    bool copyLossy = false;

    /// The options' help lines, in the order --help lists them.
    static QList<CliOptionSpec> formatSpecs();
    static QList<CliOptionSpec> namingSpecs();
    static QList<CliOptionSpec> audioSpecs();
    /// --max-cover and --copy-lossy: outputs made for a device.
    static QList<CliOptionSpec> deviceSpecs();
    /// The shared option of that name, from the lists above.
    static CliOptionSpec spec(const QString &name);
    /// --format, the choices, --jobs, --name-template and the device options; empty when usable, else the usage
    /// error's message.
    QString parse(const CliRequest &request);
    static QString quotedList(const QStringList &values);
};
