/*
 * A read-write file stream for TagLib over a plain descriptor, using pread and pwrite so that the
 * position member alone tracks where the stream stands. Insertions and removals shift the rest of
 * the file in place, one chunk at a time. The first error is kept, and from then on writes and
 * truncation do nothing, while reads still work.
 */
#include "core/Engine/Tags/TagWriteStream.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

/// Bytes moved at a time when a block is inserted or removed.
constexpr long kChunk = 64 * 1024;
/// A read longer than the rest of the file is cut to it above this (a length read from
/// a damaged header must not allocate gigabytes), as TagLib's own stream does.
constexpr unsigned long kSmallRead = 1024;

} // namespace

// Without O_CREAT or O_TRUNC a missing file is not created and an existing one keeps its content.
// A failed open leaves fd negative, which the other methods test.
TagWriteStream::TagWriteStream(const QString &path) : path(QFile::encodeName(path))
{
    fd = ::open(this->path.constData(), O_RDWR | O_CLOEXEC);
}

TagWriteStream::~TagWriteStream()
{
    if (fd >= 0)
        ::close(fd);
}

void TagWriteStream::fail(int error)
{
    // Later errors often follow from the first, so only the first is kept.
    if (firstError == 0)
        firstError = error;
}

// Returns true at the end of the file too, with count below size, so a caller that needs all the
// bytes must compare count itself.
bool TagWriteStream::readAt(long offset, char *data, long size, long *count)
{
    *count = 0;
    while (*count < size) {
        const ssize_t n = ::pread(fd, data + *count, size_t(size - *count), offset + *count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            fail(errno);
            return false;
        }
        if (n == 0)
            break; // the end of the file
        *count += n;
    }
    return true;
}

bool TagWriteStream::writeAt(long offset, const char *data, long size)
{
    if (firstError != 0)
        return false; // after a failure the file is no longer what TagLib thinks it is
    long done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, size_t(size - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        // A write that makes no progress counts as an I/O error, since retrying it could loop
        // forever.
        if (n <= 0) {
            fail(n < 0 ? errno : EIO);
            return false;
        }
        done += n;
    }
    return true;
}

// The pointer refers to the path member and is valid only as long as this stream lives.
TagLib::FileName TagWriteStream::name() const
{
    return path.constData();
}

TagLib::ByteVector TagWriteStream::readBlock(unsigned long length)
{
    if (fd < 0 || length == 0)
        return {};
    const long rest = std::max(0L, this->length() - position);
    if (length > kSmallRead && length > static_cast<unsigned long>(rest))
        length = static_cast<unsigned long>(rest);
    TagLib::ByteVector buffer(static_cast<unsigned int>(length));
    long count = 0;
    readAt(position, buffer.data(), long(length), &count);
    // Cuts the buffer to what was really read, as short reads up to kSmallRead are not trimmed
    // beforehand and a read may fail midway.
    buffer.resize(static_cast<unsigned int>(count));
    position += count;
    return buffer;
}

void TagWriteStream::writeBlock(const TagLib::ByteVector &data)
{
    if (fd < 0)
        return;
    // The position moves only when the whole block was written.
    if (writeAt(position, data.data(), long(data.size())))
        position += long(data.size());
}

void TagWriteStream::insert(const TagLib::ByteVector &data, unsigned long start, unsigned long replace)
{
    if (fd < 0)
        return;
    const long size = long(data.size());
    // Replacing 10 bytes at 100 with 30 gives from = 110 and grow = 20: everything from 110 on
    // moves up by 20 before the new data is written.
    const long from = long(start + replace);
    const long grow = size - long(replace);
    if (grow > 0) {
        // Back to front: the first write extends the file, so a full disk fails before
        // anything of the file is overwritten.
        TagLib::ByteVector buffer(static_cast<unsigned int>(kChunk));
        for (long end = length(); end > from;) {
            const long n = std::min(kChunk, end - from);
            end -= n;
            long count = 0;
            if (!readAt(end, buffer.data(), n, &count) || count != n ||
                !writeAt(end + grow, buffer.data(), n))
                return;
        }
        // The new data comes last because it covers bytes that had to be moved first, 110 to 129
        // in that example.
        if (writeAt(long(start), data.data(), size))
            position = long(start) + size;
        return;
    }
    if (!writeAt(long(start), data.data(), size))
        return;
    position = long(start) + size;
    // With 10 bytes replacing 30 at 100, the data ends at 110 and the 20 bytes left over there are
    // removed. Equal sizes need no shift.
    if (grow < 0)
        removeBlock(start + data.size(), static_cast<unsigned long>(-grow));
}

void TagWriteStream::removeBlock(unsigned long start, unsigned long length)
{
    if (fd < 0 || length == 0)
        return;
    const long end = this->length();
    TagLib::ByteVector buffer(static_cast<unsigned int>(kChunk));
    long to = long(start);
    // Front to back is right here, as the target lies below the source and a write cannot reach
    // bytes still unread. When the block reaches the file's end, nothing moves and the file is
    // just cut at start.
    for (long from = long(start + length); from < end;) {
        long count = 0;
        if (!readAt(from, buffer.data(), std::min(kChunk, end - from), &count) || count == 0 ||
            !writeAt(to, buffer.data(), count))
            return;
        from += count;
        to += count;
    }
    // Reached only after every chunk has moved; an earlier failure returns with the file's length
    // unchanged.
    truncate(to);
}

bool TagWriteStream::readOnly() const
{
    return false;
}

bool TagWriteStream::isOpen() const
{
    return fd >= 0;
}

void TagWriteStream::seek(long offset, Position p)
{
    long target = offset;
    if (p == Current)
        target += position;
    else if (p == End)
        target += length();
    // A target before the start is ignored and the position stays; one past the end is accepted.
    if (target >= 0)
        position = target;
}

long TagWriteStream::tell() const
{
    return position;
}

// Asks the system each time, so growth from earlier writes is seen. Gives 0 when the file is not
// open or fstat fails.
long TagWriteStream::length()
{
    struct stat st {
    };
    return fd >= 0 && ::fstat(fd, &st) == 0 ? long(st.st_size) : 0;
}

void TagWriteStream::truncate(long length)
{
    if (fd < 0)
        return;
    if (firstError == 0 && ::ftruncate(fd, length) != 0)
        fail(errno);
}
