#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

/// The program's images by the names the views use ("play.png", "pending",
/// "frame_top_l"). Every image is an SVG in the resources, so it is sharp at
/// any device pixel ratio; the extension of the name is ignored.
namespace TQImages
{
/// Resource path of the named image (":/images/<base>.svg").
QString path(const QString &name);
/// Whether the resources hold the named image.
bool exists(const QString &name);
QIcon icon(const QString &name);
/// The image rendered at size (device-independent pixels) for the given ratio.
QPixmap pixmap(const QString &name, const QSize &size, qreal devicePixelRatio = 1.0);
/// The image's natural size (its SVG view box), or an empty size.
QSize naturalSize(const QString &name);
} // namespace TQImages
