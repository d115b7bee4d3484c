#pragma once

#include "core/Model/TQMusicInfo.h"

#include <QString>
#include <limits>

class LSMedia;
class VLMAudioFile;

/// The steps after the transcoder has written an output: the track's ReplayGain, the
/// source's tags copied in, the decode check against the source's length, and the
/// hand-over to the library's playlist.
class TQPostConversion
{
public:
    explicit TQPostConversion(TQMusicInfoPtr entry) : entry(std::move(entry)) {}

    /// The track gain and peak from the transcoder's closing text onto the item.
    static void takeReplayGain(LSMedia &media, const QString &transcoderTail);
    /// Copies the source handle's tags into the output file at path; false, with the
    /// reason in *failure, when they could not be written. An output that takes no tags
    /// is no failure. A maxCover above 0 fits the covers to it (TQCoverScale).
    bool saveTags(const QString &path, QString *failure = nullptr, int maxCover = 0) const;
    /// The copy step of saveTags: source values by generic name into the output handle,
    /// and the source's removed tags as removals.
    static void copyTagsFromTo(VLMAudioFile &source, VLMAudioFile &output);
    /// Decodes the output at path, held to the source's length; false with the entry's
    /// failure text, which names the output as shown.
    bool verify(const LSMedia &media, const QString &path, const QString &shown,
                const QString &transcoderTail, QString *failure);
    /// Adds the output to the library playlist the settings name.
    static void addToLibraryPlaylist(const QString &outputPath);

    /// The verified output's decoded length; NaN unless it was verified.
    double verifiedSeconds() const { return seconds; }
    /// Set by verify() when the source's length is a guess; empty otherwise.
    QString lengthDoubt() const { return doubt; }

private:
    TQMusicInfoPtr entry;
    double seconds = std::numeric_limits<double>::quiet_NaN();
    QString doubt;
};
