#pragma once

#include <QByteArray>
#include <QList>
#include <cstdint>

/// The file as a demuxer is shown it when a tag structure in it is too large to read:
/// the view starts past a leading ID3v2 tag over the limit and ends before a trailing APE
/// tag over it; a RIFF or AIFF chunk over the limit that is neither the format nor the
/// audio chunk is shown as "JUNK", and such a FLAC metadata block as padding, which the
/// demuxers seek over instead of reading. Such a tag is TagLib's to read or skip; the
/// stream's duration, codec and layout do not depend on it. A file without one is shown
/// as it is.
class KSProbeView
{
public:
    KSProbeView() = default;
    /// Walks the headers of the file open at fd (a few small reads). A structure that
    /// claims more than `largest` bytes of the file is stepped over, and so are those
    /// that would take the structures read whole past twice that.
    KSProbeView(int fd, qint64 fileSize, qint64 largest);

    /// The file offset the view starts at.
    qint64 start() const { return m_start; }
    /// Bytes in the view.
    qint64 size() const { return m_end - m_start; }
    /// Shows the renamed chunks and blocks in n bytes just read from file offset pos.
    void apply(uint8_t *buf, qint64 pos, qint64 n) const;
    /// n bytes from pos; zeros where the file ends or cannot be read.
    static QByteArray readAt(int fd, qint64 pos, int n);

private:
    struct Patch {
        qint64 at; ///< file offset
        QByteArray bytes;
    };

    void walkChunks(int fd, qint64 largest);
    void walkFlac(int fd, qint64 largest);
    void cutApeTag(int fd, qint64 largest);
    static bool stepOver(qint64 payload, qint64 largest, qint64 *readWhole);

    qint64 m_end = 0; ///< the file offset the view ends at
    qint64 m_start = 0;
    QList<Patch> m_patches; ///< bytes shown in place of the file's
};
