/*
 * Compares, copies and archives the rows of the format tabs. Identity rests on the source path and
 * the cue track, with the format name added for the stricter match. Archiving writes entries as
 * keyed CBOR maps inside one array, and reading back is all or nothing: a single malformed entry
 * rejects the whole data. The media item and the tag handle encode and decode themselves, while
 * this code nests their maps and passes their failures on.
 */
#include "core/Model/TQMusicInfo.h"

#include "core/Engine/Probe/KSKeyedCoder.h"
#include "core/Engine/Tags/VLMAudioFile.h"
#include "core/Model/LSMedia.h"

#include <QCborArray>
#include <QCborStreamReader>
#include <QCborValue>

namespace
{
// These keys are the archive format. encodeWithCoder and initWithCoder share them, and changing a
// string means that archives written with the old one no longer match.
const QLatin1String kSourceFilePath("strSourceFilePath");
const QLatin1String kMediaInfo("mediaInfo");
const QLatin1String kMusicName("MusicName");
const QLatin1String kMetInfo("metInfo");
const QLatin1String kMusicType("strMusicType");
const QLatin1String kConvertProgress("dConvertProgress");
const QLatin1String kSendingToiTunes("bIsSendingToiTunes");
const QLatin1String kPlaylistName("striTunesPlaylistName");
const QLatin1String kSourceRoot("strSourceRoot");

QString address(const void *p)
{
    return QStringLiteral("0x%1").arg(quintptr(p), 0, 16);
}
} // namespace

bool TQMusicInfo::isEqualToMusic(const TQMusicInfo &other) const
{
    return getStrMusicType() == other.getStrMusicType() && isSameSource(other);
}

bool TQMusicInfo::isSameSource(const TQMusicInfo &other) const
{
    if (strFilePath != other.strFilePath)
        return false;
    // The tracks of one image are different entries.
    const bool track = mediaInfo && mediaInfo->isCueTrack();
    const bool otherTrack = other.mediaInfo && other.mediaInfo->isCueTrack();
    if (!track && !otherTrack)
        return true;
    // Tracks 2 and 3 of one sheet differ, and a track differs from the plain image file at the
    // same path, since then just one side is a track. The sheet is compared as well, so equal
    // track numbers from two sheets of one image stay separate entries.
    return track && otherTrack && mediaInfo->iCueTrack() == other.mediaInfo->iCueTrack() &&
           mediaInfo->strCueSheet() == other.mediaInfo->strCueSheet();
}

std::shared_ptr<TQMusicInfo> TQMusicInfo::copy() const
{
    // Fields are copied by hand because the class forbids copy construction, so a new field needs
    // a line here to survive a copy. bSourceTrashed and strKeptReason aren't carried over: the
    // copy starts with their defaults.
    auto entry = std::make_shared<TQMusicInfo>();
    entry->strFilePath = strFilePath;
    entry->strMusicName = strMusicName;
    entry->mediaInfo = mediaInfo ? mediaInfo->copy() : nullptr;
    entry->strMusicType = strMusicType;
    entry->eumCvtState = eumCvtState;
    entry->dConvertProgress = dConvertProgress;
    entry->bIsSendingToiTunes = bIsSendingToiTunes;
    entry->striTunesPlaylistName = striTunesPlaylistName;
    entry->metHandler = metHandler ? metHandler->copy() : nullptr;
    entry->strSourceRoot = strSourceRoot;
    return entry;
}

void TQMusicInfo::encodeWithCoder(QCborMap &coder) const
{
    coder.insert(kSourceFilePath, strFilePath);
    if (mediaInfo) {
        QCborMap media;
        mediaInfo->encodeWithCoder(media);
        coder.insert(kMediaInfo, media);
    }
    coder.insert(kMusicName, strMusicName);
    if (metHandler) {
        QCborMap tags;
        metHandler->encodeWithCoder(tags);
        coder.insert(kMetInfo, tags);
    }
    coder.insert(kMusicType, strMusicType);
    // The state and the percentage are stored as one number, which initWithCoder splits again
    // through fromArchivedValue.
    coder.insert(kConvertProgress, TQConvertStates::archivedValue(eumCvtState, dConvertProgress));
    coder.insert(kSendingToiTunes, bIsSendingToiTunes);
    coder.insert(kPlaylistName, striTunesPlaylistName);
    if (!strSourceRoot.isEmpty())
        coder.insert(kSourceRoot, strSourceRoot);
}

std::shared_ptr<TQMusicInfo> TQMusicInfo::initWithCoder(const QCborMap &coder)
{
    using namespace KSKeyedCoder;
    // Without a path and a media item an entry cannot be shown or converted.
    const QCborValue media = coder.value(kMediaInfo);
    // A missing key yields an undefined value, which fails isString() or isMap(), so an absent
    // field and one of the wrong type are refused alike.
    if (!hasTextKeys(coder) || !coder.value(kSourceFilePath).isString() || !media.isMap())
        return nullptr;

    auto entry = std::make_shared<TQMusicInfo>();
    entry->mediaInfo = LSMedia::decode(media.toMap());
    if (!entry->mediaInfo)
        return nullptr;
    // Tags are optional: without the key metHandler stays null, as encodeWithCoder leaves it out
    // for an entry that has none. Tags that are present but can't be decoded reject the entry.
    const auto tags = coder.constFind(kMetInfo);
    if (tags != coder.constEnd()) {
        if (!tags.value().isMap())
            return nullptr;
        entry->metHandler = VLMAudioFile::initWithCoder(tags.value().toMap());
        if (!entry->metHandler)
            return nullptr;
    }
    TQMusicInfo *e = entry.get();
    // The chain stops at the first field that fails, and the partly filled entry is then dropped
    // instead of returned. The lambdas borrow the raw pointer, which entry keeps valid throughout.
    const bool ok =
        decodeString(coder, kSourceFilePath, [e](const QString &v) { e->strFilePath = v; }) &&
        decodeString(coder, kMusicName, [e](const QString &v) { e->strMusicName = v; }) &&
        decodeString(coder, kMusicType, [e](const QString &v) { e->strMusicType = v; }) &&
        decodeDouble(coder, kConvertProgress,
                     [e](double v) {
                         const TQRowProgress row = TQConvertStates::fromArchivedValue(v);
                         e->eumCvtState = row.state;
                         e->dConvertProgress = row.progress;
                     }) &&
        decodeBool(coder, kSendingToiTunes, [e](bool v) { e->bIsSendingToiTunes = v; }) &&
        decodeString(coder, kPlaylistName, [e](const QString &v) { e->striTunesPlaylistName = v; }) &&
        decodeString(coder, kSourceRoot, [e](const QString &v) { e->strSourceRoot = v; });
    return ok ? entry : nullptr;
}

QString TQMusicInfo::description() const
{
    // An entry may have no media item, so the path is then printed as empty and the numbers as
    // zero.
    const LSMedia *media = mediaInfo.get();
    return QStringLiteral("P = %1, path = %2, name = %3, sample = %4, birat = %5,             channel = %6, "
                          "inFormateType = %7")
        .arg(address(this), media ? media->filePath() : QString(), strMusicName,
             QString::number(media ? media->audioSamplerate() : 0.0, 'f', 6),
             QString::number(media ? media->audioBitrate() : 0.0, 'f', 6),
             QString::number(media ? media->audioChannels() : 0), strMusicType);
}

QByteArray TQMusicInfo::archiveEntries(const QList<std::shared_ptr<TQMusicInfo>> &entries)
{
    QCborArray array;
    for (const auto &entry : entries) {
        // Null entries are skipped, so the archive can hold fewer items than the list, and an
        // empty list still gives a valid empty array.
        if (!entry)
            continue;
        QCborMap coder;
        entry->encodeWithCoder(coder);
        array.append(coder);
    }
    return QCborValue(array).toCbor();
}

std::optional<QList<std::shared_ptr<TQMusicInfo>>> TQMusicInfo::unarchiveEntries(const QByteArray &data)
{
    // The stream reader tells where parsing stopped. Comparing that offset with the data size is
    // what refuses bytes that follow a complete array.
    QCborStreamReader reader(data);
    const QCborValue root = QCborValue::fromCbor(reader);
    // One array and nothing after it.
    if (reader.lastError() != QCborError::NoError || !root.isArray() || reader.hasNext() ||
        reader.currentOffset() != data.size())
        return std::nullopt;

    // An empty array gives an empty list, which callers can tell apart from the std::nullopt of
    // malformed data.
    QList<std::shared_ptr<TQMusicInfo>> entries;
    const QCborArray array = root.toArray();
    entries.reserve(array.size());
    for (const QCborValue &value : array) {
        if (!value.isMap())
            return std::nullopt;
        auto entry = initWithCoder(value.toMap());
        if (!entry)
            return std::nullopt;
        entries.append(entry);
    }
    return entries;
}
