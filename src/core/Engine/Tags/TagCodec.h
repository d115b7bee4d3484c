#pragma once

#include "core/Engine/Tags/TagValues.h"
#include "core/Engine/Tags/VLMPicture.h"

#include <QMap>
#include <QString>
#include <QStringList>

/// Reads and changes one TagLib tag object by native key. A codec works on a tag
/// that the TagFile owns; a codec over a missing tag reads nothing.
class TagCodec
{
public:
    virtual ~TagCodec() = default;
    // A codec overrides text() or values(), or both; each defaults to the other.

    /// The value under key, a null string when absent; several values joined.
    virtual QString text(const QString &key) const
    {
        const QStringList list = values(key);
        return list.isEmpty() ? QString() : TagValues::join(list);
    }
    /// An empty value removes the key.
    virtual void setText(const QString &key, const QString &value) = 0;
    /// The values under key, apart where the format keeps them apart.
    virtual QStringList values(const QString &key) const
    {
        const QString value = text(key);
        return value.isEmpty() ? QStringList() : QStringList{value};
    }
    /// Several values where the format has them, else one joined value; none removes the key.
    virtual void setValues(const QString &key, const QStringList &values)
    {
        setText(key, TagValues::join(values));
    }
    /// Every text value in the tag by its key, for keys the key table does not name.
    virtual QMap<QString, QString> allText() const = 0;
    virtual VLMPictureList pictures() const { return {}; }
    /// Replaces all pictures; the last one is stored as the front cover.
    virtual void setPictures(const VLMPictureList &) {}
};
