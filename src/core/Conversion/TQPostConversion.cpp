/*
 * Finishes a written output: measured gain, tags, decode check and library playlist.
 * takeReplayGain() leaves gain and peak on a media item and saveTags() reads them from the entry's
 * item, so they must be taken before the tags are saved. saveTags() gathers its changes on one
 * handle of the output and writes them with a single save at the end. verify() works out how long
 * the output should be and by how much it may differ, leaves the decoding to TQOutputVerifier, and
 * keeps the decoded length and any doubt for the getters.
 */
#include "core/Conversion/TQPostConversion.h"

#include "core/Conversion/ScriptBridgeHelper.h"
#include "core/Conversion/TQLengthRule.h"
#include "core/Conversion/TQOutputVerifier.h"
#include "core/Conversion/TQReplayGain.h"
#include "core/Conversion/TQTranscoderCommand.h"
#include "core/Engine/Tags/VLMAudioFile.h"
#include "core/Engine/Tags/VLMAudioFileMgr.h"
#include "core/Import/TQCueEntries.h"
#include "core/Model/LSMedia.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQLog.h"
#include "core/Shared/TQSettings.h"
#include "core/Conversion/TQCoverScale.h"

#include <cmath>

void TQPostConversion::takeReplayGain(LSMedia &media, const QString &transcoderTail)
{
    // Gain and peak come as a pair or not at all. Without a report the item keeps the values it
    // had.
    if (const std::optional<TQReplayGain::Value> gain = TQReplayGain::parseTrack(transcoderTail)) {
        media.setDTrackGain(gain->gain);
        media.setDTrackPeak(gain->peak);
    } else {
        TQLog("no ReplayGain report for %s", qUtf8Printable(media.filePath()));
    }
}

bool TQPostConversion::verify(const LSMedia &media, const QString &path, const QString &shown,
                              const QString &transcoderTail, QString *failure)
{
    // Held to the source's own length, not to what the transcoder says it wrote; only a
    // length guessed from the bit rate leaves the transcoder's word, and the source's doubt.
    const TQLengthRule::Source source = TQLengthRule::source(media);
    // The transcoder's text may hold no time either; expected is then empty and only the decoding
    // itself is checked.
    const std::optional<double> expected = source.estimated ? TQOutputVerifier::reportedLength(transcoderTail)
                                                            : std::optional<double>(source.seconds);
    const double allowance =
        source.slack + TQLengthRule::encoderSlack(media.vOACodecName(), int(media.dAOSamplerate()),
                                                  TQTranscoderCommand::outputChannels(media));
    double decoded = 0;
    QString lengthFault;
    // Set before the check, so it holds after a failure too, and emptied when the source states
    // its length, so no doubt is left over from an earlier call.
    doubt = source.estimated ? QStringLiteral("the source states no length, only its bit rate") : QString();
    if (TQOutputVerifier::verify(path, expected, allowance, &decoded, &lengthFault)) {
        // Only a passed check stores a length; a failed one leaves the member as it was.
        seconds = decoded;
        return true;
    }
    // An empty lengthFault means that the decoding failed, not the length comparison. The message
    // names shown, because path may be a temporary name the user never sees. Unlike in saveTags(),
    // failure must not be null here.
    if (lengthFault.isEmpty())
        *failure = TQOutputVerifier::failureText(shown);
    else
        *failure = lengthFault.left(1).toUpper() + lengthFault.mid(1) + QStringLiteral(": ") + shown;
    return false;
}

bool TQPostConversion::saveTags(const QString &path, QString *failure, int maxCover) const
{
    const std::shared_ptr<VLMAudioFile> output =
        VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(path, false);
    if (!output) {
        TQLog("save metadate for file (%s) failed!", qUtf8Printable(path));
        return true;
    }
    output->setStatus(1);
    // A type that cannot hold tags counts as success, so the conversion is not failed for it.
    if (output->eumFileType() == VLMFileTypeNoTag || !output->hasWritableTag()) {
        TQLog("CAN'T WRITE ID3 FOR FILE TYPE %d", output->eumFileType());
        return true;
    }

    const std::shared_ptr<VLMAudioFile> source = entry ? entry->metHandler : nullptr;
    if (source)
        copyTagsFromTo(*source, *output);
    // Fitting comes after the copy, so it works on the handle with the source's values already in
    // it.
    TQCoverScale::fitPictures(*output, maxCover);
    const LSMedia *media = entry && entry->mediaInfo ? entry->mediaInfo.get() : nullptr;
    // The sheet's tags reach the source handle (where edits go) unless the image's type
    // takes no tags (TTA): then they go straight to the output.
    if (media && media->isCueTrack() && (!source || source->dicMap().isEmpty()))
        TQCueEntries::applyTags(*media, *output);
    // Set after the copy, so a gain measured in this run replaces one carried over from the
    // source. A gain that is not finite writes neither tag.
    if (media && std::isfinite(media->dTrackGain()))
        TQReplayGain::setTrackTags(*output, {media->dTrackGain(), media->dTrackPeak()});
    QString why;
    // Until this call the changes exist only on the handle. The reason for a failure is logged in
    // any case and handed on only when the caller asked for it.
    if (output->saveNew(path, &why))
        return true;
    TQLog("the tags of %s could not be written: %s", qUtf8Printable(path), qUtf8Printable(why));
    if (failure)
        *failure = why;
    return false;
}

// The two files may name the same tag differently, so a key is translated through the generic name
// both maps share: when the source maps A to x and the output maps A to y, the value under x is
// written under y. A key without a counterpart on either side gives an empty target and is
// skipped.
void TQPostConversion::copyTagsFromTo(VLMAudioFile &source, VLMAudioFile &output)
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
        // An invalid value must not get through here, because it is what the loop below uses to
        // remove a tag.
        if (!target.isEmpty() && tag.value().isValid())
            output.setReadInfoValue(target, tag.value());
    }
    // What the user removed goes from the output too; the rest stays as the transcoder wrote it.
    for (const QString &key : source.removedKeys()) {
        // Removals run after the copying, so a key that is in both lists ends up removed.
        const QString target = targetOf(key);
        if (!target.isEmpty())
            output.setReadInfoValue(target, QVariant());
    }
}

void TQPostConversion::addToLibraryPlaylist(const QString &outputPath)
{
    QString playlist = TQSettings::open()->value(SettingsKeys::ITunesPlaylistName).toString();
    // A missing setting and an empty one both read as an empty string and get the default name.
    if (playlist.isEmpty())
        playlist = QStringLiteral("Tonquil");
    ScriptBridgeHelper::syncItunesLibraryOriginFileError(playlist, outputPath, nullptr);
}
