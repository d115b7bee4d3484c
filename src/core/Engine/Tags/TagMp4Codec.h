#pragma once

#include "core/Engine/Tags/TagCodec.h"

namespace TagLib::MP4
{
class Tag;
}

/// MP4 metadata atoms: text items, "trkn" as "n" or "n/total", "covr" pictures.
class TagMp4Codec : public TagCodec
{
public:
    explicit TagMp4Codec(TagLib::MP4::Tag *tag) : tag(tag) {}
    void setText(const QString &key, const QString &value) override;
    /// The values of an atom apart; setValues writes them joined.
    QStringList values(const QString &key) const override;
    QMap<QString, QString> allText() const override;
    VLMPictureList pictures() const override;
    void setPictures(const VLMPictureList &pictures) override;

private:
    TagLib::MP4::Tag *tag;
};
