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

#include <cmath>

void ConvertOperation::afterTranscoder(LSMedia &media)
{
    if (isCancelled()) {
        setState(TQConvertState::Canceled);
        return;
    }
    const bool failed = iExitCode != 0;
    // A status of 0 is not enough: very short sources give a file with a tag and no audio.
    if (failed || !KSMediaInfo::holdsAudioPacket(writtenPath())) {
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
    setState(TQConvertState::Converted);

    if (media.eumCvtState() == TQConvertState::Converted) {
        QString failure;
        if (!handleMetadataSave(&failure)) {
            // What holds half a tag is no output.
            media.setStrFailReason(QStringLiteral("The tags could not be written: %1").arg(failure));
            setState(TQConvertState::Failed);
            std::lock_guard guard(lock);
            removeOwnedFilesLocked();
            return;
        }
    }
    if (runOptions.verifies() && media.eumCvtState() == TQConvertState::Converted && !verifyOutput(media))
        return;
    // Complete, tagged and proven: only now does the output get its name.
    if (media.eumCvtState() != TQConvertState::Converted || !commitOutput(media))
        return;
    // The hand-over needs the output under its name.
    if (TQSettings::open()->value(SettingsKeys::AppSyncToiTunes, false).toBool()) {
        setState(TQConvertState::SendingToLibrary);
        ScriptBridgeHelper::runSyncScript(strOutFilePath(), [this] { return isCancelled(); });
        setState(TQConvertState::Converted);
    }
    if (media.eumCvtState() == TQConvertState::Converted && m_musicToConvert->bIsSendingToiTunes)
        sendToLibrary();
}

bool ConvertOperation::verifyOutput(LSMedia &media)
{
    const QString path = writtenPath();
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
    const QString shown = strOutFilePath();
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

bool ConvertOperation::handleMetadataSave(QString *failure)
{
    const QString outPath = writtenPath();
    const std::shared_ptr<VLMAudioFile> output =
        VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(outPath, false);
    if (!output) {
        TQLog("save metadate for file (%s) failed!", qUtf8Printable(outPath));
        return true;
    }
    output->setStatus(1);
    if (output->eumFileType() == VLMFileTypeNoTag || !output->hasWritableTag()) {
        TQLog("CAN'T WRITE ID3 FOR FILE TYPE %d", output->eumFileType());
        return true;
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
    QString why;
    if (output->saveNew(outPath, &why))
        return true;
    TQLog("the tags of %s could not be written: %s", qUtf8Printable(outPath), qUtf8Printable(why));
    if (failure)
        *failure = why;
    return false;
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

bool ConvertOperation::commitOutput(LSMedia &media)
{
    std::lock_guard guard(lock);
    if (isCancelled())
        return false; // the part file goes with the operation's own files
    QString failure;
    const QString finalPath = strOutFilePath();
    const QString committed = replaceTarget.isEmpty()
                                  ? OutputNameReserver::commit(finalPath, &failure)
                                  : (OutputNameReserver::commitReplacement(finalPath, &failure) ? finalPath : QString());
    if (committed.isEmpty()) {
        TQLog("could not move the output to %s: %s", qUtf8Printable(finalPath), qUtf8Printable(failure));
        media.setStrFailReason(failure);
        setState(TQConvertState::Failed);
        removeOwnedFilesLocked();
        return false;
    }
    claimedName.clear();
    partFile.clear();
    setStrOutFilePath(committed);
    if (replaceTarget.isEmpty())
        ownedFiles.append(committed); // a cancel before the end still takes it away
    return true;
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
