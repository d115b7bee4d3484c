#include "cli/CliJsonFormatter.h"

#include "cli/CliRecord.h"

#include <QJsonArray>
#include <QJsonDocument>

QByteArray CliJsonFormatter::format(const CliRecord &record)
{
    return encodeObject(record) + '\n';
}

QByteArray CliJsonFormatter::encodeValue(const QJsonValue &value)
{
    // QJsonObject sorts its keys, so objects are put together here; single values
    // go through Qt's writer inside a one-element array.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray CliJsonFormatter::encodeObject(const CliRecord &record)
{
    QByteArray out("{");
    bool first = true;
    for (const CliRecord::Field &field : record.fields()) {
        if (!first)
            out += ',';
        first = false;
        out += encodeValue(field.key);
        out += ':';
        out += field.object ? encodeObject(*field.object) : encodeValue(field.value);
    }
    out += '}';
    return out;
}
