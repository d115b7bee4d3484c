/*
 * Runs a command-line program to its end and turns its stdout into lines and JSON objects that
 * tests can compare. runCli parses only after a run that ended in time; a program that did not
 * start or ran too long leaves finished false and exitCode -1. keysInOrder works on the raw line
 * because a QJsonObject does not keep the order in which keys were written.
 */
#include "CliRunner.h"

#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>


CliRun runCli(const QStringList &args, const RunSetup &setup)
{
    CliRun run;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removed before setup.env is applied, so only the test itself can set it.
    env.remove(QStringLiteral("TONQUIL_LOG"));
    for (auto it = setup.env.begin(); it != setup.env.end(); ++it)
        env.insert(it.key(), it.value());
    process.setProcessEnvironment(env);
    if (!setup.workingDirectory.isEmpty())
        process.setWorkingDirectory(setup.workingDirectory);
    process.start(setup.program.isEmpty() ? qEnvironmentVariable("TONQUIL_CLI") : setup.program, args);
    if (!process.waitForStarted(10000))
        return run;
    if (!setup.input.isEmpty())
        process.write(setup.input);
    // Gives the child its end of file; a program reading stdin to the end would otherwise wait
    // until the time limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(setup.timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.finished = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    parseCliOutput(run);
    return run;
}

void parseCliOutput(CliRun &run)
{
    for (const QByteArray &line : run.out.split('\n')) {
        if (line.isEmpty())
            continue;
        run.rawLines << line;
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        run.allJson = run.allJson && error.error == QJsonParseError::NoError && doc.isObject();
        // A line that is not an object adds an empty one, so lines and rawLines keep matching
        // indexes.
        run.lines << doc.object();
    }
}

bool keysInOrder(const QByteArray &line, const QStringList &keys)
{
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    if (object.size() != keys.size())
        return false;
    qsizetype last = -1;
    for (const QString &key : keys) {
        const qsizetype at = line.indexOf(QByteArray('"' + key.toUtf8() + "\":"));
        // A missing key gives -1, which is never above last, so it fails here as well.
        if (at <= last)
            return false;
        last = at;
    }
    return true;
}
