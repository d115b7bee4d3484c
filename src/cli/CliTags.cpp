/*
 * Prints the tags, the artwork and the editability of audio files, one record for each file.
 * cliTagsCommand() hands out the command's description with runTags as its run member; runTags
 * passes tagsOfFile to CliPaths::writeEach as the callback that turns a path into a record.
 * tagsOfFile opens the file through VLMAudioFileMgr and takes the wording for the file type and
 * the pictures from fileTypeName and artworkRecord. A file that cannot be opened becomes a failure
 * record, and nothing is kept from one file to the next.
 */
#include "cli/CliCommand.h"
#include "cli/CliText.h"
#include "cli/CliOutput.h"
#include "cli/CliPaths.h"
#include "cli/CliRecord.h"

#include "core/Engine/Tags/VLMAudioFile.h"
#include "core/Engine/Tags/VLMAudioFileMgr.h"

namespace
{

QString fileTypeName(int type)
{
    // The help text in cliTagsCommand() lists these types by number, so a new case here needs an
    // entry there too. A type without a case still gives a record, with "unknown" beside its
    // number.
    switch (type) {
    case VLMFileTypeMP3:
        return QStringLiteral("MP3");
    case VLMFileTypeMP4:
        return QStringLiteral("MP4");
    case VLMFileTypeFLAC:
        return QStringLiteral("FLAC");
    case VLMFileTypeOggVorbis:
        return QStringLiteral("Ogg Vorbis");
    case VLMFileTypeNoTag:
        return QStringLiteral("no tags possible");
    case VLMFileTypeOpus:
        return QStringLiteral("Opus");
    case VLMFileTypeAPE:
        return QStringLiteral("APE");
    case VLMFileTypeWavPack:
        return QStringLiteral("WavPack");
    case VLMFileTypeASF:
        return QStringLiteral("ASF");
    case VLMFileTypeWAV:
        return QStringLiteral("WAV");
    case VLMFileTypeAIFF:
        return QStringLiteral("AIFF");
    default:
        return QStringLiteral("unknown");
    }
}

// Returns the JSON object and puts the one-line wording for the text output into text, which is
// written on both paths and so must not be null.
CliRecord artworkRecord(const VLMPictureList &pictures, QString *text)
{
    CliRecord artwork;
    artwork.add(QStringLiteral("count"), int(pictures.size()));
    // last() below needs a list with something in it, so the empty case leaves first. It fills the
    // same three keys, so that a JSON reader finds mime and bytes either way.
    if (pictures.isEmpty()) {
        artwork.add(QStringLiteral("mime"), QJsonValue::Null);
        artwork.add(QStringLiteral("bytes"), 0);
        *text = QStringLiteral("none");
        return artwork;
    }
    // With three pictures, count is 3 while mime and bytes describe the third alone.
    const VLMPicture &cover = pictures.last();
    artwork.add(QStringLiteral("mime"), CliRecord::textValue(cover.mime));
    artwork.add(QStringLiteral("bytes"), double(cover.data.size()));
    *text = QStringLiteral("%1 picture(s); cover %2, %3 bytes")
                .arg(pictures.size())
                .arg(cover.mime.isEmpty() ? QStringLiteral("of unknown type") : cover.mime)
                .arg(cover.data.size());
    return artwork;
}

CliRecord tagsOfFile(const QString &path)
{
    const std::shared_ptr<VLMAudioFile> handle =
        VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(path, true);
    if (!handle)
        return CliRecord::failure(path, QStringLiteral("Not an audio file whose tags can be read"));

    CliRecord record;
    record.setHeading(path);
    // The heading already shows the path in the text form, so path and ok are added for JSON
    // alone.
    record.addJsonOnly(QStringLiteral("path"), path);
    record.addJsonOnly(QStringLiteral("ok"), true);
    const int type = handle->eumFileType();
    // JSON gets the bare number, the text form the name as well: type 2 reads "FLAC (2)".
    record.add(QStringLiteral("fileType"), type, QStringLiteral("%1 (%2)").arg(fileTypeName(type)).arg(type));
    const QString version = handle->strTagVersion();
    // An empty version is passed on as a null string, so that an empty and a null one look the
    // same to textValue.
    record.add(QStringLiteral("tagVersion"), CliRecord::textValue(version.isEmpty() ? QString() : version));
    // The keys stand in the order in which the help text names them. The text labels are derived
    // from them, so albumArtist is shown as "Album artist" and renaming a key changes both
    // outputs.
    const QList<QPair<QString, QString>> texts{
        {QStringLiteral("title"), handle->title()},
        {QStringLiteral("artist"), handle->artist()},
        {QStringLiteral("albumArtist"), handle->albumArtist()},
        {QStringLiteral("album"), handle->album()},
        {QStringLiteral("composer"), handle->composer()},
        {QStringLiteral("genre"), handle->genre()},
        {QStringLiteral("date"), handle->date()},
        {QStringLiteral("track"), handle->track()},
        {QStringLiteral("copyright"), handle->copyright()},
        {QStringLiteral("publisher"), handle->publisher()},
        {QStringLiteral("comment"), handle->comment()},
        {QStringLiteral("lyric"), handle->lyric()},
    };
    for (const auto &[key, value] : texts)
        record.add(key, CliRecord::textValue(value));
    const bool writable = handle->hasWritableTag();
    record.add(QStringLiteral("writable"), writable, writable ? QStringLiteral("yes") : QStringLiteral("no"));
    // The first letter is lowered so that the names match the keys above: AlbumArtist would become
    // albumArtist. Each name must have at least one character for this.
    QStringList readOnly = handle->readOnlyTags();
    for (QString &name : readOnly)
        name[0] = name[0].toLower();
    record.add(QStringLiteral("readOnly"), QJsonValue::fromVariant(readOnly),
               readOnly.isEmpty() ? QStringLiteral("none") : readOnly.join(QStringLiteral(", ")));
    QString artworkText;
    // artworkRecord fills artworkText as a side effect, so it has to run before addObject takes
    // the text.
    const CliRecord artwork = artworkRecord(handle->albumImg(), &artworkText);
    record.addObject(QStringLiteral("artwork"), artwork, artworkText);
    return record;
}

int runTags(const CliRequest &request, CliOutput &output)
{
    return CliPaths::writeEach(request.paths, output, tagsOfFile);
}

} // namespace

CliCommand cliTagsCommand()
{
    CliCommand command;
    command.name = QStringLiteral("tags");
    command.synopsis = QStringLiteral("[--json] [--] PATH...");
    command.summary = CliText::tr("Show the tags and artwork of audio files.");
    command.details = CliText::tr(
        "A folder is searched for media files; each file found gives its own result.\n"
        "JSON keys: path, ok (true), fileType (0 MP3, 1 MP4, 2 FLAC, 3 Ogg Vorbis, 4\n"
        "cannot take tags, 5 Opus, 6 APE, 7 WavPack, 8 ASF, 9 WAV, 10 AIFF), tagVersion,\n"
        "title, artist, albumArtist, album, composer, genre, date, track, copyright,\n"
        "publisher, comment, lyric (text, several values joined with \"; \"; null when\n"
        "absent), writable (whether edits to the tags can be saved), readOnly (the names\n"
        "above whose value FFmpeg read where TagLib read none; shown, never written),\n"
        "artwork {count: number of pictures, mime and bytes of the last picture, the\n"
        "cover; null and 0 when there is none}.\n"
        "A path that cannot be handled gives {\"path\", \"ok\": false, \"error\"}.");
    command.paths = CliCommand::Paths::OneOrMore;
    command.run = runTags;
    return command;
}
