/*
 * Loads two catalogues and hands each one found to the application, which owns the translator
 * objects; one without a matching file is deleted at once.
 */
#include "core/Shared/TQTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace
{
void load(QCoreApplication &app, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    // Tries each of QLocale::uiLanguages() in turn.
    if (translator->load(QLocale(), name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
} // namespace

QString TQTranslations::directory()
{
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../share/tonquil/translations"));
}

void TQTranslations::install(QCoreApplication &app)
{
    // Qt searches the translator installed last first, so Tonquil's texts take precedence over
    // Qt's.
    load(app, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    load(app, QStringLiteral("tonquil"), directory());
}
