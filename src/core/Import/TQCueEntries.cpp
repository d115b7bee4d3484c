/*
 * Turns a CUE sheet into list entries, one per audio track, or into a single failed entry that
 * carries the reason. entriesForSheet drives the build: it loads the sheet, resolves its FILE
 * names to paths in the sheet's folder, checks the order of the indexes, then cuts each file into
 * frame ranges. Later steps work on finished entries: applyProbe compares a range with the file's
 * length, applyTags writes the sheet's tags, and failWholeSheets folds a broken sheet's tracks
 * into one entry. The sheet path kept in each LSMedia ties the tracks of one sheet together.
 */
#include "core/Import/TQCueEntries.h"

#include "core/Shared/TQFileNameLimit.h"
#include "core/Engine/Tags/VLMAudioFile.h"
#include "core/Import/TQCueSheet.h"
#include "core/Model/LSMedia.h"
#include "core/Services/KSConfigManager.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <cmath>

namespace
{
// Counted in UTF-8 bytes and kept below the 255 that common file systems allow for a name, so that
// an extension still fits.
constexpr int kMaxNameBytes = 200;
} // namespace

bool TQCueEntries::isSheet(const QString &path)
{
    // Only the name is judged: suffix() takes the text after the last dot, so "DISC.CUE" and
    // "disc.flac.cue" both count as sheets.
    return QFileInfo(path).suffix().compare(QLatin1String("cue"), Qt::CaseInsensitive) == 0;
}

QString TQCueEntries::resolveFile(const QString &sheetFolder, const QString &name, QString *error)
{
    const QString outside = QStringLiteral("the sheet names a file outside its folder: %1").arg(name);
    QString relative = name;
    // Sheets written on Windows use backslashes, which are ordinary name characters elsewhere:
    // "cd1\disc.wav" has to become "cd1/disc.wav" before it can be split and checked.
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // isAbsolutePath does not take "C:/disc.wav" for absolute on Unix, so a drive letter is looked
    // for by hand. The ".." test below compares whole path parts, so a name such as "a..b.wav"
    // still passes.
    const bool drive = relative.size() >= 2 && relative.at(1) == QLatin1Char(':');
    if (QDir::isAbsolutePath(relative) || drive ||
        relative.split(QLatin1Char('/')).contains(QLatin1String(".."))) {
        *error = outside;
        return {};
    }
    const QString folder = QDir::cleanPath(QFileInfo(sheetFolder).absoluteFilePath());
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + relative);
    // The slash in the prefix matters: without it "/music/ab" would count as inside "/music/a". A
    // name such as "." cleans to the folder itself and is refused here too.
    if (!path.startsWith(folder + QLatin1Char('/'))) {
        *error = outside;
        return {};
    }
    // A link is followed to where it leads, which must lie in the folder too.
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    auto inFolder = [&](const QString &found) {
        // canonicalFilePath follows links and is empty for a path that does not exist. An empty
        // realFolder has to be refused first, since the prefix would then be just "/" and match
        // every absolute path.
        const QString real = QFileInfo(found).canonicalFilePath();
        if (realFolder.isEmpty() || !real.startsWith(realFolder + QLatin1Char('/'))) {
            *error = outside;
            return QString();
        }
        // The path is returned as found in the folder, not as the link's target, so entries keep
        // the name the user sees there.
        return found;
    };
    if (QFileInfo(path).isFile())
        return inFolder(path);
    // Sheets written elsewhere differ in case ("DISC.WAV"), and rips are often re-encoded
    // after the sheet was written ("disc.wav" is now "disc.flac"): the same name in any case,
    // else the same base name with an accepted extension.
    const QFileInfo named(path);
    const QStringList accepted = KSConfigManager::getSupportedFmts();
    // Sorted by name so that the choice between several files with the same base name is the same
    // on each run.
    const QStringList present = QDir(named.absolutePath()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QString sameBase;
    for (const QString &file : present) {
        // A match on the whole name returns at once, even when an earlier file has already been
        // kept in sameBase, so it wins whatever the sort order.
        if (file.compare(named.fileName(), Qt::CaseInsensitive) == 0)
            return inFolder(named.absolutePath() + QLatin1Char('/') + file);
        const QFileInfo candidate(file);
        const QString ext = candidate.suffix().toLower();
        // The first candidate is kept. "cue" is ruled out because for "disc.wav" the sheet
        // "disc.cue" itself has the right base name. The extension was lowered above because
        // contains() compares case.
        if (sameBase.isEmpty() && ext != QLatin1String("cue") && accepted.contains(ext) &&
            candidate.completeBaseName().compare(named.completeBaseName(), Qt::CaseInsensitive) == 0)
            sameBase = named.absolutePath() + QLatin1Char('/') + file;
    }
    if (!sameBase.isEmpty())
        return inFolder(sameBase);
    *error = QStringLiteral("the sheet names a missing file: %1").arg(name);
    return {};
}

QHash<QString, QString> TQCueEntries::trackFiles(const TQCueSheet &sheet, const QString &sheetPath,
                                                 QString *error)
{
    // The keys are the names as the sheet writes them and the values are resolved paths, so two
    // spellings of one file can share a path. On failure the result is empty and *error is set;
    // the caller goes by *error.
    const QString folder = QFileInfo(sheetPath).absolutePath();
    const QString self = QFileInfo(sheetPath).canonicalFilePath();
    QHash<QString, QString> files;
    for (const TQCueSheet::Track &track : sheet.aryTracks) {
        // Many tracks normally share one image, so each distinct name is resolved against the disk
        // only once.
        if (files.contains(track.strFile))
            continue;
        const QString path = resolveFile(folder, track.strFile, error);
        if (path.isEmpty())
            return {};
        // The check follows resolveFile because only the resolved path is sure to name a file that
        // exists. A sheet taken as audio would otherwise go on to the loader as an image.
        if (isSheet(path)) {
            *error =
                QFileInfo(path).canonicalFilePath() == self
                    ? QStringLiteral("the sheet names itself as its audio: %1").arg(track.strFile)
                    : QStringLiteral("the sheet names another sheet as its audio: %1").arg(track.strFile);
            return {};
        }
        files.insert(track.strFile, path);
    }
    return files;
}

qsizetype TQCueEntries::neighbourInFile(const TQCueSheet &sheet, const QHash<QString, QString> &files,
                                        qsizetype i, int step)
{
    const auto &tracks = sheet.aryTracks;
    // Paths are compared, not the names in the sheet, so "Disc.wav" and "disc.wav" count as one
    // file when both resolved to it.
    const QString path = files.value(tracks.at(i).strFile);
    for (qsizetype j = i + step; j >= 0 && j < tracks.size(); j += step) {
        if (files.value(tracks.at(j).strFile) == path)
            return j;
    }
    return -1;
}

QString TQCueEntries::checkOrder(const TQCueSheet &sheet, const QHash<QString, QString> &files)
{
    const auto &tracks = sheet.aryTracks;
    // Whether track i's pregap lies in the file of track other; a file that holds no
    // track's start is no track's file.
    auto pregapIn = [&](qsizetype i, qsizetype other) {
        // files holds only names that are current at some INDEX 01. A file that holds nothing but
        // a pregap therefore gives an empty path, which must not count as a match.
        const QString pregapFile = files.value(tracks.at(i).strIndex00File);
        return tracks.at(i).iIndex00 >= 0 && !pregapFile.isEmpty() &&
               pregapFile == files.value(tracks.at(other).strFile);
    };
    int lastNumber = 0;
    for (qsizetype i = 0; i < tracks.size(); ++i) {
        const TQCueSheet::Track &track = tracks.at(i);
        // Numbers must rise but may skip, since data tracks have already been removed: 1, 2, 4
        // passes, while 1, 3, 3 is refused. Starting from 0 lets any first number from 1 through.
        if (track.iNumber <= lastNumber)
            return QStringLiteral("track %1 follows track %2: tracks out of order")
                .arg(track.iNumber)
                .arg(lastNumber);
        lastNumber = track.iNumber;
        // The two indexes can be compared only when they lie in the same file; a pregap at the end
        // of the previous file has times of its own.
        if (pregapIn(i, i) && track.iIndex00 > track.iIndex01)
            return QStringLiteral("track %1: INDEX 00 after INDEX 01").arg(track.iNumber);
        if (i == 0)
            continue;
        const TQCueSheet::Track &previous = tracks.at(i - 1);
        // A pregap may overlap the previous track's range but not begin before it: with track 1 at
        // 05:00:00, an INDEX 00 of 04:58:00 for track 2 in that file is refused.
        if (pregapIn(i, i - 1) && track.iIndex00 < previous.iIndex01)
            return QStringLiteral("track %1 starts before track %2: indexes out of order")
                .arg(track.iNumber)
                .arg(previous.iNumber);
        // The nearest earlier track of the same file may be further back than i - 1. Passing this
        // test means INDEX 01 strictly rises within each file, so the ranges cut in
        // entriesForSheet are never empty or reversed.
        const qsizetype before = neighbourInFile(sheet, files, i, -1);
        if (before < 0 || track.iIndex01 > tracks.at(before).iIndex01)
            continue;
        // The start does not rise, and the FILE line tells why: a different line means the file
        // was named again with times from zero, the same line means the indexes themselves are out
        // of order.
        if (tracks.at(before).iFileLine != track.iFileLine)
            return QStringLiteral("track %1: the sheet names %2 again and starts its times over, as a "
                                  "sheet for separate files does")
                .arg(track.iNumber)
                .arg(track.strFile);
        return QStringLiteral("track %1 starts before track %2: indexes out of order")
            .arg(track.iNumber)
            .arg(tracks.at(before).iNumber);
    }
    return {};
}

TQMusicInfoPtr TQCueEntries::failedEntry(const QString &path, const QString &format, const QString &reason)
{
    auto entry = std::make_shared<TQMusicInfo>();
    entry->strMusicType = format;
    entry->strFilePath = path;
    entry->mediaInfo = std::make_shared<LSMedia>();
    entry->mediaInfo->setFilePath(path);
    // The sheet path is set here as well, so that failWholeSheets can group this entry like the
    // tracks of a sheet.
    entry->mediaInfo->setStrCueSheet(path);
    entry->mediaInfo->setStrLoadError(reason);
    return entry;
}

TQMusicList TQCueEntries::entriesForSheet(const QString &sheetPath, const QString &format,
                                          const QString &sourceRoot, QStringList *notes)
{
    QString error;
    // Each step needs the one before it: trackFiles needs the parsed tracks, and checkOrder needs
    // resolved paths to know which tracks share a file. The first error ends the build, and no
    // track of a refused sheet is returned.
    const std::optional<TQCueSheet> sheet = TQCueSheet::load(sheetPath, &error);
    QHash<QString, QString> files; // as the sheet writes them, to paths
    if (sheet)
        files = trackFiles(*sheet, sheetPath, &error);
    if (sheet && error.isEmpty())
        error = checkOrder(*sheet, files);
    if (!sheet || !error.isEmpty())
        return {failedEntry(QFileInfo(sheetPath).absoluteFilePath(), format, error)};
    if (notes) {
        *notes = sheet->aryNotes;
        for (const TQCueSheet::Track &track : sheet->aryTracks) {
            if (track.iIndex00 >= 0 && !files.contains(track.strIndex00File))
                notes->append(QStringLiteral("%1 holds only the pregap of track %2: left out")
                                  .arg(track.strIndex00File)
                                  .arg(track.iNumber));
        }
    }

    QString disc = sheet->strDiscNumber.trimmed();
    // The total is added only beside a disc number: "1" and "2" give "1/2", while a total alone
    // gives no disc tag.
    if (!disc.isEmpty() && !sheet->strTotalDiscs.trimmed().isEmpty())
        disc += QLatin1Char('/') + sheet->strTotalDiscs.trimmed();
    TQMusicList entries;
    const auto &tracks = sheet->aryTracks;
    for (qsizetype i = 0; i < tracks.size(); ++i) {
        const TQCueSheet::Track &track = tracks.at(i);
        const qsizetype before = neighbourInFile(*sheet, files, i, -1);
        const qsizetype after = neighbourInFile(*sheet, files, i, 1);
        // A pregap belongs to the track before it, so a track ends at the next INDEX 01; the
        // first track of a file starts at the file's start, so that nothing is left out.
        const qint64 start = before < 0 ? 0 : track.iIndex01;
        // An end of -1 means up to the end of the file. With INDEX 01 at 00:00:00 and 04:00:00 in
        // one file, track 1 covers frames 0 to 18000 and track 2 runs from 18000 with end -1.
        const qint64 end = after < 0 ? -1 : tracks.at(after).iIndex01;
        // LSMedia takes its frames as qint32, so larger values must be refused before the casts
        // below.
        if (start > std::numeric_limits<qint32>::max() || end > std::numeric_limits<qint32>::max())
            return {failedEntry(sheetPath, format,
                                QStringLiteral("track %1: index too large").arg(track.iNumber))};

        // Padded to two digits so that names sort in track order: 3 becomes "03", and the name "03
        // - Title".
        const QString number = QStringLiteral("%1").arg(track.iNumber, 2, 10, QLatin1Char('0'));
        // Without a title of its own a track would carry the image's.
        QString title = track.strTitle.trimmed();
        if (title.isEmpty())
            title = QStringLiteral("Track ") + number;
        const QString name = number + QStringLiteral(" - ") + title;
        QMap<QString, QString> tags;
        // Blank values are left out, since applyTags would otherwise overwrite a tag of the file
        // with nothing.
        auto put = [&tags](const QString &key, const QString &value) {
            if (!value.trimmed().isEmpty())
                tags.insert(key, value.trimmed());
        };
        put(VLMTag::Title, title);
        put(VLMTag::Artist, track.strPerformer.isEmpty() ? sheet->strPerformer : track.strPerformer);
        put(VLMTag::Album, sheet->strTitle);
        put(VLMTag::AlbumArtist, sheet->strPerformer);
        put(VLMTag::Composer, track.strSongwriter.isEmpty() ? sheet->strSongwriter : track.strSongwriter);
        put(VLMTag::Date, sheet->strDate);
        put(VLMTag::Genre, sheet->strGenre);
        put(VLMTag::Track, QString::number(track.iNumber));
        put(VLMTag::Disc, disc);
        put(VLMTag::Isrc, track.strIsrc);
        put(VLMTag::Barcode, sheet->strCatalog);

        const QString image = files.value(track.strFile);
        auto entry = std::make_shared<TQMusicInfo>();
        entry->strMusicType = format;
        entry->strFilePath = image;
        entry->strSourceRoot = sourceRoot;
        entry->mediaInfo = std::make_shared<LSMedia>();
        LSMedia &media = *entry->mediaInfo;
        media.setFilePath(image);
        media.setStrCueSheet(QFileInfo(sheetPath).absoluteFilePath());
        media.setICueTrack(track.iNumber);
        media.setIStartFrame(qint32(start));
        media.setIEndFrame(qint32(end));
        media.setStrTrackName(name);
        // The track name keeps its original characters for display; only the output name is
        // changed to suit file systems.
        media.setStrOutFileName(safeFileName(name));
        media.setDicCueTags(tags);
        entries.append(entry);
    }
    return entries;
}

QStringList TQCueEntries::imagesOfSheet(const QString &sheetPath)
{
    // Only a sheet that can be used stands for its images; a refused one leaves them to
    // be taken as they are.
    QStringList images;
    // The format and source root are left empty because only the paths and the load error of these
    // temporary entries are read.
    for (const TQMusicInfoPtr &entry : entriesForSheet(sheetPath, QString(), QString())) {
        if (!entry->mediaInfo || !entry->mediaInfo->strLoadError().isEmpty())
            return {};
        // The tracks of one image repeat its path, and it is listed once.
        if (!images.contains(entry->strFilePath))
            images.append(entry->strFilePath);
    }
    return images;
}

QString TQCueEntries::applyProbe(LSMedia &media)
{
    if (!media.isCueTrack())
        return {};
    const double length = media.duration();
    const double start = media.startSeconds();
    const double end = media.endSeconds();
    // An end past the file is the next track's INDEX 01, which fails that track by its number.
    if (length > 0 && start >= length)
        return QStringLiteral("track %1: index past the end of %2")
            .arg(media.iCueTrack())
            .arg(QFileInfo(media.filePath()).fileName());
    // A length of zero or less counts as unknown and leaves the duration alone. Otherwise an open
    // end becomes the length and a late end is cut to it: start 180, end 240 and length 200 give
    // 20 seconds.
    if (length > 0)
        media.setDuration((end < 0 ? length : std::min(end, length)) - start);
    return {};
}

void TQCueEntries::applyTags(const LSMedia &media, VLMAudioFile &tags)
{
    const QMap<QString, QString> values = media.dicCueTags();
    // dicMap leads from the common tag names to the keys this file uses; a tag for which it has no
    // key is skipped.
    const QMap<QString, QString> keys = tags.dicMap();
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString key = keys.value(it.key());
        if (!key.isEmpty())
            tags.setReadInfoValue(key, it.value());
    }
}

void TQCueEntries::failWholeSheets(TQMusicList &added, TQMusicList &failed)
{
    QHash<QString, TQMusicInfoPtr> failedSheets;
    // QHash has no fixed order, so the sheets are also listed in the order of their first failure.
    QStringList order;
    for (const TQMusicInfoPtr &entry : std::as_const(failed)) {
        const QString sheet = entry->mediaInfo ? entry->mediaInfo->strCueSheet() : QString();
        // Plain files have no sheet and stay in failed as they are. For a sheet already seen, only
        // its first failure supplies the reason.
        if (sheet.isEmpty() || failedSheets.contains(sheet))
            continue;
        const QString reason =
            entry->mediaInfo->strLoadError().isEmpty()
                ? QStringLiteral("%1 cannot be read as audio").arg(QFileInfo(entry->strFilePath).fileName())
                : entry->mediaInfo->strLoadError();
        failedSheets.insert(sheet, failedEntry(sheet, entry->strMusicType, reason));
        order.append(sheet);
    }
    if (failedSheets.isEmpty())
        return;
    auto ofFailedSheet = [&failedSheets](const TQMusicInfoPtr &entry) {
        return entry->mediaInfo && failedSheets.contains(entry->mediaInfo->strCueSheet());
    };
    // Both lists must be cleared of the sheet: its good tracks sit in added, its bad ones in
    // failed. The replacement entries are appended only afterwards, because they carry the same
    // sheet path and would be removed too.
    added.removeIf(ofFailedSheet);
    failed.removeIf(ofFailedSheet);
    for (const QString &sheet : std::as_const(order))
        failed.append(failedSheets.value(sheet));
}

QString TQCueEntries::safeFileName(const QString &name)
{
    QString safe;
    for (const QChar c : name) {
        // Covers the characters Windows forbids as well as the Unix separator: "AC/DC: Live?"
        // becomes "AC_DC_ Live_".
        const bool bad = c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c);
        safe += bad ? QLatin1Char('_') : c;
    }
    safe = safe.trimmed();
    // A leading dot hides a file on Unix, and a leading dash can be read as an option by
    // command-line tools.
    while (safe.startsWith(QLatin1Char('.')) || safe.startsWith(QLatin1Char('-')))
        safe.remove(0, 1);
    while (safe.endsWith(QLatin1Char('.')))
        safe.chop(1);
    // Bytes, not characters: file systems count the name's UTF-8 bytes.
    safe = TQFileNameLimit::cutToUtf8Bytes(safe, kMaxNameBytes);
    // Stripping and cutting can expose new spaces at either end or leave nothing at all, hence the
    // second trim and the fallback name.
    return safe.trimmed().isEmpty() ? QStringLiteral("Track") : safe.trimmed();
}
