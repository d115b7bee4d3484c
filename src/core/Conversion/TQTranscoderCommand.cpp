#include "core/Conversion/TQTranscoderCommand.h"

#include "core/Conversion/TQTranscoderErrors.h"
#include "core/Model/LSMedia.h"
#include "core/Shared/Locked.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

extern "C" {
#include <libavformat/avformat.h>
}

#include <cmath>

namespace
{

Locked<QString> &transcoderOverride()
{
    static Locked<QString> path;
    return path;
}

/// The MOV family's muxers count the edit list that trims the encoder's padding in the
/// movie's time scale, milliseconds unless told: up to one is cut off the stream's end.
bool countsMovieTime(const QString &muxer)
{
    return muxer == QLatin1String("ipod") || muxer == QLatin1String("mp4") || muxer == QLatin1String("mov");
}

} // namespace

QString TQTranscoderCommand::transcoderPath()
{
    const QString path = transcoderOverride().get();
    if (!path.isEmpty())
        return path;
    return transcoderPathIn(QCoreApplication::applicationDirPath());
}

QString TQTranscoderCommand::transcoderPathIn(const QString &folder)
{
    const QString beside = QDir(folder).filePath(QStringLiteral("ffmpeg"));
    const QFileInfo info(beside);
    if (info.isFile() && info.isExecutable())
        return beside;
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    return onPath.isEmpty() ? beside : onPath;
}

void TQTranscoderCommand::setTranscoderPath(const QString &path)
{
    transcoderOverride().set(path);
}

bool TQTranscoderCommand::isLosslessEncoder(const QString &codec)
{
    return codec == QLatin1String("flac") || codec == QLatin1String("alac") ||
           codec.startsWith(QLatin1String("pcm_"));
}

int TQTranscoderCommand::outputChannels(const LSMedia &media)
{
    // Above 192 kbps a lossy encoder gets stereo; a lossless one ignores the bit rate,
    // so its channel choice stands (Mono stays mono).
    return media.dAOBitrate() > 192.0 && !isLosslessEncoder(media.vOACodecName()) ? 2 : media.iAOChanels();
}

QString TQTranscoderCommand::muxerFor(const QString &ext)
{
    // The transcoder's own choice for a name, from the same library.
    const QByteArray name = QStringLiteral("output.%1").arg(ext).toUtf8();
    const AVOutputFormat *format = av_guess_format(nullptr, name.constData(), nullptr);
    return format ? QString::fromLatin1(format->name) : QString();
}

QStringList TQTranscoderCommand::transcoderArguments(const QString &transcoder, const LSMedia &media,
                                                     const QString &outputPath)
{
    return transcoderArguments(transcoder, media, outputPath, AudioPath{});
}

QString TQTranscoderCommand::transcoderPathArgument(const QString &path)
{
    if (QDir::isAbsolutePath(path))
        return path;
    // Without a current path that fits PATH_MAX, Qt cannot make the path absolute.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    return QDir::isAbsolutePath(absolute) ? absolute : QStringLiteral("file:") + path;
}

QStringList TQTranscoderCommand::transcoderArguments(const QString &transcoder, const LSMedia &media,
                                                     const QString &outputPath, const AudioPath &path)
{
    const QString replayGain = QStringLiteral("replaygain");
    const QString input = transcoderPathArgument(media.filePath());
    const QString output = transcoderPathArgument(outputPath);
    QStringList outputArgs;
    if (!path.muxer.isEmpty())
        outputArgs << QStringLiteral("-f") << path.muxer;
    // Counted in samples, the edit list ends the stream on its last one.
    const long rate = std::lround(path.copyAudio ? media.audioSamplerate() : media.dAOSamplerate());
    if (countsMovieTime(path.muxer) && rate > 0)
        outputArgs << QStringLiteral("-movie_timescale") << QString::number(rate);
    outputArgs << QStringLiteral("-y") << output;
    if (path.copyAudio) {
        QStringList args{transcoder,
                         QStringLiteral("-i"),
                         input,
                         QStringLiteral("-vn"),
                         QStringLiteral("-c:a"),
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
    // Cut by decoded samples, exact whatever the source's codec or its seeking.
    QStringList filters;
    const bool byTime = path.seek >= 0;
    if (path.trimStart > 0 || path.trimEnd >= 0) {
        const QString unit = byTime ? QStringLiteral("pts") : QStringLiteral("sample");
        QString trim = QStringLiteral("atrim=start_%1=%2").arg(unit).arg(path.trimStart);
        if (path.trimEnd >= 0)
            trim += QStringLiteral(":end_%1=%2").arg(unit).arg(path.trimEnd);
        // The cut keeps its time stamps; from 0 the progress counts the part's own seconds.
        filters << trim << QStringLiteral("asetpts=PTS-STARTPTS");
    }
    if (path.replayGain)
        filters << replayGain;
    if (!filters.isEmpty())
        args << QStringLiteral("-af") << filters.join(QLatin1Char(','));
    if (byTime) {
        // Decoded from the seek on, and cut there on the sample (accurate_seek).
        args.insert(1, secondsText(path.seek));
        args.insert(1, QStringLiteral("-ss"));
    }
    args << TQTranscoderErrors::logOptions();
    return path.rangeInTrim ? withoutImageTrackList(args + outputArgs, media) : withInputRange(args + outputArgs, media);
}

QStringList TQTranscoderCommand::audioMd5Arguments(const QString &transcoder, const LSMedia &media,
                                                   const QStringList &codecs, const QStringList &paths)
{
    QStringList args{transcoder, QStringLiteral("-i"), transcoderPathArgument(media.filePath())};
    args << TQTranscoderErrors::logOptions();
    for (qsizetype i = 0; i < codecs.size() && i < paths.size(); ++i)
        args << QStringLiteral("-vn") << QStringLiteral("-ar") << QString::asprintf("%0.2f", media.dAOSamplerate())
             << QStringLiteral("-ac") << QString::asprintf("%d", outputChannels(media)) << QStringLiteral("-c:a")
             << codecs.at(i) << QStringLiteral("-f") << QStringLiteral("md5") << QStringLiteral("-y")
             << transcoderPathArgument(paths.at(i));
    return withInputRange(args, media);
}

QStringList TQTranscoderCommand::replayGainArguments(const QString &transcoder, const LSMedia &media)
{
    // The encode's filter sits before its resampler and channel mix: so does this one.
    QStringList args{transcoder,         QStringLiteral("-i"),  transcoderPathArgument(media.filePath()),
                     QStringLiteral("-vn"), QStringLiteral("-af"), QStringLiteral("replaygain")};
    args << TQTranscoderErrors::logOptions() << QStringLiteral("-f") << QStringLiteral("null") << QStringLiteral("-");
    return withInputRange(args, media);
}

QString TQTranscoderCommand::secondsText(double seconds)
{
    // Whole microseconds, the transcoder's own unit, rounded to the nearest.
    const qint64 us = std::llround(seconds * 1e6);
    return QString::asprintf("%lld.%06lld", static_cast<long long>(us / 1000000),
                             static_cast<long long>(us % 1000000));
}

QStringList TQTranscoderCommand::withInputRange(QStringList args, const LSMedia &media)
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
    return withoutImageTrackList(args, media);
}

QStringList TQTranscoderCommand::withoutImageTrackList(QStringList args, const LSMedia &media)
{
    if (!media.isCueTrack() && !media.hasRange())
        return args;
    // The image's own track list, as chapters or an embedded sheet, does not belong to one
    // track: a player would split the track again.
    const QStringList notCopied{QStringLiteral("-map_chapters"), QStringLiteral("-1"),
                                QStringLiteral("-metadata"), QStringLiteral("CUESHEET=")};
    const qsizetype options = args.indexOf(QStringLiteral("-vn"));
    for (qsizetype i = 0; i < notCopied.size(); ++i)
        args.insert(options + i, notCopied.at(i));
    return args;
}
