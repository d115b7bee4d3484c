#include "core/Engine/Tags/TagSizeGuard.h"

#include "core/Engine/Probe/KSTagHeaders.h"
#include "core/Engine/Tags/VLMTagNames.h"

#include <QtEndian>
#include <taglib/tiostream.h>

namespace
{

using Result = TagSizeGuard::Result;
constexpr qint64 kLimit = TagSizeGuard::kMaxTagBytes;

/// Reads the file's structure headers at given offsets; a short read gives zeros.
class Reader
{
public:
    Reader(TagLib::IOStream *s, qint64 size) : stream(s), length(size) {}
    qint64 size() const { return length; }
    QByteArray at(qint64 pos, int n)
    {
        QByteArray bytes;
        if (pos >= 0 && pos < length) {
            stream->clear();
            stream->seek(long(pos));
            const TagLib::ByteVector v = stream->readBlock(unsigned(n));
            bytes = QByteArray(v.data(), qsizetype(v.size()));
        }
        bytes.resize(n, '\0');
        return bytes;
    }

private:
    TagLib::IOStream *stream;
    qint64 length;
};

quint32 be32(const QByteArray &b, int at)
{
    return qFromBigEndian<quint32>(b.constData() + at);
}

QString tooLarge(const char *what, qint64 bytes)
{
    return QStringLiteral("%1 of %2 bytes").arg(QLatin1String(what)).arg(bytes);
}

/// A structure of bytes starting at pos must fit the limit and the file.
bool fits(qint64 pos, qint64 bytes, qint64 fileSize)
{
    return bytes >= 0 && bytes <= kLimit && pos + bytes <= fileSize;
}

/// The size of an ID3v2 tag at pos (header, frames, footer), 0 when there is none.
qint64 id3v2Size(Reader &r, qint64 pos)
{
    return KSTagHeaders::id3v2Size(r.at(pos, KSTagHeaders::kId3v2Header));
}

void checkId3v2(Reader &r, Result &res)
{
    const qint64 size = id3v2Size(r, 0);
    if (size > 0 && !fits(0, size, r.size()))
        res.oversized = tooLarge("ID3v2 tag", size);
}

/// MP3, Monkey's Audio, WavPack: an ID3v2 tag at the start, an APE tag and an ID3v1 tag
/// at the end. A file with none of them has no tag libavformat could read either.
void checkEnds(Reader &r, Result &res)
{
    const qint64 id3 = id3v2Size(r, 0);
    checkId3v2(r, res);
    constexpr int kTail = KSTagHeaders::kApeTail;
    const QByteArray tail = r.size() >= kTail ? r.at(r.size() - kTail, kTail) : QByteArray();
    const bool id3v1 = tail.mid(32, 3) == "TAG";
    const std::optional<KSTagHeaders::ApeFooter> ape = KSTagHeaders::apeFooter(tail);
    if (ape && res.oversized.isEmpty() && !fits(0, ape->size, r.size()))
        res.oversized = tooLarge("APE tag", ape->size);
    res.walked = id3 == 0 && !ape && !id3v1;
}

void checkFlac(Reader &r, Result &res)
{
    qint64 pos = id3v2Size(r, 0);
    checkId3v2(r, res);
    if (!res.oversized.isEmpty() || !r.at(pos, 4).startsWith("fLaC"))
        return;
    pos += 4;
    qint64 total = 0;
    int comments = 0;
    for (int n = 0; n < TagSizeGuard::kMaxStructures; ++n) {
        const KSTagHeaders::FlacBlock block = KSTagHeaders::flacBlock(r.at(pos, 4));
        if (block.type == 4)
            ++comments;
        total += 4 + block.length;
        pos += 4 + block.length;
        if (total > kLimit) {
            res.oversized = tooLarge("FLAC metadata", total);
            return;
        }
        if (block.last || pos >= r.size()) {
            res.unreadTags = comments > 1;
            res.walked = true;
            return;
        }
    }
    res.oversized = QStringLiteral("FLAC metadata of more than %1 blocks").arg(TagSizeGuard::kMaxStructures);
}

/// RIFF (little-endian) or AIFF (big-endian) chunks after the 12-byte form header. Every
/// chunk but the audio is read whole by TagLib.
void checkChunks(Reader &r, Result &res, bool bigEndian, const char *audio)
{
    qint64 pos = 12;
    for (int n = 0; n < TagSizeGuard::kMaxStructures; ++n) {
        if (pos + 8 > r.size()) {
            res.walked = true;
            return;
        }
        const auto [id, size] = KSTagHeaders::chunk(r.at(pos, 8), bigEndian);
        if (id != audio && !fits(pos + 8, size, r.size())) {
            res.oversized = tooLarge(QByteArray(id + " chunk").constData(), size);
            return;
        }
        if (bigEndian ? (id == "NAME" || id == "AUTH" || id == "ANNO" || id == "(c) ") : id == "bext")
            res.unreadTags = true;
        pos += 8 + size + (size & 1);
    }
    res.oversized = QStringLiteral("more than %1 chunks").arg(TagSizeGuard::kMaxStructures);
}

/// The box at pos: its total size (to the file's end for size 0) and its header's size.
bool mp4Box(Reader &r, qint64 pos, qint64 end, qint64 *size, QByteArray *type)
{
    const QByteArray h = r.at(pos, 16);
    *type = h.mid(4, 4);
    *size = be32(h, 0);
    if (*size == 1)
        *size = qint64(qFromBigEndian<quint64>(h.constData() + 8) & 0x7FFFFFFFFFFFFFFFULL);
    else if (*size == 0)
        *size = end - pos;
    return *size >= 8 && pos + 8 <= end;
}

void checkMp4(Reader &r, Result &res)
{
    qint64 pos = 0;
    for (int n = 0; n < TagSizeGuard::kMaxStructures && pos < r.size(); ++n) {
        qint64 size = 0;
        QByteArray type;
        if (!mp4Box(r, pos, r.size(), &size, &type))
            return;
        if (type == "moov") {
            if (!fits(pos, size, r.size())) {
                res.oversized = tooLarge("moov atom", size);
                return;
            }
            const qint64 end = pos + size;
            qint64 child = pos + 8;
            for (int m = 0; m < TagSizeGuard::kMaxStructures && child < end; ++m) {
                qint64 childSize = 0;
                QByteArray childType;
                if (!mp4Box(r, child, end, &childSize, &childType))
                    return;
                if (childType == "udta" && !fits(child, childSize, end)) {
                    res.oversized = tooLarge("udta atom", childSize);
                    return;
                }
                child += childSize;
            }
        }
        pos += size;
    }
}

/// Ogg Vorbis and Opus: the comment header is the stream's second packet.
void checkOgg(Reader &r, Result &res)
{
    const qint64 comment = KSTagHeaders::oggCommentSize([&r](qint64 pos, int n) { return r.at(pos, n); },
                                                        r.size(), kLimit, TagSizeGuard::kMaxStructures);
    if (comment > kLimit)
        res.oversized = tooLarge("Ogg comment header", comment);
}

void checkAsf(Reader &r, Result &res)
{
    const QByteArray h = r.at(16, 8);
    const qint64 size = qint64(qFromLittleEndian<quint64>(h.constData()) & 0x7FFFFFFFFFFFFFFFULL);
    if (!fits(0, size, r.size()))
        res.oversized = tooLarge("ASF header object", size);
}

} // namespace

TagSizeGuard::Result TagSizeGuard::check(TagLib::IOStream *stream, qint64 size, int type, bool tagInfo)
{
    Result res;
    Reader r(stream, size);
    // TagLib's reads stop at the file's end, so a file within the limit needs the walk only
    // for what it tells of the tags.
    if (!tagInfo && r.size() <= kLimit)
        return res;
    // TagLib reads an MPEG file's ID3v2, APE and ID3v1 tags, all that libavformat reads.
    if (type == VLMFileTypeMP3 && r.size() <= kLimit) {
        res.walked = true;
        return res;
    }
    switch (type) {
    case VLMFileTypeMP3:
    case VLMFileTypeAPE:
    case VLMFileTypeWavPack:
        checkEnds(r, res);
        break;
    case VLMFileTypeFLAC:
        checkFlac(r, res);
        break;
    case VLMFileTypeWAV:
        checkChunks(r, res, false, "data");
        break;
    case VLMFileTypeAIFF:
        checkChunks(r, res, true, "SSND");
        break;
    case VLMFileTypeMP4:
        checkMp4(r, res);
        break;
    case VLMFileTypeASF:
        checkAsf(r, res);
        break;
    case VLMFileTypeOggVorbis:
    case VLMFileTypeOpus:
        if (r.size() > kLimit) // a smaller file cannot hold a comment header over the limit
            checkOgg(r, res);
        break;
    default:
        break;
    }
    stream->clear();
    stream->seek(0); // TagLib's readers start where the stream stands
    return res;
}
