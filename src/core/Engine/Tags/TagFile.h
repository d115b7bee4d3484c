#pragma once

#include "core/Engine/Tags/TagKeyTable.h"
#include "core/Engine/Tags/TagSizeGuard.h"
#include "core/Engine/Tags/VLMPicture.h"
#include "core/Engine/Tags/VLMTagNames.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>

class TagCodec;
class TagWriteStream;
namespace TagLib
{
class File;
class IOStream;
} // namespace TagLib

/// One open TagLib file of a known type, read through the type's key table.
/// Read modes open the file read-only, so reading never changes or creates a file.
class TagFile
{
public:
    enum class Mode {
        Read,  ///< tags and audio properties
        Tags,  ///< tags only
        Write, ///< tags, opened for writing
    };

    /// The VLMFileType of the file at path, or -1 when it cannot be handled (missing,
    /// not a regular readable file, empty, or content that no TagLib type accepts).
    static int detectType(const QString &path);
    /// nullptr when the file cannot be opened as that type, or when a tag structure claims
    /// more than TagSizeGuard allows (logged; *guard says what, and in Read mode what
    /// the walk found of the tags).
    static std::unique_ptr<TagFile> open(const QString &path, int type, Mode mode,
                                         TagSizeGuard::Result *guard = nullptr);
    ~TagFile();

    int bitrate() const;
    int sampleRate() const;
    /// Tag formats present in the file, separated by a blank.
    QString tagVersion() const;
    /// Text values under this type's keys (values found under an alias or mirror are
    /// given under the key), and every other text under its own key as one value.
    QMap<QString, QStringList> readValues() const;
    VLMPictureList readPictures() const;
    /// Sets key.key and its mirrors to values and removes its aliases; none removes all.
    void writeValues(const TagKey &key, const QStringList &values);
    void writePictures(const VLMPictureList &pictures);
    /// False when TagLib refused or a read or write of the file failed (writeError()).
    bool save();
    /// The errno of the first failed read or write of a Write-mode file; 0 when none.
    int writeError() const;

private:
    TagFile();
    QStringList get(const QString &key) const;
    void set(const QString &key, const QStringList &values);
    bool attach(int type, Mode mode);
    bool saveAsType();

    std::unique_ptr<TagLib::IOStream> stream;
    TagWriteStream *writer = nullptr; ///< the stream in Write mode
    std::unique_ptr<TagLib::File> file;
    std::unique_ptr<TagCodec> codec;
    std::unique_ptr<TagCodec> infoCodec; ///< RIFF INFO of a WAV file, keys "INFO:xxxx"
    int type = -1;
};
