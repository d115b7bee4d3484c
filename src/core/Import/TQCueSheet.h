#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

/// A CUE sheet read into memory: the disc's fields and its audio tracks in order.
/// Times are CD frames (1/75 s) from the start of the track's file.
class TQCueSheet
{
public:
    struct Track {
        int iNumber = 0;
        QString strFile; ///< the FILE current at the track's INDEX 01, as the sheet writes it
        qint64 iIndex01 = -1;
        qint64 iIndex00 = -1;   ///< -1 without a pregap
        QString strIndex00File; ///< a pregap can lie at the end of the previous track's file
        QString strTitle;
        QString strPerformer;
        QString strSongwriter;
    };

    /// Sheets are small: a full 99-track sheet is a few kB.
    static constexpr qint64 kMaxBytes = 256 * 1024;
    static constexpr int kMaxLines = 10000;
    static constexpr int kFramesPerSecond = 75;

    /// Reads and parses the sheet at path; std::nullopt with *error when it cannot be used.
    static std::optional<TQCueSheet> load(const QString &path, QString *error);
    static std::optional<TQCueSheet> parse(const QByteArray &data, QString *error);
    /// UTF-8 (a BOM is dropped) when the bytes are valid UTF-8, else Windows-1252.
    static QString decodeText(const QByteArray &data);

    QString strTitle;
    QString strPerformer;
    QString strSongwriter;
    QString strDate;
    QString strGenre;
    QList<Track> aryTracks;

private:
    bool parseLine(const QString &line, int lineNumber, QString *error);
};
