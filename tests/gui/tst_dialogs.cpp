/*
 * Runs the format chooser, output folder chooser, loading sheet and preferences dialog as real
 * widgets and checks what the user would see, get back and have stored. Controls are found by
 * object name or type and driven with clicks, keys or direct calls, then results are read from
 * getters, signal spies and the settings. A shared top-level window serves as parent for most
 * dialogs. The settings store is shared too, so init() resets it before a test or data row runs.
 * Slots ending in _data supply the rows that the slot of the same name without the suffix fetches
 * by column name.
 */
#include "Fixtures.h"
#include "core/Model/TQDataEngine.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"
#include "gui/MainWindow/TQFmtsChooseWndCtlr.h"
#include "gui/MainWindow/TQLoadingSheet.h"
#include "gui/MainWindow/TQOutputFolderChooser.h"
#include "gui/Preferences/TQPreferenceCtlr.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <limits>
#include <memory>

namespace
{

// A record with several titles in its menus. Its current bit rate "128" and sample rate "44100"
// stand second in their lists, so a menu that merely showed its first title would be caught. The
// markup in the description lets a test check that it is shown literally.
TQFormatSetting oggRecord()
{
    TQFormatSetting s;
    s.fmtName = QStringLiteral("OGG");
    s.fmtDescribe = QStringLiteral("Ogg <b>Vorbis</b> audio");
    s.aryBiteRate = {QStringLiteral("96"), QStringLiteral("128"), QStringLiteral("192")};
    s.aryChannels = {QStringLiteral("Use Source"), QStringLiteral("Stereo"), QStringLiteral("Mono")};
    s.arySampleRate = {QStringLiteral("Use Source"), QStringLiteral("44100"), QStringLiteral("48000")};
    s.biteRate = QStringLiteral("128");
    s.channels = QStringLiteral("Stereo");
    s.sampleRate = QStringLiteral("44100");
    s.decodecName = QStringLiteral("libvorbis");
    s.outputExtName = QStringLiteral("ogg");
    s.enumAddToiTunes = TQLibraryChoice::Add;
    return s;
}

// Differs from oggRecord() in all three lists, so stale menu contents show up after a format
// change. "96000" is the second sample rate, while "Use Source" is the first channel title, which
// covers both a later and a first selection.
TQFormatSetting flacRecord()
{
    TQFormatSetting s;
    s.fmtName = QStringLiteral("FLAC");
    s.fmtDescribe = QStringLiteral("Free Lossless Audio Codec");
    s.aryBiteRate = {QStringLiteral("Use Source")};
    s.aryChannels = {QStringLiteral("Use Source"), QStringLiteral("Stereo")};
    s.arySampleRate = {QStringLiteral("48000"), QStringLiteral("96000")};
    s.biteRate = QStringLiteral("Use Source");
    s.channels = QStringLiteral("Use Source");
    s.sampleRate = QStringLiteral("96000");
    s.outputExtName = QStringLiteral("flac");
    s.enumAddToiTunes = TQLibraryChoice::Unavailable;
    return s;
}

// Titles are returned in menu order, so a comparison with a record's list checks order as well as
// content.
QStringList items(const QComboBox *menu)
{
    QStringList titles;
    for (int i = 0; i < menu->count(); ++i)
        titles << menu->itemText(i);
    return titles;
}

/// Whether the user defaults file on disk holds line.
bool onDisk(const QByteArray &line)
{
    // Reads the raw file rather than asking the settings object, so a value that is still only in
    // memory does not count. The match is a substring search: a line such as "KEY=true" is also
    // found inside a longer one.
    return Fixtures::readAll(TQSettings::open()->fileName()).contains(line);
}

// Looks the box up by name because the folder chooser embeds a QFileDialog, whose own widgets
// include a button box too. The name must exist in the chooser, since the result of findChild is
// used without a null check.
QPushButton *chooserButton(QWidget *chooser, QDialogButtonBox::StandardButton which)
{
    return chooser->findChild<QDialogButtonBox *>(QStringLiteral("_boxButtons"))->button(which);
}

using SheetAction = std::function<void(TQLoadingSheet &)>;
using DialogMaker = std::function<QDialog *()>;

} // namespace

// QTest stores column values as QVariant, so both function types need a metatype before addColumn
// and QFETCH can use them. The macro has to stand at global scope, hence after the unnamed
// namespace.
Q_DECLARE_METATYPE(SheetAction)
Q_DECLARE_METATYPE(DialogMaker)

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Settings are isolated before anything else, so that the later open() calls in init() and the
    // tests work on the isolated store. The window is shown because the dialogs opened on it are
    // its children.
    void initTestCase()
    {
        Fixtures::isolateSettings();
        window = std::make_unique<QWidget>();
        window->show();
    }
    void init()
    {
        // Every test starts from a stored output folder, so none reaches the real home.
        auto settings = TQSettings::open();
        // Removes options left by an earlier test, such as those written by
        // folderChooserOkStoresAndEmits. Tests that expect defaults, or exactly one stored key,
        // depend on this.
        settings->clear();
        settings->setValue(SettingsKeys::DefaultOutputPath, lastOutput.path());
        settings->sync();
    }

    // The choice has three states, not two: Unavailable hides the box and comes back unchanged,
    // while Add and Skip map to ticked and unticked. Returning Skip for a format that was not
    // offered would fail the first row.
    void chooserAddToLibraryBox_data()
    {
        using C = TQLibraryChoice;
        QTest::addColumn<TQLibraryChoice>("stored");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<TQLibraryChoice>("result");
        QTest::newRow("not offered stays so") << C::Unavailable << false << false << C::Unavailable;
        QTest::newRow("on") << C::Add << false << true << C::Add;
        QTest::newRow("on, turned off") << C::Add << true << true << C::Skip;
        QTest::newRow("off, turned on") << C::Skip << true << true << C::Add;
    }
    void chooserAddToLibraryBox()
    {
        QFETCH(TQLibraryChoice, stored);
        QFETCH(bool, visible);
        QFETCH(bool, toggle);
        QFETCH(TQLibraryChoice, result);
        TQFormatSetting record = oggRecord();
        record.enumAddToiTunes = stored;
        TQFmtsChooseWndCtlr chooser({record}, window.get());
        chooser.open();
        auto *box = chooser.findChild<QCheckBox *>(QStringLiteral("_btnAddToiTunes"));
        QCOMPARE(box->text(), QStringLiteral("Add to library playlist"));
        // isVisible() is true only when the ancestors are shown as well, so open() has to come
        // first. The click below needs a shown box too.
        QCOMPARE(box->isVisible(), visible);
        if (toggle)
            QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(chooser.getFormatSettingResult().enumAddToiTunes, result);
    }

    // Three copies of the MP3 record are in play: the one in the catalogue, the one in the offered
    // list and the one the chooser returns. An edit may change only the last, otherwise one choice
    // would alter the defaults for later ones.
    void chooserChangedBitRateReachesOnlyTheResult()
    {
        const std::optional<TQFormatSetting> catalogueMp3 = TQDataEngine::shareInstance().getFormatWithName(QStringLiteral("MP3"));
        // At least two bit rates are needed, because the test switches to a title other than the
        // current one.
        QVERIFY(catalogueMp3 && catalogueMp3->aryBiteRate.size() > 1);
        const QList<TQFormatSetting> offered{*catalogueMp3, oggRecord()};
        TQFmtsChooseWndCtlr chooser(offered, window.get());
        auto *bitRate = chooser.findChild<QComboBox *>(QStringLiteral("_popBitRate"));
        QCOMPARE(bitRate->currentText(), catalogueMp3->biteRate);
        // Picks a row that is sure to differ: with row 0 current it takes 1, with any other row
        // current it takes 0.
        const int other = bitRate->currentIndex() == 0 ? 1 : 0;
        bitRate->setCurrentIndex(other);

        const TQFormatSetting result = chooser.getFormatSettingResult();
        QCOMPARE(result.biteRate, catalogueMp3->aryBiteRate.at(other));
        QCOMPARE(result.fmtName, QStringLiteral("MP3"));
        // The untouched menus must still give the record's own values.
        QCOMPARE(result.sampleRate, catalogueMp3->sampleRate);
        QCOMPARE(offered.first().biteRate, catalogueMp3->biteRate);
        QCOMPARE(TQDataEngine::shareInstance().getFormatWithName(QStringLiteral("MP3"))->biteRate,
                 catalogueMp3->biteRate);
    }

    void chooserFormatChoiceRefillsMenus()
    {
        TQFmtsChooseWndCtlr chooser({oggRecord(), flacRecord()}, window.get());
        auto *format = chooser.findChild<QComboBox *>(QStringLiteral("_popFormat"));
        auto *bitRate = chooser.findChild<QComboBox *>(QStringLiteral("_popBitRate"));
        auto *channels = chooser.findChild<QComboBox *>(QStringLiteral("_popChannels"));
        auto *sampleRate = chooser.findChild<QComboBox *>(QStringLiteral("_popSampleRate"));
        auto *describe = chooser.findChild<QLabel *>(QStringLiteral("_tfDescribe"));
        QCOMPARE(items(format), QStringList({QStringLiteral("OGG"), QStringLiteral("FLAC")}));
        QCOMPARE(format->currentIndex(), 0);
        // Plain text keeps the "<b>" of the OGG description visible as typed instead of turning it
        // into bold.
        QCOMPARE(describe->textFormat(), Qt::PlainText);
        QCOMPARE(describe->text(), oggRecord().fmtDescribe);

        format->setCurrentIndex(1);
        const TQFormatSetting flac = flacRecord();
        QCOMPARE(items(bitRate), flac.aryBiteRate);
        QCOMPARE(items(channels), flac.aryChannels);
        QCOMPARE(items(sampleRate), flac.arySampleRate);
        // Index 1 of the new list, so the record's stored value was looked up and not just the
        // first title taken.
        QCOMPARE(sampleRate->currentText(), QStringLiteral("96000"));
        QCOMPARE(channels->currentText(), QStringLiteral("Use Source"));
        QCOMPARE(describe->text(), flac.fmtDescribe);
        // The result must be built from the newly selected record. Extension and library choice
        // have no format menu of their own, so they would reveal a result still based on OGG.
        const TQFormatSetting result = chooser.getFormatSettingResult();
        QCOMPARE(result.fmtName, QStringLiteral("FLAC"));
        QCOMPARE(result.outputExtName, QStringLiteral("flac"));
        QCOMPARE(result.enumAddToiTunes, TQLibraryChoice::Unavailable);
    }

    void chooserValueNotOfferedFallsToFirstTitle()
    {
        TQFormatSetting record = oggRecord();
        // "320" is not among 96, 128 and 192, so no title matches and the menu rests on its first
        // one. The result then carries "96", a value the format really offers.
        record.biteRate = QStringLiteral("320");
        TQFmtsChooseWndCtlr chooser({record}, window.get());
        QCOMPARE(chooser.getFormatSettingResult().biteRate, QStringLiteral("96"));
    }

    // The numbers are QDialog's Accepted (1) and Rejected (0), which callers receive through
    // finished().
    void chooserEnds_data()
    {
        QTest::addColumn<bool>("pressOk");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << true << 1;
        QTest::newRow("Cancel") << false << 0;
    }
    void chooserEnds()
    {
        QFETCH(bool, pressOk);
        QFETCH(int, result);
        TQFmtsChooseWndCtlr chooser({oggRecord()}, window.get());
        QCOMPARE(chooser.objectName(), QStringLiteral("OtherFormat"));
        QCOMPARE(chooser.windowModality(), Qt::WindowModal);
        QSignalSpy finished(&chooser, &QDialog::finished);
        chooser.open();
        auto *buttons = chooser.findChild<QDialogButtonBox *>();
        QTest::mouseClick(buttons->button(pressOk ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
        QCOMPARE(finished.size(), 1);
        // The outer first() is the argument list of the first emission, the inner one its result
        // code.
        QCOMPARE(finished.first().first().toInt(), result);
        QVERIFY(!chooser.isVisible());
    }

    void folderChooserStartsFromSettings_data()
    {
        QTest::addColumn<QString>("storedSub");
        QTest::addColumn<QString>("startSub");
        // An invalid QVariant means that the key is not written at all, which differs from a
        // stored false. With the keys absent, organized starts as true and open as false.
        QTest::addColumn<QVariant>("organizedStored");
        QTest::addColumn<QVariant>("openStored");
        QTest::addColumn<bool>("organized");
        QTest::addColumn<bool>("open");
        QTest::newRow("options absent") << "out" << "out" << QVariant() << QVariant() << true << false;
        QTest::newRow("both on") << "out" << "out" << QVariant(true) << QVariant(true) << true << true;
        QTest::newRow("both off") << "out" << "out" << QVariant(false) << QVariant(false) << false << false;
        // Only "out" gets created, so for "out/gone/deeper" the chooser has to climb two levels to
        // the nearest folder that exists.
        QTest::newRow("removed folder") << "out/gone/deeper" << "out" << QVariant() << QVariant() << true << false;
    }
    void folderChooserStartsFromSettings()
    {
        QFETCH(QString, storedSub);
        QFETCH(QVariant, organizedStored);
        QFETCH(QVariant, openStored);
        QFETCH(QString, startSub);
        QFETCH(bool, organized);
        QFETCH(bool, open);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("out")));
        {
            // The scope drops this settings handle before the chooser is built and reads the
            // values.
            auto settings = TQSettings::open();
            settings->setValue(SettingsKeys::DefaultOutputPath, dir.filePath(storedSub));
            if (organizedStored.isValid())
                settings->setValue(SettingsKeys::DefaultSetOrganized, organizedStored);
            if (openStored.isValid())
                settings->setValue(SettingsKeys::DefaultSetOpen, openStored);
        }
        TQOutputFolderChooser chooser(window.get());
        QCOMPARE(chooser.selectedFolder(), dir.filePath(startSub));
        QCOMPARE(chooser.organized(), organized);
        QCOMPARE(chooser.openWhenDone(), open);
    }

    // Return pressed in the file dialog's name field must end the whole chooser just as its OK
    // button does, not merely act inside the embedded view.
    void folderChooserOkStoresAndEmits_data()
    {
        QTest::addColumn<bool>("enterKey");
        QTest::newRow("OK button") << false;
        QTest::newRow("Enter in the folder view") << true;
    }
    void folderChooserOkStoresAndEmits()
    {
        QFETCH(bool, enterKey);
        QTemporaryDir dir;
        TQOutputFolderChooser chooser(window.get());
        QSignalSpy chosen(&chooser, &TQOutputFolderChooser::folderChosen);
        chooser.open();
        QCOMPARE(chooser.findChild<QLabel *>(QStringLiteral("_tfMessage"))->text(),
                 QStringLiteral("Please choose output folder:"));
        chooser.chooseFolder(dir.path());
        // init() left both options unset, so the boxes start as ticked and unticked. One click on
        // each gives organized = false and open = true, the opposite of both defaults, so stored
        // defaults cannot pass for the user's choice.
        chooser.findChild<QCheckBox *>(QStringLiteral("_btnOrgized"))->click();
        chooser.findChild<QCheckBox *>(QStringLiteral("_btnOverOpen"))->click();
        QPushButton *ok = chooserButton(&chooser, QDialogButtonBox::Ok);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        if (enterKey)
            QTest::keyClick(chooser.findChild<QFileDialog *>()->findChild<QLineEdit *>(), Qt::Key_Return);
        else
            ok->click();

        QCOMPARE(chosen.size(), 1);
        // The signal carries the folder, then organized, then open. Swapping the two flags would
        // show here because they differ.
        QCOMPARE(chosen.first(), QVariantList({dir.path(), false, true}));
        QVERIFY(!chooser.isVisible());
        // The keys are spelled out as they stand in the file instead of taken from SettingsKeys.
        // Changing a key's text would orphan settings users already have, and these lines would
        // then fail.
        QVERIFY(onDisk("DEFAULT_OUTPUT_PATH_KEY=" + dir.path().toUtf8()));
        QVERIFY(onDisk("DEFAUTL_SET_ORIGANIZED_KEY=false"));
        QVERIFY(onDisk("DEFAULT_SET_OPEN_KEY=true"));
    }

    void folderChooserCancelStoresNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel button") << false;
        QTest::newRow("Escape") << true;
    }
    void folderChooserCancelStoresNothing()
    {
        QFETCH(bool, escape);
        TQOutputFolderChooser chooser(window.get());
        QSignalSpy chosen(&chooser, &TQOutputFolderChooser::folderChosen);
        chooser.open();
        // Changes an option first, so that cancelling has something to discard.
        chooser.findChild<QCheckBox *>(QStringLiteral("_btnOrgized"))->click();
        if (escape)
            QTest::keyClick(chooser.findChild<QCheckBox *>(QStringLiteral("_btnOrgized")), Qt::Key_Escape);
        else
            chooserButton(&chooser, QDialogButtonBox::Cancel)->click();
        QVERIFY(!chooser.isVisible());
        QCOMPARE(chosen.size(), 0);
        // Exactly the key written by init() may remain, so even storing an unchanged default on
        // cancel counts as a failure.
        QCOMPARE(TQSettings::open()->allKeys(), QStringList{SettingsKeys::DefaultOutputPath});
        QCOMPARE(TQSettings::open()->value(SettingsKeys::DefaultOutputPath).toString(), lastOutput.path());
    }

    void folderChooserRefusesFolderRemovedMeanwhile()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("chosen"));
        QVERIFY(QDir().mkpath(folder));
        TQOutputFolderChooser chooser(window.get());
        QSignalSpy chosen(&chooser, &TQOutputFolderChooser::folderChosen);
        chooser.open();
        chooser.chooseFolder(folder);
        QCOMPARE(chooser.selectedFolder(), folder);
        // The folder vanishes after it was chosen but before accept(), so the check has to happen
        // at acceptance. The chooser then stays open for another choice, emits nothing and keeps
        // the old stored path.
        QVERIFY(QDir(folder).removeRecursively());
        chooser.accept();
        QCOMPARE(chosen.size(), 0);
        QVERIFY(chooser.isVisible());
        QCOMPARE(TQSettings::open()->value(SettingsKeys::DefaultOutputPath).toString(), lastOutput.path());
    }

    // The bar runs from 0 to 1000, so 0.5 becomes 500. Values outside 0 to 1 are clamped: 1.7
    // gives 1000 and -0.2 gives 0. NaN needs its own handling because it compares false with both
    // limits and has no defined conversion to int.
    void loadingSheetTextAndProgress_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("barValue");
        QTest::newRow("half") << 0.5 << 500;
        QTest::newRow("end") << 1.0 << 1000;
        QTest::newRow("above") << 1.7 << 1000;
        QTest::newRow("below") << -0.2 << 0;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void loadingSheetTextAndProgress()
    {
        QFETCH(double, fraction);
        QFETCH(int, barValue);
        TQLoadingSheet sheet(window.get());
        auto *label = sheet.findChild<QLabel *>(QStringLiteral("tfProgressName"));
        auto *bar = sheet.findChild<QProgressBar *>(QStringLiteral("piIndicator"));
        QCOMPARE(sheet.text(), QStringLiteral("Loading Media Files..."));
        QCOMPARE(bar->value(), 0);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // 13 + 300 + 7 = 320 characters, too long for the label. The label may show a shortened
        // form, but text() and the accessible name must keep the whole string.
        const QString name = QStringLiteral("Importing <b>") + QString(300, QLatin1Char('x')) + QStringLiteral(".mp3...");
        sheet.setText(name);
        QCOMPARE(sheet.text(), name);
        QCOMPARE(label->accessibleName(), name);
        QVERIFY(label->text().size() < name.size());
        sheet.setProgress(fraction);
        QCOMPARE(bar->value(), barValue);
    }

    void loadingSheetCancel_data()
    {
        QTest::addColumn<SheetAction>("action");
        QTest::addColumn<int>("cancelCount");
        // The explicit SheetAction is needed: a bare lambda has a type of its own, which would not
        // match the column type.
        QTest::newRow("Cancel button") << SheetAction([](TQLoadingSheet &s) {
            QTest::mouseClick(s.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        }) << 1;
        QTest::newRow("Escape") << SheetAction([](TQLoadingSheet &s) { QTest::keyClick(&s, Qt::Key_Escape); }) << 1;
        QTest::newRow("window closed") << SheetAction([](TQLoadingSheet &s) { s.close(); }) << 1;
        // finish() is the owner's way to close the sheet. It must not report a cancel, or work
        // that had just completed would look aborted.
        QTest::newRow("finished by owner") << SheetAction([](TQLoadingSheet &s) { s.finish(); }) << 0;
    }
    void loadingSheetCancel()
    {
        QFETCH(SheetAction, action);
        QFETCH(int, cancelCount);
        TQLoadingSheet sheet(window.get());
        QSignalSpy cancels(&sheet, &TQLoadingSheet::cancelClicked);
        sheet.open();
        // Confirms that the sheet was open, otherwise the final check for a hidden sheet would
        // prove nothing.
        QVERIFY(sheet.isVisible());
        action(sheet);
        QCOMPARE(cancels.size(), cancelCount);
        QVERIFY(!sheet.isVisible());
    }

    void everyControlHasAnAccessibleName_data()
    {
        QTest::addColumn<DialogMaker>("make");
        // The makers pass no parent, so the unique_ptr in the test is the sole owner of the
        // dialog.
        QTest::newRow("format chooser") << DialogMaker([] { return new TQFmtsChooseWndCtlr({oggRecord()}); });
        QTest::newRow("folder chooser") << DialogMaker([] { return new TQOutputFolderChooser; });
        QTest::newRow("loading sheet") << DialogMaker([] { return new TQLoadingSheet; });
        QTest::newRow("preferences") << DialogMaker([] { return new TQPreferenceCtlr; });
    }
    void everyControlHasAnAccessibleName()
    {
        QFETCH(DialogMaker, make);
        std::unique_ptr<QDialog> dialog(make());
        dialog->show();
        QVERIFY(!QAccessible::queryAccessibleInterface(dialog.get())->text(QAccessible::Name).isEmpty());
        const QList<QWidget *> widgets = dialog->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            // Controls that cannot take focus are skipped, as are those hidden within the dialog,
            // for example on a tab page that is not current.
            if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(dialog.get()))
                continue;
            // The embedded file dialog names its own parts; only the view as a whole is ours.
            bool inFileDialog = false;
            // Climbs from the widget to the dialog. The flag stays set once a QFileDialog has been
            // met; the file dialog itself is not its own ancestor and so is still checked.
            for (QWidget *up = widget->parentWidget(); up && up != dialog.get(); up = up->parentWidget())
                inFileDialog = inFileDialog || qobject_cast<QFileDialog *>(up);
            if (inFileDialog)
                continue;
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(face && !face->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
        }
    }

private:
    std::unique_ptr<QWidget> window;
    // Created once and kept until the test object goes, so the path that init() stores exists
    // throughout the run.
    QTemporaryDir lastOutput;
};

// Q_OBJECT is used in a .cpp file, so the moc output has to be included below the class.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
