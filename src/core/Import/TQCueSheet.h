#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

/// A CUE sheet read into memory: the disc's fields and its audio tracks in order.
/// Times are CD frames (1/75 s) from the start of the track's file.
class TQCueSheet
{
public:
    struct Track {
        int iNumber = 0;
        bool bAudio = true;
        QString strFile; ///< the FILE current at the track's INDEX 01, as the sheet writes it
        /// Which FILE line (0 for the first) was current at INDEX 01: a file named again
        /// on a later line is a new block of the same file.
        int iFileLine = -1;
        qint64 iIndex01 = -1;
        qint64 iIndex00 = -1;   ///< -1 without a pregap
        QString strIndex00File; ///< a pregap can lie at the end of the previous track's file
        QString strTitle;
        QString strPerformer;
        QString strSongwriter;
        QString strIsrc;
    };

    /// Sheets are small: a full 99-track sheet is a few kB.
    static constexpr qint64 kMaxBytes = 256 * 1024;
    static constexpr int kMaxLines = 10000;
    static constexpr int kFramesPerSecond = 75;

    /// Reads and parses the sheet at path; std::nullopt with *error when it cannot be used.
    static std::optional<TQCueSheet> load(const QString &path, QString *error);
    static std::optional<TQCueSheet> parse(const QByteArray &data, QString *error);
    /// UTF-16 after its byte-order mark; else UTF-8 (a BOM is dropped) when the bytes are
    /// valid UTF-8, else Windows-1252.
    static QString decodeText(const QByteArray &data);

    QString strTitle;
    QString strPerformer;
    QString strSongwriter;
    QString strDate;
    QString strGenre;
    QString strCatalog;
    QString strDiscNumber;
    QString strTotalDiscs;
    QList<Track> aryTracks;
    /// What the sheet holds that is left out, such as data tracks ("track 13 is a data track").
    QStringList aryNotes;

private:
    /// Ends the track before a new one or the sheet's end; false with *error when an
    /// audio track has no INDEX 01. A data track without one is dropped.
    bool closeLastTrack(QString *error);
};
