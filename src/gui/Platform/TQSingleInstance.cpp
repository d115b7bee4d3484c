/*
 * Decides at start whether this process becomes the listening instance or passes its paths to one
 * that already listens. start() first tries to deliver as a client; only when nobody listens does
 * it clear a stale socket file and listen itself. On the serving side each connection carries one
 * request, which is collected, checked in full and answered with one byte before pathsReceived is
 * emitted. Both sides share the header format and the two caps, so encodeRequests() and
 * decodePayload() must change together.
 */
#include "gui/Platform/TQSingleInstance.h"

#include "core/Shared/TQLog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>
#include <QtEndian>

#include <unistd.h>

namespace
{

constexpr char kMagic[] = "TQP1";
// Four bytes of magic and four of length.
constexpr qsizetype kHeaderBytes = 8;
constexpr int kConnectTimeoutMs = 1000;
constexpr int kAnswerTimeoutMs = 5000;
/// A client that goes silent is dropped after this long.
constexpr int kReadTimeoutMs = 5000;
/// Two instances starting together wait for each other this long at most.
constexpr int kLockWaitMs = 3000;

QByteArray request(const QByteArray &payload)
{
    // The payload "/a" with its NUL is 3 bytes long, so the length field reads 0, 0, 0, 3 and the
    // whole request takes 11 bytes.
    QByteArray bytes(kMagic, 4);
    char length[4];
    qToBigEndian<quint32>(quint32(payload.size()), length);
    bytes.append(length, 4);
    return bytes + payload;
}

} // namespace

QString TQSingleInstance::defaultSocketPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(QStringLiteral("tonquil-%1.socket").arg(getuid()));
}

TQSingleInstance::TQSingleInstance(const QString &socketPath, QObject *parent)
    : QObject(parent), path(socketPath)
{
}

TQSingleInstance::~TQSingleInstance() = default;

TQSingleInstance::Outcome TQSingleInstance::start(const QStringList &paths)
{
    if (path.isEmpty()) {
        TQLog("no runtime folder for the single-instance socket; running on alone");
        return Outcome::Alone;
    }
    // Best effort: should the lock not come, the address-in-use retry below still ends well.
    QLockFile lock(path + QStringLiteral(".lock"));
    // The lock is held until start() returns and so covers delivery, removal and listening.
    // Otherwise a second starter could delete the socket that the first has just created.
    lock.tryLock(kLockWaitMs);

    // Only NoServer leads on to taking over the socket. After NoAnswer someone still owns it, and
    // removing it would cut that instance off.
    switch (handOver(paths)) {
    case Delivery::Taken:
        return Outcome::HandedOver;
    case Delivery::NoAnswer:
        return Outcome::NotAnswered;
    case Delivery::NoServer:
        break;
    }
    // Nobody accepted a connection, so a file still at this path is a leftover, and listening
    // would fail on it.
    if (QFileInfo::exists(path)) {
        TQLog("replacing the stale socket %s", qUtf8Printable(path));
        QLocalServer::removeServer(path);
    }
    if (listen())
        return Outcome::Serving;
    // The address can be in use only if another process began to listen after the removal; that
    // one is then offered the paths.
    if (server->serverError() == QAbstractSocket::AddressInUseError && handOver(paths) == Delivery::Taken)
        return Outcome::HandedOver;
    TQLog("cannot listen on %s: %s; running on alone", qUtf8Printable(path),
          qUtf8Printable(server->errorString()));
    // A null server makes isListening() return false.
    delete server;
    server = nullptr;
    return Outcome::Alone;
}

bool TQSingleInstance::isListening() const
{
    return server && server->isListening();
}

TQSingleInstance::Delivery TQSingleInstance::handOver(const QStringList &paths) const
{
    // Only a failure on the first request can mean that no server exists. Later ones follow a
    // request that was already taken, so starting over as a server would handle those paths twice.
    bool first = true;
    for (const QByteArray &bytes : encodeRequests(paths)) {
        // The receiver closes the connection after each request, so every request needs a fresh
        // socket.
        QLocalSocket socket;
        socket.connectToServer(path);
        if (!socket.waitForConnected(kConnectTimeoutMs)) {
            const auto error = socket.error();
            const bool nobody =
                error == QLocalSocket::ServerNotFoundError || error == QLocalSocket::ConnectionRefusedError;
            return first && nobody ? Delivery::NoServer : Delivery::NoAnswer;
        }
        first = false;
        socket.write(bytes);
        // One deadline covers both writing and waiting for the answer: if writing takes 2 seconds,
        // 3 remain for the answer.
        const QDeadlineTimer deadline(kAnswerTimeoutMs);
        while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(int(deadline.remainingTime()))) {
        }
        while (socket.bytesAvailable() < 1 && socket.waitForReadyRead(int(deadline.remainingTime()))) {
        }
        char answer = 0;
        // A refusing receiver closes without sending a byte; getChar() then fails and the result
        // is NoAnswer.
        if (!socket.getChar(&answer) || answer != kAccepted)
            return Delivery::NoAnswer;
    }
    return Delivery::Taken;
}

bool TQSingleInstance::listen()
{
    delete server;
    server = new QLocalServer(this);
    // The option binds in a private folder first, so the socket never exists with wider rights.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // The server object is kept on failure because start() still reads its error.
    if (!server->listen(path))
        return false;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    connect(server, &QLocalServer::newConnection, this, &TQSingleInstance::acceptConnections);
    // A program on its way out takes no more paths: the next tonquil starts a window of its own.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, server, &QLocalServer::close);
    return true;
}

void TQSingleInstance::acceptConnections()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        // The timer is a child of the socket and goes with it. It is not restarted when bytes
        // arrive, so the whole request must be in within the limit.
        auto *timer = new QTimer(socket);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [socket] { refuse(socket, "the sender went silent"); });
        timer->start(kReadTimeoutMs);
    }
}

void TQSingleInstance::readRequest(QLocalSocket *socket)
{
    // A request may arrive in pieces. Until it is complete the bytes are only peeked at, so each
    // readyRead starts again from the header.
    const qint64 available = socket->bytesAvailable();
    if (available < kHeaderBytes)
        return;
    const QByteArray header = socket->peek(kHeaderBytes);
    if (!header.startsWith(kMagic))
        return refuse(socket, "not a hand-over request");
    // The length is checked against the cap before waiting for the payload, so a huge announced
    // length is refused from the header alone.
    const quint32 length = qFromBigEndian<quint32>(header.constData() + 4);
    if (length > quint32(kMaxPayloadBytes))
        return refuse(socket, "the request is too large");
    // With a length of 3 the request is complete at 11 bytes; at 9 the method returns and waits
    // for the next readyRead.
    if (available < kHeaderBytes + qint64(length))
        return;
    if (available > kHeaderBytes + qint64(length))
        return refuse(socket, "bytes after the request");
    socket->skip(kHeaderBytes);
    const std::optional<QStringList> paths = decodePayload(socket->read(length));
    if (!paths)
        return refuse(socket, "not a list of absolute paths");

    // This cuts the readyRead and timeout handlers, whose context is this object. The connection
    // from disconnected to deleteLater has the socket as receiver and stays, so the socket is
    // still freed.
    disconnect(socket, nullptr, this, nullptr);
    delete socket->findChild<QTimer *>();
    // The answer is sent before the signal is emitted, so the sender does not wait while the
    // receivers work through the paths.
    socket->putChar(kAccepted);
    socket->flush();
    socket->disconnectFromServer();
    TQLog("another tonquil handed over %d path(s)", int(paths->size()));
    emit pathsReceived(*paths);
}

void TQSingleInstance::refuse(QLocalSocket *socket, const char *reason)
{
    TQLog("refused a hand-over: %s", reason);
    // All connections go first, so abort() sets off no further handler. That also drops the
    // automatic deletion, hence the explicit deleteLater(), which is deferred because the call can
    // come from a signal of this socket or its timer.
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
}

QList<QByteArray> TQSingleInstance::encodeRequests(const QStringList &paths)
{
    QList<QByteArray> requests;
    QByteArray payload;
    qsizetype count = 0;
    for (const QString &p : paths) {
        // A Unix path cannot contain a NUL byte, which makes it an unambiguous terminator.
        const QByteArray bytes = p.toUtf8() + '\0';
        // A full batch is closed before the path that would pass a cap: 10001 short paths give one
        // request of 10000 and one of 1. The test for count keeps an empty batch from being sent
        // ahead of a very long path.
        if (count > 0 && (count == kMaxPaths || payload.size() + bytes.size() > kMaxPayloadBytes)) {
            requests.append(request(payload));
            payload.clear();
            count = 0;
        }
        payload += bytes;
        ++count;
    }
    // This also runs for an empty list. The single request without a payload still reaches the
    // running instance and asks only for its window.
    requests.append(request(payload));
    return requests;
}

std::optional<QStringList> TQSingleInstance::decodePayload(const QByteArray &payload)
{
    if (payload.isEmpty())
        return QStringList();
    if (payload.size() > kMaxPayloadBytes || !payload.endsWith('\0'))
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The last NUL is cut off first, since split() would otherwise add an empty path at the end.
    const QString text = utf8(payload.chopped(1));
    if (utf8.hasError())
        return std::nullopt;
    const QStringList paths = text.split(QChar(0));
    if (paths.size() > kMaxPaths)
        return std::nullopt;
    // An empty entry, as left by two NUL bytes in a row, fails this test too. One bad path rejects
    // the whole payload.
    for (const QString &p : paths) {
        if (!p.startsWith(QLatin1Char('/')))
            return std::nullopt;
    }
    return paths;
}
