#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

/// One GET to an untrusted server, bounded in size and time, that never reads a
/// cache nor fills one and follows redirects only to http and https. It reports
/// once, on the thread that started it, and then deletes itself.
class TQBoundedReply : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kReplyLimit = 1024 * 1024;
    static constexpr qint64 kImageLimit = 2 * 1024 * 1024;
    static constexpr int kTimeoutMs = 10000;

    /// Sends the request; url must be http or https (otherwise it fails at once, without a socket).
    static TQBoundedReply *get(const QUrl &url, qint64 limit = kReplyLimit);
    /// Tests shorten the wait for a server that never answers; 0 restores kTimeoutMs.
    static void setTimeoutForTesting(int ms);

    QUrl url() const { return requestUrl; }
    /// The body collected as raw bytes; complete once didFinishLoad has been emitted.
    const QByteArray &responseData() const { return body; }
    /// Stops the request; neither signal follows.
    void cancel();

signals:
    void didFinishLoad(TQBoundedReply *request);
    void didFailLoad(TQBoundedReply *request, const QString &error);

private:
    TQBoundedReply(const QUrl &url, qint64 limit, QObject *parent);
    static QNetworkAccessManager *manager();
    void start(QNetworkAccessManager *network);
    void readBody();
    /// Reads what has arrived; false once the body passes the limit.
    bool collect();
    void refuse(const QString &reason);
    void finish();

    QUrl requestUrl;
    qint64 limit;
    QPointer<QNetworkReply> reply;
    QTimer *deadline = nullptr;
    QByteArray body;
    QString refusal;
    bool done = false;
};
