#pragma once

#include "Engine/TagKeyTable.h"
#include "Engine/VLMAudioFile.h"

#include <QMap>
#include <QString>
#include <memory>

class TagCodec;
namespace TagLib
{
class File;
class FileStream;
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
    /// nullptr when the file cannot be opened as that type.
    static std::unique_ptr<TagFile> open(const QString &path, int type, Mode mode);
    ~TagFile();

    int bitrate() const;
    int sampleRate() const;
    /// Tag formats present in the file, separated by a blank.
    QString tagVersion() const;
    /// Text under this type's keys (a value found under an alias or mirror is given
    /// under the key), and every other text value under its own key.
    QMap<QString, QString> readText() const;
    VLMPictureList readPictures() const;
    /// Sets key.key and its mirrors to value and removes its aliases; empty removes all.
    void writeText(const TagKey &key, const QString &value);
    void writePictures(const VLMPictureList &pictures);
    bool save();

private:
    TagFile();
    QString get(const QString &key) const;
    void set(const QString &key, const QString &value);
    bool attach(int type, Mode mode);

    std::unique_ptr<TagLib::FileStream> stream;
    std::unique_ptr<TagLib::File> file;
    std::unique_ptr<TagCodec> codec;
    std::unique_ptr<TagCodec> infoCodec; ///< RIFF INFO of a WAV file, keys "INFO:xxxx"
    int type = -1;
};
