/*
 * Loads a batch of entries one after another on a thread of its own. Each entry is probed, its
 * media item gets the audio and file data, and a tag handle is attached; progress is reported
 * after each, failed or not. The cancel flag and the delegate pointer are atomic because other
 * threads may change them during a batch. The entry list has no lock, so a new batch waits for the
 * old thread to end before replacing it.
 */
#include "core/Import/LSMediaLoader.h"

#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Engine/Tags/VLMAudioFile.h"
#include "core/Engine/Tags/VLMAudioFileMgr.h"
#include "core/Import/LSMediaLoaderDelegate.h"
#include "core/Import/TQCueEntries.h"
#include "core/Import/TQDateText.h"
#include "core/Model/LSMedia.h"
#include "core/Shared/TQLog.h"

#include <QFileInfo>
#include <QSet>

#include <malloc.h>

LSMediaLoader::~LSMediaLoader()
{
    // The flag is looked at only between steps, so the wait below lasts until the current probe or
    // tag read is done.
    bCanceled = true;
    // Reached when a delegate call on the batch thread destroys the loader: a thread cannot join
    // itself, and destroying a joinable std::thread ends the program.
    if (thread.joinable() && thread.get_id() == std::this_thread::get_id())
        thread.detach();
    waitUntilDone();
}

void LSMediaLoader::waitUntilDone()
{
    // On the batch thread itself this returns at once instead of waiting for its own end.
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id())
        thread.join();
}

void LSMediaLoader::loadMediasWithMediaArray(const TQMusicList &entries)
{
    // Returns before waitUntilDone, so a batch still running is neither joined nor replaced.
    if (entries.isEmpty()) {
        if (auto *d = m_delegate.load())
            d->mediaLoaderDidCompleteLoadMediasFailedIndex(std::nullopt, std::nullopt);
        return;
    }
    // Needed before both lines below: the old thread reads the list without a lock, and assigning
    // to a joinable std::thread ends the program.
    waitUntilDone();
    aryMediasToLoad = entries;
    thread = std::thread([this] { loadMediasThread(); });
}

void LSMediaLoader::loadMediasThread()
{
    const qsizetype count = aryMediasToLoad.size();
    QSet<int> failed;
    auto endCancelled = [this] {
        if (auto *d = m_delegate.load())
            d->mediaLoaderDidCompleteLoadMediasFailedIndex(std::nullopt, std::nullopt);
    };
    for (qsizetype i = 0; i < count; ++i) {
        if (bCanceled)
            return endCancelled();
        const TQMusicInfoPtr &entry = aryMediasToLoad.at(i);
        const std::shared_ptr<LSMedia> media = entry->mediaInfo;
        if (auto *d = m_delegate.load())
            d->mediaLoaderStartLoadMusic(this, entry);

        QString error;
        // An entry that already carries a load error is not probed again, and applyProbe runs only
        // after a probe without error.
        if (!media)
            error = QStringLiteral("no media item");
        else if (error = media->strLoadError(); error.isEmpty()) {
            KSMediaInfo::dumpMediaInfoError(*media, &error);
            if (error.isEmpty())
                error = TQCueEntries::applyProbe(*media);
            // Keeps the error on a cue track's media item, so a later load of that item fails at
            // once without probing.
            if (!error.isEmpty() && media->isCueTrack() && media->strLoadError().isEmpty())
                media->setStrLoadError(error);
        }
        if (!error.isEmpty()) {
            failed.insert(int(i));
            TQLog("Failed:index:%d", int(i));
        } else {
            // Asked again because the probe may have taken long; a cancelled entry gets none of
            // the values below.
            if (bCanceled)
                return endCancelled();
            // Dividing by a double keeps the fraction: 127500 gives 127.5.
            media->setDAOBitrate(media->audioBitrate() / 1000.0);
            media->setDAOSamplerate(media->audioSamplerate());
            media->setIAOChanels(media->audioChannels());
            const QFileInfo info(media->filePath());
            if (info.exists()) {
                media->setStrLastModified(TQDateText::lastModifiedText(info.lastModified()));
                media->setDFileSize(double(info.size()));
            }
            // A missing handle is only logged; the entry does not join the failed set, as its
            // probe went well.
            entry->metHandler = VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(entry->strFilePath, true);
            if (!entry->metHandler)
                TQLog("load %s failed!", qUtf8Printable(entry->strFilePath));
            else if (media->isCueTrack())
                TQCueEntries::applyTags(*media, *entry->metHandler);
        }
        // Counts finished entries: a batch of four reports 0.25, 0.5, 0.75 and 1.0.
        if (auto *d = m_delegate.load())
            d->mediaLoaderDidReceiveProgress(this, double(i + 1) / double(count));
    }
    // Probing leaves large freed buffers between the entries' small records; hand
    // them back to the system instead of keeping them as free heap.
    malloc_trim(0);
    // An empty failed set means that no entry failed, unlike the nullopt of a cancelled batch. A
    // cancel that comes after the last check still ends here.
    if (auto *d = m_delegate.load())
        d->mediaLoaderDidCompleteLoadMediasFailedIndex(aryMediasToLoad, failed);
}
