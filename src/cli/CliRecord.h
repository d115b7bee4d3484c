#pragma once

#include <QJsonValue>
#include <QString>
#include <memory>
#include <vector>

/// One result of a command (one output line in JSON): fields in a fixed order,
/// each with the value scripts read and, optionally, the text people read.
class CliRecord
{
public:
    struct Field {
        QString key;
        QJsonValue value;
        std::shared_ptr<const CliRecord> object; ///< set for a nested object
        QString text;                            ///< null: the text output derives it from value
        bool inText = true;
    };

    /// A failed path: {"path", "ok": false, "error"}.
    static CliRecord failure(const QString &path, const QString &error);
    /// A null QString becomes a JSON null.
    static QJsonValue textValue(const QString &text);

    CliRecord &add(const QString &key, const QJsonValue &value, const QString &text = QString());
    CliRecord &addObject(const QString &key, const CliRecord &object, const QString &text);
    /// A field that only the JSON output carries.
    CliRecord &addJsonOnly(const QString &key, const QJsonValue &value);

    /// First line of the text output (a path or a format name).
    QString heading() const { return m_heading; }
    void setHeading(const QString &heading) { m_heading = heading; }
    bool isFailure() const { return m_failure; }
    QString error() const { return m_error; }
    const std::vector<Field> &fields() const { return m_fields; }

private:
    QString m_heading;
    QString m_error;
    bool m_failure = false;
    std::vector<Field> m_fields;
};
