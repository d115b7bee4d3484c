#pragma once

#include "cli/CliFormatter.h"

#include <QJsonValue>
#include <QString>

/// Readable output: a heading line, then one "Label: value" line per field;
/// a blank line between records. A failure is one line (for the error stream).
class CliTextFormatter : public CliFormatter
{
public:
    QByteArray format(const CliRecord &record) override;

    /// "audioBitrate" -> "Audio bitrate".
    static QString labelForKey(const QString &key);
    static QString textForValue(const QJsonValue &value);
    /// Control characters from files and tags are shown as '?', so that they
    /// cannot drive the terminal; tabs and line breaks stay.
    static QString plain(const QString &text);

private:
    bool m_first = true;
};
