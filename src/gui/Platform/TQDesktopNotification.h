#pragma once

#include <QHash>
#include <QObject>
#include <QString>

/// The end of a run as a desktop notice (org.freedesktop.Notifications) with an
/// "Open Folder" action. All calls are asynchronous; without a notification service
/// nothing is shown and nothing is asked of the user.
class TQDesktopNotification : public QObject
{
    Q_OBJECT
public:
    /// The one instance, owned by the application object so that it outlives every notice.
    static TQDesktopNotification &shared();

    /// Shows summary as the notice's body; its action opens folder (none when empty).
    void notifyRunEnded(const QString &summary, const QString &folder);

    /// text for a server that reads the body as markup (only &, < and > are special there).
    static QString bodyText(const QString &text, bool markup);

private slots:
    void actionInvoked(uint id, const QString &action);
    void notificationClosed(uint id, uint reason);

private:
    explicit TQDesktopNotification(QObject *parent);
    void listen();
    void send(const QString &summary, const QString &folder, bool markup);

    /// The folder behind each notice still on screen.
    QHash<uint, QString> folders;
    bool listening = false;
};
