/*
 * Makes small media files with the ffmpeg program, reads them back through ffprobe, and inspects
 * files and processes for test checks. The makers go through run(), which waits for the program
 * and turns a failure into false, so a maker returns an empty path then. The tag and picture
 * readers both work on the JSON from ffprobe(), which starts the program anew on each call. The
 * two process counters share one walk over /proc, so they need a system that has it.
 */
#include "Fixtures.h"

#include "core/Shared/TQSettings.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <unistd.h>

namespace Fixtures {

void isolateSettings()
{
    // Being static, the folder outlives the call and is removed at program exit; a second call
    // points at the same folder again.
    static QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
}

void storeSetting(QLatin1StringView key, const QVariant &value)
{
    auto settings = TQSettings::open();
    if (value.isValid())
        settings->setValue(key, value);
    else
        settings->remove(key);
    // Writes the change out now, so that a reader other than this settings object, such as a child
    // process, finds it on disk.
    settings->sync();
}

bool run(const QString &program, const QStringList &args, QByteArray *output, int timeoutMs)
{
    QProcess process;
    // ffmpeg reports errors on standard error; merging lets the single readAll() below return them
    // to the caller.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForStarted())
        return false;
    if (!process.waitForFinished(timeoutMs)) {
        // The second wait reaps the killed child, so no process is left behind when the timeout
        // makes this return false.
        process.kill();
        process.waitForFinished();
        return false;
    }
    // Filled for a non-zero exit too, which is how makeAudio() gets the error text; after a launch
    // failure or a timeout it stays untouched.
    if (output)
        *output = process.readAll();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString makeAudio(const QString &path, double seconds, const QStringList &extraArgs)
{
    QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                     QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                     QStringLiteral("-i"),
                     QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds)};
    // extraArgs stand after the tone's input, so they can hold output options or a further input,
    // which then becomes input 1.
    args << extraArgs << path;
    QByteArray out;
    if (!run(QStringLiteral("ffmpeg"), args, &out)) {
        qWarning("makeAudio %s failed: %s", qPrintable(path), out.constData());
        return {};
    }
    return path;
}

QString makePicture(const QString &path)
{
    const QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                           QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                           QStringLiteral("-i"), QStringLiteral("color=c=red:s=32x32:d=1"),
                           QStringLiteral("-frames:v"), QStringLiteral("1"), path};
    return run(QStringLiteral("ffmpeg"), args) ? path : QString();
}

QStringList coverArgs(const QString &picture, const QString &codec)
{
    // The stream numbers rely on makeAudio()'s order: 0:a is the tone, its first input, and 1:v is
    // the picture added here as the second.
    return {QStringLiteral("-i"),   picture, QStringLiteral("-map"),          QStringLiteral("0:a"),
            QStringLiteral("-map"), QStringLiteral("1:v"), QStringLiteral("-c:v"), codec,
            QStringLiteral("-disposition:v"), QStringLiteral("attached_pic")};
}

QJsonObject ffprobe(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-print_format"),
                   QStringLiteral("json"), QStringLiteral("-show_format"),
                   QStringLiteral("-show_streams"), path});
    process.waitForFinished(60000);
    // Output that is missing or not complete JSON gives an empty object, so the callers see no
    // tags and zero pictures, not an error.
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

static void mergeLower(QJsonObject &into, const QJsonObject &tags)
{
    // insert() replaces, so keys that differ only in case become one and the last value merged
    // stays.
    for (auto it = tags.begin(); it != tags.end(); ++it)
        into.insert(it.key().toLower(), it.value());
}

QJsonObject ffprobeTags(const QString &path)
{
    const QJsonObject info = ffprobe(path);
    QJsonObject tags;
    for (const QJsonValue &stream : info.value(QLatin1String("streams")).toArray()) {
        const QJsonObject s = stream.toObject();
        if (s.value(QLatin1String("codec_type")).toString() == QLatin1String("audio")) {
            mergeLower(tags, s.value(QLatin1String("tags")).toObject());
            break;
        }
    }
    // Merged last, so the format's tags win: a stream title "A" and a format TITLE "B" give title
    // "B".
    mergeLower(tags, info.value(QLatin1String("format")).toObject().value(QLatin1String("tags")).toObject());
    return tags;
}

int ffprobePictureCount(const QString &path)
{
    int count = 0;
    for (const QJsonValue &stream : ffprobe(path).value(QLatin1String("streams")).toArray()) {
        const QJsonObject s = stream.toObject();
        if (s.value(QLatin1String("disposition")).toObject().value(QLatin1String("attached_pic")).toInt() == 1)
            ++count;
    }
    return count;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList fileNames(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // Sorts by character code, so "B" comes before "a", whatever order entryList() used.
    names.sort();
    return names;
}

static QStringList processIds()
{
    QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    // Process folders have numeric names; this drops the other folders of /proc, "." and ".."
    // included.
    pids.removeIf([](const QString &name) { return !name.front().isDigit(); });
    return pids;
}

int childProcessCount()
{
    int count = 0;
    const QByteArray self = QByteArray::number(::getpid());
    for (const QString &pid : processIds()) {
        // A process may end between the listing and this read; the bytes are then empty, no ')' is
        // found and it is skipped.
        const QByteArray stat = readAll(QStringLiteral("/proc/%1/stat").arg(pid));
        const qsizetype close = stat.lastIndexOf(')');
        if (close < 0)
            continue;
        // The name in parentheses may itself hold spaces and ')', so the split starts after the
        // last one. "42 (a) b) S 17 ..." leaves "S 17 ...": field 0 is the state and field 1 the
        // parent's id.
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() > 1 && fields.at(0) != "Z" && fields.at(1) == self)
            ++count;
    }
    return count;
}

int processesMentioning(const QString &text)
{
    int count = 0;
    const QString self = QString::number(::getpid());
    for (const QString &pid : processIds()) {
        QByteArray cmdline = readAll(QStringLiteral("/proc/%1/cmdline").arg(pid));
        // Arguments are separated by NUL bytes; with spaces instead, a text such as "-f lavfi" can
        // match across two arguments.
        cmdline.replace('\0', ' ');
        if (pid != self && cmdline.contains(text.toUtf8()))
            ++count;
    }
    return count;
}

bool writeSparse(const QString &path, const QList<QPair<qint64, QByteArray>> &parts, qint64 size)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Parts are written in list order, so where two overlap the later one wins. A failed seek or
    // short write returns false and leaves the file as it is then.
    for (const auto &[at, bytes] : parts) {
        if (!f.seek(at) || f.write(bytes) != bytes.size())
            return false;
    }
    // Extends the file or cuts it: a size below the end of the last part drops those bytes.
    return f.resize(size);
}

QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray id3v2PictureHead(quint32 size)
{
    // The tag size has 7 bits in each byte, top bit clear: 1000 = 7 * 128 + 104 becomes 00 00 07
    // 68. Only the low 28 bits of size are kept.
    const char synchsafe[] = {char((size >> 21) & 0x7F), char((size >> 14) & 0x7F), char((size >> 7) & 0x7F),
                              char(size & 0x7F)};
    // The frame size leaves out the frame's own 10-byte header (id, size, two flag bytes), so 1000
    // gives 990. The explicit lengths keep the zero bytes inside the literals. The 14 bytes that
    // start the frame body count towards its size, so size must be at least 24; the picture data
    // is not included.
    return QByteArray("ID3\x03\0\0", 6) + QByteArray(synchsafe, 4) + "APIC" + be32(size - 10) +
           QByteArray(2, '\0') + QByteArray("\0image/jpeg\0\x03\0", 14);
}

} // namespace Fixtures
