/*
 * Reads the argument list once from left to right into an action, a list of paths or an error
 * text, using no window system. The first help, version or unknown option settles the action and
 * ends the reading, so an unknown option before --help gives the error. Paths are made absolute
 * but not checked for existence.
 */
#include "gui/App/TQCommandLine.h"

#include "core/Shared/GlobalFun.h"

#include <QDir>
#include <QFileInfo>

TQCommandLine TQCommandLine::parse(const QStringList &arguments)
{
    TQCommandLine line;
    bool optionsEnded = false;
    // Starts at 1 because the first argument is the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (!optionsEnded && arg == QLatin1String("--")) {
            // Later arguments are paths even with a leading dash: after --, the argument -h is a
            // file name, and so is a second --.
            optionsEnded = true;
        } else if (!optionsEnded && (arg == QLatin1String("--help") || arg == QLatin1String("-h"))) {
            line.action = Action::Help;
            return line;
        } else if (!optionsEnded && (arg == QLatin1String("--version") || arg == QLatin1String("-v"))) {
            line.action = Action::Version;
            return line;
        } else if (!optionsEnded && arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            // Qt's own options (-platform, -style ...) are taken by QApplication.
            if (arg == QLatin1String("-platform") || arg == QLatin1String("-style") ||
                arg == QLatin1String("-display")) {
                // Skips the option's value: "-platform offscreen a.mp3" yields a.mp3 as the only
                // path.
                ++i;
                continue;
            }
            // Joined forms such as -style=fusion carry their value along, so nothing further is
            // skipped.
            if (arg.startsWith(QLatin1String("-platform")) || arg.startsWith(QLatin1String("-style")))
                continue;
            line.action = Action::Error;
            line.error = QStringLiteral("unknown option %1").arg(arg);
            return line;
        } else {
            // Absolute, so the path still holds in a process with another working directory:
            // ../m/a.mp3 given in /home/u becomes /home/m/a.mp3. A lone dash also lands here as a
            // path.
            line.paths.append(QDir::cleanPath(QFileInfo(arg).absoluteFilePath()));
        }
    }
    return line;
}

QString TQCommandLine::helpText()
{
    return QStringLiteral("Usage: tonquil [OPTION]... [FILE|FOLDER]...\n"
                          "Converts audio files, and the audio of video files, to other formats.\n"
                          "\n"
                          "Files and folders given are added to the first tab, as if dropped there.\n"
                          "\n"
                          "  -h, --help      show this help and exit\n"
                          "  -v, --version   show the version and exit\n"
                          "  --              end of options: the arguments after it are paths\n"
                          "\n"
                          "To convert without a window, use tonquil-cli (tonquil-cli --help).\n");
}

QString TQCommandLine::versionText()
{
    // The package's version, as tonquil-cli --version gives it.
    return QStringLiteral("tonquil %1\n").arg(GlobalFun::getAppVersion());
}

// Only looks at the variables and opens no connection, so a display that is set but unreachable
// still counts.
bool TQCommandLine::hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}
