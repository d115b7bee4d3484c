// The panel's "Save as original" and "Format Folder…" in the real window: what the Start
// chooser says about each tab, and where the run then writes.

#include "Fixtures.h"
#include "GuiFixture.h"

#include "gui/MainWindow/TQMainAppController.h"
#include "gui/MainWindow/TQSettingsPanel.h"
#include "core/Conversion/TQConversionScheduler.h"
#include "gui/MainWindow/TQMainWindow.h"
#include "gui/MainWindow/TQOutputDestinations.h"
#include "gui/MainWindow/TQOutputFolderChooser.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// Drives the real main window with one WAV file loaded in two tabs, and follows each tab's
// destination from the settings panel, through the text in the Start chooser, to the files a real
// conversion leaves on disk. MP3 is told to save beside its source and AAC gets a folder of its
// own, so the folder chosen at Start has to stay empty. The steps of the one long test build on
// each other: the panel choices must precede Start, and only after the run is the AAC folder given
// up and a second chooser asked what it would do.
class TestFormatFolders : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    /// Opens the Format Folder menu from the keyboard and triggers the entry titled text.
    static void useFolderMenu(QToolButton *button, const QString &text)
    {
        // The lambda is queued before the key press, because an open menu can hold control in its
        // own event loop until it closes. The lambda then runs inside that loop and reports back
        // through this flag.
        bool triggered = false;
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction *action : menu->actions()) {
                // Mnemonic marks are removed before comparing, and a disabled entry does not count
                // as found.
                if (action->text().remove(u'&') == text && action->isEnabled()) {
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    triggered = true;
                    return;
                }
            }
            // Without a match the menu is closed by hand, so the wait below ends and the failure
            // names the missing entry.
            menu->close();
        });
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY2(triggered, qPrintable(text));
    }

private slots:
    void initTestCase() { Fixtures::isolateSettings(); }

    void panelFoldersReachTheRun()
    {
        const QDir base(dir.path());
        // src will hold just the source, and own and run start empty, so the listings after the
        // run show exactly what the conversion added.
        QVERIFY(base.mkpath(u"src"_s) && base.mkpath(u"own"_s) && base.mkpath(u"run"_s));
        const QString source = Fixtures::makeAudio(base.filePath(u"src/piece.wav"_s), 1.0);
        QVERIFY(!source.isEmpty());

        GuiFixture gui;
        TQMainAppController &core = gui.core();
        for (int tab : {0, 1}) { // MP3 and AAC; Ringtone stays empty
            // Files go to the selected tab, so each tab is selected before loading, and the load
            // has to finish before the next tab is taken.
            core.tabStrip()->selectTab(tab);
            core.loadAndParseFiles({source});
            QTRY_COMPARE(core.workspace().enumAppState(), TQAppState::Idle);
        }
        QCOMPARE(gui.paths(u"MP3"_s), QStringList{source});
        QCOMPARE(gui.paths(u"AAC"_s), QStringList{source});

        auto *panel = core.window()->findChild<TQSettingsPanel *>();
        QVERIFY(panel);
        QCheckBox *original = nullptr;
        for (QCheckBox *box : panel->findChildren<QCheckBox *>()) {
            if (box->accessibleName() == u"Save as original"_s)
                original = box;
        }
        auto *folderButton = panel->findChild<QToolButton *>(u"_btnSavePath"_s);
        QVERIFY(original && folderButton);

        core.tabStrip()->selectTab(0);
        QTest::mouseClick(original, Qt::LeftButton);
        QVERIFY(core.workspace().getFormatSettingForFormatName(u"MP3"_s)->isSaveAsOriginal);
        QVERIFY2(folderButton->toolTip().contains(u"beside"_s), qPrintable(folderButton->toolTip()));

        core.tabStrip()->selectTab(1);
        // One check box serves the tabs in turn: the tick set for MP3 must not show for AAC.
        QVERIFY(!original->isChecked());
        useFolderMenu(folderButton, u"Choose Folder…"_s);
        QFileDialog *folderSheet = nullptr;
        QTRY_VERIFY((folderSheet = core.window()->findChild<QFileDialog *>()));
        folderSheet->setDirectory(base.filePath(u"own"_s));
        // QFileDialog::accept is protected, while the same virtual slot is public in QDialog; the
        // cast makes the call possible.
        static_cast<QDialog *>(folderSheet)->accept();
        // This pointer is read again after the run, so the workspace has to keep the same setting
        // object throughout.
        const TQFormatSetting *aac = core.workspace().getFormatSettingForFormatName(u"AAC"_s);
        QVERIFY(aac->hasOwnOutputPath);
        QCOMPARE(QDir::cleanPath(aac->outputPath), base.filePath(u"own"_s));
        QVERIFY2(folderButton->toolTip().contains(base.filePath(u"own"_s)),
                 qPrintable(folderButton->toolTip()));

        core.runPiece()->clickStart();
        TQOutputFolderChooser *chooser = nullptr;
        QTRY_VERIFY((chooser = core.window()->findChild<TQOutputFolderChooser *>()));
        chooser->chooseFolder(base.filePath(u"run"_s));
        auto *organize = chooser->findChild<QCheckBox *>(u"_btnOrgized"_s);
        // Off for the run. The last step ticks it, and there the destination gains a folder for
        // the format: run becomes run/AAC.
        organize->setChecked(false);
        auto *destinations = chooser->findChild<TQOutputDestinations *>();
        QVERIFY(destinations && destinations->isVisible());
        QCOMPARE(destinations->destinationText(u"MP3"_s), u"beside each source"_s);
        QCOMPARE(destinations->destinationText(u"AAC"_s),
                 base.filePath(u"own"_s) + u" (the format's folder)"_s);
        QCOMPARE(destinations->destinationText(u"Ringtone"_s), QString()); // nothing to convert there

        // The spy has to exist before the click, or an early finish would be missed.
        QSignalSpy finished(&core.scheduler(), &TQConversionScheduler::runFinished);
        chooser->findChild<QDialogButtonBox *>(u"_boxButtons"_s)->button(QDialogButtonBox::Ok)->click();
        QVERIFY(finished.wait(60000));
        // The source stays in place, each result lies in its own tab's destination, and run got
        // nothing although it was the folder chosen at Start.
        QCOMPARE(Fixtures::fileNames(base.filePath(u"src"_s)), (QStringList{u"piece.mp3"_s, u"piece.wav"_s}));
        QCOMPARE(Fixtures::fileNames(base.filePath(u"own"_s)), QStringList{u"piece.m4a"_s});
        QCOMPARE(Fixtures::fileNames(base.filePath(u"run"_s)), QStringList());

        // The format folder is given up again: the tab follows the folder chosen at Start.
        if (QWidget *summary = QApplication::activeModalWidget())
            summary->close();
        core.tabStrip()->selectTab(1);
        useFolderMenu(folderButton, u"Use the Folder Chosen at Start"_s);
        QVERIFY(!aac->hasOwnOutputPath);
        TQOutputFolderChooser again(core.window());
        // Passes the AAC setting as it stands now, without its own folder; no second conversion is
        // needed to read the text.
        again.setFormats({*core.workspace().getFormatSettingForFormatName(u"AAC"_s)});
        again.chooseFolder(base.filePath(u"run"_s));
        again.findChild<QCheckBox *>(u"_btnOrgized"_s)->setChecked(true);
        QCOMPARE(again.findChild<TQOutputDestinations *>()->destinationText(u"AAC"_s),
                 base.filePath(u"run/AAC"_s));
    }
};

QTEST_MAIN(TestFormatFolders)
#include "tst_format_folders.moc"
