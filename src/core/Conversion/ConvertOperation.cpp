/*
 * Carries one music entry from source to finished output by driving external transcoder processes.
 * main() prepares an output plan, tries a run split into segments, falls back to a single
 * transcoder when that declines, and then tags, verifies and commits the result. Until the commit
 * the audio lives at plan.writtenPath(), and strOutFilePath() is the name it gets afterwards. The
 * lock orders main() against cancel(), pause() and resume(), which may come while main() waits for
 * a child process. A cancel is sticky: once it is marked, setState() changes nothing more and
 * finish() settles the entry as canceled.
 */
#include "core/Conversion/ConvertOperation.h"

#include "core/Conversion/ConvertOperationDelegate.h"
#include "core/Conversion/ScriptBridgeHelper.h"
#include "core/Conversion/TQAudioCopy.h"
#include "core/Conversion/TQFlacJoin.h"
#include "core/Conversion/TQOutputPart.h"
#include "core/Conversion/TQPacketJoin.h"
#include "core/Conversion/TQSegmentPlan.h"
#include "core/Conversion/TQTranscoderCommand.h"
#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Engine/Tags/TagGapless.h"
#include "core/Model/LSMedia.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQLog.h"
#include "core/Shared/TQSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

// The parameter is empty after the move, so plan and post are built from the member. That requires
// m_musicToConvert to be declared before both of them in the class.
ConvertOperation::ConvertOperation(TQMusicInfoPtr musicToConvert)
    : m_musicToConvert(std::move(musicToConvert)), plan(m_musicToConvert), post(m_musicToConvert)
{
    if (m_musicToConvert && m_musicToConvert->mediaInfo)
        m_musicToConvert->mediaInfo->setEumCvtState(TQConvertState::NotStarted);
}

// An operation can be destroyed without finish() having run, so the name turn is passed on here
// too; otherwise it would stay with an operation that no longer exists.
ConvertOperation::~ConvertOperation()
{
    TQLog("operation dealloced");
    plan.passNameTurn();
    run.release();
    segmented.release();
}

// Call this before main(): the plan prepares with these options, and the choice between copying,
// splitting and encoding reads them.
void ConvertOperation::setRunOptions(const TQRunOptions &options)
{
    runOptions = options;
    plan.setRunOptions(options);
    // The filter and the written length are reported at the very end; the tail is all that is needed.
    run.setKeepsTail(options.replayGain || options.verifies());
}

QString ConvertOperation::sourceDoubt() const
{
    // first() needs a list with at least one item, so transcoderErrors() has to give an empty
    // string, not an empty list, when there is no error. A reported error takes precedence over a
    // doubt about the length.
    const QString error = transcoderErrors().first();
    if (!error.isEmpty())
        return QStringLiteral("the transcoder reported an error reading it: ") + error;
    return post.lengthDoubt();
}

// Each path through here ends in finish(), also without media or after an early cancel, because
// that is where the phase becomes Done and the delegate hears of the end.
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
    const QString transcoder = TQTranscoderCommand::transcoderPath();
    // The callback lets prepare() notice a cancel while it is still working. If one came, the
    // setState() calls below have no effect and finish() sets Canceled.
    switch (plan.prepare(*media, [this] { return isCancelled(); })) {
    case TQOutputPlan::Prepared::Failed:
        setState(TQConvertState::Failed);
        break;
    case TQOutputPlan::Prepared::Skipped:
        TQLog("up to date: %s", qUtf8Printable(strOutFilePath()));
        setState(TQConvertState::Skipped);
        break;
    case TQOutputPlan::Prepared::Ready:
        // transcodeSegments() returning true means the run has been dealt with, even if it failed
        // or was canceled; afterTranscoder() sorts that out. False asks for the single run.
        if (!transcodeSegments(transcoder, *media))
            transcode(*media, transcoderArguments(transcoder, *media));
        afterTranscoder(*media);
        break;
    }
    finish();
}

bool ConvertOperation::copiesAudio(const LSMedia &media) const
{
    // A track is cut out of its image, which needs decoding.
    return !media.isCueTrack() && !media.hasRange() &&
           ((runOptions.copyAudio && TQAudioCopy::fits(media)) ||
            (runOptions.copyLossy && TQAudioCopy::fitsLossy(media)));
}

// Sets copying as a side effect, which transcode() reads to decide on its fallback and
// afterTranscoder() records on the media. The arguments must therefore be built before transcode()
// starts.
QStringList ConvertOperation::transcoderArguments(const QString &transcoder, const LSMedia &media)
{
    copying = copiesAudio(media);
    const QStringList args = TQTranscoderCommand::transcoderArguments(
        transcoder, media, plan.writtenPath(),
        TQTranscoderCommand::AudioPath{copying, runOptions.replayGain, outputMuxer(media)});
    TQLog("args:%s", qUtf8Printable(QStringLiteral("(%1)").arg(args.join(QStringLiteral(", ")))));
    return args;
}

// Runs the transcoder once, and a second time with encoding if a stream copy ended with a nonzero
// status. A stop by the user also gives a failed status, so both cancel flags are tested before
// the retry.
void ConvertOperation::transcode(LSMedia &media, const QStringList &args)
{
    runTranscoder(args);
    run.wait();
    run.release();
    if (copying && run.exitCode() != 0 && !isCancelled() && !isUserCancel) {
        // Some containers refuse a stream they would take encoded; encode it instead.
        TQLog("stream copy failed, encoding %s", qUtf8Printable(media.filePath()));
        // Cleared so that afterTranscoder() does not mark the encoded output as copied. The tail
        // is emptied next, or lines of the failed copy would stand among those of the encode.
        copying = false;
        run.clearTail();
        runTranscoder(TQTranscoderCommand::transcoderArguments(
            args.value(0), media, plan.writtenPath(),
            TQTranscoderCommand::AudioPath{false, runOptions.replayGain, outputMuxer(media)}));
        run.wait();
        run.release();
    }
}

// The cancel test and the start share one lock. Otherwise a cancel between them would find no
// child to stop, and the transcoder would start after it. When nothing is started the caller still
// calls run.wait(), which must then return.
void ConvertOperation::runTranscoder(const QStringList &args)
{
    std::lock_guard guard(lock);
    if (isCancelled())
        return;
    run.start(args, m_musicToConvert->mediaInfo->duration());
    m_musicToConvert->mediaInfo->setEumCvtState(TQConvertState::Converting);
}

// Returns false when the caller has to make the output in one piece: the audio is copied, the plan
// has no split, or the join asks for a whole encode. Returns true in the other cases, with a
// failure left in the exit status or in joinFailure.
bool ConvertOperation::transcodeSegments(const QString &transcoder, LSMedia &media)
{
    if (copiesAudio(media))
        return false; // a copy is faster than any encode
    const TQSegmentPlan::Plan cuts = TQSegmentPlan::planFor(media, runOptions, runOptions.segmentWays);
    if (!cuts.isSplit())
        return false;
    const bool flac = cuts.join == TQSegmentPlan::Join::Flac;
    QList<TQSegmentedRun::Segment> segments;
    for (qsizetype i = 0; i < cuts.segments.size(); ++i) {
        const TQSegmentPlan::Segment &cut = cuts.segments.at(i);
        TQSegmentedRun::Segment segment;
        // Copying and ReplayGain are both off for a segment: a copied source has already returned
        // above, and a gain taken from one part would not hold for the whole stream.
        TQTranscoderCommand::AudioPath path{false, false, QStringLiteral("flac"), cut.trimStart, cut.trimEnd, cut.seek};
        path.rangeInTrim = true;
        if (!flac)
            path.muxer = QString::fromLatin1(TQPacketJoin::kSegmentMuxer);
        segment.path = TQOutputPart::segmentPath(plan.writtenPath(), int(i), path.muxer);
        segment.seconds = cut.seconds;
        segment.args = TQTranscoderCommand::transcoderArguments(transcoder, media, segment.path, path);
        TQLog("segment %d keeps frames %lld to %lld: %s", int(i), static_cast<long long>(cut.keepFrom),
              static_cast<long long>(cut.keepTo), qUtf8Printable(segment.args.join(QLatin1Char(' '))));
        segments.append(segment);
    }
    // Maps a sample size in bits to the file that will hold the MD5 for it; md5Run() fills it and
    // joinFlac() reads it. It stays empty for a packet join.
    QMap<int, QString> md5Files;
    if (flac)
        segments.append(md5Run(transcoder, media, &md5Files));
    // The gain is measured on the whole stream beside the encoders.
    const qsizetype gainRun = runOptions.replayGain ? segments.size() : -1;
    // gainRun was read before this append, so it is the index of the run added here. With 4 FLAC
    // segments at 0 to 3 and the MD5 run at 4, the gain run is 5; in a packet join of 4 segments
    // it is 4.
    if (runOptions.replayGain) {
        TQSegmentedRun::Segment gain;
        gain.args = TQTranscoderCommand::replayGainArguments(transcoder, media);
        gain.keepsTail = true;
        segments.append(gain);
    }
    TQLog("%d segments for %s", int(cuts.segments.size()), qUtf8Printable(media.filePath()));
    {
        // As in runTranscoder(), testing and starting under one lock leaves no gap for a cancel.
        // Returning true keeps main() from starting a single run; afterTranscoder() then sees the
        // cancel.
        std::lock_guard guard(lock);
        if (isCancelled())
            return true;
        segmented.start(segments);
        media.setEumCvtState(TQConvertState::Converting);
    }
    segmented.wait();
    transcoderEnded();
    // Kept in a member because afterTranscoder() needs it after segmented has been released.
    // Without ReplayGain the index is -1, which tail() has to accept.
    segmentedTail = segmented.tail(gainRun);
    bool whole = false;
    // Joining needs complete segments, so it is tried only if the runs ended with status 0 and
    // nobody canceled.
    if (segmented.exitCode() == 0 && !isCancelled()) {
        const bool joined = flac ? joinFlac(md5Files) : joinPackets(cuts, media, &whole);
        if (!joined)
            TQLog("join failed: %s", qUtf8Printable(joinFailure));
    }
    if (whole) {
        // The segments cannot join here: the source is encoded in one piece instead.
        std::lock_guard guard(lock);
        segmented.reset();
        // A leftover message would make afterTranscoder() treat the following single run as
        // failed, even with exit status 0.
        joinFailure.clear();
        // False sends main() on to transcode(). After a cancel the answer is true, so that no
        // further encode is begun.
        return isCancelled();
    }
    segmented.release();
    return true;
}

// md5Files must be empty on entry, since its whole content becomes the run's file list.
TQSegmentedRun::Segment ConvertOperation::md5Run(const QString &transcoder, const LSMedia &media,
                                                 QMap<int, QString> *md5Files) const
{
    // The stream's MD5 is hashed beside the encoders, so that the join need not decode.
    // Which size the encoder takes is certain only for 16-bit PCM; else both are hashed.
    const QMap<int, QString> md5Codecs =
        QRegularExpression(QStringLiteral("^pcm_(s16|u8|s8)")).match(media.strAudioCodecName()).hasMatch()
            ? QMap<int, QString>{{16, QStringLiteral("pcm_s16le")}}
            : QMap<int, QString>{{16, QStringLiteral("pcm_s16le")}, {24, QStringLiteral("pcm_s24le")}};
    TQSegmentedRun::Segment hashing;
    for (auto it = md5Codecs.cbegin(); it != md5Codecs.cend(); ++it)
        md5Files->insert(it.key(), TQOutputPart::segmentPath(plan.writtenPath(), it.key(), QStringLiteral("md5")));
    // Both maps are sorted by the same keys, so codecs and files line up by position: pcm_s16le
    // writes the file under 16 and pcm_s24le the one under 24.
    hashing.files = md5Files->values();
    hashing.args = TQTranscoderCommand::audioMd5Arguments(transcoder, media, md5Codecs.values(), hashing.files);
    return hashing;
}

bool ConvertOperation::joinFlac(const QMap<int, QString> &md5Files)
{
    QMap<int, QByteArray> md5;
    for (auto it = md5Files.cbegin(); it != md5Files.cend(); ++it) {
        QFile file(it.value());
        const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
        // A usable file holds "MD5=" and 32 hex digits, 36 characters once the line end is
        // trimmed, which decode to 16 bytes. An unreadable or cut-off file adds no entry, and the
        // join is called without that size.
        if (text.startsWith("MD5=") && text.size() == 4 + 32)
            md5.insert(it.key(), QByteArray::fromHex(text.mid(4)));
    }
    TQFlacJoin::Result joined;
    return TQFlacJoin::join(segmented.segmentPaths(), plan.writtenPath(), &joined, &joinFailure, md5);
}

// Sets *whole to true only when the join failed and reports that encoding in one piece is the way
// out; other failures leave it false with their reason in joinFailure.
bool ConvertOperation::joinPackets(const TQSegmentPlan::Plan &cuts, const LSMedia &media, bool *whole)
{
    const QStringList paths = segmented.segmentPaths();
    QList<TQPacketJoin::Part> parts;
    // Path i belongs to cut i because the segments were put in the run list in cut order, ahead of
    // the other runs. Stopping at the shorter list keeps both reads in range.
    for (qsizetype i = 0; i < cuts.segments.size() && i < paths.size(); ++i) {
        const TQSegmentPlan::Segment &cut = cuts.segments.at(i);
        parts.append(TQPacketJoin::Part{paths.at(i), cut.firstSlot, cut.keepFrom, cut.keepTo});
    }
    // The padding for the gapless tag is worked out from this result: what the packets hold beyond
    // priming and audio. 100 packets of 1024 samples are 102400; with 2112 of priming and 100000
    // of audio, 288 remain.
    TQPacketJoin::Result joined;
    const bool done = TQPacketJoin::join(parts, plan.writtenPath(), outputMuxer(media), cuts.frame, cuts.samples,
                                         cuts.mp3Reservoir, &joined, &joinFailure);
    *whole = !done && joined.encodeWhole;
    // Players that ignore the edit list read the gapless values from the tags.
    if (done && media.vOACodecName() == QLatin1String("aac") && outputMuxer(media) == QLatin1String("ipod"))
        itunSmpb = {joined.priming, joined.packets * cuts.frame - joined.priming - joined.samples, joined.samples};
    return done;
}

void ConvertOperation::transcoderStarted()
{
    if (m_delegate)
        m_delegate->didConvertOperationStart(this);
}

// The media takes the values of each reading, but the delegate is told only of those marked for
// reporting.
void ConvertOperation::transcoderProgress(const TQProgressParser::Reading &reading)
{
    const std::shared_ptr<LSMedia> media = m_musicToConvert ? m_musicToConvert->mediaInfo : nullptr;
    if (!media)
        return;
    media->setDProgress(reading.progress);
    media->setDLeftTime(reading.leftTime);
    if (reading.report && m_delegate)
        m_delegate->convertOperationHandleProgress(this, media->dProgress());
}

void ConvertOperation::transcoderEnded()
{
    if (m_musicToConvert && m_musicToConvert->mediaInfo)
        m_musicToConvert->mediaInfo->setDProgress(100.0);
}

// The order matters: check the audio, write the tags, verify the tagged file, and only then
// commit. A failure in any of these steps returns before the output gets its name.
void ConvertOperation::afterTranscoder(LSMedia &media)
{
    if (isCancelled()) {
        setState(TQConvertState::Canceled);
        return;
    }
    const int exitCode = transcoderExitCode();
    const bool failed = exitCode != 0 || !joinFailure.isEmpty();
    // A status of 0 is not enough: very short sources give a file with a tag and no audio.
    if (failed || !KSMediaInfo::holdsAudioPacket(plan.writtenPath())) {
        // The reasons go from special to general: a clean exit without audio, then a failed join,
        // whose exit status is 0 and would say nothing, then the status itself. A stop by the user
        // is not given a transcoder failure as its reason.
        if (!failed && !isUserCancel) {
            TQLog("The transcoder wrote no audio: %s", qUtf8Printable(strOutFilePath()));
            media.setStrFailReason(QStringLiteral("The transcoder wrote no audio"));
        } else if (!joinFailure.isEmpty()) {
            media.setStrFailReason(QStringLiteral("The segments could not be joined: %1").arg(joinFailure));
        } else if (!isUserCancel) {
            QString reason = QStringLiteral("The transcoder failed (exit status %1)").arg(exitCode);
            // Of a segmented run the status alone does not say which part broke or why.
            if (segmented.isStarted() && !transcoderErrors().first().isEmpty())
                reason += QStringLiteral(": ") + transcoderErrors().first();
            media.setStrFailReason(reason);
        }
        // What a failed transcoder left is no output.
        failWithoutOutput(isUserCancel ? TQConvertState::Canceled : TQConvertState::Failed);
        return;
    }
    media.setBAudioCopied(copying);
    if (runOptions.replayGain)
        TQPostConversion::takeReplayGain(media, segmented.isStarted() ? segmentedTail : run.tail());
    // This does nothing after a cancel, so the state may still be Canceled. That is why the steps
    // below read the state again instead of assuming Converted.
    setState(TQConvertState::Converted);

    if (media.eumCvtState() == TQConvertState::Converted) {
        QString failure;
        // The gapless values are written after saveTags() has succeeded, and only if joinPackets()
        // set them. Either write failing rejects the output.
        if (!post.saveTags(plan.writtenPath(), &failure, runOptions.maxCover) ||
            (itunSmpb && !TagGapless::writeItunSmpb(plan.writtenPath(), itunSmpb->priming, itunSmpb->padding,
                                                    itunSmpb->samples, &failure))) {
            // What holds half a tag is no output.
            media.setStrFailReason(QStringLiteral("The tags could not be written: %1").arg(failure));
            failWithoutOutput(TQConvertState::Failed);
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
    QString failure;
    if (post.verify(media, plan.writtenPath(), strOutFilePath(), run.tail(), &failure))
        return true;
    // What did not decode, or not to the source's length, is no output; an older output it
    // was to replace stays.
    media.setStrFailReason(failure);
    failWithoutOutput(isCancelled() ? TQConvertState::Canceled : TQConvertState::Failed);
    return false;
}

bool ConvertOperation::commitOutput(LSMedia &media)
{
    // Held across the commit so that a cancel cannot slip in between the test and the naming.
    // failWithoutOutput() and setState() take the lock again below, so it must be one that its own
    // thread can re-enter.
    std::lock_guard guard(lock);
    if (isCancelled())
        return false; // the part file goes with the operation's own files
    QString failure;
    if (plan.commit(&failure))
        return true;
    media.setStrFailReason(failure);
    failWithoutOutput(TQConvertState::Failed);
    return false;
}

// The state goes back to Converted at the end, but not after a cancel, since setState() then
// leaves Canceled in place.
void ConvertOperation::sendToLibrary()
{
    setState(TQConvertState::SendingToLibrary);
    if (isCancelled())
        return;
    if (m_delegate)
        m_delegate->convertStartSync(this);
    TQPostConversion::addToLibraryPlaylist(strOutFilePath());
    setState(TQConvertState::Converted);
}

// The state is set first and the plan's files go afterwards. After a cancel only the removal has
// an effect.
void ConvertOperation::failWithoutOutput(TQConvertState state)
{
    setState(state);
    std::lock_guard guard(lock);
    plan.removeOwnedFiles();
}

// Gives the entry its final state. A cancel outranks whatever state was reached, and it is set on
// the media directly because setState() refuses changes by then.
void ConvertOperation::finish()
{
    const std::shared_ptr<LSMedia> media = m_musicToConvert ? m_musicToConvert->mediaInfo : nullptr;
    {
        std::lock_guard guard(lock);
        if (isCancelled()) {
            if (media)
                media->setEumCvtState(TQConvertState::Canceled);
            plan.removeOwnedFiles();
        } else if (media && media->eumCvtState() == TQConvertState::Converted) {
            // A last look at the disk: Converted stands only if a regular file with at least one
            // byte exists under the output's name. A missing or 0-byte file turns the entry to
            // Failed.
            const QFileInfo output(strOutFilePath());
            if (!output.isFile() || output.size() == 0) {
                TQLog("the output %s is missing", qUtf8Printable(strOutFilePath()));
                media->setEumCvtState(TQConvertState::Failed);
                plan.removeOwnedFiles();
            }
        }
        plan.settle();
        // Set under the same lock as the final state, so a later cancel() sees Done and leaves
        // that state alone.
        phase = Phase::Done;
    }
    // After a cancel this is the second call, and the destructor makes another, so passNameTurn()
    // must bear being repeated.
    plan.passNameTurn();
    if (m_delegate)
        m_delegate->didConvertOperationFinish(this);
}

// isUserCancel records that a running child was stopped, while markCancelled() also covers a
// cancel before any child started. The name turn is passed on at once, so that others need not
// wait for main() to wind up.
void ConvertOperation::cancel()
{
    std::lock_guard guard(lock);
    if (phase == Phase::Done)
        return; // the entry already has its final state
    const std::shared_ptr<LSMedia> media = m_musicToConvert ? m_musicToConvert->mediaInfo : nullptr;
    if (run.stopChild())
        isUserCancel = true;
    if (segmented.stopChild())
        isUserCancel = true;
    // The output is removed by main() once nothing of this operation can write to it any
    // more; freeing its name earlier would let another conversion claim it meanwhile.
    markCancelled();
    plan.passNameTurn();
    if (media)
        media->setEumCvtState(TQConvertState::Canceled);
    // The waits end last, so that main(), woken by them, finds the cancel mark and the state
    // already set.
    run.endWait();
    segmented.endWait();
}

// Does nothing without a child process. That test also covers the pointers used below, as a child
// is started only after main() has found the media. Whichever of the two runs is not in use must
// take suspend() without harm.
void ConvertOperation::pause()
{
    std::lock_guard guard(lock);
    if ((!run.hasChild() && !segmented.hasChild()) || isCancelled())
        return;
    m_musicToConvert->mediaInfo->setEumCvtState(TQConvertState::Paused);
    run.suspend();
    segmented.suspend();
}

void ConvertOperation::resume()
{
    std::lock_guard guard(lock);
    if ((!run.hasChild() && !segmented.hasChild()) || isCancelled())
        return;
    m_musicToConvert->mediaInfo->setEumCvtState(TQConvertState::Converting);
    run.resume();
    segmented.resume();
}

// The cancel test and the write share the lock, so a late step of main() cannot overwrite the
// Canceled that cancel() has set.
void ConvertOperation::setState(TQConvertState state)
{
    std::lock_guard guard(lock);
    if (!isCancelled() && m_musicToConvert && m_musicToConvert->mediaInfo)
        m_musicToConvert->mediaInfo->setEumCvtState(state);
}

// A ringtone is written with the muxer for m4a, whatever extension the output has. Commands and
// packet join both ask here, so they agree on the container.
QString ConvertOperation::outputMuxer(const LSMedia &media) const
{
    return TQTranscoderCommand::muxerFor(isRingtone() ? QStringLiteral("m4a") : media.strOutFileExt());
}

// The type is compared in lower case, so "Ringtone" counts too; without a music entry the answer
// is false.
bool ConvertOperation::isRingtone() const
{
    return m_musicToConvert && m_musicToConvert->getStrMusicType().toLower() == QLatin1String("ringtone");
}
