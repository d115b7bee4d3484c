#pragma once

#include <QByteArray>
#include <QString>

/// The program's two streams. Each write is flushed at once, so that a script reading a
/// pipe sees each result as it comes. A failed write to stdout (a full disk, a closed
/// file) is remembered, so that the program can end with status 1 and say why.
namespace CliStreams
{

void out(const QByteArray &bytes);
void out(const QString &text);
void err(const QByteArray &bytes);
void err(const QString &text);
/// Flushes stdout; the system's reason for the first failed write to it, or empty.
QString outFailure();

} // namespace CliStreams
