/*
 * Fills crash records and converts them to and from a CBOR map on disk. A record starts from the
 * fixed machine and program fields, to which the date and stack are added. encodeWithCoder() and
 * initWithCoder() mirror each other: an empty field is left out on writing, and a missing key
 * leaves the field empty on reading. The file functions wrap this pair, one checking that the file
 * holds a single map, the other replacing the file in one step.
 */
#include "core/Shared/CrashReportObject.h"

#include "BuildInfo.h"
#include "core/Shared/CrashReportUtil.h"
#include "core/Shared/GlobalFun.h"
#include "core/Shared/TQLog.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamReader>
#include <QCborValue>
#include <QSaveFile>

namespace
{

// These names are the keys in the stored files. After a rename, the value in an existing file
// would be passed over as an unknown key and its field would stay empty.
const QString kOsName = QStringLiteral("osName");
const QString kDeviceModel = QStringLiteral("deviceModel");
const QString kDeviceUniqueIdentifier = QStringLiteral("deviceUniqueIdentifier");
const QString kOsVersion = QStringLiteral("osVersion");
const QString kVersion = QStringLiteral("version");
const QString kIdentifier = QStringLiteral("identifier");
const QString kDate = QStringLiteral("date");
const QString kStackArray = QStringLiteral("stackArray");

/// The text fields with their keys, so that encoding and decoding share one table.
struct TextField {
    // A reference, not a copy: it points at the constants above, which live as long as the table.
    const QString &key;
    QString CrashReportObject::*field;
};
// A new text field needs a row here to be both written and read. The date and the stack have other
// types and are handled separately.
const TextField kTextFields[] = {
    {kOsName, &CrashReportObject::osName},
    {kDeviceModel, &CrashReportObject::deviceModel},
    {kDeviceUniqueIdentifier, &CrashReportObject::deviceUniqueIdentifier},
    {kOsVersion, &CrashReportObject::osVersion},
    {kVersion, &CrashReportObject::version},
    {kIdentifier, &CrashReportObject::identifier},
};

} // namespace

CrashReportObject CrashReportObject::currentFixedFields()
{
    CrashReportObject record;
    record.osName = QStringLiteral("linux");
    record.osVersion = GlobalFun::getSystemVersionString();
    record.deviceUniqueIdentifier = GlobalFun::getGUID();
    record.deviceModel = GlobalFun::computerModel() + QLatin1String("|___");
    record.identifier = GlobalFun::bundleID();
    // Adjacent literals are joined at compile time, so both macros must be string literals; "1.2"
    // and "34" would give "1.2.build34".
    record.version = QStringLiteral(TONQUIL_VERSION_STRING ".build" TONQUIL_BUILD_NUMBER);
    return record;
}

CrashReportObject CrashReportObject::initWithCrashDateAndStack(const QDateTime &date,
                                                               const QStringList &stack,
                                                               const CrashReportObject &fixed)
{
    // Copies everything from fixed; a date or stack it carried is replaced below.
    CrashReportObject record = fixed;
    record.date = date;
    record.stackArray = stack;
    TQLog("---------|||||||| : %s", qUtf8Printable(record.deviceUniqueIdentifier));
    return record;
}

void CrashReportObject::encodeWithCoder(QCborMap &coder) const
{
    for (const TextField &text : kTextFields) {
        if (!(this->*text.field).isEmpty())
            coder.insert(text.key, this->*text.field);
    }
    if (date.isValid())
        coder.insert(kDate, QCborValue(date));
    if (!stackArray.isEmpty())
        coder.insert(kStackArray, QCborArray::fromStringList(stackArray));
}

// Unknown keys are ignored, but one known key of the wrong type rejects the whole record, so no
// half-filled record is returned.
std::optional<CrashReportObject> CrashReportObject::initWithCoder(const QCborMap &coder)
{
    CrashReportObject record;
    for (const TextField &text : kTextFields) {
        const QCborValue value = coder.value(text.key);
        // Undefined means the key is missing. A stored null is not undefined and fails the string
        // test that follows.
        if (value.isUndefined())
            continue;
        if (!value.isString())
            return std::nullopt;
        record.*text.field = value.toString();
    }
    const QCborValue date = coder.value(kDate);
    if (!date.isUndefined()) {
        if (!date.isDateTime() || !date.toDateTime().isValid())
            return std::nullopt;
        record.date = date.toDateTime();
    }
    const QCborValue stack = coder.value(kStackArray);
    if (!stack.isUndefined()) {
        if (!stack.isArray())
            return std::nullopt;
        for (const QCborValue &line : stack.toArray()) {
            // A single entry that is not text rejects the record rather than leaving a gap in the
            // stack.
            if (!line.isString())
                return std::nullopt;
            record.stackArray.append(line.toString());
        }
    }
    return record;
}

std::optional<CrashReportObject> CrashReportObject::initWithContentsOfFile(const QString &path,
                                                                           QString *error)
{
    // Writes through error without a test, so the caller must pass a valid pointer.
    const auto fail = [error](const QString &why) {
        *error = why;
        return std::nullopt;
    };
    const std::optional<QByteArray> data = CrashReportUtil::readCrashFile(path, error);
    if (!data)
        return std::nullopt;
    // Decoding through a reader, rather than straight from the bytes, makes the parse error and
    // the read position available for the checks below.
    QCborStreamReader reader(*data);
    const QCborValue root = QCborValue::fromCbor(reader);
    if (reader.lastError() != QCborError::NoError)
        return fail(reader.lastError().toString());
    // Well-formed CBOR is not enough: the root must be a map and the reader must have nothing
    // further to decode.
    if (!root.isMap() || reader.hasNext())
        return fail(QStringLiteral("not a single keyed record"));
    std::optional<CrashReportObject> record = initWithCoder(root.toMap());
    if (!record)
        return fail(QStringLiteral("a key holds a value of the wrong type"));
    return record;
}

// The second parameter has no effect. On failure the file already at path stays as it was, because
// QSaveFile replaces it only in commit().
bool CrashReportObject::writeToFileAtomically(const QString &path, bool /*atomically*/) const
{
    QCborMap coder;
    encodeWithCoder(coder);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QCborValue(coder).toCbor());
    // QSaveFile remembers a failed write and then returns false here, which is why write() itself
    // is not tested.
    return file.commit();
}
