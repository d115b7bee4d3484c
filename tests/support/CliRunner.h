#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

/// Runs tonquil-cli (path in $TONQUIL_CLI) as a black box.
struct CliRun {
    bool finished = false; ///< ended by itself, without a crash, within the time limit
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    QList<QByteArray> rawLines;
    QList<QJsonObject> lines;
    bool allJson = true; ///< every stdout line is one JSON object
};

struct RunSetup {
    QMap<QString, QString> env;
    QString workingDirectory;
    QByteArray input;
    QString program; ///< empty: the CLI itself
    int timeoutMs = 30000;
};

CliRun runCli(const QStringList &args, const RunSetup &setup = {});
/// Splits stdout into lines and JSON objects.
void parseCliOutput(CliRun &run);
/// The line has exactly these top-level keys, written in this order.
bool keysInOrder(const QByteArray &line, const QStringList &keys);
