#pragma once

#include <QElapsedTimer>
#include <QString>
#include <cstdint>

struct AVFormatContext;
struct AVIOContext;
struct AVIOInterruptCB;

/// The byte source of one probe: a regular file read through a custom AVIOContext
/// that stops after a read budget or a deadline, so a hostile header cannot keep
/// the demuxer reading or looping. Nothing but this one file is ever opened.
class KSProbeInput
{
public:
    enum class Limit { None, Time, Bytes };

    KSProbeInput(qint64 byteBudget, int deadlineMs);
    ~KSProbeInput();
    KSProbeInput(const KSProbeInput &) = delete;
    KSProbeInput &operator=(const KSProbeInput &) = delete;

    /// Refuses folders, FIFOs, devices and empty files before anything can block.
    bool open(const QString &path, QString *error);

    AVIOContext *context() const { return m_context; }
    /// Opens the container of the file opened here, reading through this input only and
    /// opening no other file or URL. The context belongs to this input. nullptr on
    /// failure, with avformat_open_input's result in *result.
    AVFormatContext *openFormat(const QString &path, int formatProbeSize, int64_t probeSize,
                                int64_t analyzeDuration, int *result);
    /// For AVFormatContext::interrupt_callback; opaque is this object.
    static int interrupted(void *opaque);
    qint64 fileSize() const { return m_size; }
    /// Which bound ended the reading, if any.
    Limit limitHit() const { return m_limit; }

private:
    static int readPacket(void *opaque, uint8_t *buf, int size);
    static int64_t seekTo(void *opaque, int64_t offset, int whence);
    bool expired();

    const qint64 m_budget;
    const int m_deadlineMs;
    QElapsedTimer m_clock;
    int m_fd = -1;
    qint64 m_size = 0;
    qint64 m_pos = 0;
    qint64 m_bytesRead = 0;
    Limit m_limit = Limit::None;
    AVIOContext *m_context = nullptr;
    AVFormatContext *m_format = nullptr;
};
