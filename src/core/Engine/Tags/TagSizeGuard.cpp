#include "Engine/Tags/TagSizeGuard.h"

#include "Engine/Tags/VLMAudioFile.h"

#include <QFile>
#include <QtEndian>

namespace
{

using Result = TagSizeGuard::Result;
constexpr qint64 kLimit = TagSizeGuard::kMaxTagBytes;

/// Reads the file's structure headers at given offsets; a short read gives zeros.
class Reader
{
public:
    explicit Reader(const QString &path) : file(path) { ok = file.open(QIODevice::ReadOnly); }
    bool isOpen() const { return ok; }
    qint64 size() const { return file.size(); }
    QByteArray at(qint64 pos, int n)
    {
        QByteArray bytes;
        if (pos >= 0 && pos < file.size() && file.seek(pos))
            bytes = file.read(n);
        bytes.resize(n, '\0');
        return bytes;
    }

private:
    QFile file;
    bool ok = false;
};

quint32 be32(const QByteArray &b, int at)
{
    return qFromBigEndian<quint32>(b.constData() + at);
}
quint32 le32(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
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
    const QByteArray h = r.at(pos, 10);
    if (!h.startsWith("ID3") || uchar(h[3]) == 0xFF || uchar(h[4]) == 0xFF)
        return 0;
    qint64 size = 0;
    for (int i = 6; i < 10; ++i) {
        if (uchar(h[i]) & 0x80)
            return 0;
        size = (size << 7) | uchar(h[i]);
    }
    return 10 + size + ((uchar(h[5]) & 0x10) ? 10 : 0);
}

void checkId3v2(Reader &r, Result &res)
{
    const qint64 size = id3v2Size(r, 0);
    if (size > 0 && !fits(0, size, r.size()))
        res.oversized = tooLarge("ID3v2 tag", size);
}

/// An APE tag's footer at the end, or before an ID3v1 tag.
void checkApeTag(Reader &r, Result &res)
{
    for (const qint64 back : {32, 128 + 32}) {
        const qint64 pos = r.size() - back;
        if (pos < 0)
            continue;
        const QByteArray f = r.at(pos, 32);
        if (!f.startsWith("APETAGEX"))
            continue;
        const qint64 size = le32(f, 12);
        if (!fits(0, size, r.size()))
            res.oversized = tooLarge("APE tag", size);
        return;
    }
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
        const QByteArray h = r.at(pos, 4);
        const qint64 length = be32(h, 0) & 0xFFFFFF;
        if ((uchar(h[0]) & 0x7F) == 4)
            ++comments;
        total += 4 + length;
        pos += 4 + length;
        if (total > kLimit) {
            res.oversized = tooLarge("FLAC metadata", total);
            return;
        }
        if ((uchar(h[0]) & 0x80) || pos >= r.size()) {
            res.unreadTags = comments > 1;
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
        if (pos + 8 > r.size())
            return;
        const QByteArray h = r.at(pos, 8);
        const QByteArray id = h.left(4);
        const qint64 size = bigEndian ? be32(h, 4) : le32(h, 4);
        if (id != audio && !fits(pos + 8, size, r.size())) {
            res.oversized = tooLarge(QByteArray(id + " chunk").constData(), size);
            return;
        }
        if (bigEndian && (id == "NAME" || id == "AUTH" || id == "ANNO" || id == "(c) "))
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

void checkAsf(Reader &r, Result &res)
{
    const QByteArray h = r.at(16, 8);
    const qint64 size = qint64(qFromLittleEndian<quint64>(h.constData()) & 0x7FFFFFFFFFFFFFFFULL);
    if (!fits(0, size, r.size()))
        res.oversized = tooLarge("ASF header object", size);
}

} // namespace

TagSizeGuard::Result TagSizeGuard::check(const QString &path, int type)
{
    Result res;
    Reader r(path);
    if (!r.isOpen())
        return res;
    switch (type) {
    case VLMFileTypeMP3:
    case VLMFileTypeAPE:
    case VLMFileTypeWavPack:
        checkId3v2(r, res);
        if (res.oversized.isEmpty())
            checkApeTag(r, res);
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
    default:
        break;
    }
    return res;
}
