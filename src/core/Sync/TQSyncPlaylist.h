#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

/// A source folder's playlist, pointed at the outputs.
class TQSyncPlaylist
{
public:
    /// The playlist at source with each entry (relative to its folder, absolute, or a
    /// file: URL) replaced by the path of its output relative to target's folder, in the
    /// source's own encoding (UTF-8 for .m3u8 or when it decodes as such, else Latin-1)
    /// and line ends. An entry without an output goes, with its #EXTINF line.
    /// outputOf maps absolute source paths to absolute output paths.
    static QByteArray rewrite(const QString &source, const QString &target,
                              const QHash<QString, QString> &outputOf);
    static bool write(const QString &target, const QByteArray &text, QString *error);
};
