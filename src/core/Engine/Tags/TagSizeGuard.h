#pragma once

#include <QString>

namespace TagLib
{
class IOStream;
}

/// Checks the sizes a file's tag structures claim before TagLib sees the file. TagLib
/// reads a structure whole, so one that claims gigabytes (a sparse file, a damaged length)
/// costs that much time and memory. Reads only the structures' headers.
class TagSizeGuard
{
public:
    /// The most one tag structure may claim, as for a picture the editor accepts.
    static constexpr qint64 kMaxTagBytes = 64LL * 1024 * 1024;
    /// Headers walked at most; a file with more is treated as oversized.
    static constexpr int kMaxStructures = 4096;

    struct Result {
        /// What is too large, e.g. "LIST chunk of 4026531840 bytes"; empty when all fit.
        QString oversized;
        /// The file holds tags TagLib does not read: a second FLAC Vorbis comment block,
        /// AIFF text chunks (NAME, AUTH, ANNO, "(c) "), a WAV "bext" chunk.
        bool unreadTags = false;
        /// Every tag structure of the file was walked (WAV, AIFF, FLAC; APE and WavPack
        /// without any tag) or is one TagLib reads (MPEG), so unreadTags is known:
        /// without it, libavformat would find no tag that TagLib did not.
        bool walked = false;
    };

    /// The stream holds size bytes; type is a VLMFileType. Without tagInfo, a file no larger than the limit
    /// is not walked (and unreadTags and walked stay false).
    static Result check(TagLib::IOStream *stream, qint64 size, int type, bool tagInfo);
};
