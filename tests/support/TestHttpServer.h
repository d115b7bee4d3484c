#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

#include <utility>

/// A small HTTP/1.1 server on 127.0.0.1 for network tests. Each path has one canned
/// answer; every request target that arrives is recorded in order.
class TestHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Response
    {
        enum Kind { Answer, Silent, Close };
        Kind kind = Answer;
        QByteArray status = "200 OK";
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers;
        /// Leave out Content-Length and end the body by closing the connection.
        bool streamed = false;
    };

    /// How long the program's requests wait for a silent server while one runs (not 10 s).
    static constexpr int kShortTimeoutMs = 800;

    explicit TestHttpServer(QObject *parent = nullptr);
    /// Listens, and shortens the program's wait for an answer to kShortTimeoutMs.
    bool start();
    /// http://127.0.0.1:PORT
    QUrl url() const;
    /// An address on 127.0.0.1 where nothing listens.
    static QUrl refusedUrl();

    void route(const QByteArray &path, const Response &response);
    void answer(const QByteArray &path, const QByteArray &body, const QByteArray &contentType = "application/json");
    void redirect(const QByteArray &path, const QByteArray &location);
    void silent(const QByteArray &path);
    /// Paths with their queries, as the request lines carried them.
    const QList<QByteArray> &requests() const { return targets; }
    int connectionCount() const { return connections; }
    void reset();

signals:
    void requestArrived(const QByteArray &target);

private:
    void readRequest(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const Response &response);

    QTcpServer server;
    QHash<QByteArray, Response> routes;
    QList<QByteArray> targets;
    int connections = 0;
};
