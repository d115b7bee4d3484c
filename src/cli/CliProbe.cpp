/*
 * Reads the technical data of media files and reports it, one record per file. runProbe prepares
 * FFmpeg and lets CliPaths expand the arguments, and CliPaths calls probeFile for each file that
 * can be tried. probeFile fills an LSMedia, then gives most fields twice: a plain value for
 * scripts and a formatted text for people.
 */
#include "cli/CliCommand.h"
#include "cli/CliText.h"
#include "cli/CliOutput.h"
#include "cli/CliPaths.h"
#include "cli/CliRecord.h"

#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Import/TQDateText.h"
#include "core/Model/LSMedia.h"
#include "core/Shared/GlobalFun.h"

#include <QFileInfo>
#include <QLocale>

#include <cstdlib>

namespace
{

// Uses the fewest digits that still read back as the same double, so 128500 / 1000.0 gives "128.5"
// without trailing zeros.
QString number(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

/// ISO 8601 with the local offset, "2026-03-05T21:05:00+01:00"; null when unknown.
QString isoDate(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return {};
    const QDateTime local = dateTime.toLocalTime();
    // Taken after the conversion, so it is the offset in force on that date, summer time included.
    const int offset = local.offsetFromUtc();
    const QString sign = offset < 0 ? QStringLiteral("-") : QStringLiteral("+");
    // The pattern holds no offset, so it is appended by hand. The sign is written separately and
    // the digits come from the absolute value: -12600 seconds gives "-", 12600 / 3600 = 3 and 1800
    // / 60 = 30, so "-03:30".
    return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + sign +
           QStringLiteral("%1:%2")
               .arg(std::abs(offset) / 3600, 2, 10, QLatin1Char('0'))
               .arg(std::abs(offset) % 3600 / 60, 2, 10, QLatin1Char('0'));
}

CliRecord probeFile(const QString &path)
{
    LSMedia media;
    media.setFilePath(path);
    QString error;
    const bool ok = KSMediaInfo::dumpMediaInfoError(media, &error);
    // Either sign of trouble makes the file a failure, even an error text alongside a true result.
    // The generic message serves only when no text was given.
    if (!error.isEmpty() || !ok)
        return CliRecord::failure(path, error.isEmpty() ? QStringLiteral("Cannot read the media information")
                                                        : error);

    const QFileInfo info(path);
    const bool audio = media.eumMediaType() == TQMediaType::Audio;
    CliRecord record;
    record.setHeading(path);
    // The heading shows the path in text, and a record that gets this far is a success, so both
    // fields would only repeat what people see.
    record.addJsonOnly(QStringLiteral("path"), path);
    record.addJsonOnly(QStringLiteral("ok"), true);
    record.add(QStringLiteral("duration"), media.duration(),
               GlobalFun::getTimeStringBySecond(media.duration()) + QLatin1String(" (") +
                   QString::number(media.duration(), 'f', 3) + QLatin1String(" s)"));
    record.add(QStringLiteral("audioBitrate"), media.audioBitrate(),
               number(media.audioBitrate() / 1000.0) + QLatin1String(" kbps"));
    record.add(QStringLiteral("audioSamplerate"), media.audioSamplerate(),
               number(media.audioSamplerate()) + QLatin1String(" Hz"));
    record.add(QStringLiteral("audioChannels"), media.audioChannels());
    // JSON keeps the codec name as it was read; only the text is put in capitals.
    record.add(QStringLiteral("codec"), CliRecord::textValue(media.strAudioCodecName()),
               media.strAudioCodecName().toUpper());
    record.add(QStringLiteral("mediaType"), storedNumber(media.eumMediaType()),
               audio ? QStringLiteral("audio file") : QStringLiteral("video file"));
    // JSON numbers are doubles here, which hold whole byte counts exactly up to 2^53.
    record.add(QStringLiteral("fileSize"), double(info.size()),
               QLocale::system().formattedDataSize(info.size()) + QLatin1String(" (") +
                   QString::number(info.size()) + QLatin1String(" bytes)"));
    // An unknown date is a null string from isoDate and so becomes a JSON null.
    record.add(QStringLiteral("lastModified"), CliRecord::textValue(isoDate(info.lastModified())),
               TQDateText::lastModifiedText(info.lastModified()));
    return record;
}

int runProbe(const CliRequest &request, CliOutput &output)
{
    // Done once, before the first file is probed.
    FFMpegInit();
    return CliPaths::writeEach(request.paths, output, probeFile);
}

} // namespace

CliCommand cliProbeCommand()
{
    CliCommand command;
    command.name = QStringLiteral("probe");
    command.synopsis = QStringLiteral("[--json] [--] PATH...");
    command.summary = CliText::tr("Show the technical data of media files.");
    command.details =
        CliText::tr("A folder is searched for media files; each file found gives its own result.\n"
                       "JSON keys: path, ok (true), duration (seconds), audioBitrate (bits per second),\n"
                       "audioSamplerate (Hz), audioChannels, codec (as FFmpeg names it), mediaType\n"
                       "(1 audio file, any other value video file), fileSize (bytes), lastModified\n"
                       "(ISO 8601 with the local offset, e.g. \"2026-03-05T21:05:00+01:00\").\n"
                       "A path that cannot be probed gives {\"path\", \"ok\": false, \"error\"}; so does a\n"
                       "folder without media files.\n"
                       "File names that are not valid UTF-8 cannot be opened; their path shows U+FFFD.");
    command.paths = CliCommand::Paths::OneOrMore;
    command.run = runProbe;
    return command;
}
