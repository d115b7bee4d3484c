#pragma once

#include "core/Engine/Tags/TagCodec.h"

#include <taglib/tpropertymap.h>

/// Read-only: a tag through TagLib's unified property names (TITLE, ARTIST, ...),
/// given under the native keys of a file type. Serves the tags that a type's own
/// codec does not cover, such as the ID3v1 or APE tag of an MP3 without ID3v2.
class TagPropertyCodec : public TagCodec
{
public:
    TagPropertyCodec(const TagLib::PropertyMap &properties, int type);
    void setText(const QString &, const QString &) override {}
    QStringList values(const QString &key) const override;
    void setValues(const QString &, const QStringList &) override {}
    QMap<QString, QString> allText() const override { return {}; }

private:
    TagLib::PropertyMap properties;
    int type;
};
