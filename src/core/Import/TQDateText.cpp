#include "core/Import/TQDateText.h"

QString TQDateText::lastModifiedText(const QDateTime &dateTime)
{
    return lastModifiedText(dateTime, QLocale());
}

QString TQDateText::lastModifiedText(const QDateTime &dateTime, const QLocale &locale)
{
    if (!dateTime.isValid())
        return {};
    // "Ap" is the marker as the locale writes it; "H" stays 24-hour beside it.
    return locale.toString(dateTime, QStringLiteral("d/M/yy H:m Ap"));
}
