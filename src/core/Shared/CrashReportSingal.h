#pragma once

/// The trap: installs the uncaught-exception handler (std::set_terminate) and the fatal
/// signal handlers, once per process. The handlers stay until the process ends.
///
/// The signal handler does only async-signal-safe work: the record's fixed fields, the
/// file paths and an alternate signal stack are prepared here, and the handler writes the
/// time and the raw frames to a temporary file beside the crash file, renames it, and
/// raises the signal again with its default action. The next start turns that raw file
/// into the keyed archive (CrashReportRawFile::convertPending).
class CrashReportSingal
{
public:
    CrashReportSingal();
};
