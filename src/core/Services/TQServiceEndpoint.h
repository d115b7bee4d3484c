#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

/// The maker's web service address, the one gate for everything that sends.
class TQServiceEndpoint
{
public:
    using Query = QList<std::pair<QString, QString>>;

    /// The stored endpoint; empty when unset or refused (a refused value is logged once).
    static QUrl endpoint();
    /// Why text cannot serve as the endpoint; empty when it can (or when text is empty).
    static QString refusalReason(const QString &text);
    /// Whether url is an absolute http or https address with a host.
    static bool isWebAddress(const QUrl &url);
    /// endpoint followed by path and the query; each value is percent-encoded, keys and
    /// their order stay as given. Empty when there is no usable endpoint.
    static QUrl serviceUrl(const QUrl &endpoint, const QString &path, const Query &query = {});
    static QUrl serviceUrl(const QString &path, const Query &query = {});
};
