#pragma once

#include "core/Engine/Tags/TagCodec.h"

namespace TagLib::RIFF::Info
{
class Tag;
}

/// The RIFF INFO list of a WAV file, by four-letter field id ("INAM").
class TagRiffInfoCodec : public TagCodec
{
public:
    explicit TagRiffInfoCodec(TagLib::RIFF::Info::Tag *tag) : tag(tag) {}
    QString text(const QString &key) const override;
    void setText(const QString &key, const QString &value) override;
    QMap<QString, QString> allText() const override;

private:
    TagLib::RIFF::Info::Tag *tag;
};
