// A CUE sheet dropped on the real window: a row per track, named and timed by the sheet;
// a bad sheet is named in the load-failed alert.
#include "gui/MainWindow/TQMainAppController.h"
#include "gui/MainWindow/TQMusicListModel.h"
#include "gui/MainWindow/TQFileListView.h"
#include "gui/Widgets/TQHelpView.h"
#include "gui/MainWindow/TQMainWindow.h"
#include "gui/MainWindow/TQOutputFolderChooser.h"

#include "Fixtures.h"
#include "GuiFixture.h"

#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QtTest>

using namespace Qt::StringLiterals;

// Both tests write into the one temporary folder, so they use different file names.
class TestCueRows : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    // False when the file cannot be opened or takes fewer bytes than given.
    static bool write(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
    }

private slots:
    void initTestCase() { Fixtures::isolateSettings(); }

    void sheetGivesOneRowPerTrack()
    {
        QVERIFY(!Fixtures::makeAudio(dir.filePath(u"image.wav"_s), 3.0).isEmpty());
        // CUE times are minutes, seconds and frames. Track 1 runs from 0 to 1 second, and track 2
        // from there to the end of the 3-second image, which gives the durations 00:00:01 and
        // 00:00:02 below.
        const QString sheet = dir.filePath(u"disc.cue"_s);
        QVERIFY(write(
            sheet, "FILE \"image.wav\" WAVE\n  TRACK 01 AUDIO\n    TITLE \"Intro\"\n    INDEX 01 00:00:00\n"
                   "  TRACK 02 AUDIO\n    TITLE \"Song\"\n    INDEX 01 00:01:00\n"));
        const QString bad = dir.filePath(u"broken.cue"_s);
        // gone.wav is never created, so this sheet has no audio to point to.
        QVERIFY(write(bad, "FILE \"gone.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"));

        GuiFixture gui;
        TQMainAppController &core = gui.core();
        QMimeData files;
        // Both sheets come in one drop: the good one has to give its two rows although the other
        // fails.
        files.setUrls({QUrl::fromLocalFile(sheet), QUrl::fromLocalFile(bad)});
        QVERIFY(core.fileList()->acceptDrop(&files, 0, TQDropPosition::Above));
        // Loading may go on after acceptDrop() returns, so the row count and the idle state are
        // both waited for before the rows are read.
        QTRY_COMPARE(core.fileList()->model()->rowCount(), 2);
        QTRY_COMPARE(core.workspace().enumAppState(), TQAppState::Idle);
        const QAbstractItemModel *model = core.fileList()->model();
        QCOMPARE(model->index(0, 0).data(Qt::DisplayRole).toString(), u"01 - Intro"_s);
        // This row is read through the accessible text, so screen readers have to get the same
        // form of name that the first row displays.
        QCOMPARE(model->index(1, 0).data(Qt::AccessibleTextRole).toString(), u"02 - Song"_s);
        QCOMPARE(model->index(0, 0).data(TQMusicListModel::DurationTextRole).toString(), u"00:00:01"_s);
        QCOMPARE(model->index(1, 0).data(TQMusicListModel::DurationTextRole).toString(), u"00:00:02"_s);

        QMessageBox *alert = nullptr;
        // The alert may appear later than the rows, so the search is repeated until it finds one
        // below the main window.
        QTRY_VERIFY((alert = core.window()->findChild<QMessageBox *>()));
        QCOMPARE(alert->text(), u"Following file(s) load failed!"_s);
        // Only the bad sheet is listed, by file name without its folder, with a newline after it.
        QCOMPARE(alert->informativeText(), u"broken.cue\n"_s);
        alert->close();

        // The output-folder chooser previews the track's own name, as the run names it.
        TQOutputFolderChooser chooser(core.window());
        chooser.setPreviewEntry(core.workspace().getCurTableDatasource()->first());
        chooser.open();
        auto *preview = chooser.findChild<QLabel *>(u"_lblNamePreview"_s);
        QVERIFY(preview);
        // Only the end is compared, because a folder may stand before the name.
        QVERIFY2(preview->text().endsWith(u"01 - Intro.mp3"_s), qPrintable(preview->text()));
    }

    void statusBarCountsTheImageOnce()
    {
        const QString image = dir.filePath(u"long.wav"_s);
        QVERIFY(!Fixtures::makeAudio(image, 12.0).isEmpty());
        const QString sheet = dir.filePath(u"three.cue"_s);
        // Three tracks of 4 seconds each share the 12-second image.
        QVERIFY(write(sheet, "FILE \"long.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                             "  TRACK 02 AUDIO\n    INDEX 01 00:04:00\n"
                             "  TRACK 03 AUDIO\n    INDEX 01 00:08:00\n"));

        GuiFixture gui;
        TQMainAppController &core = gui.core();
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(sheet)});
        QVERIFY(core.fileList()->acceptDrop(&files, 0, TQDropPosition::Above));
        QTRY_COMPARE(core.fileList()->model()->rowCount(), 3);
        QTRY_COMPARE(core.workspace().enumAppState(), TQAppState::Idle);
        // The expected size holds the image once. An image of 2097152 bytes would show as 2.0 MB,
        // where adding it for each track would show 6.0. Twelve seconds are about 0.003 hours,
        // shown as 0.0.
        const double megabytes = QFileInfo(image).size() / 1048576.0;
        QTRY_COMPARE(core.helpBar()->tipsStr(),
                     QString::asprintf("3 files, 0.0 hours, %.1f MB in 3 containers", megabytes));
    }
};

QTEST_MAIN(TestCueRows)
#include "tst_cue_rows.moc"
