/*
 * Turns downloaded bytes into products and pictures. Bad input raises no error: unusable JSON
 * gives fewer products or none, and an unusable picture gives a null image with its reason in the
 * log. Parsing the list leaves imgThumbnail null, as pictures are decoded separately.
 */
#include "gui/Products/AppRecommendItem.h"

#include "core/Shared/TQLog.h"

#include <QBuffer>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

AppRecommendItem AppRecommendItem::fromJson(const QJsonObject &object)
{
    AppRecommendItem item;
    item.name = object.value(QLatin1String("name")).toString();
    item.desc = object.value(QLatin1String("desc")).toString();
    item.appstoreLink = object.value(QLatin1String("appstorelink")).toString();
    item.imageUrl = object.value(QLatin1String("imageurl")).toString();
    item.currentVersion = object.value(QLatin1String("currentversion")).toString();
    return item;
}

QList<AppRecommendItem> AppRecommendItem::listFromJson(const QByteArray &body)
{
    QList<AppRecommendItem> items;
    const QJsonArray products = QJsonDocument::fromJson(body).array();
    for (const QJsonValue &product : products) {
        if (product.isObject())
            items.append(fromJson(product.toObject()));
    }
    return items;
}

QImage AppRecommendItem::thumbnailFromData(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The format is judged by the bytes themselves, so the check below does not depend on a file
    // name or declared type.
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg") {
        TQLog("thumbnail refused: not PNG or JPEG");
        return {};
    }
    // The size is asked for before read, so an oversized picture is refused without being decoded
    // in full. 4096x4096 passes and 4097x10 does not.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxImageSide || size.height() > kMaxImageSide) {
        TQLog("thumbnail refused: %dx%d pixels", size.width(), size.height());
        return {};
    }
    QImage image = reader.read();
    if (image.isNull())
        TQLog("thumbnail refused: %s", qUtf8Printable(reader.errorString()));
    return image;
}
