/*
 * Looks up the largeImage picture; a missing one gives a null icon.
 */
#include "Models/FakeModel.h"

#include "Views/TQImages.h"

QIcon FakeModel::largeImage() const
{
    return TQImages::exists(QStringLiteral("largeImage")) ? TQImages::icon(QStringLiteral("largeImage")) : QIcon();
}
