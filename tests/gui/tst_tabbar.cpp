/*
 * Drives the tab bar view and its inner bar with real clicks, keys and hand-made drag events, and
 * checks them against a small delegate that stands in for the window. The delegate decides by
 * label which tabs are fixed, answers close and drop questions from two switches, and records what
 * it was asked. Most tests build the same bar of three fixed tabs and a closable "FLAC" at index
 * 3, so the indexes in the checks rest on that order. The view reports a close request but leaves
 * the removal to its owner. The last test saves a picture and compares nothing.
 */
#include "Fixtures.h"
#include "gui/MainWindow/FakeModel.h"
#include "gui/MainWindow/ITQTabBarDelegate.h"
#include "gui/MainWindow/TQTabBar.h"
#include "gui/MainWindow/TQTabBarView.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString RowsType = QStringLiteral("application/x-tonquil-tableinsidetransferpboardtype");

// Splits at each comma without trimming, so the names must be written without spaces after the
// commas.
QStringList names(const char *commaSeparated)
{
    return QString::fromLatin1(commaSeparated).split(QLatin1Char(','));
}

/// Answers like the window controller: fixed containers, a converting switch, drop refusal.
class Owner : public ITQTabBarDelegate {
public:
    bool converting = false;
    bool refuseDrops = false;
    // These lists record calls in order, so a test can tell a question that was never asked from
    // one that was answered with no.
    QList<int> closeQuestions;
    QList<int> dropAsks;
    QList<QPair<int, QByteArray>> drops;

    // Records the question before answering, so a refused close is still seen as asked.
    bool tabShouldClose(int index) override
    {
        closeQuestions.append(index);
        return !converting;
    }
    bool disableTabCloseButton(const QString &label) override
    {
        // Decides by label and not by index, so giving a tab another name can turn its close
        // button on or off.
        return names("MP3,AAC,Ringtone").contains(label);
    }
    QString toolTipForTab(const QString &label) override
    {
        // The markup is there on purpose: it lets the tool tip test see whether the text is shown
        // literally or read as rich text.
        return QStringLiteral("Converter to ") + label + QStringLiteral(" <b>audio</b>");
    }
    bool acceptsDropOnTab(int index, const QMimeData *) override
    {
        dropAsks.append(index);
        return !refuseDrops;
    }
    // Reads the bytes stored under the row type. A drop of file names carries none, so it is
    // recorded with empty bytes.
    void dropOnTab(int index, const QMimeData *data) override { drops.append({index, data->data(RowsType)}); }
};

/// The three fixed tabs, opened the way the window opens them (append, then name), and "FLAC".
void openTabs(TQTabBarView &view, Owner &owner)
{
    // The delegate is set before the first tab, so it can be asked about the labels as they
    // arrive. A fixed tab starts with an empty label, which is not among the fixed names, and
    // becomes fixed once it is named.
    view.setDelegate(&owner);
    for (const char *name : {"MP3", "AAC", "Ringtone"})
        view.setTabLabel(view.addNewTab(QString()), QString::fromLatin1(name));
    view.addNewTab(QStringLiteral("FLAC"));
}

/// A shown bar with the tabs above.
struct Fixture {
    // The owner is declared before the view and so destroyed after it. The view is given the
    // owner's address, which therefore stays valid for the view's whole life.
    Owner owner;
    TQTabBarView view;

    explicit Fixture(int width = 600)
    {
        openTabs(view, owner);
        view.resize(width, 36);
        view.show();
    }
    QTabBar *bar() const { return view.tabBar(); }
    QWidget *closeButton(int index) const
    {
        // The style decides whether close buttons sit left or right, so the side is asked for and
        // not assumed. The result is null for a tab without a button.
        const auto side = QTabBar::ButtonPosition(bar()->style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, bar()));
        return bar()->tabButton(index, side);
    }
};

// The caller keeps ownership. Drag events hold a plain pointer to the data, so it has to live
// until the last event of the drag has been delivered.
std::unique_ptr<QMimeData> mime(const QString &type, const QByteArray &bytes = "rows")
{
    auto data = std::make_unique<QMimeData>();
    data->setData(type, bytes);
    return data;
}
} // namespace

class TestTabBar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Fixtures::isolateSettings(); }

    void fixedTabsHaveNoCloseButton()
    {
        Fixture f;
        QCOMPARE(f.view.labels(), names("MP3,AAC,Ringtone,FLAC"));
        for (int i = 0; i < 3; ++i)
            QVERIFY2(!f.closeButton(i), qPrintable(f.view.tabLabel(i)));
        QVERIFY(f.closeButton(3));
        QVERIFY(f.closeButton(3)->isVisible());
        // The button follows the label, both ways.
        f.view.setTabLabel(3, QStringLiteral("AAC"));
        // Renaming to a fixed label must take the button away, and renaming to a free one must
        // bring it back, at the same index.
        QVERIFY(!f.closeButton(3));
        f.view.setTabLabel(3, QStringLiteral("WAV"));
        QVERIFY(f.closeButton(3));
    }

    // Keeps two obstacles apart: a refusal by the owner comes after the question, while a disabled
    // button never gets as far as asking.
    void closeButtonAsksFirst_data()
    {
        QTest::addColumn<bool>("converting");
        QTest::addColumn<bool>("canClose");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("requested");
        QTest::newRow("idle") << false << true << true << true;
        QTest::newRow("owner refuses") << true << true << true << false;
        QTest::newRow("buttons disabled for a run") << true << false << false << false;
    }
    void closeButtonAsksFirst()
    {
        QFETCH(bool, converting);
        QFETCH(bool, canClose);
        QFETCH(bool, asked);
        QFETCH(bool, requested);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        f.owner.converting = converting;
        f.view.setCanCloseTabs(canClose);
        QSignalSpy closeRequests(&f.view, &TQTabBarView::tabCloseRequested);
        QWidget *button = f.closeButton(3);
        // A disabled button ignores the click, which is why the third row expects neither a
        // question nor a request.
        QCOMPARE(button->isEnabled(), canClose);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(f.owner.closeQuestions, asked ? QList<int>{3} : QList<int>{});
        QCOMPARE(closeRequests.count(), requested ? 1 : 0);
        if (requested)
            QCOMPARE(closeRequests.first().first().toInt(), 3);
        QCOMPARE(f.view.count(), 4); // the owner removes the tab, never the bar itself
        f.view.setCanCloseTabs(true);
        // The same button pointer is used again, which works because the click has not removed the
        // tab.
        QVERIFY(button->isEnabled());
    }

    void removalReportsLabelsAndKeepsModelsAligned()
    {
        Fixture f;
        // Two different counts are put behind the tab to be removed. After tab 1 goes, 7 must be
        // found at index 1 and 9 at index 2; a model list that didn't shift with the tabs would
        // show up here.
        f.view.setObjectCount(2, 7);
        f.view.setObjectCount(3, 9);
        QSignalSpy closed(&f.view, &TQTabBarView::tabClosed);
        f.view.removeTab(1);
        QCOMPARE(f.view.labels(), names("MP3,Ringtone,FLAC"));
        QCOMPARE(f.view.tabModel(1).objectCount, 7);
        QCOMPARE(f.view.tabModel(2).objectCount, 9);
        QCOMPARE(f.view.indexOfLabel(QStringLiteral("FLAC")), 2);
        QCOMPARE(f.view.indexOfLabel(QStringLiteral("AAC")), -1);
        f.view.removeTab(17); // out of range: nothing
        f.view.removeAllTabs();
        QCOMPARE(f.view.count(), 0);
        QStringList labels;
        for (const QList<QVariant> &args : closed)
            labels.append(args.first().toString());
        // AAC comes first from the single removal, then removeAllTabs works from the last tab to
        // the first. The out of range call adds no entry.
        QCOMPARE(labels, names("AAC,FLAC,Ringtone,MP3"));
        QCOMPARE(f.view.tabModel(0).objectCount, FakeModel().objectCount); // scratch, no crash
    }

    void badgeCountAndAccessibleNames()
    {
        Fixture f;
        // A default model holds 2, while a newly opened tab must show 0, so the two values can't
        // be confused in the checks that follow.
        QCOMPARE(FakeModel().objectCount, 2);
        QCOMPARE(f.view.tabModel(0).objectCount, 0);
        QCOMPARE(f.bar()->accessibleTabName(0), QStringLiteral("MP3, 0 items"));
        f.view.setObjectCount(0, 1);
        f.view.setObjectCount(1, 2);
        QCOMPARE(f.view.tabModel(0).objectCount, 1);
        // One item takes the singular, while 0 and 2 take the plural.
        QCOMPARE(f.bar()->accessibleTabName(0), QStringLiteral("MP3, 1 item"));
        QCOMPARE(f.bar()->accessibleTabName(1), QStringLiteral("AAC, 2 items"));
        // A wider count widens the tab, within the 60 to 100 pixel limits.
        const int narrow = f.bar()->tabRect(1).width();
        f.view.setObjectCount(1, 123456);
        QVERIFY(f.bar()->tabRect(1).width() > narrow);
        for (int i = 0; i < f.view.count(); ++i) {
            QVERIFY(f.bar()->tabRect(i).width() >= TQTabBar::MinimumTabWidth);
            QVERIFY(f.bar()->tabRect(i).width() <= TQTabBar::MaximumTabWidth);
        }
    }

    void toolTipsComeFromTheOwnerAsPlainText()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        // This name is too wide for the largest tab width, so it is cut short. That is the case in
        // which the tip must begin with the full label.
        const int longTab = f.view.addNewTab(QStringLiteral("Apple Lossless Audio Codec"));
        auto *bar = static_cast<TQTabBar *>(f.bar());
        QVERIFY(bar->isLabelElided(longTab));
        QTRY_COMPARE(bar->tabRect(longTab).width(), TQTabBar::MaximumTabWidth);
        QVERIFY(!bar->isLabelElided(0));
        // Sends the tool tip event by hand at the tab's centre. Delivery is immediate, so
        // QToolTip::text() already holds the new tip when it is read.
        auto tipAt = [bar](int index) {
            const QPoint pos = bar->tabRect(index).center();
            QHelpEvent help(QEvent::ToolTip, pos, bar->mapToGlobal(pos));
            QCoreApplication::sendEvent(bar, &help);
            return QToolTip::text();
        };
        QCOMPARE(tipAt(0), QStringLiteral("<p style='white-space:pre'>Converter to MP3 &lt;b&gt;audio&lt;/b&gt;</p>"));
        // Markup after the first line is never read as rich text, so that tip stays as it is.
        QCOMPARE(tipAt(longTab),
                 QStringLiteral("Apple Lossless Audio Codec\nConverter to Apple Lossless Audio Codec <b>audio</b>"));
        // The tip is shared by the whole application, so it is hidden before the next test starts.
        QToolTip::hideText();
    }

    void overflowMenuListsAndSelectsTabs()
    {
        Fixture f(400);
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QVERIFY(!f.view.overflowButton()->isVisible());
        // Adds indexes 4 to 11, making twelve tabs. Even at the minimum width of 60 pixels they
        // need 720, far more than the 400 of this bar, so overflow is certain.
        for (int i = f.view.count(); i < 12; ++i)
            f.view.addNewTab(QStringLiteral("Format %1").arg(i));
        QVERIFY(f.view.overflowButton()->isVisible());
        QMenu *menu = f.view.overflowButton()->menu();
        QCOMPARE(menu->actions().size(), 12);
        QCOMPARE(menu->actions().at(3)->text(), QStringLiteral("FLAC"));
        QVERIFY(menu->actions().at(0)->isChecked());
        QSignalSpy changed(&f.view, &TQTabBarView::currentChanged);
        // Choosing from the menu must select the tab with a single change signal, and the check
        // mark has to move along with it.
        menu->actions().at(9)->trigger();
        QCOMPARE(f.view.currentIndex(), 9);
        QCOMPARE(changed.count(), 1);
        QVERIFY(menu->actions().at(9)->isChecked());
        QVERIFY(!menu->actions().at(0)->isChecked());
        // The selected tab is scrolled into sight.
        QVERIFY(f.bar()->rect().intersects(f.bar()->tabRect(9)));
        // Removes from the end, so the selected tab 9 goes on the way. The menu must shrink with
        // the bar, and its button must hide once the tabs fit again.
        while (f.view.count() > 3)
            f.view.removeTab(f.view.count() - 1);
        QVERIFY(!f.view.overflowButton()->isVisible());
        QCOMPARE(menu->actions().size(), 3);
    }

    void crowdedTabsKeepWholeNamesAndScroll()
    {
        Fixture f(360);
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        for (const char *name : {"WAV", "AIFF", "ALAC", "OGG", "Opus", "WMA", "AC3", "MP2"})
            f.view.addNewTab(QString::fromLatin1(name));
        auto *bar = static_cast<TQTabBar *>(f.bar());
        QTRY_VERIFY(f.view.overflowButton()->isVisible());
        // The scroll arrows are tool buttons that Qt places directly in the tab bar, so the search
        // doesn't need to go deeper.
        const auto arrows = bar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly);
        QVERIFY(
            std::any_of(arrows.cbegin(), arrows.cend(), [](const QToolButton *b) { return b->isVisible(); }));
        for (int i = 0; i < f.view.count(); ++i)
            QVERIFY2(!bar->isLabelElided(i), qPrintable(f.view.tabLabel(i)));
        // The last tab scrolls into sight whole, past the arrows.
        const int last = f.view.count() - 1;
        f.view.setCurrentIndex(last);
        // The room is the bar without its arrows. With visible arrows starting at 320 and 340,
        // qMin keeps the smaller edge and the room ends at 319.
        QRect room = bar->rect();
        for (const QToolButton *arrow : arrows) {
            if (arrow->isVisible())
                room.setRight(qMin(room.right(), arrow->geometry().left() - 1));
        }
        // Retried because scrolling may finish after the selection. A tab partly under an arrow
        // doesn't pass.
        QTRY_VERIFY(room.contains(bar->tabRect(last)));
    }

    // A size of 0 means that the font is left alone. The other sizes change the balance between
    // text height and close button height.
    void heightStaysWhenAClosableTabOpens_data()
    {
        QTest::addColumn<int>("pointSize");
        QTest::newRow("desktop font") << 0;
        QTest::newRow("small font") << 7;
        QTest::newRow("large font") << 18;
    }
    void heightStaysWhenAClosableTabOpens()
    {
        QFETCH(int, pointSize);
        Owner owner;
        QWidget column;
        if (pointSize > 0) {
            QFont font = column.font();
            font.setPointSize(pointSize);
            column.setFont(font);
        }
        auto *layout = new QVBoxLayout(&column);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto *view = new TQTabBarView(&column);
        view->setDelegate(&owner);
        // The bar starts with fixed tabs alone, so its first height is measured without any close
        // button. The FLAC tab added later brings the first one.
        for (const char *name : {"MP3", "AAC", "Ringtone"})
            view->addNewTab(QString::fromLatin1(name));
        // Takes all spare height, so its top edge marks where the bar ends and would move if the
        // bar grew by a pixel.
        auto *below = new QWidget(&column);
        layout->addWidget(view);
        layout->addWidget(below, 1);
        column.resize(600, 200);
        column.show();
        QVERIFY(QTest::qWaitForWindowExposed(&column));
        const int height = view->height();
        const int top = below->y();
        view->addNewTab(QStringLiteral("FLAC"));
        QVERIFY(view->tabBar()->tabButton(3, QTabBar::RightSide) ||
                view->tabBar()->tabButton(3, QTabBar::LeftSide));
        // Layout requests are posted, not carried out at once. Delivering them and then activating
        // the layout makes a changed height show before it is compared; otherwise the old geometry
        // would be read.
        QCoreApplication::processEvents();
        layout->activate();
        QCOMPARE(view->height(), height);
        QCOMPARE(below->y(), top);
        view->removeTab(3);
        layout->activate();
        QCOMPARE(view->height(), height);
    }

    void addButton()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QToolButton *add = f.view.addTabButton();
        QVERIFY(f.view.showAddTabButton());
        QVERIFY(add->isVisible());
        QCOMPARE(add->toolTip(), QStringLiteral("Add a format"));
        QVERIFY(!add->accessibleName().isEmpty());
        QSignalSpy clicked(&f.view, &TQTabBarView::addTabClicked);
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        f.view.setShowAddTabButton(false);
        QVERIFY(!add->isVisible());
        QVERIFY(!f.view.showAddTabButton());
        f.view.setShowAddTabButton(true);
        QVERIFY(add->isVisible());
    }

    void keyboardSwitchesTabs()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        // With this policy a mouse click on the bar takes no keyboard focus, so the test sets the
        // focus itself before it sends the key.
        QCOMPARE(f.bar()->focusPolicy(), Qt::TabFocus);
        f.bar()->setFocus();
        QSignalSpy changed(&f.view, &TQTabBarView::currentChanged);
        // Right moves from tab 0 to tab 1, and the signal must carry the new index exactly once.
        QTest::keyClick(f.bar(), Qt::Key_Right);
        QCOMPARE(f.view.currentIndex(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toInt(), 1);
    }

    // Acceptance needs a known type, a position on a tab and the owner's consent. The last three
    // rows each take one of these away.
    void dropOnTab_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<bool>("onTab");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("rows of a list") << RowsType << false << true << true;
        QTest::newRow("file names") << QStringLiteral("text/uri-list") << false << true << true;
        QTest::newRow("owner refuses") << RowsType << true << true << false;
        QTest::newRow("foreign type") << QStringLiteral("application/x-other") << false << true << false;
        QTest::newRow("beside the tabs") << RowsType << false << false << false;
    }
    void dropOnTab()
    {
        QFETCH(QString, type);
        QFETCH(bool, refuse);
        QFETCH(bool, onTab);
        QFETCH(bool, accepted);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        f.owner.refuseDrops = refuse;
        auto *bar = static_cast<TQTabBar *>(f.bar());
        // The point beside the tabs lies 8 pixels right of the last tab. Four tabs take at most
        // 400 of the bar's 600 pixels, so there is free space to hit.
        const QPoint pos = onTab ? bar->tabRect(1).center() : bar->tabRect(3).topRight() + QPoint(8, 8);
        const auto data = mime(type);
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;

        // Sends enter, move and drop in the order of a real drag, with the same data and position,
        // and expects the same answer from all three.
        QDragEnterEvent enter(pos, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &enter);
        QCOMPARE(enter.isAccepted(), accepted);
        QDragMoveEvent move(pos, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &move);
        QCOMPARE(move.isAccepted(), accepted);
        QCOMPARE(bar->dropIndex(), accepted ? 1 : -1); // the hovered tab is highlighted

        QDropEvent drop(pos, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &drop);
        QCOMPARE(drop.isAccepted(), accepted);
        // The highlight has to be gone after the drop, whether it was accepted or not.
        QCOMPARE(bar->dropIndex(), -1);
        // An accepted drop reaches the owner once, for tab 1. The row type arrives with its bytes
        // "rows", the file names with an empty array.
        if (accepted)
            QCOMPARE(f.owner.drops, (QList<QPair<int, QByteArray>>{{1, type == RowsType ? "rows" : ""}}));
        else
            QVERIFY(f.owner.drops.isEmpty());
        if (type == QStringLiteral("application/x-other") || !onTab)
            QVERIFY(f.owner.dropAsks.isEmpty()); // the owner is asked only about its tabs and types
    }

    void dragLeaveClearsHighlight()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        auto *bar = static_cast<TQTabBar *>(f.bar());
        const auto data = mime(RowsType);
        QDragEnterEvent enter(bar->tabRect(2).center(), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &enter);
        QCOMPARE(bar->dropIndex(), 2);
        QDragLeaveEvent leave; // delivered directly: the application's path expects a real drag
        // The call goes through QObject, where event() is public. Being virtual, it still reaches
        // the bar's own handler.
        static_cast<QObject *>(bar)->event(&leave);
        QCOMPARE(bar->dropIndex(), -1);
    }

    void screenshot();
};

void TestTabBar::screenshot()
{
    // Light and dark palettes, a hovering drop and an overflowing bar, in one picture.
    Owner owner;
    // Declared after the owner, so the sheet and its child views are destroyed first and never
    // hold a pointer to a deleted delegate.
    QWidget sheet;
    auto *column = new QVBoxLayout(&sheet);
    QList<TQTabBarView *> views;
    for (int row = 0; row < 3; ++row) {
        auto *view = new TQTabBarView(&sheet);
        openTabs(*view, owner);
        view->setObjectCount(0, 3);
        view->setObjectCount(1, 1);
        view->setObjectCount(3, 128);
        view->addNewTab(QStringLiteral("Apple Lossless Audio Codec"));
        view->setCurrentIndex(1);
        column->addWidget(view);
        views.append(view);
    }
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    dark.setColor(QPalette::ButtonText, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    views[1]->setPalette(dark);
    // A child widget doesn't paint its window colour by default, so without this the light sheet
    // would show behind the dark row.
    views[1]->setAutoFillBackground(true);
    // Five tabs are open already, so this fills up to twelve in a row of 400 pixels and brings out
    // the overflow button.
    for (int i = 5; i < 12; ++i)
        views[2]->addNewTab(QStringLiteral("Format %1").arg(i));
    views[2]->setFixedWidth(400);
    sheet.resize(580, 140);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    QTRY_VERIFY(views[2]->overflowButton()->isVisible());
    const auto data = mime(RowsType);
    QTabBar *bar = views[0]->tabBar();
    // No leave or drop follows, so the highlight on the FLAC tab is still there when the picture
    // is taken.
    QDragEnterEvent enter(bar->tabRect(3).center(), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &enter);
    // Saved in the folder named by the environment variable, or in the temporary folder when it
    // isn't set. The test fails if the file can't be written.
    const QString path = qEnvironmentVariable("TONQUIL_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/tabbar.png");
    QVERIFY(sheet.grab().save(path));
}

QTEST_MAIN(TestTabBar)
#include "tst_tabbar.moc"
