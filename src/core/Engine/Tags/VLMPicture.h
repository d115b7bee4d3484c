#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

/// One encoded picture (artwork) as stored in the file.
struct VLMPicture {
    QByteArray data;
    QString mime; ///< "image/jpeg", "image/png", ...
    bool operator==(const VLMPicture &) const = default;
};
Q_DECLARE_METATYPE(VLMPicture)
using VLMPictureList = QList<VLMPicture>;
Q_DECLARE_METATYPE(VLMPictureList)
