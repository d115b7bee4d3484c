// Every control a keyboard can reach has a name that screen readers can say.
#include "gui/App/MacAppHelper.h"
#include "gui/App/TQAppDelegate.h"
#include "gui/App/TQMenuHandleCltr.h"
#include "gui/MainWindow/TQMainAppController.h"
#include "gui/MainWindow/TQMainWindow.h"
#include "gui/Products/AppRecommandWndCtl.h"
#include "gui/FileInfo/TQFileInfoViewController.h"
#include "gui/TagEditor/TQMetadataEditWndCtlr.h"
#include "gui/MainWindow/TQOutputFolderChooser.h"
#include "gui/Preferences/TQPreferenceCtlr.h"

#include "Fixtures.h"
#include "GuiFixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
/// Focusable, shown controls of top whose accessible name is empty.
QStringList unnamedControls(QWidget *top)
{
    QStringList unnamed;
    for (QWidget *w : top->findChildren<QWidget *>()) {
        // isVisibleTo asks whether w would show once top does, so the answer does not depend on
        // top being on screen. A control on a hidden page is left out.
        if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(top) || !w->isEnabled())
            continue;
        // A widget for which Qt has no accessible interface yields null and is passed over, not
        // listed.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        // Trimming makes a name of blanks count as empty. The object name in brackets tells apart
        // controls of the same class.
        if (face && face->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 (%2)").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
    }
    return unnamed;
}

/// The control named name (object name, else accessible name) below top.
QWidget *control(QWidget *top, const QString &name)
{
    // The search covers all depths and the first match wins, so name must be unique below top. It
    // must not be empty either, since that would match a widget without an object name.
    for (QWidget *w : top->findChildren<QWidget *>()) {
        if (w->objectName() == name || w->accessibleName() == name)
            return w;
    }
    return nullptr;
}

/// Whether w's own text or the label that names it holds a mnemonic.
bool hasMnemonic(QWidget *top, QWidget *w)
{
    // For a button its own text decides; a label beside it is not consulted.
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text().contains(QLatin1Char('&'));
    // Other widgets, such as line edits, get their mnemonic through a label that has them as its
    // buddy.
    for (QLabel *label : top->findChildren<QLabel *>()) {
        if (label->buddy() == w && label->text().contains(QLatin1Char('&')))
            return true;
    }
    return false;
}

/// Presses Tab from the focused control until target has the focus, once round the window.
bool reachedByTab(QWidget *top, QWidget *target)
{
    // Without a focused widget there is no place to start from, so one Tab sent to the window
    // picks the first.
    if (!QApplication::focusWidget())
        QTest::keyClick(top, Qt::Key_Tab);
    QWidget *start = QApplication::focusWidget();
    if (!start)
        return false;
    // The bound ends a walk that gets caught in a loop which leaves out start, and would otherwise
    // never stop.
    for (int i = 0; i < 300; ++i) {
        QWidget *focused = QApplication::focusWidget();
        if (focused == target)
            return true;
        QTest::keyClick(focused, Qt::Key_Tab);
        // Coming back to start means the round is complete. Start itself was compared with target
        // in the first pass, so it is not missed here. Focus that leaves top ends the walk too.
        if (QApplication::focusWidget() == start || !top->isAncestorOf(QApplication::focusWidget()))
            return false;
    }
    return false;
}
} // namespace

// Data-driven checks: the _data slots list windows and controls, and each row builds a fresh
// GuiFixture, so no state passes from one row to the next.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Fixtures::isolateSettings(); }

    void everyReachableControlHasAName_data()
    {
        QTest::addColumn<QString>("window");
        // A new window needs a branch of its own in the test, because the last else takes every
        // name not compared before it.
        for (const char *name : {"main window", "preferences", "output folder chooser", "tag editor", "file info",
                                 "products"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void everyReachableControlHasAName()
    {
        QFETCH(QString, window);
        GuiFixture gui;
        // The tag editor and the file info window are given the first MP3 entry, so the list must
        // not be empty.
        gui.addEntries(QStringLiteral("MP3"), {QStringLiteral("/m/a.mp3")});
        // Declared after gui and so destroyed before it: the window goes while the workspace that
        // supplied its entry still exists.
        std::unique_ptr<QWidget> own;
        QWidget *top = nullptr;
        if (window == QLatin1String("main window")) {
            top = gui.core().window();
        } else if (window == QLatin1String("preferences")) {
            own = std::make_unique<TQPreferenceCtlr>();
        } else if (window == QLatin1String("output folder chooser")) {
            own = std::make_unique<TQOutputFolderChooser>();
        } else if (window == QLatin1String("tag editor")) {
            auto editor = std::make_unique<TQMetadataEditWndCtlr>();
            editor->setMusicInfo(gui.core().workspace().getDataForFormat(QStringLiteral("MP3"))->first());
            own = std::move(editor);
        } else if (window == QLatin1String("file info")) {
            auto info = std::make_unique<TQFileInfoViewController>();
            info->setMusicInfo(gui.core().workspace().getDataForFormat(QStringLiteral("MP3"))->first());
            info->updateInfo();
            own = std::move(info);
        } else {
            own = std::make_unique<AppRecommandWndCtl>();
        }
        // The main window comes from the fixture and leaves own empty; the other windows are
        // created hidden and have to be shown.
        if (own) {
            top = own.get();
            top->show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(top));
        const QStringList unnamed = unnamedControls(top);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }

    /// The chooser's naming and trash controls, the Preferences job, naming and split boxes and the
    /// panel's save-as-original box: named, reached by Tab, with a mnemonic where the
    /// controls beside them have one. The chooser's preview and hint labels are named.
    void newControlsAreNamedAndReachable_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("templateText");
        QTest::addColumn<bool>("byTab");
        QTest::addColumn<bool>("mnemonic");
        const QString chooser = QStringLiteral("output folder chooser");
        const QString preferences = QStringLiteral("preferences");
        QTest::newRow("file names") << chooser << u"_fdNameTemplate"_s << QString() << true << true;
        QTest::newRow("trash") << chooser << u"_btnTrashSources"_s << QString() << true << false;
        QTest::newRow("name preview") << chooser << u"_lblNamePreview"_s << QString() << false << false;
        // The unclosed brace is what brings up the hint: the test sets this text in the template
        // field and then requires the label to be visible.
        QTest::newRow("name hint") << chooser << u"_lblNameError"_s << u"{title"_s << false << false;
        QTest::newRow("jobs") << preferences << u"_pbtnMaxTasks"_s << QString() << true << true;
        QTest::newRow("safe names") << preferences << u"_chkSafeCharacters"_s << QString() << true << false;
        QTest::newRow("verify") << preferences << u"_chkVerify"_s << QString() << true << false;
        QTest::newRow("split") << preferences << u"_chkSplitLongSources"_s << QString() << true << false;
        // This one is found by its accessible name.
        QTest::newRow("save as original")
            << u"main window"_s << u"Save as original"_s << QString() << true << true;
    }

    void newControlsAreNamedAndReachable()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QString, templateText);
        QFETCH(bool, byTab);
        QFETCH(bool, mnemonic);
        GuiFixture gui;
        gui.addEntries(QStringLiteral("MP3"), {QStringLiteral("/m/a.mp3")});
        std::unique_ptr<QWidget> own;
        // Stays the main window unless one of the branches below fills own.
        QWidget *top = gui.core().window();
        if (window == QLatin1String("preferences")) {
            own = std::make_unique<TQPreferenceCtlr>();
        } else if (window == QLatin1String("output folder chooser")) {
            auto chooser = std::make_unique<TQOutputFolderChooser>();
            chooser->setPreviewEntry(gui.core().workspace().getDataForFormat(QStringLiteral("MP3"))->first());
            chooser->findChild<QLineEdit *>(u"_fdNameTemplate"_s)->setText(templateText);
            own = std::move(chooser);
        }
        if (own)
            top = own.get();
        // The window has to be active, not just shown, because QApplication::focusWidget() is null
        // while no window of the program has the focus.
        top->show();
        top->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(top));
        QWidget *w = control(top, name);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        // Unlike in unnamedControls, a missing interface is a failure here.
        QVERIFY(face && !face->text(QAccessible::Name).trimmed().isEmpty());
        // Compared both ways: a row with false fails if the control has a mnemonic.
        QCOMPARE(hasMnemonic(top, w), mnemonic);
        if (byTab)
            QVERIFY(reachedByTab(top, w));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
