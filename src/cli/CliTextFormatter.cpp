/*
 * Lays out a record as UTF-8 text for a terminal. format() works in two passes: the first collects
 * label and value of the fields meant for text and measures the widest label, the second writes
 * them with the values in one column. Heading, values and error go through plain() on the way.
 * m_first lasts from record to record, so one formatter has to serve the whole run for the blank
 * lines to fall between records.
 */
#include "cli/CliTextFormatter.h"

#include "cli/CliRecord.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QLocale>
#include <QStringList>
#include <cmath>

QByteArray CliTextFormatter::format(const CliRecord &record)
{
    // A failure leaves m_first alone, so a first record that follows it still starts without a
    // blank line.
    if (record.isFailure()) {
        return (QCoreApplication::applicationName() + QLatin1String(": ") + plain(record.heading()) +
                QLatin1String(": ") + plain(record.error()) + QLatin1Char('\n'))
            .toUtf8();
    }

    QList<QPair<QString, QString>> lines;
    qsizetype width = 0;
    for (const CliRecord::Field &field : record.fields()) {
        if (!field.inText)
            continue;
        const QString label = labelForKey(field.key) + QLatin1Char(':');
        QString text = field.text;
        // Null means that the field brought no wording of its own; an empty text that is not null
        // stays empty.
        if (text.isNull())
            text = field.object ? QStringLiteral("-") : textForValue(field.value);
        lines.append({label, plain(text)});
        width = qMax(width, label.size());
    }

    QString out;
    if (!m_first)
        out += QLatin1Char('\n');
    m_first = false;
    out += plain(record.heading()) + QLatin1Char('\n');
    // With "Title:" as the widest label, width is 6 and values start after 2 + 7 = 9 characters.
    // Further lines of a value, as in lyrics, are indented by the same 9.
    const QString indent(width + 3, QLatin1Char(' '));
    for (const auto &[label, text] : lines) {
        QString value = text;
        value.replace(QLatin1Char('\n'), QLatin1Char('\n') + indent);
        out += QLatin1String("  ") + label.leftJustified(width + 1) + value + QLatin1Char('\n');
    }
    return out.toUtf8();
}

QString CliTextFormatter::labelForKey(const QString &key)
{
    QString label;
    for (const QChar c : key) {
        if (c.isUpper() && !label.isEmpty()) {
            label += QLatin1Char(' ');
            label += c.toLower();
        } else {
            label += c;
        }
    }
    if (!label.isEmpty())
        label[0] = label[0].toUpper();
    return label;
}

QString CliTextFormatter::textForValue(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("yes") : QStringLiteral("no");
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // The checks keep infinity, NaN and values too large for qint64 away from the cast. Below
        // 1e15 a double holds whole numbers exactly, so no digit is lost.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array: {
        QStringList items;
        for (const QJsonValue &item : value.toArray())
            items << textForValue(item);
        return items.isEmpty() ? QStringLiteral("-") : items.join(QLatin1String(", "));
    }
    default:
        return QStringLiteral("-");
    }
}

QString CliTextFormatter::plain(const QString &text)
{
    QString out = text;
    // The pairs go first; otherwise "\r\n" would end up as two line breaks.
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\n' && u != u'\t') || u == 0x7f || (u >= 0x80 && u < 0xa0))
            c = QLatin1Char('?');
    }
    return out;
}
