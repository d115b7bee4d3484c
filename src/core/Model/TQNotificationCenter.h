#pragma once

#include "core/Model/TQMusicInfo.h"

#include <QLatin1StringView>
#include <QObject>
#include <QVariantMap>

/// The program's notifications, delivered synchronously on the main thread.
class TQNotificationCenter : public QObject
{
    Q_OBJECT
public:
    static inline constexpr QLatin1StringView TableViewAcceptDragInNotify{"TableViewAcceptDragInNotify"};
    static inline constexpr QLatin1StringView DragInFilesKey{"dragInFiles"};
    static inline constexpr QLatin1StringView FormatKey{"format"};

    static inline constexpr QLatin1StringView PlayStartNotify{"com.tqp.TQAudioPlayerPlayStartNotify"};
    static inline constexpr QLatin1StringView PlayProgressNotify{"com.tqp.TQAudioPlayerPlayProgressNotify"};
    static inline constexpr QLatin1StringView PlayEndNotify{"com.tqp.TQAudioPlayerPlayEndNotify"};
    static inline constexpr QLatin1StringView MusicInfoKey{"kMusicInfo"};
    static inline constexpr QLatin1StringView ProgressInfoKey{"kProgressInfo"};
    static inline constexpr QLatin1StringView ActionByUserKey{"kActionByUsert"};

    static TQNotificationCenter &defaultCenter();

    /// Delivers a named notification to every observer at once.
    void postNotification(const QString &name, QObject *object, const QVariantMap &userInfo = {})
    {
        emit notification(name, object, userInfo);
    }
    /// The entry under "kMusicInfo", or nullptr.
    static TQMusicInfoPtr musicInfoOf(const QVariantMap &userInfo)
    {
        return userInfo.value(QString(MusicInfoKey)).value<TQMusicInfoPtr>();
    }

    /// Posted by the window that received moved entries; every window observes it.
    void postTableViewAcceptDragIn(QObject *sender, const TQMusicList &dragInFiles, const QString &format)
    {
        emit tableViewAcceptDragIn(sender, dragInFiles, format);
    }

signals:
    void notification(const QString &name, QObject *object, const QVariantMap &userInfo);
    void tableViewAcceptDragIn(QObject *sender, const TQMusicList &dragInFiles, const QString &format);
};
