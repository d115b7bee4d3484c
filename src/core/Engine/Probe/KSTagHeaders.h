#pragma once

#include <QByteArray>
#include <QtEndian>
#include <optional>

/// The headers of a file's tags and of the container structures around them, read from
/// bytes already in memory. Shared by the tag size guard and the probe's view of the file.
namespace KSTagHeaders
{

/// Bytes an ID3v2 header takes.
constexpr int kId3v2Header = 10;
/// Bytes of a file's end that hold an APE tag's footer, one before an ID3v1 tag included.
constexpr int kApeTail = 32 + 128;

/// The size of the ID3v2 tag whose header h starts with (header, frames, footer), 0 when
/// h holds none.
inline qint64 id3v2Size(const QByteArray &h)
{
    if (h.size() < kId3v2Header || !h.startsWith("ID3"))
        return 0;
    const auto *u = reinterpret_cast<const uchar *>(h.constData());
    if (u[3] == 0xFF || u[4] == 0xFF)
        return 0;
    qint64 size = 0;
    for (int i = 6; i < 10; ++i) {
        if (u[i] & 0x80)
            return 0;
        size = (size << 7) | u[i];
    }
    return 10 + size + ((u[5] & 0x10) ? 10 : 0);
}

/// A FLAC metadata block's 4-byte header.
struct FlacBlock {
    int type = 0;
    bool last = false;
    qint64 length = 0; ///< bytes after the header
};

inline FlacBlock flacBlock(const QByteArray &h)
{
    const quint32 word = qFromBigEndian<quint32>(h.constData());
    return {int((word >> 24) & 0x7F), bool(word >> 31), qint64(word & 0xFFFFFF)};
}

/// A RIFF (little-endian) or AIFF/RIFX (big-endian) chunk's 8-byte header.
struct Chunk {
    QByteArray id;
    qint64 size = 0; ///< bytes after the header, without the pad byte of an odd size
};

inline Chunk chunk(const QByteArray &h, bool bigEndian)
{
    return {h.left(4), bigEndian ? qFromBigEndian<quint32>(h.constData() + 4)
                                 : qFromLittleEndian<quint32>(h.constData() + 4)};
}

struct ApeFooter {
    int at = 0;       ///< offset of the footer in the tail
    quint32 size = 0; ///< the footer's size field: items and footer, not the header
    quint32 flags = 0;
    /// The tag's bytes, its header included when it has one.
    qint64 tagSize() const { return qint64(size) + ((flags >> 31) ? 32 : 0); }
};

/// The APE tag footer in a file's last kApeTail bytes: at their end, or before an ID3v1 tag.
inline std::optional<ApeFooter> apeFooter(const QByteArray &tail)
{
    if (tail.size() < kApeTail)
        return std::nullopt;
    for (const int at : {kApeTail - 32, 0}) {
        if (tail.mid(at, 8) != "APETAGEX")
            continue;
        return ApeFooter{at, qFromLittleEndian<quint32>(tail.constData() + at + 12),
                         qFromLittleEndian<quint32>(tail.constData() + at + 20)};
    }
    return std::nullopt;
}

/// The size of an Ogg stream's comment header, its second packet, which may run over
/// many pages: the sum of its lacing values, walked over at most maxPages page headers
/// and no further than past stopAbove. read(pos, n) gives the n bytes at pos (zeros past
/// the end). 0 when the bytes are no Ogg stream.
template <typename Read> qint64 oggCommentSize(Read read, qint64 fileSize, qint64 stopAbove, int maxPages)
{
    qint64 pos = 0;
    qint64 comment = 0;
    int packet = 0; // packets completed so far
    for (int n = 0; n < maxPages && pos < fileSize; ++n) {
        const QByteArray h = read(pos, 27);
        if (!h.startsWith("OggS"))
            break;
        const int segments = uchar(h[26]);
        const QByteArray lacing = read(pos + 27, segments);
        qint64 body = 0;
        for (const char l : lacing) {
            body += uchar(l);
            if (packet == 1)
                comment += uchar(l);
            if (uchar(l) < 255 && ++packet > 1)
                return comment;
        }
        if (comment > stopAbove)
            break;
        pos += 27 + segments + body;
    }
    return comment;
}

} // namespace KSTagHeaders
