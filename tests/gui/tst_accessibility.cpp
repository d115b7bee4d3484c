// Every control a keyboard can reach has a name that screen readers can say.
#include "App/MacAppHelper.h"
#include "App/TQAppDelegate.h"
#include "App/TQMenuHandleCltr.h"
#include "Controllers/TQMainAppController.h"
#include "Views/TQMainWindow.h"
#include "Windows/AppRecommandWndCtl.h"
#include "Windows/TQFileInfoViewController.h"
#include "Windows/TQMetadataEditWndCtlr.h"
#include "Windows/TQOutputFolderChooser.h"
#include "Windows/TQPreferenceCtlr.h"

#include "Fixtures.h"
#include "GuiFixture.h"

#include <QAccessible>
#include <QtTest>

namespace {
/// Focusable, shown controls of top whose accessible name is empty.
QStringList unnamedControls(QWidget *top)
{
    QStringList unnamed;
    for (QWidget *w : top->findChildren<QWidget *>()) {
        if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(top) || !w->isEnabled())
            continue;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        if (face && face->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 (%2)").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
    }
    return unnamed;
}
} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Fixtures::isolateSettings(); }

    void everyReachableControlHasAName_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *name : {"main window", "preferences", "output folder chooser", "tag editor", "file info",
                                 "products"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void everyReachableControlHasAName()
    {
        QFETCH(QString, window);
        GuiFixture gui;
        gui.addEntries(QStringLiteral("MP3"), {QStringLiteral("/m/a.mp3")});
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
            editor->setMusicInfo(gui.core().getDataForFormat(QStringLiteral("MP3"))->first());
            own = std::move(editor);
        } else if (window == QLatin1String("file info")) {
            auto info = std::make_unique<TQFileInfoViewController>();
            info->setMusicInfo(gui.core().getDataForFormat(QStringLiteral("MP3"))->first());
            info->updateInfo();
            own = std::move(info);
        } else {
            own = std::make_unique<AppRecommandWndCtl>();
        }
        if (own) {
            top = own.get();
            top->show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(top));
        const QStringList unnamed = unnamedControls(top);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
