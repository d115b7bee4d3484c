/*
 * Formats each record with the one formatter chosen at construction and passes the bytes to
 * CliStreams, noting failures for the exit code.
 */
#include "cli/CliOutput.h"

#include "cli/CliJsonFormatter.h"
#include "cli/CliRecord.h"
#include "cli/CliStreams.h"
#include "cli/CliTextFormatter.h"

CliOutput::CliOutput(bool json) : m_json(json)
{
    if (json)
        m_formatter = std::make_unique<CliJsonFormatter>();
    else
        m_formatter = std::make_unique<CliTextFormatter>();
}

// Defined here because unique_ptr needs the complete CliFormatter to delete it.
CliOutput::~CliOutput() = default;

void CliOutput::write(const CliRecord &record)
{
    if (record.isFailure())
        m_failed = true;
    const QByteArray bytes = m_formatter->format(record);
    if (record.isFailure() && !m_json)
        CliStreams::err(bytes);
    else
        CliStreams::out(bytes);
}
