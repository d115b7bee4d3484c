#include "core/Engine/Probe/KSProbeView.h"

#include "core/Engine/Probe/KSTagHeaders.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace
{

constexpr int kMaxTags = 16;     ///< consecutive ID3v2 tags stepped over at most
constexpr int kMaxChunks = 4096; ///< chunk headers walked at most

} // namespace

QByteArray KSProbeView::readAt(int fd, qint64 pos, int n)
{
    QByteArray bytes(n, '\0');
    ssize_t got;
    do {
        got = ::pread(fd, bytes.data(), size_t(n), pos);
    } while (got < 0 && errno == EINTR);
    return bytes;
}

KSProbeView::KSProbeView(int fd, qint64 fileSize, qint64 largest) : m_end(fileSize)
{
    // libavformat reads a leading ID3v2 tag whole, pictures and all, whatever the format.
    for (int n = 0; n < kMaxTags && size() > largest; ++n) {
        const qint64 tag = KSTagHeaders::id3v2Size(readAt(fd, m_start, KSTagHeaders::kId3v2Header));
        if (tag <= largest)
            break;
        m_start = std::min(m_start + tag, m_end);
    }
    if (size() > largest) {
        walkChunks(fd, largest);
        walkFlac(fd, largest);
        cutApeTag(fd, largest);
    }
}

/// An APE tag ends the file or stands before an ID3v1 tag. libavformat ignores one this
/// large, but the MPEG demuxer searches all of it for frames.
void KSProbeView::cutApeTag(int fd, qint64 largest)
{
    const qint64 tailAt = m_end - KSTagHeaders::kApeTail;
    const std::optional<KSTagHeaders::ApeFooter> ape =
        KSTagHeaders::apeFooter(readAt(fd, tailAt, KSTagHeaders::kApeTail));
    if (!ape)
        return;
    const qint64 end = tailAt + ape->at + 32;
    const qint64 tag = ape->tagSize();
    if (tag > largest && end - tag >= m_start) // one that claims more than the file is damaged
        m_end = end - tag;
}

/// The WAV and AIFF demuxers read tag chunks (LIST, bext, ID3, NAME, ANNO...) whole and
/// seek over chunks they do not know.
void KSProbeView::walkChunks(int fd, qint64 largest)
{
    const QByteArray form = readAt(fd, m_start, 12);
    const QByteArray kind = form.mid(8, 4);
    const bool rf64 = form.startsWith("RF64");
    bool bigEndian = true;
    const char *format = "COMM";
    const char *audio = "SSND";
    if ((form.startsWith("RIFF") || form.startsWith("RIFX") || rf64) && kind == "WAVE") {
        bigEndian = form.startsWith("RIFX");
        format = "fmt ";
        audio = "data";
    } else if (!form.startsWith("FORM") || (kind != "AIFF" && kind != "AIFC")) {
        return;
    }
    qint64 readWhole = 0;
    qint64 pos = m_start + 12;
    for (int n = 0; n < kMaxChunks && pos + 8 <= m_end; ++n) {
        auto [id, size] = KSTagHeaders::chunk(readAt(fd, pos, 8), bigEndian);
        if (id == audio) {
            if (rf64 && size == 0xFFFFFFFF) // the size is in the ds64 chunk after the header
                size = qFromLittleEndian<qint64>(readAt(fd, m_start + 28, 8).constData());
            if (size <= 0 || size == 0xFFFFFFFF)
                return; // the audio runs to the file's end
        } else if (id != format) {
            if (stepOver(std::min(size, m_end - pos - 8), largest, &readWhole))
                m_patches.append({pos, QByteArrayLiteral("JUNK")});
        }
        pos += 8 + std::min(size, m_end) + (size & 1);
    }
}

/// The FLAC demuxer reads seek table, comment, cue sheet and picture blocks whole and seeks
/// over the others.
void KSProbeView::walkFlac(int fd, qint64 largest)
{
    // An ID3v2 tag at the view's start is one small enough to be read.
    qint64 pos = m_start + KSTagHeaders::id3v2Size(readAt(fd, m_start, KSTagHeaders::kId3v2Header));
    if (readAt(fd, pos, 4) != "fLaC")
        return;
    pos += 4;
    qint64 readWhole = 0;
    for (int n = 0; n < kMaxChunks && pos + 4 <= m_end; ++n) {
        const KSTagHeaders::FlacBlock block = KSTagHeaders::flacBlock(readAt(fd, pos, 4));
        if (block.type >= 3 && block.type <= 6 &&
            stepOver(std::min(block.length, m_end - pos - 4), largest, &readWhole))
            m_patches.append({pos, QByteArray(1, char((block.last ? 0x80 : 0) | 1))}); // shown as padding
        if (block.last)
            return;
        pos += 4 + block.length;
    }
}

/// One of the structures read whole, of payload bytes, is stepped over when it is larger than
/// the limit or would take those read past twice the limit.
bool KSProbeView::stepOver(qint64 payload, qint64 largest, qint64 *readWhole)
{
    if (payload > largest || *readWhole + payload > 2 * largest)
        return true;
    *readWhole += payload;
    return false;
}

void KSProbeView::apply(uint8_t *buf, qint64 pos, qint64 n) const
{
    for (const Patch &patch : m_patches) {
        const qint64 from = std::max(patch.at, pos);
        const qint64 to = std::min(patch.at + patch.bytes.size(), pos + n);
        for (qint64 i = from; i < to; ++i)
            buf[i - pos] = uint8_t(patch.bytes[i - patch.at]);
    }
}
