/*
 * Maps text keys to the fields of a RIFF INFO tag held by pointer. Each lookup or edit by key
 * first passes isFieldId, and only then does fieldId build the four-byte id.
 */
#include "core/Engine/Tags/TagRiffInfoCodec.h"

#include "core/Engine/Tags/TagConvert.h"

#include <taglib/infotag.h>

using namespace TagLib;

namespace
{

// Accepts exactly four printable ASCII characters, space included, so each character becomes one
// byte of the id.
bool isFieldId(const QString &key)
{
    if (key.size() != 4)
        return false;
    for (QChar c : key) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

// Call only after isFieldId has accepted the key: four bytes are read whatever the key's length.
ByteVector fieldId(const QString &key)
{
    return ByteVector(key.toLatin1().constData(), 4);
}

} // namespace

QString TagRiffInfoCodec::text(const QString &key) const
{
    if (!tag || !isFieldId(key))
        return {};
    const String value = tag->fieldText(fieldId(key));
    return value.isEmpty() ? QString() : TagConvert::toQt(value);
}

void TagRiffInfoCodec::setText(const QString &key, const QString &value)
{
    if (!tag || !isFieldId(key))
        return;
    // An empty value removes the field instead of storing an empty one.
    if (value.isEmpty())
        tag->removeField(fieldId(key));
    else
        tag->setFieldText(fieldId(key), TagConvert::toTag(value));
}

QMap<QString, QString> TagRiffInfoCodec::allText() const
{
    QMap<QString, QString> all;
    if (!tag)
        return all;
    for (const auto &[id, value] : tag->fieldListMap()) {
        if (!value.isEmpty())
            all.insert(QString::fromLatin1(id.data(), int(id.size())), TagConvert::toQt(value));
    }
    return all;
}
