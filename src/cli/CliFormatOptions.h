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

    /// The options' help lines, in the order --help lists them.
    static QList<CliOptionSpec> formatSpecs();
    static QList<CliOptionSpec> namingSpecs();
    static QList<CliOptionSpec> audioSpecs();
    /// --format, the choices, --jobs and --name-template; empty when usable, else the usage
    /// error's message.
    QString parse(const CliRequest &request);
    static QString quotedList(const QStringList &values);
};
