/*
 * Formats three counts as a hexadecimal text item and stores it in an MPEG-4 file's tag through
 * TagLib.
 */
#include "core/Engine/Tags/TagGapless.h"

#include "core/Engine/Tags/TagWriteStream.h"

#include <taglib/mp4file.h>

#include <cstring>

QString TagGapless::itunSmpbText(qint64 priming, qint64 padding, qint64 samples)
{
    // Eight digits are a minimum width: a priming of 2112 gives "00000840", while a value above 32
    // bits lengthens its word.
    QString text = QString::asprintf(" 00000000 %08llX %08llX %016llX", static_cast<unsigned long long>(priming),
                                     static_cast<unsigned long long>(padding),
                                     static_cast<unsigned long long>(samples));
    for (int i = 0; i < 8; ++i)
        text += QStringLiteral(" 00000000");
    return text;
}

bool TagGapless::writeItunSmpb(const QString &path, qint64 priming, qint64 padding, qint64 samples,
                               QString *failure)
{
    // Declared before file, which keeps a pointer to it, so that it is destroyed after file.
    TagWriteStream stream(path);
    TagLib::MP4::File file(&stream);
    if (!file.isValid() || !file.tag()) {
        *failure = QStringLiteral("not an MPEG-4 file");
        return false;
    }
    const QByteArray text = itunSmpbText(priming, padding, samples).toLatin1();
    file.tag()->setItem("----:com.apple.iTunes:iTunSMPB",
                        TagLib::MP4::Item(TagLib::StringList(TagLib::String(text.constData()))));
    // A stream error fails the call even when save() returns true, and its errno text is the
    // reason given first.
    if (!file.save() || stream.error() != 0) {
        *failure = stream.error() != 0 ? QString::fromLocal8Bit(std::strerror(stream.error()))
                                       : QStringLiteral("the file could not be saved");
        return false;
    }
    return true;
}
