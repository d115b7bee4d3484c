#pragma once

#include "cli/CliFormatter.h"

#include <QJsonValue>

/// One compact JSON object per record, keys in the record's order.
class CliJsonFormatter : public CliFormatter
{
public:
    QByteArray format(const CliRecord &record) override;

    /// The compact JSON text of one value (strings escaped by Qt's writer).
    static QByteArray encodeValue(const QJsonValue &value);
    static QByteArray encodeObject(const CliRecord &record);
};
