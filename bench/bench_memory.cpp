// Resident memory of loaded entries: records plus tag handles, artwork not loaded.
#include "BenchUtil.h"
#include "Engine/KSMediaInfo.h"
#include "Engine/VLMAudioFile.h"
#include "Engine/VLMAudioFileMgr.h"
#include "Model/LSMedia.h"
#include "Model/TQMusicInfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    QTemporaryDir dir;
    // Distinct files, so that every handle reads its own file.
    const QStringList files = BenchUtil::makeCorpus(dir.path(), count);
    FFMpegInit();
    {
        // Warm the libraries once so that their own start-up is not counted.
        LSMedia media;
        media.setFilePath(files.first());
        QString error;
        KSMediaInfo::dumpMediaInfoError(media, &error);
        VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(files.first(), true);
    }
    const long before = BenchUtil::rssKiB();
    TQMusicList entries;
    entries.reserve(count);
    for (const QString &path : files) {
        auto entry = std::make_shared<TQMusicInfo>();
        entry->strFilePath = path;
        entry->strMusicType = QStringLiteral("MP3");
        entry->mediaInfo = std::make_shared<LSMedia>();
        entry->mediaInfo->setFilePath(path);
        entry->mediaInfo->setStrOutFileName(QFileInfo(path).completeBaseName());
        QString error;
        KSMediaInfo::dumpMediaInfoError(*entry->mediaInfo, &error);
        entry->metHandler = VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(path, true);
        entries.append(entry);
    }
    const long after = BenchUtil::rssKiB();
    std::printf("entries: %d\n", count);
    std::printf("resident before: %.1f MB, after: %.1f MB, growth: %.1f MB (%.0f bytes per entry)\n",
                before / 1024.0, after / 1024.0, (after - before) / 1024.0,
                (after - before) * 1024.0 / count);
    return 0;
}
