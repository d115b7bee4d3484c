#pragma once

#include "core/Model/TQConvertState.h"

#include <QByteArray>
#include <QCborMap>
#include <QList>
#include <QMetaType>
#include <QString>
#include <memory>
#include <optional>

class LSMedia;
class VLMAudioFile;

/// One row of one format tab.
class TQMusicInfo
{
public:
    TQMusicInfo() = default;
    TQMusicInfo(const TQMusicInfo &) = delete;
    TQMusicInfo &operator=(const TQMusicInfo &) = delete;

    QString strFilePath;
    QString strMusicName;
    std::shared_ptr<LSMedia> mediaInfo;
    QString strMusicType;
    /// What the row shows of a run: its state and, while converting, the percent done
    /// (0..100). Main thread only: the workspace sets them from the run's reports.
    TQConvertState eumCvtState = TQConvertState::NotStarted;
    double dConvertProgress = 0;
    bool bIsSendingToiTunes = false;
    QString striTunesPlaylistName;
    std::shared_ptr<VLMAudioFile> metHandler;
    /// The parent of the folder the intake found the file in; empty for a file given by
    /// itself. The output keeps the path between it and the file when folders are kept.
    QString strSourceRoot;
    /// Set by a run on the main thread: the source went to the trash after its output was
    /// verified, or why a converted source stayed ("the trash refused the source"); a
    /// refused output's reason is the media item's strFailReason. Cleared when a run starts.
    bool bSourceTrashed = false;
    QString strKeptReason;

    QString getStrMusicType() const { return strMusicType; }
    /// Same source path and same format name (and the same track of the same sheet).
    bool isEqualToMusic(const TQMusicInfo &other) const;
    /// Same source path and, for a track of a sheet, the same track; any format.
    bool isSameSource(const TQMusicInfo &other) const;
    /// Deep copy: the media item and the tag handle are copied too.
    std::shared_ptr<TQMusicInfo> copy() const;

    void encodeWithCoder(QCborMap &coder) const;
    /// nullptr when the archive is malformed.
    static std::shared_ptr<TQMusicInfo> initWithCoder(const QCborMap &coder);
    QString description() const;

    /// Drag data: a CBOR array of keyed entries.
    static QByteArray archiveEntries(const QList<std::shared_ptr<TQMusicInfo>> &entries);
    /// std::nullopt when the data is not a well-formed archive of entries.
    static std::optional<QList<std::shared_ptr<TQMusicInfo>>> unarchiveEntries(const QByteArray &data);
};

using TQMusicInfoPtr = std::shared_ptr<TQMusicInfo>;
using TQMusicList = QList<TQMusicInfoPtr>;

Q_DECLARE_METATYPE(TQMusicInfoPtr)
