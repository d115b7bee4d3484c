#include "Conversion/ConvertOperation.h"

#include "Conversion/ConvertOperationDelegate.h"
#include "Conversion/OutputNameReserver.h"
#include "Conversion/TaskWrapper.h"
#include "Model/LSMedia.h"
#include "Shared/TQLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

extern "C" {
#include <libavformat/avformat.h>
}

#include <cmath>

namespace
{

constexpr int kWaitStepMs = 1000;

Locked<QString> &transcoderOverride()
{
    static Locked<QString> path;
    return path;
}

} // namespace

ConvertOperation::ConvertOperation(TQMusicInfoPtr musicToConvert)
    : m_musicToConvert(std::move(musicToConvert))
{
    if (m_musicToConvert && m_musicToConvert->mediaInfo)
        m_musicToConvert->mediaInfo->setEumCvtState(TQConvertState::NotStarted);
    dLastLeftTime = 1000.0;
}

ConvertOperation::~ConvertOperation()
{
    TQLog("operation dealloced");
    passNameTurn();
    releaseRunner();
}

QString ConvertOperation::transcoderPath()
{
    const QString path = transcoderOverride().get();
    if (!path.isEmpty())
        return path;
    return transcoderPathIn(QCoreApplication::applicationDirPath());
}

QString ConvertOperation::transcoderPathIn(const QString &folder)
{
    const QString beside = QDir(folder).filePath(QStringLiteral("ffmpeg"));
    const QFileInfo info(beside);
    if (info.isFile() && info.isExecutable())
        return beside;
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    return onPath.isEmpty() ? beside : onPath;
}

void ConvertOperation::setTranscoderPath(const QString &path)
{
    transcoderOverride().set(path);
}

bool ConvertOperation::isLosslessEncoder(const QString &codec)
{
    return codec == QLatin1String("flac") || codec == QLatin1String("alac")
        || codec.startsWith(QLatin1String("pcm_"));
}

int ConvertOperation::outputChannels(const LSMedia &media)
{
    // Above 192 kbps a lossy encoder gets stereo; a lossless one ignores the bit rate,
    // so its channel choice stands (Mono stays mono).
    return media.dAOBitrate() > 192.0 && !isLosslessEncoder(media.vOACodecName()) ? 2 : media.iAOChanels();
}

QString ConvertOperation::muxerFor(const QString &ext)
{
    // The transcoder's own choice for a name, from the same library.
    const QByteArray name = QStringLiteral("output.%1").arg(ext).toUtf8();
    const AVOutputFormat *format = av_guess_format(nullptr, name.constData(), nullptr);
    return format ? QString::fromLatin1(format->name) : QString();
}

QStringList ConvertOperation::transcoderArguments(const QString &transcoder, const LSMedia &media,
                                                  const QString &outputPath)
{
    return transcoderArguments(transcoder, media, outputPath, AudioPath{});
}

QString ConvertOperation::transcoderPathArgument(const QString &path)
{
    if (QDir::isAbsolutePath(path))
        return path;
    // Without a current path that fits PATH_MAX, Qt cannot make the path absolute.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    return QDir::isAbsolutePath(absolute) ? absolute : QStringLiteral("file:") + path;
}

QStringList ConvertOperation::transcoderArguments(const QString &transcoder, const LSMedia &media,
                                                  const QString &outputPath, const AudioPath &path)
{
    const QString replayGain = QStringLiteral("replaygain");
    const QString input = transcoderPathArgument(media.filePath());
    const QString output = transcoderPathArgument(outputPath);
    QStringList outputArgs;
    if (!path.muxer.isEmpty())
        outputArgs << QStringLiteral("-f") << path.muxer;
    outputArgs << QStringLiteral("-y") << output;
    if (path.copyAudio) {
        QStringList args{transcoder, QStringLiteral("-i"), input, QStringLiteral("-vn"), QStringLiteral("-c:a"),
                         QStringLiteral("copy")};
        args << TQTranscoderErrors::logOptions();
        args = withInputRange(args + outputArgs, media);
        // A copied stream is not decoded: a second output of the same run decodes it for the filter.
        if (path.replayGain)
            args << QStringLiteral("-vn") << QStringLiteral("-af") << replayGain << QStringLiteral("-f")
                 << QStringLiteral("null") << QStringLiteral("-");
        return args;
    }
    QStringList args{transcoder,
                     QStringLiteral("-i"),
                     input,
                     QStringLiteral("-vn"),
                     QStringLiteral("-acodec"),
                     media.vOACodecName(),
                     QStringLiteral("-ar"),
                     QString::asprintf("%0.2f", media.dAOSamplerate()),
                     QStringLiteral("-b:a"),
                     QString::asprintf("%0.2fk", media.dAOBitrate()),
                     QStringLiteral("-ac"),
                     QString::asprintf("%d", outputChannels(media))};
    if (path.replayGain)
        args << QStringLiteral("-af") << replayGain;
    args << TQTranscoderErrors::logOptions();
    return withInputRange(args + outputArgs, media);
}

QString ConvertOperation::secondsText(double seconds)
{
    // Whole microseconds, the transcoder's own unit, rounded to the nearest.
    const qint64 us = std::llround(seconds * 1e6);
    return QString::asprintf("%lld.%06lld", static_cast<long long>(us / 1000000),
                             static_cast<long long>(us % 1000000));
}

QStringList ConvertOperation::withInputRange(QStringList args, const LSMedia &media)
{
    if (!media.isCueTrack() && !media.hasRange())
        return args;
    // As input options the seek is decoded and cut on the sample (accurate_seek), and the
    // microsecond times round back to the very samples the frames fall on.
    QStringList range;
    if (media.iStartFrame() > 0)
        range << QStringLiteral("-ss") << secondsText(media.startSeconds());
    if (media.iEndFrame() >= 0)
        range << QStringLiteral("-to") << secondsText(media.endSeconds());
    const qsizetype input = args.indexOf(QStringLiteral("-i"));
    for (qsizetype i = 0; i < range.size(); ++i)
        args.insert(input + i, range.at(i));
    // The image's own track list, as chapters or an embedded sheet, does not belong to one
    // track: a player would split the track again.
    const QStringList notCopied{QStringLiteral("-map_chapters"), QStringLiteral("-1"),
                                QStringLiteral("-metadata"), QStringLiteral("CUESHEET=")};
    const qsizetype options = args.indexOf(QStringLiteral("-vn"));
    for (qsizetype i = 0; i < notCopied.size(); ++i)
        args.insert(options + i, notCopied.at(i));
    return args;
}

void ConvertOperation::main()
{
    const std::shared_ptr<LSMedia> media = m_musicToConvert ? m_musicToConvert->mediaInfo : nullptr;
    {
        std::lock_guard guard(lock);
        phase = Phase::Running;
    }
    if (!media) {
        TQLog("no media item to convert");
        finish();
        return;
    }
    if (isCancelled()) {
        finish();
        return;
    }
    QStringList args;
    switch (prepareOutput(*media, args)) {
    case Prepared::Failed:
        setState(TQConvertState::Failed);
        break;
    case Prepared::Skipped:
        TQLog("up to date: %s", qUtf8Printable(strOutFilePath()));
        setState(TQConvertState::Skipped);
        break;
    case Prepared::Ready:
        transcode(*media, args);
        afterTranscoder(*media);
        break;
    }
    finish();
}

void ConvertOperation::runTranscoder(const QStringList &args)
{
    std::lock_guard guard(lock);
    if (isCancelled())
        return;
    if (wraperTask)
        wraperTask.reset();
    iExitCode = 0;
    transcoderErrors.clear();
    wraperTask = std::make_unique<TaskWrapper>(this, args);
    wraperTask->startProcess();
    m_musicToConvert->mediaInfo->setEumCvtState(TQConvertState::Converting);
    bIsConverting = true;
}

void ConvertOperation::waitForTranscoder()
{
    QEventLoop loop;
    QTimer step;
    step.setSingleShot(true);
    step.setInterval(kWaitStepMs);
    QObject::connect(&step, &QTimer::timeout, &loop, &QEventLoop::quit);
    {
        std::lock_guard guard(lock);
        waitLoop = &loop;
    }
    while (bIsConverting) {
        step.start();
        loop.exec();
    }
    std::lock_guard guard(lock);
    waitLoop = nullptr;
}

void ConvertOperation::finish()
{
    const std::shared_ptr<LSMedia> media = m_musicToConvert ? m_musicToConvert->mediaInfo : nullptr;
    {
        std::lock_guard guard(lock);
        if (isCancelled()) {
            if (media)
                media->setEumCvtState(TQConvertState::Canceled);
            removeOwnedFilesLocked();
        } else if (media && media->eumCvtState() == TQConvertState::Converted) {
            const QFileInfo output(strOutFilePath());
            if (!output.isFile() || output.size() == 0) {
                TQLog("the output %s is missing", qUtf8Printable(strOutFilePath()));
                media->setEumCvtState(TQConvertState::Failed);
                removeOwnedFilesLocked();
            }
        }
        ownedFiles.clear(); // from now on the files belong to the user
        if (!claimedName.isEmpty()) // not committed: its part file goes
            OutputNameReserver::release(claimedName);
        claimedName.clear();
        phase = Phase::Done;
    }
    passNameTurn();
    replaceTarget.clear();
    if (m_delegate)
        m_delegate->didConvertOperationFinish(this);
}

void ConvertOperation::cancel()
{
    std::lock_guard guard(lock);
    if (phase == Phase::Done)
        return; // the entry already has its final state
    const std::shared_ptr<LSMedia> media = m_musicToConvert ? m_musicToConvert->mediaInfo : nullptr;
    if (wraperTask) {
        if (media && media->eumCvtState() == TQConvertState::Paused)
            wraperTask->resume();
        wraperTask->stopProcess();
        isUserCancel = true;
    }
    // The output is removed by main() once nothing of this operation can write to it any
    // more; freeing its name earlier would let another conversion claim it meanwhile.
    markCancelled();
    passNameTurn();
    if (media)
        media->setEumCvtState(TQConvertState::Canceled);
    bIsConverting = false;
    if (waitLoop)
        QMetaObject::invokeMethod(waitLoop, &QEventLoop::quit, Qt::QueuedConnection);
}

void ConvertOperation::pause()
{
    std::lock_guard guard(lock);
    if (!wraperTask || isCancelled())
        return;
    m_musicToConvert->mediaInfo->setEumCvtState(TQConvertState::Paused);
    wraperTask->suspend();
}

void ConvertOperation::resume()
{
    std::lock_guard guard(lock);
    if (!wraperTask || isCancelled())
        return;
    m_musicToConvert->mediaInfo->setEumCvtState(TQConvertState::Converting);
    wraperTask->resume();
}

void ConvertOperation::setState(TQConvertState state)
{
    std::lock_guard guard(lock);
    if (!isCancelled() && m_musicToConvert && m_musicToConvert->mediaInfo)
        m_musicToConvert->mediaInfo->setEumCvtState(state);
}

void ConvertOperation::releaseRunner()
{
    std::unique_ptr<TaskWrapper> runner;
    {
        std::lock_guard guard(lock);
        runner = std::move(wraperTask);
    }
    runner.reset(); // ends and reaps the child; outside the lock, a slow child must not block cancel()
}

void ConvertOperation::removeOwnedFilesLocked()
{
    for (const QString &path : std::as_const(ownedFiles))
        QFile::remove(path);
    ownedFiles.clear();
    if (!claimedName.isEmpty())
        OutputNameReserver::release(claimedName);
    claimedName.clear();
}

void ConvertOperation::passNameTurn()
{
    if (nameTurns)
        nameTurns->pass(nameTurn);
}

bool ConvertOperation::isRingtone() const
{
    return m_musicToConvert && m_musicToConvert->getStrMusicType().toLower() == QLatin1String("ringtone");
}
