#pragma once

#include "Engine/VLMAudioFile.h"

#include <QMap>
#include <QString>

/// Reads and changes one TagLib tag object by native key. A codec works on a tag
/// that the TagFile owns; a codec over a missing tag reads nothing.
class TagCodec
{
public:
    virtual ~TagCodec() = default;
    /// The value under key, a null string when absent.
    virtual QString text(const QString &key) const = 0;
    /// An empty value removes the key.
    virtual void setText(const QString &key, const QString &value) = 0;
    /// Every text value in the tag by its key, for keys the key table does not name.
    virtual QMap<QString, QString> allText() const = 0;
    virtual VLMPictureList pictures() const { return {}; }
    /// Replaces all pictures; the last one is stored as the front cover.
    virtual void setPictures(const VLMPictureList &) {}
};
