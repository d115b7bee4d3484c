#pragma once

#include <QString>

/// What a configuration file's path holds, for reading it without blocking on a FIFO
/// or a device and without loading a file no configuration ever needs.
namespace TQConfigFile
{

/// Larger configuration files are treated as damaged.
constexpr qint64 kMaxBytes = 1024 * 1024;

enum class Kind {
    Absent,     ///< nothing there (a dangling link too): created when written
    Regular,    ///< a regular file within kMaxBytes, links followed
    Oversized,  ///< a regular file over kMaxBytes
    NotRegular, ///< a FIFO, device, socket or folder, or a link to one
};

/// Size and modification time of the file a path leads to, to see whether it changed.
struct Stamp {
    qint64 size = -1;
    qint64 modifiedNs = -1;
    bool operator==(const Stamp &) const = default;
};

/// One stat of path; stamp, when given, receives what it found.
Kind kind(const QString &path, Stamp *stamp = nullptr);
bool isSymLink(const QString &path);

} // namespace TQConfigFile
