/*
 * Writes and flushes bytes on stdout or stderr and keeps the first stdout error until outFailure
 * reports it. An empty write only flushes.
 */
#include "cli/CliStreams.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{

int outErrno = 0;

void write(FILE *stream, const QByteArray &bytes)
{
    // Cleared so that an older error is not taken for this one; EIO stands in when the failed call
    // sets none.
    errno = 0;
    const bool written =
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
    const bool flushed = std::fflush(stream) == 0;
    if (stream == stdout && (!written || !flushed) && outErrno == 0)
        outErrno = errno != 0 ? errno : EIO;
}

} // namespace

void CliStreams::out(const QByteArray &bytes)
{
    write(stdout, bytes);
}

void CliStreams::out(const QString &text)
{
    write(stdout, text.toUtf8());
}

void CliStreams::err(const QByteArray &bytes)
{
    // Results written so far come first.
    write(stdout, QByteArray());
    write(stderr, bytes);
}

void CliStreams::err(const QString &text)
{
    err(text.toUtf8());
}

QString CliStreams::outFailure()
{
    write(stdout, QByteArray());
    return outErrno == 0 ? QString() : QString::fromLocal8Bit(std::strerror(outErrno));
}
