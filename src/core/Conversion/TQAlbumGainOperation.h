#pragma once

#include "core/Conversion/QueueOperation.h"
#include "core/Conversion/TQReplayGain.h"

#include <QList>
#include <QString>
#include <optional>

/// Writes the album ReplayGain tags of a run's albums (one source folder of one
/// format each) into their outputs, on a queue worker after the conversions.
class TQAlbumGainOperation : public QueueOperation
{
public:
    struct Member {
        QString outputPath;
        double length = 0;
        /// Measured in this run; none for an output left as it was, whose track tags are read.
        std::optional<TQReplayGain::Value> value;
    };
    using Album = QList<Member>;

    explicit TQAlbumGainOperation(QList<Album> albums);
    void main() override;

    /// The track gain and peak stored in an output's tags.
    static std::optional<TQReplayGain::Value> readTrackTags(const QString &path);

private:
    QList<Album> albums;
};
