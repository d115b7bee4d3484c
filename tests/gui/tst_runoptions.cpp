/*
 * Drives the output folder chooser, the preferences window and the song list model as real
 * objects, and checks them against the settings and against the run options that
 * TQConversionScheduler reads back. The chooser stores its boxes when OK is clicked, while the
 * preference boxes store on each click. The test functions share one settings store and run in the
 * order they are declared, so a value stored by one is still there for the next. Tests that check
 * default values therefore depend on earlier ones leaving those keys alone or putting them back.
 */
#include "Fixtures.h"

#include "core/Conversion/TQConversionScheduler.h"
#include "core/Engine/Tags/VLMAudioFileMgr.h"
#include "core/Model/LSMedia.h"
#include "core/Model/TQWorkspace.h"
#include "gui/MainWindow/TQMusicListModel.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"
#include "gui/Widgets/TQStateButton.h"
#include "gui/MainWindow/TQOutputFolderChooser.h"
#include "gui/Preferences/TQPreferenceCtlr.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

/// The run options in the window: the chooser's and the preferences' boxes, stored
/// and restored, and how a skipped or copied row reads.
class TestRunOptions : public QObject
{
    Q_OBJECT
    std::unique_ptr<QWidget> window;

    // Searches by object name through all levels of children. The result is null when no check box
    // has that name, so tests verify the pointers they keep before using them.
    static QCheckBox *box(QWidget *parent, const char *name)
    {
        return parent->findChild<QCheckBox *>(QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        // Must come before any widget is made: the tests below expect default values at first and
        // then write to the store.
        Fixtures::isolateSettings();
        // Parent of the choosers and preference windows. Those are locals of the test functions,
        // so they are gone before this widget is.
        window = std::make_unique<QWidget>();
        window->show();
    }

    // Each chooser lives in its own scope, so the second one can know the ticked boxes only from
    // the settings.
    void chooserBoxesAreStoredAndRestored()
    {
        QTemporaryDir dir;
        {
            TQOutputFolderChooser chooser(window.get());
            QCheckBox *keep = box(&chooser, "_btnKeepFolders");
            QCheckBox *skip = box(&chooser, "_btnSkipExisting");
            QVERIFY(keep && skip);
            QCOMPARE(keep->text(), QStringLiteral("Keep the folder structure"));
            QCOMPARE(skip->text(), QStringLiteral("Skip files already converted"));
            QCOMPARE(keep->accessibleName(), keep->text());
            QVERIFY(!keep->isChecked() && !skip->isChecked()); // off by default
            chooser.open();
            chooser.chooseFolder(dir.path());
            keep->click();
            skip->click();
            // Clicks the real button instead of accepting the dialog directly, so OK must also be
            // enabled: click() does nothing on a disabled button.
            chooser.findChild<QDialogButtonBox *>(QStringLiteral("_boxButtons"))
                ->button(QDialogButtonBox::Ok)
                ->click();
        }
        const TQRunOptions options = TQConversionScheduler::runOptionsFromSettings();
        QVERIFY(options.keepFolders && options.skipExisting);
        // These two belong to the preferences window; accepting the chooser must leave them at
        // their defaults.
        QVERIFY(!options.replayGain && !options.copyAudio);
        {
            TQOutputFolderChooser chooser(window.get());
            QVERIFY(box(&chooser, "_btnKeepFolders")->isChecked());
            QVERIFY(box(&chooser, "_btnSkipExisting")->isChecked());
            // Cancel stores nothing.
            chooser.open();
            // The box was restored as checked, so this click clears it. If the click itself or the
            // rejection stored anything, the default read after this block would be false.
            box(&chooser, "_btnSkipExisting")->click();
            chooser.reject();
        }
        QVERIFY(TQConversionScheduler::chooserSkipExistingDefault());
    }

    // There is no OK step here: the settings are read back while the window is still open, so each
    // box has to store as soon as it is toggled.
    void preferenceBoxesStoreOnClick()
    {
        TQPreferenceCtlr preferences(window.get());
        preferences.show();
        QCheckBox *replayGain = box(&preferences, "_chkReplayGain");
        QCheckBox *copyAudio = box(&preferences, "_chkCopyAudio");
        QVERIFY(replayGain && copyAudio);
        QCOMPARE(replayGain->text(), QStringLiteral("Write ReplayGain tags"));
        QCOMPARE(copyAudio->text(), QStringLiteral("Copy the audio when it already fits the format"));
        QVERIFY(!replayGain->isChecked() && !copyAudio->isChecked());
        // By keyboard: Space on the focused box.
        replayGain->setFocus();
        QTest::keyClick(replayGain, Qt::Key_Space);
        copyAudio->click();
        // One value is read by its raw key and the other through the run options, which covers
        // both the key written and the way a run reads it.
        QVERIFY(TQSettings::open()->value(SettingsKeys::ReplayGain).toBool());
        QVERIFY(TQConversionScheduler::runOptionsFromSettings().copyAudio);

        // Changes one key behind the hidden window's back. Afterwards ReplayGain must still be
        // checked and the copy box not, a mix that shows up only if the boxes are loaded again
        // from the settings.
        TQSettings::open()->setValue(SettingsKeys::CopyAudio, false);
        preferences.hide();
        preferences.show(); // read again when shown
        QVERIFY(replayGain->isChecked());
        QVERIFY(!copyAudio->isChecked());
    }

    // No conversion runs. One entry is changed in place and the model is asked again without being
    // told, so the tooltip has to be worked out from the shared entry on every call.
    void skippedAndCopiedRowsSaySo()
    {
        // A skipped row uses the same image as a finished one; only the tooltip tells them apart.
        const TQStateButton::Look skipped = TQStateButton::lookFor(TQConvertState::Skipped);
        QCOMPARE(skipped.imageName, QStringLiteral("finish"));
        QCOMPARE(skipped.toolTip, QStringLiteral("skipped"));
        QVERIFY(!skipped.converting);

        TQWorkspace workspace;
        workspace.addFormatContainer(QStringLiteral("MP3"));
        auto entry = std::make_shared<TQMusicInfo>();
        entry->strFilePath = QStringLiteral("/music/song.flac");
        entry->strMusicType = QStringLiteral("MP3");
        // Needed before the copied flag and the failure reason can be set, since both are stored
        // on this object. The reason for keeping a source is stored on the entry itself.
        entry->mediaInfo = std::make_shared<LSMedia>();
        entry->eumCvtState = TQConvertState::Converted;
        workspace.appendEntries(QStringLiteral("MP3"), {entry});
        TQMusicListModel model(workspace);
        // The model lists one format at a time, so this must be the name the entry was appended
        // under for row 0 to exist.
        model.setFormatName(QStringLiteral("MP3"));
        const QModelIndex row = model.index(0);
        QCOMPARE(model.data(row, Qt::ToolTipRole).toString(), QStringLiteral("finish"));
        entry->mediaInfo->setBAudioCopied(true);
        QCOMPARE(model.data(row, Qt::ToolTipRole).toString(), QStringLiteral("finish (copied)"));
        // The copied flag is still set here, so the state has to decide first: "(copied)" belongs
        // to converted rows only.
        entry->eumCvtState = TQConvertState::Skipped;
        QCOMPARE(model.data(row, Qt::ToolTipRole).toString(), QStringLiteral("skipped"));
        // A failed row says why, when the conversion knows.
        entry->eumCvtState = TQConvertState::Failed;
        QCOMPARE(model.data(row, Qt::ToolTipRole).toString(), QStringLiteral("error"));
        entry->mediaInfo->setStrFailReason(QStringLiteral("File name too long"));
        QCOMPARE(model.data(row, Qt::ToolTipRole).toString(), QStringLiteral("error: File name too long"));
        // Clears the flag so that no "(copied)" gets into the next text. The failure reason stays
        // set on purpose: a converted row must not show it.
        entry->mediaInfo->setBAudioCopied(false);
        entry->eumCvtState = TQConvertState::Converted;
        entry->strKeptReason = QStringLiteral("the output is 3 s shorter than the source");
        QCOMPARE(model.data(row, Qt::ToolTipRole).toString(),
                 QStringLiteral("finish\nkept: the output is 3 s shorter than the source"));
    }

    /// "File names:" previews the first row's name as it is typed; a template that cannot
    /// be read shows a hint and keeps OK disabled; the field and the trash box are stored.
    void chooserNamingPreviewsAndRefuses()
    {
        QTemporaryDir dir;
        // The tags are awkward in file names: a slash inside the artist, a track number with its
        // total, and a question mark at the end of the title.
        const QString source = Fixtures::makeAudio(
            dir.filePath(QStringLiteral("song.flac")), 0.2,
            {QStringLiteral("-metadata"), QStringLiteral("artist=AC/DC"), QStringLiteral("-metadata"),
             QStringLiteral("track=3/9"), QStringLiteral("-metadata"), QStringLiteral("title=Back?")});
        auto entry = std::make_shared<TQMusicInfo>();
        entry->strFilePath = source;
        entry->strMusicType = QStringLiteral("MP3");
        // The preview takes artist, track and title from this handler, so it must be in place
        // before the entry is handed to the chooser.
        entry->metHandler = VLMAudioFileMgr::createAudioFileWithPathDumpImmediately(source, true);
        QVERIFY(entry->metHandler);
        {
            TQOutputFolderChooser chooser(window.get());
            chooser.setPreviewEntry(entry);
            chooser.open();
            chooser.chooseFolder(dir.path());
            auto *field = chooser.findChild<QLineEdit *>(QStringLiteral("_fdNameTemplate"));
            auto *preview = chooser.findChild<QLabel *>(QStringLiteral("_lblNamePreview"));
            auto *hint = chooser.findChild<QLabel *>(QStringLiteral("_lblNameError"));
            QPushButton *ok = chooser.findChild<QDialogButtonBox *>(QStringLiteral("_boxButtons"))
                                  ->button(QDialogButtonBox::Ok);
            QCheckBox *trash = box(&chooser, "_btnTrashSources");
            QVERIFY(field && preview && hint && trash);
            QCOMPARE(field->accessibleName(), QStringLiteral("File names"));
            QCOMPARE(trash->text(), QStringLiteral("Move converted sources to the trash"));
            // Without this box the preview has no format folder. With the template still empty,
            // the name is the source's own with the new extension: song.flac becomes song.mp3.
            box(&chooser, "_btnOrgized")->setChecked(false);
            QCOMPARE(preview->text(), QStringLiteral("Preview: song.mp3"));
            QVERIFY(box(&chooser, "_btnKeepFolders")->isEnabled());

            field->setFocus();
            // The final brace is left out, so the text ends inside an open field. The single key
            // typed later completes it and must undo the hint and the disabled OK at once.
            QTest::keyClicks(field, QStringLiteral("{artist}/[{track:02} - ]{title"));
            QVERIFY(hint->isVisible());
            QVERIFY(hint->text().contains(QStringLiteral("not closed")));
            QVERIFY(!ok->isEnabled());
            QVERIFY(preview->isHidden());
            QTest::keyClick(field, Qt::Key_BraceRight);
            QVERIFY(hint->isHidden());
            QVERIFY(ok->isEnabled());
            // The slash in the template makes a folder, but the one in the tag does not: "AC/DC"
            // becomes AC_DC. Track "3/9" with :02 gives 03, and "Back?" gives Back_. The bracketed
            // part appears because the track is known.
            QCOMPARE(preview->text(), QStringLiteral("Preview: AC_DC/03 - Back_.mp3"));
            // A template names the whole path: the folder structure box is off meanwhile.
            QVERIFY(!box(&chooser, "_btnKeepFolders")->isEnabled());
            box(&chooser, "_btnOrgized")->setChecked(true);
            QCOMPARE(preview->text(), QStringLiteral("Preview: MP3/AC_DC/03 - Back_.mp3"));
            trash->click();
            ok->click();
        }
        const TQRunOptions options = TQConversionScheduler::runOptionsFromSettings();
        QCOMPARE(options.nameTemplate, QStringLiteral("{artist}/[{track:02} - ]{title}"));
        // The verify option was never switched on, yet verifies() must be true: moving sources to
        // the trash brings the check of the output with it.
        QVERIFY(options.trashSources && options.verifies());
        TQOutputFolderChooser again(window.get());
        QCOMPARE(again.nameTemplate(), options.nameTemplate);
        QVERIFY(again.trashSources());
        // Puts back an empty template and no trashing. The next test expects trashSources to be
        // off and reads the same store.
        TQConversionScheduler::storeChooserNaming(QString(), false);
    }

    void preferenceNamingVerifyAndSplitBoxes()
    {
        TQPreferenceCtlr preferences(window.get());
        preferences.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preferences));
        QCheckBox *safe = box(&preferences, "_chkSafeCharacters");
        QCheckBox *verify = box(&preferences, "_chkVerify");
        QCheckBox *split = box(&preferences, "_chkSplitLongSources");
        QVERIFY(safe && verify && split);
        QCOMPARE(safe->text(), QStringLiteral("Use only characters every device accepts"));
        QCOMPARE(verify->text(), QStringLiteral("Check every output by decoding it"));
        QCOMPARE(split->text(), QStringLiteral("Split long files across cores"));
        // Two of these boxes are stored the other way round in the run options: safe characters
        // checked means anyCharacters is false, and splitting checked means keepWhole is false.
        // Unticking them turns those options on.
        QVERIFY(safe->isChecked() && !verify->isChecked() && split->isChecked()); // the defaults
        QVERIFY(!TQConversionScheduler::runOptionsFromSettings().anyCharacters);
        QVERIFY(!TQConversionScheduler::runOptionsFromSettings().keepWhole);
        safe->click();
        verify->setFocus();
        QTest::keyClick(verify, Qt::Key_Space);
        // Splitting follows verification in the tab order; Space turns it off.
        QTest::keyClick(verify, Qt::Key_Tab);
        QCOMPARE(preferences.focusWidget(), split);
        QTest::keyClick(split, Qt::Key_Space);
        const TQRunOptions options = TQConversionScheduler::runOptionsFromSettings();
        QVERIFY(options.anyCharacters && options.verify && options.keepWhole && !options.trashSources);

        // Read again when shown; a click on the box stores at once.
        preferences.hide();
        // Splitting was switched off just before, so a checked box after show() can only come from
        // this write.
        TQSettings::write(SettingsKeys::SplitLongSources, true);
        preferences.show();
        QVERIFY(split->isChecked());
        QStyleOptionButton look;
        look.initFrom(split);
        // Asks the style where the indicator is drawn. The centre of the whole widget may lie
        // beyond the label, where a check box ignores clicks.
        const QRect indicator = split->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &look, split);
        QTest::mouseClick(split, Qt::LeftButton, {}, indicator.center());
        QVERIFY(!split->isChecked());
        // Looks at the file on disk and not at a settings object, so a value still held in memory
        // would not pass.
        QVERIFY(Fixtures::readAll(TQSettings::filePath()).contains("com.tq.SplitLongSourcesKey=false"));
        QVERIFY(TQConversionScheduler::runOptionsFromSettings().keepWhole);
        preferences.hide();
        preferences.show();
        QVERIFY(!split->isChecked());
    }
};

// Widgets need a QApplication, which this macro creates because QtWidgets is in use.
QTEST_MAIN(TestRunOptions)
#include "tst_runoptions.moc"
