// The metadata editor: what may be edited, stepping through a list, text edits,
// closing and the window position.
#include "EditorFixture.h"
#include "Fixtures.h"
#include "RowValues.h"
#include "TagFixtures.h"

#include "core/Engine/Tags/VLMAudioFile.h"
#include "core/Model/TQEditorNeighbours.h"
#include "core/Shared/SettingsKeys.h"
#include "core/Shared/TQSettings.h"
#include "gui/TagEditor/TQDraggingImageView.h"
#include "gui/Widgets/TQTipsView.h"
#include "gui/TagEditor/TQMetadataEditWndCtlr.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using EditorFixture::child;

namespace
{

// Object names of the single-line fields. A name added here must belong to a QLineEdit that sits
// in a QFormLayout with a label holding a mnemonic, because the last test checks that for the
// whole list.
const char *const kTextFields[] = {"_tfTitle",    "_tfArtist",    "_tfAlbumArtist", "_tfComposer",
                                   "_tfAlbum",    "_tfYear",      "_tfGrouping",    "_tfGenre",
                                   "_tfTrackNum", "_tfCopyright", "_tfPublisher"};

/// Counts the moves of a widget.
class MoveCounter : public QObject
{
public:
    int moves = 0;
    // Returning false lets the event go on to the widget, so counting does not disturb the layout
    // being tested.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Move)
            ++moves;
        return false;
    }
};

} // namespace

// Works on three files with equal tags but different paths. Tests change tags through the handle
// of an entry, and each test asks tagged() for entries of its own.
class TestEditor : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString tone;
    QString tone2;
    QString tone3;

    // The format is the name given to the entry, independent of the file's real content. That is
    // how the tests turn an MP3 file into an "M4R" entry that the editor must refuse to edit.
    TQMusicInfoPtr tagged(const QString &path, const QString &format = QStringLiteral("MP3"))
    {
        return EditorFixture::entry(path, format);
    }

    // Waits for exposure so that geometry, focus and key checks see a window that is really up. A
    // failing QVERIFY leaves only this helper; the calling test still runs on.
    void showEditor(TQMetadataEditWndCtlr &editor)
    {
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
    }

private slots:
    void initTestCase()
    {
        Fixtures::isolateSettings();
        QVERIFY(dir.isValid());
        // The title and date written here are the starting values that later tests rely on, such
        // as "1999" in the year field.
        tone = Fixtures::makeAudio(dir.filePath(QStringLiteral("a.mp3")), 0.2,
                                   {QStringLiteral("-metadata"), QStringLiteral("title=Alpha"),
                                    QStringLiteral("-metadata"), QStringLiteral("date=1999")});
        QVERIFY(!tone.isEmpty());
        tone2 = dir.filePath(QStringLiteral("b.mp3"));
        tone3 = dir.filePath(QStringLiteral("c.mp3"));
        QVERIFY(QFile::copy(tone, tone2));
        QVERIFY(QFile::copy(tone, tone3));
    }

    // Closing an editor stores its position, so without this a test would open its window wherever
    // the previous one left it.
    void init() { TQSettings::open()->remove(SettingsKeys::MetadataWndPosition); }

    void editableOnlyForTaggableFormats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("withHandle");
        QTest::addColumn<bool>("editable");
        QTest::newRow("MP3") << "MP3" << true << true;
        QTest::newRow("Opus") << "Opus" << true << true;
        // Format names are compared with case, so "mp3" is not accepted for "MP3".
        QTest::newRow("case differs") << "mp3" << true << false;
        QTest::newRow("not in the list") << "M4R" << true << false;
        // A suitable format is not enough: without a tag handle there is nothing to write to, so
        // the entry counts as not editable.
        QTest::newRow("no tag handle") << "MP3" << false << false;
    }

    void editableOnlyForTaggableFormats()
    {
        QFETCH(QString, format);
        QFETCH(bool, withHandle);
        QFETCH(bool, editable);
        // Declared before the editor and therefore destroyed after it, so the editor's pointer to
        // the delegate stays valid for its whole life.
        EditorFixture::ListDelegate delegate;
        // The entry under test is in the middle, which gives both previous and next a row to go
        // to.
        delegate.list = {tagged(tone), tagged(tone2, format), tagged(tone3)};
        if (!withHandle)
            delegate.list[1]->metHandler.reset();
        TQMetadataEditWndCtlr editor;
        editor.setCustomDelegate(&delegate);
        showEditor(editor);
        editor.setMusicInfo(delegate.list.at(1));

        QCOMPARE(editor.isCanEditable(), editable);
        QCOMPARE(editor.windowTitle(), QStringLiteral("b.mp3"));
        for (const char *name : kTextFields)
            QVERIFY2(child<QLineEdit>(editor, name)->isReadOnly() == !editable, name);
        QCOMPARE(child<QPlainTextEdit>(editor, "_tvComments")->isReadOnly(), !editable);
        QCOMPARE(child<QPlainTextEdit>(editor, "_tvLycirs")->isReadOnly(), !editable);
        // Cancel is disabled along with the picture buttons when nothing can be edited, which
        // leaves OK as the button that closes.
        for (const char *name : {"_btnCancel", "_btnAddImg", "_btnDeleteImg"})
            QVERIFY2(child<QPushButton>(editor, name)->isEnabled() == editable, name);
        QCOMPARE(child<TQDraggingImageView>(editor, "_ivArtworkImg")->isEnabled(), editable);
        QCOMPARE(child<QSlider>(editor, "_sldScale")->isEnabled(), editable);
        // OK always closes, and previous and next still follow the list.
        QVERIFY(child<QPushButton>(editor, "_btnOk")->isEnabled());
        QVERIFY(child<QPushButton>(editor, "_btnPre")->isEnabled());
        QVERIFY(child<QPushButton>(editor, "_btnNext")->isEnabled());

        auto *bar = child<TQTipsView>(editor, "_viewdisable");
        QVERIFY(bar);
        QCOMPARE(bar->tipsStr(),
                 QStringLiteral("Sorry, this kind format CAN NOT support for editing for metadata"));
        QCOMPARE(bar->isVisible(), !editable);
        if (editable) {
            // While hidden, the bar is parked below the lower edge of the window.
            QVERIFY(bar->y() >= editor.height());
        } else {
            // The bar is 40 pixels high, spans the full width and is centred: in a window 600 high
            // it starts at (600 - 40) / 2 = 280. It also holds the focus while shown.
            QCOMPARE(bar->geometry(), QRect(0, (editor.height() - 40) / 2, editor.width(), 40));
            QCOMPARE(editor.focusWidget(), bar);
        }
    }

    void barMovesInAndOut()
    {
        TQMetadataEditWndCtlr editor;
        showEditor(editor);
        editor.setMusicInfo(tagged(tone, QStringLiteral("M4R")));
        auto *bar = child<TQTipsView>(editor, "_viewdisable");
        QVERIFY(bar->isVisible());
        const QRect middle = bar->geometry();
        MoveCounter counter;
        // Installed after the bar has arrived, so its first way in is not counted.
        bar->installEventFilter(&counter);

        editor.setMusicInfo(tagged(tone2, QStringLiteral("M4R")));
        // Going from one entry that cannot be edited to another must leave the bar where it is,
        // instead of sending it out and in again.
        QCOMPARE(counter.moves, 0);
        QCOMPARE(bar->geometry(), middle);

        editor.setMusicInfo(tagged(tone3));
        QVERIFY(!bar->isVisible());
        // The parking place is one bar height below the window: y = 640 for a height of 600.
        QCOMPARE(bar->y(), editor.height() + 40);

        editor.setMusicInfo(tagged(tone, QStringLiteral("M4R")));
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->geometry(), middle);

        // A resized window keeps the bar across its middle.
        editor.resize(editor.width() + 100, editor.height() + 60);
        // Retried because the resize may be handled only after the call returns.
        QTRY_COMPARE(bar->geometry(), QRect(0, (editor.height() - 40) / 2, editor.width(), 40));
    }

    void steppingFollowsTheList()
    {
        EditorFixture::ListDelegate delegate;
        delegate.list = {tagged(tone), tagged(tone2), tagged(tone3)};
        TQMetadataEditWndCtlr editor;
        auto *previous = child<QPushButton>(editor, "_btnPre");
        auto *next = child<QPushButton>(editor, "_btnNext");
        // The entry is set before the delegate on purpose: the buttons must be off now and be
        // worked out again as soon as the delegate arrives.
        editor.setMusicInfo(delegate.list.at(0));
        // Without a delegate there is nowhere to step.
        QVERIFY(!previous->isEnabled());
        QVERIFY(!next->isEnabled());

        editor.setCustomDelegate(&delegate);
        QVERIFY(!previous->isEnabled());
        QVERIFY(next->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(editor.musicInfo(), delegate.list.at(1));
        // Stepping also moves the selection in the list, so the list and the editor stay on the
        // same entry.
        QCOMPARE(delegate.selectedRow, 1);
        QCOMPARE(editor.windowTitle(), QStringLiteral("b.mp3"));
        QVERIFY(previous->isEnabled());
        QVERIFY(next->isEnabled());
        editor.clickNext();
        QCOMPARE(editor.musicInfo(), delegate.list.at(2));
        QVERIFY(!next->isEnabled());
        editor.clickPre();
        editor.clickPre();
        QCOMPARE(editor.musicInfo(), delegate.list.at(0));
        QCOMPARE(delegate.selectedRow, 0);

        // The list shrinks while the editor is open. Setting the same entry again must still
        // recompute the buttons, so an unchanged entry may not be treated as nothing to do.
        delegate.list = {delegate.list.at(0)};
        editor.setMusicInfo(delegate.list.at(0));
        QVERIFY(!previous->isEnabled());
        QVERIFY(!next->isEnabled());
    }

    // A row of -1 means no neighbour. The ends do not wrap around, and an entry missing from the
    // list has no neighbour in either direction.
    void neighboursByPath_data()
    {
        QTest::addColumn<int>("shown"); ///< -1: an entry not in the list
        QTest::addColumn<TQNeighbour>("function");
        QTest::addColumn<bool>("can");
        QTest::addColumn<int>("row");
        QTest::newRow("first, previous") << 0 << TQNeighbour::Previous << false << -1;
        QTest::newRow("first, next") << 0 << TQNeighbour::Next << true << 1;
        QTest::newRow("last, next") << 2 << TQNeighbour::Next << false << -1;
        QTest::newRow("last, previous") << 2 << TQNeighbour::Previous << true << 1;
        QTest::newRow("absent, next") << -1 << TQNeighbour::Next << false << -1;
        QTest::newRow("absent, previous") << -1 << TQNeighbour::Previous << false << -1;
    }

    void neighboursByPath()
    {
        QFETCH(int, shown);
        QFETCH(TQNeighbour, function);
        QFETCH(bool, can);
        QFETCH(int, row);
        const TQMusicList list{tagged(tone), tagged(tone2), tagged(tone3)};
        // Matched by source path: a copy of the entry (another handle) finds its row.
        const TQMusicInfoPtr entry =
            tagged(shown < 0 ? dir.filePath(QStringLiteral("gone.mp3")) : list.at(shown)->strFilePath);
        QCOMPARE(TQEditorNeighbours::canPerformFunction(list, entry, function), can);
        QCOMPARE(TQEditorNeighbours::neighbourRow(list, entry, function), row);
        // The returned pointer is the list's own entry, not the copy that was passed in to find
        // the place.
        QCOMPARE(TQEditorNeighbours::askMusicInfo(list, entry, function), row < 0 ? nullptr : list.at(row));
    }

    void typingStoresEveryKeystrokeAndCancelKeepsIt()
    {
        const TQMusicInfoPtr info = tagged(tone);
        TQMetadataEditWndCtlr editor;
        showEditor(editor);
        editor.setMusicInfo(info);
        auto *year = child<QLineEdit>(editor, "_tfYear");
        QCOMPARE(year->text(), QStringLiteral("1999"));
        year->setFocus();
        // With "1999" selected, the first key replaces it. The stored date then grows with the
        // typing: "2", "20", "202", "2024".
        year->selectAll();
        QString typed;
        for (const QChar c : QStringLiteral("2024")) {
            QTest::keyClick(year, c.toLatin1());
            typed += c;
            QCOMPARE(info->metHandler->date(), typed);
        }
        // Year is stored as typed, without any check.
        QTest::keyClicks(year, QStringLiteral("ish"));
        QCOMPARE(info->metHandler->date(), QStringLiteral("2024ish"));
        QTest::mouseClick(child<QPushButton>(editor, "_btnCancel"), Qt::LeftButton);
        QVERIFY(!editor.isVisible());
        // Cancel closes the window but does not take back what typing already put into the handle.
        QCOMPARE(info->metHandler->date(), QStringLiteral("2024ish"));

        // Clearing a field removes the tag.
        showEditor(editor);
        year->selectAll();
        QTest::keyClick(year, Qt::Key_Backspace);
        // Checks for null rather than for empty: the tag has to be gone, not kept with an empty
        // text.
        QVERIFY(info->metHandler->date().isNull());
    }

    // Two artists are stored as separate values but shown joined in one field. If filling the
    // field counted as an edit, the pair would be written back as the single artist "Ann; Bob".
    void fillingAndGroupingWriteNothing()
    {
        const QString flac = TagFixtures::makeFlacWithArtists(dir.filePath(QStringLiteral("two.flac")),
                                                              {QStringLiteral("Ann"), QStringLiteral("Bob")},
                                                              QStringLiteral("Duet"));
        QVERIFY(!flac.isEmpty());
        const TQMusicInfoPtr info = tagged(flac, QStringLiteral("FLAC"));
        const auto before = info->metHandler->dicReadInfo();
        TQMetadataEditWndCtlr editor;
        showEditor(editor);
        editor.setMusicInfo(info);
        auto *tabs = child<QTabWidget>(editor, "_tabView");
        // Visits the other pages and returns, because a page is filled on selection and that
        // filling must not store anything either.
        for (int tab : {1, 2, 0})
            tabs->setCurrentIndex(tab);
        QCOMPARE(child<QLineEdit>(editor, "_tfArtist")->text(), QStringLiteral("Ann; Bob"));
        QTest::keyClicks(child<QLineEdit>(editor, "_tfGrouping"), QStringLiteral("Set A"));
        // Typing in the grouping field has also left the tags as they were, unlike typing in the
        // title below.
        QCOMPARE(info->metHandler->dicReadInfo(), before);
        QVERIFY(info->metHandler->removedKeys().isEmpty());

        // Editing another field leaves the two artists apart.
        auto *title = child<QLineEdit>(editor, "_tfTitle");
        // Moves the cursor to the end so that the text is appended, giving "Duet Live".
        QTest::keyClick(title, Qt::Key_End);
        QTest::keyClicks(title, QStringLiteral(" Live"));
        QCOMPARE(info->metHandler->title(), QStringLiteral("Duet Live"));
        // The key for the artist tag depends on the file's format, so it is looked up through the
        // handle's map.
        const QString artistKey = info->metHandler->dicMap().value(VLMTag::Artist);
        QCOMPARE(info->metHandler->dicReadInfo().value(artistKey).toStringList(),
                 QStringList({QStringLiteral("Ann"), QStringLiteral("Bob")}));
    }

    void tabsAreFilledWhenSelected()
    {
        const TQMusicInfoPtr info = tagged(tone);
        // The markup shows that lyrics and comments are handled as plain text in both directions.
        info->metHandler->setLyric(QStringLiteral("line one\n<b>line</b> two"));
        info->metHandler->setComment(QStringLiteral("a <i>comment</i>"));
        TQMetadataEditWndCtlr editor;
        editor.setMusicInfo(info);
        auto *lyrics = child<QPlainTextEdit>(editor, "_tvLycirs");
        QCOMPARE(child<QPlainTextEdit>(editor, "_tvComments")->toPlainText(),
                 QStringLiteral("a <i>comment</i>"));
        // Lyrics are filled lazily: comments are there right after setMusicInfo(), while the
        // lyrics page, index 2, waits until it is selected.
        QVERIFY(lyrics->toPlainText().isEmpty());
        child<QTabWidget>(editor, "_tabView")->setCurrentIndex(2);
        QCOMPARE(lyrics->toPlainText(), QStringLiteral("line one\n<b>line</b> two"));

        // Each change of the lyrics view is stored at once.
        lyrics->moveCursor(QTextCursor::End);
        // Return has to be stored as a single "\n", joining the old text and "three".
        QTest::keyClick(lyrics, Qt::Key_Return);
        QTest::keyClicks(lyrics, QStringLiteral("three"));
        QCOMPARE(info->metHandler->lyric(), QStringLiteral("line one\n<b>line</b> two\nthree"));
        // Without an entry the lyrics tab shows nothing.
        editor.setMusicInfo(nullptr);
        QVERIFY(lyrics->toPlainText().isEmpty());
        QCOMPARE(editor.windowTitle(), QStringLiteral("Metadata"));
    }

    void rightToLeftCombiningAndEmojiRoundTrip()
    {
        // Three hard cases in one string: right-to-left letters, an "e" followed by a separate
        // combining accent, and an emoji that takes two QChars. Composing the accent or splitting
        // the emoji would make the comparison fail.
        const QString text = QStringLiteral("שלום e\u0301 😀");
        const TQMusicInfoPtr info = tagged(tone);
        TQMetadataEditWndCtlr editor;
        showEditor(editor);
        editor.setMusicInfo(info);
        auto *title = child<QLineEdit>(editor, "_tfTitle");
        title->clear();
        // QTest::keyClicks passes characters on as Latin-1, which cannot carry this text, hence
        // the fixture's own typing helper.
        EditorFixture::typeText(title, text);
        QCOMPARE(title->text(), text);
        QCOMPARE(info->metHandler->title(), text);
        // Showing another entry in between forces the title to be read again from the handle
        // instead of lingering in the field.
        editor.setMusicInfo(tagged(tone2));
        editor.setMusicInfo(info);
        QCOMPARE(title->text(), text);
    }

    // Progress doubles as a state code. From 0 up to but not including 100 the entry is busy, and
    // so is -2; the other negative values here, -1 and -4, and the finished 100 leave it free to
    // edit.
    void beingConvertedIsReadOnlyWhileItLasts_data()
    {
        QTest::addColumn<double>("progress");
        QTest::addColumn<bool>("busy");
        QTest::newRow("pending") << -1.0 << false;
        QTest::newRow("converting") << 40.0 << true;
        QTest::newRow("just started") << 0.0 << true;
        QTest::newRow("sending") << -2.0 << true;
        QTest::newRow("finished") << 100.0 << false;
        QTest::newRow("failed") << -4.0 << false;
    }

    void beingConvertedIsReadOnlyWhileItLasts()
    {
        QFETCH(double, progress);
        QFETCH(bool, busy);
        const TQMusicInfoPtr info = tagged(tone);
        // Set before the editor sees the entry, so the first check covers the state found on
        // opening and the later one a change while open.
        setArchivedRow(*info, progress);
        TQMetadataEditWndCtlr editor;
        showEditor(editor);
        editor.setMusicInfo(info);
        auto *title = child<QLineEdit>(editor, "_tfTitle");
        auto *note = child<QLabel>(editor, "_lblBusy");
        QCOMPARE(editor.isBeingConverted(), busy);
        QCOMPARE(title->isReadOnly(), busy);
        QCOMPARE(child<TQDraggingImageView>(editor, "_ivArtworkImg")->isEnabled(), !busy);
        QCOMPARE(note->isVisible(), busy);
        QCOMPARE(note->text(), QStringLiteral("Being converted: the tags are read-only until the run ends"));
        // Not the cannot-edit bar: the format takes tags.
        QVERIFY(!child<TQTipsView>(editor, "_viewdisable")->isVisible());

        // The run moves on while the editor is open.
        setArchivedRow(*info, busy ? 100.0 : 50.0);
        // Nothing tells the editor about the change, so it must notice by itself within two
        // seconds. A busy row goes to 100 and is released; a free one goes to 50 and is locked.
        QTRY_COMPARE_WITH_TIMEOUT(title->isReadOnly(), !busy, 2000);
        QCOMPARE(note->isVisible(), !busy);
    }

    void positionIsSavedAndRestored()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // Taken relative to the available area, which leaves out panels and docks, so the spot can
        // be reached on any screen layout.
        const QPoint where = area.topLeft() + QPoint(37, 21);
        {
            TQMetadataEditWndCtlr editor;
            showEditor(editor);
            editor.move(where);
            // Window systems may move a window with a delay, so the position is awaited before
            // closing stores it. The frame's corner is compared because move() places the frame,
            // not the contents.
            QTRY_COMPARE(editor.frameGeometry().topLeft(), where);
            editor.clickOk();
            QVERIFY(!editor.isVisible());
        }
        // The position is stored as text, in the form that pointFromString() reads back.
        QCOMPARE(TQSettings::open()->value(SettingsKeys::MetadataWndPosition).toString(),
                 TQMetadataEditWndCtlr::stringFromPoint(where));
        TQMetadataEditWndCtlr reopened;
        showEditor(reopened);
        QCOMPARE(reopened.frameGeometry().topLeft(), where);

        // The close button saves too.
        reopened.move(where + QPoint(10, 5));
        QTRY_COMPARE(reopened.frameGeometry().topLeft(), where + QPoint(10, 5));
        reopened.close();
        QVERIFY(!reopened.isVisible());
        QCOMPARE(TQMetadataEditWndCtlr::pointFromString(
                     TQSettings::open()->value(SettingsKeys::MetadataWndPosition).toString()),
                 where + QPoint(10, 5));
    }

    void positionFromALostMonitorStaysOnScreen()
    {
        // A point far outside any usual desktop, as remains after a monitor has been unplugged.
        TQSettings::open()->setValue(SettingsKeys::MetadataWndPosition, QStringLiteral("{50000, -9000}"));
        TQMetadataEditWndCtlr editor;
        showEditor(editor);
        const QRect area = editor.screen()->availableGeometry();
        // Requires the top left corner to be on screen; the rest of the window may still reach
        // beyond the edge.
        QVERIFY2(area.contains(editor.frameGeometry().topLeft()),
                 qPrintable(TQMetadataEditWndCtlr::stringFromPoint(editor.pos())));
    }

    void pointText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QPoint>("point");
        QTest::newRow("integers") << "{120, 45}" << true << QPoint(120, 45);
        // Fractions are accepted and rounded to the nearest integer: -12.4 becomes -12 and 7.6
        // becomes 8.
        QTest::newRow("negative and fractions") << "{-12.4, 7.6}" << true << QPoint(-12, 8);
        QTest::newRow("no blank") << "{3,4}" << true << QPoint(3, 4);
        QTest::newRow("empty") << "" << false << QPoint();
        // Text that does not hold two numbers yields no point at all, rather than one filled up
        // with zeros that would look like a real position.
        QTest::newRow("one number") << "{3}" << false << QPoint();
        QTest::newRow("words") << "{x, y}" << false << QPoint();
    }

    void pointText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QPoint, point);
        const auto parsed = TQMetadataEditWndCtlr::pointFromString(text);
        QCOMPARE(parsed.has_value(), valid);
        if (valid) {
            QCOMPARE(*parsed, point);
            // Writing the point and reading it again must give the same result. For the row with
            // fractions this runs on the rounded point (-12, 8).
            QCOMPARE(TQMetadataEditWndCtlr::pointFromString(TQMetadataEditWndCtlr::stringFromPoint(point)),
                     parsed);
        }
    }

    void controlsAreNamedForTheKeyboardAndScreenReaders()
    {
        TQMetadataEditWndCtlr editor;
        QCOMPARE(editor.objectName(), QStringLiteral("TQMetadataEditWndCtlr"));
        QVERIFY(editor.isModal());
        const auto widgets = editor.findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            // The leading underscore marks the editor's own controls. Helper widgets that Qt
            // creates inside them have other names and are left out.
            if (widget->objectName().startsWith(QLatin1Char('_')) && widget->focusPolicy() != Qt::NoFocus)
                QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        }
        for (const char *name : kTextFields) {
            auto *field = child<QLineEdit>(editor, name);
            // Works only while the field sits directly in the form layout of its parent widget.
            // Wrapping it in another container would break this lookup.
            auto *label = qobject_cast<QLabel *>(
                qobject_cast<QFormLayout *>(field->parentWidget()->layout())->labelForField(field));
            // The "&" gives the label a shortcut key, by which the keyboard can reach the field.
            QVERIFY2(label && label->text().contains(QLatin1Char('&')), name);
        }
        auto *tabs = child<QTabWidget>(editor, "_tabView");
        // Other tests select pages by index 0 to 2, so adding or reordering pages affects them as
        // well.
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(child<QSlider>(editor, "_sldScale")->minimum(), 0);
        QCOMPARE(child<QSlider>(editor, "_sldScale")->maximum(), 100);
    }
};

QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
