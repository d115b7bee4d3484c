/*
 * Makes audio files with tags of an exact kind, and compares tag sets by key. Each maker has
 * ffmpeg write half a second of audio without metadata, then reopens the file with TagLib to add
 * the tags, and returns an empty string if a step fails.
 */
#include "TagFixtures.h"

#include "Fixtures.h"

#include <QFile>
#include <taglib/apetag.h>
#include <taglib/flacfile.h>
#include <taglib/id3v1tag.h>
#include <taglib/mpegfile.h>
#include <taglib/xiphcomment.h>

namespace TagFixtures
{

namespace
{

TagLib::String toTag(const QString &s)
{
    return TagLib::String(s.toUtf8().constData(), TagLib::String::UTF8);
}

void fill(TagLib::Tag *tag, const BasicTags &tags)
{
    tag->setTitle(toTag(tags.title));
    tag->setArtist(toTag(tags.artist));
    tag->setAlbum(toTag(tags.album));
    tag->setGenre(toTag(tags.genre));
    tag->setYear(unsigned(tags.year));
    tag->setTrack(unsigned(tags.track));
}

QString normalKey(const QString &key)
{
    // "lyrics-eng" and "lyrics" both become "lyrics". The match is case-sensitive, so keys should
    // come lower-cased, as ffprobeTags() gives them.
    return key.startsWith(QLatin1String("lyrics")) ? QStringLiteral("lyrics") : key;
}

} // namespace

QString makeMp3WithoutId3v2(const QString &path, const BasicTags &tags, bool withApe)
{
    // Version 0 stops ffmpeg from writing an ID3v2 tag at all.
    const QStringList untagged{QStringLiteral("-map_metadata"), QStringLiteral("-1"),
                               QStringLiteral("-id3v2_version"), QStringLiteral("0")};
    if (Fixtures::makeAudio(path, 0.5, untagged).isEmpty())
        return {};
    TagLib::MPEG::File file(QFile::encodeName(path).constData());
    if (!file.isValid())
        return {};
    int kinds = TagLib::MPEG::File::ID3v1;
    fill(file.ID3v1Tag(true), tags);
    if (withApe) {
        fill(file.APETag(true), tags);
        kinds |= TagLib::MPEG::File::APE;
    }
    // kinds is a bit mask of the tags to write, and StripOthers removes the rest. The check
    // afterwards confirms that no ID3v2 tag is there.
    if (!file.save(kinds, TagLib::File::StripOthers) || file.hasID3v2Tag())
        return {};
    return path;
}

QString makeFlacWithArtists(const QString &path, const QStringList &artists, const QString &title)
{
    if (Fixtures::makeAudio(path, 0.5, {QStringLiteral("-map_metadata"), QStringLiteral("-1")}).isEmpty())
        return {};
    TagLib::FLAC::File file(QFile::encodeName(path).constData());
    if (!file.isValid())
        return {};
    TagLib::Ogg::XiphComment *comment = file.xiphComment(true);
    comment->addField("TITLE", toTag(title));
    // false adds a further field; the default would replace the earlier ones and leave just the
    // last artist.
    for (const QString &artist : artists)
        comment->addField("ARTIST", toTag(artist), false);
    return file.save() ? path : QString();
}

QStringList missingTags(const QJsonObject &floor, const QJsonObject &ours)
{
    QStringList have;
    for (auto it = ours.begin(); it != ours.end(); ++it) {
        if (!it.value().toString().isEmpty())
            have << normalKey(it.key());
    }
    QStringList missing;
    for (auto it = floor.begin(); it != floor.end(); ++it) {
        // Values are not compared. A floor with "lyrics-eng" and "title", both filled, against
        // ours with a filled "lyrics" and an empty "title" gives only "title".
        if (!it.value().toString().isEmpty() && !have.contains(normalKey(it.key())))
            missing << it.key();
    }
    return missing;
}

} // namespace TagFixtures
