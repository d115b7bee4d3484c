#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

/// Files whose tags only TagLib can give the shape of, and the floor check against
/// plain ffmpeg.
namespace TagFixtures
{

struct BasicTags {
    QString title;
    QString artist;
    QString album;
    QString genre;
    int year = 0;
    int track = 0;
};

/// An MP3 without ID3v2 whose tags are an ID3v1 tag, or an APE tag and an ID3v1 tag.
QString makeMp3WithoutId3v2(const QString &path, const BasicTags &tags, bool withApe);
/// A FLAC with one ARTIST field per artist, and a title.
QString makeFlacWithArtists(const QString &path, const QStringList &artists, const QString &title);

/// The ffprobe tags of floor that ours lacks or holds empty. Lyrics count whatever
/// their language suffix ("lyrics", "lyrics-eng").
QStringList missingTags(const QJsonObject &floor, const QJsonObject &ours);

} // namespace TagFixtures
