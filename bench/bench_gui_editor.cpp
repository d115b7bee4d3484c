// The metadata editor on a large cover: opening it on an entry (the handle reads
// the cover; it is decoded when first needed), the first scale-slider step (decode,
// scale, encode, store) and a later step (scale, store).
#include "BenchUtil.h"
#include "core/Engine/Tags/VLMAudioFileMgr.h"
#include "core/Model/TQMusicInfo.h"
#include "gui/TagEditor/TQMetadataEditWndCtlr.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

namespace
{

// Returns the path of a one-second MP3 with a side x side JPEG cover embedded, or an empty string
// if saving the cover or running ffmpeg fails; main() stops on the empty string.
QString makeSource(const QString &folder, int side)
{
    QImage cover(side, side, QImage::Format_RGB32);
    QPainter painter(&cover);
    QLinearGradient gradient(0, 0, side, side);
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(1, Qt::yellow);
    painter.fillRect(cover.rect(), gradient);
    // Painting has to end before the image is saved.
    painter.end();
    const QString coverPath = folder + QStringLiteral("/cover.jpg");
    const QString audio = folder + QStringLiteral("/song.mp3");
    if (!cover.save(coverPath, "JPEG", 90))
        return {};
    // The audio comes from the first input and the picture from the second. Copying the video
    // stream keeps the JPEG as saved, at full size, and attached_pic marks it as a cover instead
    // of a moving picture.
    const bool made = BenchUtil::ffmpeg(
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("sine=duration=1"), QStringLiteral("-i"), coverPath, QStringLiteral("-map"),
         QStringLiteral("0:a"), QStringLiteral("-map"), QStringLiteral("1:v"), QStringLiteral("-c:v"),
         QStringLiteral("copy"), QStringLiteral("-disposition:v"), QStringLiteral("attached_pic"), audio});
    return made ? audio : QString();
}

} // namespace

int main(int argc, char *argv[])
{
    // The platform is chosen when QApplication is constructed, so the default has to be set before
    // that; a value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // An argument that is not a number gives 0: the loop is then skipped and each median prints as
    // 0.0.
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 20;
    QTemporaryDir dir;
    const QString source = makeSource(dir.path(), 3000);
    if (source.isEmpty()) {
        std::fprintf(stderr, "could not make the source\n");
        return 1;
    }

    // One editor serves all rounds, so its construction is in none of the timings.
    TQMetadataEditWndCtlr editor;
    std::vector<double> opening, firstStep, laterStep;
    for (int round = 0; round < rounds; ++round) {
        // A fresh entry each time: its handle has not read the cover yet, as after loading.
        auto entry = std::make_shared<TQMusicInfo>();
        entry->strFilePath = source;
        entry->strMusicType = QStringLiteral("MP3");
        entry->metHandler = VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(source, true);
        // The entry and its handle are made before the clock starts. Handling the pending events
        // inside the timed work counts what show() queues as part of opening.
        opening.push_back(BenchUtil::seconds([&] {
            editor.setMusicInfo(entry);
            editor.show();
            QApplication::processEvents();
        }));
        // This has to be the first step on the fresh entry, since the next one is meant to find
        // the cover already decoded.
        firstStep.push_back(BenchUtil::seconds([&] { editor.scaleImage(99); }));
        laterStep.push_back(BenchUtil::seconds([&] { editor.scaleImage(98); }));
        // Hidden again so that the next round's show() really opens the window.
        editor.hide();
    }
    std::printf("open editor, 3000x3000 cover: median %.1f ms over %d\n", BenchUtil::median(opening) * 1e3,
                rounds);
    std::printf("first slider step on it:      median %.1f ms over %d\n", BenchUtil::median(firstStep) * 1e3,
                rounds);
    std::printf("a later slider step:          median %.1f ms over %d\n", BenchUtil::median(laterStep) * 1e3,
                rounds);
    return 0;
}
