// The real program on a private X server and a private session bus that runs the real
// desktop portal (xdg-desktop-portal with its GTK backend, reading GSettings through
// dconf): it takes the desktop's dark style at start, follows changes live, and starts
// as quickly as ever when no portal answers.

#include "Fixtures.h"
#include "PrivateSessionBus.h"
#include "X11Session.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QImage>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{
const QString kPortal = u"/usr/libexec/xdg-desktop-portal"_s;
const QString kPortalGtk = u"/usr/libexec/xdg-desktop-portal-gtk"_s;
const QString kDconf = u"/usr/libexec/dconf-service"_s;
const QString kLogDark = u"colour scheme from the desktop portal: dark, Fusion"_s;
const QString kLogLight = u"colour scheme from the desktop portal: light, own style"_s;

/// Mean Rec. 709 luma of the picture's gamma-encoded pixels, 0 black to 1 white.
double meanLuma(const QString &path)
{
    const QImage image(path);
    if (image.isNull())
        return -1;
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            sum += 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
        }
    }
    return sum / (double(image.width()) * image.height());
}

/// A private session bus and, on request, the desktop's settings stack on it: dconf
/// holding the GNOME color-scheme key, the GTK portal backend reading it, and the
/// portal front end that publishes it as org.freedesktop.appearance.
class DesktopSession
{
public:
    explicit DesktopSession(const QProcessEnvironment &display) : env(display) {}
    ~DesktopSession()
    {
        resumePortal();
        for (auto it = services.rbegin(); it != services.rend(); ++it) {
            (*it)->terminate();
            if (!(*it)->waitForFinished(3000))
                (*it)->kill();
            (*it)->waitForFinished(3000);
        }
        if (connected)
            QDBusConnection::disconnectFromBus(kConnection);
    }

    bool startBus()
    {
        address = bus.start();
        if (address.isEmpty())
            return false;
        env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, QString::fromLatin1(address));
        env.insert(u"HOME"_s, dir.filePath(u"home"_s));
        QDir().mkpath(dir.filePath(u"home"_s));
        const QDBusConnection connection = QDBusConnection::connectToBus(QString::fromLatin1(address), kConnection);
        connected = true;
        return connection.isConnected();
    }

    /// The environment of a program on this bus and display.
    QProcessEnvironment environment() const { return env; }

    /// Sets the GNOME key the GTK backend reads (prefer-dark, default, prefer-light).
    bool setScheme(const QString &value) const
    {
        QProcess tool;
        tool.setProcessEnvironment(serviceEnvironment());
        tool.setProcessChannelMode(QProcess::ForwardedChannels);
        tool.start(u"gsettings"_s, {u"set"_s, u"org.gnome.desktop.interface"_s, u"color-scheme"_s, value});
        return tool.waitForFinished(10000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    }

    /// Starts dconf with scheme set, then the backend, then the front end, and waits
    /// until the portal answers with scheme's number. The bus activates nothing, so
    /// each waits for the one it talks to.
    bool startPortal(const QString &scheme, uint expected)
    {
        if (!startService(kDconf) || !waitForName(u"ca.desrt.dconf"_s))
            return false;
        if (!setScheme(scheme))
            return false;
        if (!startService(kPortalGtk) || !waitForName(u"org.freedesktop.impl.portal.desktop.gtk"_s))
            return false;
        frontEnd = startService(kPortal);
        if (!frontEnd)
            return false;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000) {
            if (readScheme() == int(expected))
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    /// The portal's color-scheme number; -1 without an answer.
    int readScheme() const
    {
        QDBusMessage read = QDBusMessage::createMethodCall(
            u"org.freedesktop.portal.Desktop"_s, u"/org/freedesktop/portal/desktop"_s,
            u"org.freedesktop.portal.Settings"_s, u"Read"_s);
        read << u"org.freedesktop.appearance"_s << u"color-scheme"_s;
        const QDBusMessage reply = QDBusConnection(kConnection).call(read, QDBus::Block, 2000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return -1;
        QVariant value = reply.arguments().constFirst();
        while (value.userType() == qMetaTypeId<QDBusVariant>())
            value = qvariant_cast<QDBusVariant>(value).variant();
        return value.typeId() == QMetaType::UInt ? int(value.toUInt()) : -1;
    }

    /// Stops the front end where it stands: it keeps its bus name and answers nothing.
    void freezePortal()
    {
        if (frontEnd)
            ::kill(pid_t(frontEnd->processId()), SIGSTOP);
        frozen = true;
    }

private:
    void resumePortal()
    {
        if (frozen && frontEnd)
            ::kill(pid_t(frontEnd->processId()), SIGCONT);
        frozen = false;
    }

    QProcessEnvironment serviceEnvironment() const
    {
        QProcessEnvironment service = env;
        service.insert(u"GSETTINGS_BACKEND"_s, u"dconf"_s);
        service.insert(u"XDG_CURRENT_DESKTOP"_s, u"GNOME"_s);
        service.insert(u"XDG_CONFIG_HOME"_s, dir.filePath(u"config"_s));
        service.insert(u"GIO_USE_VFS"_s, u"local"_s);
        service.insert(u"NO_AT_BRIDGE"_s, u"1"_s);
        return service;
    }

    QProcess *startService(const QString &program)
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(serviceEnvironment());
        // Their warnings (no PipeWire, no accessibility bus) are not the test's business.
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        process->start(program, {});
        if (!process->waitForStarted(5000))
            return nullptr;
        services.push_back(std::move(process));
        return services.back().get();
    }

    bool waitForName(const QString &name) const
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000) {
            if (QDBusConnection(kConnection).interface()->isServiceRegistered(name))
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    static inline const QString kConnection = u"desktop-session"_s;
    QProcessEnvironment env;
    PrivateSessionBus bus;
    QByteArray address;
    QTemporaryDir dir;
    std::vector<std::unique_ptr<QProcess>> services;
    QProcess *frontEnd = nullptr;
    bool connected = false;
    bool frozen = false;
};

/// The program's window on the session, with its log lines gathered from stderr.
class Window
{
public:
    ~Window()
    {
        if (program.state() != QProcess::NotRunning) {
            program.terminate();
            if (!program.waitForFinished(10000))
                program.kill();
            program.waitForFinished(3000);
        }
    }

    /// Starts the program and waits for its window; the time it took to show, or -1.
    qint64 start(const X11Session &x11, QProcessEnvironment env)
    {
        // The style is left to the program: no platform theme, no style override.
        for (const QString &name : {u"QT_QPA_PLATFORMTHEME"_s, u"QT_STYLE_OVERRIDE"_s, u"XDG_CURRENT_DESKTOP"_s,
                                    u"QT_LOGGING_RULES"_s})
            env.remove(name);
        env.insert(u"TONQUIL_LOG"_s, u"1"_s);
        program.setProcessEnvironment(env);
        QObject::connect(&program, &QProcess::readyReadStandardError,
                         [this] { log += QString::fromUtf8(program.readAllStandardError()); });
        QElapsedTimer clock;
        clock.start();
        program.start(qEnvironmentVariable("TONQUIL_GUI"), {});
        if (!program.waitForStarted())
            return -1;
        id = x11.waitForWindow(u"^Tonquil$"_s);
        return id.isEmpty() ? -1 : clock.elapsed();
    }

    /// Waits until the log holds line count times.
    bool waitForLog(const QString &line, int count = 1, int timeoutMs = 10000)
    {
        QElapsedTimer clock;
        clock.start();
        while (log.count(line) < count && clock.elapsed() < timeoutMs)
            QTest::qWait(50);
        return log.count(line) >= count;
    }

    /// The window's mean luma, after the repaint a change of palette brings.
    double luma(const X11Session &x11, const QString &path)
    {
        QTest::qWait(400);
        return x11.screenshot(id, path) ? meanLuma(path) : -1;
    }

    QString log;

private:
    QProcess program;
    QString id;
};
} // namespace

class TestPortalStyle : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    X11Session x11;

    QString shot(const QString &name) const { return dir.filePath(name + u".png"_s); }

private slots:
    void initTestCase()
    {
        for (const char *tool : {"Xvfb", "xdotool", "import", "dbus-daemon", "gsettings"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP(qPrintable(u"%1 is not installed"_s.arg(QLatin1String(tool))));
        }
        for (const QString &service : {kPortal, kPortalGtk, kDconf}) {
            if (!QFileInfo(service).isExecutable())
                QSKIP(qPrintable(u"%1 is not installed"_s.arg(service)));
        }
        Fixtures::isolateSettings();
        QVERIFY(x11.start());
    }

    // Dark at start, back to the own style when the setting goes to default, dark again.
    void followsThePortal()
    {
        DesktopSession session(x11.environment());
        QVERIFY(session.startBus());
        QVERIFY2(session.startPortal(u"prefer-dark"_s, 1), "the portal did not come up with prefer-dark");

        Window window;
        const qint64 shown = window.start(x11, session.environment());
        QVERIFY2(shown >= 0, "the main window did not appear");
        qInfo("window shown after %lld ms with the portal", shown);
        QVERIFY2(window.waitForLog(kLogDark), qPrintable(window.log));
        const double dark = window.luma(x11, shot(u"portal-dark"_s));
        qInfo("mean luma dark at start: %.3f", dark);
        QVERIFY2(dark >= 0 && dark < 0.35, qPrintable(QString::number(dark)));

        QVERIFY(session.setScheme(u"default"_s));
        QVERIFY2(window.waitForLog(kLogLight), qPrintable(window.log));
        const double light = window.luma(x11, shot(u"portal-light"_s));
        qInfo("mean luma after default: %.3f", light);
        QVERIFY2(light > 0.65, qPrintable(QString::number(light)));

        QVERIFY(session.setScheme(u"prefer-dark"_s));
        QVERIFY2(window.waitForLog(kLogDark, 2), qPrintable(window.log));
        const double again = window.luma(x11, shot(u"portal-dark-again"_s));
        qInfo("mean luma dark again: %.3f", again);
        QCOMPARE_LT(std::abs(again - dark), 0.02);
    }

    void startsWithoutAnAnswer_data()
    {
        QTest::addColumn<bool>("hungPortal");
        QTest::newRow("no portal on the bus") << false;
        QTest::newRow("portal that never answers") << true;
    }

    // Nothing changes, and the window shows well inside the portal's read timeout.
    void startsWithoutAnAnswer()
    {
        QFETCH(bool, hungPortal);
        DesktopSession session(x11.environment());
        QVERIFY(session.startBus());
        if (hungPortal) {
            QVERIFY2(session.startPortal(u"prefer-dark"_s, 1), "the portal did not come up with prefer-dark");
            session.freezePortal();
        }

        Window window;
        const qint64 shown = window.start(x11, session.environment());
        QVERIFY2(shown >= 0, "the main window did not appear");
        qInfo("window shown after %lld ms", shown);
        QCOMPARE_LT(shown, 4000);
        const double luma = window.luma(x11, shot(hungPortal ? u"hung-portal"_s : u"no-portal"_s));
        qInfo("mean luma: %.3f", luma);
        QVERIFY2(luma > 0.65, qPrintable(QString::number(luma)));
        QVERIFY2(!window.log.contains(kLogDark) && !window.log.contains(kLogLight), qPrintable(window.log));
    }
};

QTEST_GUILESS_MAIN(TestPortalStyle)
#include "tst_portal_style.moc"
