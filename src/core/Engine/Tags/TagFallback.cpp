/*
 * Builds generic tag values from what the demuxer reports. For each generic name it searches the
 * container's entries first and turns to the audio stream's only when the container has none, so
 * the two are not mixed under one name. Names without a value are left out, and an unreadable file
 * gives an empty map.
 */
#include "core/Engine/Tags/TagFallback.h"

#include "core/Engine/Probe/KSTagReader.h"
#include "core/Engine/Tags/VLMAudioFile.h"

namespace
{

/// Generic name to the demuxers' keys for it, in order of preference (lower case; the
/// demuxers' own conversions give most of them, the rest are the containers' native names).
const QList<QPair<QString, QStringList>> &keyNames()
{
    // The order inside each list matters, because valuesOf stops at the first key that has a
    // value. Keys must be lower case, since entries are lowered before comparing.
    static const QList<QPair<QString, QStringList>> names{
        {VLMTag::Title, {QStringLiteral("title")}},
        {VLMTag::Artist, {QStringLiteral("artist"), QStringLiteral("author")}},
        {VLMTag::AlbumArtist,
         {QStringLiteral("album_artist"), QStringLiteral("album artist"), QStringLiteral("albumartist")}},
        {VLMTag::Album, {QStringLiteral("album")}},
        {VLMTag::Composer, {QStringLiteral("composer")}},
        {VLMTag::Genre, {QStringLiteral("genre")}},
        {VLMTag::Date, {QStringLiteral("date"), QStringLiteral("year")}},
        {VLMTag::Track,
         {QStringLiteral("track"), QStringLiteral("tracknumber"), QStringLiteral("part_number")}},
        {VLMTag::Copyright, {QStringLiteral("copyright")}},
        {VLMTag::Publisher,
         {QStringLiteral("publisher"), QStringLiteral("label"), QStringLiteral("organization")}},
        {VLMTag::Comment, {QStringLiteral("comment"), QStringLiteral("description")}},
        {VLMTag::Lyric, {QStringLiteral("lyrics"), QStringLiteral("unsyncedlyrics")}},
    };
    return names;
}

bool isLyricsKey(const QString &key)
{
    return key.startsWith(QLatin1String("lyrics-")); // ID3v2 USLT, by language
}

QStringList valuesOf(const QString &generic, const QStringList &names,
                     const QList<KSTagReader::Entry> &entries)
{
    QStringList found;
    for (const QString &name : names) {
        for (const KSTagReader::Entry &e : entries) {
            const QString key = e.first.toLower();
            // Language-specific lyrics keys match whichever name is being tried, so "lyrics-eng"
            // is already collected in the pass for "lyrics", and "unsyncedlyrics" is used only
            // when neither exists.
            const bool match = key == name || (generic == VLMTag::Lyric && isLyricsKey(key));
            if (match && !e.second.isEmpty() && !found.contains(e.second))
                found << e.second;
        }
        // Values are gathered from one key name only. With both "artist" and "author" present,
        // "author" is ignored; two different "artist" entries are both kept, and repeats are
        // dropped.
        if (!found.isEmpty())
            break;
    }
    return found;
}

} // namespace

QMap<QString, QStringList> TagFallback::read(const QString &path)
{
    const KSTagReader::Tags tags = KSTagReader::read(path);
    QMap<QString, QStringList> values;
    for (const auto &[generic, names] : keyNames()) {
        QStringList found = valuesOf(generic, names, tags.container);
        if (found.isEmpty())
            found = valuesOf(generic, names, tags.audioStream);
        if (!found.isEmpty())
            values.insert(generic, found);
    }
    return values;
}
