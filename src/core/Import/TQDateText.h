#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

/// Date texts shown for media files.
class TQDateText
{
public:
    /// Day, month, two-digit year, 24-hour hour and minute, each without a leading
    /// zero, then the locale's AM/PM marker: "5/3/14 9:7 AM". Uses the default locale
    /// (the user's, unless QLocale::setDefault chose another).
    static QString lastModifiedText(const QDateTime &dateTime);
    static QString lastModifiedText(const QDateTime &dateTime, const QLocale &locale);
};
