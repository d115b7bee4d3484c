#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

/// The test build installed twice into a temporary folder with `cmake --install`: under a
/// prefix of its own ("prefix"), and as a packager stages it, prefix /usr inside DESTDIR
/// ("stage").
class InstallTree
{
public:
    /// Runs both installs; false with cmake's output in output.
    bool install(QByteArray *output);
    /// The root of one install ("prefix" or "stage"), ending in '/'.
    QString root(const QString &mode) const;
    QString installed(const QString &relative) const { return root(QStringLiteral("prefix")) + relative; }
    QString filePath(const QString &name) const { return dir.filePath(name); }

    /// One setting of the build's CMake cache.
    static QString cacheValue(const QString &name);
    /// Runs a program; its standard output and error apart. False on a launch failure or timeout.
    static bool run(const QString &program, const QStringList &args, QByteArray *out, QByteArray *err,
                    const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());

private:
    QTemporaryDir dir;
};
