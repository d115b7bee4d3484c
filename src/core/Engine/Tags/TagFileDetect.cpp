#include "core/Engine/Tags/TagFile.h"

#include <QFile>
#include <QFileInfo>
#include <taglib/aifffile.h>
#include <taglib/apefile.h>
#include <taglib/asffile.h>
#include <taglib/flacfile.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/opusfile.h>
#include <taglib/tfilestream.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>
#include <taglib/wavpackfile.h>

using namespace TagLib;

namespace
{

bool accepts(int type, IOStream *s)
{
    s->clear();
    s->seek(0);
    switch (type) {
    case VLMFileTypeMP3:
        return MPEG::File::isSupported(s);
    case VLMFileTypeMP4:
        return MP4::File::isSupported(s);
    case VLMFileTypeFLAC:
        return FLAC::File::isSupported(s);
    case VLMFileTypeOggVorbis:
        return Ogg::Vorbis::File::isSupported(s);
    case VLMFileTypeOpus:
        return Ogg::Opus::File::isSupported(s);
    case VLMFileTypeAPE:
        return APE::File::isSupported(s);
    case VLMFileTypeWavPack:
        return WavPack::File::isSupported(s);
    case VLMFileTypeASF:
        return ASF::File::isSupported(s);
    case VLMFileTypeWAV:
        return RIFF::WAV::File::isSupported(s);
    case VLMFileTypeAIFF:
        return RIFF::AIFF::File::isSupported(s);
    default:
        return false;
    }
}

bool startsWith(IOStream *s, const char *magic)
{
    s->clear();
    s->seek(0);
    return s->readBlock(4).startsWith(magic);
}

} // namespace

int TagFile::detectType(const QString &path)
{
    const QFileInfo info(path);
    // Regular files only: opening a pipe or a device could block or never end.
    if (path.isEmpty() || !info.isFile() || !info.isReadable() || info.size() <= 0)
        return -1;
    const QByteArray name = QFile::encodeName(path);
    FileStream stream(name.constData(), true);
    if (!stream.isOpen())
        return -1;

    const int bySuffix = TagKeyTable::typeForSuffix(info.suffix().toLower());
    if (bySuffix == VLMFileTypeNoTag)
        return VLMFileTypeNoTag;
    if (bySuffix >= 0 && accepts(bySuffix, &stream))
        return bySuffix;
    // A misnamed file: the types with a signature of their own. MPEG has none
    // that could not occur in other data, so it goes by its suffix only.
    for (int type : {VLMFileTypeMP4, VLMFileTypeFLAC, VLMFileTypeOggVorbis, VLMFileTypeOpus, VLMFileTypeAPE,
                     VLMFileTypeWavPack, VLMFileTypeASF, VLMFileTypeWAV, VLMFileTypeAIFF}) {
        if (type != bySuffix && accepts(type, &stream))
            return type;
    }
    // Ogg FLAC, Speex and the like: audio, but of no type we write.
    if ((bySuffix == VLMFileTypeOggVorbis || bySuffix == VLMFileTypeOpus) && startsWith(&stream, "OggS"))
        return VLMFileTypeNoTag;
    return -1;
}
