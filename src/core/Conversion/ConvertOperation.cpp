#include "Conversion/ConvertOperation.h"

#include "Conversion/ConvertOperationDelegate.h"
#include "Conversion/OutputNameReserver.h"
#include "Conversion/ScriptBridgeHelper.h"
#include "Conversion/TaskWrapper.h"
#include "Model/LSMedia.h"
#include "Shared/SettingsKeys.h"
#include "Shared/TQLog.h"
#include "Shared/TQSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {

constexpr int kWaitStepMs = 1000;

Locked<QString> &transcoderOverride()
{
    static Locked<QString> path;
    return path;
}

} // namespace

ConvertOperation::ConvertOperation(TQMusicInfoPtr musicToConvert) : m_musicToConvert(std::move(musicToConvert))
{
    if (m_musicToConvert && m_musicToConvert->mediaInfo)
        m_musicToConvert->mediaInfo->setEumCvtState(0);
    dLastLeftTime = 1000.0;
}

ConvertOperation::~ConvertOperation()
{
    TQLog("operation dealloced");
    releaseRunner();
}

QString ConvertOperation::transcoderPath()
{
    const QString path = transcoderOverride().get();
    if (!path.isEmpty())
        return path;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/ffmpeg");
}

void ConvertOperation::setTranscoderPath(const QString &path)
{
    transcoderOverride().set(path);
}

QStringList ConvertOperation::transcoderArguments(const QString &transcoder, const LSMedia &media,
                                                  const QString &outputPath)
{
    const int channels = media.dAOBitrate() > 192.0 ? 2 : media.iAOChanels();
    return {transcoder,
            QStringLiteral("-i"),
            media.filePath(),
            QStringLiteral("-vn"),
            QStringLiteral("-acodec"),
            media.vOACodecName(),
            QStringLiteral("-ar"),
            QString::asprintf("%0.2f", media.dAOSamplerate()),
            QStringLiteral("-b:a"),
            QString::asprintf("%0.2fk", media.dAOBitrate()),
            QStringLiteral("-ac"),
            QString::asprintf("%d", channels),
            QStringLiteral("-y"),
            outputPath};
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
    QStringList args;
    if (isCancelled()) {
        finish();
        return;
    }
    if (!prepareOutput(*media, args)) {
        setState(6);
        finish();
        return;
    }
    runTranscoder(args);
    waitForTranscoder();
    releaseRunner();
    afterTranscoder(*media);
    finish();
}

bool ConvertOperation::prepareOutput(LSMedia &media, QStringList &args)
{
    const QString transcoder = transcoderPath();
    if (media.vOACodecName().isEmpty() || media.strOutFileExt().isEmpty()) {
        TQLog("no encoder or extension for %s", qUtf8Printable(media.filePath()));
        return false;
    }
    const QString ext = isRingtone() ? QStringLiteral("m4a") : media.strOutFileExt();
    QString baseName = media.strOutFileName();
    if (baseName.isEmpty())
        baseName = QFileInfo(media.filePath()).completeBaseName();
    const QString outName = baseName + QLatin1Char('.') + ext;

    QString folder = strOutFilePath();
    if (folder.isEmpty())
        folder = QFileInfo(media.filePath()).absolutePath();
    // Absolute, so that the output can never be read as an option of the transcoder.
    folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    setStrOutFilePath(folder);

    const QString candidate = folder + QStringLiteral("/%1").arg(outName);
    bool reserved = false;
    const QString outPath = OutputNameReserver::reserve(candidate, ext, &reserved);
    if (outPath.isEmpty())
        return false;
    {
        std::lock_guard guard(lock);
        setStrOutFilePath(outPath);
        if (reserved)
            ownedFiles.append(outPath);
    }

    args = transcoderArguments(transcoder, media, outPath);
    TQLog("tOutFile:%s", qUtf8Printable(outPath));
    TQLog("args:%s", qUtf8Printable(QStringLiteral("(%1)").arg(args.join(QStringLiteral(", ")))));
    return true;
}

void ConvertOperation::runTranscoder(const QStringList &args)
{
    std::lock_guard guard(lock);
    if (isCancelled())
        return;
    if (wraperTask)
        wraperTask.reset();
    iExitCode = 0;
    wraperTask = std::make_unique<TaskWrapper>(this, args);
    wraperTask->startProcess();
    m_musicToConvert->mediaInfo->setEumCvtState(1);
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

void ConvertOperation::afterTranscoder(LSMedia &media)
{
    if (isCancelled()) {
        setState(4);
        return;
    }
    if (iExitCode != 0) {
        media.setEumCvtState(isUserCancel ? 4 : 6);
        // What a failed transcoder left is no output.
        std::lock_guard guard(lock);
        removeOwnedFilesLocked();
        return;
    }
    if (TQSettings::open()->value(SettingsKeys::AppSyncToiTunes, false).toBool()) {
        setState(2);
        ScriptBridgeHelper::runSyncScript(strOutFilePath(), [this] { return isCancelled(); });
    }
    setState(5);

    if (media.eumCvtState() == 5)
        handleMetadataSave();
    if (isRingtone() && media.eumCvtState() != 4 && media.eumCvtState() != 6)
        moveRingtone(media);
    if (media.eumCvtState() == 5 && m_musicToConvert->bIsSendingToiTunes)
        sendToLibrary(media);
}

void ConvertOperation::moveRingtone(LSMedia &media)
{
    const QString outPath = strOutFilePath();
    const QFileInfo outInfo(outPath);
    QString newPath = outInfo.path() + QLatin1Char('/') + outInfo.completeBaseName();
    if (outInfo.suffix().isEmpty())
        newPath = outPath;
    newPath += QLatin1Char('.') + media.strOutFileExt();
    if (!QFile::exists(outPath))
        return;
    bool reserved = false;
    const QString target = OutputNameReserver::reserve(newPath, QFileInfo(newPath).suffix(), &reserved);
    std::lock_guard guard(lock);
    if (reserved)
        ownedFiles.append(target);
    if (!reserved || !OutputNameReserver::moveOntoReserved(outPath, target)) {
        TQLog("could not move %s to %s", qUtf8Printable(outPath), qUtf8Printable(target));
        if (reserved) {
            QFile::remove(target);
            ownedFiles.removeAll(target);
        }
        setState(6);
        return;
    }
    ownedFiles.removeAll(outPath);
    setStrOutFilePath(target);
}

void ConvertOperation::sendToLibrary(LSMedia &media)
{
    Q_UNUSED(media);
    setState(2);
    if (isCancelled())
        return;
    if (m_delegate)
        m_delegate->convertStartSync(this);
    QString playlist = TQSettings::open()->value(SettingsKeys::ITunesPlaylistName).toString();
    if (playlist.isEmpty())
        playlist = QStringLiteral("Tonquil");
    ScriptBridgeHelper::syncItunesLibraryOriginFileError(playlist, strOutFilePath(), nullptr);
    setState(5);
}

void ConvertOperation::finish()
{
    const std::shared_ptr<LSMedia> media = m_musicToConvert ? m_musicToConvert->mediaInfo : nullptr;
    {
        std::lock_guard guard(lock);
        if (isCancelled()) {
            if (media)
                media->setEumCvtState(4);
            removeOwnedFilesLocked();
        } else if (media && media->eumCvtState() == 5) {
            const QFileInfo output(strOutFilePath());
            if (!output.isFile() || output.size() == 0) {
                TQLog("the output %s is missing", qUtf8Printable(strOutFilePath()));
                media->setEumCvtState(6);
                removeOwnedFilesLocked();
            }
        }
        phase = Phase::Done;
    }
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
        if (media && media->eumCvtState() == 3)
            wraperTask->resume();
        wraperTask->stopProcess();
        isUserCancel = true;
    }
    if (phase == Phase::Running)
        removeOwnedFilesLocked();
    markCancelled();
    if (media)
        media->setEumCvtState(4);
    bIsConverting = false;
    if (waitLoop)
        QMetaObject::invokeMethod(waitLoop, &QEventLoop::quit, Qt::QueuedConnection);
}

void ConvertOperation::pause()
{
    std::lock_guard guard(lock);
    if (!wraperTask || isCancelled())
        return;
    m_musicToConvert->mediaInfo->setEumCvtState(3);
    wraperTask->suspend();
}

void ConvertOperation::resume()
{
    std::lock_guard guard(lock);
    if (!wraperTask || isCancelled())
        return;
    m_musicToConvert->mediaInfo->setEumCvtState(1);
    wraperTask->resume();
}

void ConvertOperation::setState(qint32 state)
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
    if (isCancelled()) {
        // The child may have written again between the cancel and its end.
        std::lock_guard guard(lock);
        removeOwnedFilesLocked();
    }
}

void ConvertOperation::removeOwnedFilesLocked()
{
    for (const QString &path : std::as_const(ownedFiles))
        QFile::remove(path);
}

bool ConvertOperation::isRingtone() const
{
    return m_musicToConvert && m_musicToConvert->getStrMusicType().toLower() == QLatin1String("ringtone");
}
