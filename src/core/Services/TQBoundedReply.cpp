/*
 * Runs one GET from sending to a single report. get() creates the request under the current
 * thread's network manager, and start() sends it and connects the network signals. Body data
 * gathers in collect(), which enforces the size limit, while refuse() records a reason and ends
 * the transfer. Both success and failure pass through finish(), where the done flag keeps a second
 * report from going out; cancel() sets the same flag to end without one.
 */
#include "core/Services/TQBoundedReply.h"

#include "core/Services/TQServiceEndpoint.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace
{

constexpr int kMaxRedirects = 5;
// Shared by requests started later; a running deadline keeps the interval it was started with.
int timeoutMs = TQBoundedReply::kTimeoutMs;

QString overLimit(qint64 limit)
{
    return QStringLiteral("reply is over the limit of %1 bytes").arg(limit);
}

} // namespace

TQBoundedReply::TQBoundedReply(const QUrl &url, qint64 limit, QObject *parent)
    : QObject(parent), requestUrl(url), limit(limit)
{
}

void TQBoundedReply::setTimeoutForTesting(int ms)
{
    timeoutMs = ms > 0 ? ms : kTimeoutMs;
}

QNetworkAccessManager *TQBoundedReply::manager()
{
    // One per thread that sends, owned by the application so that it ends before it.
    static thread_local QPointer<QNetworkAccessManager> network;
    if (!network) {
        network = new QNetworkAccessManager;
        // A QObject's parent must live in the same thread, so the manager gets one only on the
        // application's thread.
        if (QCoreApplication *app = QCoreApplication::instance();
            app && app->thread() == network->thread())
            network->setParent(app);
        network->setCache(nullptr);
    }
    return network;
}

TQBoundedReply *TQBoundedReply::get(const QUrl &url, qint64 limit)
{
    QNetworkAccessManager *network = manager();
    auto *request = new TQBoundedReply(url, limit, network);
    request->start(network);
    return request;
}

void TQBoundedReply::start(QNetworkAccessManager *network)
{
    if (!TQServiceEndpoint::isWebAddress(requestUrl)) {
        // Reported from the event loop, like any other failure, after the caller connected.
        QTimer::singleShot(0, this, [this] { refuse(QStringLiteral("not an http or https address")); });
        return;
    }
    QNetworkRequest request(requestUrl);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // With this policy a redirect waits until redirectAllowed is emitted, which gives the handler
    // below the chance to check the target first.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setTransferTimeout(timeoutMs);
    reply = network->get(request);
    reply->setParent(this);

    // The transfer timeout restarts with every byte; the deadline bounds the whole request.
    deadline = new QTimer(this);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this,
            [this] { refuse(QStringLiteral("no answer within %1 ms").arg(timeoutMs)); });
    deadline->start(timeoutMs);

    connect(reply, &QNetworkReply::redirected, this, [this](const QUrl &target) {
        if (TQServiceEndpoint::isWebAddress(target))
            emit reply->redirectAllowed();
        else
            refuse(QStringLiteral("redirect to %1 refused").arg(target.toDisplayString()));
    });
    // Ends an oversized transfer before its body is read. A reply that announces no length is
    // still held to the limit by collect().
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limit)
            refuse(overLimit(limit));
    });
    connect(reply, &QNetworkReply::readyRead, this, &TQBoundedReply::readBody);
    connect(reply, &QNetworkReply::finished, this, &TQBoundedReply::finish);
}

void TQBoundedReply::readBody()
{
    if (done || !reply)
        return;
    if (!collect())
        refuse(overLimit(limit));
}

bool TQBoundedReply::collect()
{
    // Asks for at most one byte beyond the limit, enough to prove the excess without storing it.
    // With a limit of 100 and 98 bytes held it reads up to 3; a size of 101 then returns false.
    body += reply->read(limit + 1 - body.size());
    return body.size() <= limit;
}

void TQBoundedReply::refuse(const QString &reason)
{
    if (done)
        return;
    // Must be set before abort(), since finish() runs from within that call and would otherwise
    // report the network's own error text.
    refusal = reason;
    if (reply && reply->isRunning())
        reply->abort(); // emits finished, which reports the refusal
    else
        finish();
}

void TQBoundedReply::finish()
{
    if (done)
        return;
    // Picks up bytes still waiting in the reply. An earlier refusal skips this, so its reason
    // stands.
    if (refusal.isEmpty() && reply) {
        if (!collect())
            refusal = overLimit(limit);
        else if (reply->error() != QNetworkReply::NoError)
            refusal = reply->errorString();
    }
    // Set before the signals go out, so a slot that calls cancel() on this request changes
    // nothing.
    done = true;
    if (deadline)
        deadline->stop();
    if (refusal.isEmpty()) {
        emit didFinishLoad(this);
    } else {
        // A receiver of didFailLoad finds no partial body in responseData().
        body.clear();
        emit didFailLoad(this, refusal);
    }
    // Deferred so that the receivers can use the request during the signal; they must not keep the
    // pointer afterwards.
    deleteLater();
}

void TQBoundedReply::cancel()
{
    if (done)
        return;
    // Comes before abort(), whose finished signal then reaches a finish() that returns at once.
    done = true;
    if (reply)
        reply->abort();
    deleteLater();
}
