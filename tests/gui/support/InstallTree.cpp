/*
 * Installs the build named by TONQUIL_BUILD_DIR in two layouts and tells tests where each one
 * lies. install() has to succeed before paths from root() lead to installed files, and both of its
 * cmake calls go through run(). The temporary folder belongs to the object, so the trees vanish
 * with it.
 */
#include "InstallTree.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

bool InstallTree::install(QByteArray *output)
{
    const QString build = qEnvironmentVariable("TONQUIL_BUILD_DIR");
    const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
    if (build.isEmpty() || cmake.isEmpty() || !dir.isValid()) {
        *output = "TONQUIL_BUILD_DIR is not set or cmake is not on PATH";
        return false;
    }
    QByteArray err;
    const bool own =
        run(cmake,
            {QStringLiteral("--install"), build, QStringLiteral("--prefix"), root(QStringLiteral("prefix"))},
            output, &err);
    output->append(err);
    // The staged install is not attempted when the first one fails.
    if (!own)
        return false;
    // A packager's staged install: the prefix inside DESTDIR.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // CMake puts DESTDIR in front of the absolute prefix, so /usr ends up in stage/usr, where
    // root("stage") points.
    env.insert(QStringLiteral("DESTDIR"), dir.filePath(QStringLiteral("stage")));
    QByteArray stagedOut;
    const bool staged =
        run(cmake, {QStringLiteral("--install"), build, QStringLiteral("--prefix"), QStringLiteral("/usr")},
            &stagedOut, &err, env);
    output->append(stagedOut + err);
    return staged;
}

QString InstallTree::root(const QString &mode) const
{
    // Any mode other than "prefix" selects the staged tree.
    return mode == QLatin1String("prefix") ? dir.filePath(QStringLiteral("prefix")) + QLatin1Char('/')
                                           : dir.filePath(QStringLiteral("stage/usr")) + QLatin1Char('/');
}

QString InstallTree::cacheValue(const QString &name)
{
    QFile cache(qEnvironmentVariable("TONQUIL_BUILD_DIR") + QStringLiteral("/CMakeCache.txt"));
    if (!cache.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Cache entries have the form NAME:TYPE=VALUE, so "CMAKE_BUILD_TYPE:STRING=Debug" yields
    // "Debug". The name is escaped because it may contain characters special to a pattern, such as
    // '+'.
    const QRegularExpression line(QStringLiteral("^%1:[A-Z]+=(.*)$").arg(QRegularExpression::escape(name)));
    while (!cache.atEnd()) {
        // readLine() keeps the newline, which is cut off so that it does not become part of the
        // value.
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(cache.readLine()).chopped(1));
        if (match.hasMatch())
            return match.captured(1);
    }
    return {};
}

bool InstallTree::run(const QString &program, const QStringList &args, QByteArray *out, QByteArray *err,
                      const QProcessEnvironment &env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    if (!process.waitForStarted() || !process.waitForFinished(120000)) {
        // The second wait lets the killed process finish before the QProcess object is destroyed.
        process.kill();
        process.waitForFinished();
        return false;
    }
    *out = process.readAllStandardOutput();
    *err = process.readAllStandardError();
    // A crash or a non-zero exit code also returns false, but by then both outputs have been
    // filled in.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
