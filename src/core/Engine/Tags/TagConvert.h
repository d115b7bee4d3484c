#pragma once

#include "core/Engine/Tags/VLMPicture.h"

#include <QByteArray>
#include <QString>
#include <taglib/tbytevector.h>
#include <taglib/tstring.h>

/// Conversions between Qt and TagLib values, and picture helpers shared by the codecs.
namespace TagConvert
{

inline TagLib::String toTag(const QString &s)
{
    const QByteArray utf8 = s.toUtf8();
    return TagLib::String(utf8.constData(), TagLib::String::UTF8);
}

inline QString toQt(const TagLib::String &s)
{
    const TagLib::ByteVector utf8 = s.data(TagLib::String::UTF8);
    return QString::fromUtf8(utf8.data(), int(utf8.size()));
}

inline QByteArray toBytes(const TagLib::ByteVector &v)
{
    return QByteArray(v.data(), int(v.size()));
}

inline TagLib::ByteVector toVector(const QByteArray &b)
{
    return TagLib::ByteVector(b.constData(), static_cast<unsigned int>(b.size()));
}

/// The declared type when there is one, else the type its first bytes show.
QString mimeOf(const QByteArray &data, const QString &declared = {});

/// Puts the first front cover last, where callers look for the cover.
void coverLast(VLMPictureList &pictures, int frontCoverIndex);

} // namespace TagConvert
