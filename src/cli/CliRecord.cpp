/*
 * Builds records by appending fields in call order, which is the order the JSON formatter writes
 * them. Keys are not checked for duplicates.
 */
#include "cli/CliRecord.h"

CliRecord CliRecord::failure(const QString &path, const QString &error)
{
    CliRecord record;
    record.m_heading = path;
    record.m_failure = true;
    record.m_error = error;
    record.add(QStringLiteral("path"), path);
    record.add(QStringLiteral("ok"), false);
    record.add(QStringLiteral("error"), error);
    return record;
}

QJsonValue CliRecord::textValue(const QString &text)
{
    return text.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

CliRecord &CliRecord::add(const QString &key, const QJsonValue &value, const QString &text)
{
    m_fields.push_back(Field{key, value, nullptr, text, true});
    return *this;
}

CliRecord &CliRecord::addObject(const QString &key, const CliRecord &object, const QString &text)
{
    // The nested record is copied, so later changes to the caller's object do not show here.
    // Copies of the outer record share that one constant copy.
    m_fields.push_back(Field{key, QJsonValue(), std::make_shared<const CliRecord>(object), text, true});
    return *this;
}

CliRecord &CliRecord::addJsonOnly(const QString &key, const QJsonValue &value)
{
    // The last flag keeps the field out of the text output.
    m_fields.push_back(Field{key, value, nullptr, QString(), false});
    return *this;
}
