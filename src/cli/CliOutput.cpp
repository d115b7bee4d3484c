#include "CliOutput.h"

#include "CliJsonFormatter.h"
#include "CliRecord.h"
#include "CliTextFormatter.h"

#include <cstdio>

CliOutput::CliOutput(bool json) : m_json(json)
{
    if (json)
        m_formatter = std::make_unique<CliJsonFormatter>();
    else
        m_formatter = std::make_unique<CliTextFormatter>();
}

CliOutput::~CliOutput() = default;

void CliOutput::write(const CliRecord &record)
{
    if (record.isFailure())
        m_failed = true;
    const QByteArray bytes = m_formatter->format(record);
    FILE *stream = (record.isFailure() && !m_json) ? stderr : stdout;
    if (stream == stderr)
        std::fflush(stdout);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    // A line at a time, so that a script reading the pipe sees each result as it comes.
    std::fflush(stream);
}
