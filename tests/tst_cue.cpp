/*
 * Checks that a cue sheet splits an audio image into tracks without losing a sample, from parsing
 * the sheet's text up to whole runs of the command-line converter. initTestCase() builds a noise
 * image, a three-track sheet and a plain good file in one temporary folder, which the later slots
 * read and add their own sheets to. The slots work at three levels: calls to the parser and the
 * entry builder, loads through TQFileIntake into a workspace watched by a recording view, and CLI
 * runs judged by their JSON lines, exit code and output files. Audio is compared as decoded PCM,
 * with positions counted in CD frames, 75 to a second and 588 samples each at 44100 Hz.
 */
#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Import/TQCueEntries.h"
#include "core/Import/TQCueSheet.h"
#include "core/Import/TQFileIntake.h"
#include "core/Model/LSMedia.h"
#include "core/Model/TQDataEngine.h"
#include "core/Model/TQEntryMoves.h"
#include "core/Model/TQMusicInfo.h"
#include "core/Model/TQWorkspace.h"

#include "CliRunner.h"
#include "ConversionFixtures.h"
#include "Fixtures.h"
#include "RecordingView.h"

#include <QJsonArray>
#include <QtTest>

namespace
{

// Stands before the first FILE line, so it describes the disc: the tests expect PERFORMER as album
// artist and as the artist of tracks that name none, TITLE as album. Lines end in CRLF here, while
// most sheets written inside the tests use a bare LF, so both endings get parsed.
const QByteArray kDiscHeader = "REM GENRE Rock\r\nREM DATE 1999\r\nPERFORMER \"Band\"\r\nTITLE \"Disc\"\r\n";

/// Three tracks of image.flac; track 2 has a pregap of 40 frames, its INDEX 01 and track 3's
/// fall between the 4096-sample blocks of FLAC.
const QByteArray kThreeTracks = kDiscHeader +
                                "FILE \"image.flac\" WAVE\r\n"
                                "  TRACK 01 AUDIO\r\n    TITLE \"One\"\r\n    INDEX 01 00:00:00\r\n"
                                "  TRACK 02 AUDIO\r\n    TITLE \"Two/Half\"\r\n"
                                "    PERFORMER \"Guest\"\r\n    SONGWRITER \"Writer\"\r\n"
                                "    INDEX 00 00:01:20\r\n    INDEX 01 00:01:60\r\n"
                                "  TRACK 03 AUDIO\r\n    TITLE \"Three\"\r\n    INDEX 01 00:03:07\r\n";

// False when the file cannot be opened or takes fewer bytes than given.
bool writeFile(const QString &path, const QByteArray &data)
{
    // WriteOnly truncates, so slots that reuse one sheet name for each data row leave nothing of
    // the previous row behind. The file is closed when this object goes out of scope, before a CLI
    // run reads it.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

/// Stereo noise, so that a lost, doubled or moved sample shows in the bytes.
QString makeNoise(const QString &path, double seconds, const QStringList &extra = {})
{
    // -nostdin keeps ffmpeg from reading the test's own input, and -y lets it overwrite without
    // asking.
    QStringList args{QStringLiteral("-nostdin"),
                     QStringLiteral("-v"),
                     QStringLiteral("error"),
                     QStringLiteral("-y"),
                     QStringLiteral("-f"),
                     QStringLiteral("lavfi"),
                     QStringLiteral("-i"),
                     QStringLiteral("anoisesrc=r=44100:d=%1,aformat=channel_layouts=stereo").arg(seconds)};
    // extra has to come between the noise input and the output path: ffmpeg applies options to the
    // next file it is given, so codec and metadata options placed after path would not reach the
    // output.
    args << extra << path;
    // An empty string stands for failure, so callers test the result with isEmpty() before they
    // use the file.
    return Fixtures::run(QStringLiteral("ffmpeg"), args) ? path : QString();
}

/// The decoded samples, as 16-bit little-endian PCM.
QByteArray pcm(const QString &path)
{
    // Stays empty if ffmpeg yields nothing, and the run's result is not passed on. A comparison of
    // two decodes therefore proves something only where a size is pinned as well, as
    // tracksJoinToImage() does.
    QByteArray out;
    Fixtures::run(QStringLiteral("ffmpeg"),
                  {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                   QStringLiteral("-i"), path, QStringLiteral("-f"), QStringLiteral("s16le"),
                   QStringLiteral("-")},
                  &out);
    return out;
}

/// text as UTF-16 with its byte-order mark.
QByteArray utf16(const QString &text, bool littleEndian)
{
    // The mark is U+FEFF in the chosen order: FF FE for little-endian, FE FF for big-endian. It is
    // what tells the parser which of the two it has.
    QByteArray out = littleEndian ? QByteArray("\xff\xfe") : QByteArray("\xfe\xff");
    for (const QChar c : text) {
        // Works on 16-bit code units, so a surrogate pair would come out as two units in sequence,
        // as UTF-16 wants. For example U+266B gives low 6B and high 26, written 6B 26 in
        // little-endian and 26 6B in big-endian.
        const char low = char(c.unicode() & 0xff);
        const char high = char(c.unicode() >> 8);
        out.append(littleEndian ? low : high).append(littleEndian ? high : low);
    }
    return out;
}

/// A sheet's tracks as "number file index01" lines, for comparing.
QString trackList(const TQCueSheet &sheet)
{
    // iIndex01 is in frames within the track's own file: INDEX 01 00:01:00 of track 2 in a.wav
    // prints as "2 a.wav 75".
    QStringList lines;
    for (const TQCueSheet::Track &track : sheet.aryTracks)
        lines << QStringLiteral("%1 %2 %3").arg(track.iNumber).arg(track.strFile).arg(track.iIndex01);
    return lines.join(QLatin1Char('\n'));
}

// Arguments of one convert run with JSON lines on its output. extra must stay in front of "--",
// since what follows that mark is taken as paths and no longer as options.
QStringList argsFor(const QString &format, const QString &out, const QStringList &paths,
                    const QStringList &extra = {})
{
    return QStringList{QStringLiteral("convert"), QStringLiteral("--format"), format,
                       QStringLiteral("--json"),  QStringLiteral("--output"), out} +
           extra + QStringList{QStringLiteral("--")} + paths;
}

} // namespace

// QTest calls initTestCase() first and then the slots in the order they are declared, each once
// per row of its _data() slot. Sheets that name image.flac have to lie in disc/ beside it, so
// several slots write there; each uses its own sheet name, and image.flac and disc.cue are left as
// they were made.
class TestCue : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // Four seconds of stereo noise, which is 300 CD frames or 176400 samples, with a cover and
    // tags of its own. Expected lengths of last tracks are worked out from this.
    QString image;
    // The sheet with kThreeTracks, in the same folder as the image because FILE names are looked
    // up there.
    QString sheet;
    // The cover embedded in the image; the split tracks are expected to carry it too.
    QString picture;
    QString good; ///< a plain file given beside a bad sheet

    /// Runs one intake to its end.
    void intake(TQFileIntake &intake, const QStringList &paths)
    {
        // QVERIFY returns from the function it stands in, here this helper alone. The test is
        // marked as failed, but the calling slot goes on to its next line.
        QVERIFY(ConversionFixtures::runIntake(intake, paths));
    }

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        FFMpegInit();
        QVERIFY(dir.isValid());
        // Neither ffmpeg nor QFile creates missing folders, so disc/ has to exist before the image
        // and the sheet are written into it.
        QDir(dir.path()).mkpath(QStringLiteral("disc"));
        picture = Fixtures::makePicture(dir.filePath(QStringLiteral("cover.png")));
        QVERIFY(!picture.isEmpty());
        image =
            makeNoise(dir.filePath(QStringLiteral("disc/image.flac")), 4.0,
                      Fixtures::coverArgs(picture)
                          << QStringLiteral("-c:a") << QStringLiteral("flac") << QStringLiteral("-metadata")
                          << QStringLiteral("copyright=Image Rights") << QStringLiteral("-metadata")
                          << QStringLiteral("title=Whole Image") << QStringLiteral("-metadata")
                          << QStringLiteral("CUESHEET=FILE \"image.flac\" WAVE"));
        QVERIFY(!image.isEmpty());
        good = Fixtures::makeAudio(dir.filePath(QStringLiteral("good.wav")), 0.3);
        QVERIFY(!good.isEmpty());
        sheet = dir.filePath(QStringLiteral("disc/disc.cue"));
        QVERIFY(writeFile(sheet, kThreeTracks));
        // A symbolic link: its name lies in disc/, its target one folder up. badSheets() uses it
        // to show that the place a name leads to counts, and not just the name.
        QVERIFY(QFile::link(good, dir.filePath(QStringLiteral("disc/elsewhere.wav"))));
    }

    void sheetText_data()
    {
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<QString>("expected");
        // C3 A9 is é, E2 80 93 the en dash and C3 AF ï.
        QTest::newRow("utf-8") << QByteArray("Caf\xc3\xa9 \xe2\x80\x93 Na\xc3\xafve")
                               << QStringLiteral("Café – Naïve");
        // The literal is broken after the mark because a hex escape takes in as many hex digits as
        // follow: C, a and f are such digits and would join \xbf.
        QTest::newRow("utf-8 with BOM") << QByteArray("\xef\xbb\xbf"
                                                      "Caf\xc3\xa9")
                                        << QStringLiteral("Café");
        // E9 followed by a space is not valid UTF-8, so the parser has to fall back to a
        // single-byte encoding. 96 and 80 are the en dash and € in Windows-1252 but control
        // characters in Latin-1, so the row also tells those two apart.
        QTest::newRow("windows-1252") << QByteArray("Caf\xe9 \x96 \x80") << QStringLiteral("Café – €");
    }

    void sheetText()
    {
        QFETCH(QByteArray, title);
        QFETCH(QString, expected);
        // A BOM opens the file; elsewhere the text is the track's title.
        const bool bom = title.startsWith("\xef\xbb\xbf");
        // Moves the mark from the title to the start of the sheet; mid(3) below drops its three
        // bytes from the title. Left in the title, it would test a stray character and not the
        // detection of the encoding.
        const QByteArray body = (bom ? QByteArray("\xef\xbb\xbf") : QByteArray()) +
                                "FILE \"a.wav\" WAVE\n"
                                "TRACK 01 AUDIO\nTITLE \"" +
                                (bom ? title.mid(3) : title) + "\"\nINDEX 01 00:00:00\n";
        QString error;
        const std::optional<TQCueSheet> parsed = TQCueSheet::parse(body, &error);
        // Has to come before the dereferences below: a refused sheet gives an empty optional, and
        // error then says why.
        QVERIFY2(parsed, qPrintable(error));
        QCOMPARE(parsed->aryTracks.size(), 1);
        QCOMPARE(parsed->aryTracks.first().strFile, QStringLiteral("a.wav"));
        QCOMPARE(parsed->aryTracks.first().strTitle, expected);
    }

    // Rows give a sheet, its tracks in the form trackList() prints, and the notes the parser
    // should leave about what it dropped.
    void sheetLayouts_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("tracks");
        QTest::addColumn<QStringList>("notes");
        // The note U+266B does not exist in Windows-1252, so the title comes back right only if
        // the text was really read as UTF-16.
        const QString utf16Text = QStringLiteral("TITLE \"Caf\u00e9 \u266b\"\r\nFILE \"a.wav\" WAVE\r\n"
                                                 "TRACK 01 AUDIO\r\nINDEX 01 00:00:00\r\n");
        QTest::newRow("UTF-16 LE") << utf16(utf16Text, true) << QStringLiteral("1 a.wav 0") << QStringList{};
        QTest::newRow("UTF-16 BE") << utf16(utf16Text, false) << QStringLiteral("1 a.wav 0") << QStringList{};
        // An enhanced CD: the data track after the audio has no place in the audio file.
        QTest::newRow("data track without INDEX 01 at the end")
            << QByteArray("FILE \"a.wav\" WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\nTRACK 02 AUDIO\n"
                          "INDEX 01 00:01:00\nFILE \"d.bin\" BINARY\nTRACK 03 MODE1/2352\nPREGAP 00:02:00\n")
            << QStringLiteral("1 a.wav 0\n2 a.wav 75")
            << QStringList{QStringLiteral("track 3 is a data track: left out")};
        // The audio track keeps the number 2 from the sheet; leaving out a data track does not
        // renumber the ones after it.
        QTest::newRow("data track without INDEX 01 first")
            << QByteArray("FILE \"d.bin\" BINARY\nTRACK 01 MODE2/2352\nFILE \"a.wav\" WAVE\n"
                          "TRACK 02 AUDIO\nINDEX 01 00:00:00\n")
            << QStringLiteral("2 a.wav 0")
            << QStringList{QStringLiteral("track 1 is a data track: left out")};
        // Per-file layout: track 2's pregap ends a.wav, and the track is named again under b.wav.
        QTest::newRow("track named again under the next FILE")
            << QByteArray("FILE \"a.wav\" WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\nTRACK 02 AUDIO\n"
                          "INDEX 00 00:01:00\nFILE \"b.wav\" WAVE\nTRACK 02 AUDIO\nINDEX 01 00:00:00\n")
            << QStringLiteral("1 a.wav 0\n2 b.wav 0") << QStringList{};
    }

    void sheetLayouts()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, tracks);
        QFETCH(QStringList, notes);
        QString error;
        const std::optional<TQCueSheet> parsed = TQCueSheet::parse(body, &error);
        QVERIFY2(parsed, qPrintable(error));
        QCOMPARE(trackList(*parsed), tracks);
        // The whole list is compared, so a note that a row does not expect fails it too.
        QCOMPARE(parsed->aryNotes, notes);
        // Only the UTF-16 rows have a TITLE ahead of their first TRACK, so the disc title is
        // checked for them alone.
        if (QByteArray(QTest::currentDataTag()).startsWith("UTF-16"))
            QCOMPARE(parsed->strTitle, QStringLiteral("Caf\u00e9 \u266b"));
    }

    void trackFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // The slash, the colon and the question mark each become one underscore; spaces and the
        // dash inside the name stay.
        QTest::newRow("separators") << QStringLiteral("01 - A/B: C?") << QStringLiteral("01 - A_B_ C_");
        // The dot at the end goes as well, not only the leading characters.
        QTest::newRow("leading dots and dashes") << QStringLiteral(".-x.") << QStringLiteral("x");
        // With both dots stripped the name would be empty, so a fixed word takes its place and the
        // output still has a base name.
        QTest::newRow("nothing left") << QStringLiteral("..") << QStringLiteral("Track");
        // 197 bytes and a 4-byte character: the character goes whole, not half of it.
        QTest::newRow("cut between characters")
            << QString(197, QLatin1Char('a')) + QStringLiteral("\U0001F3B5")
            << QString(197, QLatin1Char('a'));
    }

    void trackFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        // In the last row the name has 201 bytes in UTF-8 and comes back with 197, since cutting
        // inside the final character would leave a broken sequence.
        QCOMPARE(TQCueEntries::safeFileName(name), expected);
    }

    // Follows the tracks of a sheet from their frame ranges through the archive and back, then
    // checks what decode() does with a map that has no range and with one whose range is reversed.
    void trackArchive()
    {
        const TQMusicList entries = TQCueEntries::entriesForSheet(sheet, QStringLiteral("FLAC"), QString());
        // Guards the at() calls below, which need three entries.
        QCOMPARE(entries.size(), 3);
        const LSMedia &second = *entries.at(1)->mediaInfo;
        // INDEX 01 00:01:60 is 1 * 75 + 60 = 135. INDEX 00, at 95, does not start the track.
        QCOMPARE(second.iStartFrame(), 135);
        // The end is exclusive and equals the next track's start: 00:03:07 is 3 * 75 + 7 = 232,
        // which leaves 97 frames.
        QCOMPARE(second.iEndFrame(), 232);
        // The shown name keeps the slash of the title. Only the output name below has it replaced,
        // as a slash there would mean a folder.
        QCOMPARE(second.strTrackName(), QStringLiteral("02 - Two/Half"));
        QCOMPARE(second.strOutFileName(), QStringLiteral("02 - Two_Half"));
        // The pregap (frames 95 to 135) stays with track 1.
        QCOMPARE(entries.at(0)->mediaInfo->iEndFrame(), 135);
        // -1 means up to the end of the file: a sheet gives starts only, so the last track has no
        // end until the image's length is known.
        QCOMPARE(entries.at(2)->mediaInfo->iEndFrame(), -1);
        // Both entries refer to the same image.flac, so equality has to look at the track as well
        // as the path.
        QVERIFY(!entries.at(0)->isEqualToMusic(*entries.at(1)));

        // Reordering and dragging rely on this round trip, so the sheet, track number and range
        // must all survive it. A lost range would turn a track back into the whole image.
        const auto decoded = TQMusicInfo::unarchiveEntries(TQMusicInfo::archiveEntries(entries));
        QVERIFY(decoded);
        const LSMedia &back = *decoded->at(1)->mediaInfo;
        QCOMPARE(back.strCueSheet(), second.strCueSheet());
        QCOMPARE(back.iCueTrack(), 2);
        QCOMPARE(back.iStartFrame(), 135);
        QCOMPARE(back.iEndFrame(), 232);
        QCOMPARE(back.strTrackName(), second.strTrackName());
        QVERIFY(decoded->at(1)->isEqualToMusic(*entries.at(1)));

        // An archive from before the range keys decodes as a whole file.
        QCborMap old;
        // A medium without a range writes no range keys, which is checked below; its map can
        // therefore serve as an archive from before those keys.
        LSMedia plain;
        plain.setFilePath(image);
        plain.encodeWithCoder(old);
        QVERIFY(!old.contains(QStringLiteral("iStartFrame")));
        const auto oldMedia = LSMedia::decode(old);
        QVERIFY(oldMedia);
        QVERIFY(!oldMedia->isCueTrack());
        QVERIFY(!oldMedia->hasRange());
        // A range that ends before it starts is malformed.
        QCborMap bad = old;
        // bad differs from old, which was just decoded, in these two keys alone, so the refusal
        // can only come from the range 10 to 5.
        bad.insert(QStringLiteral("iStartFrame"), 10);
        bad.insert(QStringLiteral("iEndFrame"), 5);
        QVERIFY(!LSMedia::decode(bad));
    }

    void tracksMoveAsThemselves()
    {
        // Rows of one image are told apart by their track, when reordered as when dragged out.
        TQWorkspace workspace;
        workspace.addFormatContainer(QStringLiteral("MP3"));
        workspace.appendEntries(QStringLiteral("MP3"),
                                TQCueEntries::entriesForSheet(sheet, QStringLiteral("MP3"), QString()));
        // Points at the workspace's own list, so the reordering below is seen through it without
        // fetching it again.
        const TQMusicList *list = workspace.getDataForFormat(QStringLiteral("MP3"));
        QCOMPARE(list->size(), 3);
        // Decoding yields new objects. The reorder thus has to find the row by equality and not by
        // pointer, and a match by path alone would also hit tracks 1 and 2.
        const auto moved = TQMusicInfo::unarchiveEntries(TQMusicInfo::archiveEntries({list->at(2)}));
        QVERIFY(moved);
        // Moving the last row to position 0 turns 1, 2, 3 into 3, 1, 2. The size check after it
        // shows that the row was moved and not inserted a second time.
        TQEntryMoves::reorderEntries(workspace, QStringLiteral("MP3"), *moved, 0);
        QCOMPARE(list->size(), 3);
        QList<int> order;
        for (const TQMusicInfoPtr &entry : *list)
            order << entry->mediaInfo->iCueTrack();
        QCOMPARE(order, (QList<int>{3, 1, 2}));
    }

    void tracksJoinToImage_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QStringList>("options");
        // FLAC to FLAC with copy-audio on: a track is cut all the same.
        QTest::newRow("FLAC") << QStringLiteral("FLAC") << QStringLiteral("flac")
                              << QStringList{QStringLiteral("--copy-audio"), QStringLiteral("--replaygain")};
        QTest::newRow("WAV") << QStringLiteral("WAV") << QStringLiteral("wav") << QStringList{};
    }

    // Converts the sheet, joins the decoded tracks and compares them with the decoded image. The
    // FLAC row goes on to check tags, covers, gains and what repeated runs do.
    void tracksJoinToImage()
    {
        QFETCH(QString, format);
        QFETCH(QString, ext);
        QFETCH(QStringList, options);
        // One folder per row, so neither row finds names already taken by the other.
        const QString out = dir.filePath(QStringLiteral("out-") + ext);
        const CliRun run = runCli(argsFor(format, out, {sheet}, options), {.timeoutMs = 60000});
        QVERIFY2(run.finished && run.exitCode == 0, run.err.constData());
        // One line for each track and a closing one for the run.
        QCOMPARE(run.lines.size(), 4);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(run.lines.at(i).value(QLatin1String("state")).toString(), QStringLiteral("converted"));
            QVERIFY(!run.lines.at(i).contains(QLatin1String("copied")));
        }
        // These names list the tracks in order, and the two-digit numbers make the sorted order of
        // files the same. The joined audio depends on that.
        const QStringList names{QStringLiteral("01 - One.") + ext, QStringLiteral("02 - Two_Half.") + ext,
                                QStringLiteral("03 - Three.") + ext};
        QCOMPARE(Fixtures::fileNames(out), names);
        QByteArray joined;
        for (const QString &name : names)
            joined += pcm(out + QLatin1Char('/') + name);
        const QByteArray whole = pcm(image);
        // 4 seconds of 44100 samples, each 2 channels of 2 bytes: 705600 bytes. Pinning the size
        // keeps two empty decodes from passing as equal.
        QCOMPARE(whole.size(), 4 * 44100 * 4);
        QCOMPARE(joined.size(), whole.size());
        // The cuts lie at samples 135 * 588 = 79380 and 232 * 588 = 136416. The joined bytes alone
        // would not show a cut in the wrong place, as a sample missing from one track could sit in
        // its neighbour; the size of track 2, checked next, does.
        QVERIFY(joined == whole);
        // Track 2 runs from frame 135 to 232: 97 frames of 588 samples.
        QCOMPARE(pcm(out + QLatin1Char('/') + names.at(1)).size(), 97 * 588 * 4);

        // The rest, from the tags to the repeated runs, is checked for FLAC alone, which is why
        // the last check can name a .flac file.
        if (format != QLatin1String("FLAC"))
            return;
        // The sheet's tags, the image's own for the rest, the image's cover on every track.
        const QJsonObject two = Fixtures::ffprobeTags(out + QLatin1Char('/') + names.at(1));
        // The slash is replaced in the file name but not in the tag.
        QCOMPARE(two.value(QLatin1String("title")).toString(), QStringLiteral("Two/Half"));
        // Track 2 has a PERFORMER of its own, which wins over the disc's; the disc's still appears
        // as album_artist.
        QCOMPARE(two.value(QLatin1String("artist")).toString(), QStringLiteral("Guest"));
        QCOMPARE(two.value(QLatin1String("album")).toString(), QStringLiteral("Disc"));
        QCOMPARE(two.value(QLatin1String("album_artist")).toString(), QStringLiteral("Band"));
        // Comes from the track's SONGWRITER line.
        QCOMPARE(two.value(QLatin1String("composer")).toString(), QStringLiteral("Writer"));
        QCOMPARE(two.value(QLatin1String("date")).toString(), QStringLiteral("1999"));
        QCOMPARE(two.value(QLatin1String("genre")).toString(), QStringLiteral("Rock"));
        // section() keeps what precedes a slash, so "2" and "2/3" both pass.
        QCOMPARE(two.value(QLatin1String("track")).toString().section(QLatin1Char('/'), 0, 0),
                 QStringLiteral("2"));
        QCOMPARE(two.value(QLatin1String("copyright")).toString(), QStringLiteral("Image Rights"));
        // The image's embedded sheet would split the track again in a player.
        QVERIFY(!two.contains(QLatin1String("cuesheet")));
        const QJsonObject one = Fixtures::ffprobeTags(out + QLatin1Char('/') + names.at(0));
        // Track 1 names no performer and takes the disc's.
        QCOMPARE(one.value(QLatin1String("artist")).toString(), QStringLiteral("Band"));
        QCOMPARE(one.value(QLatin1String("title")).toString(), QStringLiteral("One"));
        // Sets fold equal values together: three tracks with the same album gain leave a single
        // element.
        QSet<QString> albumGains;
        QSet<QString> trackGains;
        for (const QString &name : names) {
            QCOMPARE(Fixtures::ffprobePictureCount(out + QLatin1Char('/') + name), 1);
            const QJsonObject tags = Fixtures::ffprobeTags(out + QLatin1Char('/') + name);
            albumGains << tags.value(QLatin1String("replaygain_album_gain")).toString();
            trackGains << tags.value(QLatin1String("replaygain_track_gain")).toString();
        }
        // The sheet's tracks are one album: one album gain, a track gain each.
        QCOMPARE(albumGains.size(), 1);
        // A missing tag reads as an empty string. Were it missing on all three tracks, the set
        // would still have one element, so the size check needs this one beside it.
        QVERIFY(!albumGains.contains(QString()));
        QVERIFY(!trackGains.contains(QString()));

        // Skip-existing knows the tracks' outputs; without it the free-name rule applies.
        const CliRun again = runCli(argsFor(format, out, {sheet}, {QStringLiteral("--skip-existing")}));
        // A run that skips everything still counts as a success.
        QCOMPARE(again.exitCode, 0);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(again.lines.at(i).value(QLatin1String("state")).toString(), QStringLiteral("skipped"));
        const CliRun third = runCli(argsFor(format, out, {sheet}));
        QCOMPARE(third.exitCode, 0);
        // The plain name is taken by the first run, so the track gets the suffix (1) and the
        // earlier file is not overwritten.
        QVERIFY(Fixtures::fileNames(out).contains(QStringLiteral("02 - Two_Half(1).flac")));
    }

    void m4aTracksEndOnTheirSample()
    {
        // CD frames are 13 1/3 ms: the edit list that trims the AAC padding must count samples.
        const QString out = dir.filePath(QStringLiteral("out-m4a"));
        const CliRun run = runCli(argsFor(QStringLiteral("AAC"), out, {sheet}), {.timeoutMs = 60000});
        QVERIFY2(run.finished && run.exitCode == 0, run.err.constData());
        // The lengths are 79380, 57036 and 39984 samples, together the image's 176400. Track 2
        // lasts 1293.33 ms; cut down to 1293 whole milliseconds it would come out about 15 samples
        // short.
        const QList<QPair<QString, qint64>> tracks{{QStringLiteral("01 - One.m4a"), 135 * 588},
                                                   {QStringLiteral("02 - Two_Half.m4a"), 97 * 588},
                                                   {QStringLiteral("03 - Three.m4a"), 4 * 44100 - 232 * 588}};
        for (const auto &[name, samples] : tracks) {
            const QJsonArray streams = Fixtures::ffprobe(out + QLatin1Char('/') + name)
                                           .value(QLatin1String("streams"))
                                           .toArray();
            QVERIFY(!streams.isEmpty());
            const QJsonObject audio = streams.first().toObject();
            // duration_ts counts in units of the time base, so it is a number of samples only once
            // the base is known to be 1/44100.
            QCOMPARE(audio.value(QLatin1String("time_base")).toString(), QStringLiteral("1/44100"));
            QCOMPARE(audio.value(QLatin1String("duration_ts")).toInteger(), samples);
        }
    }

    void multiFileSheet()
    {
        // One FILE per track; the pregap of track 2 lies at the end of the first file.
        const QString folder = dir.filePath(QStringLiteral("multi"));
        QDir().mkpath(folder);
        // 1.5 seconds are 112.5 frames, so the pregap of track 2 at 00:01:10, frame 85, starts
        // inside this file.
        const QString a = makeNoise(folder + QStringLiteral("/a.wav"), 1.5);
        const QString b = makeNoise(folder + QStringLiteral("/b.wav"), 1.0);
        QVERIFY(!a.isEmpty() && !b.isEmpty());
        const QString cue = folder + QStringLiteral("/multi.cue");
        // Unlike the layouts that name track 2 again, this sheet has its INDEX 01 straight after
        // the second FILE line, so the open track has to carry over from one file to the next.
        QVERIFY(writeFile(cue,
                          "FILE \"a.wav\" WAVE\n  TRACK 01 AUDIO\n    TITLE \"A\"\n    INDEX 01 00:00:00\n"
                          "  TRACK 02 AUDIO\n    TITLE \"B\"\n    INDEX 00 00:01:10\n"
                          "FILE \"b.wav\" WAVE\n    INDEX 01 00:00:00\n"));
        const QString out = dir.filePath(QStringLiteral("out-multi"));
        const CliRun run = runCli(argsFor(QStringLiteral("WAV"), out, {cue}));
        QVERIFY2(run.finished && run.exitCode == 0, run.err.constData());
        QCOMPARE(Fixtures::fileNames(out),
                 (QStringList{QStringLiteral("01 - A.wav"), QStringLiteral("02 - B.wav")}));
        // Track 1 gets all of a.wav, with frames 85 to the end that INDEX 00 assigns to track 2.
        // Nothing is cut off and nothing is moved into the other output.
        QVERIFY(pcm(out + QStringLiteral("/01 - A.wav")) == pcm(a));
        QVERIFY(pcm(out + QStringLiteral("/02 - B.wav")) == pcm(b));
    }

    void layoutsSplitExactly_data()
    {
        QTest::addColumn<QByteArray>("body");
        // Each output as "name file first-frame end-frame", -1 for the file's end.
        QTest::addColumn<QStringList>("outputs");
        QTest::addColumn<QString>("note");
        // The common opening of the rows that append to it: track 1 at frame 0 of a.wav. Where it
        // ends depends on what the row adds.
        const QByteArray trackOne = "FILE \"a.wav\" WAVE\nTRACK 01 AUDIO\nTITLE \"A\"\nINDEX 01 00:00:00\n";
        // INDEX 01 00:01:00 is frame 75, which ends track 1 and starts track 2. Track 2 then runs
        // to the end of a.wav, since the data track lies in another file.
        QTest::newRow("data track at the end")
            << trackOne + "TRACK 02 AUDIO\nTITLE \"B\"\nINDEX 01 00:01:00\n"
                          "FILE \"d.bin\" BINARY\nTRACK 03 MODE1/2352\n"
            << QStringList{QStringLiteral("01 - A.wav a.wav 0 75"), QStringLiteral("02 - B.wav a.wav 75 -1")}
            << QStringLiteral("track 3 is a data track: left out");
        // Track 2 starts in b.wav, so nothing ends track 1 within a.wav. Its end is -1 despite the
        // INDEX 00 at frame 85.
        QTest::newRow("pregap in the previous file, track named again")
            << trackOne + "TRACK 02 AUDIO\nTITLE \"B\"\nINDEX 00 00:01:10\n"
                          "FILE \"b.wav\" WAVE\nTRACK 02 AUDIO\nINDEX 01 00:00:00\n"
            << QStringList{QStringLiteral("01 - A.wav a.wav 0 -1"), QStringLiteral("02 - B.wav b.wav 0 -1")}
            << QString();
        // A file that holds only a pregap cannot join a track of another file.
        QTest::newRow("file with only INDEX 00")
            << trackOne + "FILE \"p.wav\" WAVE\nTRACK 02 AUDIO\nTITLE \"B\"\nINDEX 00 00:00:00\n"
                          "FILE \"b.wav\" WAVE\nINDEX 01 00:00:00\n"
            << QStringList{QStringLiteral("01 - A.wav a.wav 0 -1"), QStringLiteral("02 - B.wav b.wav 0 -1")}
            << QStringLiteral("p.wav holds only the pregap of track 2: left out");
        // One file on several FILE lines, spelled two ways and not on adjacent lines.
        QTest::newRow("one file on several FILE lines")
            << trackOne + "FILE \"b.wav\" WAVE\nTRACK 02 AUDIO\nTITLE \"B\"\nINDEX 01 00:00:00\n"
                          "FILE \"A.WAV\" WAVE\nTRACK 03 AUDIO\nTITLE \"C\"\nINDEX 01 00:01:00\n"
            << QStringList{QStringLiteral("01 - A.wav a.wav 0 75"), QStringLiteral("02 - B.wav b.wav 0 -1"),
                           QStringLiteral("03 - C.wav a.wav 75 -1")}
            << QString();
        // Naming the same file again does not start a new range: track 2 at frame 40 still ends
        // track 1 there.
        QTest::newRow("same FILE line repeated")
            << trackOne + "FILE \"a.wav\" WAVE\nTRACK 02 AUDIO\nTITLE \"B\"\nINDEX 01 00:00:40\n"
            << QStringList{QStringLiteral("01 - A.wav a.wav 0 40"), QStringLiteral("02 - B.wav a.wav 40 -1")}
            << QString();
        // Not the image's title: a track of its own number.
        QTest::newRow("track without a title")
            << QByteArray("FILE \"a.wav\" WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\nTRACK 02 AUDIO\n"
                          "INDEX 01 00:01:00\n")
            << QStringList{QStringLiteral("01 - Track 01.wav a.wav 0 75"),
                           QStringLiteral("02 - Track 02.wav a.wav 75 -1")}
            << QString();
    }

    // Runs each layout through the CLI and compares every output with the slice of its source file
    // that the row gives.
    void layoutsSplitExactly()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, outputs);
        QFETCH(QString, note);
        const QString folder = dir.filePath(QStringLiteral("layouts"));
        // The rows share the audio files, which the first of them makes; only the sheet is written
        // anew each time.
        if (!QFileInfo::exists(folder)) {
            QDir().mkpath(folder);
            // A title of the file's own that no output may carry. It would show up in the row
            // without titles, where "Track 01" is expected.
            const QStringList titled{QStringLiteral("-metadata"), QStringLiteral("title=Whole File")};
            QVERIFY(!makeNoise(folder + QStringLiteral("/a.wav"), 1.5, titled).isEmpty());
            QVERIFY(!makeNoise(folder + QStringLiteral("/b.wav"), 1.0, titled).isEmpty());
            QVERIFY(!makeNoise(folder + QStringLiteral("/p.wav"), 0.4).isEmpty());
        }
        const QString cue = folder + QStringLiteral("/layout.cue");
        QVERIFY(writeFile(cue, body));
        // A folder per row: the rows give their outputs the same names, which would otherwise be
        // taken and get suffixes.
        const QString out =
            dir.filePath(QStringLiteral("out-layout-") + QString::fromLatin1(QTest::currentDataTag()));
        const CliRun run = runCli(argsFor(QStringLiteral("WAV"), out, {cue}));
        QVERIFY2(run.finished && run.exitCode == 0, run.err.constData());
        // One line per output and a closing one, so a track that was left out gets no line of its
        // own.
        QCOMPARE(run.lines.size(), outputs.size() + 1);
        // Any text contains the empty string, so this says nothing for rows without a note. The
        // next line covers them by demanding that no "note:" was printed.
        QCOMPARE(QString::fromUtf8(run.err).contains(note), true);
        QCOMPARE(run.err.contains("note:"), !note.isEmpty());
        QStringList names;
        constexpr int kBytesPerFrame = 588 * 4;
        for (const QString &expected : std::as_const(outputs)) {
            // Output names have spaces in them, so the fields are counted from the right. "01 -
            // A.wav a.wav 0 75" gives six parts: the last three are file, start and end, and the
            // first three are joined again to "01 - A.wav".
            const QStringList parts = expected.split(QLatin1Char(' '));
            const QString name = parts.mid(0, parts.size() - 3).join(QLatin1Char(' '));
            const QByteArray source = pcm(folder + QLatin1Char('/') + parts.at(parts.size() - 3));
            const int first = parts.at(parts.size() - 2).toInt();
            const int end = parts.last().toInt();
            // A frame takes 588 * 4 = 2352 bytes, so frames 0 to 75 are the first 176400. mid()
            // reads a length of -1 as everything up to the end, which fits the -1 of the expected
            // lines.
            const QByteArray slice =
                source.mid(first * kBytesPerFrame, end < 0 ? -1 : (end - first) * kBytesPerFrame);
            QVERIFY2(pcm(out + QLatin1Char('/') + name) == slice, qPrintable(expected));
            const QJsonObject tags = Fixtures::ffprobeTags(out + QLatin1Char('/') + name);
            // mid(5) drops the number and dash, chopped(4) the extension: "02 - Track 02.wav"
            // leaves "Track 02". This works because no title in these rows needs a character
            // replaced.
            QCOMPARE(tags.value(QLatin1String("title")).toString(), name.mid(5).chopped(4));
            names << name;
        }
        QCOMPARE(Fixtures::fileNames(out), names);
    }

    void sheetNamesFileLoosely()
    {
        // Another case, or the same rip re-encoded to another accepted format.
        const QString folder = QFileInfo(image).absolutePath();
        QString error;
        // The result is the name as it is on disk, not as the sheet spells it.
        QCOMPARE(TQCueEntries::resolveFile(folder, QStringLiteral("IMAGE.FLAC"), &error), image);
        // There is no image.wav in the folder, so the file with the same base name and another
        // audio extension is taken.
        QCOMPARE(TQCueEntries::resolveFile(folder, QStringLiteral("image.wav"), &error), image);
        // The backslash counts as a separator. The path would end up back in the folder, yet the
        // step up is enough to have it refused; the result is empty and error gives the reason.
        QCOMPARE(TQCueEntries::resolveFile(folder, QStringLiteral("sub\\..\\image.flac"), &error), QString());
        QVERIFY(error.contains(QLatin1String("outside its folder")));
        // disc.cue has the same base name but is no audio, so it does not stand in for the missing
        // file.
        QCOMPARE(TQCueEntries::resolveFile(folder, QStringLiteral("disc.txt"), &error), QString());
        QVERIFY(error.contains(QLatin1String("missing file")));
    }

    void windows1252SheetNamesOutput()
    {
        const QString folder = dir.filePath(QStringLiteral("latin"));
        QDir().mkpath(folder);
        QVERIFY(!makeNoise(folder + QStringLiteral("/t.flac"), 1.0).isEmpty());
        const QString cue = folder + QStringLiteral("/t.cue");
        // F6 and E9 are ö and é in Windows-1252. The sheet must be decoded before the output is
        // named, or these bytes would end up in the file name and tags.
        QVERIFY(writeFile(cue, "PERFORMER \"Mot\xf6rhead\"\nFILE \"t.flac\" WAVE\n  TRACK 01 AUDIO\n"
                               "    TITLE \"Caf\xe9\"\n    INDEX 01 00:00:00\n"));
        const QString out = dir.filePath(QStringLiteral("out-latin"));
        const CliRun run = runCli(argsFor(QStringLiteral("FLAC"), out, {cue}));
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(Fixtures::fileNames(out), QStringList{QStringLiteral("01 - Café.flac")});
        const QJsonObject tags = Fixtures::ffprobeTags(out + QStringLiteral("/01 - Café.flac"));
        QCOMPARE(tags.value(QLatin1String("title")).toString(), QStringLiteral("Café"));
        QCOMPARE(tags.value(QLatin1String("artist")).toString(), QStringLiteral("Motörhead"));
    }

    // Loads a folder that holds an image, its sheet and an unrelated file, then loads it again,
    // then loads the image alone. The same workspace is kept throughout, so the later loads meet
    // the entries of the first.
    void folderGivesTracksNotImage()
    {
        const QString folder = dir.filePath(QStringLiteral("folder"));
        // A fresh folder with copies, as disc/ also holds the elsewhere.wav link and sheets of
        // other slots, which would add rows or failures.
        QDir().mkpath(folder + QStringLiteral("/cd"));
        QVERIFY(QFile::copy(image, folder + QStringLiteral("/cd/image.flac")));
        QVERIFY(QFile::copy(sheet, folder + QStringLiteral("/cd/disc.cue")));
        const QString other = Fixtures::makeAudio(folder + QStringLiteral("/cd/bonus.wav"), 0.5);
        QVERIFY(!other.isEmpty());

        TQWorkspace workspace;
        workspace.addFormatContainer(*TQDataEngine::shareInstance().getFormatWithName(QStringLiteral("MP3")));
        RecordingView view;
        TQFileIntake fileIntake(workspace, &view);
        intake(fileIntake, {folder});
        QVERIFY(view.failed.isEmpty());
        QStringList rows;
        for (const TQMusicInfoPtr &entry : std::as_const(view.added)) {
            const LSMedia &media = *entry->mediaInfo;
            // The file path of a track is that of the image, the same for all three, so tracks are
            // listed by their track name.
            rows << (media.isCueTrack() ? media.strTrackName() : QFileInfo(entry->strFilePath).fileName());
        }
        // Sorted because the order in which the files of a folder load is not what is tested here.
        rows.sort();
        QCOMPARE(rows, (QStringList{QStringLiteral("01 - One"), QStringLiteral("02 - Two/Half"),
                                    QStringLiteral("03 - Three"), QStringLiteral("bonus.wav")}));
        // A track's length is its own, the image's end closes the last one.
        for (const TQMusicInfoPtr &entry : std::as_const(view.added)) {
            // 232 - 135 = 97 frames at 75 a second, about 1.293 s.
            if (entry->mediaInfo->iCueTrack() == 2)
                QCOMPARE(entry->mediaInfo->duration(), 97.0 / 75.0);
            // The sheet gives no end for track 3, so its length is the image's 4 seconds less its
            // start at 232 / 75, about 0.907 s. It depends on the length read from the image,
            // hence the tolerance.
            if (entry->mediaInfo->iCueTrack() == 3)
                QVERIFY(qAbs(entry->mediaInfo->duration() - (4.0 - 232.0 / 75.0)) < 0.01);
        }
        // Loading the folder again adds nothing; the image given by itself is one entry.
        intake(fileIntake, {folder});
        // The view has to show the last load alone here: the four entries of the first would
        // otherwise still be listed.
        QVERIFY(view.added.isEmpty());
        // The workspace already has three tracks of this file, but none is equal to the file as a
        // whole, so it is added.
        intake(fileIntake, {folder + QStringLiteral("/cd/image.flac")});
        QCOMPARE(view.added.size(), 1);
        QVERIFY(!view.added.first()->mediaInfo->isCueTrack());
        QCOMPARE(view.added.first()->mediaInfo->duration(), 4.0);
    }

    void sheetNamingASheetLeavesItsTracks()
    {
        // The outer sheet is refused; the sheet it names keeps its tracks in the run.
        const QString outer = dir.filePath(QStringLiteral("disc/outer.cue"));
        QVERIFY(writeFile(outer, "FILE \"disc.cue\" WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n"));
        const QString out = dir.filePath(QStringLiteral("out-outer"));
        // Both sheets are given in one run, the refused one first. Its claim on disc.cue must not
        // take that sheet out of the run.
        const CliRun run = runCli(argsFor(QStringLiteral("WAV"), out, {outer, sheet}));
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 1);
        // Three tracks, the refused sheet and the closing line.
        QCOMPARE(run.lines.size(), 5);
        QStringList states;
        // The source of a converted track is the image and not the sheet, so the three tracks give
        // the same text. Sorting makes the comparison independent of the order of lines.
        for (int i = 0; i < 4; ++i)
            states << run.lines.at(i).value(QLatin1String("state")).toString() + QLatin1Char(' ') +
                          QFileInfo(run.lines.at(i).value(QLatin1String("source")).toString()).fileName();
        states.sort();
        QCOMPARE(states, (QStringList{
                             QStringLiteral("converted image.flac"), QStringLiteral("converted image.flac"),
                             QStringLiteral("converted image.flac"), QStringLiteral("notLoaded outer.cue")}));
        QCOMPARE(Fixtures::fileNames(out).size(), 3);
    }

    void discTagsAndTemplate_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("isrcKey");
        // ffprobe shows the ISRC of an MP3 under its ID3 frame name, and under isrc in the other
        // two formats.
        QTest::newRow("MP3") << QStringLiteral("MP3") << QStringLiteral("mp3") << QStringLiteral("tsrc");
        QTest::newRow("FLAC") << QStringLiteral("FLAC") << QStringLiteral("flac") << QStringLiteral("isrc");
        QTest::newRow("AAC") << QStringLiteral("AAC") << QStringLiteral("m4a") << QStringLiteral("isrc");
    }

    void discTagsAndTemplate()
    {
        QFETCH(QString, format);
        QFETCH(QString, ext);
        QFETCH(QString, isrcKey);
        // Two discs of one set, one image each (here the same image): a folder per disc.
        const QString folder = dir.filePath(QStringLiteral("disc"));
        QStringList sheets;
        for (const int disc : {1, 2}) {
            // The two sheets differ in DISCNUMBER alone. Track 2 has no TITLE, so its name and tag
            // have to come from its number.
            const QByteArray body = "CATALOG 0123456789012\nREM DISCNUMBER " + QByteArray::number(disc) +
                                    "\nREM TOTALDISCS 2\nTITLE \"Set\"\nFILE \"image.flac\" WAVE\n"
                                    "TRACK 01 AUDIO\nTITLE \"One\"\nISRC GBAAA9900001\nINDEX 01 00:00:00\n"
                                    "TRACK 02 AUDIO\nISRC GBAAA9900002\nINDEX 01 00:02:00\n";
            sheets << folder + QStringLiteral("/set%1.cue").arg(disc);
            QVERIFY(writeFile(sheets.last(), body));
        }
        const QString out = dir.filePath(QStringLiteral("out-set-") + ext);
        // The slashes of the template make folders and {track:02} pads the number to two digits,
        // as in "Set/Disc 1/01 One.mp3". Without {disc} both discs would ask for the same names.
        const CliRun run = runCli(argsFor(format, out, sheets,
                                          {QStringLiteral("--name-template"),
                                           QStringLiteral("{album}/Disc {disc}/{track:02} {title}")}),
                                  {.timeoutMs = 60000});
        QVERIFY2(run.finished && run.exitCode == 0, run.err.constData());
        for (const int disc : {1, 2}) {
            const QString discFolder = out + QStringLiteral("/Set/Disc %1").arg(disc);
            QCOMPARE(Fixtures::fileNames(discFolder),
                     (QStringList{QStringLiteral("01 One.") + ext, QStringLiteral("02 Track 02.") + ext}));
            for (const int track : {1, 2}) {
                const QJsonObject tags = Fixtures::ffprobeTags(
                    discFolder + QLatin1Char('/') +
                    (track == 1 ? QStringLiteral("01 One.") : QStringLiteral("02 Track 02.")) + ext);
                // Number and total come from two separate REM lines and are joined as "1/2".
                QCOMPARE(tags.value(QLatin1String("disc")).toString(), QStringLiteral("%1/2").arg(disc));
                QCOMPARE(tags.value(isrcKey).toString(), QStringLiteral("GBAAA990000%1").arg(track));
                // The value of the CATALOG line, the same for all tracks of both discs. The
                // leading zero shows that it is kept as text.
                QCOMPARE(tags.value(QLatin1String("barcode")).toString(), QStringLiteral("0123456789012"));
                // Not the image's own title ("Whole Image").
                QCOMPARE(tags.value(QLatin1String("title")).toString(),
                         track == 1 ? QStringLiteral("One") : QStringLiteral("Track 02"));
            }
        }
    }

    void untaggableImageGivesTaggedTracks()
    {
        // TagLib cannot tag TTA: the sheet's tags go to the outputs all the same.
        const QString folder = dir.filePath(QStringLiteral("tta"));
        QDir().mkpath(folder);
        QVERIFY(!makeNoise(folder + QStringLiteral("/i.tta"), 1.5,
                           {QStringLiteral("-c:a"), QStringLiteral("tta")})
                     .isEmpty());
        const QString cue = folder + QStringLiteral("/i.cue");
        QVERIFY(writeFile(cue, "TITLE \"Set\"\nFILE \"i.tta\" WAVE\nTRACK 01 AUDIO\nTITLE \"One\"\n"
                               "INDEX 01 00:00:00\nTRACK 02 AUDIO\nINDEX 01 00:01:00\n"));
        const QString out = dir.filePath(QStringLiteral("out-tta"));
        const CliRun run = runCli(argsFor(QStringLiteral("MP3"), out, {cue}));
        QVERIFY2(run.finished && run.exitCode == 0, run.err.constData());
        // Track 2 has no title, so this also shows that the fallback name reaches the tag when the
        // image has no tags to offer.
        const QJsonObject two = Fixtures::ffprobeTags(out + QStringLiteral("/02 - Track 02.mp3"));
        QCOMPARE(two.value(QLatin1String("title")).toString(), QStringLiteral("Track 02"));
        QCOMPARE(two.value(QLatin1String("album")).toString(), QStringLiteral("Set"));
        QCOMPARE(two.value(QLatin1String("track")).toString(), QStringLiteral("2"));
    }

    void freeNamesFollowTrackOrder()
    {
        // Six tracks of one title under a template: the suffixes go by track, also when the
        // first track, the longest, finishes last.
        const QList<QByteArray> starts{"00:00:00", "00:02:00", "00:02:30",
                                       "00:02:60", "00:03:15", "00:03:45"};
        // Track 1 runs for 150 frames, or 2 seconds; the other five have 30 frames each, the last
        // closed by the image's end at frame 300.
        QByteArray body = "FILE \"image.flac\" WAVE\n";
        for (int track = 1; track <= 6; ++track)
            body += "TRACK 0" + QByteArray::number(track) + " AUDIO\nTITLE \"untitled\"\nINDEX 01 " +
                    starts.at(track - 1) + "\n";
        const QString cue = dir.filePath(QStringLiteral("disc/untitled.cue"));
        QVERIFY(writeFile(cue, body));
        const QString out = dir.filePath(QStringLiteral("out-untitled"));
        // Six jobs let all tracks run at once, so the short ones can finish while track 1 is still
        // going. If names were given out on finishing, a short track would get the plain one.
        const CliRun run = runCli(argsFor(QStringLiteral("WAV"), out, {cue},
                                          {QStringLiteral("--name-template"), QStringLiteral("{title}"),
                                           QStringLiteral("--jobs"), QStringLiteral("6")}));
        QVERIFY2(run.finished && run.exitCode == 0, run.err.constData());
        QCOMPARE(Fixtures::fileNames(out).size(), 6);
        for (int track = 1; track <= 6; ++track) {
            // Track 1 has the plain name and track n the suffix n - 1, so track 4 is
            // untitled(3).wav.
            const QString name = track == 1 ? QStringLiteral("untitled.wav")
                                            : QStringLiteral("untitled(%1).wav").arg(track - 1);
            const QJsonObject tags = Fixtures::ffprobeTags(out + QLatin1Char('/') + name);
            // All titles are alike, so the track number in the tags is what tells which track a
            // file holds.
            QCOMPARE(tags.value(QLatin1String("track")).toString(), QString::number(track));
        }
    }

    // Each row is a sheet that must be refused, with a part of the message expected. They name
    // files of disc/, since badSheets() writes the sheet there.
    void badSheets_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("reason");
        const QByteArray file = "FILE \"image.flac\" WAVE\n";
        QTest::newRow("missing file")
            << QByteArray("FILE \"gone.flac\" WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n")
            << QStringLiteral("missing file: gone.flac");
        // Track 2's INDEX 01 lies past the end, which also ends track 1 there.
        QTest::newRow("index past end") << file + "TRACK 01 AUDIO\nINDEX 01 00:00:00\nTRACK 02 AUDIO\n"
                                                  "INDEX 01 00:09:00\n"
                                        << QStringLiteral("track 2: index past the end of image.flac");
        // Track 2 starts at frame 150 and track 3 at 75 in the same file, which would give track 2
        // an end before its start.
        QTest::newRow("out of order") << file + "TRACK 01 AUDIO\nINDEX 01 00:00:00\nTRACK 02 AUDIO\n"
                                                "INDEX 01 00:02:00\nTRACK 03 AUDIO\nINDEX 01 00:01:00\n"
                                      << QStringLiteral("out of order");
        // Track 2 has only a pregap and track 3 follows in the same file, so there is no start to
        // cut at.
        QTest::newRow("no INDEX 01") << file + "TRACK 01 AUDIO\nINDEX 01 00:00:00\nTRACK 02 AUDIO\n"
                                               "INDEX 00 00:01:00\nTRACK 03 AUDIO\nINDEX 01 00:02:00\n"
                                     << QStringLiteral("track 2 has no INDEX 01");
        // 10 << 20 is 10485760 spaces after a sheet that is valid by itself, so its size is the
        // only ground for refusal.
        QTest::newRow("10 MB") << file + "TRACK 01 AUDIO\nINDEX 01 00:00:00\n" + QByteArray(10 << 20, ' ')
                               << QStringLiteral("larger than");
        // The length is given because the bytes include zeros; without it the array would stop at
        // the first one. A valid FILE line follows, so the row shows that readable text further on
        // does not save the sheet.
        QTest::newRow("binary") << QByteArray("fLaC\0\0\0\x22\x10\x00", 10) + file
                                << QStringLiteral("not text");
        // The path leads back to the real image, so the file exists; the step out of the folder is
        // what gets it refused.
        QTest::newRow("climbs out") << QByteArray("FILE \"../disc/image.flac\" WAVE\nTRACK 01 AUDIO\n"
                                                  "INDEX 01 00:00:00\n")
                                    << QStringLiteral("outside its folder");
        // Also names the real image, in the sheet's own folder, and is refused for being absolute.
        // image is already set here, as QTest runs initTestCase() before it asks for the rows.
        QTest::newRow("absolute") << "FILE \"" + image.toUtf8() +
                                         "\" WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n"
                                  << QStringLiteral("outside its folder");
        // A name in the folder whose link leads out of it (made in initTestCase).
        QTest::newRow("link out of the folder")
            << QByteArray("FILE \"elsewhere.wav\" WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n")
            << QStringLiteral("outside its folder: elsewhere.wav");
        // bad.cue is the name under which badSheets() writes every row, so the two must be changed
        // together.
        QTest::newRow("names itself")
            << QByteArray("FILE \"bad.cue\" WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n")
            << QStringLiteral("the sheet names itself as its audio: bad.cue");
        // disc.cue is the valid sheet from initTestCase(), so what is refused is a sheet in the
        // place of audio, not a broken one.
        QTest::newRow("names another sheet")
            << QByteArray("FILE \"disc.cue\" WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n")
            << QStringLiteral("names another sheet as its audio: disc.cue");
        // Written for one file per track, then pointed at one image: no place is known.
        QTest::newRow("times start over in a file named again")
            << file + "TRACK 01 AUDIO\nINDEX 01 00:00:00\n" + file + "TRACK 02 AUDIO\nINDEX 01 00:00:00\n"
            << QStringLiteral("track 2: the sheet names image.flac again and starts its times over");
    }

    // Checks each sheet twice, through the CLI and through the loading used by the window. Both
    // times the good file beside it must still get through.
    void badSheets()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, reason);
        // The sheet sits beside the image, with a good file given in the same run.
        const QString folder = dir.filePath(QStringLiteral("disc"));
        const QString bad = folder + QStringLiteral("/bad.cue");
        QVERIFY(writeFile(bad, body));
        const QString out =
            dir.filePath(QStringLiteral("out-bad-") + QString::fromLatin1(QTest::currentDataTag()));
        const CliRun run = runCli(argsFor(QStringLiteral("WAV"), out, {bad, good}));
        QVERIFY(run.finished);
        // One source that did not load makes the run fail, even though the other one was
        // converted.
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.lines.size(), 3);
        QJsonObject failed;
        QJsonObject converted;
        // Sorts the two lines by their source, as their order is not assumed. The conditional
        // yields a reference to one of the two objects, which is then assigned to.
        for (int i = 0; i < 2; ++i)
            (run.lines.at(i).value(QLatin1String("source")).toString() == bad ? failed : converted) =
                run.lines.at(i);
        QCOMPARE(failed.value(QLatin1String("state")).toString(), QStringLiteral("notLoaded"));
        QVERIFY2(failed.value(QLatin1String("error")).toString().contains(reason),
                 qPrintable(failed.value(QLatin1String("error")).toString()));
        QCOMPARE(converted.value(QLatin1String("state")).toString(), QStringLiteral("converted"));
        // Nothing is left of the bad sheet, not even for tracks ahead of the one at fault.
        QCOMPARE(Fixtures::fileNames(out), QStringList{QStringLiteral("good.wav")});

        // The window's list of files that failed to load names the sheet, once.
        TQWorkspace workspace;
        workspace.addFormatContainer(*TQDataEngine::shareInstance().getFormatWithName(QStringLiteral("MP3")));
        RecordingView view;
        TQFileIntake fileIntake(workspace, &view);
        intake(fileIntake, {bad, good});
        QCOMPARE(view.alertTitle, QStringLiteral("Following file(s) load failed!"));
        // The whole text is compared, so a second mention of the sheet or one of the good file
        // would fail.
        QCOMPARE(view.alertText, QStringLiteral("bad.cue\n"));
        QCOMPARE(view.added.size(), 1);
        QCOMPARE(view.added.first()->strFilePath, good);
    }
};

// Guiless means a QCoreApplication, so no display is needed. The class with Q_OBJECT is defined in
// a .cpp, which is why the moc output is included after it; without that the meta-object code
// would be missing at link time.
QTEST_GUILESS_MAIN(TestCue)
#include "tst_cue.moc"
