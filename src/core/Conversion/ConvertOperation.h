#pragma once

#include "core/Conversion/QueueOperation.h"
#include "core/Conversion/TQOutputPlan.h"
#include "core/Conversion/TQPostConversion.h"
#include "core/Conversion/TQRunOptions.h"
#include "core/Conversion/TQSegmentPlan.h"
#include "core/Conversion/TQSegmentedRun.h"
#include "core/Conversion/TQTranscoderRun.h"
#include "core/Model/TQMusicInfo.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

class LSMedia;
class OutputNameTurns;
class ConvertOperationDelegate;

/// Converts one entry into one output file with the ffmpeg program: plans the output,
/// runs the transcoder, then the post steps, and keeps the entry's state.
class ConvertOperation : public QueueOperation, private TQTranscoderRun::Listener
{
public:
    /// Sets the entry's state to NotStarted.
    explicit ConvertOperation(TQMusicInfoPtr musicToConvert);
    ~ConvertOperation() override;

    void main() override;
    /// The user's cancel; called on the main thread.
    void cancel() override;
    void pause();
    void resume();

    TQMusicInfoPtr musicToConvert() const { return m_musicToConvert; }
    ConvertOperationDelegate *delegate() const { return m_delegate; }
    void setDelegate(ConvertOperationDelegate *delegate) { m_delegate = delegate; }
    /// Before main(): the output folder; afterwards the output file (the name it gets
    /// once complete; it is written under the part name until then).
    QString strOutFilePath() const { return plan.outFilePath(); }
    void setStrOutFilePath(const QString &path) { plan.setOutFilePath(path); }

    /// The run's options; set before the operation is queued.
    void setRunOptions(const TQRunOptions &options);
    /// The operation's place among the run's name claims; without one it claims at once.
    void setNameTurn(std::shared_ptr<OutputNameTurns> turns, int turn)
    {
        plan.setNameTurn(std::move(turns), turn);
    }
    /// The verified output's decoded length; NaN unless it was verified.
    double outputSeconds() const { return post.verifiedSeconds(); }
    /// Why the converted source is not proven whole, so that it stays out of the trash: an
    /// error the transcoder reported while reading it, or a length only estimated. Empty
    /// when neither.
    QString sourceDoubt() const;

private:
    // The transcoder's events, on the worker thread.
    void transcoderStarted() override;
    void transcoderProgress(const TQProgressParser::Reading &reading) override;
    void transcoderEnded() override;

    /// The audio stream is copied, not encoded.
    bool copiesAudio(const LSMedia &media) const;
    /// The argument vector for the planned output; decides whether the audio is copied.
    QStringList transcoderArguments(const QString &transcoder, const LSMedia &media);
    /// Runs the transcoder and waits; a failed stream copy is run again as an encode.
    void transcode(LSMedia &media, const QStringList &args);
    void runTranscoder(const QStringList &args);
    /// Encodes a long source in segments at once and joins them into the written path;
    /// false when the source is kept whole, or is to be encoded whole after all.
    bool transcodeSegments(const QString &transcoder, LSMedia &media);
    /// The run that hashes the decoded stream for a FLAC join's STREAMINFO, one file per sample size.
    TQSegmentedRun::Segment md5Run(const QString &transcoder, const LSMedia &media,
                                   QMap<int, QString> *md5Files) const;
    bool joinFlac(const QMap<int, QString> &md5Files);
    /// *whole: the segments cannot be joined at all, and the source is to be encoded whole.
    bool joinPackets(const TQSegmentPlan::Plan &cuts, const LSMedia &media, bool *whole);
    int transcoderExitCode() const { return segmented.isStarted() ? segmented.exitCode() : run.exitCode(); }
    const TQTranscoderErrors &transcoderErrors() const
    {
        return segmented.isStarted() ? segmented.errors() : run.errors();
    }
    /// The post steps, each ending the entry failed without its output when it fails.
    void afterTranscoder(LSMedia &media);
    bool verifyOutput(LSMedia &media);
    bool commitOutput(LSMedia &media);
    void sendToLibrary();
    /// Ends the entry failed (or cancelled) and removes what this operation wrote.
    void failWithoutOutput(TQConvertState state);
    void finish();
    /// Sets the state unless a cancel has come.
    void setState(TQConvertState state);
    /// The muxer of the output; a ringtone is made as "m4a", which the transcoder knows.
    QString outputMuxer(const LSMedia &media) const;
    bool isRingtone() const;

    enum class Phase { Waiting, Running, Done };

    TQMusicInfoPtr m_musicToConvert;
    ConvertOperationDelegate *m_delegate = nullptr;
    TQRunOptions runOptions;
    TQOutputPlan plan;
    TQTranscoderRun run{this};
    TQSegmentedRun segmented{this};
    QString joinFailure; ///< why the segments did not join; empty when they did or were not made
    QString segmentedTail; ///< the last lines of the segmented run's gain measure
    /// The joined AAC stream's gapless values, written as a tag beside its edit list.
    struct GaplessValues {
        qint64 priming = 0;
        qint64 padding = 0;
        qint64 samples = 0;
    };
    std::optional<GaplessValues> itunSmpb;
    TQPostConversion post;
    bool copying = false; ///< the current run of the transcoder copies the audio stream
    std::atomic<bool> isUserCancel{false};

    /// Guards phase and the plan's files against cancel() on the main thread, and keeps a
    /// transcoder from starting once a cancel has come.
    std::recursive_mutex lock;
    Phase phase = Phase::Waiting;
};
