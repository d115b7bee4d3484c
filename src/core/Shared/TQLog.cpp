/*
 * Defines the logging category and sets its info level from the environment, through a filter rule
 * that covers this category alone.
 */
#include "core/Shared/TQLog.h"

Q_LOGGING_CATEGORY(lcTonquil, "tonquil")

bool TQLogSwitch::wanted()
{
    const QByteArray value = qgetenv("TONQUIL_LOG");
    return !value.isEmpty() && value != "0";
}

void TQLogSwitch::applyEnvironment()
{
    QLoggingCategory::setFilterRules(wanted() ? QStringLiteral("tonquil.info=true")
                                              : QStringLiteral("tonquil.info=false"));
}
