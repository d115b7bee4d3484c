/*
 * Fetches the optional large tab image, checking first that it exists.
 */
#include "gui/MainWindow/FakeModel.h"

#include "gui/Widgets/TQImages.h"

QIcon FakeModel::largeImage() const
{
    return TQImages::exists(QStringLiteral("largeImage")) ? TQImages::icon(QStringLiteral("largeImage")) : QIcon();
}
