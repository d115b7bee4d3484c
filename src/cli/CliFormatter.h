#pragma once

#include <QByteArray>

class CliRecord;

/// Turns records into output bytes; one implementation per output style.
class CliFormatter
{
public:
    virtual ~CliFormatter() = default;
    /// The bytes of one record, ending with a newline.
    virtual QByteArray format(const CliRecord &record) = 0;
};
