#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

/// Joins FLAC files that hold consecutive parts of one audio stream into one FLAC file:
/// the frames are copied in order, renumbered for the whole stream with their CRCs made
/// again, and STREAMINFO is filled in for the whole stream (total samples, block and
/// frame sizes, and the MD5 of the decoded audio: given, or hashed as the frames are decoded).
class TQFlacJoin
{
public:
    /// What the joined file holds.
    struct Result {
        qint64 samples = 0;
        QByteArray md5;
    };

    /// Writes the join of parts into output (created or truncated); false with a reason
    /// in *failure. The parts must agree in rate, channels and sample size.
    /// knownMd5 maps a sample size in bits to the MD5 of the whole stream's samples in that
    /// size, hashed elsewhere; without one for the parts' size the frames are decoded and hashed.
    static bool join(const QStringList &parts, const QString &output, Result *result, QString *failure,
                     const QMap<int, QByteArray> &knownMd5 = {});

    // The checksums of the FLAC frame format, exposed for the join's own checks.
    static quint8 crc8(const quint8 *data, qsizetype size);
    static quint16 crc16(const quint8 *data, qsizetype size);
};
