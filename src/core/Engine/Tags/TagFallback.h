#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

/// The tags libavformat reads from a file, by generic name (VLMTag): shown where TagLib
/// has no value, never written.
class TagFallback
{
public:
    static QMap<QString, QStringList> read(const QString &path);
};
