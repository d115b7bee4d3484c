#pragma once

#include "core/Engine/Tags/TagCodec.h"

namespace TagLib::APE
{
class Tag;
}

/// APEv2 items (keys ignore case). The cover is the binary item "Cover Art (Front)":
/// a file name, a zero byte, then the picture.
class TagApeCodec : public TagCodec
{
public:
    TagApeCodec(TagLib::APE::Tag *tag, const QString &coverKey) : tag(tag), coverKey(coverKey) {}
    void setText(const QString &key, const QString &value) override;
    QStringList values(const QString &key) const override;
    void setValues(const QString &key, const QStringList &values) override;
    QMap<QString, QString> allText() const override;
    /// Only the front cover: APE has one item per picture kind.
    VLMPictureList pictures() const override;
    void setPictures(const VLMPictureList &pictures) override;

private:
    TagLib::APE::Tag *tag;
    QString coverKey;
};
