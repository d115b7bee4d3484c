#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

class QCborMap;

/// One crash: the moment, the call stack and a few facts about the machine and the program.
class CrashReportObject
{
public:
    /// The machine and program fields as they are now; no date, no stack.
    static CrashReportObject currentFixedFields();
    /// A record with the fields of fixed, the date and the stack; logs the installation
    /// identifier.
    static CrashReportObject initWithCrashDateAndStack(const QDateTime &date, const QStringList &stack,
                                                       const CrashReportObject &fixed = currentFixedFields());
    /// nullopt when the file is missing, too large or not a record; *error then says why.
    static std::optional<CrashReportObject> initWithContentsOfFile(const QString &path, QString *error);
    /// Always written atomically: a temporary file beside path, then renamed over it.
    bool writeToFileAtomically(const QString &path, bool atomically = true) const;

    /// Absent (empty or invalid) fields are not written.
    void encodeWithCoder(QCborMap &coder) const;
    /// nullopt when a present key holds a value of the wrong type.
    static std::optional<CrashReportObject> initWithCoder(const QCborMap &coder);

    QString osName;
    QString osVersion;
    QString deviceUniqueIdentifier;
    QString deviceModel;
    QString identifier;
    QString version;
    QDateTime date;
    /// One line per frame, innermost first.
    QStringList stackArray;
};
