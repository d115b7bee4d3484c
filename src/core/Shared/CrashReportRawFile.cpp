/*
 * Turns the raw text left by a crash into a stored crash report. The raw file is read line by
 * line: a magic line, the fixed fields as base64 CBOR, the crash time, and optionally a stack
 * marker followed by one frame per line. header() produces the first two lines and parse() reads
 * the whole. convertPending() picks up the pending file, converts it and removes it once the
 * report has been written.
 */
#include "core/Shared/CrashReportRawFile.h"

#include "core/Shared/CrashReportUtil.h"
#include "core/Shared/TQLog.h"

#include <QCborMap>
#include <QCborValue>
#include <QFile>
#include <QFileInfo>

namespace
{

const QByteArray kMagic = QByteArrayLiteral("TQCRASH1");
const QByteArray kFixedKey = QByteArrayLiteral("fixed\t");

/// "<seconds>.<nanoseconds>" as milliseconds since the epoch.
std::optional<qint64> parseTime(const QByteArray &text)
{
    const qsizetype dot = text.indexOf('.');
    // nanosOk stays false without a point, so it is consulted only when there is one. Negative
    // parts are refused too.
    bool secondsOk = false, nanosOk = false;
    const qint64 seconds = text.left(dot).toLongLong(&secondsOk);
    const qint64 nanos = dot < 0 ? 0 : text.mid(dot + 1).toLongLong(&nanosOk);
    if (!secondsOk || (dot >= 0 && !nanosOk) || seconds < 0 || nanos < 0)
        return std::nullopt;
    // The part after the point is a count of nanoseconds, not a decimal fraction: "12.345678901"
    // gives 12345, while "12.5" means 5 nanoseconds and gives 12000.
    return seconds * 1000 + nanos / 1000000;
}

} // namespace

QByteArray CrashReportRawFile::header(const CrashReportObject &fixed)
{
    QCborMap coder;
    fixed.encodeWithCoder(coder);
    // CBOR may contain newline bytes; base64 keeps the fields on one line, which the split in
    // parse() relies on.
    return kMagic + '\n' + kFixedKey + QCborValue(coder).toCbor().toBase64() + '\n';
}

std::optional<CrashReportObject> CrashReportRawFile::parse(const QByteArray &data, QString *error)
{
    const auto fail = [error](const QString &why) {
        *error = why;
        return std::nullopt;
    };
    const QList<QByteArray> lines = data.split('\n');
    // A bare header also splits into three parts, the last one empty, so it passes here and is
    // refused later for its missing time.
    if (lines.size() < 3 || lines.at(0) != kMagic || !lines.at(1).startsWith(kFixedKey))
        return fail(QStringLiteral("no raw crash header"));
    // Strict decoding makes a damaged line fail instead of skipping the bad characters and
    // yielding other bytes.
    const auto fixedData = QByteArray::fromBase64Encoding(lines.at(1).mid(kFixedKey.size()),
                                                          QByteArray::AbortOnBase64DecodingErrors);
    const QCborValue fixedValue = QCborValue::fromCbor(fixedData.decoded);
    std::optional<CrashReportObject> fixed;
    if (fixedData && fixedValue.isMap())
        fixed = CrashReportObject::initWithCoder(fixedValue.toMap());
    if (!fixed)
        return fail(QStringLiteral("the machine and program fields cannot be read"));

    const QByteArray timeKey(TimeKey);
    const std::optional<qint64> msecs =
        lines.at(2).startsWith(timeKey) ? parseTime(lines.at(2).mid(timeKey.size())) : std::nullopt;
    if (!msecs)
        return fail(QStringLiteral("no crash time"));

    QStringList stack;
    // The split has removed the line ends, so the last character of StackLine is dropped before
    // the comparison.
    const QByteArray stackLine = QByteArray(StackLine).chopped(1);
    // The stack is optional: without the marker the record is still returned, with an empty stack.
    if (lines.size() > 3 && lines.at(3) == stackLine) {
        // Blank lines are skipped and do not count towards MaxFrames.
        for (qsizetype i = 4; i < lines.size() && stack.size() < MaxFrames; ++i) {
            if (!lines.at(i).isEmpty())
                stack.append(QString::fromLocal8Bit(lines.at(i)));
        }
    }
    return CrashReportObject::initWithCrashDateAndStack(QDateTime::fromMSecsSinceEpoch(*msecs), stack,
                                                        *fixed);
}

void CrashReportRawFile::convertPending()
{
    const QString rawPath = CrashReportUtil::getRawCrashReportPath();
    const QString tempPath = CrashReportUtil::getRawCrashReportTempPath();
    // A temporary file alone means the handler was stopped before its rename: it still
    // holds the header and the time, and perhaps part of the stack.
    if (QFile::exists(tempPath) && !QFile::exists(rawPath))
        QFile::rename(tempPath, rawPath);
    else
        QFile::remove(tempPath);

    if (!QFileInfo::exists(rawPath))
        return;
    QString error;
    std::optional<CrashReportObject> record;
    if (const std::optional<QByteArray> data = CrashReportUtil::readCrashFile(rawPath, &error))
        record = parse(*data, &error);
    if (!record) {
        // Moves on from a file that cannot be read or parsed, passing along the reason.
        CrashReportUtil::discardUnreadable(rawPath, error);
        return;
    }
    // The raw file goes only after the report is written; if writing fails it stays, and a later
    // call can try again.
    if (record->writeToFileAtomically(CrashReportUtil::getCrashReportObjectPath()))
        QFile::remove(rawPath);
    else
        TQLog("CRASH REPORT cannot be written to %s",
              qUtf8Printable(CrashReportUtil::getCrashReportObjectPath()));
}
