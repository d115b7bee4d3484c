/*
 * Decides which addresses may be contacted and builds the request URLs from them. endpoint() reads
 * the stored text anew on each call and passes it through refusalReason(); serviceUrl() then
 * appends the path and the encoded query. An empty QUrl stands for "do not send" throughout, so
 * callers test for that instead of handling errors.
 */
#include "core/Services/TQServiceEndpoint.h"

#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQLog.h"
#include "core/Shared/TQSettings.h"

#include <mutex>

QString TQServiceEndpoint::refusalReason(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid())
        return QStringLiteral("not a valid address");
    // QUrl lowers the case of the scheme when parsing, so "HTTP" passes as well.
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return QStringLiteral("only http and https addresses are used");
    if (url.host().isEmpty())
        return QStringLiteral("the address names no host");
    // serviceUrl() appends the path and its own "?" to the end of the endpoint, which would land
    // inside a query or fragment already there.
    if (url.hasQuery() || url.hasFragment())
        return QStringLiteral("the address may not carry a query or fragment");
    return {};
}

bool TQServiceEndpoint::isWebAddress(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

QUrl TQServiceEndpoint::endpoint()
{
    const QString text = TQSettings::open()->value(SettingsKeys::ServiceEndpoint).toString().trimmed();
    if (text.isEmpty())
        return {};
    const QString reason = refusalReason(text);
    if (reason.isEmpty())
        return QUrl(text, QUrl::StrictMode);
    // Menu validation asks often; one line per refused value is enough.
    static std::mutex mutex;
    // Remembers one value only: refusing A, then B, then A again logs three lines. The mutex
    // guards it, as callers may be on different threads.
    static QString lastRefused;
    std::lock_guard lock(mutex);
    if (lastRefused != text) {
        lastRefused = text;
        TQLog("service endpoint refused (%s): %s", qUtf8Printable(reason), qUtf8Printable(text));
    }
    return {};
}

// An endpoint path of /api/ with the path "/x y" and the pair a, "b&c" gives /api/x%20y?a=b%26c.
// Encoding each part by itself keeps an & inside a value from starting a new pair; keys are
// encoded too.
QUrl TQServiceEndpoint::serviceUrl(const QUrl &endpoint, const QString &path, const Query &query)
{
    if (!isWebAddress(endpoint))
        return {};
    QByteArray encoded = endpoint.toEncoded(QUrl::StripTrailingSlash);
    encoded += QUrl::toPercentEncoding(path, "/");
    QByteArray separator = "?";
    for (const auto &[key, value] : query) {
        encoded += separator + QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
        separator = "&";
    }
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

QUrl TQServiceEndpoint::serviceUrl(const QString &path, const Query &query)
{
    return serviceUrl(endpoint(), path, query);
}
