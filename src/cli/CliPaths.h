#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class CliOutput;
class CliRecord;

/// One file that a command is to handle, or the reason it cannot be tried.
struct CliInput {
    QString path;
    QString error; ///< null when the file can be tried
};

/// Turns path arguments into files: a folder gives its media files.
class CliPaths
{
public:
    /// A file gives itself (with an error when it cannot be read); a folder gives
    /// each accepted media file below it, or one error when it holds none.
    static QList<CliInput> expand(const QString &argument);
    /// Writes one record per file the arguments give: recordOf's for a file that can be
    /// tried, a failure for one that cannot; returns the output's exit code.
    static int writeEach(const QStringList &arguments, CliOutput &output,
                         const std::function<CliRecord(const QString &path)> &recordOf);
    /// Why the file cannot be read at all, or a null string.
    static QString checkFile(const QString &path);
};
