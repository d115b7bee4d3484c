#pragma once

#include "core/Engine/Tags/TagCodec.h"

namespace TagLib::Ogg
{
class XiphComment;
}
namespace TagLib::FLAC
{
class File;
}

/// Xiph comment fields (case ignored). Pictures are METADATA_BLOCK_PICTURE fields,
/// or, for a FLAC file, its PICTURE metadata blocks.
class TagXiphCodec : public TagCodec
{
public:
    explicit TagXiphCodec(TagLib::Ogg::XiphComment *tag, TagLib::FLAC::File *flac = nullptr)
        : tag(tag), flac(flac)
    {
    }
    void setText(const QString &key, const QString &value) override;
    QStringList values(const QString &key) const override;
    void setValues(const QString &key, const QStringList &values) override;
    QMap<QString, QString> allText() const override;
    VLMPictureList pictures() const override;
    void setPictures(const VLMPictureList &pictures) override;

private:
    TagLib::Ogg::XiphComment *tag;
    TagLib::FLAC::File *flac;
};
