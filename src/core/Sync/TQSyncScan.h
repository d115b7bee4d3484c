#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// One file found below a source folder.
struct TQSyncSource {
    QString path;   ///< absolute
    QString parent; ///< the parent of the source folder it was found in: outputs keep the rest
    qint64 size = 0;
    qint64 time = 0; ///< nanoseconds since the epoch
};

/// What the source folders hold, by kind; nothing is opened, only listed and stat'ed.
struct TQSyncScan {
    QList<TQSyncSource> audio;
    QList<TQSyncSource> playlists;
    QList<TQSyncSource> images;
    /// Given folders that are missing or hold no audio (a disk not mounted).
    QStringList missingFolders;

    /// Walks each folder, leaving out hidden names, part files and the tree below skip.
    static TQSyncScan of(const QStringList &folders, const QString &skip);
    /// cover.jpg, folder.png, front.jpeg and the like.
    static bool isFolderImage(const QString &fileName);
    static bool isPlaylist(const QString &fileName);
};
