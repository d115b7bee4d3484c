/*
 * Reads a CUE sheet in one pass over its lines and gives the disc's fields and its audio tracks,
 * or an error. load fetches a file of limited size and hands the bytes to parse, which decodes
 * them, splits each line into words and acts on the first word. The last element of aryTracks is
 * the open track that INDEX and text lines belong to; closeLastTrack must accept it before another
 * is appended and once more at the end. Data tracks stay in the list while parsing and are gone
 * from the result.
 */
#include "core/Import/TQCueSheet.h"

#include "core/Shared/TQBoundedFile.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace
{

/// The words of a line: plain words, or "quoted text" that may hold spaces.
QStringList splitWords(const QString &line)
{
    QStringList words;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        while (i < n && line.at(i).isSpace())
            ++i;
        if (i >= n)
            break;
        // A quote opens quoted text only at the start of a word. FILE "My Disc.wav" WAVE gives
        // three words, and "" gives an empty word, which the FILE check in parse relies on.
        if (line.at(i) == QLatin1Char('"')) {
            const qsizetype end = line.indexOf(QLatin1Char('"'), i + 1);
            // An unclosed quote runs to the end of the line instead of failing.
            const qsizetype stop = end < 0 ? n : end;
            words.append(line.mid(i + 1, stop - i - 1));
            i = stop + 1;
        } else {
            qsizetype end = i;
            while (end < n && !line.at(end).isSpace())
                ++end;
            words.append(line.mid(i, end - i));
            i = end;
        }
    }
    return words;
}

/// mm:ss:ff to frames; -1 when malformed.
qint64 parseTime(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,4}):(\\d{1,2}):(\\d{1,2})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return -1;
    const qint64 seconds = match.captured(2).toLongLong();
    // Frames run from 0 to 74, as there are 75 to a second.
    const qint64 frames = match.captured(3).toLongLong();
    if (seconds >= 60 || frames >= TQCueSheet::kFramesPerSecond)
        return -1;
    // 04:02:37 gives (4 * 60 + 2) * 75 + 37 = 18187 frames.
    return (match.captured(1).toLongLong() * 60 + seconds) * TQCueSheet::kFramesPerSecond + frames;
}

/// Control characters other than line ends and tabs: not a text file.
bool isBinary(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // 0x1a is let through because old DOS text files may end with it.
        if (u == 0 || (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != 0x1a))
            return true;
    }
    return false;
}

} // namespace

QString TQCueSheet::decodeText(const QByteArray &data)
{
    const bool utf16le = data.startsWith("\xff\xfe");
    if (utf16le || data.startsWith("\xfe\xff")) {
        QStringDecoder utf16(utf16le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        // The two bytes of the mark are cut off so that they do not become part of the first
        // keyword.
        return utf16(data.mid(2));
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(data);
    // Any byte sequence that is not valid UTF-8 sends the whole text to the single-byte fallback,
    // so one file is never decoded in two ways.
    if (!utf8.hasError())
        return text;
    QStringDecoder windows1252("windows-1252");
    if (windows1252.isValid())
        return windows1252(data);
    // Qt may be built without a windows-1252 codec; Latin-1 is always there and differs only in
    // 0x80 to 0x9f.
    return QString::fromLatin1(data);
}

std::optional<TQCueSheet> TQCueSheet::load(const QString &path, QString *error)
{
    const TQBoundedFile::Result file = TQBoundedFile::read(path, kMaxBytes);
    switch (file.fault) {
    case TQBoundedFile::Fault::NotRegular:
        *error = QStringLiteral("the sheet is not a regular file");
        return std::nullopt;
    case TQBoundedFile::Fault::CannotOpen:
        *error = QStringLiteral("cannot read the sheet: %1").arg(file.openError);
        return std::nullopt;
    case TQBoundedFile::Fault::TooLarge:
        *error = QStringLiteral("the sheet is larger than %1 kB").arg(kMaxBytes / 1024);
        return std::nullopt;
    case TQBoundedFile::Fault::None:
        break;
    }
    return parse(file.data, error);
}

bool TQCueSheet::closeLastTrack(QString *error)
{
    // A track counts as complete once INDEX 01 has set a time of 0 or more. An empty list has
    // nothing to close, so the first TRACK line needs no special case.
    if (aryTracks.isEmpty() || aryTracks.last().iIndex01 >= 0)
        return true;
    if (aryTracks.last().bAudio) {
        *error = QStringLiteral("track %1 has no INDEX 01").arg(aryTracks.last().iNumber);
        return false;
    }
    // Enhanced CDs list their data track without a place in the audio files.
    aryNotes.append(QStringLiteral("track %1 is a data track: left out").arg(aryTracks.last().iNumber));
    aryTracks.removeLast();
    return true;
}

std::optional<TQCueSheet> TQCueSheet::parse(const QByteArray &data, QString *error)
{
    // parse can be called without load, so it checks the size itself.
    if (data.size() > kMaxBytes) {
        *error = QStringLiteral("the sheet is larger than %1 kB").arg(kMaxBytes / 1024);
        return std::nullopt;
    }
    const QString text = decodeText(data);
    if (isBinary(text)) {
        *error = QStringLiteral("the sheet is not text");
        return std::nullopt;
    }
    // "\r\n" comes first so that a Windows line end counts as one break; otherwise the line
    // numbers in the messages would be doubled.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (lines.size() > kMaxLines) {
        *error = QStringLiteral("the sheet has more than %1 lines").arg(kMaxLines);
        return std::nullopt;
    }
    TQCueSheet sheet;
    QString currentFile;
    // Starts at -1 so that the first FILE line becomes 0. It grows even when the same name is
    // repeated, which lets checkOrder tell a new block from a wrong index.
    int fileLine = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList words = splitWords(lines.at(i));
        if (words.isEmpty())
            continue;
        const QString key = words.at(0).toUpper();
        if (key == QLatin1String("FILE")) {
            if (words.size() < 2 || words.at(1).isEmpty()) {
                *error = QStringLiteral("line %1: FILE without a name").arg(i + 1);
                return std::nullopt;
            }
            currentFile = words.at(1);
            ++fileLine;
            continue;
        }
        if (key == QLatin1String("TRACK")) {
            if (currentFile.isEmpty()) {
                *error = QStringLiteral("line %1: TRACK before any FILE").arg(i + 1);
                return std::nullopt;
            }
            bool ok = false;
            // value() gives an empty string for a missing word, so a bare "TRACK" fails the
            // conversion and is reported here.
            const int number = words.value(1).toInt(&ok);
            if (!ok || number < 1 || number > 99) {
                *error = QStringLiteral("line %1: a track number from 1 to 99 is needed").arg(i + 1);
                return std::nullopt;
            }
            // Anything other than AUDIO, including a missing type, makes a data track.
            const bool audio = words.value(2).toUpper() == QLatin1String("AUDIO");
            // Per-file sheets may name a track again under the next FILE, after its pregap
            // in the previous one: the track goes on.
            if (!sheet.aryTracks.isEmpty() && sheet.aryTracks.last().iIndex01 < 0 &&
                sheet.aryTracks.last().iNumber == number && sheet.aryTracks.last().bAudio == audio)
                continue;
            if (!sheet.closeLastTrack(error))
                return std::nullopt;
            Track track;
            track.iNumber = number;
            track.bAudio = audio;
            sheet.aryTracks.append(track);
            continue;
        }
        if (key == QLatin1String("INDEX")) {
            if (sheet.aryTracks.isEmpty()) {
                *error = QStringLiteral("line %1: INDEX outside a track").arg(i + 1);
                return std::nullopt;
            }
            bool ok = false;
            const int index = words.value(1).toInt(&ok);
            const qint64 time = parseTime(words.value(2));
            if (!ok || time < 0) {
                *error = QStringLiteral("line %1: malformed INDEX").arg(i + 1);
                return std::nullopt;
            }
            // The current file is stored with each index rather than with the TRACK line, because
            // a FILE line may come between INDEX 00 and INDEX 01. Indexes above 1 must be well
            // formed but are not kept.
            Track &track = sheet.aryTracks.last();
            if (index == 0) {
                track.iIndex00 = time;
                track.strIndex00File = currentFile;
            } else if (index == 1) {
                track.iIndex01 = time;
                track.strFile = currentFile;
                track.iFileLine = fileLine;
            }
            continue;
        }
        // Fetched anew for each line, since append and removeLast can invalidate pointers into the
        // list. Before the first TRACK it is null, and the texts then belong to the disc.
        Track *track = sheet.aryTracks.isEmpty() ? nullptr : &sheet.aryTracks.last();
        const QString value = words.value(1);
        if (key == QLatin1String("TITLE"))
            (track ? track->strTitle : sheet.strTitle) = value;
        else if (key == QLatin1String("PERFORMER"))
            (track ? track->strPerformer : sheet.strPerformer) = value;
        else if (key == QLatin1String("SONGWRITER"))
            (track ? track->strSongwriter : sheet.strSongwriter) = value;
        else if (key == QLatin1String("ISRC") && track)
            track->strIsrc = value;
        else if (key == QLatin1String("CATALOG") && !track)
            sheet.strCatalog = value;
        else if (key == QLatin1String("REM") && !track && words.size() >= 3) {
            const QString field = words.at(1).toUpper();
            // Text without quotes was split at its spaces and is joined again: REM GENRE Hard Rock
            // gives "Hard Rock".
            const QString rest = words.mid(2).join(QLatin1Char(' '));
            if (field == QLatin1String("DATE"))
                sheet.strDate = rest;
            else if (field == QLatin1String("GENRE"))
                sheet.strGenre = rest;
            else if (field == QLatin1String("DISCNUMBER"))
                sheet.strDiscNumber = rest;
            else if (field == QLatin1String("TOTALDISCS"))
                sheet.strTotalDiscs = rest;
        }
    }
    // No TRACK line follows the last track, so it is closed here; without this, one lacking INDEX
    // 01 would get through with a start of -1.
    if (!sheet.closeLastTrack(error))
        return std::nullopt;
    for (const Track &track : std::as_const(sheet.aryTracks)) {
        if (!track.bAudio)
            sheet.aryNotes.append(QStringLiteral("track %1 is a data track: left out").arg(track.iNumber));
    }
    // Data tracks that do have an INDEX 01 pass closeLastTrack and are dropped only now, after
    // their notes are written. Removing them earlier would have attached their later INDEX lines
    // to the track before.
    sheet.aryTracks.removeIf([](const Track &track) { return !track.bAudio; });
    if (sheet.aryTracks.isEmpty()) {
        *error = QStringLiteral("the sheet has no audio track");
        return std::nullopt;
    }
    return sheet;
}
