#pragma once

#include "Conversion/QueueOperation.h"
#include "Conversion/TQRunOptions.h"
#include "Conversion/TQTranscoderErrors.h"
#include "Conversion/TaskWrapperController.h"
#include "Model/TQMusicInfo.h"
#include "Shared/Locked.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <limits>
#include <memory>
#include <mutex>

class LSMedia;
class OutputNameTurns;
class VLMAudioFile;
class QEventLoop;
class TaskWrapper;
class ConvertOperationDelegate;

/// Converts one entry into one output file with the ffmpeg program.
class ConvertOperation : public QueueOperation, public TaskWrapperController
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
    QString strOutFilePath() const { return m_strOutFilePath.get(); }
    void setStrOutFilePath(const QString &path) { m_strOutFilePath.set(path); }

    /// The transcoder: transcoderPathIn() the executable's folder, unless overridden
    /// (tests, benchmarks).
    static QString transcoderPath();
    /// "ffmpeg" in folder when it is an executable file there (links followed), else the
    /// one found on PATH, else the path in folder, so that the launch failure names it.
    static QString transcoderPathIn(const QString &folder);
    static void setTranscoderPath(const QString &path);

    /// The run's options; set before the operation is queued.
    void setRunOptions(const TQRunOptions &options) { runOptions = options; }
    /// The operation's place among the run's name claims; without one it claims at once.
    void setNameTurn(std::shared_ptr<OutputNameTurns> turns, int turn)
    {
        nameTurns = std::move(turns);
        nameTurn = turn;
    }
    /// The verified output's decoded length; NaN unless it was verified.
    double outputSeconds() const { return verifiedSeconds; }
    /// Why the converted source is not proven whole, so that it stays out of the trash: an
    /// error the transcoder reported while reading it, or a length only estimated. Empty
    /// when neither.
    QString sourceDoubt() const;

    /// How the audio reaches the output.
    struct AudioPath {
        bool copyAudio = false;  ///< "-c:a copy" in place of the encoder and its settings
        bool replayGain = false; ///< the replaygain filter measures on the way through
        QString muxer;           ///< the output's muxer; empty: the transcoder picks it by the name
    };
    /// The transcoder's argument vector for an item; element 0 is the executable.
    static QStringList transcoderArguments(const QString &transcoder, const LSMedia &media,
                                           const QString &outputPath);
    static QStringList transcoderArguments(const QString &transcoder, const LSMedia &media,
                                           const QString &outputPath, const AudioPath &path);
    /// The item's input range as -ss/-to input options, for a track of a sheet.
    static QStringList withInputRange(QStringList args, const LSMedia &media);
    /// Seconds with six decimals, rounded to the microsecond.
    static QString secondsText(double seconds);
    /// A path as the transcoder must read it: as a file, never as a protocol ("pipe:0.ogg")
    /// or an option. Absolute when it can be made so, else with the "file:" prefix.
    static QString transcoderPathArgument(const QString &path);
    /// The channel count the transcoder is given: stereo above 192 kbps for lossy encoders.
    static int outputChannels(const LSMedia &media);
    static bool isLosslessEncoder(const QString &codec);
    /// The muxer the transcoder picks for a file with extension ext; empty when none.
    static QString muxerFor(const QString &ext);
    /// Copies the source handle's tags into the output file; false, with the reason in
    /// *failure, when they could not be written. An output that takes no tags is no failure.
    bool handleMetadataSave(QString *failure = nullptr);
    /// The copy step of handleMetadataSave: source values by generic name into the
    /// output handle, and the source's removed tags as removals.
    static void copyTagsFromTo(VLMAudioFile &source, VLMAudioFile &output);

    // Runner events, on the worker thread (processFinished may come from a cancel).
    void processStarted() override;
    void appendOutput(const QString &output) override;
    void processFinished() override;
    void launcherDidTerminatedWithCode(int code) override;

private:
    enum class Phase { Waiting, Running, Done };
    enum class Prepared { Failed, Ready, Skipped };
    enum class Existing { None, Skip, Replace };

    /// Steps 1 to 7: the output path (reserved on disk) and the argument vector.
    Prepared prepareOutput(LSMedia &media, QStringList &args);
    /// The output folder, with the source's folders below its root when they are kept;
    /// the source's own folder when the run names none.
    QString outputFolder(const LSMedia &media) const;
    /// What to do about a file already at the output path this source maps to; the
    /// source itself is never taken for its output.
    Existing existingOutput(const LSMedia &media, const QString &planned) const;
    /// Runs the transcoder and waits; a failed stream copy is run again as an encode.
    void transcode(LSMedia &media, const QStringList &args);
    /// Moves the finished output from its part file to its name, or over the old output
    /// it replaces; a failure ends the entry failed without its output.
    bool commitOutput(LSMedia &media);
    /// The file the transcoder writes: the part file until the output is committed.
    QString writtenPath() const { return partFile.isEmpty() ? strOutFilePath() : partFile; }
    /// The muxer of the output; a ringtone is made as "m4a", which the transcoder knows.
    QString outputMuxer(const LSMedia &media) const;
    void runTranscoder(const QStringList &args);
    void waitForTranscoder();
    void afterTranscoder(LSMedia &media);
    /// Decodes the finished output; a failure ends the entry failed without its output.
    bool verifyOutput(LSMedia &media);
    /// The output's name below folder from the run's name template; false when none fits.
    bool templatePath(const LSMedia &media, const QString &ext, QString &folder, QString &baseName) const;
    void sendToLibrary();
    void finish();
    /// Sets the state unless a cancel has come.
    void setState(TQConvertState state);
    /// Ends the child (if any) and releases the runner, on the worker thread.
    void releaseRunner();
    /// Removes the files this operation created (its part file too) and forgets them; call
    /// with the lock held.
    void removeOwnedFilesLocked();
    bool isRingtone() const;
    /// Lets the run's later claims go ahead (once claimed, or when none will come).
    void passNameTurn();

    std::unique_ptr<TaskWrapper> wraperTask;
    std::atomic<bool> bIsConverting{false};
    double dLastTime = 0;
    double dLastPrg = 0;
    double dLastLeftTime = 1000.0;
    TQMusicInfoPtr m_musicToConvert;
    std::atomic<bool> isUserCancel{false};
    std::atomic<int> iExitCode{0};
    ConvertOperationDelegate *m_delegate = nullptr;
    Locked<QString> m_strOutFilePath;

    /// Guards wraperTask, phase, waitLoop and ownedFiles against cancel() on the main thread.
    std::recursive_mutex lock;
    Phase phase = Phase::Waiting;
    QEventLoop *waitLoop = nullptr;
    QStringList ownedFiles; ///< committed outputs that are still this operation's to remove
    QString claimedName;    ///< the output name claimed, until committed or released
    QString partFile;       ///< what the transcoder writes, until committed
    QString pendingOutput;  ///< the unread rest of a progress text cut between chunks

    TQRunOptions runOptions;
    bool copying = false;  ///< the current run of the transcoder copies the audio stream
    QString replaceTarget; ///< the old output that the finished one replaces
    QString outputTail;    ///< the end of the transcoder's text, for ReplayGain and the written length
    TQTranscoderErrors transcoderErrors;
    QString lengthDoubt; ///< set by the verification when the source's length is a guess
    double verifiedSeconds = std::numeric_limits<double>::quiet_NaN();
    std::shared_ptr<OutputNameTurns> nameTurns;
    int nameTurn = 0;
};
