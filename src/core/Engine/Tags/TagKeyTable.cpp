/*
 * Holds one constant table that links each file type to its suffixes and tag keys, and answers
 * lookups in it. The builder functions produce a type's list, where an entry gives the generic
 * name, the key to write, the aliases that are read as a fallback and removed on writing, and the
 * mirrors that are written along with the key. The table is built on first use and stays
 * unchanged, so references to its lists remain valid. Lookups by type search it in order, while
 * suffixes have a hash made from it.
 */
#include "core/Engine/Tags/TagKeyTable.h"

#include "core/Engine/Tags/VLMTagNames.h"

#include <QHash>
#include <algorithm>

namespace
{

// Latin-1 and not UTF-8, because the MP4 keys contain the single byte 0xA9, which must become one
// character.
QString s(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

/// The four ReplayGain tags, each under prefix + its usual upper-case name.
QList<TagKey> replayGainKeys(const QString &prefix)
{
    // With the prefix "TXXX:" the first key is "TXXX:REPLAYGAIN_TRACK_GAIN"; Xiph, APE and ASF
    // pass an empty prefix and use the bare names.
    return {
        {VLMTag::ReplayGainTrackGain, prefix + s("REPLAYGAIN_TRACK_GAIN"), {}, {}},
        {VLMTag::ReplayGainTrackPeak, prefix + s("REPLAYGAIN_TRACK_PEAK"), {}, {}},
        {VLMTag::ReplayGainAlbumGain, prefix + s("REPLAYGAIN_ALBUM_GAIN"), {}, {}},
        {VLMTag::ReplayGainAlbumPeak, prefix + s("REPLAYGAIN_ALBUM_PEAK"), {}, {}},
    };
}

// Shared by MP3 and AIFF and the base of the WAV list, so a change here reaches all three.
// Barcodes have no ID3v2 frame of their own and use a user text frame. Aliases are tried in the
// order listed: for lyrics TXXX:USLT comes before TXXX:lyrics.
QList<TagKey> id3v2Keys()
{
    return replayGainKeys(s("TXXX:")) + QList<TagKey>{
        {VLMTag::Title, s("TIT2"), {}, {}},
        {VLMTag::Artist, s("TPE1"), {}, {}},
        {VLMTag::AlbumArtist, s("TPE2"), {}, {}},
        {VLMTag::Album, s("TALB"), {}, {}},
        {VLMTag::Composer, s("TCOM"), {}, {}},
        {VLMTag::Genre, s("TCON"), {}, {}},
        {VLMTag::Date, s("TDRC"), {}, {}},
        {VLMTag::Track, s("TRCK"), {}, {}},
        {VLMTag::Disc, s("TPOS"), {}, {}},
        {VLMTag::Isrc, s("TSRC"), {}, {}},
        {VLMTag::Barcode, s("TXXX:BARCODE"), {}, {}},
        {VLMTag::Copyright, s("TCOP"), {}, {}},
        {VLMTag::Publisher, s("TPUB"), {}, {}},
        // ffmpeg writes comments and lyrics as user text frames.
        {VLMTag::Comment, s("COMM"), {s("TXXX:comment")}, {}},
        {VLMTag::Lyric, s("USLT"), {s("TXXX:USLT"), s("TXXX:lyrics")}, {}},
        {VLMTag::Artwork, s("APIC"), {}, {}},
    };
}

/// ID3v2 in its own chunk, with the RIFF INFO list kept in step for readers that only know INFO.
QList<TagKey> wavKeys()
{
    // A separate list, so the mirrors added below do not affect MP3 and AIFF.
    QList<TagKey> keys = id3v2Keys();
    // Tags missing from this map, such as the composer or the disc number, are kept in ID3v2
    // alone.
    const QMap<QString, QString> info{
        {VLMTag::Title, s("INFO:INAM")},     {VLMTag::Artist, s("INFO:IART")},
        {VLMTag::Album, s("INFO:IPRD")},     {VLMTag::Genre, s("INFO:IGNR")},
        {VLMTag::Date, s("INFO:ICRD")},      {VLMTag::Track, s("INFO:IPRT")},
        {VLMTag::Copyright, s("INFO:ICOP")}, {VLMTag::Comment, s("INFO:ICMT")},
    };
    for (TagKey &k : keys) {
        if (info.contains(k.generic))
            k.mirrors << info.value(k.generic);
        // ITRK is read when TRCK is empty, but not written. Setting the track to "5" stores it in
        // TRCK and INFO:IPRT and removes INFO:ITRK.
        if (k.generic == VLMTag::Track)
            k.aliases << s("INFO:ITRK");
    }
    return keys;
}

// "\251" is octal for 0xA9, the first byte of many MP4 item names. An octal escape ends after
// three digits, whereas "\xA9alb" would take the letters a and b as further hex digits. Tags
// without a four-character item use freeform names of the form ----:mean:name.
QList<TagKey> mp4Keys()
{
    return replayGainKeys(s("----:com.apple.iTunes:")) + QList<TagKey>{
        {VLMTag::Title, s("\251nam"), {}, {}},    {VLMTag::Artist, s("\251ART"), {}, {}},
        {VLMTag::AlbumArtist, s("aART"), {}, {}}, {VLMTag::Album, s("\251alb"), {}, {}},
        {VLMTag::Composer, s("\251wrt"), {}, {}}, {VLMTag::Genre, s("\251gen"), {}, {}},
        {VLMTag::Date, s("\251day"), {}, {}},     {VLMTag::Track, s("trkn"), {}, {}},
        {VLMTag::Disc, s("disk"), {}, {}},
        {VLMTag::Isrc, s("----:com.apple.iTunes:ISRC"), {}, {}},
        {VLMTag::Barcode, s("----:com.apple.iTunes:BARCODE"), {}, {}},
        {VLMTag::Copyright, s("cprt"), {}, {}},   {VLMTag::Publisher, s("\251pub"), {}, {}},
        {VLMTag::Comment, s("\251cmt"), {}, {}},  {VLMTag::Lyric, s("\251lyr"), {}, {}},
        {VLMTag::Artwork, s("covr"), {}, {}},
    };
}

// The artwork key is a parameter because FLAC uses PICTURE and the Ogg types
// METADATA_BLOCK_PICTURE. All other keys are the same. If ORGANIZATION is missing, PUBLISHER is
// tried before LABEL; writing the publisher removes both.
QList<TagKey> xiphKeys(const QString &artworkKey)
{
    return replayGainKeys(QString()) + QList<TagKey>{
        {VLMTag::Title, s("TITLE"), {}, {}},
        {VLMTag::Artist, s("ARTIST"), {}, {}},
        {VLMTag::AlbumArtist, s("ALBUMARTIST"), {s("ALBUM ARTIST")}, {}},
        {VLMTag::Album, s("ALBUM"), {}, {}},
        {VLMTag::Composer, s("COMPOSER"), {}, {}},
        {VLMTag::Genre, s("GENRE"), {}, {}},
        {VLMTag::Date, s("DATE"), {}, {}},
        {VLMTag::Track, s("TRACKNUMBER"), {}, {}},
        {VLMTag::Disc, s("DISCNUMBER"), {}, {}},
        {VLMTag::Isrc, s("ISRC"), {}, {}},
        {VLMTag::Barcode, s("BARCODE"), {}, {}},
        {VLMTag::Copyright, s("COPYRIGHT"), {}, {}},
        {VLMTag::Publisher, s("ORGANIZATION"), {s("PUBLISHER"), s("LABEL")}, {}},
        {VLMTag::Comment, s("COMMENT"), {s("DESCRIPTION")}, {}},
        {VLMTag::Lyric, s("LYRICS"), {s("UNSYNCEDLYRICS")}, {}},
        {VLMTag::Artwork, artworkKey, {}, {}},
    };
}

// Used for both APE and WavPack files. The date is written as "Year", while a "DATE" item is read
// in its absence and removed on the next write of that tag.
QList<TagKey> apeKeys()
{
    return replayGainKeys(QString()) + QList<TagKey>{
        {VLMTag::Title, s("Title"), {}, {}},
        {VLMTag::Artist, s("Artist"), {}, {}},
        {VLMTag::AlbumArtist, s("Album Artist"), {s("ALBUM_ARTIST"), s("ALBUMARTIST")}, {}},
        {VLMTag::Album, s("Album"), {}, {}},
        {VLMTag::Composer, s("Composer"), {}, {}},
        {VLMTag::Genre, s("Genre"), {}, {}},
        {VLMTag::Date, s("Year"), {s("DATE")}, {}},
        {VLMTag::Track, s("Track"), {}, {}},
        {VLMTag::Disc, s("Disc"), {}, {}},
        {VLMTag::Isrc, s("ISRC"), {}, {}},
        {VLMTag::Barcode, s("Barcode"), {}, {}},
        {VLMTag::Copyright, s("Copyright"), {}, {}},
        {VLMTag::Publisher, s("Publisher"), {}, {}},
        {VLMTag::Comment, s("Comment"), {}, {}},
        {VLMTag::Lyric, s("Lyrics"), {}, {}},
        {VLMTag::Artwork, s("Cover Art (Front)"), {}, {}},
    };
}

/// Title, Author, Copyright and Description live in the content description object;
/// ffmpeg also writes some of them as lower-case attributes.
QList<TagKey> asfKeys()
{
    // The lower-case aliases let a file that has just a "date" attribute show its value under
    // WM/Year. Writing the date then stores WM/Year and removes "date".
    return replayGainKeys(QString()) + QList<TagKey>{
        {VLMTag::Title, s("Title"), {s("title")}, {}},
        {VLMTag::Artist, s("Author"), {}, {}},
        {VLMTag::AlbumArtist, s("WM/AlbumArtist"), {}, {}},
        {VLMTag::Album, s("WM/AlbumTitle"), {}, {}},
        {VLMTag::Composer, s("WM/Composer"), {}, {}},
        {VLMTag::Genre, s("WM/Genre"), {}, {}},
        {VLMTag::Date, s("WM/Year"), {s("date")}, {}},
        {VLMTag::Track, s("WM/TrackNumber"), {}, {}},
        {VLMTag::Disc, s("WM/PartOfSet"), {}, {}},
        {VLMTag::Isrc, s("WM/ISRC"), {}, {}},
        {VLMTag::Barcode, s("WM/Barcode"), {}, {}},
        {VLMTag::Copyright, s("Copyright"), {s("copyright")}, {}},
        {VLMTag::Publisher, s("WM/Publisher"), {}, {}},
        {VLMTag::Comment, s("Description"), {s("comment")}, {}},
        {VLMTag::Lyric, s("WM/Lyrics"), {s("lyrics")}, {}},
        {VLMTag::Artwork, s("WM/Picture"), {}, {}},
    };
}

// Suffixes are lower case and without the dot, the form in which detectType() asks for them. A
// suffix belongs in one entry only, because a later entry would replace the earlier one in the
// suffix hash.
struct TypeEntry {
    int type;
    QStringList suffixes;
    QList<TagKey> keys;
};

// A static inside the function is built at the first call, once even with several threads, so code
// that runs during static initialization can use it too.
const QList<TypeEntry> &table()
{
    static const QList<TypeEntry> entries{
        {VLMFileTypeMP3, {s("mp3"), s("mp2")}, id3v2Keys()},
        {VLMFileTypeMP4,
         {s("m4a"), s("m4r"), s("m4b"), s("m4p"), s("mp4"), s("m4v"), s("3g2"), s("3gp")},
         mp4Keys()},
        {VLMFileTypeFLAC, {s("flac")}, xiphKeys(s("PICTURE"))},
        {VLMFileTypeOggVorbis, {s("ogg"), s("oga")}, xiphKeys(s("METADATA_BLOCK_PICTURE"))},
        {VLMFileTypeOpus, {s("opus")}, xiphKeys(s("METADATA_BLOCK_PICTURE"))},
        {VLMFileTypeAPE, {s("ape")}, apeKeys()},
        {VLMFileTypeWavPack, {s("wv")}, apeKeys()},
        {VLMFileTypeASF, {s("wma"), s("asf"), s("wmv")}, asfKeys()},
        {VLMFileTypeWAV, {s("wav")}, wavKeys()},
        {VLMFileTypeAIFF, {s("aif"), s("aiff"), s("aifc")}, id3v2Keys()},
        // Media files whose tags TagLib cannot write (raw AAC needs TagLib 2).
        {VLMFileTypeNoTag,
         {s("aac"), s("ac3"),  s("eac3"), s("amr"),  s("awb"), s("dts"),  s("mka"), s("mkv"), s("webm"),
          s("avi"), s("mov"),  s("mpg"),  s("mpeg"), s("ts"),  s("m2ts"), s("mts"), s("flv"), s("f4v"),
          s("rm"),  s("rmvb"), s("ra"),   s("vob"),  s("nsv"), s("ogm"),  s("swf"), s("dsd"), s("dsf"),
          s("dff"), s("au"),   s("caf"),  s("spx"),  s("tta"), s("mpc")},
         {}},
    };
    return entries;
}

// Points into the static table, so the result stays valid. A type without an entry, such as -1,
// gives null.
const TypeEntry *entryFor(int type)
{
    for (const TypeEntry &e : table()) {
        if (e.type == type)
            return &e;
    }
    return nullptr;
}

} // namespace

const QList<TagKey> &TagKeyTable::keys(int type)
{
    // Gives unknown types a lasting empty list to refer to; returning a reference to a temporary
    // would dangle. Callers can loop over the result without a check.
    static const QList<TagKey> none;
    const TypeEntry *e = entryFor(type);
    return e ? e->keys : none;
}

// Lists just the key that is written for each generic name; aliases and mirrors are left out. A
// type without keys gives an empty map.
QMap<QString, QString> TagKeyTable::dicMap(int type)
{
    QMap<QString, QString> map;
    for (const TagKey &k : keys(type))
        map.insert(k.generic, k.key);
    return map;
}

// The generic name must match exactly, including case. An empty string means that the type has no
// key for it.
QString TagKeyTable::key(int type, const QString &generic)
{
    for (const TagKey &k : keys(type)) {
        if (k.generic == generic)
            return k.key;
    }
    return {};
}

// Aliases and mirrors count as known, which keeps readValues() from listing them a second time.
// "INFO:INAM" is known for WAV, where it mirrors the title, but not for MP3.
bool TagKeyTable::isKnownKey(int type, const QString &key)
{
    // Case is ignored, so an APE item "TITLE" is recognized as the table's "Title".
    auto same = [&key](const QString &other) { return key.compare(other, Qt::CaseInsensitive) == 0; };
    for (const TagKey &k : keys(type)) {
        if (same(k.key) || std::any_of(k.aliases.cbegin(), k.aliases.cend(), same) ||
            std::any_of(k.mirrors.cbegin(), k.mirrors.cend(), same))
            return true;
    }
    return false;
}

// The lookup is case-sensitive, so the caller has to lower the suffix first: "mp3" is found, "MP3"
// gives -1. "mkv" gives VLMFileTypeNoTag, which marks a media file without writable tags, unlike
// the -1 for an unlisted suffix.
int TagKeyTable::typeForSuffix(const QString &suffix)
{
    // Filled once from the table, so a suffix added there is found here without another change.
    static const QHash<QString, int> bySuffix = [] {
        QHash<QString, int> h;
        for (const TypeEntry &e : table()) {
            for (const QString &x : e.suffixes)
                h.insert(x, e.type);
        }
        return h;
    }();
    return bySuffix.value(suffix, -1);
}
