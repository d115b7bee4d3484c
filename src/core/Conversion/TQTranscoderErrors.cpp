#include "core/Conversion/TQTranscoderErrors.h"

#include <QRegularExpression>
#include <QStringList>

namespace
{

/// A longer line is no message of the transcoder's; its start is enough to judge it.
constexpr qsizetype kMaxLine = 4096;
const QString kCorruptFrame = QStringLiteral("corrupt decoded frame");

/// "[context @ 0x…] [level] message", the context left out for the program's own messages.
const QRegularExpression &messagePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^(?:\\[[^\\]]* @ 0x[0-9a-fA-F]+\\] )?\\[(error|fatal|panic|warning)\\] (.*)$"));
    return pattern;
}

} // namespace

QStringList TQTranscoderErrors::logOptions()
{
    return {QStringLiteral("-loglevel"), QStringLiteral("level+info")};
}

void TQTranscoderErrors::feed(const QString &chunk)
{
    if (!found.isEmpty())
        return;
    const QString text = partial + chunk;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\n') || text.at(i) == QLatin1Char('\r')) {
            readLine(QStringView(text).mid(start, i - start));
            start = i + 1;
        }
    }
    partial = text.mid(start, kMaxLine);
}

void TQTranscoderErrors::clear()
{
    partial.clear();
    found.clear();
}

void TQTranscoderErrors::readLine(QStringView line)
{
    if (!found.isEmpty())
        return;
    const QRegularExpressionMatch match = messagePattern().match(line.toString());
    if (!match.hasMatch())
        return;
    const QString message = match.captured(2).trimmed();
    if (match.capturedView(1) != QLatin1String("warning") || message.contains(kCorruptFrame))
        found = message;
}
