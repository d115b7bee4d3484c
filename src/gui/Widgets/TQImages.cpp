#include "gui/Widgets/TQImages.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

// Outside any namespace, as the resource initialiser must be. The set lives in a static
// library, whose unreferenced resource object the linker would otherwise drop.
static void initImageResource()
{
    Q_INIT_RESOURCE(images);
}

namespace TQImages
{

QString path(const QString &name)
{
    static const bool loaded = (initImageResource(), true);
    Q_UNUSED(loaded);
    return QStringLiteral(":/images/") + QFileInfo(name).completeBaseName() + QStringLiteral(".svg");
}

bool exists(const QString &name)
{
    return QFile::exists(path(name));
}

QIcon icon(const QString &name)
{
    return QIcon(path(name));
}

QPixmap pixmap(const QString &name, const QSize &size, qreal devicePixelRatio)
{
    // Rows paint their state image at every refresh: parse and render each size once.
    const QString key = QStringLiteral("TQImages:%1:%2x%3@%4")
                            .arg(path(name))
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio);
    QPixmap image;
    if (QPixmapCache::find(key, &image))
        return image;
    QSvgRenderer renderer(path(name));
    if (!renderer.isValid() || size.isEmpty())
        return {};
    image = QPixmap(size * devicePixelRatio);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    QPixmapCache::insert(key, image);
    return image;
}

QSize naturalSize(const QString &name)
{
    QSvgRenderer renderer(path(name));
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}

} // namespace TQImages
