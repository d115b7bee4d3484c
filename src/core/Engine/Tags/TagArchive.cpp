/*
 * Turns a TagState into a CBOR map and back. Encoding writes the plain fields and the info map,
 * and adds removed keys, fallback values and the skipped flag only when they are set. Decoding
 * fills a local TagState in steps, first the plain fields, then info, removed keys and fallback,
 * and any failed check discards the whole state, so a caller gets a complete result or none. The
 * file type must be decoded and checked before info, because it decides which info key holds
 * pictures.
 */
#include "core/Engine/Tags/TagArchive.h"

#include "core/Engine/Probe/KSKeyedCoder.h"
#include "core/Engine/Tags/TagKeyTable.h"
#include "core/Engine/Tags/TagState.h"
#include "core/Engine/Tags/TagValues.h"
#include "core/Engine/Tags/VLMPicture.h"
#include "core/Engine/Tags/VLMTagNames.h"

#include <QCborArray>

namespace
{

// These strings are the stored format, shared by encode and decode. Changing one makes decode miss
// that entry in archives already written.
const QLatin1String kPath("strFilePath");
const QLatin1String kType("eumFileType");
const QLatin1String kStatus("iStatus");
const QLatin1String kBitrate("iBitrate");
const QLatin1String kSampleRate("iSampleRate");
const QLatin1String kTagVersion("strTagVersion");
const QLatin1String kArtworkLoaded("bArtworkLoaded");
const QLatin1String kInfo("dicReadInfo");
const QLatin1String kRemoved("aryRemovedKeys");
const QLatin1String kFallback("dicReadOnlyInfo");
const QLatin1String kTagSkipped("bTagSkipped");
const QLatin1String kData("data");
const QLatin1String kMime("mime");

// Bounds for archives from outside; real tags stay far below them.
constexpr qsizetype kMaxPath = 4096;
// Text limits count QString's UTF-16 units, not bytes. This one covers keys, picture types and the
// tag version.
constexpr qsizetype kMaxShortText = 256;
constexpr qsizetype kMaxKeys = 1024;
// A sum over all keys of one map, not a limit for each value; info and fallback are counted
// separately.
constexpr qsizetype kMaxTextTotal = 16 * 1024 * 1024;
constexpr qsizetype kMaxPictures = 64;
constexpr qsizetype kMaxPictureBytesTotal = 128 * 1024 * 1024;
constexpr int kMaxBitrate = 1000000;
constexpr int kMaxSampleRate = 10000000;

// The check is a plain range, so a type added to the enum is accepted only if its number lies
// between these two.
bool isFileType(int type)
{
    return type >= VLMFileTypeMP3 && type <= VLMFileTypeAIFF;
}

// One bad picture rejects the whole list. An empty array is valid and gives an empty list, which
// differs from std::nullopt.
std::optional<VLMPictureList> decodePictures(const QCborArray &array)
{
    if (array.size() > kMaxPictures)
        return std::nullopt;
    VLMPictureList pictures;
    qsizetype total = 0;
    for (const QCborValue &item : array) {
        if (!item.isMap())
            return std::nullopt;
        const QCborMap map = item.toMap();
        // A map holds data, or data and mime, and nothing else. {data} passes with an empty type,
        // while {data, x} has two entries but no mime and is refused below.
        if (map.size() > 2 || !map.value(kData).isByteArray())
            return std::nullopt;
        const QCborValue mime = map.value(kMime);
        if (!mime.isUndefined() && (!mime.isString() || mime.toString().size() > kMaxShortText))
            return std::nullopt;
        if (map.size() == 2 && mime.isUndefined())
            return std::nullopt; // an unknown key
        VLMPicture picture{map.value(kData).toByteArray(), mime.toString()};
        // The sum is tested after each addition, so exactly 134217728 bytes in total still pass
        // and one more fails.
        total += picture.data.size();
        if (picture.data.isEmpty() || total > kMaxPictureBytesTotal)
            return std::nullopt;
        pictures.append(std::move(picture));
    }
    return pictures;
}

// Fills state.info and may set state.artworkLoaded. It may return false with state half filled, so
// the caller must then drop the state.
bool decodeInfo(const QCborMap &map, TagState &state)
{
    if (map.size() > kMaxKeys || !KSKeyedCoder::hasTextKeys(map))
        return false;
    // The picture key depends on the file type, so state.type must already be valid here. When the
    // type has no such key, each entry is read as text.
    const QString artwork = TagKeyTable::key(state.type, VLMTag::Artwork);
    qsizetype textTotal = 0;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const QString key = it.key().toString();
        if (key.isEmpty() || key.size() > kMaxShortText)
            return false;
        const QCborValue value = it.value();
        if (!artwork.isEmpty() && key == artwork) {
            if (!value.isArray())
                return false;
            const std::optional<VLMPictureList> pictures = decodePictures(value.toArray());
            if (!pictures)
                return false;
            // The presence of the key counts as loaded, even with an empty array: the archive then
            // says there are no pictures, and info gets no entry.
            state.artworkLoaded = true;
            if (!pictures->isEmpty())
                state.info.insert(key, QVariant::fromValue(*pictures));
            continue;
        }
        // One value as text, several as an array of texts.
        QStringList values;
        if (value.isString()) {
            values << value.toString();
        } else if (value.isArray() && value.toArray().size() <= kMaxKeys) {
            for (const QCborValue &v : value.toArray()) {
                if (!v.isString())
                    return false;
                values << v.toString();
            }
        } else {
            return false;
        }
        // The total runs across keys, so many values that are small on their own can still reach
        // the limit.
        for (const QString &text : values)
            textTotal += text.size();
        if (textTotal > kMaxTextTotal)
            return false;
        const QVariant stored = TagValues::variant(values);
        // An invalid variant means there is no value to keep, so the key is left out of info.
        if (stored.isValid())
            state.info.insert(key, stored);
    }
    return true;
}

// A missing entry is fine, since encode leaves it out when no key was removed.
bool decodeRemoved(const QCborValue &value, TagState &state)
{
    if (value.isUndefined())
        return true;
    if (!value.isArray() || value.toArray().size() > kMaxKeys)
        return false;
    for (const QCborValue &key : value.toArray()) {
        if (!key.isString() || key.toString().isEmpty() || key.toString().size() > kMaxShortText)
            return false;
        state.removed.insert(key.toString());
    }
    return true;
}

/// Generic names to arrays of texts.
bool decodeFallback(const QCborValue &value, TagState &state)
{
    if (value.isUndefined())
        return true;
    if (!value.isMap() || value.toMap().size() > kMaxKeys)
        return false;
    qsizetype textTotal = 0;
    const QCborMap map = value.toMap();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const QString key = it.key().toString();
        // Key types are checked here one by one, where decodeInfo checks them all up front. Even a
        // single value must be an array, as encode writes it.
        if (!it.key().isString() || key.isEmpty() || key.size() > kMaxShortText || !it.value().isArray() ||
            it.value().toArray().size() > kMaxKeys)
            return false;
        QStringList values;
        for (const QCborValue &v : it.value().toArray()) {
            if (!v.isString())
                return false;
            textTotal += v.toString().size();
            values << v.toString();
        }
        if (textTotal > kMaxTextTotal)
            return false;
        // Empty texts count towards the total above but are not kept, and a key left without
        // values is dropped.
        values.removeAll(QString());
        if (!values.isEmpty())
            state.fallback.insert(key, values);
    }
    return true;
}

} // namespace

// Writes into the caller's map without clearing it; an entry with the same key is replaced.
void TagArchive::encode(const TagState &tags, QCborMap &coder)
{
    coder.insert(kPath, tags.path);
    coder.insert(kType, tags.type);
    coder.insert(kStatus, tags.status);
    coder.insert(kBitrate, tags.bitrate);
    coder.insert(kSampleRate, tags.sampleRate);
    coder.insert(kTagVersion, tags.tagVersion);
    coder.insert(kArtworkLoaded, tags.artworkLoaded);
    QCborMap info;
    for (auto it = tags.info.cbegin(); it != tags.info.cend(); ++it) {
        // The variant's exact type picks the form: a picture list becomes an array of maps, a
        // string list an array of texts, and anything else a single text. decodeInfo tells
        // pictures from text by key instead, so pictures must be stored under the type's artwork
        // key to be read back.
        if (it.value().metaType() == QMetaType::fromType<VLMPictureList>()) {
            QCborArray pictures;
            for (const VLMPicture &p : it.value().value<VLMPictureList>())
                pictures.append(QCborMap{{kData, p.data}, {kMime, p.mime}});
            info.insert(it.key(), pictures);
        } else if (it.value().metaType() == QMetaType::fromType<QStringList>()) {
            info.insert(it.key(), QCborArray::fromStringList(it.value().toStringList()));
        } else {
            info.insert(it.key(), it.value().toString());
        }
    }
    coder.insert(kInfo, info);
    if (!tags.removed.isEmpty()) {
        QStringList removed(tags.removed.cbegin(), tags.removed.cend());
        // A set has no fixed order; sorting gives the same array for the same keys.
        removed.sort();
        coder.insert(kRemoved, QCborArray::fromStringList(removed));
    }
    if (!tags.fallback.isEmpty()) {
        QCborMap fallback;
        for (auto it = tags.fallback.cbegin(); it != tags.fallback.cend(); ++it)
            fallback.insert(it.key(), QCborArray::fromStringList(it.value()));
        coder.insert(kFallback, fallback);
    }
    if (tags.tagSkipped)
        coder.insert(kTagSkipped, true);
}

std::optional<TagState> TagArchive::decode(const QCborMap &coder)
{
    using namespace KSKeyedCoder;
    // Path and type are the two entries that must be present; they are tested here before the
    // field readers run.
    if (!hasTextKeys(coder) || !coder.value(kPath).isString() || !coder.value(kType).isInteger())
        return std::nullopt;
    TagState state;
    state.artworkLoaded = false; // unless the archive says otherwise or carries the pictures
    TagState *s = &state;
    // The chain stops at the first failure. The lambdas write through s into the local state,
    // which is not returned in that case.
    const bool ok = decodeString(coder, kPath, [s](const QString &v) { s->path = v; }) &&
                    decodeInt(coder, kType, [s](int v) { s->type = v; }) &&
                    decodeInt(coder, kStatus, [s](int v) { s->status = v; }) &&
                    decodeInt(coder, kBitrate, [s](int v) { s->bitrate = v; }) &&
                    decodeInt(coder, kSampleRate, [s](int v) { s->sampleRate = v; }) &&
                    decodeString(coder, kTagVersion, [s](const QString &v) { s->tagVersion = v; }) &&
                    decodeBool(coder, kArtworkLoaded, [s](bool v) { s->artworkLoaded = v; });
    // A zero character is refused because C file calls would end the path there. Zero passes for
    // bitrate and sample rate.
    if (!ok || state.path.isEmpty() || state.path.size() > kMaxPath || state.path.contains(QChar(0)) ||
        !isFileType(state.type) || state.bitrate < 0 || state.bitrate > kMaxBitrate || state.sampleRate < 0 ||
        state.sampleRate > kMaxSampleRate || state.tagVersion.size() > kMaxShortText)
        return std::nullopt;
    if (state.type == VLMFileTypeNoTag)
        state.artworkLoaded = true; // nothing to load
    const QCborValue info = coder.value(kInfo);
    // A missing info map is accepted and leaves info empty. This step can raise artworkLoaded
    // above the stored flag, but does not lower it.
    if (!info.isUndefined() && (!info.isMap() || !decodeInfo(info.toMap(), state)))
        return std::nullopt;
    if (!decodeRemoved(coder.value(kRemoved), state) || !decodeFallback(coder.value(kFallback), state))
        return std::nullopt;
    const QCborValue skipped = coder.value(kTagSkipped);
    if (!skipped.isUndefined() && !skipped.isBool())
        return std::nullopt;
    // toBool() on a missing entry gives false, which matches encode writing the flag only when it
    // is true.
    state.tagSkipped = skipped.toBool();
    if (state.tagSkipped)
        state.artworkLoaded = true; // the file's tags are not read
    return state;
}
