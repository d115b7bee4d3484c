#pragma once

#include "core/Model/TQMusicInfo.h"

#include <QHash>
#include <QImage>
#include <QString>

/// The texts of the file-info fields for one entry, keyed by the fields' object
/// names ("_tfInfoTitle", ...). Numbers use the C conventions of their formats:
/// "." as decimal point, no grouping, whatever the desktop's locale.
class TQFileInfoFields
{
public:
    /// Where a value is absent (spelled so).
    static QString unknownText();
    /// Every field, "Unknow" where the entry lacks the value; a null entry gives
    /// "Unknow" everywhere except the constant bit-rate mode.
    static QHash<QString, QString> textsForEntry(const TQMusicInfo *entry);
    /// The cover: the last picture of the entry's tags, decoded; a null image when
    /// there is none or it does not decode. Reads the file's artwork on first use.
    static QImage artworkForEntry(const TQMusicInfo *entry);

    /// "Mono", "Stereo", "N channels"; "Unknow" for a count that is not positive.
    static QString channelsText(int channels);
    /// "%.0fkbps": the tag's kbit/s when positive, else the probe's bit/s / 1000.
    static QString bitRateText(int tagKbps, double mediaBitsPerSecond);
    /// "%.1fkHz" of the tag's rate when positive, else of the probe's.
    static QString sampleRateText(int tagHz, double mediaHz);
    /// "%.1fM" of bytes / 1048576.
    static QString fileSizeText(double bytes);
};
