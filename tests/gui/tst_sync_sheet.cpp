// The Sync Library sheet on the real window: its form, the dry run's plan, a real sync
// with the transcoder, Stop, and the settings remembered by destination.
#include "gui/App/TQAppDelegate.h"
#include "gui/App/TQMenuHandleCltr.h"
#include "gui/MainWindow/TQMainAppController.h"
#include "gui/Sync/TQRecentSyncsMenu.h"
#include "gui/Sync/TQSyncSheet.h"
#include "core/Engine/Probe/KSMediaInfo.h"
#include "core/Model/TQDataEngine.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Sync/TQSyncDatabase.h"

#include "Fixtures.h"
#include "GuiFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace
{
/// Sine tones of one second, one per name, below folder.
QString makeLibrary(const QString &folder, const QStringList &names)
{
    // Stops at the first tone that can't be made and returns an empty string, which is why the
    // tests check the returned path before using it.
    for (const QString &name : names) {
        QDir().mkpath(QFileInfo(folder + u'/' + name).path());
        // The title is the file name without folder and extension, so "disc/c.wav" gets the title
        // "c". The recent syncs test relies on this when it names outputs by {title}.
        if (Fixtures::makeAudio(folder + u'/' + name, 1.0, {u"-metadata"_s, u"title="_s + QFileInfo(name).completeBaseName()}).isEmpty())
            return {};
    }
    return folder;
}

// Gives paths relative to the folder, such as "lib1/disc/c.mp3". They are sorted because
// QDirIterator promises no order and the tests compare whole lists. A folder that doesn't exist
// gives an empty list.
QStringList outputsBelow(const QString &folder, const QString &extension)
{
    QStringList found;
    QDirIterator it(folder, {u"*."_s + extension}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

/// The plan's groups that are shown: "Converted (3)" and so on, and their entries' sources.
QMap<QString, QStringList> shownPlan(QTreeWidget *plan)
{
    QMap<QString, QStringList> groups;
    for (int i = 0; i < plan->topLevelItemCount(); ++i) {
        QTreeWidgetItem *group = plan->topLevelItem(i);
        if (group->isHidden())
            continue;
        QStringList sources;
        // Drops the folder part, so the entry for disc/c.wav is listed as "c.wav". Two sources of
        // the same name in different folders would look alike here.
        for (int j = 0; j < group->childCount(); ++j)
            sources << QFileInfo(group->child(j)->text(0)).fileName();
        sources.sort();
        groups.insert(group->text(0), sources);
    }
    return groups;
}

// Looks a control up by object name and type together, so the right name on a widget of another
// type counts as missing too. The warning then tells which name failed.
template <typename T> T *part(QWidget *sheet, const QString &name)
{
    T *found = sheet->findChild<T *>(name);
    if (!found)
        qWarning("no %s in the sheet", qPrintable(name));
    return found;
}

/// The summary alert the sync ended with, once it shows.
QMessageBox *takeSummary(TQSyncSheet *sheet)
{
    // The sync may stop running a little before its alert exists, so this polls for up to five
    // seconds. qWait keeps the event loop turning, without which the alert could not appear. The
    // result is null on a timeout, and callers check it.
    QMessageBox *alert = nullptr;
    QDeadlineTimer deadline(5000);
    while (!(alert = sheet->findChild<QMessageBox *>(u"syncSummary"_s)) && !deadline.hasExpired())
        QTest::qWait(20);
    return alert;
}
} // namespace

// The slots share one temporary folder and one MP3 setting, but each sync test has its own
// numbered library and destination and opens its own window, so outputs of one test don't count in
// another.
class TestSyncSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        FFMpegInit();
        QVERIFY(dir.isValid());
        mp3 = *TQDataEngine::shareInstance().getFormatWithName(u"MP3"_s);
        QVERIFY(mp3.aryBiteRate.size() > 1);
    }

    void cleanup()
    {
        // Runs after every test function, also after a failed one, so the limit of one task stored
        // by the stop test doesn't slow or change the tests after it.
        Fixtures::storeSetting(SettingsKeys::MaxTask, QVariant());
    }

    void everyControlIsNamedAndEscapeCloses()
    {
        GuiFixture gui;
        TQSyncSheet *sheet = open(gui);
        QVERIFY(sheet);
        for (QWidget *widget : sheet->findChildren<QWidget *>()) {
            // Looks at the sheet's direct children that can take focus. Widgets nested in another
            // control, such as the line edit inside a spin box, have a different parent and are
            // passed over.
            if (widget->focusPolicy() != Qt::NoFocus && widget->isVisibleTo(sheet) &&
                !widget->inherits("QScrollBar") && widget->parentWidget() == sheet)
                QVERIFY2(!widget->accessibleName().isEmpty(), widget->metaObject()->className());
        }
        // Each Alt key reaches one control.
        QStringList keys;
        // Collects the letter after the first ampersand in lower case, so "&Source" and "&sync"
        // would both give "s" and clash. Text without an ampersand, or with one at its very end,
        // adds nothing.
        const auto keyOf = [&keys](const QString &text) {
            const qsizetype at = text.indexOf(u'&');
            if (at >= 0 && at + 1 < text.size())
                keys << text.mid(at + 1, 1).toLower();
        };
        for (QLabel *label : sheet->findChildren<QLabel *>())
            keyOf(label->text());
        for (QAbstractButton *button : sheet->findChildren<QAbstractButton *>())
            keyOf(button->text());
        // Removing duplicates shortens the copy when two controls share a letter: s, d, s would
        // leave two of three keys and fail the comparison.
        QStringList unique = keys;
        unique.removeDuplicates();
        QCOMPARE(keys.size(), unique.size());
        // The choices follow the format, as a tab's panel offers them.
        auto *format = part<QComboBox>(sheet, u"format"_s);
        format->setCurrentText(u"MP3"_s);
        QCOMPARE(part<QComboBox>(sheet, u"bitRate"_s)->count(), int(mp3.aryBiteRate.size()));
        // The guard becomes null when the sheet is destroyed, so this proves that Escape deletes
        // the sheet and doesn't merely hide it. The check is retried because the deletion may come
        // with a later event.
        QPointer<TQSyncSheet> guard(sheet);
        QTest::keyClick(sheet, Qt::Key_Escape);
        QTRY_VERIFY(guard.isNull());
    }

    // The words column is a fragment that the status line must contain. In the last row the
    // destination lib/copy lies below the source lib, which is the overlap meant.
    void formProblemsAreShownNotRun_data()
    {
        QTest::addColumn<bool>("withSource");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("words");
        QTest::newRow("no source") << false << u"out"_s << u"source folder"_s;
        QTest::newRow("no destination") << true << QString() << u"destination folder"_s;
        QTest::newRow("destination inside the source") << true << u"lib/copy"_s << u"overlap"_s;
    }
    void formProblemsAreShownNotRun()
    {
        QFETCH(bool, withSource);
        QFETCH(QString, destination);
        QFETCH(QString, words);
        GuiFixture gui;
        TQSyncSheet *sheet = open(gui);
        // No test creates the folder lib, so the messages expected here have to come without a
        // source that exists on disk.
        if (withSource)
            sheet->addSource(dir.filePath(u"lib"_s));
        if (!destination.isEmpty())
            part<QLineEdit>(sheet, u"destination"_s)->setText(dir.filePath(destination));
        QTest::mouseClick(part<QPushButton>(sheet, u"preview"_s), Qt::LeftButton);
        // Checked straight after the click without waiting: the form has to be refused within the
        // click itself, before any run starts.
        QVERIFY(!sheet->isRunning());
        QVERIFY2(part<QLabel>(sheet, u"status"_s)->text().contains(words),
                 qPrintable(part<QLabel>(sheet, u"status"_s)->text()));
    }

    void previewPlansThenSyncMakesTheOutputs()
    {
        const QString library = makeLibrary(dir.filePath(u"lib1"_s), {u"a.wav"_s, u"b.wav"_s, u"disc/c.wav"_s});
        QVERIFY(!library.isEmpty());
        const QString destination = dir.filePath(u"card1"_s);
        GuiFixture gui;
        TQSyncSheet *sheet = open(gui);
        fill(sheet, library, destination);
        auto *plan = part<QTreeWidget>(sheet, u"plan"_s);

        QTest::mouseClick(part<QPushButton>(sheet, u"preview"_s), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!sheet->isRunning(), 30000);
        // The whole map is compared, so an additional visible group would fail the test as surely
        // as a wrong file or count.
        QCOMPARE(shownPlan(plan), (QMap<QString, QStringList>{
                                      {u"Converted (3)"_s, {u"a.wav"_s, u"b.wav"_s, u"c.wav"_s}}}));
        QVERIFY(!QFileInfo::exists(destination)); // a dry run changes nothing
        if (const QString shot = qEnvironmentVariable("TONQUIL_SYNC_SHOT"); !shot.isEmpty())
            QVERIFY(sheet->grab().save(shot));

        // Return is Sync.
        part<QLineEdit>(sheet, u"destination"_s)->setFocus();
        QTest::keyClick(sheet, Qt::Key_Return);
        // The run must have started by the time the key press returns. Otherwise the wait below
        // would see an idle sheet and pass at once.
        QVERIFY(sheet->isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!sheet->isRunning(), 60000);
        QMessageBox *alert = takeSummary(sheet);
        QVERIFY(alert);
        QVERIFY2(alert->informativeText().contains(u"3 converted"_s), qPrintable(alert->informativeText()));
        QTest::keyClick(alert, Qt::Key_Return);
        // The source folder's own name becomes the top folder in the destination, and its
        // subfolders are kept below it.
        QCOMPARE(outputsBelow(destination, u"mp3"_s),
                 (QStringList{u"lib1/a.mp3"_s, u"lib1/b.mp3"_s, u"lib1/disc/c.mp3"_s}));
        // Asks for the codec of the first stream, since the extension alone would not show that
        // the audio was really encoded.
        for (const QString &output : outputsBelow(destination, u"mp3"_s))
            QCOMPARE(Fixtures::ffprobe(destination + u'/' + output)
                         .value("streams"_L1).toArray().first().toObject().value("codec_name"_L1).toString(),
                     u"mp3"_s);

        // In step now: the next plan has nothing to do, and a removed source shows as kept.
        QFile::remove(library + u"/b.wav"_s);
        // Of the three synced sources b.wav is now gone while its output remains, so the plan must
        // split into two unchanged entries and one kept entry.
        QTest::mouseClick(part<QPushButton>(sheet, u"preview"_s), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!sheet->isRunning(), 30000);
        const QMap<QString, QStringList> shown = shownPlan(plan);
        QCOMPARE(shown.value(u"Unchanged (2)"_s), (QStringList{u"a.wav"_s, u"c.wav"_s}));
        QCOMPARE(shown.value(u"Kept (1)"_s), QStringList{u"b.wav"_s});
        QCOMPARE(shown.size(), 2);
    }

    void recentSyncsBringTheSettingsBack()
    {
        const QString library = makeLibrary(dir.filePath(u"lib2"_s), {u"one.wav"_s});
        QVERIFY(!library.isEmpty());
        const QString destination = dir.filePath(u"card2"_s);
        // Declared outside the block below because it must outlive the first window, for
        // comparison with what the second one restores.
        TQSyncRequest first;
        {
            // This block ends the first window and its sheet. What the second window shows can
            // then come from stored settings alone, not from a sheet still in memory.
            GuiFixture gui;
            TQSyncSheet *sheet = open(gui);
            fill(sheet, library, destination);
            part<QComboBox>(sheet, u"bitRate"_s)->setCurrentText(mp3.aryBiteRate.first());
            part<QLineEdit>(sheet, u"nameTemplate"_s)->setText(u"{title}"_s);
            // Index 1 is the choice that the request reports as keepOrphans, checked further down.
            part<QComboBox>(sheet, u"orphans"_s)->setCurrentIndex(1);
            part<QCheckBox>(sheet, u"replaceChanged"_s)->setChecked(true);
            part<QSpinBox>(sheet, u"maxCover"_s)->setValue(300);
            first = sheet->request();
            QTest::mouseClick(part<QPushButton>(sheet, u"sync"_s), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!sheet->isRunning(), 60000);
            QVERIFY(takeSummary(sheet));
            // The template {title} has no folder part, so the output lies directly in the
            // destination instead of below lib2.
            QCOMPARE(outputsBelow(destination, u"mp3"_s), QStringList{u"one.mp3"_s});
        }
        // A new start of the window: the File menu's Recent Syncs has it, and one choice
        // fills the sheet again.
        GuiFixture gui;
        TQRecentSyncsMenu *recent = gui.app().menuHandler()->recentSyncsMenu();
        recent->refresh();
        QAction *item = nullptr;
        // Searched by the destination's text and not by position, as syncs from earlier tests may
        // be listed too.
        for (QAction *action : recent->actions())
            if (action->text() == destination)
                item = action;
        QVERIFY(item);
        item->trigger();
        TQSyncSheet *sheet = gui.core().syncSheet();
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->isVisible());
        const TQSyncRequest back = sheet->request();
        QCOMPARE(back.sources, first.sources);
        QCOMPARE(back.destination, first.destination);
        QCOMPARE(back.setting.fmtName, u"MP3"_s);
        QCOMPARE(back.setting.biteRate, mp3.aryBiteRate.first());
        QCOMPARE(back.nameTemplate, u"{title}"_s);
        QVERIFY(back.keepOrphans);
        QVERIFY(back.replaceChanged);
        QVERIFY(!back.copyAudio);
        QCOMPARE(back.maxCover, 300);
        QVERIFY(!back.copyLossy);
        QVERIFY(sheet->findChild<QPushButton *>(u"sync"_s)->isDefault());
    }

    // Stops a sync of eight files after its first progress signal, counts what reached the disk,
    // and lets a second run prove that the finished files are not made again.
    void stopEndsTheSyncAndARerunFinishesIt()
    {
        QStringList names;
        for (int i = 0; i < 8; ++i)
            names << u"t%1.wav"_s.arg(i);
        const QString library = makeLibrary(dir.filePath(u"lib3"_s), names);
        QVERIFY(!library.isEmpty());
        const QString destination = dir.filePath(u"card3"_s);
        // One task at a time leaves files waiting when Stop is clicked. The value is stored before
        // the window is created, so the window starts with it.
        Fixtures::storeSetting(SettingsKeys::MaxTask, 1);
        GuiFixture gui;
        TQSyncSheet *sheet = open(gui);
        fill(sheet, library, destination);
        int converted = 0;
        // Counts progress signals, which merely show that work has begun. The number of finished
        // files is taken from the destination later.
        connect(sheet, &TQSyncSheet::progressChanged, this, [&] { ++converted; });
        QTest::mouseClick(part<QPushButton>(sheet, u"sync"_s), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(converted > 0, 30000);
        QTest::mouseClick(part<QPushButton>(sheet, u"stop"_s), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!sheet->isRunning(), 10000);
        QMessageBox *alert = takeSummary(sheet);
        QVERIFY(alert);
        QCOMPARE(alert->text(), u"The sync was stopped."_s);
        alert->accept();
        // Counted once the run has ended, so that the number stays fixed for the rerun's expected
        // text.
        const int made = int(outputsBelow(destination, u"mp3"_s).size());
        QVERIFY2(made < 8, qPrintable(QString::number(made)));
        QTRY_COMPARE_WITH_TIMEOUT(Fixtures::childProcessCount(), 0, 5000);

        // What was done stays done: the rerun converts only the rest.
        QTest::mouseClick(part<QPushButton>(sheet, u"sync"_s), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!sheet->isRunning(), 60000);
        alert = takeSummary(sheet);
        QVERIFY(alert);
        // The two numbers must add up to eight: with three files made before the stop, the text
        // has to start with "5 converted, 3 unchanged".
        QVERIFY2(alert->informativeText().startsWith(u"%1 converted, %2 unchanged"_s.arg(8 - made).arg(made)),
                 qPrintable(alert->informativeText()));
        QCOMPARE(outputsBelow(destination, u"mp3"_s).size(), 8);
    }

private:
    // Opens the sheet through the menu command, as a user would. Null means that the command is
    // missing or disabled, or that the window never showed; the wait matters because the tests go
    // on to send it keys and clicks.
    TQSyncSheet *open(GuiFixture &gui)
    {
        QAction *item = gui.app().menuHandler()->action(TQCommand::SyncLibrary);
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        TQSyncSheet *sheet = gui.core().syncSheet();
        if (sheet && !QTest::qWaitForWindowExposed(sheet))
            return nullptr;
        return sheet;
    }

    void fill(TQSyncSheet *sheet, const QString &library, const QString &destination)
    {
        sheet->addSource(library);
        auto *field = part<QLineEdit>(sheet, u"destination"_s);
        // Emptied first, since typed text is added to whatever the field already holds. Typing
        // also raises the field's textEdited signal, which setText would not.
        field->clear();
        QTest::keyClicks(field, destination);
        part<QComboBox>(sheet, u"format"_s)->setCurrentText(u"MP3"_s);
    }

    QTemporaryDir dir;
    TQFormatSetting mp3;
};

QTEST_MAIN(TestSyncSheet)
#include "tst_sync_sheet.moc"
