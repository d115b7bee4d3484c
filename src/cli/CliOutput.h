#pragma once

#include <memory>

class CliFormatter;
class CliRecord;

/// Where commands put their results. In JSON every record goes to stdout; in
/// text, failures go to stderr. Remembers whether any record was a failure.
class CliOutput
{
public:
    explicit CliOutput(bool json);
    ~CliOutput();
    CliOutput(const CliOutput &) = delete;
    CliOutput &operator=(const CliOutput &) = delete;

    bool isJson() const { return m_json; }
    void write(const CliRecord &record);
    bool anyFailed() const { return m_failed; }
    /// 0 when every record succeeded, 1 otherwise.
    int exitCode() const { return m_failed ? 1 : 0; }

private:
    bool m_json;
    bool m_failed = false;
    std::unique_ptr<CliFormatter> m_formatter;
};
