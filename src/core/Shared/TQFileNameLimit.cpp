/*
 * Measures and shortens file names by their encoded bytes instead of their QChar count, since the
 * file system's limit is in bytes.
 */
#include "core/Shared/TQFileNameLimit.h"

#include <QFile>
#include <QTextBoundaryFinder>

qsizetype TQFileNameLimit::utf8Bytes(const QString &text)
{
    return QFile::encodeName(text).size();
}

QString TQFileNameLimit::cutToUtf8Bytes(const QString &text, qsizetype maxBytes)
{
    if (maxBytes <= 0)
        return {};
    if (utf8Bytes(text) <= maxBytes)
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype fits = 0;
    qsizetype bytes = 0;
    qsizetype start = 0;
    // With maxBytes 4, "aéé" (é as one code point) adds up to 1, 3, then 5 bytes, so the cut falls
    // after the first é.
    for (qsizetype end = graphemes.toNextBoundary(); end > 0; end = graphemes.toNextBoundary()) {
        bytes += utf8Bytes(text.mid(start, end - start));
        if (bytes > maxBytes)
            break;
        fits = end;
        start = end;
    }
    return text.left(fits);
}

QString TQFileNameLimit::fitBase(const QString &base, const QString &tail)
{
    // A tail of " (1).mp3" takes 8 bytes and leaves 247 for the base.
    const qsizetype room = kMaxComponentBytes - utf8Bytes(tail);
    return utf8Bytes(base) <= room ? base : cutToUtf8Bytes(base, room);
}
