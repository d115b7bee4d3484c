/*
 * Points a playlist's entries at the outputs and saves the result. rewrite() works in memory,
 * finding each entry in outputOf by its clean absolute path, and returns bytes; write() stores
 * such bytes through QSaveFile, so an existing target is replaced only on commit.
 */
#include "core/Sync/TQSyncPlaylist.h"

#include "core/Shared/GlobalFun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>
#include <QUrl>

QByteArray TQSyncPlaylist::rewrite(const QString &source, const QString &target,
                                   const QHash<QString, QString> &outputOf)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    const bool isUtf8 = !utf8.hasError();
    // Latin-1 maps each byte to one character, so this cannot fail and untouched lines encode back
    // to the same bytes.
    if (!isUtf8)
        text = QString::fromLatin1(bytes);
    // A single CRLF anywhere makes each line end CRLF.
    const QString lineEnd = bytes.contains("\r\n") ? QStringLiteral("\r\n") : QStringLiteral("\n");

    const QDir sourceFolder = QFileInfo(source).dir();
    const QDir targetFolder = QFileInfo(target).dir();
    QStringList out;
    QString pendingInfo; ///< an #EXTINF line waits for its entry
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("#EXTINF"))) {
            pendingInfo = line;
            continue;
        }
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) {
            out << line;
            continue;
        }
        QString path = trimmed;
        if (path.startsWith(QLatin1String("file:")))
            path = QUrl(path).toLocalFile();
        // In /music/lists/a.m3u, "../x.flac" becomes /music/lists/../x.flac, which cleanPath()
        // turns into the key /music/x.flac.
        if (!QDir::isAbsolutePath(path))
            path = sourceFolder.filePath(path);
        const QString output = outputOf.value(QDir::cleanPath(path));
        if (!output.isEmpty()) {
            if (!pendingInfo.isEmpty())
                out << pendingInfo;
            out << targetFolder.relativeFilePath(output);
        }
        // Cleared for a dropped entry too, or its info would attach to the next one.
        pendingInfo.clear();
    }
    // A closing newline leaves an empty last item after the split; removing it keeps the text from
    // gaining a blank line.
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    const QString result = out.join(lineEnd) + lineEnd;
    return isUtf8 ? result.toUtf8() : result.toLatin1();
}

bool TQSyncPlaylist::write(const QString &target, const QByteArray &text, QString *error)
{
    GlobalFun::MakeSureFolderExsist(QFileInfo(target).absolutePath());
    QSaveFile file(target);
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return true;
    *error = file.errorString();
    return false;
}
