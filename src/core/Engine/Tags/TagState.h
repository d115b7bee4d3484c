#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QVariant>

/// What a tag handle holds in memory. Plain data; the handle guards it with its lock.
struct TagState {
    QString path;
    int type = 0;
    int status = 0;
    int bitrate = 0;
    int sampleRate = 0;
    QString tagVersion;
    /// Native key to value: QString for one text value, QStringList for several,
    /// VLMPictureList under the artwork key.
    QMap<QString, QVariant> info;
    /// Keys whose value an edit removed. A file saved from this state loses them too;
    /// a key that is merely absent leaves the file's own value.
    QSet<QString> removed;
    /// False until the artwork has been read from path (or set, or found absent).
    bool artworkLoaded = true;
    /// Generic name (VLMTag) to the values libavformat read where TagLib read none:
    /// shown by the getters where info has no value, never written.
    QMap<QString, QStringList> fallback;
    /// TagLib did not read the file (a tag structure claimed more than the size guard
    /// allows, or TagLib refused the file): it has no tag that could be written.
    bool tagSkipped = false;
};
