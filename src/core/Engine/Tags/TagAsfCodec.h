#pragma once

#include "core/Engine/Tags/TagCodec.h"

namespace TagLib::ASF
{
class Tag;
}

/// ASF: "Title", "Author", "Copyright", "Description" and "Rating" are fields of the
/// content description (with a same-named attribute as fallback); every other key
/// is an extended attribute. Pictures are "WM/Picture" attributes.
class TagAsfCodec : public TagCodec
{
public:
    explicit TagAsfCodec(TagLib::ASF::Tag *tag) : tag(tag) {}
    QString text(const QString &key) const override;
    void setText(const QString &key, const QString &value) override;
    QMap<QString, QString> allText() const override;
    VLMPictureList pictures() const override;
    void setPictures(const VLMPictureList &pictures) override;

private:
    QString attributeText(const QString &name) const;
    TagLib::ASF::Tag *tag;
};
