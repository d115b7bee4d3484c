#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

class QJsonObject;

/// One product of the maker, as the product list describes it.
struct AppRecommendItem
{
    static constexpr int kMaxImageSide = 4096;

    QString name;
    QString desc;
    QString appstoreLink;
    QString imageUrl;
    QString currentVersion;
    QImage imgThumbnail;

    /// A missing key, or one that holds no text, leaves its field empty.
    static AppRecommendItem fromJson(const QJsonObject &object);
    /// The products of a download, in order; anything but an array gives none, and
    /// entries that are not objects are skipped.
    static QList<AppRecommendItem> listFromJson(const QByteArray &body);
    /// Decodes data only as PNG or JPEG of at most kMaxImageSide on each side;
    /// anything else gives a null image and a log line.
    static QImage thumbnailFromData(const QByteArray &data);
};
