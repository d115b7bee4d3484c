/*
 * Guards one file's tag state with a mutex and offers it by key, by generic name and as a whole.
 * Text setters and getters translate the generic name to the file type's key; edits land in the
 * info map or the removed set, and fallback values show through only where neither has the key.
 * Artwork is read from the file on first need, so the methods that hand it out or save it call
 * loadArtwork before taking the lock. Saving works on a copy of the state, leaving the handle
 * usable meanwhile.
 */
#include "core/Engine/Tags/VLMAudioFile.h"

#include "core/Engine/Tags/TagArchive.h"
#include "core/Engine/Tags/TagFile.h"
#include "core/Engine/Tags/TagKeyTable.h"
#include "core/Engine/Tags/TagState.h"
#include "core/Engine/Tags/TagValues.h"
#include "core/Engine/Tags/TagWriter.h"

using Lock = std::lock_guard<std::mutex>;

QString VLMAudioFile::filePath() const
{
    Lock lock(mutex);
    return d->path;
}

int VLMAudioFile::eumFileType() const
{
    Lock lock(mutex);
    return d->type;
}

void VLMAudioFile::setStatus(int status)
{
    Lock lock(mutex);
    d->status = status;
}

int VLMAudioFile::status() const
{
    Lock lock(mutex);
    return d->status;
}

QMap<QString, QString> VLMAudioFile::dicMap() const
{
    // eumFileType takes the mutex itself. It is not recursive, so holding it here would deadlock.
    return TagKeyTable::dicMap(eumFileType());
}

QMap<QString, QVariant> VLMAudioFile::dicReadInfo()
{
    // Must run before the lock below, since it locks the same mutex.
    loadArtwork();
    Lock lock(mutex);
    return d->info;
}

void VLMAudioFile::setReadInfoValue(const QString &key, const QVariant &value)
{
    if (key.isEmpty())
        return;
    Lock lock(mutex);
    const QString artwork = TagKeyTable::key(d->type, VLMTag::Artwork);
    const bool isPictures = value.metaType() == QMetaType::fromType<VLMPictureList>();
    if (!artwork.isEmpty() && key == artwork) {
        // An invalid value passes, because it means removal; a valid one of another type than a
        // picture list is ignored.
        if (value.isValid() && !isPictures)
            return;
        // Stops a later or still running loadArtwork from putting the file's pictures over this
        // value.
        d->artworkLoaded = true;
        storeLocked(key, value.value<VLMPictureList>().isEmpty() ? QVariant() : value);
        return;
    }
    if (isPictures) // pictures only under the artwork key
        return;
    // Going through list and variant gives the value the same form as those read from the file.
    storeLocked(key, value.isValid() ? TagValues::variant(TagValues::list(value)) : QVariant());
}

// Moves the key between info and removed, so that it does not stand in both. A removal is noted
// even when info never had the key, because the file saved to may have it.
void VLMAudioFile::storeLocked(const QString &key, const QVariant &value)
{
    if (value.isValid()) {
        d->info.insert(key, value);
        d->removed.remove(key);
    } else {
        d->info.remove(key);
        d->removed.insert(key);
    }
}

QStringList VLMAudioFile::removedKeys() const
{
    Lock lock(mutex);
    return QStringList(d->removed.cbegin(), d->removed.cend());
}

QString VLMAudioFile::textOf(const QString &generic) const
{
    Lock lock(mutex);
    const QString key = TagKeyTable::key(d->type, generic);
    // An empty key means the type has no such tag; cend then sends the search on to the fallback.
    const auto it = key.isEmpty() ? d->info.cend() : d->info.constFind(key);
    if (it != d->info.cend())
        return TagValues::text(it.value());
    // A removal also hides the fallback: after setTitle("") the title is null even if libavformat
    // read one.
    if (!key.isEmpty() && d->removed.contains(key))
        return QString();
    const auto fallback = d->fallback.constFind(generic);
    return fallback == d->fallback.cend() ? QString() : TagValues::join(fallback.value());
}

void VLMAudioFile::setTextOf(const QString &generic, const QString &value)
{
    Lock lock(mutex);
    const QString key = TagKeyTable::key(d->type, generic);
    if (key.isEmpty())
        return;
    // The text the getter shows, set again, keeps several values apart.
    const auto it = d->info.constFind(key);
    // Example: the artists "A" and "B" are shown as "A; B". Setting "A; B" again returns here and
    // the list stays; setting "A; C" stores one single string.
    if (it != d->info.cend() && !value.isEmpty() && TagValues::text(it.value()) == value)
        return;
    storeLocked(key, value.isEmpty() ? QVariant() : QVariant(value));
}

// The text getters and setters below differ only in the generic name; locking, key lookup and the
// treatment of removed tags are in textOf and setTextOf.
QString VLMAudioFile::title() const
{
    return textOf(VLMTag::Title);
}
QString VLMAudioFile::artist() const
{
    return textOf(VLMTag::Artist);
}
QString VLMAudioFile::albumArtist() const
{
    return textOf(VLMTag::AlbumArtist);
}
QString VLMAudioFile::album() const
{
    return textOf(VLMTag::Album);
}
QString VLMAudioFile::composer() const
{
    return textOf(VLMTag::Composer);
}
QString VLMAudioFile::genre() const
{
    return textOf(VLMTag::Genre);
}
QString VLMAudioFile::date() const
{
    return textOf(VLMTag::Date);
}
QString VLMAudioFile::track() const
{
    return textOf(VLMTag::Track);
}
QString VLMAudioFile::copyright() const
{
    return textOf(VLMTag::Copyright);
}
QString VLMAudioFile::publisher() const
{
    return textOf(VLMTag::Publisher);
}
QString VLMAudioFile::comment() const
{
    return textOf(VLMTag::Comment);
}
QString VLMAudioFile::lyric() const
{
    return textOf(VLMTag::Lyric);
}
void VLMAudioFile::setTitle(const QString &v)
{
    setTextOf(VLMTag::Title, v);
}
void VLMAudioFile::setArtist(const QString &v)
{
    setTextOf(VLMTag::Artist, v);
}
void VLMAudioFile::setAlbumArtist(const QString &v)
{
    setTextOf(VLMTag::AlbumArtist, v);
}
void VLMAudioFile::setAlbum(const QString &v)
{
    setTextOf(VLMTag::Album, v);
}
void VLMAudioFile::setComposer(const QString &v)
{
    setTextOf(VLMTag::Composer, v);
}
void VLMAudioFile::setGenre(const QString &v)
{
    setTextOf(VLMTag::Genre, v);
}
void VLMAudioFile::setDate(const QString &v)
{
    setTextOf(VLMTag::Date, v);
}
void VLMAudioFile::setTrack(const QString &v)
{
    setTextOf(VLMTag::Track, v);
}
void VLMAudioFile::setCopyright(const QString &v)
{
    setTextOf(VLMTag::Copyright, v);
}
void VLMAudioFile::setPublisher(const QString &v)
{
    setTextOf(VLMTag::Publisher, v);
}
void VLMAudioFile::setComment(const QString &v)
{
    setTextOf(VLMTag::Comment, v);
}
void VLMAudioFile::setLyric(const QString &v)
{
    setTextOf(VLMTag::Lyric, v);
}

// Locks twice: once to copy path and type, once to store the result, so other calls need not wait
// for the file. Two threads may both read the file; the second to finish finds the flag set and
// drops its pictures.
void VLMAudioFile::loadArtwork()
{
    QString path;
    int type = 0;
    {
        Lock lock(mutex);
        if (d->artworkLoaded)
            return;
        path = d->path;
        type = d->type;
    }
    VLMPictureList pictures;
    // If the file cannot be opened the list stays empty, and the flag is still set below, so the
    // read is not tried again.
    if (const std::unique_ptr<TagFile> file = TagFile::open(path, type, TagFile::Mode::Tags))
        pictures = file->readPictures();

    Lock lock(mutex);
    if (d->artworkLoaded) // set meanwhile: that value wins
        return;
    d->artworkLoaded = true;
    const QString key = TagKeyTable::key(d->type, VLMTag::Artwork);
    // Inserts directly instead of through storeLocked: finding no pictures must not count as a
    // removal, or saveNew would strip the artwork of the output.
    if (!pictures.isEmpty() && !key.isEmpty())
        d->info.insert(key, QVariant::fromValue(pictures));
}

VLMPictureList VLMAudioFile::albumImg()
{
    loadArtwork();
    Lock lock(mutex);
    return d->info.value(TagKeyTable::key(d->type, VLMTag::Artwork)).value<VLMPictureList>();
}

void VLMAudioFile::setAlbumImg(const VLMPictureList &pictures)
{
    Lock lock(mutex);
    const QString key = TagKeyTable::key(d->type, VLMTag::Artwork);
    if (key.isEmpty())
        return;
    // Set for an empty list too, so that removed artwork is not read back from the file.
    d->artworkLoaded = true;
    storeLocked(key, pictures.isEmpty() ? QVariant() : QVariant::fromValue(pictures));
}

int VLMAudioFile::bitrate() const
{
    Lock lock(mutex);
    return d->bitrate;
}

int VLMAudioFile::sampleRate() const
{
    Lock lock(mutex);
    return d->sampleRate;
}

QString VLMAudioFile::strTagVersion() const
{
    Lock lock(mutex);
    return d->tagVersion;
}

bool VLMAudioFile::hasWritableTag() const
{
    Lock lock(mutex);
    // tagSkipped is set when the file was opened for its tags and that failed, so a type with keys
    // is not enough.
    return !d->tagSkipped && !TagKeyTable::keys(d->type).isEmpty();
}

QStringList VLMAudioFile::readOnlyTags() const
{
    Lock lock(mutex);
    QStringList names;
    for (auto it = d->fallback.cbegin(); it != d->fallback.cend(); ++it) {
        const QString key = TagKeyTable::key(d->type, it.key());
        // Follows the order of textOf: a fallback value is what the getter shows if the type has
        // no key for it, or if the key is neither set nor removed. After setTitle("x") on a type
        // with a title key, Title leaves this list.
        if (key.isEmpty() || (!d->info.contains(key) && !d->removed.contains(key)))
            names << it.key();
    }
    return names;
}

bool VLMAudioFile::saveNew(const QString &path, QString *error)
{
    // The snapshot must already hold the artwork, since TagWriter sees only the state and would
    // otherwise leave the output's pictures as they are.
    loadArtwork();
    TagState snapshot;
    {
        Lock lock(mutex);
        // Tags, removals and status are copied under one lock, so they belong to the same moment;
        // the slow write then runs without it.
        snapshot = *d;
    }
    return TagWriter::write(snapshot, path, error);
}

std::shared_ptr<VLMAudioFile> VLMAudioFile::copy() const
{
    std::shared_ptr<VLMAudioFile> handle(new VLMAudioFile);
    // Only the source needs locking: no other thread can know the new handle yet.
    Lock lock(mutex);
    handle->d = std::make_shared<TagState>(*d);
    return handle;
}

void VLMAudioFile::encodeWithCoder(QCborMap &coder) const
{
    Lock lock(mutex);
    TagArchive::encode(*d, coder);
}

std::shared_ptr<VLMAudioFile> VLMAudioFile::initWithCoder(const QCborMap &coder)
{
    std::optional<TagState> state = TagArchive::decode(coder);
    if (!state)
        return nullptr;
    std::shared_ptr<VLMAudioFile> handle(new VLMAudioFile);
    handle->d = std::make_shared<TagState>(std::move(*state));
    return handle;
}
