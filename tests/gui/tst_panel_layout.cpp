// The settings panel of the real window at its narrowest: under larger fonts, at 200 %
// scale and with the GTK platform theme on a real X server, no text in it is cut.
#include "gui/MainWindow/TQMainAppController.h"
#include "gui/MainWindow/TQSettingsPanel.h"
#include "gui/MainWindow/TQMainWindow.h"
#include "gui/MainWindow/TQTabBarView.h"

#include "Fixtures.h"
#include "GuiFixture.h"
#include "X11Session.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QStandardPaths>
#include <QStyleOptionComboBox>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace
{

/// Where the shown text of a pop-up goes, for its own font and style.
int popupTextRoom(const QComboBox *popup)
{
    QStyleOptionComboBox option;
    option.initFrom(popup);
    option.editable = popup->isEditable();
    option.rect = popup->rect();
    return popup->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, popup)
        .width();
}

/// Each label, check box or button narrower than its own size hint, and each pop-up title
/// wider than its pop-up's text room.
QStringList cutTexts(const QWidget *panel)
{
    QStringList cut;
    for (const QWidget *child : panel->findChildren<QWidget *>()) {
        if (!child->isVisibleTo(panel))
            continue;
        if (qobject_cast<const QLabel *>(child) || qobject_cast<const QAbstractButton *>(child)) {
            if (child->width() < child->sizeHint().width())
                cut << u"%1: %2 < %3"_s
                           .arg(child->accessibleName().isEmpty() ? static_cast<const QLabel *>(child)->text()
                                                                  : child->accessibleName())
                           .arg(child->width())
                           .arg(child->sizeHint().width());
        } else if (const auto *popup = qobject_cast<const QComboBox *>(child)) {
            const QFontMetrics metrics(popup->font());
            for (int i = 0; i < popup->count(); ++i) {
                if (metrics.horizontalAdvance(popup->itemText(i)) > popupTextRoom(popup))
                    cut << u"%1: \"%2\" in %3 px"_s.arg(popup->accessibleName(), popup->itemText(i))
                               .arg(popupTextRoom(popup));
            }
        }
    }
    return cut;
}

} // namespace

class TestPanelLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Fixtures::isolateSettings(); }

    void narrowestWindowCutsNoText_data()
    {
        QTest::addColumn<int>("pointSize");
        QTest::newRow("desktop font") << 0;
        QTest::newRow("larger font") << 12;
        QTest::newRow("large font") << 16;
    }

    void narrowestWindowCutsNoText()
    {
        QFETCH(int, pointSize);
        const QFont desktop = QApplication::font();
        auto restore = qScopeGuard([&desktop] { QApplication::setFont(desktop); });
        if (pointSize > 0) {
            QFont larger = desktop;
            larger.setPointSize(pointSize);
            QApplication::setFont(larger);
        }
        GuiFixture gui;
        TQMainAppController &core = gui.core();
        QMainWindow *window = core.window();
        auto *panel = window->findChild<TQSettingsPanel *>();
        QVERIFY(panel);
        // Every tab refills the pop-ups; the narrowest window must hold the widest titles.
        for (int tab = 0; tab < core.tabStrip()->count(); ++tab) {
            core.tabStrip()->setCurrentIndex(tab);
            // Hidden boxes and new titles reach the layouts by posted requests.
            for (int pass = 0; pass < 3; ++pass) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                QCoreApplication::processEvents();
            }
            // As narrow as the user can make it.
            window->resize(1, window->height());
            QTRY_COMPARE(window->width(), window->minimumWidth());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const QStringList cut = cutTexts(panel);
            QVERIFY2(cut.isEmpty(), qPrintable(core.tabStrip()->tabLabel(tab) + u": "_s + cut.join(u"; "_s)));
            const QString shot = qEnvironmentVariable("TONQUIL_PANEL_SHOT");
            if (tab == 0 && pointSize == 0 && !shot.isEmpty())
                QVERIFY(panel->grab().save(shot));
        }
    }

    // The same checks in a child process, since the platform, its theme and the scale are
    // chosen before the application starts.
    void otherPlatforms_data()
    {
        QTest::addColumn<bool>("onX");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("shot");
        QTest::newRow("offscreen at 200 %") << false << u"2"_s << u"settings-panel-offscreen-200.png"_s;
        QTest::newRow("GTK theme on X") << true << u"1"_s << u"settings-panel-gtk.png"_s;
        QTest::newRow("GTK theme on X at 200 %") << true << u"2"_s << u"settings-panel-gtk-200.png"_s;
    }

    void otherPlatforms()
    {
        QFETCH(bool, onX);
        QFETCH(QString, scale);
        QFETCH(QString, shot);
        if (qEnvironmentVariableIsSet("TONQUIL_PANEL_CHILD"))
            QSKIP("this is the child run");
        X11Session x11;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (onX) {
            if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty())
                QSKIP("Xvfb is not installed");
            QVERIFY(x11.start());
            env = x11.environment();
            env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
            env.insert(u"QT_QPA_PLATFORMTHEME"_s, u"gtk3"_s);
        }
        env.insert(u"QT_SCALE_FACTOR"_s, scale);
        env.insert(u"TONQUIL_PANEL_CHILD"_s, u"1"_s);
        env.insert(u"TONQUIL_PANEL_SHOT"_s,
                   qEnvironmentVariable("TONQUIL_BUILD_DIR", QDir::tempPath()) + u'/' + shot);
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {u"narrowestWindowCutsNoText"_s});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    }
};

QTEST_MAIN(TestPanelLayout)
#include "tst_panel_layout.moc"
