/*
 * Runs the file intake against real workspaces and checks which paths become candidates, which
 * container receives the entries and what the view hears. A half-second tone is made once, and the
 * import cases use it or copies of it. candidatePaths is also asked on its own, without an import,
 * where only the choice of paths matters. A RecordingView keeps the calls, texts and entry lists
 * that the cases read after each intake has ended.
 */
#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Import/TQFileIntake.h"
#include "core/Model/LSMedia.h"
#include "core/Model/TQWorkspace.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"

#include "ConversionFixtures.h"
#include "Fixtures.h"
#include "RecordingView.h"

#include <QtTest>

namespace
{

// Touches no disk, so the path need not exist. The path is stored in both the entry and its
// LSMedia, which the folder case expects to agree on imported entries.
TQMusicInfoPtr entryFor(const QString &path, const QString &format = QStringLiteral("MP3"))
{
    auto entry = std::make_shared<TQMusicInfo>();
    entry->strFilePath = path;
    entry->strMusicType = format;
    entry->mediaInfo = std::make_shared<LSMedia>();
    entry->mediaInfo->setFilePath(path);
    return entry;
}

// Keeps order and repeats, so comparing the result checks both.
QStringList pathsOf(const TQMusicList &list)
{
    QStringList paths;
    for (const auto &entry : list)
        paths << entry->strFilePath;
    return paths;
}

} // namespace

class TestIntake : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString tone;

    void writeText(const QString &path)
    {
        // A failed QVERIFY returns from this helper alone; the calling test goes on.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("plain text\n");
    }

    /// Runs one intake to its end.
    void intake(TQFileIntake &intake, const QStringList &paths)
    {
        QVERIFY(ConversionFixtures::runIntake(intake, paths));
    }

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        FFMpegInit();
        // An empty path means the tone could not be made, and the import cases would have nothing
        // to load, so the whole test stops here.
        tone = Fixtures::makeAudio(dir.filePath(QStringLiteral("tone.mp3")), 0.5);
        QVERIFY(!tone.isEmpty());
    }

    void init()
    {
        // QtTest calls this before every test function and every data row, so the values vobRule
        // stores do not reach the next row.
        auto settings = TQSettings::open();
        settings->remove(SettingsKeys::AppSupportVob);
        settings->remove(SettingsKeys::Experimental);
    }

    void folderExpandsDepthFirstAndTextFileAloneFails()
    {
        QTemporaryDir root;
        QDir(root.path()).mkpath(QStringLiteral("sub/deeper"));
        QFile::copy(tone, root.filePath(QStringLiteral("sub/deeper/x.mp3")));
        // The upper-case extension must be accepted like the lower-case one.
        QFile::copy(tone, root.filePath(QStringLiteral("sub/y.MP3")));
        writeText(root.filePath(QStringLiteral("sub/readme.txt")));
        // Same content as readme.txt, but named directly: a folder's text file is dropped
        // silently, while one the caller names stays a candidate and fails on loading.
        const QString loneText = root.filePath(QStringLiteral("lone.txt"));
        writeText(loneText);

        TQWorkspace workspace;
        QVERIFY(workspace.addFormatContainer(QStringLiteral("MP3")));
        RecordingView view;
        TQFileIntake fileIntake(workspace, &view);
        const QStringList candidates =
            fileIntake.candidatePaths({root.filePath(QStringLiteral("sub")), loneText});
        // x.mp3, y.MP3 and lone.txt; readme.txt is gone already.
        QCOMPARE(candidates.size(), 3);
        QVERIFY(!candidates.contains(root.filePath(QStringLiteral("sub/readme.txt"))));
        QCOMPARE(candidates.last(), loneText);

        intake(fileIntake, {root.filePath(QStringLiteral("sub")), loneText});
        QCOMPARE(workspace.getDataForFormat(QStringLiteral("MP3"))->size(), 2);
        QCOMPARE(pathsOf(view.failed), QStringList{loneText});
        QCOMPARE(view.alertTitle, QStringLiteral("Following file(s) load failed!"));
        // The alert shows the bare file name, not the full path.
        QCOMPARE(view.alertText, QStringLiteral("lone.txt\n"));
        QCOMPARE(view.texts.first(), QStringLiteral("Loading Media Files..."));
        QVERIFY(view.texts.contains(QStringLiteral("Importing lone.txt...")));
        QCOMPARE(view.calls.last(), QStringLiteral("intakeDidFinish"));
        QCOMPARE(workspace.enumAppState(), TQAppState::Idle);
        const TQMusicInfoPtr first = workspace.getDataForFormat(QStringLiteral("MP3"))->first();
        QCOMPARE(first->strMusicType, QStringLiteral("MP3"));
        QCOMPARE(first->mediaInfo->filePath(), first->strFilePath);
    }

    void vobRule_data()
    {
        QTest::addColumn<bool>("appSupportVob");
        QTest::addColumn<bool>("experimental");
        QTest::addColumn<bool>("singleTaken");
        QTest::addColumn<bool>("inFolderTaken");
        // A folder's vob files always come in: the remote flag is stored, not obeyed.
        QTest::newRow("defaults") << false << false << false << true;
        // Only AppSupportVob lets a directly named vob in; the experimental row leaves it out.
        QTest::newRow("vob allowed") << true << false << true << true;
        QTest::newRow("experimental") << false << true << false << true;
    }
    void vobRule()
    {
        QFETCH(bool, appSupportVob);
        QFETCH(bool, experimental);
        QFETCH(bool, singleTaken);
        QFETCH(bool, inFolderTaken);
        auto settings = TQSettings::open();
        settings->setValue(SettingsKeys::AppSupportVob, appSupportVob);
        settings->setValue(SettingsKeys::Experimental, experimental);
        settings->sync();

        QTemporaryDir root;
        // Upper case here and lower case in the folder, so the rule is checked with both
        // spellings. Plain text will do, as nothing is loaded.
        const QString single = root.filePath(QStringLiteral("movie.VOB"));
        writeText(single);
        QDir(root.path()).mkdir(QStringLiteral("f"));
        const QString inFolder = root.filePath(QStringLiteral("f/clip.vob"));
        writeText(inFolder);

        TQWorkspace workspace;
        workspace.addFormatContainer(QStringLiteral("MP3"));
        TQFileIntake fileIntake(workspace, nullptr);
        QCOMPARE(fileIntake.candidatePaths({single}).contains(single), singleTaken);
        QCOMPARE(fileIntake.candidatePaths({root.filePath(QStringLiteral("f"))}).contains(inFolder),
                 inFolderTaken);
    }

    void duplicatesAgainstSelectedContainerOnly()
    {
        const QString a = dir.filePath(QStringLiteral("a.mp3"));
        const QString b = dir.filePath(QStringLiteral("b.mp3"));
        const QString c = dir.filePath(QStringLiteral("c.mp3"));
        for (const QString &path : {a, b, c})
            QFile::copy(tone, path);

        TQWorkspace workspace;
        workspace.addFormatContainer(QStringLiteral("MP3"));
        workspace.addFormatContainer(QStringLiteral("AAC"));
        RecordingView view;
        TQFileIntake fileIntake(workspace, &view);
        // No format is selected yet, and the entries land in MP3, the container added first.
        intake(fileIntake, {a, b});
        intake(fileIntake, {a, b, c});
        QCOMPARE(pathsOf(*workspace.getDataForFormat(QStringLiteral("MP3"))), (QStringList{a, b, c}));
        // The first intake added a and b, yet just c is listed: the view's list covers the latest
        // intake.
        QCOMPARE(pathsOf(view.added), QStringList{c});

        workspace.setSelectedMusicFormat(QStringLiteral("AAC"));
        // Two rules at once: a being in MP3 does not keep it out of AAC, and the same path twice
        // in one intake is taken twice, because the check is against what the container already
        // held.
        intake(fileIntake, {a, a});
        QCOMPARE(pathsOf(*workspace.getDataForFormat(QStringLiteral("AAC"))), (QStringList{a, a}));
        QCOMPARE(workspace.getDataForFormat(QStringLiteral("AAC"))->first()->strMusicType,
                 QStringLiteral("AAC"));
    }

    void emptyCandidateListClosesAtOnce()
    {
        TQWorkspace workspace;
        workspace.addFormatContainer(QStringLiteral("MP3"));
        RecordingView view;
        TQFileIntake fileIntake(workspace, &view);
        // A path that does not exist is reported as skipped, not failed, so no alert comes, but
        // the start and finish calls still do.
        intake(fileIntake, {dir.filePath(QStringLiteral("missing.mp3"))});
        QVERIFY(workspace.getDataForFormat(QStringLiteral("MP3"))->isEmpty());
        QCOMPARE(view.skipped, QStringList{dir.filePath(QStringLiteral("missing.mp3"))});
        QVERIFY(view.calls.contains(QStringLiteral("intakeDidStart")));
        QVERIFY(!view.calls.contains(QStringLiteral("showAlert")));
        QCOMPARE(view.calls.last(), QStringLiteral("intakeDidFinish"));
    }

    void failedAlertListsElevenNames_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("names");
        QTest::addColumn<bool>("ellipsis");
        QTest::newRow("one") << 1 << 1 << false;
        QTest::newRow("eleven") << 11 << 11 << false;
        // Twelve failures give file0 to file10, then the ellipsis in place of file11.
        QTest::newRow("twelve") << 12 << 11 << true;
    }
    void failedAlertListsElevenNames()
    {
        QFETCH(int, count);
        QFETCH(int, names);
        QFETCH(bool, ellipsis);
        TQMusicList failed;
        for (int i = 0; i < count; ++i)
            failed << entryFor(QStringLiteral("/x/file%1.mp3").arg(i));
        const QString text = TQFileIntake::failedAlertText(failed);
        // Each listed name ends with a newline and the ellipsis has none, so newlines count names:
        // 11 for twelve failures.
        QCOMPARE(text.count(QLatin1Char('\n')), names);
        QVERIFY(text.startsWith(QStringLiteral("file0.mp3\n")));
        QCOMPARE(text.endsWith(QStringLiteral("...")), ellipsis);
    }
};

// Needs no display. The moc include that follows is required because the Q_OBJECT class is defined
// in a .cpp file.
QTEST_GUILESS_MAIN(TestIntake)
#include "tst_intake.moc"
