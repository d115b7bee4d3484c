#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

/// One picture of the whole image set, for people to judge its look: every image at
/// 1x and 2x over the backgrounds it meets, then the progress pie, the framed
/// background and the slogan strip as the views compose them.
namespace ImageContactSheet
{

struct Entry {
    QString name;
    QSize size;
};

QImage render(const QList<Entry> &entries, const QList<QColor> &backgrounds);

} // namespace ImageContactSheet
