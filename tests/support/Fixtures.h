#pragma once

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

/// Media files and a private settings folder, made at test time.
namespace Fixtures {

/// Points the user defaults at a fresh private folder. Call first in initTestCase(),
/// before anything opens the settings.
void isolateSettings();

/// Stores one user default (an invalid value removes it) and syncs it to disk.
void storeSetting(QLatin1StringView key, const QVariant &value);

/// Runs a program to completion; false on a launch failure, timeout or non-zero exit.
bool run(const QString &program, const QStringList &args, QByteArray *output = nullptr,
         int timeoutMs = 120000);

/// A sine tone written with the ffmpeg program; the encoder follows the extension
/// of path unless extraArgs names one. extraArgs go before the output path
/// (e.g. {"-metadata", "title=X"}). Returns path, or an empty string on failure.
QString makeAudio(const QString &path, double seconds = 1.0, const QStringList &extraArgs = {});

/// A small PNG picture (ffmpeg lavfi colour source).
QString makePicture(const QString &path);
/// makeAudio arguments that add picture as the cover (an attached-picture stream),
/// encoded with codec ("copy" keeps the picture's bytes).
QStringList coverArgs(const QString &picture, const QString &codec = QStringLiteral("png"));

/// ffprobe -show_format -show_streams as JSON.
QJsonObject ffprobe(const QString &path);
/// The file's tags as ffprobe reports them (format tags merged with the first
/// audio stream's tags), keys lower-cased.
QJsonObject ffprobeTags(const QString &path);
/// Number of attached-picture streams ffprobe sees.
int ffprobePictureCount(const QString &path);

/// The file's bytes; empty when it cannot be read.
QByteArray readAll(const QString &path);
/// Writes parts at their offsets and sizes the file to size; the gaps cost no disk.
bool writeSparse(const QString &path, const QList<QPair<qint64, QByteArray>> &parts, qint64 size);
/// v as 4 bytes, big-endian and little-endian.
QByteArray be32(quint32 v);
QByteArray le32(quint32 v);
/// The start of an ID3v2.3 tag of 10 + size bytes: its header and the header of one APIC
/// frame that fills the tag.
QByteArray id3v2PictureHead(quint32 size);
/// The plain files in folder, sorted.
QStringList fileNames(const QString &folder);
/// Live processes (zombies aside) whose parent is this process.
int childProcessCount();
/// Live processes, other than this test, whose command line mentions text.
int processesMentioning(const QString &text);

} // namespace Fixtures
