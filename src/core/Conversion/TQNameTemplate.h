#pragma once

#include <QMap>
#include <QString>

class VLMAudioFile;

/// Output names from tags: "{artist}/{album}/[{track:02} - ]{title}" gives the output's
/// path below the output folder, without the extension. Fields: title, artist, album,
/// albumartist, track, disc, year, genre, filename; track and disc take ":0N" padding.
/// Text in [ ] appears only when every field inside has a value of its own.
class TQNameTemplate
{
public:
    /// Tag values by field name ("title", "artist", ...); a missing or empty one has no value.
    using Values = QMap<QString, QString>;

    /// Kept free in the last component for the extension's dot, the free-name suffix
    /// and the hidden name a replacing output is written under.
    static constexpr int kLastComponentReserve = 32;
    /// Brackets inside brackets, at most; a deeper template is refused.
    static constexpr int kMaxNesting = 8;

    /// Empty when the template is usable, else why not (unknown field, unbalanced
    /// bracket or brace, brackets nested deeper than kMaxNesting, absolute path, a ".."
    /// component).
    static QString validate(const QString &nameTemplate);
    /// The relative output path (components joined by "/") for one entry. safeCharacters
    /// keeps to names every device accepts; otherwise only "/" and NUL are replaced.
    /// extension is only measured, for the room the last component leaves. An invalid
    /// template gives an empty result.
    static QString expand(const QString &nameTemplate, const Values &values, const QString &sourceBaseName,
                          bool safeCharacters, const QString &extension = QString());
    /// The template values of a tag handle.
    static Values valuesOf(VLMAudioFile &tags);
};
