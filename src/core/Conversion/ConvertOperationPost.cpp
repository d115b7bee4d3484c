#include "Conversion/ConvertOperation.h"

#include "Conversion/ConvertOperationDelegate.h"
#include "Conversion/OutputNameReserver.h"
#include "Conversion/ScriptBridgeHelper.h"
#include "Conversion/TQLengthRule.h"
#include "Conversion/TQOutputVerifier.h"
#include "Conversion/TQReplayGain.h"
#include "Engine/Probe/KSMediaInfo.h"
#include "Engine/Tags/VLMAudioFile.h"
#include "Engine/Tags/VLMAudioFileMgr.h"
#include "Import/TQCueEntries.h"
#include "Model/LSMedia.h"
#include "Shared/SettingsKeys.h"
#include "Shared/TQLog.h"
#include "Shared/TQSettings.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cmath>
#include <cstring>

void ConvertOperation::afterTranscoder(LSMedia &media)
{
    if (isCancelled()) {
        setState(TQConvertState::Canceled);
        return;
    }
    const bool failed = iExitCode != 0;
    // A status of 0 is not enough: very short sources give a file with a tag and no audio.
    if (failed || !KSMediaInfo::holdsAudioPacket(strOutFilePath())) {
        if (!failed && !isUserCancel) {
            TQLog("The transcoder wrote no audio: %s", qUtf8Printable(strOutFilePath()));
            media.setStrFailReason(QStringLiteral("The transcoder wrote no audio"));
        } else if (!isUserCancel) {
            media.setStrFailReason(
                QStringLiteral("The transcoder failed (exit status %1)").arg(int(iExitCode)));
        }
        setState(isUserCancel ? TQConvertState::Canceled : TQConvertState::Failed);
        // What a failed transcoder left is no output.
        std::lock_guard guard(lock);
        removeOwnedFilesLocked();
        return;
    }
    media.setBAudioCopied(copying);
    if (runOptions.replayGain) {
        if (const std::optional<TQReplayGain::Value> gain = TQReplayGain::parseTrack(outputTail)) {
            media.setDTrackGain(gain->gain);
            media.setDTrackPeak(gain->peak);
        } else {
            TQLog("no ReplayGain report for %s", qUtf8Printable(media.filePath()));
        }
    }
    const bool syncScript = TQSettings::open()->value(SettingsKeys::AppSyncToiTunes, false).toBool();
    auto runSyncScript = [this] {
        setState(TQConvertState::SendingToLibrary);
        ScriptBridgeHelper::runSyncScript(strOutFilePath(), [this] { return isCancelled(); });
        setState(TQConvertState::Converted);
    };
    // A replacing or verified output is handed over once it has its final name and is proven.
    const bool replacing = !replaceTarget.isEmpty();
    const bool scriptFirst = syncScript && !replacing && !runOptions.verifies();
    if (scriptFirst)
        runSyncScript();
    setState(TQConvertState::Converted);

    if (media.eumCvtState() == TQConvertState::Converted)
        handleMetadataSave();
    if (runOptions.verifies() && media.eumCvtState() == TQConvertState::Converted && !verifyOutput(media))
        return;
    if (syncScript && !replacing && !scriptFirst && media.eumCvtState() == TQConvertState::Converted)
        runSyncScript();
    if (replacing && media.eumCvtState() == TQConvertState::Converted) {
        commitReplacement(); // a ringtone goes straight to its final name
        if (syncScript && media.eumCvtState() == TQConvertState::Converted)
            runSyncScript();
    } else if (isRingtone() && media.eumCvtState() != TQConvertState::Canceled && media.eumCvtState() != TQConvertState::Failed) {
        moveRingtone(media);
    }
    if (media.eumCvtState() == TQConvertState::Converted && m_musicToConvert->bIsSendingToiTunes)
        sendToLibrary();
}

bool ConvertOperation::verifyOutput(LSMedia &media)
{
    const QString path = strOutFilePath();
    // Held to the source's own length, not to what the transcoder says it wrote; only a
    // length guessed from the bit rate leaves the transcoder's word, and the source's doubt.
    const TQLengthRule::Source source = TQLengthRule::source(media);
    const std::optional<double> expected =
        source.estimated ? TQOutputVerifier::reportedLength(outputTail) : std::optional<double>(source.seconds);
    const double allowance =
        source.slack + TQLengthRule::encoderSlack(media.vOACodecName(), int(media.dAOSamplerate()),
                                                  outputChannels(media));
    double seconds = 0;
    QString lengthFault;
    lengthDoubt = source.estimated ? QStringLiteral("the source states no length, only its bit rate") : QString();
    if (TQOutputVerifier::verify(path, expected, allowance, &seconds, &lengthFault)) {
        verifiedSeconds = seconds;
        return true;
    }
    // What did not decode, or not to the source's length, is no output; an older output it
    // was to replace stays.
    const QString shown = replaceTarget.isEmpty() ? path : replaceTarget;
    if (lengthFault.isEmpty())
        media.setStrFailReason(TQOutputVerifier::failureText(shown));
    else
        media.setStrFailReason(lengthFault.left(1).toUpper() + lengthFault.mid(1) + QStringLiteral(": ") + shown);
    setState(isCancelled() ? TQConvertState::Canceled : TQConvertState::Failed);
    std::lock_guard guard(lock);
    removeOwnedFilesLocked();
    return false;
}

QString ConvertOperation::sourceDoubt() const
{
    const QString error = transcoderErrors.first();
    if (!error.isEmpty())
        return QStringLiteral("the transcoder reported an error reading it: ") + error;
    return lengthDoubt;
}

void ConvertOperation::handleMetadataSave()
{
    const QString outPath = strOutFilePath();
    const std::shared_ptr<VLMAudioFile> output =
        VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(outPath, false);
    if (!output) {
        TQLog("save metadate for file (%s) failed!", qUtf8Printable(outPath));
        return;
    }
    output->setStatus(1);
    if (output->eumFileType() == VLMFileTypeNoTag) {
        TQLog("CAN'T WRITE ID3 FOR FILE TYPE %d", output->eumFileType());
        return;
    }

    const std::shared_ptr<VLMAudioFile> source = m_musicToConvert ? m_musicToConvert->metHandler : nullptr;
    if (source)
        copyTagsFromTo(*source, *output);
    const LSMedia *media = m_musicToConvert && m_musicToConvert->mediaInfo ? m_musicToConvert->mediaInfo.get() : nullptr;
    // The sheet's tags reach the source handle (where edits go) unless the image's type
    // takes no tags (TTA): then they go straight to the output.
    if (media && media->isCueTrack() && (!source || source->dicMap().isEmpty()))
        TQCueEntries::applyTags(*media, *output);
    if (media && std::isfinite(media->dTrackGain()))
        TQReplayGain::setTrackTags(*output, {media->dTrackGain(), media->dTrackPeak()});
    output->saveNew(outPath);
}

void ConvertOperation::copyTagsFromTo(VLMAudioFile &source, VLMAudioFile &output)
{
    const QMap<QString, QString> sourceMap = source.dicMap();
    const QMap<QString, QString> outputMap = output.dicMap();
    auto targetOf = [&](const QString &key) {
        QString generic;
        for (auto name = sourceMap.cbegin(); name != sourceMap.cend(); ++name) {
            if (name.value() == key)
                generic = name.key(); // the last one when several names share the key
        }
        return generic.isEmpty() ? QString() : outputMap.value(generic);
    };
    const QMap<QString, QVariant> sourceTags = source.dicReadInfo();
    for (auto tag = sourceTags.cbegin(); tag != sourceTags.cend(); ++tag) {
        const QString target = targetOf(tag.key());
        if (!target.isEmpty() && tag.value().isValid())
            output.setReadInfoValue(target, tag.value());
    }
    // What the user removed goes from the output too; the rest stays as the transcoder wrote it.
    for (const QString &key : source.removedKeys()) {
        const QString target = targetOf(key);
        if (!target.isEmpty())
            output.setReadInfoValue(target, QVariant());
    }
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
    QString failure;
    const QString target =
        OutputNameReserver::reserve(newPath, QFileInfo(newPath).suffix(), &reserved, &failure);
    std::lock_guard guard(lock);
    if (reserved)
        ownedFiles.append(target);
    if (!reserved || !OutputNameReserver::moveOntoReserved(outPath, target)) {
        const int error = errno;
        TQLog("could not move %s to %s", qUtf8Printable(outPath), qUtf8Printable(target));
        media.setStrFailReason(failure.isEmpty() ? QString::fromLocal8Bit(std::strerror(error)) : failure);
        if (reserved) {
            QFile::remove(target);
            ownedFiles.removeAll(target);
        }
        setState(TQConvertState::Failed);
        return;
    }
    ownedFiles.removeAll(outPath);
    setStrOutFilePath(target);
}

void ConvertOperation::commitReplacement()
{
    const QString finished = strOutFilePath();
    std::lock_guard guard(lock);
    if (isCancelled())
        return; // the finished file is removed with the operation's own files
    if (!OutputNameReserver::moveOntoReserved(finished, replaceTarget)) {
        const int error = errno;
        TQLog("could not replace %s", qUtf8Printable(replaceTarget));
        if (m_musicToConvert && m_musicToConvert->mediaInfo)
            m_musicToConvert->mediaInfo->setStrFailReason(QString::fromLocal8Bit(std::strerror(error)));
        setState(TQConvertState::Failed);
        removeOwnedFilesLocked();
        return;
    }
    ownedFiles.removeAll(finished);
    setStrOutFilePath(replaceTarget);
}

void ConvertOperation::sendToLibrary()
{
    setState(TQConvertState::SendingToLibrary);
    if (isCancelled())
        return;
    if (m_delegate)
        m_delegate->convertStartSync(this);
    QString playlist = TQSettings::open()->value(SettingsKeys::ITunesPlaylistName).toString();
    if (playlist.isEmpty())
        playlist = QStringLiteral("Tonquil");
    ScriptBridgeHelper::syncItunesLibraryOriginFileError(playlist, strOutFilePath(), nullptr);
    setState(TQConvertState::Converted);
}
