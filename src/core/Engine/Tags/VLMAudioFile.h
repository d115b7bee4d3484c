#pragma once

#include "core/Engine/Tags/VLMPicture.h"
#include "core/Engine/Tags/VLMTagNames.h"

#include <QByteArray>
#include <QCborMap>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <memory>
#include <mutex>

struct TagState;

/// A file's tags held in memory; the file is closed between calls. Thread-safe.
/// dicReadInfo maps this file type's keys to values: a QString for one text value,
/// a QStringList for several (ARTIST twice), a VLMPictureList under the artwork key.
/// The text getters give several values joined with "; ".
class VLMAudioFile
{
public:
    QString filePath() const;
    int eumFileType() const;
    /// 1 marks a handle made for a new output file: only then may saveNew write
    /// the handle's own file.
    void setStatus(int status);
    int status() const;

    /// Generic name (VLMTag) to this file type's key.
    QMap<QString, QString> dicMap() const;
    /// All tags, artwork included (loaded from the file on first request).
    QMap<QString, QVariant> dicReadInfo();
    /// Sets one key of dicReadInfo (a QString, a QStringList or, under the artwork key,
    /// pictures); a null or empty value removes it.
    void setReadInfoValue(const QString &key, const QVariant &value);
    /// Keys removed by a setter since the tags were read: saveNew removes them from
    /// the target too, where a key never present leaves the target's own value.
    QStringList removedKeys() const;

    /// Text getters; a null QString when the tag is absent. Where TagLib read no value,
    /// they give what libavformat read (read-only: never saved, see hasWritableTag).
    QString title() const;
    QString artist() const;
    QString albumArtist() const;
    QString album() const;
    QString composer() const;
    QString genre() const;
    QString date() const;
    QString track() const;
    QString copyright() const;
    QString publisher() const;
    QString comment() const;
    QString lyric() const;
    void setTitle(const QString &v);
    void setArtist(const QString &v);
    void setAlbumArtist(const QString &v);
    void setAlbum(const QString &v);
    void setComposer(const QString &v);
    void setGenre(const QString &v);
    void setDate(const QString &v);
    void setTrack(const QString &v);
    void setCopyright(const QString &v);
    void setPublisher(const QString &v);
    void setComment(const QString &v);
    void setLyric(const QString &v);

    /// Artwork; the last picture is the cover. Loaded from the file when first asked.
    VLMPictureList albumImg();
    void setAlbumImg(const VLMPictureList &pictures);

    /// Audio bit rate in kbps, 0 when unknown.
    int bitrate() const;
    /// Hz, 0 when unknown.
    int sampleRate() const;
    /// Tag formats present, e.g. "ID3v2.4 ID3v1".
    QString strTagVersion() const;
    /// The file's type takes tags and TagLib read the file: edits can be saved. False for
    /// types TagLib cannot write and for files whose tags were too large to read.
    bool hasWritableTag() const;
    /// Generic names whose value comes from libavformat, not from a writable tag.
    QStringList readOnlyTags() const;

    /// Writes this handle's tags into the file at path (the output), translated to the
    /// output's file type: every generic tag the handle has a value for is set (several
    /// values apart where the output's format keeps them apart), every removed one is
    /// removed, and all else keeps the output's own value.
    /// Refuses the handle's own file unless the status is 1.
    bool saveNew(const QString &path, QString *error = nullptr);

    /// Deep copy.
    std::shared_ptr<VLMAudioFile> copy() const;
    void encodeWithCoder(QCborMap &coder) const;
    /// nullptr when the archive is malformed.
    static std::shared_ptr<VLMAudioFile> initWithCoder(const QCborMap &coder);

private:
    friend class VLMAudioFileMgr;
    VLMAudioFile() = default;
    /// Reads the artwork from the file once; the file is read outside the lock.
    void loadArtwork();
    QString textOf(const QString &generic) const;
    void setTextOf(const QString &generic, const QString &value);
    /// Stores a value, or removes the key when value is null; call with the lock held.
    void storeLocked(const QString &key, const QVariant &value);

    mutable std::mutex mutex;
    std::shared_ptr<TagState> d; ///< never shared between handles; copy() clones it
};
