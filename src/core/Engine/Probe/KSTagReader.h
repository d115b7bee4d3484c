#pragma once

#include <QList>
#include <QPair>
#include <QString>

/// Reads a file's tags through libavformat, within the probe's bounds: what the demuxer
/// finds while opening the file (the container's metadata, then its audio stream's).
/// Read-only; for files whose tags TagLib cannot read.
class KSTagReader
{
public:
    using Entry = QPair<QString, QString>; ///< key as the demuxer names it, value
    struct Tags {
        QList<Entry> container;
        QList<Entry> audioStream; ///< the first audio stream's (Ogg keeps its tags here)
    };
    /// Each in the demuxer's order; empty when the file does not open as media.
    static Tags read(const QString &path);
};
