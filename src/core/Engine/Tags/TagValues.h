#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

/// A text tag in memory: a QString for one value, a QStringList for several.
namespace TagValues
{

/// How several values read as one text, and how formats without multiple values store them.
inline const QString kSeparator = QStringLiteral("; ");

inline QString join(const QStringList &values)
{
    return values.join(kSeparator);
}

/// The non-empty values; a plain string is one value.
inline QStringList list(const QVariant &value)
{
    QStringList values = value.metaType() == QMetaType::fromType<QStringList>()
                             ? value.toStringList()
                             : QStringList{value.toString()};
    values.removeAll(QString());
    return values;
}

/// Several values joined with the separator.
inline QString text(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<QStringList>() ? join(list(value)) : value.toString();
}

/// A null variant when there is no value.
inline QVariant variant(QStringList values)
{
    values.removeAll(QString());
    if (values.isEmpty())
        return {};
    if (values.size() == 1)
        return values.constFirst();
    return values;
}

} // namespace TagValues
