#pragma once

#include "Model/TQMusicInfo.h"

#include <QLatin1StringView>
#include <QObject>

/// The program's notifications, delivered synchronously on the main thread.
class TQNotificationCenter : public QObject
{
    Q_OBJECT
public:
    static inline constexpr QLatin1StringView TableViewAcceptDragInNotify{"TableViewAcceptDragInNotify"};
    static inline constexpr QLatin1StringView DragInFilesKey{"dragInFiles"};
    static inline constexpr QLatin1StringView FormatKey{"format"};

    static TQNotificationCenter &defaultCenter();

    /// Posted by the window that received moved entries; every window observes it.
    void postTableViewAcceptDragIn(QObject *sender, const TQMusicList &dragInFiles, const QString &format)
    {
        emit tableViewAcceptDragIn(sender, dragInFiles, format);
    }

signals:
    void tableViewAcceptDragIn(QObject *sender, const TQMusicList &dragInFiles, const QString &format);
};
