#pragma once

#include <QObject>
#include <QStringList>

#include <optional>

class QLocalServer;
class QLocalSocket;

/// One running window per user. A later `tonquil` hands its paths to the running one
/// over a local socket in the user's runtime folder and ends; the socket carries
/// nothing but lists of absolute paths.
///
/// A request is the magic "TQP1", the payload's length (4 bytes, big-endian) and the
/// payload: each path in UTF-8 followed by a NUL byte. The receiver answers one byte,
/// kAccepted, or closes the connection without answering when it refuses the request.
class TQSingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Outcome {
        HandedOver,  ///< a running window took the paths; this process may end
        Serving,     ///< this process listens: it is the running window
        NotAnswered, ///< a running window was reached but did not take the paths
        Alone,       ///< no socket could be made; the program goes on without one
    };

    static constexpr qsizetype kMaxPayloadBytes = 1024 * 1024;
    static constexpr qsizetype kMaxPaths = 10000;
    static constexpr char kAccepted = 'K';

    /// "tonquil-<uid>.socket" in XDG_RUNTIME_DIR (per user, mode 0700); empty when the
    /// runtime folder is unusable.
    static QString defaultSocketPath();

    explicit TQSingleInstance(const QString &socketPath = defaultSocketPath(), QObject *parent = nullptr);
    ~TQSingleInstance() override;

    /// Hands paths to a running window, or else listens. A socket file left by an
    /// instance that is gone is replaced. Blocks for a few seconds at most.
    Outcome start(const QStringList &paths);
    bool isListening() const;
    QString socketPath() const { return path; }

    /// Requests of at most kMaxPaths paths and kMaxPayloadBytes each, in order.
    static QList<QByteArray> encodeRequests(const QStringList &paths);
    /// The paths of a whole payload; nothing when it is malformed, holds a relative
    /// path or passes a cap.
    static std::optional<QStringList> decodePayload(const QByteArray &payload);

signals:
    /// Another process handed these paths over; none when it only asks for the window.
    void pathsReceived(const QStringList &paths);

private:
    enum class Delivery { Taken, NoServer, NoAnswer };
    Delivery handOver(const QStringList &paths) const;
    bool listen();
    void acceptConnections();
    void readRequest(QLocalSocket *socket);
    static void refuse(QLocalSocket *socket, const char *reason);

    QString path;
    QLocalServer *server = nullptr;
};
