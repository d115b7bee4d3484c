/*
 * Starts a virtual X server, learns its display number from its output, and drives windows on it
 * through short-lived helper processes. start() has to succeed first, since it fills displayName,
 * which environment() passes to each helper and to the programs under test. The window queries all
 * go through xdotool(), which blocks until the command ends or its time is up. Window ids travel
 * between the methods as the plain text that xdotool printed.
 */
#include "X11Session.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSize>
#include <QThread>

X11Session::~X11Session()
{
    if (server.state() != QProcess::NotRunning) {
        server.terminate();
        if (!server.waitForFinished(3000))
            server.kill();
        server.waitForFinished(3000);
    }
}

bool X11Session::start()
{
    // -displayfd picks a free display and writes its number.
    server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("1280x900x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp")});
    if (!server.waitForStarted(5000))
        return false;
    QElapsedTimer clock;
    clock.start();
    QByteArray out;
    // The number can arrive in pieces, so reading goes on until the newline that ends it: "10" and
    // then "7\n" give display ":107".
    while (!out.contains('\n') && clock.elapsed() < 10000) {
        server.waitForReadyRead(500);
        out += server.readAllStandardOutput();
    }
    const QString number = QString::fromLatin1(out).trimmed();
    if (number.isEmpty())
        return false;
    displayName = QLatin1Char(':') + number;
    return true;
}

QProcessEnvironment X11Session::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), displayName);
    // A platform forced from outside, such as offscreen, would keep Qt programs off this display,
    // so the choice is left to Qt.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return env;
}

QString X11Session::xdotool(const QStringList &args, bool *ok, int timeoutMs) const
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(QStringLiteral("xdotool"), args);
    const bool finished = tool.waitForStarted(5000) && tool.waitForFinished(timeoutMs);
    if (!finished)
        tool.kill();
    // ok is false when the tool did not start, ran out of time, crashed or exited with another
    // code than 0. Whatever it printed until then is still returned.
    if (ok)
        *ok = finished && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

bool X11Session::windowExists(const QString &pattern) const
{
    bool ok = false;
    const QString ids = xdotool(
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern}, &ok);
    return ok && !ids.isEmpty();
}

QString X11Session::waitForWindow(const QString &pattern, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        bool ok = false;
        const QString ids = xdotool(
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern},
            &ok);
        // The search prints one id per line; for "111\n222" the caller gets 222.
        if (ok && !ids.isEmpty())
            return ids.split(QLatin1Char('\n')).last();
        QThread::msleep(100);
    }
    return {};
}

bool X11Session::waitForWindowGone(const QString &pattern, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (!windowExists(pattern))
            return true;
        QThread::msleep(100);
    }
    return false;
}

bool X11Session::sendKeys(const QString &window, const QStringList &keys) const
{
    bool ok = false;
    // The key command below names no window, so the keys go to whichever has the focus. With
    // --sync xdotool waits for the focus change before it returns.
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}, &ok);
    if (!ok)
        return false;
    QStringList args{QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"),
                     QStringLiteral("80")};
    args << keys;
    xdotool(args, &ok);
    return ok;
}

bool X11Session::screenshot(const QString &window, const QString &path) const
{
    QProcess import;
    import.setProcessEnvironment(environment());
    import.start(QStringLiteral("import"), {QStringLiteral("-window"), window, path});
    return import.waitForStarted(5000) && import.waitForFinished(20000) && import.exitCode() == 0;
}

QSize X11Session::windowSize(const QString &window) const
{
    // "Geometry: 1280x900" becomes QSize(1280, 900). Text without that pattern, such as the empty
    // output of a failed call, gives an invalid QSize.
    const QString text = xdotool({QStringLiteral("getwindowgeometry"), window});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)")).match(text);
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
}
