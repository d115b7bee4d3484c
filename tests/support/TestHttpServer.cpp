/*
 * Answers one request per connection from a table of canned responses. readRequest() gathers bytes
 * until the request head is complete, records the target and looks up its path; respond() then
 * writes the answer and closes, or stays silent. It all runs on Qt signals, so the thread's event
 * loop must turn for an answer to go out.
 */
#include "TestHttpServer.h"

#include "core/Services/TQBoundedReply.h"

#include <QTcpSocket>

TestHttpServer::TestHttpServer(QObject *parent) : QObject(parent)
{
    connect(&server, &QTcpServer::newConnection, this, [this] {
        // One newConnection signal may stand for several waiting sockets, so the loop takes them
        // all.
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            ++connections;
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

bool TestHttpServer::start()
{
    TQBoundedReply::setTimeoutForTesting(kShortTimeoutMs);
    // Port 0 lets the system choose a free port, so url() is useful only after this succeeds.
    return server.listen(QHostAddress::LocalHost, 0);
}

QUrl TestHttpServer::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()));
}

QUrl TestHttpServer::refusedUrl()
{
    QTcpServer probe;
    // Listening briefly obtains a free port number; once the probe is closed, nothing listens
    // there.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
}

void TestHttpServer::route(const QByteArray &path, const Response &response)
{
    routes.insert(path, response);
}

void TestHttpServer::answer(const QByteArray &path, const QByteArray &body, const QByteArray &contentType)
{
    Response response;
    response.body = body;
    response.headers = {{"Content-Type", contentType}};
    route(path, response);
}

void TestHttpServer::redirect(const QByteArray &path, const QByteArray &location)
{
    Response response;
    response.status = "302 Found";
    response.headers = {{"Location", location}};
    route(path, response);
}

void TestHttpServer::silent(const QByteArray &path)
{
    Response response;
    response.kind = Response::Silent;
    route(path, response);
}

// The server keeps listening on the same port, so URLs handed out earlier stay valid.
void TestHttpServer::reset()
{
    routes.clear();
    targets.clear();
    connections = 0;
}

void TestHttpServer::readRequest(QTcpSocket *socket)
{
    // A head may arrive in pieces, so the bytes so far are kept on the socket until the blank line
    // that ends it.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    const qsizetype end = head.indexOf("\r\n\r\n");
    // Bytes after the head, such as a request body, trigger this slot again; the flag keeps them
    // from causing a second answer.
    if (end < 0 || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QByteArray target = requestLine.value(1);
    targets.append(target);
    // Emitted before the lookup, so a directly connected slot can still change the route for this
    // very request.
    emit requestArrived(target);
    // Routes are matched without the query: "/a?x=1" looks up "/a", while targets keeps the whole
    // text.
    const QByteArray path = target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?'));
    Response response;
    if (routes.contains(path))
        response = routes.value(path);
    else
        response.status = "404 Not Found";
    respond(socket, response);
}

void TestHttpServer::respond(QTcpSocket *socket, const Response &response)
{
    // The socket stays open without an answer, so the client waits until its own timeout.
    if (response.kind == Response::Silent)
        return;
    if (response.kind == Response::Close) {
        socket->disconnectFromHost();
        return;
    }
    QByteArray head = "HTTP/1.1 " + response.status + "\r\nConnection: close\r\n";
    for (const auto &[name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    if (!response.streamed)
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    socket->write(head + "\r\n");
    socket->write(response.body);
    // Closes only after the pending bytes are written; for a streamed response this close marks
    // the end of the body.
    socket->disconnectFromHost();
}
