#pragma once

#include <QByteArray>
#include <QString>
#include <taglib/tiostream.h>

/// A TagLib stream over a file opened for writing that keeps the first failed read or
/// write. TagLib's own FileStream drops them, so a full disk would pass unnoticed and
/// leave a damaged file.
class TagWriteStream : public TagLib::IOStream
{
public:
    explicit TagWriteStream(const QString &path);
    ~TagWriteStream() override;

    /// The errno of the first failure; 0 when every read and write went through.
    int error() const { return firstError; }

    TagLib::FileName name() const override;
    TagLib::ByteVector readBlock(unsigned long length) override;
    void writeBlock(const TagLib::ByteVector &data) override;
    void insert(const TagLib::ByteVector &data, unsigned long start = 0, unsigned long replace = 0) override;
    void removeBlock(unsigned long start = 0, unsigned long length = 0) override;
    bool readOnly() const override;
    bool isOpen() const override;
    void seek(long offset, Position p = Beginning) override;
    long tell() const override;
    long length() override;
    void truncate(long length) override;

private:
    bool readAt(long offset, char *data, long size, long *count);
    bool writeAt(long offset, const char *data, long size);
    void fail(int error);

    QByteArray path;
    int fd = -1;
    long position = 0;
    int firstError = 0;
};
