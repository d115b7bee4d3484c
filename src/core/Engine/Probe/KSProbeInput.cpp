/*
 * Feeds one regular file to libavformat through custom read and seek callbacks. open must succeed
 * first: it checks the path, opens the descriptor, builds the view and creates the I/O context
 * that openFormat then hands to the demuxer. From there the demuxer calls readPacket and seekTo,
 * which share a position counted from the view's start, and both ask expired whether to go on. The
 * bound that stopped reading is remembered, and failureText turns it or the FFmpeg code into a
 * message.
 */
#include "core/Engine/Probe/KSProbeInput.h"

#include "core/Engine/Probe/KSTagHeaders.h"

#include <QFile>

extern "C" {
#include <libavformat/avformat.h>
#include <libavformat/avio.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr int kBufferSize = 64 * 1024;

QString statError(const QString &prefix, int err)
{
    return prefix + QString::fromLocal8Bit(std::strerror(err)) + QLatin1Char('.');
}

/// Clear reasons for paths that are no media file at all.
bool checkKind(const struct stat &st, QString *error)
{
    if (S_ISDIR(st.st_mode)) {
        *error = QStringLiteral("The path is a folder, not a media file.");
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        *error = QStringLiteral("The path is not a regular file (a pipe, socket or device).");
        return false;
    }
    if (st.st_size == 0) {
        *error = QStringLiteral("The file is empty.");
        return false;
    }
    return true;
}

/// The comment header's size when the file open at fd is an Ogg stream, else 0.
qint64 oggCommentSize(int fd, qint64 stopAbove)
{
    struct stat st {
    };
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return 0;
    // Reads the descriptor directly, outside the byte budget, which is already spent when
    // failureText asks.
    const auto read = [fd](qint64 pos, int n) { return KSProbeView::readAt(fd, pos, n); };
    constexpr int kMaxPages = 4096;
    return KSTagHeaders::oggCommentSize(read, st.st_size, stopAbove, kMaxPages);
}

} // namespace

KSProbeInput::KSProbeInput(qint64 byteBudget, int deadlineMs) : m_budget(byteBudget), m_deadlineMs(deadlineMs)
{
    // The deadline counts from construction, so the time spent in open is included.
    m_clock.start();
}

KSProbeInput::~KSProbeInput()
{
    // The demuxer goes first because it still refers to the I/O context, and the descriptor last.
    avformat_close_input(&m_format); // leaves the custom I/O context to us
    if (m_context) {
        // libavformat may have replaced the buffer given at creation, so the context's current
        // pointer is freed.
        av_freep(&m_context->buffer);
        avio_context_free(&m_context);
    }
    if (m_fd >= 0)
        ::close(m_fd);
}

bool KSProbeInput::open(const QString &path, QString *error)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (path.isEmpty() || ::stat(name.constData(), &st) != 0) {
        const int err = path.isEmpty() ? ENOENT : errno;
        *error = err == ENOENT ? QStringLiteral("The file does not exist.")
                               : statError(QStringLiteral("The file cannot be opened: "), err);
        return false;
    }
    if (!checkKind(st, error))
        return false;

    // O_NONBLOCK: should the path have turned into a FIFO since the check, open returns at once.
    m_fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_fd < 0) {
        *error = statError(QStringLiteral("The file cannot be opened: "), errno);
        return false;
    }
    // Checks the opened descriptor again, since the path may have come to name another file after
    // stat; the view's size is taken from this second result.
    if (::fstat(m_fd, &st) != 0 || !checkKind(st, error)) {
        if (error->isEmpty())
            *error = statError(QStringLiteral("The file cannot be read: "), errno);
        return false;
    }
    // With kHeaderBytes as the budget, the limit for one structure is 64 MB / 4 = 16 MB.
    m_view = KSProbeView(m_fd, st.st_size, m_budget / kLargestStructureShare);

    auto *buffer = static_cast<unsigned char *>(av_malloc(kBufferSize));
    if (!buffer) {
        *error = QStringLiteral("Out of memory.");
        return false;
    }
    m_context = avio_alloc_context(buffer, kBufferSize, 0, this, &KSProbeInput::readPacket, nullptr,
                                   &KSProbeInput::seekTo);
    if (!m_context) {
        // No context owns the buffer yet, so the destructor would not free it.
        av_free(buffer);
        *error = QStringLiteral("Out of memory.");
        return false;
    }
    return true;
}

bool KSProbeInput::expired()
{
    // An abort is tested first, so it still works after liftBounds, and it leaves m_limit
    // untouched.
    if (m_abort && m_abort->load(std::memory_order_relaxed))
        return true;
    if (m_unbounded)
        return false;
    // Once a limit is recorded it stays, so every later bounded read or seek fails too.
    if (m_limit == Limit::None && m_clock.hasExpired(m_deadlineMs))
        m_limit = Limit::Time;
    return m_limit != Limit::None;
}

int KSProbeInput::interrupted(void *opaque)
{
    return static_cast<KSProbeInput *>(opaque)->expired() ? 1 : 0;
}

int KSProbeInput::readPacket(void *opaque, uint8_t *buf, int size)
{
    auto *self = static_cast<KSProbeInput *>(opaque);
    if (self->expired())
        return AVERROR_EXIT;
    // With 10 bytes left, a 64 KB request gets at most 10; Limit::Bytes is recorded only when the
    // next read comes.
    const qint64 left = self->m_unbounded ? qint64(size) : self->m_budget - self->m_bytesRead;
    if (left <= 0) {
        self->m_limit = Limit::Bytes;
        return AVERROR_EXIT;
    }
    const qint64 inView = self->m_view.size() - self->m_pos;
    if (inView <= 0)
        return AVERROR_EOF;
    const size_t want = size_t(qMin<qint64>(qMin<qint64>(size, left), inView));
    ssize_t got;
    do {
        got = ::pread(self->m_fd, buf, want, self->m_view.start() + self->m_pos);
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        return AVERROR(errno);
    // The file has shrunk since the view was made.
    if (got == 0)
        return AVERROR_EOF;
    // m_pos counts from the view's start, patches from the file's, hence the sum.
    self->m_view.apply(buf, self->m_view.start() + self->m_pos, got);
    self->m_pos += got;
    self->m_bytesRead += got;
    return int(got);
}

int64_t KSProbeInput::seekTo(void *opaque, int64_t offset, int whence)
{
    auto *self = static_cast<KSProbeInput *>(opaque);
    if (self->expired())
        return AVERROR_EXIT;
    // AVSEEK_FORCE is a flag added to whence and would defeat the comparisons below.
    whence &= ~AVSEEK_FORCE;
    if (whence == AVSEEK_SIZE)
        return self->m_view.size();
    qint64 base = 0;
    if (whence == SEEK_CUR)
        base = self->m_pos;
    else if (whence == SEEK_END)
        base = self->m_view.size();
    else if (whence != SEEK_SET)
        return AVERROR(EINVAL);
    // base is never negative, so testing offset against INT64_MAX - base keeps the sum from
    // overflowing. A target past the end is accepted; the next read then reports end of file.
    if (offset > INT64_MAX - base || base + offset < 0)
        return AVERROR(EINVAL);
    self->m_pos = base + offset;
    return self->m_pos;
}

AVFormatContext *KSProbeInput::openFormat(const QString &path, int formatProbeSize, int64_t probeSize,
                                          int64_t analyzeDuration, int *result)
{
    *result = AVERROR(ENOMEM);
    // An input holds at most one format, and only after open has made the I/O context.
    if (m_format || !m_context)
        return nullptr;
    AVFormatContext *ctx = avformat_alloc_context();
    if (!ctx)
        return nullptr;
    // With pb preset, libavformat reads this file through the callbacks, and the path serves only
    // as a name.
    ctx->pb = m_context;
    ctx->interrupt_callback.callback = &KSProbeInput::interrupted;
    ctx->interrupt_callback.opaque = this;
    ctx->format_probesize = formatProbeSize;
    ctx->probesize = probeSize;
    ctx->max_analyze_duration = analyzeDuration;
    // Playlists and concat scripts may name other files or URLs; open none of them.
    AVDictionary *options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "none", 0);
    *result = avformat_open_input(&ctx, QFile::encodeName(path).constData(), nullptr, &options);
    av_dict_free(&options);
    m_format = *result < 0 ? nullptr : ctx; // a failed open has freed the context
    return m_format;
}

QString KSProbeInput::failureText(int ret) const
{
    // The recorded bound is judged before ret, because a demuxer may answer a stopped read with
    // some other code.
    switch (m_limit) {
    case Limit::Time:
        return QStringLiteral("Reading the file took too long; it is damaged or not a media file.");
    case Limit::Bytes:
        // An Ogg stream's comments cannot be stepped over as a tag beside the stream can.
        if (oggCommentSize(m_fd, m_budget) > m_budget)
            return QStringLiteral("The file cannot be read: the tags are larger than %1 MB.")
                .arg(m_budget / (1024 * 1024));
        return QStringLiteral("The file's header is too large to read; it is damaged or not a media file.");
    case Limit::None:
        break;
    }
    // Demuxers also give EINVAL for nonsense sizes and offsets in a header.
    if (ret == AVERROR_INVALIDDATA || ret == AVERROR(EINVAL))
        return QStringLiteral("The file is not a media file, or it is damaged.");
    if (ret == AVERROR_EOF)
        return QStringLiteral("The file ends too early; it is truncated or damaged.");
    if (ret == AVERROR(ENOMEM))
        return QStringLiteral("Out of memory.");
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(ret, text, sizeof text);
    return QStringLiteral("The file cannot be read: %1.").arg(QString::fromUtf8(text));
}
