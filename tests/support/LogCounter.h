#pragma once

/// Counts the program's own log lines (category "tonquil") while it exists; they are
/// still printed. One at a time; make it in initTestCase(), after Qt Test has set up
/// its own message handler.
class LogCounter
{
public:
    LogCounter();
    ~LogCounter();
    LogCounter(const LogCounter &) = delete;
    LogCounter &operator=(const LogCounter &) = delete;

    int count() const;
    void reset();
};
