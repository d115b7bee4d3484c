#pragma once

#include "core/Engine/Probe/KSProbeView.h"

#include <QElapsedTimer>
#include <QString>
#include <atomic>
#include <cstdint>

struct AVFormatContext;
struct AVIOContext;
struct AVIOInterruptCB;

/// The byte source of one probe or playback: a regular file read through a custom
/// AVIOContext that stops after a read budget or a deadline, so a hostile header
/// cannot keep the demuxer reading or looping. Nothing but this one file is ever opened.
/// A tag structure too large for the budget is stepped over (KSProbeView), and the
/// budget counts only bytes read, never those sought over.
class KSProbeInput
{
public:
    enum class Limit { None, Time, Bytes };
    /// Bounds for reading one header: a sound file needs far less; a hostile one stops here.
    static constexpr qint64 kHeaderBytes = 64LL * 1024 * 1024;
    /// A tag structure larger than this share of the budget is stepped over.
    static constexpr int kLargestStructureShare = 4;
    static constexpr int kHeaderDeadlineMs = 10000;
    /// Probing bounds of the demuxer.
    static constexpr int kFormatProbeSize = 1 << 20;
    static constexpr int64_t kProbeSize = 5'000'000;
    static constexpr int64_t kAnalyzeDuration = 5LL * 1000000; ///< microseconds (AV_TIME_BASE)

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
    /// A clear reason for a failed open or read, naming the bound that ended it.
    QString failureText(int ret) const;
    /// Reading also stops once *flag is set, from any thread; for a player being torn down.
    void setAbortFlag(const std::atomic<bool> *flag) { m_abort = flag; }
    /// Lifts the byte budget and the deadline once the header is read: playback reads
    /// the whole file, for as long as it plays.
    void liftBounds() { m_unbounded = true; }

    /// For AVFormatContext::interrupt_callback; opaque is this object.
    static int interrupted(void *opaque);
    /// The bytes the demuxer is shown: the file less a leading ID3v2 or trailing APE tag stepped over.
    qint64 fileSize() const { return m_view.size(); }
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
    KSProbeView m_view;
    qint64 m_pos = 0;
    qint64 m_bytesRead = 0;
    Limit m_limit = Limit::None;
    const std::atomic<bool> *m_abort = nullptr;
    bool m_unbounded = false;
    AVIOContext *m_context = nullptr;
    AVFormatContext *m_format = nullptr;
};
