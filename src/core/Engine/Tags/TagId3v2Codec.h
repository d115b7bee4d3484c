#pragma once

#include "core/Engine/Tags/TagCodec.h"

namespace TagLib::ID3v2
{
class Tag;
}

/// ID3v2 frames: "Txxx" text frames, "TXXX:description" user text frames,
/// COMM (the comment without a description), USLT lyrics and APIC pictures.
class TagId3v2Codec : public TagCodec
{
public:
    explicit TagId3v2Codec(TagLib::ID3v2::Tag *tag) : tag(tag) {}
    QString text(const QString &key) const override;
    void setText(const QString &key, const QString &value) override;
    QStringList values(const QString &key) const override;
    void setValues(const QString &key, const QStringList &values) override;
    QMap<QString, QString> allText() const override;
    VLMPictureList pictures() const override;
    void setPictures(const VLMPictureList &pictures) override;

private:
    TagLib::ID3v2::Tag *tag;
};
